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

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMOutraOpeIPI)
VORB_REGISTRAR_ACOES(TVorbDMOutraOpeIPI)

namespace {

const QString chaveDocumentos = u"CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS;DATALCTOFIS;SEQ"_s;
const QString classeDocumentos = u"TVorbDMInfAdicApuracaoIPI"_s;

const RegistroDescricaoModulo descricao("TVorbDMOutraOpeIPI", [](DescricaoModulo& d) {
    DeclararCamposOutraOperacaoFis(d, u"Outras Operações - IPI"_s, u"VorbDCOutraOpeIPI"_s);
    d.campo(u"CODIGOOPERACAOFIS"_s).OnChange(u"nClientDataSetCODIGOOPERACAOFISChange"_s);
    d.inteiroPequeno(u"TIPODOCUMENTO"_s)
        .DisplayLabel(u"Origem do Documento"_s)
        .NomesValores({u"Processo Judicial=0"_s, u"Processo Administrativo=1"_s, u"PER/DCOMP=2"_s,
                       u"Outros=9"_s, u"Documento Fiscal=3"_s})
        .OnChange(u"nClientDataSetTIPODOCUMENTOChange"_s);
    d.texto(u"NUMERODOCUMENTO"_s, 24)
        .DisplayLabel(u"Número do Documento "_s)
        .Hint(u"Informe o Número do documento"_s);
    d.Detalhe(classeDocumentos, chaveDocumentos, chaveDocumentos);
});

}  // namespace

void TVorbDMOutraOpeIPI::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"30 Impostos\\10 Federais\\60 IPI"_s)
        .SetCaption(u"Outras Operações"_s)
        .SetMenuIndex(20)
        .SetCriarHTTP(true);
}

const std::vector<FaixaOperacao>& TVorbDMOutraOpeIPI::Faixas() {
    static const std::vector<FaixaOperacao> faixas{{420, 435}, {8200, 8399}};
    return faixas;
}

QString TVorbDMOutraOpeIPI::PegarVerificaSelecao() {
    return u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s;
}

void TVorbDMOutraOpeIPI::DataModuleCreate() {
    TVorbDMOutraOperacaoFis::DataModuleCreate();
    AddOperacaoGrupo(u"7"_s);
    for (const FaixaOperacao& faixa : Faixas()) AddFaixaOperacao(faixa);
    aplicarFaixasOperacao();
    RegistrarHandler(u"nClientDataSetCODIGOOPERACAOFISChange"_s,
                     &TVorbDMOutraOpeIPI::nClientDataSetCODIGOOPERACAOFISChange);
    RegistrarHandler(u"nClientDataSetTIPODOCUMENTOChange"_s,
                     &TVorbDMOutraOpeIPI::nClientDataSetTIPODOCUMENTOChange);
}

void TVorbDMOutraOpeIPI::AntesConfigurar(TnFrm* form) {
    TVorbDMOutraOperacaoFis::AntesConfigurar(form);
    nClientDataSet().FieldByName(u"DATALCTOFIS").SetDisplayLabel(u"Data"_s);
}

void TVorbDMOutraOpeIPI::DepoisConfigurar(TnFrm* form) {
    TVorbDMOutraOperacaoFis::DepoisConfigurar(form);
    if (!FDMInfAdic) FDMInfAdic = CriarDetalhe(classeDocumentos);
    ChecarConfigurarCampo(u"TIPODOCUMENTO"_s);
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
    ChecarConfigurarCampo(u"TIPODOCUMENTO"_s);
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
        throw EnField(u"CODIGOOPERACAOFIS"_s, u"Empresa não está configurada para apurar IPI"_s);
}

void TVorbDMOutraOpeIPI::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TVorbDMOutraOperacaoFis::nClientDataSetBeforePost(dataSet);
    FDeveRemoverDocumentosFiscais = false;
    if (dataSet.State() != dsEdit || DocumentosSeAplicam() || !FDMInfAdic ||
        FDMInfAdic->nClientDataSet().IsEmpty())
        return;
    if (Ndialogs::nMessageDlg(u"Os documentos fiscais cadastrados serão removidos pois não são "
                              "pertinentes à origem de documento selecionada. Deseja continuar?"_s,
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
    for (const QString& campo : chaveDocumentos.split(u';'))
        condicoes << Nutil::ValorParaSQL(campo, u"="_s, PegarValorDelta(deltaDS, campo));
    TnDMConexao& conexao = nDMConexao();
    conexao.StartTransaction(1);
    try {
        conexao.ExecuteCommand(u"delete from INFADICAPURACAOIPI where "_s + condicoes.join(u" and "_s));
        conexao.Commit(1);
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
    if (FDMInfAdic) FDMInfAdic->Refresh();
}
