#pragma once

#include <QDate>
#include <QString>

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// The apportionment of a fiscal document's posting to cost centres by percentage: the base of
// the registers of the whole entry, the whole exit and the per-line tables. The creator (the
// postings screen) hands over the posting it apportions and filters the rows to its document; a
// new row receives the document key (and the table line), the percentage proposed is what is
// left to reach 100, and the screen closes by itself once the percentages make 100.
class TVorbDMLctoFisCCusto : public TnDMClientDataSet {
  public:
    int CodigoEmpresa() const { return codigoEmpresa_; }
    void SetCodigoEmpresa(int codigo) { codigoEmpresa_ = codigo; }
    double ChaveLctoFis() const { return chaveLctoFis_; }
    void SetChaveLctoFis(double chave) { chaveLctoFis_ = chave; }
    void SetCodigoTabCtbFis(int tabela) { codigoTabCtbFis_ = tabela; }
    void SetSeqTabCtbFis(int seq) { seqTabCtbFis_ = seq; }
    void SetNomePessoa(const QString& texto) { nomePessoa_ = texto; }
    void SetDocumentoFiscal(const QString& texto) { documentoFiscal_ = texto; }
    void SetDataLctoFis(const QDate& data) { dataLctoFis_ = data; }
    void SetValorLcto(double valor) { valorLcto_ = valor; }

    // The posting panel's texts: person, document, date and value ("#,##0.00").
    QStringList CarregarDadosLcto() const;
    // "Total Rateado: " and the sum of PERCENTUAL over every row.
    double SomarPercentual() const;
    QString TextoTotal() const;
    // Proposes 100 minus the total for PERCENTUAL while a row is edited, when not negative.
    void SugerirPercentual();
    // The screen asks after each stored row whether it may close.
    bool Completo() const;

    virtual QString GetChaveLctoFieldName() const = 0;

    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;

  private:
    int codigoEmpresa_ = 0;
    double chaveLctoFis_ = 0;
    int codigoTabCtbFis_ = 0;
    int seqTabCtbFis_ = 0;
    QString nomePessoa_;
    QString documentoFiscal_;
    QDate dataLctoFis_;
    double valorLcto_ = 0;
};

class TVorbDMLctoFisEntCCusto : public TVorbDMLctoFisCCusto {
  public:
    QString GetChaveLctoFieldName() const override { return QStringLiteral("CHAVELCTOFISENT"); }
    static QString PegarVerificaSelecao() { return QStringLiteral("CodigoEmpresa"); }
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

class TVorbDMLctoFisSaiCCusto : public TVorbDMLctoFisCCusto {
  public:
    QString GetChaveLctoFieldName() const override { return QStringLiteral("CHAVELCTOFISSAI"); }
    static QString PegarVerificaSelecao() { return QStringLiteral("CodigoEmpresa"); }
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
