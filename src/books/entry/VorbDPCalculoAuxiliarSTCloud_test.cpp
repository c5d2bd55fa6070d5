#include "books/entry/VorbDPCalculoAuxiliarSTCloud.h"

#include <gtest/gtest.h>

#include "framework/app/Acoes.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/WidgetContainer.h"
#include "framework/process/TzvetPowerParam.h"

using namespace Qt::StringLiterals;

namespace {

TEST(CalculoAuxiliarST, ParametersAndAction) {
    TVorbDPCalculoAuxiliarSTCloud calculadora;
    TzvetPowerParam& p = calculadora.zvetPowerParam();
    EXPECT_EQ(p.Count(), 15);
    TzvetParamItem& tipo = p.Param(u"pTipoCalculo"_s);
    TzvetParamItem& mva = p.Param(u"pMVA"_s);

    // DIFAL: no MVA to type, and 0.
    tipo.SetAsString(u"0"_s);
    mva.SetAsString(u"35"_s);
    p.AvaliarExpressoes();
    EXPECT_FALSE(mva.Enabled());
    EXPECT_EQ(mva.AsString(), u"0"_s);
    // MVA/IVA: emptied for typing.
    tipo.SetAsString(u"1"_s);
    p.AvaliarExpressoes();
    EXPECT_TRUE(mva.Enabled());
    EXPECT_TRUE(mva.AsString().isEmpty());
    for (const char* oculto :
         {"pCodigoEmpresa", "pChaveLctoFisEnt", "pCodigoCFOP", "pCodigoProduto", "pSeq", "pDataLctoFis"})
        EXPECT_FALSE(p.Param(QLatin1String(oculto)).Visible()) << oculto;

    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    const TnAction* acao = lista.FindAction(u"actTVorbDPCalculoAuxiliarSTCloud"_s);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), u"01 Cadastros\\100 Gerais"_s);
    EXPECT_EQ(acao->Caption(), u"Calculadora"_s);
    EXPECT_EQ(acao->MenuIndex(), 30);
    EXPECT_FALSE(acao->ControlaDireito());
}

}  // namespace

namespace {

// The web screen lists every parameter, in the module's order, in its one layout cell.
TEST(CalculoAuxiliarST, WebLayoutPlacesEveryParameterInOneList) {
    TVorbDPCalculoAuxiliarSTCloud calculadora;
    const TnWidgetContainerLayout* container = calculadora.WidgetContainer();
    ASSERT_TRUE(container);
    EXPECT_TRUE(container->Problemas(container->LayoutCloud()).isEmpty());
    ASSERT_EQ(container->Widgets().size(), 1u);
    QStringList aliases;
    for (int i = 0; i < calculadora.zvetPowerParam().Count(); ++i)
        aliases << calculadora.zvetPowerParam().Items(i).Alias();
    EXPECT_EQ(container->Widgets().front().Parametros, aliases);
}

}  // namespace
