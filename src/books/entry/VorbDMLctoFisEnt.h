#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "books/entry/VorbDMLctoFisLivro.h"
#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"

class DescricaoModulo;
class TVorbDMLctoFisImposto;
class TVorbDMLctoFisEntCFOP;
class TnItemImportacao;

// The fiscal entry document (table LCTOFISENT): one row per invoice, freight bill or other fiscal
// document an establishment receives. The stored row takes its key from the company's generator
// "DYN_GENCHAVELCTOFISENT(CODIGOEMPRESA)"; while a new document is typed, the key field shows the
// provisional key, the company's next free code counted on from insert to insert.
class TVorbDMLctoFisEnt : public TnNomesLctoFisEnt<TVorbDMLctoFisLivro> {
  public:
    QChar OrigemGrade() const override { return QLatin1Char('A'); }
    QString ClasseLinhasCFOP() const override { return QStringLiteral("TVorbDMLctoFisEntCFOP"); }
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    QString GetOrigemLctoFis() const override { return QStringLiteral("ME"); }

    void DataModuleCreate() override;
    void DataModuleDestroy() override;
    void Refresh() override;
    // Drops the cached answers (IPI option, establishment CNPJ, SPED profile) and the tax grid's.
    void LimparChaveConfig() override;
    void ConfigurarAutoValor(const TnSender& sender) override;
    // Enables and requires the fields by the establishment's SINTEGRA use, the document's model
    // and the CFOPs of its tax lines (IPI, FunRural, transport).
    void ConfigurarCampo(const TnSender& sender) override;
    void nClientDataSetAfterInsert(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeCancel(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                           TnDelta& deltaDS, TUpdateKind updateKind) override;

    // ---- The screen's menus and the document's detail records ----
    // The detail records, the "SPED" and "Reforma Tributária" sub-menus and the NF-e procedures;
    // the screen leaves out what the main menu does not offer. Also points the screen's link to
    // the maintenance editor (IrParaTelaManutExecute).
    void CriarMenuAuxiliar(TnMenusLctoFis& menus) override;
    // Menu-entry handlers; each gets the entry's name ("mi" + "act" + the detail's class).
    void actAbrirDMContabilizacao(const QString& nomeItem);
    void actExibirRetido(const QString& nomeItem);
    void actExibirOutraEmpPgto(const QString& nomeItem);
    void actExibirISS(const QString& nomeItem);
    void actExibirLctoFisEntRT(const QString& nomeItem);
    // The ISS detail after the model check: models 97 and 98 serve ISS lines only.
    void ExibirDMIss(const QString& classe);
    // "Ir para Tela de Manutenção": the maintenance editor's action, positioned on the document.
    void IrParaTelaManutExecute();

    // The stored CFOP lines of the book, under the book's name and selection; null when the class
    // is absent or not allowed to the user.
    TVorbDMLctoFisEntCFOP* PegarDMLctoFisEntCFOP();

    // The establishment sends SINTEGRA files (its setting "UsaSINTEGRA" is 2 or 4).
    bool UsaSINTEGRA();
    // The IPI option in force at the start of the active period for the row's company and
    // establishment: the newest OPCAOIPI row not after that date decides. Read once per key.
    bool OptanteIPI();
    // The document falls in the fixed-asset exercise of its company (both ends included); false
    // without that configuration. Kept per company and establishment until Refresh.
    bool ControlaPatrimonio();
    // The bounds of the selected period, read once; a null date without them.
    QDate GetDataInicialSelecao();
    QDate GetDataFinalSelecao();

    // Driven by the grid maintenance editor.
    bool Manutencao() const { return ManutencaoTela(); }
    void SetAutomatico(bool automatico) { FAutomatico = automatico; }
    void SetPodeSetarFocoPessoa(bool pode) { FPodeSetarFocoPessoa = pode; }
    // The document is a cancelled note (set by the document's validation).
    bool GetNotaCancelada() const { return FNotaCancelada; }

    // The tax line the screen brings into view when it opens (0: none); set by the fiscal
    // reconciliation before it opens a new instance.
    int FCodigoCFOPFoco = 0;
    int FTipoImpostoFoco = 0;
    double FAliqImpostoFoco = 0;

    // Validation
    void ValidarDado() override;
    // The history, SINTEGRA type and model of a stored line's CFOP are proposed to the document,
    // whose fields then follow the lines' CFOPs.
    void AoGravarLinhaImposto(TVorbDMLctoFisImposto& linha) override;
    // Another stored document with the same company, establishment, supplier, number, species,
    // series and subseries. Asking, the user keeps the copy or drops the typed document and is
    // shown the stored one (silent abort); not asking, only a warning names the document.
    void VerificarDuplicacaoNF(bool perguntar) override;
    // A document in a cancelled situation, or without value, is offered to be cancelled.
    void ChecarCancelamento();
    // A document with withheld taxes must keep a nature that assesses them.
    void ChecarNaturezaRetido();
    // Key of the first document stored by the running import; 0 outside one.
    qint64 ChaveImportacao() const { return FCHAVEImport; }
    void SetChaveImportacao(qint64 chave) { FCHAVEImport = chave; }
    // After an import: every imported document that repeats an older one (company, establishment,
    // supplier, number, species, series, subseries) is reported to the import item, one message
    // each; past 300 the whole list goes to a file of the temporary folder. Ends the import.
    bool ValidarImportacao(TnItemImportacao* sender) override;
    // An ISS complementary entry skips most header rules.
    void SetLctoISSCompl(bool complementar) { FLctoISSCompl = complementar; }

    // The conference of typed documents lists entries ("1").
    QString OrigemConferencia() const override { return QStringLiteral("1"); }

    // Provider hooks
    // After the provider stored a row: a deleted document leaves the open modules, a modified one
    // carries its cancellation, date, establishment and supplier to the rows that hang on it.
    void AtualizarDependentesGravacao(TnDelta& deltaDS, TUpdateKind updateKind);

  private:
    QDate dataSelecao(const QString& parametro, QDate& guardada);

    bool FAutomatico = false;
    bool FNotaCancelada = false;
    bool FPodeSetarFocoPessoa = true;
    bool FUsaSINTEGRA = false;
    bool FOptanteIPI = false;
    QString FChaveOptanteIPI;
    bool FControlaPatrimonio = false;
    QString FChaveControlaPatrimonio;
    QDate FDataInicialSelecao;
    QDate FDataFinalSelecao;

    // Validation
    bool FLctoISSCompl = false;
    int FCodigoCFOPRet = 0;
    double FValorContabilRet = 0;
    // The CFOP assesses a withheld tax (any of the four withholding flags of its configuration).
    bool ApuraRetido(int codigoCFOP);
    void validarCabecalho();
    void validarLinhasImposto();
    // The model and the SINTEGRA type of the document follow each other: a SPED filer types the
    // model, any other establishment the type.
    void AlinharTipoSintegraAoModelo();
    void AlinharModeloAoTipoSintegra();
    bool FGravandoInsercao = false;

    // Provider hooks
    void AtualizarTabelasDependentes(const QStringList& tabelas, const QString& set, const QString& condicao);
    void CancelarRegistrosFilhos(const QVariant& empresa, const QVariant& chave);
    void AtualizarLctoFisEntRetido(const TnDelta& deltaDS);

    // Typing
  public:
    // Field handlers while a document is typed; RegistrarHandlersDigitacao binds them by name.
    void RegistrarHandlersDigitacao();
    void nClientDataSetNUMERONFSetText(TnField& field, const QString& texto);
    // A key typed while editing goes to that document; a new document takes the provisional key.
    void nClientDataSetCHAVELCTOFISENTSetText(TnField& field, const QString& texto);
    void nClientDataSetDATALCTOFISDefIntExit(TnField& field);
    void nClientDataSetCDMODELODefIntChange(TnField& field);
    void nClientDataSetDATALCTOFISDefIntEnter(TnField& field);
    void nClientDatasetDATAENTRADADefIntEnter(TnField& field);
    void nClientDataSetVALORCONTABILChange(TnField& field);
    void nClientDataSetVALORIPIDefIntEnter(TnField& field);
    void nClientDataSetBASECALCULOFUNRURALDefIntEnter(TnField& field);
    void nClientDataSetBASECALCULOFUNRURALDefIntExit(TnField& field);
    void nClientDataSetBASECALCULOFUNRURALChange(TnField& field);
    void nClientDataSetALIQFUNRURALChange(TnField& field);
    void nClientDataSetVALORFUNRURALDefIntEnter(TnField& field);
    void nClientDataSetCODIGOPESSOAChange(TnField& field);
    void nClientDataSetCDMODELOChange(TnField& field);
    void nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter(TnField& field);
    void nClientDataSetCODIGOTIPODCTOSINTEGRAChange(TnField& field);
    void nClientDataSetCHAVENFEENTDefIntEnter(TnField& field);
    void nClientDataSetCHAVENFEENTDefIntExit(TnField& field);
    void nClientDataSetCHAVENFEENTREFDefIntExit(TnField& field);
    void nClientDatasetCHAVENFSEENTDefIntExit(TnField& field);
    void nClientDataSetVALORCONTABILDefIntExit(TnField& field);
    void nClientDataSetSIGLAESTADOORIGEMDefIntChange(TnField& field);
    void nClientDataSetSIGLAESTADODESTINODefIntChange(TnField& field);
    // CNPJ of the document's establishment, read once per company and establishment.
    QString PegarInscrFedEstab();
    // The model the document declares: CDMODELO for a SPED filer, the SINTEGRA type otherwise.
    QString PegarModeloDocumento();
    bool PodeSugerirChaveAcesso(const QString& modelo);
    QString GerarChaveAcessoDocumento();
    // The access key is empty or valid and belongs to the document. Not raising, a warning tells
    // why; raising, only a user with the right to store invalid keys gets false instead.
    bool ValidarChaveAcesso(bool gerarErro);
    bool ChaveAcessoPertenceDocumento();

  private:
    QString FInscrFedEstab;
    QString FChaveInscrFedEstab;

    // Screen configuration
    // Which of the model, the SINTEGRA type and the referenced keys the screen shows.
    void ConfigurarCamposSPED();

  public:
    // While the row is edited, VERSAONFE follows the NF-e layout in force at DATALCTOFIS (kept
    // when the date is empty).
    void AtualizarVersaoNFe();

  private:
    // After post
  public:
    // What the last stored document asks for, by class name of the detail record, in the order
    // the screens open them; classes not registered are named all the same.
    const QStringList& DetalhesDocumento() const override { return FDetalhesDocumento; }
    // Web edition: the screens the browser opens for the document, by class name.
    const QJsonObject& AbrirTelasCloud() const { return FAbrirTelasCloud; }
    // The web screen reads the follow-up screens of the last post here.
    QJsonObject PegarJsonConteudo() override { return FAbrirTelasCloud; }
    // Accounting tables of tax lines the last store removed (decimal text, no repeats).
    const QStringList& LstTabCtbLimparCtb() const { return FLstTabCtbLimparCtb; }
    bool TemAlteracaoTabCtb() const { return FTemAlteracaoTabCtb; }
    int CodigoCFOPRet() const { return FCodigoCFOPRet; }
    double ValorContabilRet() const { return FValorContabilRet; }
    // The CFOP withholds a tax; the first one found is kept with the grid line's value.
    bool EhCFOPRetido(int codigoCFOP);

  private:
    struct FlagsDepoisGravar;
    void DepoisGravar(TnClientDataSet& dataSet);
    void AvaliarLinhaImposto(FlagsDepoisGravar& flags, const TnClientDataSet& linha);
    void MontarDetalhesDocumento(const FlagsDepoisGravar& flags, const QString& modelo);
    void RefazerContabilizacaoDocumento();
    QStringList FLstTabCtbLimparCtb;
    QStringList FDetalhesDocumento;
    QJsonObject FAbrirTelasCloud;
    bool FTemAlteracaoTabCtb = false;
};

// The book's fields, which its lookup twin shares.
void DeclararVorbDMLctoFisEnt(DescricaoModulo& descricao);
