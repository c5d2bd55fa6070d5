#include "framework/dataset/GridSettings.h"

#include <gtest/gtest.h>

#include "framework/dataset/Definicao.h"

using namespace Qt::StringLiterals;

namespace {

TEST(GridSettings, OptionsKeepTheirFixedOrderAndBitValues) {
    EXPECT_EQ(TnGridOptions::Bit(TnGridOption::goAutoInsert), 1u);
    EXPECT_EQ(TnGridOptions::Bit(TnGridOption::goZebrar), 2u);
    EXPECT_EQ(TnGridOptions::Bit(TnGridOption::goPermiteInsert), 1u << 16);

    TnGridOptions opcoes{TnGridOption::goGridReadOnly, TnGridOption::goAutoInsert};
    // Code that adds an option by its value: 2 is goZebrar; bits past the last option are ignored.
    opcoes.IncluirBits(2 | (1u << 20));
    EXPECT_EQ(opcoes.Nomes(), (QStringList{u"goAutoInsert"_s, u"goZebrar"_s, u"goGridReadOnly"_s}));
    opcoes.Excluir(TnGridOption::goAutoInsert);
    EXPECT_FALSE(opcoes.Contem(TnGridOption::goAutoInsert));
    EXPECT_TRUE(opcoes.Contem(TnGridOption::goZebrar));
    EXPECT_EQ(TnGridOptions::Nome(TnGridOption::goHeaderAulturaAutomatica), u"goHeaderAulturaAutomatica"_s);

    TnGridSettings settings;
    EXPECT_TRUE(settings.Vazias());
    settings.Acoes << u"actEditarLctoGer"_s;
    EXPECT_FALSE(settings.Vazias());
}

TEST(GridSettings, ColoursBecomeCssColours) {
    const struct {
        const char* cor;
        const char* css;
    } casos[] = {
        {"$9BCFFF", "#ffcf9b"},  // blue, green, red
        {"$FFFFFF", "#ffffff"},
        {"$0000FF", "#ff0000"},
        {"clBtnFace", "#f0f0f0"},
        {"clwindowtext", "#000000"},
        {"clMoneyGreen", "#c0dcc0"},
        {"clDefault", ""},
        {"", ""},
        {"$XYZ", ""},
        {"$1FFFFFFFF", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CorCss(QString::fromLatin1(caso.cor)), QString::fromLatin1(caso.css)) << caso.cor;
}

TEST(GridSettings, RowStylesComeFromTheDictionaryUnlessTheModuleSetItsOwn) {
    TnClientdatasetStyle cabecalho;
    cabecalho.CorFundo = u"clBtnFace"_s;
    cabecalho.Negrito = true;
    TnDefinicao entrada;
    entrada.SetTipoStyle(TnTipoStyle::dsRow).SetStyles({cabecalho});

    TnDefinicao herdada;
    herdada.AplicarEntrada(entrada);
    EXPECT_EQ(herdada.TipoStyle(), TnTipoStyle::dsRow);
    EXPECT_EQ(herdada.Styles(), TnClientdatasetStyles{cabecalho});

    TnDefinicao propria;
    propria.SetStyles({});
    propria.DicListaProperty() << u"Styles"_s;
    propria.AplicarEntrada(entrada);
    EXPECT_TRUE(propria.Styles().isEmpty());
}

}  // namespace
