#include "framework/process/MsgTreeProcesso.h"

MsgTreeProcesso::MsgTreeProcesso() : lista_(std::make_shared<TnListaMensagemTree>()) {}

MsgTreeProcesso::~MsgTreeProcesso() = default;

TnTreeNode* MsgTreeProcesso::MsgTree(int tipo, const QString& texto, TnTreeNode* pai) {
    return lista_->Adicionar(tipo, texto, pai);
}

void MsgTreeProcesso::SetMsgTreeLista(std::shared_ptr<TnListaMensagemTree> lista) {
    lista_ = lista ? std::move(lista) : std::make_shared<TnListaMensagemTree>();
}
