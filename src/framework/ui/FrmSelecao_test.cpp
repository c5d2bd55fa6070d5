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

namespace {

class SelecaoEmpresa : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
        Nutil::setUsuarioLogado(5, QStringLiteral("ana"));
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
        vorb::test_company::inserirEmpresa(1, QStringLiteral("ALFA LTDA"));
        vorb::test_company::inserirEmpresa(2, QStringLiteral("BETA SA"));
        vorb::test_company::inserirEstab(1, 1, QStringLiteral("SC"), QStringLiteral("MATRIZ"));
        vorb::test_company::inserirEstab(1, 2, QStringLiteral("SC"), QStringLiteral("FILIAL SC"));
        vorb::test_company::inserirEstab(2, 1, QStringLiteral("SP"), QStringLiteral("UNICA"));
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
        dialogo.Empresa().setEditText(QStringLiteral("12"));
        dialogo.Estab().setEditText(QStringLiteral("3"));
        dialogo.Competencia().setDate(QDate(2024, 2, 1));
        EXPECT_EQ(dialogo.DataInicial().date(), QDate(2024, 2, 1));
        EXPECT_EQ(dialogo.DataFinal().date(), QDate(2024, 2, 29));
        ASSERT_TRUE(dialogo.confirmar());
    }
    TnParamsSelecao& params = nDMSelecao().GetParams();
    EXPECT_EQ(params.ParamByName(QStringLiteral("CodigoEmpresa")).AsInteger(), 12);
    EXPECT_EQ(params.ParamByName(QStringLiteral("CodigoEstab")).AsInteger(), 3);
    EXPECT_EQ(params.ParamByName(QStringLiteral("DataLctoFis_MENORIGUAL")).AsDate(), QDate(2024, 2, 29));
    EXPECT_EQ(VariaveisExternas().Valor(QStringLiteral("gCodigoEmpresaAtiva")), QStringLiteral("12"));
    EXPECT_EQ(VariaveisExternas().Valor(QStringLiteral("gDataLctoFis_MAIORIGUAL")),
              QStringLiteral("01/02/2024"));

    // The next start proposes the same choice.
    nDMSelecao().DesfazerSelecao();
    TnFrmSelecao proximo(nDMSelecao(), nDMConexao());
    EXPECT_EQ(proximo.Empresa().currentText(), QStringLiteral("12"));
    EXPECT_EQ(proximo.Estab().currentText(), QStringLiteral("3"));
    EXPECT_EQ(proximo.DataInicial().date(), QDate(2024, 2, 1));
}

TEST_F(SelecaoEmpresa, CompaniesAndEstablishmentsComeFromTheRegistersWhenPresent) {
    criarCadastros();
    TnFrmSelecao dialogo(nDMSelecao(), nDMConexao());
    EXPECT_EQ(itens(dialogo.Empresa()),
              (QStringList{QStringLiteral("0001 - ALFA LTDA"), QStringLiteral("0002 - BETA SA")}));
    dialogo.Empresa().setCurrentIndex(0);
    EXPECT_EQ(itens(dialogo.Estab()),
              (QStringList{QStringLiteral("0001 - MATRIZ"), QStringLiteral("0002 - FILIAL SC")}));
    dialogo.Empresa().setCurrentIndex(1);
    EXPECT_EQ(itens(dialogo.Estab()), QStringList{QStringLiteral("0001 - UNICA")});
    dialogo.Estab().setCurrentIndex(0);
    ASSERT_TRUE(dialogo.confirmar());
    EXPECT_EQ(nDMSelecao().GetParams().ParamByName(QStringLiteral("CodigoEmpresa")).AsInteger(), 2);

    const CadastroEmpresas cadastro(nDMConexao());
    EXPECT_EQ(cadastro.nomeEstab(1, 2), QStringLiteral("FILIAL SC"));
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
    EXPECT_EQ(nDMSelecao().GetParams().FindParam(QStringLiteral("CodigoEmpresa")), nullptr);
}

const QDate Jan1(2024, 1, 1);
const QDate Jan31(2024, 1, 31);

INSTANTIATE_TEST_SUITE_P(
    Casos, SelecaoEmpresaRecusada,
    ::testing::Values(
        CasoRecusa{QString(), QStringLiteral("1"), Jan1, Jan31, QStringLiteral("Selecione a empresa.")},
        CasoRecusa{QStringLiteral("9"), QStringLiteral("1"), Jan1, Jan31,
                   QStringLiteral("A empresa 9 não está cadastrada.")},
        CasoRecusa{QStringLiteral("0001 - ALFA LTDA"), QString(), Jan1, Jan31,
                   QStringLiteral("Selecione o estabelecimento.")},
        CasoRecusa{QStringLiteral("2"), QStringLiteral("2"), Jan1, Jan31,
                   QStringLiteral("O estabelecimento 2 não está cadastrado na empresa 2.")},
        CasoRecusa{
            QStringLiteral("1"), QStringLiteral("1"), Jan31, Jan1,
            QStringLiteral("A data final do período (01/01/2024) é anterior à data inicial (31/01/2024).")}));

TEST_F(SelecaoEmpresa, OnlyModulesThatDependOnWhatChangedReadAgain) {
    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(1);
    nDMSelecao().DefinirPeriodo(QDate(2024, 1, 1), QDate(2024, 1, 31));
    int leiturasPeriodo = 0;
    int leiturasEmpresa = 0;
    InscricaoSelecao periodo = nDMSelecao().Inscrever([] { return QStringLiteral("DATALCTOFIS_MAIORIGUAL"); },
                                                      [&](bool) { ++leiturasPeriodo; });
    InscricaoSelecao empresa = nDMSelecao().Inscrever([] { return QStringLiteral("CODIGOEMPRESA"); },
                                                      [&](bool) { ++leiturasEmpresa; });

    TnFrmSelecao dialogo(nDMSelecao(), nDMConexao());
    dialogo.Competencia().setDate(QDate(2024, 2, 1));
    ASSERT_TRUE(dialogo.confirmar());
    EXPECT_EQ(leiturasPeriodo, 1);
    EXPECT_EQ(leiturasEmpresa, 0);
}

TEST_F(SelecaoEmpresa, AtStartTheChoiceIsOnlyTakenForTheRunnerToApply) {
    criarCadastros();
    TnFrmSelecao dialogo(nDMSelecao(), nDMConexao(), TnFrmSelecao::Modo::Escolher);
    dialogo.SetProblema(QStringLiteral("Selecione a empresa."));
    dialogo.Empresa().setEditText(QStringLiteral("1"));
    dialogo.Estab().setEditText(QStringLiteral("2"));
    dialogo.Competencia().setDate(QDate(2024, 5, 1));
    ASSERT_TRUE(dialogo.confirmar());
    EXPECT_EQ(nDMSelecao().GetParams().FindParam(QStringLiteral("CodigoEmpresa")), nullptr);
    const std::optional<Nutilprojeto::SelecaoProjeto> escolha = dialogo.Escolha();
    ASSERT_TRUE(escolha);
    EXPECT_EQ(escolha->empresa, 1);
    EXPECT_EQ(escolha->estab, 2);
    EXPECT_EQ(escolha->fim, QDate(2024, 5, 31));
}

TEST(SelecaoEmpresaCodigo, CodeIsTheNumberAtTheStartOfTheText) {
    EXPECT_EQ(TnFrmSelecao::codigoDoTexto(QStringLiteral("0012 - ALFA")), 12);
    EXPECT_EQ(TnFrmSelecao::codigoDoTexto(QStringLiteral(" 7")), 7);
    EXPECT_EQ(TnFrmSelecao::codigoDoTexto(QStringLiteral("ALFA 12")), 0);
    EXPECT_EQ(TnFrmSelecao::codigoDoTexto(QString()), 0);
}

}  // namespace
