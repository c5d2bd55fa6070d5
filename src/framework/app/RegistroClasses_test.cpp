#include "framework/app/RegistroClasses.h"

#include <gtest/gtest.h>

class TVorbTesteRegistrado : public TnObjetoRegistrado {};
class TVorbTesteDerivado : public TVorbTesteRegistrado {};
class TVorbTesteOutro : public TnObjetoRegistrado {};

VORB_REGISTRAR_CLASSE(TVorbTesteRegistrado)

namespace {

using namespace Nutilform;

TEST(RegistroClasses, UnitRegistrationIsFoundIgnoringCaseAndCreatesByName) {
    ASSERT_TRUE(ClasseRegistrada(QStringLiteral("tvorbtesteregistrado")));
    EXPECT_EQ(PegarClasse(QStringLiteral("TVORBTESTEREGISTRADO"))->nome,
              QStringLiteral("TVorbTesteRegistrado"));
    EXPECT_TRUE(ClassesRegistradas().contains(QStringLiteral("TVorbTesteRegistrado")));

    std::unique_ptr<TnObjetoRegistrado> object = CriarClasse(QStringLiteral("tVorbTesteRegistrado"));
    ASSERT_NE(object, nullptr);
    EXPECT_NE(dynamic_cast<TVorbTesteRegistrado*>(object.get()), nullptr);
    EXPECT_EQ(object->ClassName(), QStringLiteral("TVorbTesteRegistrado"));
    EXPECT_NE(CriarClasse<TVorbTesteRegistrado>(QStringLiteral("TVorbTesteRegistrado")), nullptr);
    // Registered under its name, but not the class the caller asked for.
    EXPECT_EQ(CriarClasse<TVorbTesteOutro>(QStringLiteral("TVorbTesteRegistrado")), nullptr);
    // A derived class that registers nothing has no name of its own.
    EXPECT_TRUE(TVorbTesteDerivado().ClassName().isEmpty());
}

TEST(RegistroClasses, UnknownClassAnswersNothing) {
    EXPECT_FALSE(ClasseRegistrada(QStringLiteral("TVorbNaoExiste")));
    EXPECT_FALSE(PegarClasse(QStringLiteral("TVorbNaoExiste")).has_value());
    EXPECT_EQ(CriarClasse(QStringLiteral("TVorbNaoExiste")), nullptr);
    EXPECT_EQ(CriarClasse(QString()), nullptr);
}

TEST(RegistroClasses, RegistrationIsCountedUntilTheLastUnregister) {
    const QString name = QStringLiteral("TVorbTesteOutro");
    EXPECT_TRUE(nRegisterClass<TVorbTesteOutro>(name));
    EXPECT_TRUE(nRegisterClass<TVorbTesteOutro>(name.toLower()));
    nUnRegisterClass<TVorbTesteOutro>(name);
    ASSERT_TRUE(ClasseRegistrada(name));
    EXPECT_NE(CriarClasse(name), nullptr);
    nUnRegisterClass<TVorbTesteOutro>(name);
    EXPECT_FALSE(ClasseRegistrada(name));
    EXPECT_EQ(CriarClasse(name), nullptr);
    nUnRegisterClass<TVorbTesteOutro>(name);  // one unregister too many does no harm
    EXPECT_FALSE(ClasseRegistrada(name));
}

TEST(RegistroClasses, AnotherClassUnderATakenNameIsRefusedAndLeavesTheFirst) {
    const int conflictsBefore = ConflitosRegistro().size();
    EXPECT_FALSE(nRegisterClass<TVorbTesteOutro>(QStringLiteral("TVORBTESTEREGISTRADO")));
    EXPECT_EQ(ConflitosRegistro().size(), conflictsBefore + 1);
    EXPECT_TRUE(ConflitosRegistro().last().contains(QStringLiteral("TVorbTesteRegistrado")));

    // Unregistering the refused class must not take the registered one away.
    nUnRegisterClass<TVorbTesteOutro>(QStringLiteral("TVORBTESTEREGISTRADO"));
    EXPECT_NE(CriarClasse<TVorbTesteRegistrado>(QStringLiteral("TVorbTesteRegistrado")), nullptr);
}

}  // namespace
