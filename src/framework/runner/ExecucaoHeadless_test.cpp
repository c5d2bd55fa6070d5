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

namespace {

using vorb::headless::PedidoProcesso;

// A process of a module library: reports the period it received from the selection and the value
// given on the command line; a zero value is an error message.
class TTesteProcessoHeadless : public TnDMPowerParam {
  public:
    TTesteProcessoHeadless() {
        zvetPowerParam().Add(QStringLiteral("pDataInicial"), TzvetTipoValor::Data).SetRequired(true);
        zvetPowerParam().Add(QStringLiteral("pDataFinal"), TzvetTipoValor::Data).SetRequired(true);
        zvetPowerParam()
            .Add(QStringLiteral("pValor"), TzvetTipoValor::Inteiro)
            .SetValorPadrao(QStringLiteral("1"));
    }
    void AntesExecutareAbrirTransacao() override {
        TnDMPowerParam::AntesExecutareAbrirTransacao();
        // No screen: the default button answers.
        if (Ndialogs::nMessageDlg(QStringLiteral("Deseja realmente continuar?"),
                                  Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao(), 0) != 0)
            Abort();
    }
    void Executar() override {
        TnDMPowerParam::Executar();
        TnTreeNode* node = MsgTree(tmEmpresa, CaptionNoEmpresa(1, QStringLiteral("ALFA")));
        const int valor = Param(QStringLiteral("pValor")).AsInteger();
        MsgTree(valor == 0 ? tmErro : tmSucesso,
                QStringLiteral("%1 a %2: valor %3")
                    .arg(Param(QStringLiteral("pDataInicial")).AsString(),
                         Param(QStringLiteral("pDataFinal")).AsString())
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
    QStringList lista{QStringLiteral("TTesteProcessoHeadless"),
                      QStringLiteral("--empresa"),
                      QStringLiteral("1"),
                      QStringLiteral("--estab"),
                      QStringLiteral("2"),
                      QStringLiteral("--inicio"),
                      QStringLiteral("01/03/2024"),
                      QStringLiteral("--fim"),
                      QStringLiteral("31/03/2024"),
                      QStringLiteral("--usuario"),
                      QStringLiteral("ana")};
    for (const char* extra : extras) lista << QString::fromUtf8(extra);
    return lista;
}

TEST(ExecucaoHeadless, TheCommandLineNamesTheClassTheSelectionAndTheParameters) {
    const PedidoProcesso pedido = vorb::headless::LerPedidoProcesso(
        argumentos({"--param", "pValor=7", "--param", "pFiltro=A=B", "--arquivo", "/tmp/banco.fdb"}));
    EXPECT_EQ(pedido.classe, QStringLiteral("TTesteProcessoHeadless"));
    EXPECT_EQ(pedido.selecao.empresa, 1);
    EXPECT_EQ(pedido.selecao.estab, 2);
    EXPECT_EQ(pedido.selecao.inicio, QDate(2024, 3, 1));
    EXPECT_EQ(pedido.selecao.fim, QDate(2024, 3, 31));
    EXPECT_EQ(pedido.parametros,
              (QList<QPair<QString, QString>>{{QStringLiteral("pValor"), QStringLiteral("7")},
                                              {QStringLiteral("pFiltro"), QStringLiteral("A=B")}}));
    EXPECT_EQ(pedido.usuario, QStringLiteral("ana"));
    EXPECT_EQ(pedido.arquivoBanco, QStringLiteral("/tmp/banco.fdb"));

    struct Caso {
        QStringList argumentos;
        const char* erro;
    };
    const Caso casos[] = {
        {{QStringLiteral("--empresa"), QStringLiteral("1")}, "Informe a classe do processo a executar."},
        {{QStringLiteral("TX"), QStringLiteral("--estab"), QStringLiteral("1")},
         "Informe a empresa (--empresa)."},
        {argumentos({"--param", "=7"}), "Parâmetro \"=7\" inválido: escreva --param alias=valor."},
        {argumentos({"--param", "pValor"}), "Parâmetro \"pValor\" inválido: escreva --param alias=valor."},
        {argumentos({"outro"}), "Argumentos a mais: outro."},
        {QStringList{QStringLiteral("TX"), QStringLiteral("--empresa"), QStringLiteral("0")},
         "O código 0 informado em --empresa não é válido: use um número maior que zero."},
        {QStringList{QStringLiteral("TX"), QStringLiteral("--empresa"), QStringLiteral("1"),
                     QStringLiteral("--estab"), QStringLiteral("1"), QStringLiteral("--inicio"),
                     QStringLiteral("32/01/2024")},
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
        nDMUsuario().CriarUsuario(QStringLiteral("ana"), QStringLiteral("senha-Longa-2024"));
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
    EXPECT_EQ(saida_, QStringLiteral("[EMPRESA] 0001 - ALFA\n  [OK] 01/03/2024 a 31/03/2024: valor 7\n"));

    EXPECT_EQ(executar(argumentos({"--param", "pValor=0"})), vorb::headless::SaidaErro);
    EXPECT_EQ(saida_, QStringLiteral("[EMPRESA] 0001 - ALFA\n  [ERRO] 01/03/2024 a 31/03/2024: valor 0\n"));

    EXPECT_EQ(executar(argumentos({"--param", "pValor=sete"})), vorb::headless::SaidaErro);
    EXPECT_EQ(saida_, QStringLiteral(
                          "[ERRO] \"sete\" não é um número inteiro válido para o parâmetro \"pValor\".\n"));
}

TEST_F(ComandoProcesso, AWrongCommandLineOrLoginEndsWithoutRunning) {
    EXPECT_EQ(executar(argumentos({"--param", "pNada=1"})), vorb::headless::SaidaUso);
    EXPECT_TRUE(erros_.contains(QStringLiteral("O processo não tem o parâmetro \"pNada\".")));

    QStringList outraClasse = argumentos({});
    outraClasse[0] = QStringLiteral("TVorbDPNaoConstruido");
    EXPECT_EQ(executar(outraClasse), vorb::headless::SaidaUso);
    EXPECT_TRUE(erros_.contains(QStringLiteral("processo não encontrado: TVorbDPNaoConstruido")));

    EXPECT_EQ(executar({QStringLiteral("TTesteProcessoHeadless")}), vorb::headless::SaidaUso);

    QStringList janela = argumentos({});
    janela[0] = QStringLiteral("TTesteJanelaHeadless");
    EXPECT_EQ(executar(janela), vorb::headless::SaidaUso);
    EXPECT_TRUE(erros_.contains(QStringLiteral("TTesteJanelaHeadless não é um processo.")))
        << erros_.toStdString();
    EXPECT_EQ(janelasConstruidas, 0);

    qputenv("VORB_SENHA", "outra-senha-qualquer");
    EXPECT_EQ(executar(argumentos({})), vorb::headless::SaidaErro);
    EXPECT_TRUE(erros_.contains(TnDMUsuario::MensagemLoginRecusado));
    EXPECT_TRUE(saida_.isEmpty());
}

}  // namespace
