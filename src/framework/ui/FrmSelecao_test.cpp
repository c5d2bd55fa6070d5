#include "framework/ui/FrmSelecao.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QTemporaryDir>

#include "framework/core/Pastas.h"
#include "framework/core/Session.h"
#include "framework/data/Selecao.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/db/TnDMConexao.h"
#include "framework/ui/CadastroEmpresas.h"
#include "testing/EmpresaTeste.h"
#include "testing/RespostasDialogo.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

class SelecaoEmpresa : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
        Nutil::setUsuarioLogado(5, u"ana"_s);
        nDMSelecao().DesfazerSelecao();
    }
    void TearDown() override {
        nDMSelecao().DesfazerSelecao();
        Nutil::setUsuarioLogado(0, QString());
        Nutil::setFolderRoot(QString());
        TestDatabase::TearDown();
    }

    // The general registers' tables, as far as the selection reads them.
    void criarCadastros() {
        vorb::test_company::inserirEmpresa(1, u"ALFA LTDA"_s);
        vorb::test_company::inserirEmpresa(2, u"BETA SA"_s);
        vorb::test_company::inserirEstab(1, 1, u"SC"_s, u"MATRIZ"_s);
        vorb::test_company::inserirEstab(1, 2, u"SC"_s, u"FILIAL SC"_s);
        vorb::test_company::inserirEstab(2, 1, u"SP"_s, u"UNICA"_s);
    }

    static QStringList itens(const QComboBox& combo) {
        QStringList result;
        for (int i = 0; i < combo.count(); ++i) result << combo.itemText(i);
        return result;
    }

    QTemporaryDir pasta_;
};

TEST_F(SelecaoEmpresa, TypedCodesAreWrittenWithThePeriodAndRememberedForTheUser) {
    {
        TnFrmSelecao dialogo(nDMSelecao(), nDMConexao());
        EXPECT_FALSE(CadastroEmpresas(nDMConexao()).temEmpresas());
        dialogo.Empresa().setEditText(u"12"_s);
        dialogo.Estab().setEditText(u"3"_s);
        dialogo.Competencia().setDate(QDate(2024, 2, 1));
        EXPECT_EQ(dialogo.DataInicial().date(), QDate(2024, 2, 1));
        EXPECT_EQ(dialogo.DataFinal().date(), QDate(2024, 2, 29));
        ASSERT_TRUE(dialogo.confirmar());
    }
    TnParamsSelecao& params = nDMSelecao().GetParams();
    EXPECT_EQ(params.ParamByName(u"CodigoEmpresa"_s).AsInteger(), 12);
    EXPECT_EQ(params.ParamByName(u"CodigoEstab"_s).AsInteger(), 3);
    EXPECT_EQ(params.ParamByName(u"DataLctoFis_MENORIGUAL"_s).AsDate(), QDate(2024, 2, 29));
    EXPECT_EQ(VariaveisExternas().Valor(u"gCodigoEmpresaAtiva"_s), u"12"_s);
    EXPECT_EQ(VariaveisExternas().Valor(u"gDataLctoFis_MAIORIGUAL"_s), u"01/02/2024"_s);

    // The next start proposes the same choice.
    nDMSelecao().DesfazerSelecao();
    TnFrmSelecao proximo(nDMSelecao(), nDMConexao());
    EXPECT_EQ(proximo.Empresa().currentText(), u"12"_s);
    EXPECT_EQ(proximo.Estab().currentText(), u"3"_s);
    EXPECT_EQ(proximo.DataInicial().date(), QDate(2024, 2, 1));
}

TEST_F(SelecaoEmpresa, CompaniesAndEstablishmentsComeFromTheRegistersWhenPresent) {
    criarCadastros();
    TnFrmSelecao dialogo(nDMSelecao(), nDMConexao());
    EXPECT_EQ(itens(dialogo.Empresa()), (QStringList{u"0001 - ALFA LTDA"_s, u"0002 - BETA SA"_s}));
    dialogo.Empresa().setCurrentIndex(0);
    EXPECT_EQ(itens(dialogo.Estab()), (QStringList{u"0001 - MATRIZ"_s, u"0002 - FILIAL SC"_s}));
    dialogo.Empresa().setCurrentIndex(1);
    EXPECT_EQ(itens(dialogo.Estab()), QStringList{u"0001 - UNICA"_s});
    dialogo.Estab().setCurrentIndex(0);
    ASSERT_TRUE(dialogo.confirmar());
    EXPECT_EQ(nDMSelecao().GetParams().ParamByName(u"CodigoEmpresa"_s).AsInteger(), 2);

    const CadastroEmpresas cadastro(nDMConexao());
    EXPECT_EQ(cadastro.nomeEstab(1, 2), u"FILIAL SC"_s);
    EXPECT_TRUE(cadastro.nomeEmpresa(9).isEmpty());
}

struct CasoRecusa {
    QString empresa;
    QString estab;
    QDate inicio;
    QDate fim;
    QString mensagem;
};

void PrintTo(const CasoRecusa& caso, std::ostream* saida) {
    *saida << caso.mensagem.toStdString();
}

class SelecaoEmpresaRecusada : public SelecaoEmpresa, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(SelecaoEmpresaRecusada, TellsWhatToCorrectAndKeepsTheSelection) {
    criarCadastros();
    const CasoRecusa& caso = GetParam();
    RespostasDialogo respostas;
    TnFrmSelecao dialogo(nDMSelecao(), nDMConexao());
    dialogo.Empresa().setEditText(caso.empresa);
    dialogo.Estab().setEditText(caso.estab);
    dialogo.DataInicial().setDate(caso.inicio);
    dialogo.DataFinal().setDate(caso.fim);
    EXPECT_FALSE(dialogo.confirmar());
    EXPECT_EQ(respostas.textosAvisos(), QStringList{caso.mensagem});
    EXPECT_EQ(nDMSelecao().GetParams().FindParam(u"CodigoEmpresa"_s), nullptr);
}

const QDate Jan1(2024, 1, 1);
const QDate Jan31(2024, 1, 31);

INSTANTIATE_TEST_SUITE_P(
    Casos, SelecaoEmpresaRecusada,
    ::testing::Values(
        CasoRecusa{QString(), u"1"_s, Jan1, Jan31, u"Selecione a empresa."_s},
        CasoRecusa{u"9"_s, u"1"_s, Jan1, Jan31, u"A empresa 9 não está cadastrada."_s},
        CasoRecusa{u"0001 - ALFA LTDA"_s, QString(), Jan1, Jan31, u"Selecione o estabelecimento."_s},
        CasoRecusa{u"2"_s, u"2"_s, Jan1, Jan31, u"O estabelecimento 2 não está cadastrado na empresa 2."_s},
        CasoRecusa{u"1"_s, u"1"_s, Jan31, Jan1,
                   u"A data final do período (01/01/2024) é anterior à data inicial (31/01/2024)."_s}));

TEST_F(SelecaoEmpresa, OnlyModulesThatDependOnWhatChangedReadAgain) {
    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(1);
    nDMSelecao().DefinirPeriodo(QDate(2024, 1, 1), QDate(2024, 1, 31));
    int leiturasPeriodo = 0;
    int leiturasEmpresa = 0;
    InscricaoSelecao periodo =
        nDMSelecao().Inscrever([] { return u"DATALCTOFIS_MAIORIGUAL"_s; }, [&](bool) { ++leiturasPeriodo; });
    InscricaoSelecao empresa =
        nDMSelecao().Inscrever([] { return u"CODIGOEMPRESA"_s; }, [&](bool) { ++leiturasEmpresa; });

    TnFrmSelecao dialogo(nDMSelecao(), nDMConexao());
    dialogo.Competencia().setDate(QDate(2024, 2, 1));
    ASSERT_TRUE(dialogo.confirmar());
    EXPECT_EQ(leiturasPeriodo, 1);
    EXPECT_EQ(leiturasEmpresa, 0);
}

TEST_F(SelecaoEmpresa, AtStartTheChoiceIsOnlyTakenForTheRunnerToApply) {
    criarCadastros();
    TnFrmSelecao dialogo(nDMSelecao(), nDMConexao(), TnFrmSelecao::Modo::Escolher);
    dialogo.SetProblema(u"Selecione a empresa."_s);
    dialogo.Empresa().setEditText(u"1"_s);
    dialogo.Estab().setEditText(u"2"_s);
    dialogo.Competencia().setDate(QDate(2024, 5, 1));
    ASSERT_TRUE(dialogo.confirmar());
    EXPECT_EQ(nDMSelecao().GetParams().FindParam(u"CodigoEmpresa"_s), nullptr);
    const std::optional<Nutilprojeto::SelecaoProjeto> escolha = dialogo.Escolha();
    ASSERT_TRUE(escolha);
    EXPECT_EQ(escolha->empresa, 1);
    EXPECT_EQ(escolha->estab, 2);
    EXPECT_EQ(escolha->fim, QDate(2024, 5, 31));
}

TEST(SelecaoEmpresaCodigo, CodeIsTheNumberAtTheStartOfTheText) {
    EXPECT_EQ(TnFrmSelecao::codigoDoTexto(u"0012 - ALFA"_s), 12);
    EXPECT_EQ(TnFrmSelecao::codigoDoTexto(u" 7"_s), 7);
    EXPECT_EQ(TnFrmSelecao::codigoDoTexto(u"ALFA 12"_s), 0);
    EXPECT_EQ(TnFrmSelecao::codigoDoTexto(QString()), 0);
}

}  // namespace
