#pragma once

#include <QDate>
#include <QString>
#include <memory>

#include "books/details/LctoFisDetalhe.h"

#include <functional>

class TnActionList;

// The coupon screens' "Sugerir Valores" command (F6), running `sugerir`.
void CriarAcaoSugerirValoresCupom(TnActionList& acoes, std::function<void()> sugerir);

// The fiscal coupon record of an exit document (LCTOFISSAIECF): the daily closing report of one
// coupon printer booked as that document. A new row is suggested from the printer's previous
// coupon (next coupon number, next Reducao Z counter, accumulated grand total) and from the
// document's value and tax lines ("Sugerir Valores"). One record per printer and day; the day's
// deductions cannot exceed the document's value; only documents of the coupon SINTEGRA types
// detail a coupon. The ICMS and ISSQN lines per rate are its details.
class TVorbDMLctoFisSaiECF : public TVorbDMLctoFisSaiDetalhe {
  public:
    TVorbDMLctoFisSaiECF();
    ~TVorbDMLctoFisSaiECF() override;
    void DataModuleCreate() override;
    void LimparChaveConfig() override;
    void ValidarDado() override;
    void nClientDataSetAfterInsert(TnClientDataSet& dataSet) override;
    TnActionList* AcoesTela() override { return FAcoes.get(); }

    // ---- The printer's latest coupon on or before the row's date ----
    // Read again only when the row's company, establishment, document or printer changed.
    void PegarDadosUltLcto();
    QDate GetDataUltimoLcto();
    qint64 GetUltimoDocFinal();
    double GetTotalGeral();
    // The latest coupon's Reducao Z counter; 0 when it lies after the document's date.
    qint64 GetContadorAnterior();

    // ---- Suggestions on entering a field, and the printer notice ----
    void nClientDataSetDCTOINICIALDefIntEnter(TnField& field);
    void nClientDataSetDCTOFINALDefIntEnter(TnField& field);
    void nClientDataSetCONTADORREDUCAOZDefIntEnter(TnField& field);
    void nClientDataSetTOTALBRUTODefIntEnter(TnField& field);
    void nClientDataSetTOTALGERALDefIntEnter(TnField& field);
    void nClientDataSetCODIGOIMPRESSORAFISCALDefIntExit(TnField& field);
    // "Sugerir Valores": the gross sale from the document's value and the substitution, exempt
    // and non-incidence totals from its ICMS tax lines.
    void actSugerirValoresLcto();

  private:
    bool TemCupomNaData();
    struct UltimoLcto {
        QDate data;
        qint64 documentoFinal = 0;
        qint64 contador = 0;
        double totalGeral = 0;
    };
    UltimoLcto FUltLcto;
    QString FChaveUltLcto;
    std::unique_ptr<TnActionList> FAcoes;
};

class TVorbDCLctoFisSaiECF : public TnDMLookup {};
