#include "framework/registers/EmpresaDemonstracao.h"

#include "framework/app/Usuario.h"
#include "framework/core/Session.h"
#include "testing/CadastroTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

using namespace vorb::demo_company;

const QString Senha = u"demo-Senha-2024"_s;

class EmpresaDemonstracao : public CadastroTeste {
  protected:
    void TearDown() override {
        nDMUsuario().Deslogar();
        CadastroTeste::TearDown();
    }
    static QVariantList contagens() {
        QVariantList resultado;
        for (const QString& tabela :
             {u"EMPRESA"_s, u"ESTAB"_s, u"PESSOA"_s, u"PRODUTO"_s, u"MUNICIPIO"_s, u"GRUPOPRODUTO"_s})
            resultado << quantos(tabela, u"1"_s);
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
    EXPECT_EQ(gravado(u"ESTAB E join MUNICIPIO M on M.SIGLAESTADO = E.SIGLAESTADO and "
                      "M.CODIGOMUNIC = E.CODIGOMUNIC"_s,
                      u"count(distinct E.SIGLAESTADO)"_s, u"E.CODIGOEMPRESA = 1"_s)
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
    const Erro curta = erroDe([] { CriarEmpresaDemonstracao(u"curta"_s); });
    EXPECT_EQ(curta.mensagem,
              u"Informe uma senha de pelo menos 8 caracteres para os usuários da demonstração."_s);
    EXPECT_EQ(quantos(u"EMPRESA"_s, u"CODIGOEMPRESA"_s), 0);

    inserirEmpresa(1, u"ESCRITÓRIO REAL LTDA"_s);
    const Erro ocupada = erroDe([] { CriarEmpresaDemonstracao(Senha); });
    EXPECT_TRUE(ocupada.mensagem.startsWith(u"A empresa 1 já existe neste banco de dados"_s))
        << ocupada.mensagem.toStdString();
    EXPECT_EQ(quantos(u"PESSOA"_s, u"CODIGOPESSOA"_s), 0);
    EXPECT_FALSE(nDMUsuario().ExisteUsuario());
}

TEST_F(EmpresaDemonstracao, TheGeneratedPasswordIsLongAndNotRepeated) {
    const QString uma = GerarSenhaDemonstracao();
    EXPECT_EQ(uma.size(), 16);
    EXPECT_NE(uma, GerarSenhaDemonstracao());
}

}  // namespace
