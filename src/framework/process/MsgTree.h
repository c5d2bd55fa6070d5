#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// The message tree: the result list of a process. Each message is a node with a kind, a text
// and children; a driver and the workers it runs write into one shared tree (see
// MsgTreeProcesso.h), so a whole run reads as one tree on the screen, on the command line and
// in the log.

// The kinds of message. A node also carries an icon, which starts as its kind and can be
// raised to error or warning (SetarIconErro, SetarIconAviso); other numbers are taken as an
// icon of their own.
enum TipoMsg : int {
    tmErro = 0,
    tmAviso = 1,
    tmAtencao = 2,
    tmDuplicado = 3,
    tmInformacao = 4,
    tmSucesso = 5,
    tmLinha = 6,     // a plain result line
    tmEmpresa = 77,  // a company node, captioned by CaptionNoEmpresa
};

// "0001 - Nome": the company code as four digits, " - " and the name.
QString CaptionNoEmpresa(int codigoEmpresa, const QString& nome);

class TnListaMensagemTree;

// A node lives until its tree is cleared or destroyed; callers that keep a node (a driver's
// group node, EmpItem) must not keep it past that.
class TnTreeNode {
  public:
    TnTreeNode(const TnTreeNode&) = delete;
    TnTreeNode& operator=(const TnTreeNode&) = delete;

    int Tipo() const { return tipo_; }
    int Icone() const { return icone_; }
    const QString& Texto() const { return texto_; }
    const QString& Chave() const { return chave_; }  // empty when added without a key
    TnTreeNode* Pai() const { return pai_; }
    int Nivel() const;  // 0 at the top
    int QtdFilhos() const { return static_cast<int>(filhos_.size()); }
    TnTreeNode* Filho(int indice) const { return filhos_.at(indice).get(); }
    TnListaMensagemTree& Lista() const { return lista_; }

    // Changes the icon and tells the tree's observer.
    void SetIcone(int icone);

  private:
    friend class TnListaMensagemTree;
    TnTreeNode(TnListaMensagemTree& lista, TnTreeNode* pai, int tipo, const QString& texto,
               const QString& chave);

    TnListaMensagemTree& lista_;
    TnTreeNode* pai_;
    int tipo_;
    int icone_;
    QString texto_;
    QString chave_;
    std::vector<std::unique_ptr<TnTreeNode>> filhos_;
};

// What a screen showing the tree is told. Called on the thread that changes the tree.
class ObservadorMsgTree {
  public:
    virtual ~ObservadorMsgTree() = default;
    virtual void noAdicionado(const TnTreeNode& node) {}
    virtual void iconeAlterado(const TnTreeNode& node) {}
    virtual void listaLimpa() {}
    virtual void expandirTudo() {}
};

class TnListaMensagemTree {
  public:
    TnListaMensagemTree();
    ~TnListaMensagemTree();
    TnListaMensagemTree(const TnListaMensagemTree&) = delete;
    TnListaMensagemTree& operator=(const TnListaMensagemTree&) = delete;

    // Adds a message as the last child of `pai` (null: at the top) and answers its node. A
    // parent of another tree takes the message into its own tree. A key makes the node
    // findable by EncontrarNode; when the key is taken already, the first node keeps it.
    TnTreeNode* Adicionar(int tipo, const QString& texto, TnTreeNode* pai = nullptr,
                          const QString& chave = QString());
    // Removes every node.
    void Limpar();

    TnTreeNode* EncontrarNode(const QString& chave) const;  // null when no node has the key
    int QtdRaizes() const { return static_cast<int>(raizes_.size()); }
    TnTreeNode* Raiz(int indice) const { return raizes_.at(indice).get(); }
    bool Vazia() const { return raizes_.empty(); }

    int Quantidade(int tipo) const { return quantidades_.value(tipo); }  // messages of that kind
    // An error message (kind 0) anywhere in the tree: a headless run ends with a failure code.
    bool TemErro() const { return Quantidade(tmErro) > 0; }

    // The tree as text, one message per line, two blanks of indent per level, the icon's tag
    // first: "[ERRO] ", "[AVISO] ", "[ATENÇÃO] ", "[DUPLICADO] ", "[INFO] ", "[OK] ",
    // "[EMPRESA] "; plain lines and other icons have no tag. A text of several lines goes on
    // under its first line.
    QString Texto() const;

    // Asks the screen to open every node.
    void ExpandAll();

    // The screen that shows the tree (not owned); null for none.
    void SetObservador(ObservadorMsgTree* observador) { observador_ = observador; }
    ObservadorMsgTree* Observador() const { return observador_; }

  private:
    friend class TnTreeNode;

    std::vector<std::unique_ptr<TnTreeNode>> raizes_;
    QHash<QString, TnTreeNode*> porChave_;
    QHash<int, int> quantidades_;
    ObservadorMsgTree* observador_ = nullptr;
};

namespace Trusksfuncoes_u {
// Gives the node the error icon, and its parents too, so that a closed branch still shows
// that something failed inside it. A null node is ignored.
void SetarIconErro(TnTreeNode* node);
// The same with the warning icon; a node that shows an error keeps it.
void SetarIconAviso(TnTreeNode* node);
}  // namespace Trusksfuncoes_u
