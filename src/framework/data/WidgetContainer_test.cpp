#include "framework/data/WidgetContainer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TnWidgetContainerLayout container() {
    TnWidgetContainerLayout c;
    c.AdicionarWidget(u"Widget0"_s, TnTipoWidget::twParametros).Parametros = {u"pDataInicial"_s};
    c.AdicionarWidget(u"Widget1"_s, TnTipoWidget::twGrade).DataSet = u"cdsContrib"_s;
    return c;
}

TEST(WidgetContainer, ALayoutMayNameOnlyItsOwnWidgetsAtAnyDepth) {
    const TnWidgetContainerLayout c = container();
    const struct {
        const char* layout;
        int problemas;
    } casos[] = {
        {R"({"Linhas": [{"Colunas": [{"TipoColuna": 0, "WidgetName": "widget0"}]}]})", 0},
        {R"({"Linhas": [{"Colunas": [{"TipoColuna": 1, "Pages": [{"Caption": "A", "SubLayout": {"Linhas":
            [{"Colunas": [{"TipoColuna": 0, "WidgetName": "Widget1"}]}]}}]}]}]})",
         0},
        {R"({"Linhas": [{"Colunas": [{"TipoColuna": 2, "SubLayout": {"Linhas": [{"Colunas": [
            {"TipoColuna": 0, "WidgetName": "Widget9"}]}]}}]}]})",
         1},
        {R"({"Linhas": [{"Colunas": [{"TipoColuna": 1, "Pages": [{"Caption": "A", "Linhas": [{"Colunas": [
            {"TipoColuna": 0, "WidgetName": "Widget8"}, {"TipoColuna": 7}]}]}]}]}]})",
         2},
        {"[1, 2]", 1},
        {"{Linhas", 1},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(c.Problemas(QString::fromUtf8(caso.layout)).size(), caso.problemas) << caso.layout;
}

TEST(WidgetContainer, TabsAreHiddenAndShownByWidgetAndCaption) {
    TnWidgetContainerLayout c = container();
    TnUtilWidget::VisibleTab(c, u"Widget1"_s, u"CS-DMA"_s, false);
    TnUtilWidget::VisibleTab(c, u"widget1"_s, u"CS-DMA"_s, false);
    EXPECT_EQ(c.TabsOcultas().size(), 1);
    EXPECT_FALSE(c.TabVisivel(u"WIDGET1"_s, u"CS-DMA"_s));
    EXPECT_TRUE(c.TabVisivel(u"Widget1"_s, u"Desenvolve"_s));
    TnUtilWidget::VisibleTab(c, u"Widget1"_s, u"CS-DMA"_s, true);
    EXPECT_TRUE(c.TabsOcultas().isEmpty());
}

TEST(WidgetContainer, AClassWithoutDeclarationHasNoContainer) {
    EXPECT_FALSE(Nutilwidget::CriarWidgetContainer(u"TClasseSemWidgets"_s));
}

}  // namespace
