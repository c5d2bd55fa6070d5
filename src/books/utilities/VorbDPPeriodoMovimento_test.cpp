#include "books/utilities/VorbDPPeriodoMovimento.h"

#include <gtest/gtest.h>

#include "framework/app/TnPerModulos.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/process/ExecucaoProcesso.h"
#include "testing/CadastroTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class PeriodoMovimento : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        processo_ = Nutilform::CriarDMNovo<TnDMPowerParam>(u"TVorbDPPeriodoMovimento"_s);
        ASSERT_TRUE(processo_);
    }
    void TearDown() override {
        processo_.reset();
        CadastroTeste::TearDown();
    }

    static void configurarEstab(int empresa, int estab) {
        inserirEmpresa(empresa, u"ALFA LTDA"_s);
        inserirEstab(empresa, estab, u"MATRIZ"_s);
        nDMConexao().ExecuteCommand(
            u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (%1, %2)"_s.arg(empresa).arg(
                estab));
    }
    static void selecionar(int empresa, int estab) {
        nDMSelecao().DefinirEmpresa(empresa);
        nDMSelecao().DefinirEstab(estab);
    }
    vorb::process_run::ResultadoExecucao executar(const QString& inicio, const QString& fim) {
        processo_->Param(u"pDATALCTOFIS_MAIORIGUAL"_s).SetAsString(inicio);
        processo_->Param(u"pDATALCTOFIS_MENORIGUAL"_s).SetAsString(fim);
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
        [] { return u"CodigoEmpresa;DataLctoFis_MAIORIGUAL"_s; }, [&](bool) { ++releituras; });

    const auto resultado = executar(u"01/03/2026"_s, u"31/03/2026"_s);
    ASSERT_TRUE(resultado.Concluida()) << resultado.mensagem.toStdString();
    EXPECT_EQ(var(u"gDataLctoFis_MAIORIGUAL"_s), u"01/03/2026"_s);
    EXPECT_EQ(var(u"gDataLctoFis_MENORIGUAL"_s), u"31/03/2026"_s);
    EXPECT_EQ(var(u"pDataFinal"_s), u"31/03/2026"_s);
    const TnParamsSelecao& params = nDMSelecao().GetParams();
    EXPECT_EQ(params.FindParam(u"DataLctoFis_MAIORIGUAL"_s)->AsDate(), QDate(2026, 3, 1));
    EXPECT_EQ(params.FindParam(u"DataLctoFis_MENORIGUAL"_s)->AsDate(), QDate(2026, 3, 31));
    EXPECT_EQ(Ntipos::gDataInicialAtivo, QDate(2026, 3, 1));
    EXPECT_EQ(releituras, 1);

    // A one-day period is a period.
    ASSERT_TRUE(executar(u"15/03/2026"_s, u"15/03/2026"_s).Concluida());
    EXPECT_EQ(var(u"gDATALCTOFIS_MENORIGUAL"_s), u"15/03/2026"_s);
}

TEST_F(PeriodoMovimento, RefusalsNameTheParameterAndKeepThePeriodInForce) {
    configurarEstab(1, 2);
    nDMSelecao().DefinirPeriodo(QDate(2026, 1, 1), QDate(2026, 1, 31));
    struct Caso {
        int empresa, estab;
        QString inicio, fim;
        QString parametro, mensagem;
    };
    const QString inicio = u"pDATALCTOFIS_MAIORIGUAL"_s;
    const Caso casos[] = {
        {1, 0, "01/03/2026", "31/03/2026", inicio, Truskconsts::YumtSEmpresaFilialNaoSelecionado},
        {0, 2, "01/03/2026", "31/03/2026", inicio, Truskconsts::YumtSEmpresaFilialNaoSelecionado},
        {1, 2, "02/03/2026", "01/03/2026", inicio, Truskconsts::YumtSPeriodoCtbFinalMenor},
        {1, 3, "01/03/2026", "31/03/2026", inicio, Truskconsts::YumtSEmpresaSemConfiguracao},
    };
    for (const Caso& caso : casos) {
        nDMSelecao().Variaveis().Definir(u"gCodigoEmpresaAtiva"_s, QString::number(caso.empresa));
        nDMSelecao().Variaveis().Definir(u"gCodigoEstabAtiva"_s, QString::number(caso.estab));
        const auto resultado = executar(caso.inicio, caso.fim);
        EXPECT_FALSE(resultado.Concluida());
        EXPECT_EQ(resultado.parametro.toUpper(), caso.parametro.toUpper());
        EXPECT_EQ(resultado.mensagem, caso.mensagem);
        EXPECT_EQ(var(u"gDataLctoFis_MAIORIGUAL"_s), u"01/01/2026"_s);
    }
}

TEST_F(PeriodoMovimento, ActionGoesToTheConfigurationMenuWithF8WithoutRights) {
    TnActionList lista;
    TVorbDPPeriodoMovimento::GerarPrincAction(
        lista, {}, TnPerModulos{TnPerModulos::ModuloVorb},
        TnClasseAcao{u"TVorbDPPeriodoMovimento"_s, TVorbDPPeriodoMovimento::PegarVerificaSelecao()});
    TnAction* acao = lista.FindAction(u"actTVorbDPPeriodoMovimento"_s);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), u"70 Configurações"_s);
    EXPECT_EQ(acao->ShortCut(), u"F8"_s);
    EXPECT_EQ(acao->VerificaSelecao(), u"CodigoEmpresa"_s);
    EXPECT_FALSE(acao->ControlaDireito());
    TnActionList outra;
    TVorbDPPeriodoMovimento::GerarPrincAction(outra, {}, TnPerModulos{TnPerModulos::ModuloHask}, {});
    EXPECT_EQ(outra.Count(), 0);
}

}  // namespace
