#include "shell/VorbSSplash.h"

#include <gtest/gtest.h>

#include "framework/app/RegistroClasses.h"
#include "framework/app/TnInserirOuAtualizarJobCadastroPadrao.h"
#include "framework/db/Conversao.h"
#include "framework/db/TnDMConexao.h"
#include "shell/VorbJobCadastro.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

TEST(Splash, ShowsItsItemsInOrder) {
    // Created as the start creates it: by name, as the framework's splash.
    auto splash = Nutilform::CriarClasse<TnFrmSplashTorvane>(u"TVorbSSplash"_s);
    ASSERT_TRUE(splash);
    const QStringList itens = splash->GetListaSplashItens();
    ASSERT_EQ(itens.size(), 9);
    EXPECT_EQ(itens.first(), u"Contábil"_s);
    EXPECT_EQ(itens.last(), u"Gestão do Escritório"_s);
    splash->show();
    EXPECT_EQ(splash->ItensMostrados(), itens);
    EXPECT_EQ(splash->size(), QSize(700, 467));
}

class JobCadastro : public TestDatabase {};

TEST_F(JobCadastro, DefaultJobsAreSeededAfterEveryConversion) {
    QStringList semeados;
    TnInserirOuAtualizarJobCadastroPadrao::Registrar(u"teste"_s, [&](QObject*) { semeados << u"teste"_s; });
    ConverterBanco();
    TnInserirOuAtualizarJobCadastroPadrao::Desregistrar(u"teste"_s);
    EXPECT_EQ(semeados, QStringList{u"teste"_s});
    ASSERT_TRUE(Nutil::FDepoisConverter);
    EXPECT_EQ(*Nutil::FDepoisConverter.target<void (*)(QObject*)>(), &TVorbJobCadastro::DepoisConverter);
}

}  // namespace
