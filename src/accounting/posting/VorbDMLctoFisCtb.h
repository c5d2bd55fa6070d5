#pragma once

#include <QHash>
#include <QString>

#include "framework/app/TnAction.h"
#include "framework/process/TnDPContabiliza.h"

class TnPerModulos;

// The posting rows of one fiscal record, with the header texts that the postings screen shows
// (person, document, establishment, date), the restriction of typed accounts to those the
// accounting-table line allows, and the cost-centre apportionment of the record.
class TVorbDMLctoFisCtb : public TnDMLctoCtb {
  public:
    void SetNomePessoa(const QString& texto) { nomePessoa_ = texto; }
    void SetDocumentoFiscal(const QString& texto) { documentoFiscal_ = texto; }
    void SetDataLctoFis(const QDate& data) { dataLctoFis_ = data; }
    void SetCodigoTabelaCtb(int tabela) { codigoTabelaCtb_ = tabela; }
    void SetSeqTabelaCtb(int seq) { seqTabelaCtb_ = seq; }
    void SetTemCtaSeqTabelaCtb(bool tem) { temCtaSeqTabelaCtb_ = tem; }
    bool TemCtaSeqTabelaCtb() const { return temCtaSeqTabelaCtb_; }

    // "Conta inválida..." on the field when the current row's account is outside its line's list.
    void ValidarContaTabelaCtb(const QString& campo);
    bool ValidarField(const QString& nome, const QString& texto) override;
    std::vector<std::pair<qint64, double>> CarregarRateioGeral(const QString& chaveOrigem,
                                                               int codigoTabelaCtb,
                                                               int seqTabelaCtb) override;
    // Whether the document has apportionment rows of its own (else the per-line ones apply).
    bool ChecarCCustoSemTabCtb(const QString& chaveOrigem);
    QString PegarTextoEstab(int empresa, int estab);

    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

  protected:
    void nClientDataSetAfterInsert(TnClientDataSet& dataSet) override;

  private:
    QString nomePessoa_;
    QString documentoFiscal_;
    QDate dataLctoFis_;
    int codigoTabelaCtb_ = 0;
    int seqTabelaCtb_ = 0;
    bool temCtaSeqTabelaCtb_ = false;
    QHash<QString, QString> textoEstab_;
    QString chaveConfigCCusto_;
    bool ehCCustoSemTabCtb_ = false;
};

// The error list of the posting runs.
class TVorbDMListaErro : public TnDMListaErro {};

// Cost-centre tables of an origin letter ("A" entry, "B" exit, "C" withheld entry): the key
// column, the document-wide table and the per-line table; empty for other letters.
struct TabelasCCusto {
    QString colunaChave;
    QString documento;
    QString porLinha;
};
TabelasCCusto PegarTabelasCCusto(const QString& letra);
