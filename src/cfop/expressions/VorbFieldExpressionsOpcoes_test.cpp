#include <QDate>
#include <QFile>

#include "cfop/expressions/FamiliasExpressoesTeste_test.h"
#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/fiscal/ControleICMSMG.h"
#include "framework/fiscal/ControleICMSPR.h"
#include "framework/fiscal/ControleSPEDFis.h"

namespace {

const QVariant Nulo;
QVariant t(const char* texto) {
    return QString::fromUtf8(texto);
}

class OpcoesExpressoesTest : public FamiliasExpressoesTeste {
  protected:
    void SetUp() override {
        FamiliasExpressoesTeste::SetUp();
        // Establishment 2 (DF) is a participation-account partnership, and so is the head office,
        // which still may choose the form of recognising SCP debits.
        nDMConexao().ExecuteCommand(
            QStringLiteral("update ESTAB set SOCIEDADECONTAPARTICIPACAO = 1 where CODIGOEMPRESA = 1 and "
                           "CODIGOESTAB in (1, 2)"));
        nDMConexao().ExecuteCommand(QStringLiteral(
            "update ESTAB set SUFRAMA = '123456789' where CODIGOEMPRESA = 1 and CODIGOESTAB = 1"));
        inserir("CFGESTABFIS", {{"CODIGOEMPRESA", 1},
                                {"CODIGOESTAB", 1},
                                {"LANCAACRESCIMOFINANCEIRO", QStringLiteral("1")},
                                {"CONTABILIZAGER", QStringLiteral("1")}});
        inserir("CFGESTABFIS", {{"CODIGOEMPRESA", 1},
                                {"CODIGOESTAB", 3},
                                {"LANCAACRESCIMOFINANCEIRO", QStringLiteral("0")},
                                {"CONTABILIZAGER", QStringLiteral("0")}});
        ControleSPEDFisDestroy();
    }
    void TearDown() override {
        ControleSPEDFisDestroy();
        FamiliasExpressoesTeste::TearDown();
    }
};

TEST_F(OpcoesExpressoesTest, TestesPurosDeDatasListasEOperacoes) {
    verificar({
        {R"(EXTERNO("EHPERIODO", ["15/03/2018", "2018"]))", true},
        {R"(EXTERNO("EHPERIODO", ["31/12/2017", 2018]))", false},
        {R"(EXTERNO("EHPERIODO", ["", "2018"]))", false},  // day zero is in 1899
        {R"(EXTERNO("DATAMAIORIGUAL", ["01/09/2023", "01/09/2023"]))", true},
        {R"(EXTERNO("DATAMAIORIGUAL", ["31/08/2023", "01/09/2023"]))", false},
        {R"(EXTERNO("HABILITAROUTRAEMPRESAEVENTOSPERIODICOS", ["5;2"]))", true},
        {R"(EXTERNO("HABILITAROUTRAEMPRESAEVENTOSPERIODICOS", ["5;12"]))", false},
        {R"(EXTERNO("HABILITAROUTRAEMPRESAEVENTOSPERIODICOS", [""]))", false},
        {R"(EXTERNO("RETORNAVALORDEFAULT1200", ["1200", "100", "1200"]))", t("0")},
        {R"(EXTERNO("RETORNAVALORDEFAULT1200", ["1200", "100"]))", Nulo},
        {R"(EXTERNO("RETORNAVALORDEFAULT1200", ["", ""]))", Nulo},
        {R"(EXTERNO("SUGERIRCODIGOIMPOSTOGPSVORB", [4, "x", 5]))", t("51")},
        {R"(EXTERNO("SUGERIRCODIGOIMPOSTOGPSVORB", [1, "x", 5]))", t("2500")},
        {R"(EXTERNO("SUGERIRCODIGOIMPOSTOGPSVORB", [4, "x", 6]))", t("")},
        {R"(EXTERNO("EHOUTRASOPERACOESICMSSC", [770]))", true},
        {R"(EXTERNO("EHOUTRASOPERACOESICMSSC", [771]))", false},
        {R"(EXTERNO("HABILITARREGIMEESPECIALAUTOMATIZADOMG", []))", true},
        {R"(externo("ehperiodo", ["01/01/2019", "2018"]))", true},  // names ignore case
    });
}

TEST_F(OpcoesExpressoesTest, ConversoesEstritasFalhamAChamada) {
    EXPECT_THROW(avaliar(QStringLiteral(R"(EXTERNO("EHPERIODO", ["01/01/2019", "ano"]))")), EnError);
    EXPECT_THROW(avaliar(QStringLiteral(R"(EXTERNO("EHOPTANTESIMPLES", ["x", "01/01/2019"]))")), EnError);
    EXPECT_THROW(avaliar(QStringLiteral(R"(EXTERNO("EHOPTANTESIMPLES", [1, "32/13/2019"]))")), EnError);
}

TEST_F(OpcoesExpressoesTest, EstadoEConfiguracaoDoEstabelecimento) {
    VariaveisExternas().Definir(QStringLiteral("gCODIGOEMPRESA"), QStringLiteral("1"));
    VariaveisExternas().Definir(QStringLiteral("gCODIGOESTAB"), QStringLiteral("1"));
    verificar({
        {R"(EXTERNO("VALIDAUFSPEDC114", [1, 4]))", true},
        {R"(EXTERNO("VALIDAUFSPEDC114", [1, 1]))", false},
        {R"(EXTERNO("VALIDAUFSPEDC114", [1, 9]))", false},
        {R"(EXTERNO("PEGARINSCRICAOSUFRAMA", [1, 1]))", t("123456789")},
        {R"(EXTERNO("PEGARINSCRICAOSUFRAMA", [1, 0]))", t("")},
        {R"(EXTERNO("PEGARINSCRICAOSUFRAMA", [1, 3]))", t("")},
        {R"(EXTERNO("PEGARSIGLAESTADOOPERACAO", [1, 2, 475]))", true},
        {R"(EXTERNO("PEGARSIGLAESTADOOPERACAO", [1, 2, 451]))", false},
        {R"(EXTERNO("PEGARSIGLAESTADOOPERACAO", [1, 1, 475]))", false},
        {R"(EXTERNO("PEGARSIGLAESTADOOPERACOES", [1, 2, 451]))", true},
        {R"(EXTERNO("HABILITAFORMARECDEBITOSCP", [1, 1]))", true},
        {R"(EXTERNO("HABILITAFORMARECDEBITOSCP", [1, 2]))", false},
        {R"(EXTERNO("HABILITAFORMARECDEBITOSCP", [1, 3]))", true},
        {R"(EXTERNO("LANCAACRESCIMOFINANCEIRO", [1, 1]))", true},
        {R"(EXTERNO("LANCAACRESCIMOFINANCEIRO", [0, 0]))", true},  // the selection's 1 / 1
        {R"(EXTERNO("LANCAACRESCIMOFINANCEIRO", [1, 3]))", false},
        {R"(EXTERNO("LANCAACRESCIMOFINANCEIRO", [1, 2]))", false},  // no configuration row
        {R"(EXTERNO("UTILIZACONTROLEGERENCIAL", ["1", "1..3"]))", true},
        {R"(EXTERNO("UTILIZACONTROLEGERENCIAL", ["1", "2;3"]))", false},
        {R"(EXTERNO("UTILIZACONTROLEGERENCIAL", ["", "1"]))", false},
        {R"(EXTERNO("PEGARQTDCASASDECIMAIS", ["", 1]))", t("0")},
    });
    inserir("CFGEMPRESAFIS", {{"CODIGOEMPRESA", 1}, {"QTDECASADECIMAL", 4}});
    UtilCfgEmpresaFis().LimparChaveConfig();
    verificar({{R"(EXTERNO("PEGARQTDCASASDECIMAIS", [1, 3]))", t("4")}});
}

TEST_F(OpcoesExpressoesTest, LeitoresNaPosicaoEmQueATelaOsDeixou) {
    inserir("OPCAOICMSMG", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 3},
                            {"DATAICMSMG", QDate(2024, 1, 1)},
                            {"APURAICMSMG", QStringLiteral("1")},
                            {"REGIMEESPECIALAUTOMATIZADO", QStringLiteral("1")}});
    inserir("OPCAOICMSPR", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 1},
                            {"DATAICMSPR", QDate(2024, 1, 1)},
                            {"APURAICMSPR", QStringLiteral("1")},
                            {"UTILIZAAUTOCOD", QStringLiteral("1")}});
    ControleICMSMG().Posicionar(1, 3, QDate(2024, 6, 1));
    ControleICMSPR().Posicionar(1, 1, QDate(2024, 6, 1));
    verificar({
        {R"(EXTERNO("PEGARREGIMEESPECIALAUTOMATIZADO", []))", t("1")},
        {R"(EXTERNO("UTILIZAAUTCODIGOSPR", []))", true},
    });
    ControleICMSMG().Posicionar(1, 3, QDate(2023, 6, 1));
    ControleICMSPR().Posicionar(1, 1, QDate(2023, 6, 1));
    verificar({
        {R"(EXTERNO("PEGARREGIMEESPECIALAUTOMATIZADO", []))", t("0")},
        {R"(EXTERNO("UTILIZAAUTCODIGOSPR", []))", false},
    });
}

TEST_F(OpcoesExpressoesTest, OutrosValoresComplementaresPorEstadoAtivo) {
    VariaveisExternas().Definir(QStringLiteral("gCodigoEmpresaAtiva"), QStringLiteral("1"));
    // Without an active establishment the head office (SC) answers.
    verificar({{R"(EXTERNO("HABILITAVALOROUTROSCOMPLEMENTAR", [1]))", true}});
    VariaveisExternas().Definir(QStringLiteral("gCodigoEstabAtiva"), QStringLiteral("3"));
    verificar({
        {R"(EXTERNO("HABILITAVALOROUTROSCOMPLEMENTAR", [1]))", false},
        {R"(EXTERNO("HABILITAVALOROUTROSCOMPLEMENTAR", [18619]))", true},
    });
}

TEST_F(OpcoesExpressoesTest, OpcoesVigentesNaData) {
    // SC: the DRCST from 2020, ended by a newer row without it in 2022.
    inserir("OPCAOICMSSC", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 1},
                            {"DATAICMSSC", QDate(2020, 1, 1)},
                            {"APURAICMSSC", QStringLiteral("1")},
                            {"APURARDRCST", QStringLiteral("2")}});
    inserir("OPCAOICMSSC", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 1},
                            {"DATAICMSSC", QDate(2022, 1, 1)},
                            {"APURAICMSSC", QStringLiteral("1")},
                            {"APURARDRCST", QStringLiteral("0")}});
    inserir("OPCAOICMSPE", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 4},
                            {"DATAICMSPE", QDate(2020, 1, 1)},
                            {"APURAICMSPE", QStringLiteral("1")},
                            {"BENEFPRODEPE", QStringLiteral("1")}});
    inserir("OPCAOSSIMPLESFEDERAL", {{"CODIGOEMPRESA", 1},
                                     {"DATASSIMPLESFEDERAL", QDate(2020, 3, 15)},
                                     {"APURASSIMPLESFEDERAL", QStringLiteral("1")}});
    inserir("OPCAOIPI", {{"CODIGOEMPRESA", 1},
                         {"CODIGOESTAB", 1},
                         {"DATAIPI", QDate(2021, 1, 1)},
                         {"APURAIPI", QStringLiteral("1")}});
    inserir("OPCAOCIAP", {{"CODIGOEMPRESA", 1},
                          {"CODIGOESTAB", 1},
                          {"DATAOPCAO", QDate(2021, 1, 1)},
                          {"OPTANTECIAP", QStringLiteral("1")}});
    inserir("OPCAOICMSDF", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 2},
                            {"DATAICMSDF", QDate(2021, 1, 1)},
                            {"APURAICMSDF", QStringLiteral("1")}});
    VariaveisExternas().Definir(QStringLiteral("gCODIGOEMPRESA"), QStringLiteral("1"));
    VariaveisExternas().Definir(QStringLiteral("gCODIGOESTAB"), QStringLiteral("1"));
    VariaveisExternas().Definir(QStringLiteral("gDataLctoFis_MAIORIGUAL"), QStringLiteral("01/02/2021"));

    verificar({
        {R"(EXTERNO("EHOPTANTEDRCST", [1, 1, "10/06/2021"]))", true},
        {R"(EXTERNO("EHOPTANTEDRCST", [1, 1, "10/06/2022"]))", false},
        {R"(EXTERNO("EHOPTANTEDRCST", [1, 1, "10/06/2019"]))", false},
        {R"(EXTERNO("EHOPTANTEPRODEPE", [1, 4]))", true},
        {R"(EXTERNO("EHOPTANTEPRODEPE", [1, 1]))", false},
        // The whole month of the option answers alike.
        {R"(EXTERNO("EHOPTANTESIMPLES", [1, "01/03/2020"]))", true},
        {R"(EXTERNO("EHOPTANTESIMPLES", [1, "31/03/2020"]))", true},
        {R"(EXTERNO("EHOPTANTESIMPLES", [1, "29/02/2020"]))", false},
        {R"(EXTERNO("EHOPTANTESIMPLES", [1, ""]))", false},
        {R"(EXTERNO("EMPRESAAPURAIPI", [0, 0]))", true},
        {R"(EXTERNO("EMPRESAAPURAIPI", [1, 3]))", false},
        {R"(EXTERNO("EHOPTANTECIAP", [1, 1, "01/06/2021"]))", true},
        {R"(EXTERNO("EHOPTANTECIAP", [1, 1, "01/06/2020"]))", false},
        {R"(EXTERNO("TIPOSERVICOEHOPTANTEICMSDF", [1, 2, "01/06/2021"]))", true},
        {R"(EXTERNO("TIPOSERVICOEHOPTANTEICMSDF", [1, 1, "01/06/2021"]))", false},
        {R"(EXTERNO("APURAEFDREINF", [0, "01/06/2021"]))", false},
        {R"(EXTERNO("TEMAPURACAOIRRFSAIDA", [1, 1, "01/06/2021"]))", false},
    });

    VariaveisExternas().Definir(QStringLiteral("gDataLctoFis_MAIORIGUAL"), QStringLiteral("01/02/2020"));
    verificar({{R"(EXTERNO("EMPRESAAPURAIPI", [1, 1]))", false}});
}

TEST_F(OpcoesExpressoesTest, SimplesNacionalDoPeriodoSelecionado) {
    inserir("OPCAOSSIMPLESFEDERAL", {{"CODIGOEMPRESA", 1},
                                     {"DATASSIMPLESFEDERAL", QDate(2020, 3, 1)},
                                     {"APURASSIMPLESFEDERAL", QStringLiteral("1")}});
    nDMSelecao().CriarParam(QStringLiteral("DataLctoFis_MAIORIGUAL"), QDate(2020, 3, 1));
    nDMSelecao().CriarParam(QStringLiteral("DataLctoFis_MENORIGUAL"), QDate(2020, 3, 31));
    verificar({
        {R"(EXTERNO("PROCURARDATAOPCAOSIMPLESFEDERAL", [1]))", true},
        {R"(EXTERNO("PROCURARDATAOPCAOSIMPLESFEDERAL", [2]))", false},
    });
    nDMSelecao().CriarParam(QStringLiteral("DataLctoFis_MENORIGUAL"), QDate(2020, 2, 29));
    verificar({{R"(EXTERNO("PROCURARDATAOPCAOSIMPLESFEDERAL", [1]))", false}});
}

TEST_F(OpcoesExpressoesTest, RegrasDoEstabelecimentoSelecionadoEDasOpcoesEstaduais) {
    inserir("CFGSPEDFIS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"REGC170", 1}});
    inserir("CFGSPEDFIS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 3}, {"REGC170", 0}});
    inserir("OPCAOICMSGO", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 3},
                            {"DATAICMSGO", QDate(2024, 1, 1)},
                            {"APURAICMSGO", QStringLiteral("1")},
                            {"INCENTIVOSFISCAIS", 2}});
    inserir("OPCAOSSIMPLESFEDERAL", {{"CODIGOEMPRESA", 1},
                                     {"DATASSIMPLESFEDERAL", QDate(2024, 1, 1)},
                                     {"APURASSIMPLESFEDERAL", QStringLiteral("1")},
                                     {"REGIMEAPURACAO", 2}});
    inserir("OPCAOCONTPATRONAL", {{"CODIGOEMPRESA", 1},
                                  {"DATACONTPATRONAL", QDate(2024, 1, 1)},
                                  {"APURACONTPATRONAL", QStringLiteral("1")},
                                  {"APURAEFDREINF", QStringLiteral("1")}});
    // The selection: establishment 3 (MG), period from 01/02/2024 to 29/02/2024.
    nDMSelecao().CriarParam(QStringLiteral("CodigoEmpresa"), 1);
    nDMSelecao().CriarParam(QStringLiteral("CodigoEstab"), 3);
    nDMSelecao().CriarParam(QStringLiteral("DATALCTOFIS_MAIORIGUAL"), QDate(2024, 2, 1));
    VariaveisExternas().Definir(QStringLiteral("gCodigoEmpresa"), QStringLiteral("1"));
    VariaveisExternas().Definir(QStringLiteral("gDataLctoFis_MAIORIGUAL"), QStringLiteral("01/02/2024"));
    VariaveisExternas().Definir(QStringLiteral("gDataLctoFis_MENORIGUAL"), QStringLiteral("29/02/2024"));
    verificar({
        {R"(EXTERNO("EHOPTANTEC170", [1, 1]))", true},
        {R"(EXTERNO("EHOPTANTEC170", [1, 3]))", false},
        {R"(EXTERNO("EHOPTANTEC170", [1, 2]))", false},
        {R"(EXTERNO("HABILITAROBRIGACAOICMS", []))", true},
        {R"(EXTERNO("PEGARINCENTIVOSFISCAISGO", []))", t("2")},
        {R"(EXTERNO("PEGARREGIMEAPURACAOSIMPLESFEDERAL", []))", t("2")},
        {R"(EXTERNO("APURAEFDREINF", [1, "01/06/2024"]))", true},
        {R"(EXTERNO("APURAEFDREINF", [1, "01/06/2023"]))", false},
    });
    nDMSelecao().CriarParam(QStringLiteral("CodigoEstab"), 1);
    verificar({
        {R"(EXTERNO("HABILITAROBRIGACAOICMS", []))", false},
        {R"(EXTERNO("PEGARINCENTIVOSFISCAISGO", []))", t("0")},
    });
}

TEST_F(OpcoesExpressoesTest, CodigosDeAjusteAutomaticosPeloEstadoSelecionado) {
    inserirEstab(5, QStringLiteral("PR"));
    inserirEstab(6, QStringLiteral("AM"));
    // The PR option of establishment 1 uses the automatic codes; that of establishment 5 does not.
    inserir("OPCAOICMSPR", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 1},
                            {"DATAICMSPR", QDate(2024, 1, 1)},
                            {"APURAICMSPR", QStringLiteral("1")},
                            {"UTILIZAAUTOCOD", QStringLiteral("1")}});
    inserir("OPCAOICMSPR", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 5},
                            {"DATAICMSPR", QDate(2024, 1, 1)},
                            {"APURAICMSPR", QStringLiteral("1")},
                            {"UTILIZAAUTOCOD", QStringLiteral("0")}});
    const char* ajuste = R"(EXTERNO("HABILITARCODIGOAJUSTE", []))";
    const char* amDebEspecial = R"(EXTERNO("HABILITARCODIGOAJUSTEAMDEBESPECIAL", []))";
    // Nothing selected: no state, no control.
    verificar({{ajuste, t("false")}, {amDebEspecial, false}});
    EXPECT_EQ(avaliar(QString::fromUtf8(ajuste)).typeId(), QMetaType::QString);

    // The selected establishment gives the state; the active variables give the position, and
    // without an active establishment the head office's PR option answers.
    nDMSelecao().CriarParam(QStringLiteral("CodigoEmpresa"), 1);
    nDMSelecao().CriarParam(QStringLiteral("CodigoEstab"), 5);
    VariaveisExternas().Definir(QStringLiteral("gCodigoEmpresaAtiva"), QStringLiteral("1"));
    VariaveisExternas().Definir(QStringLiteral("gDataLctoFis_MENORIGUAL"), QStringLiteral("29/02/2024"));
    verificar({{ajuste, t("true")}, {amDebEspecial, false}});
    VariaveisExternas().Definir(QStringLiteral("gCodigoEstabAtiva"), QStringLiteral("5"));
    verificar({{ajuste, t("false")}});
    VariaveisExternas().Definir(QStringLiteral("gCodigoEstabAtiva"), QStringLiteral("x"));
    verificar({{ajuste, t("true")}});
    VariaveisExternas().Definir(QStringLiteral("gDataLctoFis_MENORIGUAL"), QStringLiteral("31/12/2023"));
    verificar({{ajuste, t("false")}});  // before the option
    VariaveisExternas().Definir(QStringLiteral("gDataLctoFis_MENORIGUAL"), QStringLiteral("29/02/2024"));
    VariaveisExternas().Definir(QStringLiteral("gCodigoEmpresaAtiva"), QStringLiteral("x"));
    verificar({{ajuste, t("false")}});  // company 0

    // AM always assesses through the codes, whatever the position; SC has no control.
    nDMSelecao().CriarParam(QStringLiteral("CodigoEstab"), 6);
    verificar({{ajuste, t("true")}, {amDebEspecial, true}});
    nDMSelecao().CriarParam(QStringLiteral("CodigoEstab"), 1);
    verificar({{ajuste, t("false")}, {amDebEspecial, false}});
}

TEST_F(OpcoesExpressoesTest, InformacaoComplementar0450PeloPerfilEFDDoLeitor) {
    inserir("CFGSPEDFIS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}});
    inserir("CFGSPEDFIS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 3}, {"DESABILITAINFCOMPL0450", 1}});
    // A reader that no screen positioned answers false.
    verificar({{R"(EXTERNO("HABILITARINFCOMPL0450", []))", false}});

    ControleSPEDFis().SetCodigoEmpresa(1);
    ControleSPEDFis().SetCodigoEstab(1);
    verificar({
        {R"(EXTERNO("HABILITARINFCOMPL0450", []))", true},
        {R"(EXTERNO("HABILITARINFCOMPL0450", [""]))", true},
        {R"(EXTERNO("HABILITARINFCOMPL0450", [-1]))", true},
        {R"(EXTERNO("HABILITARINFCOMPL0450", ["TRUE"]))", true},
        {R"(EXTERNO("HABILITARINFCOMPL0450", ["false"]))", false},
        {R"(EXTERNO("HABILITARINFCOMPL0450", [0]))", false},
    });
    EXPECT_THROW(avaliar(QStringLiteral(R"(EXTERNO("HABILITARINFCOMPL0450", ["talvez"]))")), EnError);
    EXPECT_THROW(avaliar(QStringLiteral(R"(EXTERNO("HABILITARINFCOMPL0450", [" "]))")), EnError);

    // Every call reads the configuration again: a change just saved counts.
    nDMConexao().ExecuteCommand(QStringLiteral(
        "update CFGSPEDFIS set DESABILITAINFCOMPL0450 = 1 where CODIGOEMPRESA = 1 and CODIGOESTAB = 1"));
    verificar({{R"(EXTERNO("HABILITARINFCOMPL0450", []))", false}});
    ControleSPEDFis().SetCodigoEstab(3);
    verificar({{R"(EXTERNO("HABILITARINFCOMPL0450", []))", false}});
    ControleSPEDFis().SetCodigoEstab(2);  // without EFD ICMS/IPI
    verificar({{R"(EXTERNO("HABILITARINFCOMPL0450", []))", false}});
}

TEST_F(OpcoesExpressoesTest, ChamadasRegistradasNoLogComONomeDoLog) {
    Nutil::setLogDebug(true);
    avaliar(QStringLiteral(R"(EXTERNO("TEMAPURACAOIRRFSAIDA", [1, 1, "01/06/2021"]))"));
    avaliar(QStringLiteral(R"(EXTERNO("APURAEFDREINF", [0, ""]))"));
    avaliar(QStringLiteral(R"(EXTERNO("EHPERIODO", ["", "2018"]))"));
    avaliar(QStringLiteral(R"(EXTERNO("PEGARINSCRICAOSUFRAMA", [1, 0]))"));
    avaliar(QStringLiteral(R"(EXTERNO("HABILITARCODIGOAJUSTE", []))"));
    avaliar(QStringLiteral(R"(EXTERNO("HABILITARINFCOMPL0450", []))"));
    Nutil::setLogDebug(false);
    QFile arquivo(Nutil::logFilePath());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(arquivo.readAll());
    // Also the calls that give their default write their line.
    for (const char* linha :
         {"TemApuracaoIRRFSaida(1,1,01/06/2021):false", "ApuraEFDReinf(0,):false", "EHPERIODO(,2018):false",
          "PEGARINSCRICAOSUFRAMA(1,0):", "HABILITARCODIGOAJUSTE():false"})
        EXPECT_TRUE(log.contains(QLatin1String(linha))) << linha;
    EXPECT_FALSE(log.contains(QLatin1String("HABILITARINFCOMPL0450(")));
}

}  // namespace
