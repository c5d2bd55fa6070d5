#include "framework/app/Menu.h"

#include <gtest/gtest.h>

#include "framework/app/TnAction.h"

using namespace Qt::StringLiterals;

namespace {

// The tree as indented lines: folders and actions by caption, separators as "---".
void desenhar(const TnItemMenu& item, int nivel, QStringList& linhas) {
    for (const TnItemMenu& filho : item.itens) {
        const QString recuo(nivel * 2, QLatin1Char(' '));
        if (filho.tipo == TnItemMenu::Tipo::Separador) {
            linhas.append(recuo + u"---"_s);
            continue;
        }
        linhas.append(recuo + filho.caption + (filho.tipo == TnItemMenu::Tipo::Pasta ? u"/"_s : QString()));
        desenhar(filho, nivel + 1, linhas);
    }
}

TnAction& acao(TnActionList& lista, const char* categoria, const char* caption, int menuIndex = -1) {
    return lista.Criar()
        .SetName(u"act"_s + QString::fromUtf8(caption))
        .SetCategory(QString::fromUtf8(categoria))
        .SetCaption(QString::fromUtf8(caption))
        .SetMenuIndex(menuIndex);
}

TEST(MontarMenu, OrdersFoldersAndActionsByTheirNumbersAndHidesTheNumbers) {
    TnActionList lista;
    acao(lista, "20 Movimentos\\10 Entradas", "Entradas", 10);
    acao(lista, "20 Movimentos\\10 Entradas", "Complementares", 2).SetMenuSeparador(true);
    acao(lista, "02 Movimentos\\10 Entradas\\00 Consultas", "Consulta Entradas", 1);
    acao(lista, "20 Movimentos\\20 Saídas", "Saídas", 5);
    acao(lista, "10 Cadastros", "Naturezas", 1).SetMenuSeparador(true);
    acao(lista, "70 Configurações", "Filial", 30).SetMenuSeparador(true);
    acao(lista, "70 Configurações", "Empresa", 20);
    acao(lista, "10 Configurações\\51 Operações Diversas", "Operações Diversas", 2);
    acao(lista, "Processos", "Contabilização");  // not a menu folder
    acao(lista, "20 Movimentos\\10 Entradas", "Só por nome", 1).SetCriarMenu(false);
    acao(lista, "", "Sem categoria", 1);
    acao(lista, "20 Movimentos\\10 Entradas", "Sem ordem");
    acao(lista, "20 movimentos\\10 ENTRADAS", "Outra de ordem 10", 10);
    acao(lista, "20 Movimentos\\10 Entradas", "Mais uma", 11).SetMenuSeparador(true);

    const TnItemMenu raiz = MontarMenu(lista);
    QStringList linhas;
    desenhar(raiz, 0, linhas);
    const QStringList esperado = {
        u"Cadastros/"_s,
        u"  Naturezas"_s,  // no separator at the top of a folder
        // "20 Movimentos" three times, "02 Movimentos" once: the folder takes 20.
        u"Movimentos/"_s,
        u"  Entradas/"_s,
        u"    Consultas/"_s,
        u"      Consulta Entradas"_s,
        u"    ---"_s,
        u"    Complementares"_s,
        u"    Entradas"_s,
        u"    Outra de ordem 10"_s,
        u"    ---"_s,
        u"    Mais uma"_s,
        u"    Sem ordem"_s,
        u"  Saídas/"_s,
        u"    Saídas"_s,
        // "70 Configurações" twice against "10 Configurações" once.
        u"Configurações/"_s,
        u"  Empresa"_s,
        u"  ---"_s,
        u"  Filial"_s,
        u"  Operações Diversas/"_s,
        u"    Operações Diversas"_s,
    };
    EXPECT_EQ(linhas, esperado);
    EXPECT_EQ(raiz.itens.at(1).ordem, 20);
    EXPECT_EQ(raiz.itens.at(1).itens.at(0).itens.at(3).acao, lista.FindAction(u"actEntradas"_s));
}

TEST(MontarMenu, CategorySegmentsSplitIntoNumberAndCaption) {
    struct Caso {
        const char* segmento;
        int ordem;
        const char* caption;
    };
    const Caso casos[] = {
        {"20 Movimentos", 20, "Movimentos"}, {"00 Áreas de Trabalho", 0, "Áreas de Trabalho"},
        {" 110 ICMS/MT ", 110, "ICMS/MT"},   {"35 -SPED", 35, "-SPED"},
        {"Processos", -1, "Processos"},      {"2024", -1, "2024"},
        {"10Cadastros", -1, "10Cadastros"},
    };
    for (const Caso& caso : casos) {
        const SegmentoCategoria segmento = SepararSegmento(QString::fromUtf8(caso.segmento));
        EXPECT_EQ(segmento.ordem, caso.ordem) << caso.segmento;
        EXPECT_EQ(segmento.caption, QString::fromUtf8(caso.caption)) << caso.segmento;
    }
    EXPECT_EQ(SegmentosCategoria(u"30 Impostos\\\\20 Estaduais\\ "_s),
              QStringList({u"30 Impostos"_s, u"20 Estaduais"_s}));
}

}  // namespace
