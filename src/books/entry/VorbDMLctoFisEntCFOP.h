#pragma once

#include <QString>

#include "framework/app/RotinasPublicadas.h"
#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/TnDMClientDataSet.h"

class DescricaoModulo;

// The stored CFOP lines of an entry document (table LCTOFISENTCFOP): one row per tax kind, CFOP
// and rate, with the values of the document's tax grid. Also the way entry lines are imported:
// in import mode a line completes its date, establishment, tax kind and accounting table from
// its document and its CFOP.
class TVorbDMLctoFisEntCFOP : public TnDMClientDataSet {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    void ConfigurarAutoValor(const TnSender& sender) override;
    void ValidarDado() override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;

    // Routines the web front end calls by name.
    // "1" the CFOP assesses ICMS only, "2" ISS only, "3" both, "0" neither.
    static QString GetTipoImpostoCloudAjax(int _ACodigoEmpresa, int _ACodigoEstab, int _ACodigoCFOP);
    // The accounting table the CFOP configures for the accounting value.
    static QString GetTabCTBFisCloudAjax(int _ACodigoEmpresa, int _ACodigoEstab, int _ACodigoCFOP);
    // The ICMS values the establishment types on a line (DIGLCTOFISENT); empty when not configured.
    static QString CarregarCampoDigiFilialAjax(int _ACodigoEmpresa, int _ACodigoEstab);
    // The ICMS rate to propose for the rest of the document: 0 once its lines add up to its
    // accounting value, else the supplier state's interstate rate, or its internal rate when the
    // supplier is in the establishment's state.
    static double RetornaAliquotaCloudAjax(int _ACodigoEmpresa, int _ACodigoEstab, qint64 _AChaveLctoFisEnt);
};

// The lookup twin: the stored lines read only.
class TVorbDCLctoFisEntCFOP : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();
};

// The names of a book in its CFOP lines record: the table, the document key, the menu, the
// record and lookup twin, the primary key and how the (hidden) date is called.
struct NomesLinhasCFOP {
    QString Tabela;
    QString Chave;
    QString Caption;
    QString Categoria;
    QString Cadastro;
    QString Consulta;
    QString ChavePrimaria;
    QString RotuloData;
    QString HintData;
};
// The fields of the stored CFOP lines of a book, and of their read-only twin.
void DeclararLinhasCFOP(DescricaoModulo& d, const NomesLinhasCFOP& nomes);
void DeclararConsultaLinhasCFOP(DescricaoModulo& d, const NomesLinhasCFOP& nomes);

// The values a line leaves empty (but its key) are stored as 0; an accounting table 0 as none.
void ZerarValoresVaziosLinhaCFOP(TnClientDataSet& cds, const QString& chavePrimaria);

// What the web routines of a book's CFOP lines answer: the ICMS values the establishment types on
// a line (its configuration column `coluna`, DIGLCTOFISENT or DIGLCTOFISSAI), and the rate to
// propose for the rest of document `chaveLcto` of `documentos` (LCTOFISENT or LCTOFISSAI, key
// column `chave`).
QString CarregarCampoDigiFilial(const QString& coluna, int codigoEmpresa, int codigoEstab);
double RetornaAliquotaLinhasCFOP(const QString& documentos, const QString& chave, int codigoEmpresa,
                                 int codigoEstab, qint64 chaveLcto);

// Publishes the four web routines of a book's CFOP lines record `classe` (GetTipoImpostoCloudAjax,
// GetTabCTBFisCloudAjax, CarregarCampoDigiFilialAjax, RetornaAliquotaCloudAjax) while it lives;
// the document key is the routine argument `argumentoChave`.
class RotinasWebLinhasCFOP {
  public:
    RotinasWebLinhasCFOP(const char* classe, const char* documentos, const char* chave,
                         const char* colunaDigitacao, const char* argumentoChave);

  private:
    vorb::routines::PublicacaoRotina tipoImposto_;
    vorb::routines::PublicacaoRotina tabela_;
    vorb::routines::PublicacaoRotina digitacao_;
    vorb::routines::PublicacaoRotina aliquota_;
};

// "1", "2", "3" or "0" as GetTipoImpostoCloudAjax answers, as a number (0: neither).
int TipoImpostoCFOP(int codigoEmpresa, int codigoEstab, int codigoCFOP);
