#pragma once

#include <QString>
#include <memory>

#include "framework/process/MsgTree.h"

// The message tree of one process, as the process base offers it to the processes that derive
// from it. A process starts with a tree of its own; a driver hands its tree to each worker it
// runs (worker.SetMsgTreeLista(GetMsgTreeLista())) together with the node the worker reports
// under (SetEmpItem), so one tree shows the whole run.
class MsgTreeProcesso {
  public:
    MsgTreeProcesso();
    virtual ~MsgTreeProcesso();

    // Adds a message under `pai` (null: at the top of the tree) and answers its node.
    TnTreeNode* MsgTree(int tipo, const QString& texto, TnTreeNode* pai = nullptr);

    // Whether the process's screen shows its tree.
    void SetMsgTreeExibir(bool exibir) { exibir_ = exibir; }
    bool GetMsgTreeExibir() const { return exibir_; }

    const std::shared_ptr<TnListaMensagemTree>& GetMsgTreeLista() const { return lista_; }
    // Shares another process's tree; null gives the process a new, empty tree of its own.
    void SetMsgTreeLista(std::shared_ptr<TnListaMensagemTree> lista);

    // The node under which this process reports, as set by its driver or by itself (the
    // current company's node); null at the top.
    TnTreeNode* EmpItem() const { return empItem_; }
    void SetEmpItem(TnTreeNode* node) { empItem_ = node; }

  private:
    std::shared_ptr<TnListaMensagemTree> lista_;
    TnTreeNode* empItem_ = nullptr;
    bool exibir_ = false;
};
