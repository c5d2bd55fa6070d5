#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/fiscal/CalculoComplementar.h"
#include "framework/fiscal/LctoFisCabecalho.h"

// The complementary lines of an entry document (table LCTOFISENTCOMPL): for each fiscal operation
// of the assessment catalogue that the document's CFOPs allow as a complement, a complementary
// base, rate and value (complementary ICMS, anticipation, DIFAL ...). The document opens it after
// it is stored when one of its CFOPs assesses complements, and the screen offers the operations
// still free until none is left.
//
// While a line is typed the base is suggested from the CFOP's formula or from what the document's
// value leaves, and the value from the formula, the Bahia anticipation (operation 30300) or the
// base and rate (truncated for operations 533 to 536).
class TVorbDMLctoFisEntCompl : public TVorbDMLctoFisEntCabecalho {
  public:
    TVorbDMLctoFisEntCompl();
    ~TVorbDMLctoFisEntCompl() override;
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    void DataModuleCreate() override;
    void LimparChaveConfig() override;
    void ConfigurarCampo(const TnSender& sender) override;
    void ConfigurarAutoValor(const TnSender& sender) override;
    void ValidarDado() override;
    // "Carregar Valores" (ActSugerirParametros): the web screen's; the desktop does not show it.
    TnActionList* AcoesTela() override { return FAcoes.get(); }
    QString GetFieldNameCalculoClose() const override { return QStringLiteral("BASECALCULOCOMPL"); }
    void nClientDataSetBeforeInsert(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;

    // ---- The operations a line of the document may use ----
    // Loads the document's header and the operation codes its CFOPs allow as complements that no
    // line of the document uses yet (kept until another document or LimparChaveConfig).
    void CarregarNF(qint64 _AChaveLctoFis) override;
    const QList<qint64>& CodigosOperacaoDisponiveis() const { return FCodigosDisponiveis; }
    void RetirarCodigoOperacaoFis(qint64 codigo);
    // The screen ends when no operation is left: true when it closed (insert-again goes off).
    bool VerificarFimOperacoes();
    // The last line stored took the last operation of the document: its screen ends.
    bool FimOperacoes() const { return FFimOperacoes; }

    // ---- Calculations ----
    // The formula of the line's rule in `coluna` (REGRABASECOMPL ...); empty when none.
    QString PegarRegra(const QString& coluna);
    // The rule variables of the line: the item's values for a line with a product, else the
    // sums of the document's tax lines of the CFOP and rate. Then the formula's value.
    double ExecutarRegra(const QString& formula);
    // The total complementary base of the row's document, as stored.
    double GetTotalBase();
    // A row of the ICMS rates register chosen for the line: the base loses the reduction, the
    // rate and the value follow (and the Bahia anticipation for its operation).
    void CalcularImposto(double percReducao, double aliquota);
    void CalcularValorImpostoComplementar();
    void CalcularValorImpostoComplementarBA();
    void CalcularValorImpostoComplementarPorRegra();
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

    // ---- The screens the line's buttons open ----
    // Set by the screen that shows the lines; without one a button does nothing.
    struct TelasBotoes {
        // A row of the ICMS rates register: its base reduction and rate; false when none was chosen.
        std::function<bool(double& percReducao, double& aliquota)> escolherAliquota;
        // The Bahia anticipation calculator over the line's proposal; false on cancel.
        std::function<bool(CalculoAntecipacaoBA& calculo)> calcularAntecipacaoBA;
        // One text of the list "Tabela - Complememto de Crédito"; false on cancel.
        std::function<bool(const QStringList& textos, QString& escolhido)> escolherComplementoCredito;
    };
    void SetTelasBotoes(TelasBotoes telas) { FTelas = std::move(telas); }
    // The complement-of-credit codes, as the list offers them ("00 - Sem valor ...").
    static const QStringList& ComplementosCredito();
    // The product lookup offers only the products of the document's items.
    QString MontarFiltroLookup(const QString& campo, const QString& filtro);

  private:
    void nClientDataSetCODIGOOPERACAOFISDefIntChange(TnField& field);
    void nClientDataSetCOMPLCREDITOGetText(TnField& field, QString& texto, bool displayText);
    void nClientDataSetBASECALCULOCOMPLDefIntEnter(TnField& field);
    void nClientDataSetZerarVazioDefIntExit(TnField& field);
    void nClientDataSetALIQCOMPLDefIntEnter(TnField& field);
    void nClientDataSetBaseAliqChange(TnField& field);
    void nClientDataSetVALORCOMPLDefIntEnter(TnField& field);
    void nClientDataSetVALOROUTROSDefIntEnter(TnField& field);
    void nClientDataSetBASECALCULOCOMPLDefIntButtonClick(TnField& field);
    void nClientDataSetALIQCOMPLDefIntButtonClick(TnField& field);
    void nClientDataSetCOMPLCREDITODefIntButtonClick(TnField& field);

    bool editando() const;
    vorb::complementary_tax::ChaveRegra chaveRegra() const;
    qint64 operacao() const;
    bool temProduto() const;
    void sugerirBase();
    QString siglaEstadoEstab();
    void validarOperacaoEstado(qint64 codigo);

    QList<qint64> FCodigosDisponiveis;
    QString FChaveDisponiveis;
    double FTotalBase = 0;
    qint64 FChaveLcto = 0;
    bool FFimOperacoes = false;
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
