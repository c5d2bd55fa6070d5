#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class TnAction;
class TnActionList;

// The execute handler of an action; the sender is the action itself, so one handler (the main
// form's) serves every menu action and tells them apart by name.
using TnExecutarAcao = std::function<void(TnAction& sender)>;

// The 32-bit hash that ties a detail or work-area action to its master's action: the CRC-32 of
// the name's upper-case UTF-8, so that it ignores case as action names do.
class TnHashComp {
  public:
    quint32 HashValue(const QString& texto) const;
};

// The class on which GerarPrincAction runs: its registered name (the action is "act" + name) and
// the selection-check text of that class (PegarVerificaSelecao).
struct TnClasseAcao {
    QString nome;
    QString verificaSelecao;

    QString NomeAcao() const { return QStringLiteral("act") + nome; }
};

// One action of an action list: a menu entry, a toolbar button, a right of the rights
// administration or a screen's own command. Created and owned by a TnActionList; the setters
// chain, so a builder writes lista.CriarAction(...).SetCategory(...).SetCaption(...).
class TnAction {
  public:
    // Only a TnActionList creates actions (TnActionList::Criar).
    class Criacao {
      public:
        TnActionList& lista;

      private:
        friend class TnActionList;
        explicit Criacao(TnActionList& l) : lista(l) {}
    };

    explicit TnAction(const Criacao& criacao);
    virtual ~TnAction();
    TnAction(const TnAction&) = delete;
    TnAction& operator=(const TnAction&) = delete;

    TnActionList& ActionList() const { return lista_; }

    // Names are unique by convention ("act" + class name) and found ignoring case.
    const QString& Name() const { return name_; }
    TnAction& SetName(const QString& name);

    // Path of menu folders separated by "\", each segment led by its sort number
    // ("20 Movimentos\10 Entradas"); the numbers order the menu and are not shown.
    const QString& Category() const { return category_; }
    TnAction& SetCategory(const QString& category);
    const QString& Caption() const { return caption_; }
    TnAction& SetCaption(const QString& caption);
    const QString& Hint() const { return hint_; }
    TnAction& SetHint(const QString& hint);

    const TnExecutarAcao& OnExecute() const { return onExecute_; }
    TnAction& SetOnExecute(TnExecutarAcao handler);
    // Runs the execute handler with this action as sender; false when there is none.
    virtual bool Execute();

    // Order inside its folder; negative: after the ordered entries, in creation order.
    int MenuIndex() const { return menuIndex_; }
    TnAction& SetMenuIndex(int index);
    // A separator goes before the entry.
    bool MenuSeparador() const { return menuSeparador_; }
    TnAction& SetMenuSeparador(bool on);
    // Off: no menu entry; the action is reached by name only.
    bool CriarMenu() const { return criarMenu_; }
    TnAction& SetCriarMenu(bool on);
    // On: offered in the web edition.
    bool CriarHTTP() const { return criarHTTP_; }
    TnAction& SetCriarHTTP(bool on);
    // On: the rights administration grants or refuses it per user (see HashMestre).
    bool ControlaDireito() const { return controlaDireito_; }
    TnAction& SetControlaDireito(bool on);
    // On: running it is written to the database log.
    bool LogarDB() const { return logarDB_; }
    TnAction& SetLogarDB(bool on);
    // A second true/false option that builders set on their program's own entry; kept for the
    // screens, which decide what it shows.
    bool OpcaoAdicional() const { return opcaoAdicional_; }
    TnAction& SetOpcaoAdicional(bool on);

    // Key text as Qt writes it ("Ctrl+E", "Shift+Ctrl+F12"); empty: none.
    const QString& ShortCut() const { return shortCut_; }
    TnAction& SetShortCut(const QString& shortCut);
    // The numeric form some declarations carry: a virtual-key code plus 0x2000 Shift, 0x4000
    // Ctrl and 0x8000 Alt (16453 is Ctrl+E).
    TnAction& SetShortCut(int codigo);
    int ImageIndex() const { return imageIndex_; }  // -1: none
    TnAction& SetImageIndex(int index);
    int Tag() const { return tag_; }
    TnAction& SetTag(int tag);

    // The tax tag ("ICMS/SC", "SIMPLESFED", "custom").
    const QString& DadoAdicional() const { return dadoAdicional_; }
    TnAction& SetDadoAdicional(const QString& dado);
    // The work-area class the action opens inside; empty: a screen of its own.
    const QString& AreaTrabalho() const { return areaTrabalho_; }
    TnAction& SetAreaTrabalho(const QString& classe);
    // The selection keys the opened module checks ("CodigoEmpresa;CodigoEstab").
    const QString& VerificaSelecao() const { return verificaSelecao_; }
    TnAction& SetVerificaSelecao(const QString& selecao);

    // The hash of the master action's name (TnActionList::GetHashComp); 0: none. A tied action
    // follows its master's rights.
    quint32 HashMestre() const { return hashMestre_; }
    TnAction& SetHashMestre(quint32 hash);
    // Ties the action to the action of that name.
    TnAction& SetAcaoMestre(const QString& nomeAcaoMestre);

    bool Enabled() const { return enabled_; }
    TnAction& SetEnabled(bool on);
    bool Visible() const { return visible_; }
    TnAction& SetVisible(bool on);

  private:
    friend class TnActionList;
    TnActionList& lista_;
    quint64 sequencia_ = 0;  // creation order inside the list
    QString name_;
    QString category_;
    QString caption_;
    QString hint_;
    TnExecutarAcao onExecute_;
    int menuIndex_ = -1;
    bool menuSeparador_ = false;
    bool criarMenu_ = true;
    bool criarHTTP_ = false;
    bool controlaDireito_ = true;
    bool logarDB_ = true;
    bool opcaoAdicional_ = false;
    QString shortCut_;
    int imageIndex_ = -1;
    int tag_ = 0;
    QString dadoAdicional_;
    QString areaTrabalho_;
    QString verificaSelecao_;
    quint32 hashMestre_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
};

// The actions of a program or a screen, in creation order, found by name ignoring case through
// a hash index. Meant for one thread (the one that builds and shows the menus).
class TnActionList {
  public:
    TnActionList();
    ~TnActionList();
    TnActionList(const TnActionList&) = delete;
    TnActionList& operator=(const TnActionList&) = delete;

    // A new action of kind T (TnAction or a standard action), owned by the list.
    template <class T = TnAction>
    T& Criar() {
        static_assert(std::is_base_of_v<TnAction, T>, "actions derive from TnAction");
        auto action = std::make_unique<T>(TnAction::Criacao(*this));
        T& result = *action;
        adicionar(std::move(action));
        return result;
    }
    // The menu action of a class: named "act" + class name, with the execute handler and the
    // class's selection-check text.
    TnAction& CriarAction(const TnClasseAcao& classe, const TnExecutarAcao& onExecute);

    // The first action created under that name, ignoring case; null when there is none.
    TnAction* FindAction(const QString& nome) const;
    // The first action whose name has that hash; null when there is none.
    TnAction* FindActionHash(quint32 hash) const;
    // The name under which the action's user right is kept: its master's name when it is tied
    // to a master present in the list, else its own.
    QString NomeDireito(const TnAction& action) const;

    int Count() const { return static_cast<int>(acoes_.size()); }
    TnAction& Action(int index) const { return *acoes_.at(static_cast<size_t>(index)); }
    void Clear();

    static const TnHashComp& GetHashComp();

  private:
    friend class TnAction;
    void adicionar(std::unique_ptr<TnAction> action);
    void renomeada(TnAction& action, const QString& nomeAnterior);

    std::vector<std::unique_ptr<TnAction>> acoes_;
    quint64 proximaSequencia_ = 1;
    QHash<QString, QList<TnAction*>> porNome_;  // key: name upper case
    QHash<quint32, QList<TnAction*>> porHash_;  // key: hash of the name
};
