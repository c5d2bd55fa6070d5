#include "books/utilities/VorbDPPeriodoMovimento.h"

#include <gtest/gtest.h>

#include "framework/app/TnPerModulos.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/process/ExecucaoProcesso.h"
#include "testing/CadastroTeste_test.h"

namespace {

class PeriodoMovimento : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        processo_ = Nutilform::CriarDMNovo<TnDMPowerParam>(QStringLiteral("TVorbDPPeriodoMovimento"));
        ASSERT_TRUE(processo_);
    }
    void TearDown() override {
        processo_.reset();
        CadastroTeste::TearDown();
    }

    static void configurarEstab(int empresa, int estab) {
        inserirEmpresa(empresa, QStringLiteral("ALFA LTDA"));
        inserirEstab(empresa, estab, QStringLiteral("MATRIZ"));
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (%1, %2)")
                .arg(empresa)
                .arg(estab));
    }
    static void selecionar(int empresa, int estab) {
        nDMSelecao().DefinirEmpresa(empresa);
        nDMSelecao().DefinirEstab(estab);
    }
    vorb::process_run::ResultadoExecucao executar(const QString& inicio, const QString& fim) {
        processo_->Param(QStringLiteral("pDATALCTOFIS_MAIORIGUAL")).SetAsString(inicio);
        processo_->Param(QStringLiteral("pDATALCTOFIS_MENORIGUAL")).SetAsString(fim);
        return vorb::process_run::ExecutarProcesso(*processo_);
    }
    static QString var(const QString& nome) { return TnDMDBXDataModel::ExternalVar(nome); }

    TnDMPtr<TnDMPowerParam> processo_;
};

TEST_F(PeriodoMovimento, WritesThePeriodWhereTheBooksAndTheMainWindowReadIt) {
    configurarEstab(1, 2);
    selecionar(1, 2);
    int releituras = 0;
    const InscricaoSelecao livro = nDMSelecao().Inscrever(
        [] { return QStringLiteral("CodigoEmpresa;DataLctoFis_MAIORIGUAL"); }, [&](bool) { ++releituras; });

    const auto resultado = executar(QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"));
    ASSERT_TRUE(resultado.Concluida()) << resultado.mensagem.toStdString();
    EXPECT_EQ(var(QStringLiteral("gDataLctoFis_MAIORIGUAL")), QStringLiteral("01/03/2026"));
    EXPECT_EQ(var(QStringLiteral("gDataLctoFis_MENORIGUAL")), QStringLiteral("31/03/2026"));
    EXPECT_EQ(var(QStringLiteral("pDataFinal")), QStringLiteral("31/03/2026"));
    const TnParamsSelecao& params = nDMSelecao().GetParams();
    EXPECT_EQ(params.FindParam(QStringLiteral("DataLctoFis_MAIORIGUAL"))->AsDate(), QDate(2026, 3, 1));
    EXPECT_EQ(params.FindParam(QStringLiteral("DataLctoFis_MENORIGUAL"))->AsDate(), QDate(2026, 3, 31));
    EXPECT_EQ(Ntipos::gDataInicialAtivo, QDate(2026, 3, 1));
    EXPECT_EQ(releituras, 1);

    // A one-day period is a period.
    ASSERT_TRUE(executar(QStringLiteral("15/03/2026"), QStringLiteral("15/03/2026")).Concluida());
    EXPECT_EQ(var(QStringLiteral("gDATALCTOFIS_MENORIGUAL")), QStringLiteral("15/03/2026"));
}

TEST_F(PeriodoMovimento, RefusalsNameTheParameterAndKeepThePeriodInForce) {
    configurarEstab(1, 2);
    nDMSelecao().DefinirPeriodo(QDate(2026, 1, 1), QDate(2026, 1, 31));
    struct Caso {
        int empresa, estab;
        QString inicio, fim;
        QString parametro, mensagem;
    };
    const QString inicio = QStringLiteral("pDATALCTOFIS_MAIORIGUAL");
    const Caso casos[] = {
        {1, 0, "01/03/2026", "31/03/2026", inicio, Truskconsts::YumtSEmpresaFilialNaoSelecionado},
        {0, 2, "01/03/2026", "31/03/2026", inicio, Truskconsts::YumtSEmpresaFilialNaoSelecionado},
        {1, 2, "02/03/2026", "01/03/2026", inicio, Truskconsts::YumtSPeriodoCtbFinalMenor},
        {1, 3, "01/03/2026", "31/03/2026", inicio, Truskconsts::YumtSEmpresaSemConfiguracao},
    };
    for (const Caso& caso : casos) {
        nDMSelecao().Variaveis().Definir(QStringLiteral("gCodigoEmpresaAtiva"),
                                         QString::number(caso.empresa));
        nDMSelecao().Variaveis().Definir(QStringLiteral("gCodigoEstabAtiva"), QString::number(caso.estab));
        const auto resultado = executar(caso.inicio, caso.fim);
        EXPECT_FALSE(resultado.Concluida());
        EXPECT_EQ(resultado.parametro.toUpper(), caso.parametro.toUpper());
        EXPECT_EQ(resultado.mensagem, caso.mensagem);
        EXPECT_EQ(var(QStringLiteral("gDataLctoFis_MAIORIGUAL")), QStringLiteral("01/01/2026"));
    }
}

TEST_F(PeriodoMovimento, ActionGoesToTheConfigurationMenuWithF8WithoutRights) {
    TnActionList lista;
    TVorbDPPeriodoMovimento::GerarPrincAction(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb},
                                              TnClasseAcao{QStringLiteral("TVorbDPPeriodoMovimento"),
                                                           TVorbDPPeriodoMovimento::PegarVerificaSelecao()});
    TnAction* acao = lista.FindAction(QStringLiteral("actTVorbDPPeriodoMovimento"));
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), QStringLiteral("70 Configurações"));
    EXPECT_EQ(acao->ShortCut(), QStringLiteral("F8"));
    EXPECT_EQ(acao->VerificaSelecao(), QStringLiteral("CodigoEmpresa"));
    EXPECT_FALSE(acao->ControlaDireito());
    TnActionList outra;
    TVorbDPPeriodoMovimento::GerarPrincAction(outra, {}, TnPerModulos{TnPerModulos::ModuloHask}, {});
    EXPECT_EQ(outra.Count(), 0);
}

}  // namespace
