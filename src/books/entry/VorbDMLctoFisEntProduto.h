#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/fiscal/LctoFisCabecalho.h"

class DescricaoModulo;
class TnTotalizadorItensLctoNota;

// The items (products and services) of an entry document, table LCTOFISENTPRODUTO: product, CFOP,
// quantity and values, and per item the ICMS, IPI, ISS and ICMS substitution blocks. Items are
// typed on the item screen the document opens for CFOPs that detail items, or written by imports
// (import mode: no typing assistance and no checks of typing).
//
// While an item is typed the module fills its values: the total from quantity and unit value,
// each tax block's base, value, exempt and other amounts as the cursor reaches them, and the
// rates picked from the ICMS rates register. Before a row is stored it checks the CFOP and the
// CSTs and asks before an audited value changes; once the change is stored it carries a new
// product or CFOP to the item's PIS/COFINS lines, takes the audit marks off the changed taxes
// and, in the web edition, rebuilds the document's CFOP lines.
class TVorbDMLctoFisEntProduto : public TVorbDMLctoFisEntCabecalho {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    TVorbDMLctoFisEntProduto();
    ~TVorbDMLctoFisEntProduto() override;
    void DataModuleCreate() override;
    void DataModuleDestroy() override;
    void Refresh() override;
    void LimparChaveConfig() override;
    void AntesConfigurar(TnFrm* form) override;
    void DepoisConfigurar(TnFrm* form) override;
    void ConfigurarCampo(const TnSender& sender) override;
    void ConfigurarAutoValor(const TnSender& sender) override;
    void ValidarDado() override;
    QString GetFieldNameCalculoClose() const override;
    void nClientDataSetBeforeOpen(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterInsert(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterDelete(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterScroll(TnClientDataSet& dataSet) override;
    void nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                            TnDelta& deltaDS, TUpdateKind updateKind, bool& applied) override;
    void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                           TnDelta& deltaDS, TUpdateKind updateKind) override;

    // ---- The flags of the current row's CFOP ----
    // Reloads the five flags for the CFOP (nothing when any argument is 0).
    void GetApuracao(int _ACodigoEmpresa, int _ACodigoEstab, int _ACodigoCFOP);
    bool ApuraICMS();
    bool ApuraIPI();
    bool ApuraISS();
    bool ApuraSubTribut();
    bool DetalharItemNF();
    bool Industria();
    bool UsaReferencia();
    int FocarSeq() const { return FFocarSeq; }
    void SetFocarSeq(int seq) { FFocarSeq = seq; }

    // ---- Totals by CFOP (the totals grid of the item screen) ----
    TnClientDataSet& cdsTotal() { return *FCdsTotal; }
    TnTotalizadorItensLctoNota& Totalizador() { return *FTotalizador; }
    // Recomputes the totals when the current row belongs to another document than the last
    // computed; clear the key first (LimparChaveTotais) to force it.
    void CalcularTotais();
    void LimparChaveTotais() { FChaveTotais.clear(); }

    // ---- SINTEGRA item codes ----
    // The text of the header label for the current SEQ ("Seq 991 - Frete").
    const QString& TextoSintegra() const { return FTextoSintegra; }
    void SetTextoSintegra();
    // The code chosen from the SINTEGRA list ("991 Frete"): SEQ takes its first three
    // characters (999 when they are not a number); the focus moves to the product.
    void EscolherOpcaoSintegra(const QString& opcao);

    // ---- Calculations ----
    // A row of the ICMS rates register applied to a block: the base loses the reduction, the
    // rate and the tax follow, and the part of the total the base leaves goes to other
    // (destination 1, when the block has an other field) or to exempt. Empty exempt or other
    // names: the block has none.
    void CalcularImposto(const QString& _AFieldBase, const QString& _AFieldAliq, const QString& _AFieldValor,
                         const QString& _AFieldIsentas, const QString& _AFieldOutras, double percReducao,
                         double aliquota, int destinoDiferenca);
    // The ST rate button with a chosen rate row: base, rate and value of the ST block.
    void CalcularImpostoST(double percReducao, double aliquota);
    // A formula stored in that column of the item's product, over the item's values; 0 when the
    // product has none.
    double CalcularFormulaProduto(const QString& coluna);

    // ---- Validation ----
    // Web: the items, with this row, against the document's accounting value.
    void CloudValidarTotalProdutos();
    bool AtualizarAuditoriaICMS() const { return FAtualizarAuditoriaICMS; }
    bool AtualizarAuditoriaIPI() const { return FAtualizarAuditoriaIPI; }
    bool AtualizarAuditoriaST() const { return FAtualizarAuditoriaST; }

    // ---- The item screen ----
    // The check run when the item screen asks to close; true when it may close. Asks about a
    // difference between items and document.
    bool PodeFecharTela();

  private:
    // Field handlers (bound by name from the description).
    void nClientDataSetCODIGOPRODUTOSetText(TnField& field, const QString& texto);
    void nClientDataSetCODIGOPRODUTOChange(TnField& field);
    void nClientDataSetCODIGOCFOPSetText(TnField& field, const QString& texto);
    void nClientDataSetCODIGOCFOPDefIntExit(TnField& field);
    void nClientDataSetCHAVELCTOFISENTDefIntExit(TnField& field);
    void nClientDataSetQUANTIDADEChange(TnField& field);
    void nClientDataSetVALORUNITARIOChange(TnField& field);
    void nClientDataSetVALORUNITARIODefIntExit(TnField& field);
    void nClientDataSetVALORTOTALDefIntEnter(TnField& field);
    void nClientDataSetVALORTOTALDefIntExit(TnField& field);
    void nClientDataSetZerarVazioDefIntExit(TnField& field);
    void nClientDataSetTIPOESTOQUEDefIntEnter(TnField& field);
    void nClientDataSetBaseDefIntEnter(TnField& field);
    void nClientDataSetBaseDefIntExit(TnField& field);
    void nClientDataSetAliqChange(TnField& field);
    void nClientDataSetValorDefIntEnter(TnField& field);
    void nClientDataSetIsentasDefIntEnter(TnField& field);
    void nClientDataSetOutrasDefIntEnter(TnField& field);
    void nClientDataSetCSTDefIntEnter(TnField& field);
    void nClientDataSetCSTDefIntExit(TnField& field);

    bool editando() const;
    void calcularTotal();
    const QStringList& listaCSTICMS() const;
    void AtualizarLctoProduto(TnDelta& delta);
    void AtualizarLctoCFOP(TnDelta& delta);
    void atualizarPisCofins(TnDelta& delta, const QString& coluna, const QString& mensagem,
                            const QString& metodo);
    int proximaSeq();

    std::unique_ptr<TnClientDataSet> FCdsTotal;
    std::unique_ptr<TnTotalizadorItensLctoNota> FTotalizador;
    QString FChaveTotais;
    QString FChaveSimples;  // company, establishment and date of the Simples Nacional option read
    bool FOptanteSimples = false;
    QString FTextoSintegra;
    int FNumeroRegistro = 0;
    int FFocarSeq = 0;
    bool FApuraICMS = false;
    bool FApuraIPI = false;
    bool FApuraISS = false;
    bool FApuraSubTribut = false;
    bool FDetalharItemNF = false;
    bool FAtualizarAuditoriaICMS = false;
    bool FAtualizarAuditoriaST = false;
    bool FAtualizarAuditoriaIPI = false;
    bool FFecharAutomatico = false;
    bool FControleValorUnit = false;
    int FCodigoEmpCloud = 0;
    int FCodigoEstabCloud = 0;
    qint64 FChaveLctoFisEntCloud = 0;
    QDate FDataLctoCloud;
};

namespace vorb::entry_items {
// The items' fields, which their lookup twin shares (`consulta`: the lookup's form).
void declarar(DescricaoModulo& d, bool consulta);
}  // namespace vorb::entry_items
