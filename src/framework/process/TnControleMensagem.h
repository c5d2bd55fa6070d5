#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "framework/process/MsgTree.h"

// The process-wide message sink of the fiscal library. A process binds it to its own tree for
// its run (SetFraListaMensagemTree(GetMsgTreeLista())) and unbinds it when it is destroyed;
// code deep in the fiscal services then reports through it without knowing the process.
// Messages are placed by text keys: each add names the key of its parent node (empty or
// unknown: at the top) and may give the new node a key of its own. The company node is keyed
// by the company code as text ("7"), an establishment node by company + ";" + establishment.
//
// While unbound, or after the bound tree is gone, messages go nowhere and the adds answer null.
class TnControleMensagem {
  public:
    using NomeEmpresa = std::function<QString(int codigoEmpresa)>;
    using NomeEstab = std::function<QString(int codigoEmpresa, int codigoEstab)>;

    // Binds the sink to a tree without owning it; null unbinds.
    void SetFraListaMensagemTree(const std::shared_ptr<TnListaMensagemTree>& lista);
    std::shared_ptr<TnListaMensagemTree> GetFraListaMensagemTree() const { return lista_.lock(); }

    // Empties the bound tree. A worker that writes into its driver's tree must not call it.
    void Clear();
    void LimparListaMensagem() { Clear(); }

    TnTreeNode* AddErro(const QString& texto, const QString& chavePai = QString(),
                        const QString& chave = QString());
    TnTreeNode* AddAviso(const QString& texto, const QString& chavePai = QString(),
                         const QString& chave = QString());
    // An inconsistency found in the data: an attention message (kind 2).
    TnTreeNode* AddInconsistencia(const QString& texto, const QString& chavePai = QString(),
                                  const QString& chave = QString());
    TnTreeNode* AddInformacao(const QString& texto, const QString& chavePai = QString(),
                              const QString& chave = QString());
    // A confirmation of work done: a success message (kind 5).
    TnTreeNode* AddConfirmacao(const QString& texto, const QString& chavePai = QString(),
                               const QString& chave = QString());
    TnTreeNode* AddMesagemImageIndex(const QString& texto, const QString& chavePai, const QString& chave,
                                     int imageIndex);

    // The company's node at the top of the tree ("0001 - Nome", kind 77), made once.
    TnTreeNode* CriarNoEmpresa(int codigoEmpresa);
    // The establishment's node ("0002 - Nome", kind 77) under its company's node, made once.
    TnTreeNode* CriarNoEstab(int codigoEmpresa, int codigoEstab);
    static QString ChaveEmpresa(int codigoEmpresa);
    static QString ChaveEstab(int codigoEmpresa, int codigoEstab);

    TnTreeNode* EncontrarNode(const QString& chave) const;
    void ExpandAll();

    // Where the names in the company and establishment captions come from (the general
    // registers set this); without it the captions hold the codes only.
    void SetNomes(NomeEmpresa nomeEmpresa, NomeEstab nomeEstab);

  private:
    TnTreeNode* adicionar(int tipo, const QString& texto, const QString& chavePai, const QString& chave);

    std::weak_ptr<TnListaMensagemTree> lista_;
    NomeEmpresa nomeEmpresa_;
    NomeEstab nomeEstab_;
};

// The sink shared by the whole program.
TnControleMensagem& ControleMensagem();

namespace Ncontrolemensagem {
using ::ControleMensagem;
}
