#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "books/entry/VorbDMLctoFisLivro.h"
#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"

class DescricaoModulo;

// The fiscal exit document (table LCTOFISSAI): one row per document an establishment issues (an
// invoice or a range of numbers typed as one row, a fiscal coupon, a Reducao Z entry, a service
// note). The stored row takes its key from the company's generator
// "DYN_GENCHAVELCTOFISSAI(CODIGOEMPRESA)"; while a new document is typed the key field shows the
// provisional key and the number field proposes the establishment's next number.
class TVorbDMLctoFisSai : public TnNomesLctoFisSai<TVorbDMLctoFisLivro> {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    QString GetOrigemLctoFis() const override { return QStringLiteral("MS"); }
    QString GetOrigemDuplicata() const override { return QStringLiteral("F"); }
    QChar OrigemGrade() const override { return QLatin1Char('B'); }
    // The conference of typed documents lists exits ("3").
    QString OrigemConferencia() const override { return QStringLiteral("3"); }
    QString ClasseLinhasCFOP() const override { return QStringLiteral("TVorbDMLctoFisSaiCFOP"); }

    void DataModuleCreate() override;
    void DataModuleDestroy() override;
    void Refresh() override;
    void LimparChaveConfig() override;
    void ConfigurarAutoValor(const TnSender& sender) override;
    // The document's number, species, series and values show at their typed widths.
    void AntesConfigurar(TnFrm* form) override;
    void ConfigurarCampo(const TnSender& sender) override;
    void nClientDataSetBeforeOpen(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterInsert(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeCancel(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;
    void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                           TnDelta& deltaDS, TUpdateKind updateKind) override;
    // The entries of the document's detail records and its "SPED" sub-menu; the screen leaves out
    // what the main menu does not offer.
    void CriarMenuAuxiliar(TnMenusLctoFis& menus) override;

    // The establishment sends SINTEGRA files (its setting "UsaSINTEGRA" is 3 or 4).
    bool UsaSINTEGRA();
    // The last coupon of a batch typed from a Reducao Z: once the document with that number is
    // stored, the screen closes itself (0: none).
    void SetCupomFinal(int cupom) { FCupomFinal = cupom; }
    // While positive, every stored row belongs to that Reducao Z (CODIGOREDUCAOZ).
    void SetNumeroReducaoZ(int numero) { FNumeroReducaoZ = numero; }
    // How the screen that shows the book closes itself (installed by the screen).
    void SetFecharTela(std::function<void()> fechar) { FFecharTela = std::move(fechar); }
    bool GetNotaCancelada() const { return FNotaCancelada; }

    // Reading advances the establishment's next document number and answers it: counted on from
    // the last number handed out or stored, else the next final number of the establishment.
    qint64 ProximoNumeroNF();
    qint64 UltimoNumeroNF() const { return FProximoNumeroNF; }
    void SetLctoISSCompl(bool complementar) { FLctoISSCompl = complementar; }

    // ---- Typing ----
    void RegistrarHandlersDigitacao();
    void nClientDataSetCHAVELCTOFISSAISetText(TnField& field, const QString& texto);
    void nClientDataSetNUMERONFSetText(TnField& field, const QString& texto);
    void nClientDataSetNUMERONFDefIntEnter(TnField& field);
    void nClientDataSetNUMERONFDefIntExit(TnField& field);
    void nClientDataSetNUMERONFFINALDefIntEnter(TnField& field);
    void nClientDataSetDATALCTOFISDefIntEnter(TnField& field);
    void nClientDataSetDATALCTOFISDefIntExit(TnField& field);
    void nClientDataSetVALORCONTABILChange(TnField& field);
    void nClientDataSetVALORCONTABILDefIntExit(TnField& field);
    void nClientDataSetVALORIPIDefIntEnter(TnField& field);
    void nClientDataSetCODIGOPESSOAChange(TnField& field);
    void nClientDataSetCODIGOPESSOADefIntExit(TnField& field);
    void nClientDataSetCONTRIBUINTEDefIntEnter(TnField& field);
    void nClientDataSetCDMODELOChange(TnField& field);
    void nClientDataSetCDMODELODefIntChange(TnField& field);
    void nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter(TnField& field);
    void nClientDataSetCODIGOTIPODCTOSINTEGRAChange(TnField& field);
    void nClientDataSetSIGLAESTADOORIGEMDefIntChange(TnField& field);
    void nClientDataSetSIGLAESTADODESTINODefIntChange(TnField& field);
    void nClientDataSetCODIGOMUNICORIGEMSetText(TnField& field, const QString& texto);
    void nClientDataSetCODIGOMUNICDESTINOSetText(TnField& field, const QString& texto);
    void nClientDataSetCHAVENFESAIDefIntEnter(TnField& field);
    void nClientDataSetCHAVENFESAIDefIntExit(TnField& field);
    void nClientDataSetCHAVENFESAIREFDefIntExit(TnField& field);
    void nClientDatasetCHAVENFSESAIDefIntExit(TnField& field);
    // The customer's ICMS contributor flag: its stored flag when "1" or "0", else "1" for a
    // customer with a state registration that is not of kind 4, else "0".
    void SetarContribuinte();
    QString GetContribuinte();
    // The customer's line under the customer field: name, tax ID, state, municipality and
    // registration.
    QString ExibirDadosPessoa();
    const QString& DadosPessoa() const { return FDadosPessoa; }
    // The model the document declares: CDMODELO for a SPED filer, the SINTEGRA type otherwise.
    QString PegarModeloDocumento();
    bool PodeSugerirChaveAcesso(const QString& modelo);
    // The access key is empty or valid and is the establishment's own key of the document (a CF-e,
    // model 59, keeps whatever it has). Not raising, a warning tells why; raising, only a user
    // with the right to store invalid keys gets false instead.
    bool ValidarChaveAcesso(bool gerarErro);
    QString PegarInscrFedEstab();

    // ---- Validation ----
    void ValidarDado() override;
    // Another stored exit with the same company, establishment, number, species, series and
    // subseries (whatever its customer). Asking, the user keeps the copy or drops the typed
    // document; not asking, only a warning names it.
    void VerificarDuplicacaoNF(bool perguntar) override;
    void ChecarCancelamento();
    // The establishment controls its printing authorisations (setting "UsaControleAIDF").
    bool UsaAIDF();
    // With exactly one authorisation covering the number: the SINTEGRA type (`sintegra`), or the
    // species, series and subseries, where they are empty.
    void SugerirAIDF(bool sintegra);
    // Empty when an authorisation covers the number for the document's species, series and
    // subseries from a day not after its date; else why not.
    QString ValidarAIDF();
    // The SCP branch cannot be the branch that is selected.
    void ChecarFilialSCP();
    int PegarEstabSelecionado();
    bool ValidarImportacao(TnItemImportacao* sender) override;
    qint64 ChaveImportacao() const { return FCHAVEImport; }
    // The cancelled notes the import stored are corrected in their period, by the correction
    // process (reached by its class name; without it nothing runs).
    void DepoisImportar(TnItemImportacao* sender) override;
    void AjustarNotasCanceladas();

    // ---- The RS annexes ----
    // After the inherited configuration, the establishment's RS option is read.
    void ConfigurarTabela() override;
    // Read once per company and establishment: an establishment of Rio Grande do Sul that opts
    // for the state's ICMS option in force at the start of the active period files its annexes
    // when the option's regime is not 1 (AnexoRS), and posts annex V by document when its form
    // of posting is 1 (LctoAnexo).
    void CarregarConfigAnexoRS();
    bool AnexoRS() const { return FAnexoRS; }
    bool LctoAnexo() const { return FLctoAnexo; }

    // ---- After post ----
    // What the last stored document asks for, by class name of the detail record, in the order
    // the screens open them.
    const QStringList& DetalhesDocumento() const override { return FDetalhesDocumento; }
    // Web edition: the screens the browser opens for the document, by class name.
    const QJsonObject& AbrirTelasCloud() const { return FAbrirTelasCloud; }

    // ---- Web edition ----
    // What the browser reads with the definitions: SINTEGRA and SPED, the screens to open, the
    // start of the period, the Simples option at the document's date, financial additions and the
    // current tax line's flags (false and -1 without a tax grid).
    QJsonObject PegarJsonConfigExtra() override;
    // After each change and post: the screens the browser opens for the document.
    QJsonObject PegarJsonConteudo() override { return FAbrirTelasCloud; }
    // The definitions the browser's form takes: the final number follows the first one unless
    // typed, section titles, and the payment means only for the models that carry it.
    void ConfigurarDefinicoesWeb();
    void ConfigurarMeioPagamentoWeb();

  protected:
    void AoGravarLinhaImposto(TVorbDMLctoFisImposto& linha) override;

  private:
    struct Indicadores;
    void DepoisGravar(TnClientDataSet& dataSet, bool insercao);
    void AvaliarLinhaImposto(Indicadores& ind, int codigoCFOP, int tipoImposto);
    void MontarDetalhesDocumento(const Indicadores& ind, const TnClientDataSet& dataSet, bool web);
    void RegistrarPeriodoNotaCancelada(const TnClientDataSet& dataSet);
    void AtualizarDependentes(TnDelta& deltaDS, TUpdateKind updateKind);
    void carregarAIDF();
    void validarCabecalho();
    // The document's CFOP lets the additional value into the ICMS base (annex base in RS).
    bool EntraBaseValorAdicional(int empresa, int estab, int cfop) const;
    // The stored document still has rows of the RS annex (the user is told to remove them).
    bool VerificarAnexoRSZerado(const QVariant& empresa, const QVariant& chave);

    qint64 FProximoNumeroNF = 0;
    bool FIncNumeroNF = false;
    int FCupomFinal = 0;
    int FNumeroReducaoZ = 0;
    bool FNotaCancelada = false;
    bool FGravandoInsercao = false;
    bool FLctoISSCompl = false;
    bool FUsaAIDF = false;
    QString FInscrFedEstab;
    QString FChaveInscrFedEstab;
    QString FDadosPessoa;
    int FImpCodigoEmpresa = 0;
    int FImpCodigoEstab = 0;
    QDate FImpDataInicial;
    QDate FImpDataFinal;
    QStringList FDetalhesDocumento;
    QJsonObject FAbrirTelasCloud;
    std::function<void()> FFecharTela;
    // The printing authorisations of one establishment, as last read.
    struct AIDF {
        qint64 inicial = 0;
        qint64 final = 0;
        int tipoSintegra = 0;
        QString especie;
        QString serie;
        QString subserie;
        QDate inicioUso;
    };
    QList<AIDF> FAIDF;
    QString FChaveAIDF;
    bool FAnexoRS = false;
    bool FLctoAnexo = false;
    QString FChaveConfigAnexoRS;
};

// The book's fields, which its lookup twin shares.
void DeclararVorbDMLctoFisSai(DescricaoModulo& descricao);
