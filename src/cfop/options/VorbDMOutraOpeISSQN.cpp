#include "cfop/options/VorbDMOutraOpeISSQN.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Bcd.h"
#include "framework/fiscal/ControleEstab.h"

VORB_REGISTRAR_CLASSE(TVorbDMOutraOpeISSQN)
VORB_REGISTRAR_ACOES(TVorbDMOutraOpeISSQN)

namespace {

const QString paginaB460 = QStringLiteral("Informações Registro B460");
const QString paginaB465 = QStringLiteral("Informações Registro B465");
const QString temB460 =
    QStringLiteral("EXTERNO(\"PEGARSIGLAESTADOOPERACOES\" , [CODIGOEMPRESA,CODIGOESTAB,CODIGOOPERACAOFIS])");
const QString temB465 =
    QStringLiteral("EXTERNO(\"PEGARSIGLAESTADOOPERACAO\" , [CODIGOEMPRESA,CODIGOESTAB,CODIGOOPERACAOFIS])");

const RegistroDescricaoModulo descricao("TVorbDMOutraOpeISSQN", [](DescricaoModulo& d) {
    DeclararCamposOutraOperacaoFis(d, QStringLiteral("Outras Operações - ISSQN"),
                                   QStringLiteral("VorbDCOutraOpeISSQN"));
    d.campo(QStringLiteral("CODIGOOPERACAOFIS"))
        .DefOnChange(QStringLiteral("nClientDataSetCODIGOOPERACAOFISDefIntChange"))
        .DefOnExit(QStringLiteral("nClientDataSetCODIGOOPERACAOFISDefIntExit"));
    d.campo(QStringLiteral("VALOROUTRAOPERACAOFIS"))
        .DefOnExit(QStringLiteral("nClientDataSetVALOROUTRAOPERACAOFISDefIntExit"));
    d.inteiroPequeno(QStringLiteral("INDTIPODEDUCAO"))
        .DisplayLabel(QStringLiteral("Indicativo do Tipo da Dedução"))
        .GrupoNome(paginaB460)
        .NomesValores({QStringLiteral("Compensação do ISS calculado a maior=0"),
                       QStringLiteral("Benefício fiscal por incentivo à cultura=1"),
                       QStringLiteral("Decisão administrativa ou judicial=2"), QStringLiteral("Outros=9")})
        .ExpressaoEnabled(temB460);
    d.texto(QStringLiteral("NUMEROPROCESSO"), 30)
        .DisplayLabel(QStringLiteral("Número do Processo"))
        .GrupoNome(paginaB460)
        .ExpressaoEnabled(temB460);
    d.inteiroPequeno(QStringLiteral("INDORIGEM"))
        .DisplayLabel(QStringLiteral("Indicador de Origem"))
        .GrupoNome(paginaB460)
        .NomesValores({QStringLiteral("Sefin=0"), QStringLiteral("Justiça Federal=1"),
                       QStringLiteral("Justiça Estadual=2"), QStringLiteral("Outros=9")})
        .ExpressaoEnabled(temB460);
    d.inteiroPequeno(QStringLiteral("INDOBRIGACAO"))
        .DisplayLabel(QStringLiteral("Indicador da Obrigação"))
        .GrupoNome(paginaB460)
        .NomesValores({QStringLiteral("ISS Próprio=0"),
                       QStringLiteral("ISS Substituto (devido pelas aquisições de serviços do declarante)=1"),
                       QStringLiteral("ISS Uniprofissionais=2")})
        .ExpressaoEnabled(temB460);
    d.data(QStringLiteral("DATAPRESTSERVICO"))
        .DisplayLabel(QStringLiteral("Período Fiscal da Prestação de Serviço"))
        .GrupoNome(paginaB465)
        .Dicionario(QStringLiteral("DICDATA"))
        .ExpressaoEnabled(temB465);
    d.decimal(QStringLiteral("VALORCOMPENSADO"), 18, 2)
        .DisplayLabel(QStringLiteral("Valor Compensado"))
        .GrupoNome(paginaB465)
        .DisplayFormat(QStringLiteral("#,##0.00"))
        .DefOnExit(QStringLiteral("nClientDatasetVALORCOMPENSADODefIntExit"))
        .ExpressaoEnabled(temB465);
    d.decimal(QStringLiteral("VALORRESULTANTE"), 18, 2)
        .DisplayLabel(QStringLiteral("Valor da resultante"))
        .GrupoNome(paginaB465)
        .DisplayFormat(QStringLiteral("#,##0.00"))
        .Dicionario(QStringLiteral("DICVALOR"))
        .ExpressaoEnabled(temB465);
    d.inteiroPequeno(QStringLiteral("INDICADORCOMPENSACAO"))
        .DisplayLabel(QStringLiteral("Tipo de compensação do ISSQN"))
        .GrupoNome(paginaB465)
        .NomesValores(
            {QStringLiteral("Cancelamento de nota fiscal=0"), QStringLiteral("Glosa de valor faturado=1"),
             QStringLiteral("Erro de preenchimento de valor faturado=2"),
             QStringLiteral("Erro de preenchimento de valor faturado na declaração=3"),
             QStringLiteral("Erro de preenchimento de valor de dedução da base de cálculo=4"),
             QStringLiteral("Erro de preenchimento de valor de ISSQN retido=5"), QStringLiteral("Outros=9")})
        .ExpressaoEnabled(temB465);
});

}  // namespace

void TVorbDMOutraOpeISSQN::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                            const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("30 Impostos\\30 Municipais"))
        .SetCaption(QStringLiteral("Outras Operações"))
        .SetMenuIndex(20)
        .SetCriarHTTP(true);
}

QString TVorbDMOutraOpeISSQN::PegarVerificaSelecao() {
    return QStringLiteral("CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL");
}

const std::vector<FaixaOperacao>& TVorbDMOutraOpeISSQN::Faixas() {
    static const std::vector<FaixaOperacao> faixas{{440, 475}};
    return faixas;
}

QString TVorbDMOutraOpeISSQN::TextoDicaObservacao() {
    return QStringLiteral(
        " Neste campo deverão ser informados separados por ponto e vírgula: "
        "Espécie;Série;Número;CFPS;CST;Data");
}

void TVorbDMOutraOpeISSQN::DataModuleCreate() {
    TVorbDMOutraOperacaoFis::DataModuleCreate();
    AddOperacaoGrupo(QStringLiteral("8"));
    for (const FaixaOperacao& faixa : Faixas()) AddFaixaOperacao(faixa);
    aplicarFaixasOperacao();
    RegistrarHandler(QStringLiteral("nClientDataSetCODIGOOPERACAOFISDefIntChange"),
                     &TVorbDMOutraOpeISSQN::nClientDataSetCODIGOOPERACAOFISDefIntChange);
    RegistrarHandler(QStringLiteral("nClientDataSetCODIGOOPERACAOFISDefIntExit"),
                     &TVorbDMOutraOpeISSQN::nClientDataSetCODIGOOPERACAOFISDefIntExit);
    RegistrarHandler(QStringLiteral("nClientDataSetVALOROUTRAOPERACAOFISDefIntExit"),
                     &TVorbDMOutraOpeISSQN::nClientDataSetVALOROUTRAOPERACAOFISDefIntExit);
    RegistrarHandler(QStringLiteral("nClientDatasetVALORCOMPENSADODefIntExit"),
                     &TVorbDMOutraOpeISSQN::nClientDatasetVALORCOMPENSADODefIntExit);
}

void TVorbDMOutraOpeISSQN::AntesConfigurar(TnFrm* form) {
    TVorbDMOutraOperacaoFis::AntesConfigurar(form);
    nClientDataSet().FieldByName(u"DATALCTOFIS").SetDisplayLabel(QStringLiteral("Data"));
}

void TVorbDMOutraOpeISSQN::DepoisConfigurar(TnFrm* form) {
    TVorbDMOutraOperacaoFis::DepoisConfigurar(form);
    if (!Visual() || Supressao()) return;
    FPnlObs = true;
    aplicarVisibilidadeDica();
}

void TVorbDMOutraOpeISSQN::ConfigurarCampo(const TnSender& sender) {
    TVorbDMOutraOperacaoFis::ConfigurarCampo(sender);
    if (Visual() && !Supressao() && sender.Inclui(u"CODIGOOPERACAOFIS")) aplicarVisibilidadeDica();
}

void TVorbDMOutraOpeISSQN::aplicarVisibilidadeDica() {
    if (!FPnlObs) return;
    const int empresa = empresaDaLinha();
    const int estab = estabDaLinha();
    FPnlObsVisivel =
        ControleEstab().AsString(empresa, estab, QStringLiteral("SIGLAESTADO")) == QLatin1String("SC") &&
        ControleEstab().AsInteger(empresa, estab, QStringLiteral("CODIGOMUNIC")) == 88 &&
        nClientDataSet().FieldByName(u"CODIGOOPERACAOFIS").AsLargeInt() == 445;
}

void TVorbDMOutraOpeISSQN::nClientDataSetCODIGOOPERACAOFISDefIntChange(TnField&) {
    ChecarConfigurarCampo(QStringLiteral("CODIGOOPERACAOFIS"));
}

void TVorbDMOutraOpeISSQN::nClientDataSetCODIGOOPERACAOFISDefIntExit(TnField&) {
    ChecarConfigurarCampo(QStringLiteral("CODIGOOPERACAOFIS"));
}

void TVorbDMOutraOpeISSQN::nClientDataSetVALOROUTRAOPERACAOFISDefIntExit(TnField&) {
    calcularValorResultante();
}

void TVorbDMOutraOpeISSQN::nClientDatasetVALORCOMPENSADODefIntExit(TnField&) {
    calcularValorResultante();
}

// What remains of the value after the compensation; a missing value counts as 0.
void TVorbDMOutraOpeISSQN::calcularValorResultante() {
    TnClientDataSet& cds = nClientDataSet();
    if (cds.State() != dsEdit && cds.State() != dsInsert) return;
    cds.FieldByName(u"VALORRESULTANTE")
        .SetAsBCD(cds.FieldByName(u"VALOROUTRAOPERACAOFIS").AsBCD() -
                  cds.FieldByName(u"VALORCOMPENSADO").AsBCD());
}
