#include "framework/ui/TnFraListaMensagemTree.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// One line per node, indented by level: "<icon> <text>", as the tree holds it ...
QString espelho(const TnListaMensagemTree& lista) {
    QStringList linhas;
    std::function<void(const TnTreeNode&)> descer = [&](const TnTreeNode& node) {
        linhas << QString(node.Nivel() * 2, u' ') + QString::number(node.Icone()) + u' ' + node.Texto();
        for (int i = 0; i < node.QtdFilhos(); ++i) descer(*node.Filho(i));
    };
    for (int i = 0; i < lista.QtdRaizes(); ++i) descer(*lista.Raiz(i));
    return linhas.join(u'\n');
}

// ... and as the view shows it.
QString espelho(const QTreeWidget& view) {
    QStringList linhas;
    std::function<void(const QTreeWidgetItem&, int)> descer = [&](const QTreeWidgetItem& item, int nivel) {
        linhas << QString(nivel * 2, u' ') +
                      QString::number(item.data(0, TnFraListaMensagemTree::PapelIcone).toInt()) + u' ' +
                      item.text(0);
        for (int i = 0; i < item.childCount(); ++i) descer(*item.child(i), nivel + 1);
    };
    for (int i = 0; i < view.topLevelItemCount(); ++i) descer(*view.topLevelItem(i), 0);
    return linhas.join(u'\n');
}

TEST(MsgTreeView, MirrorsTheTreeAsTheProcessWritesIt) {
    TnListaMensagemTree lista;
    TnTreeNode* empresa = lista.Adicionar(tmEmpresa, CaptionNoEmpresa(1, u"ALFA LTDA"_s));
    lista.Adicionar(tmInformacao, u"Apuração do ICMS"_s, empresa);

    TnFraListaMensagemTree view;
    view.ligar(lista);  // what was written before the binding shows too
    EXPECT_EQ(espelho(view), espelho(lista));

    TnTreeNode* estab = lista.Adicionar(tmLinha, u"Filial 0002"_s, empresa);
    TnTreeNode* erro = lista.Adicionar(tmErro, u"CFOP 5102 sem configuração\nVerifique a natureza"_s, estab);
    lista.Adicionar(tmSucesso, u"Concluído"_s);
    Trusksfuncoes_u::SetarIconAviso(estab);
    Trusksfuncoes_u::SetarIconErro(erro);  // raises the parents' icons too
    EXPECT_EQ(espelho(view), espelho(lista));
    EXPECT_EQ(view.itemDe(*empresa)->data(0, TnFraListaMensagemTree::PapelIcone).toInt(), tmErro);
    EXPECT_TRUE(view.itemDe(*empresa)->font(0).bold());
    EXPECT_FALSE(view.itemDe(*erro)->icon(0).isNull());

    lista.ExpandAll();
    EXPECT_TRUE(view.itemDe(*empresa)->isExpanded());
    EXPECT_TRUE(view.itemDe(*estab)->isExpanded());

    lista.Limpar();
    EXPECT_EQ(view.topLevelItemCount(), 0);
    lista.Adicionar(tmAviso, u"Nova execução"_s);
    EXPECT_EQ(espelho(view), espelho(lista));
}

TEST(MsgTreeView, UnbindingLeavesTheTreeWithoutObserver) {
    TnListaMensagemTree lista;
    {
        TnFraListaMensagemTree view;
        view.ligar(lista);
        EXPECT_EQ(lista.Observador(), &view);
    }
    EXPECT_EQ(lista.Observador(), nullptr);
    lista.Adicionar(tmInformacao, u"sem tela"_s);

    TnListaMensagemTree outra;
    TnFraListaMensagemTree view;
    view.ligar(lista);
    view.ligar(outra);  // rebinding shows only the new tree
    EXPECT_EQ(lista.Observador(), nullptr);
    EXPECT_EQ(view.topLevelItemCount(), 0);
}

}  // namespace
