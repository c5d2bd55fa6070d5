#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "framework/app/TnAction.h"
#include "framework/process/TnDMPowerParam.h"
#include "framework/process/TnDPContabiliza.h"

class SqlCursor;
class TnPerModulos;
struct LinhaDocumento;
class TVorbDPContabiliza;

// The movement posting of a period: the entries, withheld entries, exits and payments of titles
// payable and receivable of one company, establishment and date range (or one record) are cut
// into posting groups and posted through the individual engine. In the writing mode the
// period's earlier postings of each chosen kind are deleted first, transaction 1 is committed
// every 100 records, the rows of tables that total per day or month are grouped under "MOV"
// keys and written at the end, and the records the engine rejects go to the error list.
class TVorbDPContabilizacao : public TnDMPowerParam {
  public:
    TVorbDPContabilizacao();

    static QString PegarVerificaSelecao();
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

    void Executar() override;
    void LimparParamsINI() override;

    // Walkers of the five kinds (key 0 or empty: the whole period).
    void GerarLctoEntrada(int empresa, int estab, const QDate& inicio, const QDate& fim, qint64 chave);
    // The complement lines of entries and exits (their table from the CFOP-complement
    // configuration), read once per walk and posted per document after its tax lines (chave) or,
    // for the documents whose tax lines post nothing, at the end of a period run (chave 0).
    void CarregarLctoEntradaCompl(int empresa, int estab, const QDate& inicio, const QDate& fim,
                                  qint64 chave);
    bool GerarLctoEntradaCompl(int empresa, int estab, const QDate& inicio, const QDate& fim, qint64 chave,
                               bool temEstabDistintas);
    void CarregarLctoSaidaCompl(int empresa, int estab, const QDate& inicio, const QDate& fim, qint64 chave);
    bool GerarLctoSaidaCompl(int empresa, int estab, const QDate& inicio, const QDate& fim, qint64 chave,
                             bool temEstabDistintas);
    void GerarLctoEntradaRet(int empresa, int estab, const QDate& inicio, const QDate& fim, qint64 chave);
    void GerarLctoSaida(int empresa, int estab, const QDate& inicio, const QDate& fim, qint64 chave);
    void GerarLctoDuplicataEnt(int empresa, int estab, const QDate& inicio, const QDate& fim,
                               const QString& chave);
    void GerarLctoDuplicataSai(int empresa, int estab, const QDate& inicio, const QDate& fim,
                               const QString& chave);

    // Deletes the period's postings of one kind (origin "A", "C", "B", "E" or "F").
    static void ExcluirMovimento(int empresa, int estab, const QDate& inicio, const QDate& fim,
                                 const QString& origem);
    static void ChecarExecicioSocial(int empresa, int estab, const QDate& inicio, const QDate& fim);

    // Grouping of the accumulated rows per accounting table (per day or month under "MOV" keys);
    // the conference load keeps every row with the table code after its origin key.
    void AgruparTabelaContabil();
    void CarregarDMLcto();

    // The grouped key of a row: "MOV", the origin prefix, the date ("yyyymmdd", or "yyyymm00"
    // per month) and the establishment in four digits.
    static QString ChaveAgrupada(const QString& chaveOrigem, const QDate& data, int forma, int estab);

  private:
    struct Acumulada {
        TnRecLctoCtb linha;
        int tabela;
    };
    TVorbDPContabiliza& motor();
    void entregarAoMotor(const QString& origem, bool imposto);
    void postarGrupo(int tabela);
    void TransfRecord(int tabela);
    // Commits every 100 records and moves the progress (where the user may cancel the run).
    void cadencia();
    void ListarErros();
    void gerarLctoDocumentos(bool saida, int empresa, int estab, const QDate& inicio, const QDate& fim,
                             qint64 chave);
    void carregarComplemento(bool saida, int empresa, int estab, const QDate& inicio, const QDate& fim,
                             qint64 chave);
    bool gerarComplemento(bool saida, int empresa, qint64 chave, bool temEstabDistintas);
    QDate definirCabecalho(bool saida, int empresa, qint64 chave);
    // A complement line: amounts summed per document, operation, table and (entries) observation.
    struct LinhaComplemento {
        qint64 chave;
        qint64 operacao;
        QString observacao;
        double base;
        double valor;
        int tabela;
    };
    std::vector<LinhaComplemento> complEntrada_, complSaida_;
    void postarPagamento(const SqlCursor& cursor);
    void definirDocumento(const LinhaDocumento& linha, double soma);
    QString nomePessoa(int pessoa);
    static QString texto(const QVariant& valor) { return valor.toString().trimmed(); }
    void set(const char* nome, const QString& valor);

    bool individual_ = false;
    bool gravarLctoCtb_ = false;
    bool correcaoErro_ = false;
    bool conferencia_ = false;
    bool acumular_ = false;
    std::vector<Acumulada> acumuladas_;
    QHash<int, QString> pessoas_;
};
