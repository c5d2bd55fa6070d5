#include "framework/registers/EmpresaDemonstracao.h"

#include "framework/app/Usuario.h"
#include "framework/core/Session.h"
#include "testing/CadastroTeste_test.h"

namespace {

using namespace vorb::demo_company;

const QString Senha = QStringLiteral("demo-Senha-2024");

class EmpresaDemonstracao : public CadastroTeste {
  protected:
    void TearDown() override {
        nDMUsuario().Deslogar();
        CadastroTeste::TearDown();
    }
    static QVariantList contagens() {
        QVariantList resultado;
        for (const QString& tabela :
             {QStringLiteral("EMPRESA"), QStringLiteral("ESTAB"), QStringLiteral("PESSOA"),
              QStringLiteral("PRODUTO"), QStringLiteral("MUNICIPIO"), QStringLiteral("GRUPOPRODUTO")})
            resultado << quantos(tabela, QStringLiteral("1"));
        return resultado;
    }
};

TEST_F(EmpresaDemonstracao, SeedsOnceAndASecondRunAddsNothing) {
    ASSERT_TRUE(FaltamUsuarios());
    const ResultadoDemonstracao primeira = CriarEmpresaDemonstracao(Senha);
    EXPECT_GT(primeira.linhasInseridas, 0);
    EXPECT_EQ(primeira.usuariosCriados,
              (QStringList{TnDMUsuario::NomeAdministrador, NomeUsuarioDemonstracao}));
    EXPECT_EQ(contagens(), (QVariantList{1, 2, 7, 6, 6, 1}));
    // The establishments are in different states, each in a municipality of its own state.
    EXPECT_EQ(gravado(QStringLiteral("ESTAB E join MUNICIPIO M on M.SIGLAESTADO = E.SIGLAESTADO and "
                                     "M.CODIGOMUNIC = E.CODIGOMUNIC"),
                      QStringLiteral("count(distinct E.SIGLAESTADO)"), QStringLiteral("E.CODIGOEMPRESA = 1"))
                  .toInt(),
              2);

    EXPECT_FALSE(FaltamUsuarios());
    const ResultadoDemonstracao segunda = CriarEmpresaDemonstracao(QString());  // no password needed now
    EXPECT_EQ(segunda.linhasInseridas, 0);
    EXPECT_TRUE(segunda.usuariosCriados.isEmpty());
    EXPECT_EQ(contagens(), (QVariantList{1, 2, 7, 6, 6, 1}));

    const TnUsuario demo = nDMUsuario().Logar(NomeUsuarioDemonstracao, Senha);
    EXPECT_FALSE(demo.administrador);
}

TEST_F(EmpresaDemonstracao, RefusesAnotherCompanyOneAndAShortPasswordWritingNothing) {
    const Erro curta = erroDe([] { CriarEmpresaDemonstracao(QStringLiteral("curta")); });
    EXPECT_EQ(
        curta.mensagem,
        QStringLiteral("Informe uma senha de pelo menos 8 caracteres para os usuários da demonstração."));
    EXPECT_EQ(quantos(QStringLiteral("EMPRESA"), QStringLiteral("CODIGOEMPRESA")), 0);

    inserirEmpresa(1, QStringLiteral("ESCRITÓRIO REAL LTDA"));
    const Erro ocupada = erroDe([] { CriarEmpresaDemonstracao(Senha); });
    EXPECT_TRUE(ocupada.mensagem.startsWith(QStringLiteral("A empresa 1 já existe neste banco de dados")))
        << ocupada.mensagem.toStdString();
    EXPECT_EQ(quantos(QStringLiteral("PESSOA"), QStringLiteral("CODIGOPESSOA")), 0);
    EXPECT_FALSE(nDMUsuario().ExisteUsuario());
}

TEST_F(EmpresaDemonstracao, TheGeneratedPasswordIsLongAndNotRepeated) {
    const QString uma = GerarSenhaDemonstracao();
    EXPECT_EQ(uma.size(), 16);
    EXPECT_NE(uma, GerarSenhaDemonstracao());
}

}  // namespace
