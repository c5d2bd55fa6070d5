#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include "framework/app/TnAction.h"
#include "framework/process/TnDMPowerParam.h"

class TnPerModulos;

// Brings the cancelled documents (CANCELADA = '1' or CDSITUACAO = 2) of one establishment and
// period into the form the books expect of a cancelled note: the header keeps a zero accounting
// value, only the CFOP lines with both the lowest rate and the highest CFOP of the document stay,
// with every value zeroed and no accounting table, and the rows of the book's other tables that
// belong to the document are deleted. Runs from the menu and, without questions, after an import
// of exits (the exit book creates it by name with the instance "imp" and "pImportacao" = 1).
// Each book is fixed in one unit of work: a failure undoes that book only, is reported in the
// message tree, and the other book still runs.
class TVorbDPAjustaNotaCancelada : public TnDMPowerParam {
  public:
    TVorbDPAjustaNotaCancelada();

    static QString PegarVerificaSelecao();
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

    void ValidarDado() override;
    void Executar() override;

    // One book's tables and the tables of it a correction never touches.
    struct Livro {
        QString tabela;     // LCTOFISENT / LCTOFISSAI
        QString chave;      // CHAVELCTOFISENT / CHAVELCTOFISSAI
        QString nome;       // "Entradas" / "Saídas"
        QString nomeFalha;  // as the failure message names the book
        QStringList intocadas;
    };
    static const Livro& LivroEntradas();
    static const Livro& LivroSaidas();
    // The tables whose rows belong to the book's documents (name starting with the book's table,
    // the documents and their CFOP lines left out), in name order, with their columns.
    struct TabelaDependente {
        QString nome;
        QStringList colunas;
    };
    static std::vector<TabelaDependente> ListarTabelasDependentes(const Livro& livro);

  private:
    void lerParametros();
    // Fixes one book; answers the rows changed. Raises on failure, after undoing the book.
    int CorrigirLivro(const Livro& livro);
    void corrigirLivroComRelato(const Livro& livro, int& contador);

    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    QDate FDataInicial;
    QDate FDataFinal;
    QString FMovimento;
    int FContadorEntradas = 0;
    int FContadorSaidas = 0;
    QElapsedTimer FInicio;
    std::vector<TabelaDependente> FTabelasDependentes;
};
