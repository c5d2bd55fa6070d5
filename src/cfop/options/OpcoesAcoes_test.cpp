#include <gtest/gtest.h>

#include "framework/app/Acoes.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"

using namespace Qt::StringLiterals;

namespace {

const char* const classes[] = {
    "TVorbDMOpcaoIPI",           "TVorbDCOpcaoIPI",           "TVorbDMOpcaoISSQN",    "TVorbDCOpcaoISSQN",
    "TVorbDMOutraOpeIPI",        "TVorbDCOutraOpeIPI",        "TVorbDMOutraOpeISSQN", "TVorbDCOutraOpeISSQN",
    "TVorbDMInfAdicApuracaoIPI", "TVorbDCInfAdicApuracaoIPI",
};

TEST(OpcoesDescricoes, EveryModuleIsDescribedWithoutProblems) {
    for (const char* classe : classes) {
        const DescricaoModulo* descricao = DescricoesRegistradas().procurar(QString::fromLatin1(classe));
        ASSERT_NE(descricao, nullptr) << classe;
        EXPECT_EQ(descricao->validar(Nutildicionario::Dicionario()), QStringList()) << classe;
    }
}

TEST(OpcoesAcoes, MenuActionsOfThisProgram) {
    struct Esperada {
        const char* nome;
        const char* categoria;
        const char* caption;
        int ordem;
        bool menu;
        bool web;
        bool direito;
    };
    const Esperada esperadas[] = {
        {"actTVorbDMOpcaoIPI", "30 Impostos\\10 Federais\\60 IPI", "Optante pelo IPI", 10, true, true, true},
        {"actTVorbDCOpcaoIPI", "03 Impostos\\01 Federais\\05 IPI\\00 Consultas", "Optante pelo IPI", 1, false,
         false, false},
        {"actTVorbDMOpcaoISSQN", "30 Impostos\\30 Municipais", "Optante pelo ISSQN", 10, true, true, true},
        {"actTVorbDCOpcaoISSQN", "03 Impostos\\03 Municipais\\00 Consultas", "Optante pelo ISSQN", 1, false,
         false, false},
        {"actTVorbDMOutraOpeIPI", "30 Impostos\\10 Federais\\60 IPI", "Outras Operações", 20, true, true,
         true},
        {"actTVorbDCOutraOpeIPI", "03 Impostos\\01 Federais\\05 IPI\\00 Consultas", "Outras Operações", 3,
         false, false, false},
        {"actTVorbDMOutraOpeISSQN", "30 Impostos\\30 Municipais", "Outras Operações", 20, true, true, true},
        {"actTVorbDCOutraOpeISSQN", "03 Impostos\\03 Municipais\\00 Consultas", "Outras Operações", 3, false,
         false, false},
        {"actTVorbDMInfAdicApuracaoIPI", "03 Impostos\\02 Estaduais\\500 IPI",
         "Informações Adicionais de Apuração - IPI", -1, false, false, true},
    };
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    for (const Esperada& e : esperadas) {
        const TnAction* acao = lista.FindAction(QString::fromLatin1(e.nome));
        ASSERT_NE(acao, nullptr) << e.nome;
        EXPECT_EQ(acao->Category(), QString::fromUtf8(e.categoria)) << e.nome;
        EXPECT_EQ(acao->Caption(), QString::fromUtf8(e.caption)) << e.nome;
        EXPECT_EQ(acao->MenuIndex(), e.ordem) << e.nome;
        EXPECT_EQ(acao->CriarMenu(), e.menu) << e.nome;
        EXPECT_EQ(acao->CriarHTTP(), e.web) << e.nome;
        EXPECT_EQ(acao->ControlaDireito(), e.direito) << e.nome;
    }
    // The documents follow the rights of the other operations they belong to.
    const TnAction* documentos = lista.FindAction(u"actTVorbDMInfAdicApuracaoIPI"_s);
    EXPECT_EQ(lista.NomeDireito(*documentos), u"actTVorbDMOutraOpeIPI"_s);
    EXPECT_EQ(lista.FindAction(u"actTVorbDMOpcaoIPI"_s)->VerificaSelecao(), u"CodigoEmpresa;CodigoEstab"_s);

    TnActionList outroPrograma;
    Nutilform::GerarPrincActions(outroPrograma, {}, TnPerModulos{TnPerModulos::ModuloHask});
    for (const Esperada& e : esperadas)
        EXPECT_EQ(outroPrograma.FindAction(QString::fromLatin1(e.nome)), nullptr) << e.nome;
}

}  // namespace
