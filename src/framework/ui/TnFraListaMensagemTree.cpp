#include "framework/ui/TnFraListaMensagemTree.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>

#include "framework/ui/Icones.h"

using namespace Qt::StringLiterals;

TnFraListaMensagemTree::TnFraListaMensagemTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(u"nFraListaMensagemTree"_s);
    setColumnCount(1);
    header()->hide();
    setUniformRowHeights(false);  // a message of several lines takes its height
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* expandir = new QAction(u"Expandir tudo"_s, this);
    QObject::connect(expandir, &QAction::triggered, this, [this] { expandAll(); });
    auto* recolher = new QAction(u"Recolher tudo"_s, this);
    QObject::connect(recolher, &QAction::triggered, this, [this] { collapseAll(); });
    auto* copiar = new QAction(QIcon::fromTheme(u"edit-copy"_s), u"Copiar mensagens"_s, this);
    QObject::connect(copiar, &QAction::triggered, this, [this] {
        if (lista_) QApplication::clipboard()->setText(lista_->Texto());
    });
    addActions({expandir, recolher, copiar});
}

TnFraListaMensagemTree::~TnFraListaMensagemTree() {
    desligar();
}

void TnFraListaMensagemTree::ligar(TnListaMensagemTree& lista) {
    desligar();
    lista_ = &lista;
    lista.SetObservador(this);
    for (int i = 0; i < lista.QtdRaizes(); ++i) adicionarComFilhos(*lista.Raiz(i));
}

void TnFraListaMensagemTree::desligar() {
    if (lista_ && lista_->Observador() == this) lista_->SetObservador(nullptr);
    lista_ = nullptr;
    itens_.clear();
    clear();
}

void TnFraListaMensagemTree::adicionarComFilhos(const TnTreeNode& node) {
    noAdicionado(node);
    for (int i = 0; i < node.QtdFilhos(); ++i) adicionarComFilhos(*node.Filho(i));
}

void TnFraListaMensagemTree::noAdicionado(const TnTreeNode& node) {
    QTreeWidgetItem* pai = node.Pai() ? itens_.value(node.Pai()) : nullptr;
    auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(this);
    item->setText(0, node.Texto());
    item->setToolTip(0, node.Texto());
    if (node.Tipo() == tmEmpresa) {
        QFont fonte = item->font(0);
        fonte.setBold(true);
        item->setFont(0, fonte);
    }
    aplicarIcone(*item, node.Icone());
    itens_.insert(&node, item);
    if (!pai) scrollToItem(item);
}

void TnFraListaMensagemTree::iconeAlterado(const TnTreeNode& node) {
    if (QTreeWidgetItem* item = itemDe(node)) aplicarIcone(*item, node.Icone());
}

void TnFraListaMensagemTree::listaLimpa() {
    itens_.clear();
    clear();
}

void TnFraListaMensagemTree::expandirTudo() {
    expandAll();
}

void TnFraListaMensagemTree::aplicarIcone(QTreeWidgetItem& item, int icone) {
    item.setData(0, PapelIcone, icone);
    item.setIcon(0, vorb::icons::iconeMensagem(icone));
}
