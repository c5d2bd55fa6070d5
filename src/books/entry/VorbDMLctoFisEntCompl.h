#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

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
    TVorbDMLctoFisEntCompl();
    ~TVorbDMLctoFisEntCompl() override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    void DataModuleCreate() override;
    void ConfigurarCampo(const TnSender& sender) override;
    // "Carregar Valores" (ActSugerirParametros): the web screen's; the desktop does not show it.
    TnActionList* AcoesTela() override { return FAcoes.get(); }

    // A row of the ICMS rates register chosen for the line (and the Bahia anticipation for its
    // operation).
    void CalcularImposto(double percReducao, double aliquota) override;
    void CalcularValorImpostoComplementar() override;
    void CalcularValorImpostoComplementarBA();
    // The Bahia anticipation calculator: gross value = base x internal rate / 100, value to pay =
    // gross - the document's ICMS credit, neither below 0, unless a value to pay is given (the
    // line's, or what the user typed). The line takes base, rate and value.
    struct CalculoAntecipacaoBA {
        double baseCalculo = 0;
        double aliquotaInterna = 0;
        double valorCreditoICMS = 0;
        std::optional<double> valorRecolher;
        double ValorBruto() const;
        double ValorRecolher() const;
    };
    CalculoAntecipacaoBA SugerirCalculoAntecipacaoBA();
    void AplicarCalculoAntecipacaoBA(const CalculoAntecipacaoBA& calculo);

    // ---- The screens the line's own buttons open (the rate's is the base's) ----
    // Set by the screen that shows the lines; without one a button does nothing.
    struct TelasBotoes {
        // The Bahia anticipation calculator over the line's proposal; false on cancel.
        std::function<bool(CalculoAntecipacaoBA& calculo)> calcularAntecipacaoBA;
        // One text of the list "Tabela - Complememto de Crédito"; false on cancel.
        std::function<bool(const QStringList& textos, QString& escolhido)> escolherComplementoCredito;
    };
    void SetTelasBotoes(TelasBotoes telas) { FTelas = std::move(telas); }
    // The complement-of-credit codes, as the list offers them ("00 - Sem valor ...").
    static const QStringList& ComplementosCredito();

  protected:
    void SugerirValorCompl() override;
    void ValidarOperacaoLivro() override;
    void ValidarDepois() override;

  private:
    void nClientDataSetCODIGOOPERACAOFISDefIntChange(TnField& field);
    void nClientDataSetCOMPLCREDITOGetText(TnField& field, QString& texto, bool displayText);
    void nClientDataSetBASECALCULOCOMPLDefIntButtonClick(TnField& field);
    void nClientDataSetCOMPLCREDITODefIntButtonClick(TnField& field);

    TelasBotoes FTelas;
    std::unique_ptr<TnActionList> FAcoes;
};

// The complementary lines read only.
class TVorbDCLctoFisEntCompl : public TnDMLookup {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();
};
