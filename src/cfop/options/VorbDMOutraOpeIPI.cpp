#include "cfop/options/VorbDMOutraOpeIPI.h"

#include "framework/app/Acoes.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/dataset/Delta.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/ConsultasOpcoes.h"
#include "framework/fiscal/ControleIPI.h"

VORB_REGISTRAR_CLASSE(TVorbDMOutraOpeIPI)
VORB_REGISTRAR_ACOES(TVorbDMOutraOpeIPI)

namespace {

const QString chaveDocumentos = QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS;DATALCTOFIS;SEQ");
const QString classeDocumentos = QStringLiteral("TVorbDMInfAdicApuracaoIPI");

const RegistroDescricaoModulo descricao("TVorbDMOutraOpeIPI", [](DescricaoModulo& d) {
    DeclararCamposOutraOperacaoFis(d, QStringLiteral("Outras Operações - IPI"),
                                   QStringLiteral("VorbDCOutraOpeIPI"));
    d.campo(QStringLiteral("CODIGOOPERACAOFIS"))
        .OnChange(QStringLiteral("nClientDataSetCODIGOOPERACAOFISChange"));
    d.inteiroPequeno(QStringLiteral("TIPODOCUMENTO"))
        .DisplayLabel(QStringLiteral("Origem do Documento"))
        .NomesValores({QStringLiteral("Processo Judicial=0"), QStringLiteral("Processo Administrativo=1"),
                       QStringLiteral("PER/DCOMP=2"), QStringLiteral("Outros=9"),
                       QStringLiteral("Documento Fiscal=3")})
        .OnChange(QStringLiteral("nClientDataSetTIPODOCUMENTOChange"));
    d.texto(QStringLiteral("NUMERODOCUMENTO"), 24)
        .DisplayLabel(QStringLiteral("Número do Documento "))
        .Hint(QStringLiteral("Informe o Número do documento"));
    d.Detalhe(classeDocumentos, chaveDocumentos, chaveDocumentos);
});

}  // namespace

void TVorbDMOutraOpeIPI::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("30 Impostos\\10 Federais\\60 IPI"))
        .SetCaption(QStringLiteral("Outras Operações"))
        .SetMenuIndex(20)
        .SetCriarHTTP(true);
}

const std::vector<FaixaOperacao>& TVorbDMOutraOpeIPI::Faixas() {
    static const std::vector<FaixaOperacao> faixas{{420, 435}, {8200, 8399}};
    return faixas;
}

QString TVorbDMOutraOpeIPI::PegarVerificaSelecao() {
    return QStringLiteral("CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL");
}

void TVorbDMOutraOpeIPI::DataModuleCreate() {
    TVorbDMOutraOperacaoFis::DataModuleCreate();
    AddOperacaoGrupo(QStringLiteral("7"));
    for (const FaixaOperacao& faixa : Faixas()) AddFaixaOperacao(faixa);
    aplicarFaixasOperacao();
    RegistrarHandler(QStringLiteral("nClientDataSetCODIGOOPERACAOFISChange"),
                     &TVorbDMOutraOpeIPI::nClientDataSetCODIGOOPERACAOFISChange);
    RegistrarHandler(QStringLiteral("nClientDataSetTIPODOCUMENTOChange"),
                     &TVorbDMOutraOpeIPI::nClientDataSetTIPODOCUMENTOChange);
}

void TVorbDMOutraOpeIPI::AntesConfigurar(TnFrm* form) {
    TVorbDMOutraOperacaoFis::AntesConfigurar(form);
    nClientDataSet().FieldByName(u"DATALCTOFIS").SetDisplayLabel(QStringLiteral("Data"));
}

void TVorbDMOutraOpeIPI::DepoisConfigurar(TnFrm* form) {
    TVorbDMOutraOperacaoFis::DepoisConfigurar(form);
    if (!FDMInfAdic) FDMInfAdic = CriarDetalhe(classeDocumentos);
    ChecarConfigurarCampo(QStringLiteral("TIPODOCUMENTO"));
}

bool TVorbDMOutraOpeIPI::DocumentosSeAplicam() const {
    const TnClientDataSet& cds = nClientDataSet();
    // A row being inserted into an empty dataset has nowhere to hang documents yet.
    return cds.RecordCount() > 0 && cds.FieldByName(u"TIPODOCUMENTO").AsInteger() == DocumentoFiscal;
}

// The documents page follows the origin: shown for a fiscal document, and then a saved row stays
// on screen for its documents instead of starting another insert.
void TVorbDMOutraOpeIPI::ConfigurarCampo(const TnSender& sender) {
    TVorbDMOutraOperacaoFis::ConfigurarCampo(sender);
    if (!FDMInfAdic || !sender.Inclui(u"TIPODOCUMENTO")) return;
    FTabDetalhe = DocumentosSeAplicam();
    SetAutoInsert(!FTabDetalhe);
}

void TVorbDMOutraOpeIPI::nClientDataSetTIPODOCUMENTOChange(TnField&) {
    ChecarConfigurarCampo(QStringLiteral("TIPODOCUMENTO"));
}

// The accounting table of the operation at the establishment is offered when it has one.
void TVorbDMOutraOpeIPI::nClientDataSetCODIGOOPERACAOFISChange(TnField& field) {
    if (field.IsNull()) return;
    const int tabela =
        vorb::options::tabelaContabilOperacao(empresaDaLinha(), estabDaLinha(), field.AsLargeInt());
    if (tabela != 0) nClientDataSet().FieldByName(u"CODIGOTABCTBFIS").SetAsInteger(tabela);
}

void TVorbDMOutraOpeIPI::ValidarDado() {
    TVorbDMOutraOperacaoFis::ValidarDado();
    // The IPI option is judged at the end of the row's month.
    const QDate data = dataDaLinha();
    const QDate fimDoMes = QDate(data.year(), data.month(), 1).addMonths(1).addDays(-1);
    TnUtilIPI& opcao = ControleIPI();
    opcao.SetCodigoEmpresa(empresaDaLinha());
    opcao.SetCodigoEstab(estabDaLinha());
    opcao.SetDataInicial(fimDoMes);
    if (!opcao.GetApuraIPI())
        throw EnField(QStringLiteral("CODIGOOPERACAOFIS"),
                      QStringLiteral("Empresa não está configurada para apurar IPI"));
}

void TVorbDMOutraOpeIPI::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TVorbDMOutraOperacaoFis::nClientDataSetBeforePost(dataSet);
    FDeveRemoverDocumentosFiscais = false;
    if (dataSet.State() != dsEdit || DocumentosSeAplicam() || !FDMInfAdic ||
        FDMInfAdic->nClientDataSet().IsEmpty())
        return;
    if (Ndialogs::nMessageDlg(
            QStringLiteral("Os documentos fiscais cadastrados serão removidos pois não são "
                           "pertinentes à origem de documento selecionada. Deseja continuar?"),
            Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao(), 0) != 0)
        Abort();
    FDeveRemoverDocumentosFiscais = true;
}

void TVorbDMOutraOpeIPI::nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender,
                                                           TnClientDataSet& sourceDS, TnDelta& deltaDS,
                                                           TUpdateKind updateKind) {
    TVorbDMOutraOperacaoFis::nDataSetProviderAfterUpdateRecord(sender, sourceDS, deltaDS, updateKind);
    if (updateKind == ukModify && FDeveRemoverDocumentosFiscais) RemoverDocumentosFiscais(deltaDS);
    FDeveRemoverDocumentosFiscais = false;
}

// Runs inside the store of the row: the saving's commit is the one that counts.
void TVorbDMOutraOpeIPI::RemoverDocumentosFiscais(TnDelta& deltaDS) {
    QStringList condicoes;
    for (const QString& campo : chaveDocumentos.split(QLatin1Char(';')))
        condicoes << Nutil::ValorParaSQL(campo, QStringLiteral("="), PegarValorDelta(deltaDS, campo));
    TnDMConexao& conexao = nDMConexao();
    conexao.StartTransaction(1);
    try {
        conexao.ExecuteCommand(QStringLiteral("delete from INFADICAPURACAOIPI where ") +
                               condicoes.join(QStringLiteral(" and ")));
        conexao.Commit(1);
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
    if (FDMInfAdic) FDMInfAdic->Refresh();
}
