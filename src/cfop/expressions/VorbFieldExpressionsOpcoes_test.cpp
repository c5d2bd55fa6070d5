#include <QDate>
#include <QFile>

#include "cfop/expressions/FamiliasExpressoesTeste_test.h"
#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/fiscal/ControleICMSMG.h"
#include "framework/fiscal/ControleICMSPR.h"
#include "framework/fiscal/ControleSPEDFis.h"

using namespace Qt::StringLiterals;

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
            u"update ESTAB set SOCIEDADECONTAPARTICIPACAO = 1 where CODIGOEMPRESA = 1 and "
            "CODIGOESTAB in (1, 2)"_s);
        nDMConexao().ExecuteCommand(
            u"update ESTAB set SUFRAMA = '123456789' where CODIGOEMPRESA = 1 and CODIGOESTAB = 1"_s);
        inserir("CFGESTABFIS", {{"CODIGOEMPRESA", 1},
                                {"CODIGOESTAB", 1},
                                {"LANCAACRESCIMOFINANCEIRO", u"1"_s},
                                {"CONTABILIZAGER", u"1"_s}});
        inserir("CFGESTABFIS", {{"CODIGOEMPRESA", 1},
                                {"CODIGOESTAB", 3},
                                {"LANCAACRESCIMOFINANCEIRO", u"0"_s},
                                {"CONTABILIZAGER", u"0"_s}});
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
    EXPECT_THROW(avaliar(uR"(EXTERNO("EHPERIODO", ["01/01/2019", "ano"]))"_s), EnError);
    EXPECT_THROW(avaliar(uR"(EXTERNO("EHOPTANTESIMPLES", ["x", "01/01/2019"]))"_s), EnError);
    EXPECT_THROW(avaliar(uR"(EXTERNO("EHOPTANTESIMPLES", [1, "32/13/2019"]))"_s), EnError);
}

TEST_F(OpcoesExpressoesTest, EstadoEConfiguracaoDoEstabelecimento) {
    VariaveisExternas().Definir(u"gCODIGOEMPRESA"_s, u"1"_s);
    VariaveisExternas().Definir(u"gCODIGOESTAB"_s, u"1"_s);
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
                            {"APURAICMSMG", u"1"_s},
                            {"REGIMEESPECIALAUTOMATIZADO", u"1"_s}});
    inserir("OPCAOICMSPR", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 1},
                            {"DATAICMSPR", QDate(2024, 1, 1)},
                            {"APURAICMSPR", u"1"_s},
                            {"UTILIZAAUTOCOD", u"1"_s}});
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
    VariaveisExternas().Definir(u"gCodigoEmpresaAtiva"_s, u"1"_s);
    // Without an active establishment the head office (SC) answers.
    verificar({{R"(EXTERNO("HABILITAVALOROUTROSCOMPLEMENTAR", [1]))", true}});
    VariaveisExternas().Definir(u"gCodigoEstabAtiva"_s, u"3"_s);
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
                            {"APURAICMSSC", u"1"_s},
                            {"APURARDRCST", u"2"_s}});
    inserir("OPCAOICMSSC", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 1},
                            {"DATAICMSSC", QDate(2022, 1, 1)},
                            {"APURAICMSSC", u"1"_s},
                            {"APURARDRCST", u"0"_s}});
    inserir("OPCAOICMSPE", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 4},
                            {"DATAICMSPE", QDate(2020, 1, 1)},
                            {"APURAICMSPE", u"1"_s},
                            {"BENEFPRODEPE", u"1"_s}});
    inserir("OPCAOSSIMPLESFEDERAL", {{"CODIGOEMPRESA", 1},
                                     {"DATASSIMPLESFEDERAL", QDate(2020, 3, 15)},
                                     {"APURASSIMPLESFEDERAL", u"1"_s}});
    inserir("OPCAOIPI",
            {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"DATAIPI", QDate(2021, 1, 1)}, {"APURAIPI", u"1"_s}});
    inserir("OPCAOCIAP", {{"CODIGOEMPRESA", 1},
                          {"CODIGOESTAB", 1},
                          {"DATAOPCAO", QDate(2021, 1, 1)},
                          {"OPTANTECIAP", u"1"_s}});
    inserir("OPCAOICMSDF", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 2},
                            {"DATAICMSDF", QDate(2021, 1, 1)},
                            {"APURAICMSDF", u"1"_s}});
    VariaveisExternas().Definir(u"gCODIGOEMPRESA"_s, u"1"_s);
    VariaveisExternas().Definir(u"gCODIGOESTAB"_s, u"1"_s);
    VariaveisExternas().Definir(u"gDataLctoFis_MAIORIGUAL"_s, u"01/02/2021"_s);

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

    VariaveisExternas().Definir(u"gDataLctoFis_MAIORIGUAL"_s, u"01/02/2020"_s);
    verificar({{R"(EXTERNO("EMPRESAAPURAIPI", [1, 1]))", false}});
}

TEST_F(OpcoesExpressoesTest, SimplesNacionalDoPeriodoSelecionado) {
    inserir(
        "OPCAOSSIMPLESFEDERAL",
        {{"CODIGOEMPRESA", 1}, {"DATASSIMPLESFEDERAL", QDate(2020, 3, 1)}, {"APURASSIMPLESFEDERAL", u"1"_s}});
    nDMSelecao().CriarParam(u"DataLctoFis_MAIORIGUAL"_s, QDate(2020, 3, 1));
    nDMSelecao().CriarParam(u"DataLctoFis_MENORIGUAL"_s, QDate(2020, 3, 31));
    verificar({
        {R"(EXTERNO("PROCURARDATAOPCAOSIMPLESFEDERAL", [1]))", true},
        {R"(EXTERNO("PROCURARDATAOPCAOSIMPLESFEDERAL", [2]))", false},
    });
    nDMSelecao().CriarParam(u"DataLctoFis_MENORIGUAL"_s, QDate(2020, 2, 29));
    verificar({{R"(EXTERNO("PROCURARDATAOPCAOSIMPLESFEDERAL", [1]))", false}});
}

TEST_F(OpcoesExpressoesTest, RegrasDoEstabelecimentoSelecionadoEDasOpcoesEstaduais) {
    inserir("CFGSPEDFIS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"REGC170", 1}});
    inserir("CFGSPEDFIS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 3}, {"REGC170", 0}});
    inserir("OPCAOICMSGO", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 3},
                            {"DATAICMSGO", QDate(2024, 1, 1)},
                            {"APURAICMSGO", u"1"_s},
                            {"INCENTIVOSFISCAIS", 2}});
    inserir("OPCAOSSIMPLESFEDERAL", {{"CODIGOEMPRESA", 1},
                                     {"DATASSIMPLESFEDERAL", QDate(2024, 1, 1)},
                                     {"APURASSIMPLESFEDERAL", u"1"_s},
                                     {"REGIMEAPURACAO", 2}});
    inserir("OPCAOCONTPATRONAL", {{"CODIGOEMPRESA", 1},
                                  {"DATACONTPATRONAL", QDate(2024, 1, 1)},
                                  {"APURACONTPATRONAL", u"1"_s},
                                  {"APURAEFDREINF", u"1"_s}});
    // The selection: establishment 3 (MG), period from 01/02/2024 to 29/02/2024.
    nDMSelecao().CriarParam(u"CodigoEmpresa"_s, 1);
    nDMSelecao().CriarParam(u"CodigoEstab"_s, 3);
    nDMSelecao().CriarParam(u"DATALCTOFIS_MAIORIGUAL"_s, QDate(2024, 2, 1));
    VariaveisExternas().Definir(u"gCodigoEmpresa"_s, u"1"_s);
    VariaveisExternas().Definir(u"gDataLctoFis_MAIORIGUAL"_s, u"01/02/2024"_s);
    VariaveisExternas().Definir(u"gDataLctoFis_MENORIGUAL"_s, u"29/02/2024"_s);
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
    nDMSelecao().CriarParam(u"CodigoEstab"_s, 1);
    verificar({
        {R"(EXTERNO("HABILITAROBRIGACAOICMS", []))", false},
        {R"(EXTERNO("PEGARINCENTIVOSFISCAISGO", []))", t("0")},
    });
}

TEST_F(OpcoesExpressoesTest, CodigosDeAjusteAutomaticosPeloEstadoSelecionado) {
    inserirEstab(5, u"PR"_s);
    inserirEstab(6, u"AM"_s);
    // The PR option of establishment 1 uses the automatic codes; that of establishment 5 does not.
    inserir("OPCAOICMSPR", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 1},
                            {"DATAICMSPR", QDate(2024, 1, 1)},
                            {"APURAICMSPR", u"1"_s},
                            {"UTILIZAAUTOCOD", u"1"_s}});
    inserir("OPCAOICMSPR", {{"CODIGOEMPRESA", 1},
                            {"CODIGOESTAB", 5},
                            {"DATAICMSPR", QDate(2024, 1, 1)},
                            {"APURAICMSPR", u"1"_s},
                            {"UTILIZAAUTOCOD", u"0"_s}});
    const char* ajuste = R"(EXTERNO("HABILITARCODIGOAJUSTE", []))";
    const char* amDebEspecial = R"(EXTERNO("HABILITARCODIGOAJUSTEAMDEBESPECIAL", []))";
    // Nothing selected: no state, no control.
    verificar({{ajuste, t("false")}, {amDebEspecial, false}});
    EXPECT_EQ(avaliar(QString::fromUtf8(ajuste)).typeId(), QMetaType::QString);

    // The selected establishment gives the state; the active variables give the position, and
    // without an active establishment the head office's PR option answers.
    nDMSelecao().CriarParam(u"CodigoEmpresa"_s, 1);
    nDMSelecao().CriarParam(u"CodigoEstab"_s, 5);
    VariaveisExternas().Definir(u"gCodigoEmpresaAtiva"_s, u"1"_s);
    VariaveisExternas().Definir(u"gDataLctoFis_MENORIGUAL"_s, u"29/02/2024"_s);
    verificar({{ajuste, t("true")}, {amDebEspecial, false}});
    VariaveisExternas().Definir(u"gCodigoEstabAtiva"_s, u"5"_s);
    verificar({{ajuste, t("false")}});
    VariaveisExternas().Definir(u"gCodigoEstabAtiva"_s, u"x"_s);
    verificar({{ajuste, t("true")}});
    VariaveisExternas().Definir(u"gDataLctoFis_MENORIGUAL"_s, u"31/12/2023"_s);
    verificar({{ajuste, t("false")}});  // before the option
    VariaveisExternas().Definir(u"gDataLctoFis_MENORIGUAL"_s, u"29/02/2024"_s);
    VariaveisExternas().Definir(u"gCodigoEmpresaAtiva"_s, u"x"_s);
    verificar({{ajuste, t("false")}});  // company 0

    // AM always assesses through the codes, whatever the position; SC has no control.
    nDMSelecao().CriarParam(u"CodigoEstab"_s, 6);
    verificar({{ajuste, t("true")}, {amDebEspecial, true}});
    nDMSelecao().CriarParam(u"CodigoEstab"_s, 1);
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
    EXPECT_THROW(avaliar(uR"(EXTERNO("HABILITARINFCOMPL0450", ["talvez"]))"_s), EnError);
    EXPECT_THROW(avaliar(uR"(EXTERNO("HABILITARINFCOMPL0450", [" "]))"_s), EnError);

    // Every call reads the configuration again: a change just saved counts.
    nDMConexao().ExecuteCommand(
        u"update CFGSPEDFIS set DESABILITAINFCOMPL0450 = 1 where CODIGOEMPRESA = 1 and CODIGOESTAB = 1"_s);
    verificar({{R"(EXTERNO("HABILITARINFCOMPL0450", []))", false}});
    ControleSPEDFis().SetCodigoEstab(3);
    verificar({{R"(EXTERNO("HABILITARINFCOMPL0450", []))", false}});
    ControleSPEDFis().SetCodigoEstab(2);  // without EFD ICMS/IPI
    verificar({{R"(EXTERNO("HABILITARINFCOMPL0450", []))", false}});
}

TEST_F(OpcoesExpressoesTest, ChamadasRegistradasNoLogComONomeDoLog) {
    Nutil::setLogDebug(true);
    avaliar(uR"(EXTERNO("TEMAPURACAOIRRFSAIDA", [1, 1, "01/06/2021"]))"_s);
    avaliar(uR"(EXTERNO("APURAEFDREINF", [0, ""]))"_s);
    avaliar(uR"(EXTERNO("EHPERIODO", ["", "2018"]))"_s);
    avaliar(uR"(EXTERNO("PEGARINSCRICAOSUFRAMA", [1, 0]))"_s);
    avaliar(uR"(EXTERNO("HABILITARCODIGOAJUSTE", []))"_s);
    avaliar(uR"(EXTERNO("HABILITARINFCOMPL0450", []))"_s);
    Nutil::setLogDebug(false);
    QFile arquivo(Nutil::logFilePath());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(arquivo.readAll());
    // Also the calls that give their default write their line.
    for (const char* linha :
         {"TemApuracaoIRRFSaida(1,1,01/06/2021):false", "ApuraEFDReinf(0,):false", "EHPERIODO(,2018):false",
          "PEGARINSCRICAOSUFRAMA(1,0):", "HABILITARCODIGOAJUSTE():false"})
        EXPECT_TRUE(log.contains(QLatin1String(linha))) << linha;
    EXPECT_FALSE(log.contains(u"HABILITARINFCOMPL0450("_s));
}

}  // namespace
