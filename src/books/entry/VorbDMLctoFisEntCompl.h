#pragma once

#include <QString>

#include "books/details/LctoFisCompl.h"
#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"

// The complementary lines of an entry document (table LCTOFISENTCOMPL): for each fiscal operation
// of the assessment catalogue that the document's CFOPs allow as a complement, a complementary
// base, rate and value (complementary ICMS, anticipation, DIFAL ...). The document opens it after
// it is stored when one of its CFOPs assesses complements, and the screen offers the operations
// still free until none is left.
//
// While a line is typed the base is suggested from the CFOP's formula or from what the document's
// value leaves, and the value from the formula, the Bahia anticipation (operation 30300) or the
// base and rate (truncated for operations 533 to 536).
class TVorbDMLctoFisEntCompl : public TnLctoFisCompl<TVorbDMLctoFisEntCabecalho> {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    void DataModuleCreate() override;
    void ConfigurarCampo(const TnSender& sender) override;

    // A row of the ICMS rates register chosen for the line (and the Bahia anticipation for its
    // operation).
    void CalcularImposto(double percReducao, double aliquota) override;
    void CalcularValorImpostoComplementar() override;
    void CalcularValorImpostoComplementarBA();
    // The Bahia anticipation calculator: gross value = base x internal rate / 100, value to pay =
    // gross - the document's ICMS credit, neither below 0. The line takes base, rate and value.
    struct CalculoAntecipacaoBA {
        double baseCalculo = 0;
        double aliquotaInterna = 0;
        double valorCreditoICMS = 0;
        double ValorBruto() const;
        double ValorRecolher() const;
    };
    CalculoAntecipacaoBA SugerirCalculoAntecipacaoBA();
    void AplicarCalculoAntecipacaoBA(const CalculoAntecipacaoBA& calculo);

  protected:
    void SugerirValorCompl() override;
    void ValidarOperacaoLivro() override;
    void ValidarDepois() override;

  private:
    void nClientDataSetCODIGOOPERACAOFISDefIntChange(TnField& field);
    void nClientDataSetCOMPLCREDITOGetText(TnField& field, QString& texto, bool displayText);
};

// The complementary lines read only.
class TVorbDCLctoFisEntCompl : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();
};
