#pragma once

#include <QString>
#include <memory>

#include "framework/data/TnDMClientDataSet.h"

class TnActionList;

// The taxed sale of a fiscal coupon per rate: its ICMS lines (LCTOFISSAIECFICMS) or its ISSQN lines
// (LCTOFISSAIECFISSQN), one per rate with base and value, details of the coupon record. The lines
// of both taxes share the coupon's gross sale left after its deductions: a new line is offered what
// is left, and the lines may not exceed it. "Sugerir Valores" adds one line per rate from the
// document's tax lines.
class TVorbDMLctoFisSaiECFImposto : public TnDMClientDataSet {
  public:
    TVorbDMLctoFisSaiECFImposto();
    ~TVorbDMLctoFisSaiECFImposto() override;
    // "ICMS" or "ISSQN"; the other tax's table holds the bases this one shares the sale with.
    virtual QString Imposto() const = 0;
    virtual QString OutroImposto() const = 0;
    virtual int TipoImposto() const = 0;
    virtual QString MensagemJaDetalhado() const = 0;

    void DataModuleCreate() override;
    void ConfigurarAutoValor(const TnSender& sender) override;
    void ValidarDado() override;
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeInsert(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterInsert(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterEdit(TnClientDataSet& dataSet) override;
    TnActionList* AcoesTela() override { return FAcoes.get(); }

    void nClientDataSetBASECALCULOChange(TnField& field);
    void nClientDataSetVALORDefIntEnter(TnField& field);
    void nClientDataSetBASECALCULODefIntExit(TnField& field);
    void actSugerirValoresLcto();

    // The bases and values of the current coupon's lines.
    double TotalBaseCalc() const;
    double TotalValor() const;
    double ValorBrutoRestante() const { return FValorBrutoRestante; }

  private:
    QString campo(const char* prefixo) const { return QLatin1String(prefixo) + Imposto(); }
    // The coupon whose lines are shown: the master row.
    TnDMClientDataSet* Cupom() const { return DmMaster(); }
    double Total(const QString& coluna) const;
    bool TemLinhas() const;
    void CalcularRestante();

    double FValorTotal = 0;
    double FValorBrutoRestante = 0;
    double FValorBruto = 0;
    std::unique_ptr<TnActionList> FAcoes;
};

class TVorbDMLctoFisSaiECFICMS : public TVorbDMLctoFisSaiECFImposto {
  public:
    QString Imposto() const override { return QStringLiteral("ICMS"); }
    QString OutroImposto() const override { return QStringLiteral("ISSQN"); }
    int TipoImposto() const override { return 1; }
    QString MensagemJaDetalhado() const override;
};

class TVorbDMLctoFisSaiECFISSQN : public TVorbDMLctoFisSaiECFImposto {
  public:
    QString Imposto() const override { return QStringLiteral("ISSQN"); }
    QString OutroImposto() const override { return QStringLiteral("ICMS"); }
    int TipoImposto() const override { return 2; }
    QString MensagemJaDetalhado() const override;
};

class TVorbDCLctoFisSaiECFICMS : public TnDMLookup {};
class TVorbDCLctoFisSaiECFISSQN : public TnDMLookup {};
