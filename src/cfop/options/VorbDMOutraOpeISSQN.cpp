#include "cfop/options/VorbDMOutraOpeISSQN.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Bcd.h"
#include "framework/fiscal/ControleEstab.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMOutraOpeISSQN)
VORB_REGISTRAR_ACOES(TVorbDMOutraOpeISSQN)

namespace {

const QString paginaB460 = u"Informações Registro B460"_s;
const QString paginaB465 = u"Informações Registro B465"_s;
const QString temB460 =
    u"EXTERNO(\"PEGARSIGLAESTADOOPERACOES\" , [CODIGOEMPRESA,CODIGOESTAB,CODIGOOPERACAOFIS])"_s;
const QString temB465 =
    u"EXTERNO(\"PEGARSIGLAESTADOOPERACAO\" , [CODIGOEMPRESA,CODIGOESTAB,CODIGOOPERACAOFIS])"_s;

const RegistroDescricaoModulo descricao("TVorbDMOutraOpeISSQN", [](DescricaoModulo& d) {
    DeclararCamposOutraOperacaoFis(d, u"Outras Operações - ISSQN"_s, u"VorbDCOutraOpeISSQN"_s);
    d.campo(u"CODIGOOPERACAOFIS"_s)
        .DefOnChange(u"nClientDataSetCODIGOOPERACAOFISDefIntChange"_s)
        .DefOnExit(u"nClientDataSetCODIGOOPERACAOFISDefIntExit"_s);
    d.campo(u"VALOROUTRAOPERACAOFIS"_s).DefOnExit(u"nClientDataSetVALOROUTRAOPERACAOFISDefIntExit"_s);
    d.inteiroPequeno(u"INDTIPODEDUCAO"_s)
        .DisplayLabel(u"Indicativo do Tipo da Dedução"_s)
        .GrupoNome(paginaB460)
        .NomesValores({u"Compensação do ISS calculado a maior=0"_s,
                       u"Benefício fiscal por incentivo à cultura=1"_s,
                       u"Decisão administrativa ou judicial=2"_s, u"Outros=9"_s})
        .ExpressaoEnabled(temB460);
    d.texto(u"NUMEROPROCESSO"_s, 30)
        .DisplayLabel(u"Número do Processo"_s)
        .GrupoNome(paginaB460)
        .ExpressaoEnabled(temB460);
    d.inteiroPequeno(u"INDORIGEM"_s)
        .DisplayLabel(u"Indicador de Origem"_s)
        .GrupoNome(paginaB460)
        .NomesValores({u"Sefin=0"_s, u"Justiça Federal=1"_s, u"Justiça Estadual=2"_s, u"Outros=9"_s})
        .ExpressaoEnabled(temB460);
    d.inteiroPequeno(u"INDOBRIGACAO"_s)
        .DisplayLabel(u"Indicador da Obrigação"_s)
        .GrupoNome(paginaB460)
        .NomesValores({u"ISS Próprio=0"_s,
                       u"ISS Substituto (devido pelas aquisições de serviços do declarante)=1"_s,
                       u"ISS Uniprofissionais=2"_s})
        .ExpressaoEnabled(temB460);
    d.data(u"DATAPRESTSERVICO"_s)
        .DisplayLabel(u"Período Fiscal da Prestação de Serviço"_s)
        .GrupoNome(paginaB465)
        .Dicionario(u"DICDATA"_s)
        .ExpressaoEnabled(temB465);
    d.decimal(u"VALORCOMPENSADO"_s, 18, 2)
        .DisplayLabel(u"Valor Compensado"_s)
        .GrupoNome(paginaB465)
        .DisplayFormat(u"#,##0.00"_s)
        .DefOnExit(u"nClientDatasetVALORCOMPENSADODefIntExit"_s)
        .ExpressaoEnabled(temB465);
    d.decimal(u"VALORRESULTANTE"_s, 18, 2)
        .DisplayLabel(u"Valor da resultante"_s)
        .GrupoNome(paginaB465)
        .DisplayFormat(u"#,##0.00"_s)
        .Dicionario(u"DICVALOR"_s)
        .ExpressaoEnabled(temB465);
    d.inteiroPequeno(u"INDICADORCOMPENSACAO"_s)
        .DisplayLabel(u"Tipo de compensação do ISSQN"_s)
        .GrupoNome(paginaB465)
        .NomesValores({u"Cancelamento de nota fiscal=0"_s, u"Glosa de valor faturado=1"_s,
                       u"Erro de preenchimento de valor faturado=2"_s,
                       u"Erro de preenchimento de valor faturado na declaração=3"_s,
                       u"Erro de preenchimento de valor de dedução da base de cálculo=4"_s,
                       u"Erro de preenchimento de valor de ISSQN retido=5"_s, u"Outros=9"_s})
        .ExpressaoEnabled(temB465);
});

}  // namespace

void TVorbDMOutraOpeISSQN::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                            const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"30 Impostos\\30 Municipais"_s)
        .SetCaption(u"Outras Operações"_s)
        .SetMenuIndex(20)
        .SetCriarHTTP(true);
}

QString TVorbDMOutraOpeISSQN::PegarVerificaSelecao() {
    return u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s;
}

const std::vector<FaixaOperacao>& TVorbDMOutraOpeISSQN::Faixas() {
    static const std::vector<FaixaOperacao> faixas{{440, 475}};
    return faixas;
}

QString TVorbDMOutraOpeISSQN::TextoDicaObservacao() {
    return u" Neste campo deverão ser informados separados por ponto e vírgula: "
           "Espécie;Série;Número;CFPS;CST;Data"_s;
}

void TVorbDMOutraOpeISSQN::DataModuleCreate() {
    TVorbDMOutraOperacaoFis::DataModuleCreate();
    AddOperacaoGrupo(u"8"_s);
    for (const FaixaOperacao& faixa : Faixas()) AddFaixaOperacao(faixa);
    aplicarFaixasOperacao();
    RegistrarHandler(u"nClientDataSetCODIGOOPERACAOFISDefIntChange"_s,
                     &TVorbDMOutraOpeISSQN::nClientDataSetCODIGOOPERACAOFISDefIntChange);
    RegistrarHandler(u"nClientDataSetCODIGOOPERACAOFISDefIntExit"_s,
                     &TVorbDMOutraOpeISSQN::nClientDataSetCODIGOOPERACAOFISDefIntExit);
    RegistrarHandler(u"nClientDataSetVALOROUTRAOPERACAOFISDefIntExit"_s,
                     &TVorbDMOutraOpeISSQN::nClientDataSetVALOROUTRAOPERACAOFISDefIntExit);
    RegistrarHandler(u"nClientDatasetVALORCOMPENSADODefIntExit"_s,
                     &TVorbDMOutraOpeISSQN::nClientDatasetVALORCOMPENSADODefIntExit);
}

void TVorbDMOutraOpeISSQN::AntesConfigurar(TnFrm* form) {
    TVorbDMOutraOperacaoFis::AntesConfigurar(form);
    nClientDataSet().FieldByName(u"DATALCTOFIS").SetDisplayLabel(u"Data"_s);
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
    FPnlObsVisivel = ControleEstab().AsString(empresa, estab, u"SIGLAESTADO"_s) == u"SC"_s &&
                     ControleEstab().AsInteger(empresa, estab, u"CODIGOMUNIC"_s) == 88 &&
                     nClientDataSet().FieldByName(u"CODIGOOPERACAOFIS").AsLargeInt() == 445;
}

void TVorbDMOutraOpeISSQN::nClientDataSetCODIGOOPERACAOFISDefIntChange(TnField&) {
    ChecarConfigurarCampo(u"CODIGOOPERACAOFIS"_s);
}

void TVorbDMOutraOpeISSQN::nClientDataSetCODIGOOPERACAOFISDefIntExit(TnField&) {
    ChecarConfigurarCampo(u"CODIGOOPERACAOFIS"_s);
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
