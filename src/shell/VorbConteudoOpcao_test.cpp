#include "shell/VorbConteudoOpcao.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace {

// The panel's file gives the tabs, sections and classes the panel was built with before the table
// moved out of the code: 43 tabs, 165 sections, 549 shortcuts, in this order (the digest is of
// one line per tab, "\t" + title per section and "\t\t" + class per shortcut).
TEST(ConteudoOpcao, TheCompiledInFileGivesThePanelsTabsSectionsAndClasses) {
    const QList<vorb::option_content::ConteudoAba>& conteudo = vorb::option_content::Conteudo();
    QString texto;
    qsizetype secoes = 0;
    qsizetype classes = 0;
    for (const auto& aba : conteudo) {
        texto += aba.aba + u'\n';
        for (const auto& secao : aba.secoes) {
            ++secoes;
            texto += u'\t' + secao.titulo + u'\n';
            for (const QString& classe : secao.classes) {
                ++classes;
                texto += u"\t\t"_s + classe + u'\n';
            }
        }
    }
    EXPECT_EQ(conteudo.size(), 43);
    EXPECT_EQ(secoes, 165);
    EXPECT_EQ(classes, 549);
    EXPECT_EQ(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha1).toHex(),
              "2426e18fb1dea1cf9b313fc0f1435740a69c77ab");

    ASSERT_FALSE(conteudo.isEmpty());
    EXPECT_EQ(conteudo.front().aba, u"Simples Federal"_s);
    EXPECT_EQ(conteudo.front().secoes.front().titulo, u"Configurações"_s);
    EXPECT_EQ(conteudo.front().secoes.front().classes,
              (QStringList{u"TVorbDMOpcaoSimplesFederal"_s, u"TVorbDPAliqSimplesFederal"_s}));
    EXPECT_EQ(conteudo.back().secoes.back().classes.back(), u"VorbRRFichaLctoBemCreditoModeloDGrafico"_s);
}

}  // namespace
