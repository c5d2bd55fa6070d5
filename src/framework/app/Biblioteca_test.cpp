#include "framework/app/Biblioteca.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/app/TnObjetoRegistrado.h"
#include "framework/core/Errors.h"

namespace {

class TTesteBibliotecaConsulta : public TnObjetoRegistrado {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos&,
                                 const TnClasseAcao& classe) {
        lista.CriarAction(classe, onExecute).SetCaption(QStringLiteral("Consulta de teste"));
    }
};
VORB_BIBLIOTECA_CLASSE_ACOES("VorbPkTesteBiblioteca", TTesteBibliotecaConsulta)

class TTesteBibliotecaRecusada : public TnObjetoRegistrado {};
VORB_BIBLIOTECA_CLASSE("VorbPkECF5", TTesteBibliotecaRecusada)

int aberturasOutroRegistro = 0;
const RegistroBiblioteca outroRegistro("vorbpktestebiblioteca", [](TnRegistrosBiblioteca& registros) {
    ++aberturasOutroRegistro;
    registros.AoFechar([] { --aberturasOutroRegistro; });
});

bool falharAbertura = false;
class TTesteBibliotecaFalha : public TnObjetoRegistrado {};
const RegistroBiblioteca registroFalho("VorbPkTesteFalha", [](TnRegistrosBiblioteca& registros) {
    registros.Classe<TTesteBibliotecaFalha>("TTesteBibliotecaFalha");
    if (falharAbertura) throw std::runtime_error("recurso indisponível");
});

class Bibliotecas : public ::testing::Test {
  protected:
    void TearDown() override { vorb::libraries::FecharBibliotecas(); }
};

TEST_F(Bibliotecas, ALibraryRegistersItsClassesAndActionsOnlyWhileOpen) {
    EXPECT_FALSE(Nutilform::ClasseRegistrada(QStringLiteral("TTesteBibliotecaConsulta")));
    EXPECT_FALSE(Nutilform::TemGerarPrincAction(QStringLiteral("TTesteBibliotecaConsulta")));

    ASSERT_TRUE(vorb::libraries::AbrirBiblioteca(QStringLiteral("VORBPKTESTEBIBLIOTECA")));
    ASSERT_TRUE(vorb::libraries::AbrirBiblioteca(QStringLiteral("VorbPkTesteBiblioteca")));  // once only
    EXPECT_EQ(aberturasOutroRegistro, 1);
    EXPECT_TRUE(Nutilform::CriarClasse(QStringLiteral("TTesteBibliotecaConsulta")));
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    EXPECT_TRUE(lista.FindAction(QStringLiteral("actTTesteBibliotecaConsulta")));
    EXPECT_EQ(vorb::libraries::BibliotecasAbertas(), QStringList{QStringLiteral("VorbPkTesteBiblioteca")});

    vorb::libraries::FecharBiblioteca(QStringLiteral("vorbpktestebiblioteca"));
    EXPECT_FALSE(Nutilform::ClasseRegistrada(QStringLiteral("TTesteBibliotecaConsulta")));
    EXPECT_FALSE(Nutilform::TemGerarPrincAction(QStringLiteral("TTesteBibliotecaConsulta")));
    EXPECT_EQ(aberturasOutroRegistro, 0);
    EXPECT_FALSE(vorb::libraries::AbrirBiblioteca(QStringLiteral("VorbPkInexistente")));
}

TEST_F(Bibliotecas, TheSystemsLibrariesOpenInOrderAndARefusedOneRegistersNothing) {
    QStringList perguntadas;
    const QStringList abertas = vorb::libraries::AbrirBibliotecas([&](const QString& nome) {
        perguntadas << nome;
        return nome != QStringLiteral("VorbPkECF5");
    });
    EXPECT_EQ(perguntadas, vorb::libraries::BibliotecasSistema());
    EXPECT_EQ(perguntadas.first(), QStringLiteral("VorbPkPbCfg"));
    EXPECT_FALSE(abertas.contains(QStringLiteral("VorbPkECF5")));
    EXPECT_EQ(abertas.size(), 8);  // a library without units of its own opens empty
    EXPECT_FALSE(Nutilform::ClasseRegistrada(QStringLiteral("TTesteBibliotecaRecusada")));

    vorb::libraries::FecharBibliotecas();
    ASSERT_TRUE(vorb::libraries::AbrirBiblioteca(QStringLiteral("VorbPkECF5")));
    EXPECT_TRUE(Nutilform::ClasseRegistrada(QStringLiteral("TTesteBibliotecaRecusada")));
}

TEST_F(Bibliotecas, AFailedOpeningUndoesWhatTheLibraryRegisteredAndSaysWhy) {
    falharAbertura = true;
    try {
        vorb::libraries::AbrirBiblioteca(QStringLiteral("VorbPkTesteFalha"));
        ADD_FAILURE() << "a abertura deveria falhar";
    } catch (const EnError& erro) {
        EXPECT_EQ(
            erro.message(),
            QStringLiteral("Não foi possível abrir a biblioteca VorbPkTesteFalha: recurso indisponível"));
    }
    falharAbertura = false;
    EXPECT_FALSE(vorb::libraries::BibliotecaAberta(QStringLiteral("VorbPkTesteFalha")));
    EXPECT_FALSE(Nutilform::ClasseRegistrada(QStringLiteral("TTesteBibliotecaFalha")));
}

}  // namespace
