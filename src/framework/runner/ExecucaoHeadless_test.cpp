#include "framework/runner/ExecucaoHeadless.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/app/Biblioteca.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/Usuario.h"
#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"
#include "framework/process/TnDMPowerParam.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

using vorb::headless::PedidoProcesso;

// A process of a module library: reports the period it received from the selection and the value
// given on the command line; a zero value is an error message.
class TTesteProcessoHeadless : public TnDMPowerParam {
  public:
    TTesteProcessoHeadless() {
        zvetPowerParam().Add(u"pDataInicial"_s, TzvetTipoValor::Data).SetRequired(true);
        zvetPowerParam().Add(u"pDataFinal"_s, TzvetTipoValor::Data).SetRequired(true);
        zvetPowerParam().Add(u"pValor"_s, TzvetTipoValor::Inteiro).SetValorPadrao(u"1"_s);
    }
    void AntesExecutareAbrirTransacao() override {
        TnDMPowerParam::AntesExecutareAbrirTransacao();
        // No screen: the default button answers.
        if (Ndialogs::nMessageDlg(u"Deseja realmente continuar?"_s, Ndialogs::TipoDialogo::Confirmacao,
                                  Ndialogs::BotoesSimNao(), 0) != 0)
            Abort();
    }
    void Executar() override {
        TnDMPowerParam::Executar();
        TnTreeNode* node = MsgTree(tmEmpresa, CaptionNoEmpresa(1, u"ALFA"_s));
        const int valor = Param(u"pValor"_s).AsInteger();
        MsgTree(
            valor == 0 ? tmErro : tmSucesso,
            u"%1 a %2: valor %3"_s.arg(Param(u"pDataInicial"_s).AsString(), Param(u"pDataFinal"_s).AsString())
                .arg(valor),
            node);
    }
};
VORB_BIBLIOTECA_CLASSE("VorbPk", TTesteProcessoHeadless)

// A registered class that is not a process (a window, a register): building one is what a
// command line naming it must never do.
int janelasConstruidas = 0;
class TTesteJanelaHeadless : public TnObjetoRegistrado {
  public:
    TTesteJanelaHeadless() { ++janelasConstruidas; }
};
VORB_REGISTRAR_CLASSE(TTesteJanelaHeadless)

QStringList argumentos(std::initializer_list<const char*> extras) {
    QStringList lista{u"TTesteProcessoHeadless"_s,
                      u"--empresa"_s,
                      u"1"_s,
                      u"--estab"_s,
                      u"2"_s,
                      u"--inicio"_s,
                      u"01/03/2024"_s,
                      u"--fim"_s,
                      u"31/03/2024"_s,
                      u"--usuario"_s,
                      u"ana"_s};
    for (const char* extra : extras) lista << QString::fromUtf8(extra);
    return lista;
}

TEST(ExecucaoHeadless, TheCommandLineNamesTheClassTheSelectionAndTheParameters) {
    const PedidoProcesso pedido = vorb::headless::LerPedidoProcesso(
        argumentos({"--param", "pValor=7", "--param", "pFiltro=A=B", "--arquivo", "/tmp/banco.fdb"}));
    EXPECT_EQ(pedido.classe, u"TTesteProcessoHeadless"_s);
    EXPECT_EQ(pedido.selecao.empresa, 1);
    EXPECT_EQ(pedido.selecao.estab, 2);
    EXPECT_EQ(pedido.selecao.inicio, QDate(2024, 3, 1));
    EXPECT_EQ(pedido.selecao.fim, QDate(2024, 3, 31));
    EXPECT_EQ(pedido.parametros,
              (QList<QPair<QString, QString>>{{u"pValor"_s, u"7"_s}, {u"pFiltro"_s, u"A=B"_s}}));
    EXPECT_EQ(pedido.usuario, u"ana"_s);
    EXPECT_EQ(pedido.arquivoBanco, u"/tmp/banco.fdb"_s);

    struct Caso {
        QStringList argumentos;
        const char* erro;
    };
    const Caso casos[] = {
        {{u"--empresa"_s, u"1"_s}, "Informe a classe do processo a executar."},
        {{u"TX"_s, u"--estab"_s, u"1"_s}, "Informe a empresa (--empresa)."},
        {argumentos({"--param", "=7"}), "Parâmetro \"=7\" inválido: escreva --param alias=valor."},
        {argumentos({"--param", "pValor"}), "Parâmetro \"pValor\" inválido: escreva --param alias=valor."},
        {argumentos({"outro"}), "Argumentos a mais: outro."},
        {QStringList{u"TX"_s, u"--empresa"_s, u"0"_s},
         "O código 0 informado em --empresa não é válido: use um número maior que zero."},
        {QStringList{u"TX"_s, u"--empresa"_s, u"1"_s, u"--estab"_s, u"1"_s, u"--inicio"_s, u"32/01/2024"_s},
         "A data \"32/01/2024\" informada em --inicio não é válida: use dd/mm/aaaa."},
    };
    for (const Caso& caso : casos) {
        try {
            vorb::headless::LerPedidoProcesso(caso.argumentos);
            ADD_FAILURE() << caso.erro;
        } catch (const EnError& erro) {
            EXPECT_EQ(erro.message(), QString::fromUtf8(caso.erro));
        }
    }
}

class ComandoProcesso : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
        nDMUsuario().SetEsperar([](std::chrono::milliseconds) {});
        nDMUsuario().CriarUsuario(u"ana"_s, u"senha-Longa-2024"_s);
        qputenv("VORB_SENHA", "senha-Longa-2024");
    }
    void TearDown() override {
        qunsetenv("VORB_SENHA");
        Nutil::setFolderRoot(QString());
        TestDatabase::TearDown();
    }

    // Runs the sub-command; answers the exit code and keeps what it printed.
    int executar(const QStringList& argumentos) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int codigo = vorb::headless::ExecutarComandoProcesso(argumentos);
        saida_ = QString::fromStdString(::testing::internal::GetCapturedStdout());
        erros_ = QString::fromStdString(::testing::internal::GetCapturedStderr());
        return codigo;
    }

    QTemporaryDir pasta_;
    QString saida_;
    QString erros_;
};

TEST_F(ComandoProcesso, RunsTheProcessOfALibraryPrintsItsTreeAndEndsByTheMessages) {
    EXPECT_EQ(executar(argumentos({"--param", "PVALOR=7"})), vorb::headless::SaidaOk) << erros_.toStdString();
    EXPECT_EQ(saida_, u"[EMPRESA] 0001 - ALFA\n  [OK] 01/03/2024 a 31/03/2024: valor 7\n"_s);

    EXPECT_EQ(executar(argumentos({"--param", "pValor=0"})), vorb::headless::SaidaErro);
    EXPECT_EQ(saida_, u"[EMPRESA] 0001 - ALFA\n  [ERRO] 01/03/2024 a 31/03/2024: valor 0\n"_s);

    EXPECT_EQ(executar(argumentos({"--param", "pValor=sete"})), vorb::headless::SaidaErro);
    EXPECT_EQ(saida_, u"[ERRO] \"sete\" não é um número inteiro válido para o parâmetro \"pValor\".\n"_s);
}

TEST_F(ComandoProcesso, AWrongCommandLineOrLoginEndsWithoutRunning) {
    EXPECT_EQ(executar(argumentos({"--param", "pNada=1"})), vorb::headless::SaidaUso);
    EXPECT_TRUE(erros_.contains(u"O processo não tem o parâmetro \"pNada\"."_s));

    QStringList outraClasse = argumentos({});
    outraClasse[0] = u"TVorbDPNaoConstruido"_s;
    EXPECT_EQ(executar(outraClasse), vorb::headless::SaidaUso);
    EXPECT_TRUE(erros_.contains(u"processo não encontrado: TVorbDPNaoConstruido"_s));

    EXPECT_EQ(executar({u"TTesteProcessoHeadless"_s}), vorb::headless::SaidaUso);

    QStringList janela = argumentos({});
    janela[0] = u"TTesteJanelaHeadless"_s;
    EXPECT_EQ(executar(janela), vorb::headless::SaidaUso);
    EXPECT_TRUE(erros_.contains(u"TTesteJanelaHeadless não é um processo."_s)) << erros_.toStdString();
    EXPECT_EQ(janelasConstruidas, 0);

    qputenv("VORB_SENHA", "outra-senha-qualquer");
    EXPECT_EQ(executar(argumentos({})), vorb::headless::SaidaErro);
    EXPECT_TRUE(erros_.contains(TnDMUsuario::MensagemLoginRecusado));
    EXPECT_TRUE(saida_.isEmpty());
}

}  // namespace
