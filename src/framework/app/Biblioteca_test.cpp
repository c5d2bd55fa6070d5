#include "framework/app/Biblioteca.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/app/TnObjetoRegistrado.h"
#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

class TTesteBibliotecaConsulta : public TnObjetoRegistrado {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos&,
                                 const TnClasseAcao& classe) {
        lista.CriarAction(classe, onExecute).SetCaption(u"Consulta de teste"_s);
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
    EXPECT_FALSE(Nutilform::ClasseRegistrada(u"TTesteBibliotecaConsulta"_s));
    EXPECT_FALSE(Nutilform::TemGerarPrincAction(u"TTesteBibliotecaConsulta"_s));

    ASSERT_TRUE(vorb::libraries::AbrirBiblioteca(u"VORBPKTESTEBIBLIOTECA"_s));
    ASSERT_TRUE(vorb::libraries::AbrirBiblioteca(u"VorbPkTesteBiblioteca"_s));  // once only
    EXPECT_EQ(aberturasOutroRegistro, 1);
    EXPECT_TRUE(Nutilform::CriarClasse(u"TTesteBibliotecaConsulta"_s));
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    EXPECT_TRUE(lista.FindAction(u"actTTesteBibliotecaConsulta"_s));
    EXPECT_EQ(vorb::libraries::BibliotecasAbertas(), QStringList{u"VorbPkTesteBiblioteca"_s});

    vorb::libraries::FecharBiblioteca(u"vorbpktestebiblioteca"_s);
    EXPECT_FALSE(Nutilform::ClasseRegistrada(u"TTesteBibliotecaConsulta"_s));
    EXPECT_FALSE(Nutilform::TemGerarPrincAction(u"TTesteBibliotecaConsulta"_s));
    EXPECT_EQ(aberturasOutroRegistro, 0);
    EXPECT_FALSE(vorb::libraries::AbrirBiblioteca(u"VorbPkInexistente"_s));
}

TEST_F(Bibliotecas, TheSystemsLibrariesOpenInOrderAndARefusedOneRegistersNothing) {
    QStringList perguntadas;
    const QStringList abertas = vorb::libraries::AbrirBibliotecas([&](const QString& nome) {
        perguntadas << nome;
        return nome != u"VorbPkECF5"_s;
    });
    EXPECT_EQ(perguntadas, vorb::libraries::BibliotecasSistema());
    EXPECT_EQ(perguntadas.first(), u"VorbPkPbCfg"_s);
    EXPECT_FALSE(abertas.contains(u"VorbPkECF5"_s));
    EXPECT_EQ(abertas.size(), 8);  // a library without units of its own opens empty
    EXPECT_FALSE(Nutilform::ClasseRegistrada(u"TTesteBibliotecaRecusada"_s));

    vorb::libraries::FecharBibliotecas();
    ASSERT_TRUE(vorb::libraries::AbrirBiblioteca(u"VorbPkECF5"_s));
    EXPECT_TRUE(Nutilform::ClasseRegistrada(u"TTesteBibliotecaRecusada"_s));
}

TEST_F(Bibliotecas, AFailedOpeningUndoesWhatTheLibraryRegisteredAndSaysWhy) {
    falharAbertura = true;
    try {
        vorb::libraries::AbrirBiblioteca(u"VorbPkTesteFalha"_s);
        ADD_FAILURE() << "a abertura deveria falhar";
    } catch (const EnError& erro) {
        EXPECT_EQ(erro.message(),
                  u"Não foi possível abrir a biblioteca VorbPkTesteFalha: recurso indisponível"_s);
    }
    falharAbertura = false;
    EXPECT_FALSE(vorb::libraries::BibliotecaAberta(u"VorbPkTesteFalha"_s));
    EXPECT_FALSE(Nutilform::ClasseRegistrada(u"TTesteBibliotecaFalha"_s));
}

}  // namespace
