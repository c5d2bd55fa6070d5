#pragma once

#include <QHash>
#include <QTreeWidget>

#include "framework/process/MsgTree.h"

// The message tree of a process on the screen: one item per node, with the icon of its kind
// (raised to error or warning as the process marks it), company nodes in bold, a text of
// several lines shown whole. Bound to a tree (ligar) it shows what the tree holds and follows
// each change as the process writes; the tree must outlive the binding or be unbound first.
// Its context menu expands, collapses and copies the tree as text.
class TnFraListaMensagemTree : public QTreeWidget, public ObservadorMsgTree {
  public:
    // The role under which an item keeps the icon number of its node.
    static constexpr int PapelIcone = Qt::UserRole + 1;

    explicit TnFraListaMensagemTree(QWidget* parent = nullptr);
    ~TnFraListaMensagemTree() override;

    void ligar(TnListaMensagemTree& lista);
    void desligar();
    TnListaMensagemTree* lista() const { return lista_; }

    // The item of a node; null when the node is not shown.
    QTreeWidgetItem* itemDe(const TnTreeNode& node) const { return itens_.value(&node); }

    void noAdicionado(const TnTreeNode& node) override;
    void iconeAlterado(const TnTreeNode& node) override;
    void listaLimpa() override;
    void expandirTudo() override;

  private:
    void adicionarComFilhos(const TnTreeNode& node);
    void aplicarIcone(QTreeWidgetItem& item, int icone);

    TnListaMensagemTree* lista_ = nullptr;
    QHash<const TnTreeNode*, QTreeWidgetItem*> itens_;
};
