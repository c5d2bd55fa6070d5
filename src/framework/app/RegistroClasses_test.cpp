#include "framework/app/RegistroClasses.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

class TVorbTesteRegistrado : public TnObjetoRegistrado {};
class TVorbTesteDerivado : public TVorbTesteRegistrado {};
class TVorbTesteOutro : public TnObjetoRegistrado {};

VORB_REGISTRAR_CLASSE(TVorbTesteRegistrado)

namespace {

using namespace Nutilform;

TEST(RegistroClasses, UnitRegistrationIsFoundIgnoringCaseAndCreatesByName) {
    ASSERT_TRUE(ClasseRegistrada(u"tvorbtesteregistrado"_s));
    EXPECT_EQ(PegarClasse(u"TVORBTESTEREGISTRADO"_s)->nome, u"TVorbTesteRegistrado"_s);
    EXPECT_TRUE(ClassesRegistradas().contains(u"TVorbTesteRegistrado"_s));

    std::unique_ptr<TnObjetoRegistrado> object = CriarClasse(u"tVorbTesteRegistrado"_s);
    ASSERT_NE(object, nullptr);
    EXPECT_NE(dynamic_cast<TVorbTesteRegistrado*>(object.get()), nullptr);
    EXPECT_EQ(object->ClassName(), u"TVorbTesteRegistrado"_s);
    EXPECT_NE(CriarClasse<TVorbTesteRegistrado>(u"TVorbTesteRegistrado"_s), nullptr);
    // Registered under its name, but not the class the caller asked for.
    EXPECT_EQ(CriarClasse<TVorbTesteOutro>(u"TVorbTesteRegistrado"_s), nullptr);
    // A derived class that registers nothing has no name of its own.
    EXPECT_TRUE(TVorbTesteDerivado().ClassName().isEmpty());
}

TEST(RegistroClasses, UnknownClassAnswersNothing) {
    EXPECT_FALSE(ClasseRegistrada(u"TVorbNaoExiste"_s));
    EXPECT_FALSE(PegarClasse(u"TVorbNaoExiste"_s).has_value());
    EXPECT_EQ(CriarClasse(u"TVorbNaoExiste"_s), nullptr);
    EXPECT_EQ(CriarClasse(QString()), nullptr);
}

TEST(RegistroClasses, RegistrationIsCountedUntilTheLastUnregister) {
    const QString name = u"TVorbTesteOutro"_s;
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
    EXPECT_FALSE(nRegisterClass<TVorbTesteOutro>(u"TVORBTESTEREGISTRADO"_s));
    EXPECT_EQ(ConflitosRegistro().size(), conflictsBefore + 1);
    EXPECT_TRUE(ConflitosRegistro().last().contains(u"TVorbTesteRegistrado"_s));

    // Unregistering the refused class must not take the registered one away.
    nUnRegisterClass<TVorbTesteOutro>(u"TVORBTESTEREGISTRADO"_s);
    EXPECT_NE(CriarClasse<TVorbTesteRegistrado>(u"TVorbTesteRegistrado"_s), nullptr);
}

}  // namespace
