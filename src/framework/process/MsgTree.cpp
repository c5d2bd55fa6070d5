#include "framework/process/MsgTree.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString CaptionNoEmpresa(int codigoEmpresa, const QString& nome) {
    return u"%1 - %2"_s.arg(codigoEmpresa, 4, 10, QLatin1Char('0')).arg(nome);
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
            return u"[ERRO] "_s;
        case tmAviso:
            return u"[AVISO] "_s;
        case tmAtencao:
            return u"[ATENÇÃO] "_s;
        case tmDuplicado:
            return u"[DUPLICADO] "_s;
        case tmInformacao:
            return u"[INFO] "_s;
        case tmSucesso:
            return u"[OK] "_s;
        case tmEmpresa:
            return u"[EMPRESA] "_s;
        default:
            return QString();
    }
}

void escreverNode(const TnTreeNode& node, const QString& recuo, QString& saida) {
    const QString tag = tagIcone(node.Icone());
    QString texto = node.Texto();
    texto.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    const QStringList linhas = texto.split(u'\n');
    const QString continuacao = recuo + QString(tag.size(), u' ');
    for (int i = 0; i < linhas.size(); ++i) {
        saida += (i == 0 ? recuo + tag : continuacao) + linhas.at(i) + u'\n';
    }
    const QString recuoFilhos = recuo + u"  "_s;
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
