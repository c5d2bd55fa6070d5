#include "framework/process/MsgTree.h"

#include <QStringList>

QString CaptionNoEmpresa(int codigoEmpresa, const QString& nome) {
    return QStringLiteral("%1 - %2").arg(codigoEmpresa, 4, 10, QLatin1Char('0')).arg(nome);
}

TnTreeNode::TnTreeNode(TnListaMensagemTree& lista, TnTreeNode* pai, int tipo, const QString& texto,
                       const QString& chave)
    : lista_(lista), pai_(pai), tipo_(tipo), icone_(tipo), texto_(texto), chave_(chave) {}

int TnTreeNode::Nivel() const {
    int nivel = 0;
    for (const TnTreeNode* node = pai_; node; node = node->pai_) ++nivel;
    return nivel;
}

void TnTreeNode::SetIcone(int icone) {
    if (icone_ == icone) return;
    icone_ = icone;
    if (lista_.observador_) lista_.observador_->iconeAlterado(*this);
}

TnListaMensagemTree::TnListaMensagemTree() = default;
TnListaMensagemTree::~TnListaMensagemTree() = default;

TnTreeNode* TnListaMensagemTree::Adicionar(int tipo, const QString& texto, TnTreeNode* pai,
                                           const QString& chave) {
    if (pai && &pai->lista_ != this) return pai->lista_.Adicionar(tipo, texto, pai, chave);

    std::unique_ptr<TnTreeNode> novo(new TnTreeNode(*this, pai, tipo, texto, chave));
    TnTreeNode* node = novo.get();
    (pai ? pai->filhos_ : raizes_).push_back(std::move(novo));
    if (!chave.isEmpty() && !porChave_.contains(chave)) porChave_.insert(chave, node);
    ++quantidades_[tipo];
    if (observador_) observador_->noAdicionado(*node);
    return node;
}

void TnListaMensagemTree::Limpar() {
    porChave_.clear();
    quantidades_.clear();
    raizes_.clear();
    if (observador_) observador_->listaLimpa();
}

TnTreeNode* TnListaMensagemTree::EncontrarNode(const QString& chave) const {
    return chave.isEmpty() ? nullptr : porChave_.value(chave);
}

namespace {

QString tagIcone(int icone) {
    switch (icone) {
        case tmErro:
            return QStringLiteral("[ERRO] ");
        case tmAviso:
            return QStringLiteral("[AVISO] ");
        case tmAtencao:
            return QStringLiteral("[ATENÇÃO] ");
        case tmDuplicado:
            return QStringLiteral("[DUPLICADO] ");
        case tmInformacao:
            return QStringLiteral("[INFO] ");
        case tmSucesso:
            return QStringLiteral("[OK] ");
        case tmEmpresa:
            return QStringLiteral("[EMPRESA] ");
        default:
            return QString();
    }
}

void escreverNode(const TnTreeNode& node, const QString& recuo, QString& saida) {
    const QString tag = tagIcone(node.Icone());
    QString texto = node.Texto();
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    const QString continuacao = recuo + QString(tag.size(), QLatin1Char(' '));
    for (int i = 0; i < linhas.size(); ++i) {
        saida += (i == 0 ? recuo + tag : continuacao) + linhas.at(i) + QLatin1Char('\n');
    }
    const QString recuoFilhos = recuo + QStringLiteral("  ");
    for (int i = 0; i < node.QtdFilhos(); ++i) escreverNode(*node.Filho(i), recuoFilhos, saida);
}

}  // namespace

QString TnListaMensagemTree::Texto() const {
    QString saida;
    for (const auto& raiz : raizes_) escreverNode(*raiz, QString(), saida);
    return saida;
}

void TnListaMensagemTree::ExpandAll() {
    if (observador_) observador_->expandirTudo();
}

namespace Trusksfuncoes_u {

void SetarIconErro(TnTreeNode* node) {
    for (; node; node = node->Pai()) node->SetIcone(tmErro);
}

void SetarIconAviso(TnTreeNode* node) {
    for (; node; node = node->Pai()) {
        if (node->Icone() != tmErro) node->SetIcone(tmAviso);
    }
}

}  // namespace Trusksfuncoes_u
