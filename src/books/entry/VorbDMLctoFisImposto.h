#pragma once

#include <QChar>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/TnDMClientDataSet.h"

class DescricaoModulo;
class TnDMRegraBaseCalculo;

// The per-CFOP tax grid of one fiscal document: in-memory lines per CFOP, tax kind (1 ICMS,
// 2 ISS, 3 ISS/ICMS) and rate, with the accounting value of that part of the document and its
// split into base, tax, exempt, other and exclusion from the added value, plus the accounting
// table that posts it. The entry and exit books own one each, bound to their document
// (origin "A" entry, "B" exit), and store its lines in their CFOP lines table. The grid reads
// the database only for single values (person, establishment, configuration).
class TVorbDMLctoFisImposto : public TnDMClientDataSet {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    TVorbDMLctoFisImposto();
    ~TVorbDMLctoFisImposto() override;
    void DataModuleCreate() override;
    void DataModuleDestroy() override;
    void Refresh() override;
    void LimparChaveConfig() override;
    void ConfigurarCampo(const TnSender& sender) override;
    void ValidarDado() override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterDelete(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterCancel(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterEdit(TnClientDataSet& dataSet) override;

    // ---- Binding to the document ----
    QChar OrigemLcto() const { return FOrigemLcto; }
    void SetOrigemLcto(QChar origem) { FOrigemLcto = origem; }
    // While the owner loads or rewrites the lines, every proposal, question and check of typing
    // is off.
    bool ManutencaoCFOP() const { return FManutencaoCFOP; }
    void SetManutencaoCFOP(bool manutencao) { FManutencaoCFOP = manutencao; }
    bool PodeCalcular() const;
    double TotalNF() const { return FTotalNF; }
    void SetTotalNF(double total) { FTotalNF = total; }
    TnClientDataSet* DataSetMain() const { return FDataSetMain; }
    void SetDataSetMain(TnClientDataSet* dataSet) { FDataSetMain = dataSet; }
    bool CupomFiscal() const { return FCupomFiscal; }
    void SetCupomFiscal(bool cupom) { FCupomFiscal = cupom; }
    // Runs after each stored line, before the grid's own follow-up: the owner takes the line's
    // CFOP defaults. Also while lines are loaded.
    void SetAoGravarLinha(std::function<void(TVorbDMLctoFisImposto&)> acao) {
        FAoGravarLinha = std::move(acao);
    }

    // ---- The person of the document and the establishment ----
    double CodigoPessoa() const { return FCodigoPessoa; }
    // Reloads the person's state, nationality, ICMS rates and registration when it changed.
    void SetCodigoPessoa(double codigo);
    QString EstadoEstab();
    QString EstadoFornecedor();
    bool FornecedorNacional();
    double AliqExterna();
    double AliqInterna();
    // The state registration, else the rural producer's; empty when the person has neither.
    QString InscrEstad();

    // ---- Configuration of the current line's CFOP and of the establishment ----
    QString CarregarCfgCFOPString(const QString& _ACampo);
    int CarregarCfgCFOPInteger(const QString& _ACampo);
    double CarregarCfgCFOPFloat(const QString& _ACampo);
    bool CarregarCfgCFOPBoolean(const QString& _ACampo);
    // Whether the CFOP's withheld taxes have their accounting tables (always for exits).
    bool ChecarTabCtbRetido(int codigoEmpresa, int codigoEstab, int codigoCFOP);
    // The ICMS values the establishment does not type on a line (CFGESTABFIS DIGLCTOFISENT /
    // DIGLCTOFISSAI), read for the selected company and establishment.
    bool IgnorarBaseCalculoICMS() const { return FIgnorarBaseCalculoICMS; }
    bool IgnorarAliquotaICMS() const { return FIgnorarAliquotaICMS; }
    bool IgnorarValorImpostoICMS() const { return FIgnorarValorImpostoICMS; }
    bool IgnorarIsentasICMS() const { return FIgnorarIsentasICMS; }
    bool IgnorarOutrasICMS() const { return FIgnorarOutrasICMS; }

    // The establishment's ISSQN rate at the start of the active period (OPCAOISSQN); kept per
    // company and establishment of the current line.
    double ValorAliqISSQN();

    // ---- The totals row shown under the grid ----
    // One row whose six value columns hold the sums of the lines; the CFOP column reads
    // "Totais:". Follows each post, delete and cancel, and each change of a value while a line is
    // typed (TotalizarCDSTotalField).
    TnClientDataSet& cdsTotal() { return *FCdsTotal; }
    void TotalizarCDSTotal();
    void TotalizarCDSTotalField(const TnField& field);
    // Puts the document in edit when a line changes, so that the document is stored again.
    void SincronizarState();

    // ---- Typing of a line: each value proposed as the cursor reaches it ----
    // The event handlers the description binds; a screen calls the Enter and Exit ones as its
    // controls are entered and left. Proposals run only while PodeCalcular and, on Enter, only
    // into an empty field.
    void nClientDataSetCodigoCFOPDefIntEnter(TnField& field);
    void nClientDataSetCodigoCFOPChange(TnField& field);
    void nClientDataSetTipoImpostoDefIntEnter(TnField& field);
    void nClientDataSetBaseCalculoImpostoDefIntExit(TnField& field);
    void nClientDataSetValorImpostoDefIntExit(TnField& field);
    void nClientDataSetOutrasImpostoDefIntExit(TnField& field);
    void nClientDataSetCodigoTabCtbFisDefIntExit(TnField& field);
    void nClientDataSetCodigoCFOPDefIntExit(TnField& field);
    void nClientDataSetValorContabilImpostoDefIntEnter(TnField& field);
    void nClientDataSetValorContabilImpostoDefIntExit(TnField& field);
    void nClientDataSetBaseCalculoImpostoDefIntEnter(TnField& field);
    void nClientDataSetAliqImpostoDefIntEnter(TnField& field);
    void nClientDataSetValorImpostoDefIntEnter(TnField& field);
    void nClientDataSetIsentasImpostoDefIntEnter(TnField& field);
    void nClientDataSetOutrasImpostoDefIntEnter(TnField& field);
    void nClientDataSetValorExValorAdicionalDefIntEnter(TnField& field);
    void nClientDataSetCodigoTabCtbFisDefIntEnter(TnField& field);
    // The rate picked from the ICMS rates register (the rate column's button, ICMS lines only):
    // the base loses the rate's reduction, the rate and its tax are set, and what the base leaves of
    // the accounting value goes to other (destination 1) or to exempt; the cursor goes on to the
    // accounting table.
    bool PodePesquisarAliquota() const;
    void AplicarAliquotaICMS(double percReducao, double aliquota, int destinoDiferenca);
    // The tax value follows base and rate while it has a value.
    void RecalcularValorImposto(TnField& field);
    // Proposes the CFOP's accounting table (when the establishment posts to accounting).
    void SugerirTabCtb(bool selecionar);
    // The value of a rule formula over the current line (its values as the rule's document
    // and ICMS or ISS amounts).
    double ExecutarFormula(const QString& _AFormula);
    void PrepararValorRegra();
    // A new line belongs to the document's company and establishment (else the selection's), which
    // the configuration and the checks of its CFOP read while it is typed.
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterInsert(TnClientDataSet& dataSet) override;

    // ---- Moving along the line ----
    // The field's column can take the focus: shown, enabled and not read-only.
    bool CheckSetFocus(const QString& campo) const;
    // Leaving the line's last column: the line is stored, then the cursor goes to a new line
    // (automatic insert), to the next line, or out of the grid once the document is distributed.
    // The screen calls it (and binds the Exit handlers of OutrasImposto and CodigoTabCtbFis),
    // since only it knows which column is the last one that takes the focus.
    void UltimoCampoExit();
    // The screen tells while the focus moves backwards (Shift held): filled fields are not
    // skipped and leaving the last column does nothing.
    void SetFocoRecuando(bool recuando) { FFocoRecuando = recuando; }
    // The values of the last stored line, by field name.
    const QHash<QString, QVariant>& ValoresCopiados() const { return FCopiarValor; }
    // A new document's first line starts from the last stored line: each field whose definition
    // says CopiarValor takes that line's value (the grid is put in edit, or a line opened when it
    // has none) and its editor is enabled.
    void CopiarValor();

    // ---- What the documents read of the lines ----
    void InicializarValoresExternos();
    // Recomputed from the stored lines when out of date and no line is being typed.
    void AtualizarValoresExternos();
    void InicializarFlags();
    double TotalValorContabil();
    double TotalValorContabilICMS();
    double TotalValorContabilISS();
    double TotalValorContabilIPI();
    double TotalValorImpostoICMS();
    double TotalValorImpostoISS();
    double TotalValorIsentasICMS();
    double TotalValorIsentasISS();
    double TotalValorOutrasICMS();
    double TotalValorOutrasISS();
    bool ApuraIPI();
    bool ApuraFunRural();
    int CFOPcomIPI();
    // More than one distinct CFOP (first four digits) assesses IPI.
    bool BloquearIPI();
    // Some line has a transport CFOP of the document's origin, an electric-energy CFOP (exits) or
    // a communication CFOP.
    bool CFOPTransporte();
    bool CFOPEnergiaEletrica();
    bool CFOPComunicacao();
    // Set the matching flag for a CFOP of four digits.
    void ChecarCFOPTransporte(int _ACodigoCFOP);
    void ChecarCFOPEnergiaEletrica(int _ACodigoCFOP);
    void ChecarCFOPComunicacao(int _ACodigoCFOP);

    // ---- Typed codes and the lookups of the grid's link columns ----
    // A CFOP typed as its code, with or without dots ("1.102"), or as the beginning of its
    // description; a coupon's or exit's lines take exit CFOPs, an entry's entry CFOPs.
    void nClientDataSetCODIGOCFOPSetText(TnField& field, const QString& texto);
    // An accounting table typed as its code (or through its register's description).
    void nClientDataSetCODIGOTABCTBFISSetText(TnField& field, const QString& texto);
    // The filter of a column's lookup, narrowed to what the line may take: for CodigoCFOP the
    // CFOPs of the document's kind, for CodigoTabCtbFis the tables the line's CFOP allows (when it
    // restricts them). Other columns keep `filtro`.
    QString MontarFiltroLookup(const QString& campo, const QString& filtro);

    // Rebuilds the copy of the lines' keys that refuses duplicates.
    void AtualizarPK();
    // The grid against its document: at least one line, the lines adding up to the document's
    // accounting value (or the user confirming), at most one CFOP assessing IPI.
    void ValidarDadoExternoLcto();

  private:
    // The line's company and establishment, else the selection's.
    int empresaLinha() const;
    int estabLinha() const;
    void CarregarDadosPessoa();
    void CarregarCfgDigitacao();
    void perguntarOuAbortar(const QString& pergunta, const QString& campoFoco);
    int codigoCFOP() const;
    // Round(accounting value - base, 2), floored at 0: what is left for exempt and other.
    double diferenca() const;
    bool exclusaoHabilitada() const { return EdEnabledField(QStringLiteral("ValorExValorAdicional")); }
    void focarExclusaoOuTabela();
    static QString chavePK(const QVariant& tipo, const QVariant& cfop, const QVariant& aliquota);

    // The rules of a line, in the order ValidarDado checks them.
    void ChecarNaturezaSemExtensao(int cfop);
    void ChecarTabelaContabilUsuario(int cfop, bool digitando);
    void ChecarNaturezaDuplicada(int cfop);
    void ChecarImpostoDaNatureza();
    void ChecarCFOPDoLivro(int cfop);
    void ConfirmarGrupoCFOPPessoa(int cfop);
    void ChecarContabilizacaoOnline();
    void ZerarAliquotaETabelaSemValor();
    void ChecarTabelaDaNatureza(int cfop);
    // Where the document is posted: its SCP branch when it names one, else its establishment.
    int EstabContabilizacao() const;

    QChar FOrigemLcto = QLatin1Char('B');
    bool FManutencaoCFOP = false;
    double FTotalNF = 0;
    TnClientDataSet* FDataSetMain = nullptr;
    bool FCupomFiscal = false;

    double FCodigoPessoa = 0;
    double FOldCodigoPessoa = -1;
    QString FEstadoEstab;
    QString FChaveEstadoEstab;  // company;establishment FEstadoEstab was read for
    QString FEstadoFornecedor;
    bool FFornecedorNacional = true;
    double FAliqExterna = 0;
    double FAliqInterna = 0;
    QString FInscrEstad;

    QString FChaveCfgDigitacao;
    bool FIgnorarBaseCalculoICMS = false;
    bool FIgnorarAliquotaICMS = false;
    bool FIgnorarValorImpostoICMS = false;
    bool FIgnorarIsentasICMS = false;
    bool FIgnorarOutrasICMS = false;

    bool FValorExternoAtualizado = false;
    bool FApuraFunRural = false;
    bool FApuraIPI = false;
    bool FBloquearIPI = false;
    int FCFOPcomIPI = 0;
    bool FCFOPTransporte = false;
    bool FCFOPEnergiaEletrica = false;
    bool FCFOPComunicacao = false;
    double FTotalValorContabil = 0;
    double FTotalValorContabilICMS = 0;
    double FTotalValorContabilISS = 0;
    double FTotalValorContabilIPI = 0;
    double FTotalValorImpostoICMS = 0;
    double FTotalValorImpostoISS = 0;
    double FTotalValorIsentasICMS = 0;
    double FTotalValorIsentasISS = 0;
    double FTotalValorOutrasICMS = 0;
    double FTotalValorOutrasISS = 0;

    // The keys of the stored lines: tax kind, CFOP and rate.
    QSet<QString> FChavesPK;
    // The line being edited as it was stored: its key and its values. The grid's rows live in
    // memory only, so the change log does not keep them.
    QString FChaveEmEdicao;
    QHash<QString, double> FValoresEmEdicao;
    // Every value of the line being edited as it was stored, by upper-case field name.
    QHash<QString, QVariant> FLinhaEmEdicao;
    QString FChaveConfigISSQN;
    int FCFOPEmEdicao = 0;
    int FOldCFOP = 0;
    int FOldCodigoCFOP = 0;
    int FOldTipoImposto = 0;
    double FValorAliqISSQN = 0;
    std::unique_ptr<TnClientDataSet> FCdsTotal;
    std::unique_ptr<TnDMRegraBaseCalculo> FDMRegra;
    std::function<void(TVorbDMLctoFisImposto&)> FAoGravarLinha;
    bool FFocoRecuando = false;
    QHash<QString, QVariant> FCopiarValor;
    // A filled field entered while a new line is typed passes the focus on to `proximo`.
    bool seguirSePreenchido(const TnField& field, const QString& proximo);
    void atualizarFlagsCFOP(int codigoCFOP);
    // CFOP 1604 in an entry (ICMS credit of fixed assets) carries only its tax value.
    void zerarCreditoAtivo(TnClientDataSet& cds);
};
