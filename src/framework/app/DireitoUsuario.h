#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <memory>

class TnAction;
class TnActionList;

// User rights.
//
// A right is an action under rights control (TnAction::ControlaDireito): a menu action, whose
// right lets the user open its class, or an action declared only to be a right (the fiscal
// module's "DireitoLctoConferencia" and its siblings). The administration grants or refuses
// each one per user (table DIREITOUSUARIO); a right's value is one character and '8' grants.
//
// - While the rights control is off (the switch ControlarDireitosUsuario of the settings, off
//   by default) or suspended, every right counts as held.
// - An administrator holds every right; a session without a logged user holds none.
// - A detail or work-area action tied to its master (HashMestre) follows the master's right.
class TnDMDireitoUsuario {
  public:
    static constexpr QChar Concedido = QLatin1Char('8');
    static constexpr QChar Negado = QLatin1Char('0');
    // The settings switch (TnConfig) that puts the rights control on.
    static const QString SwitchControle;

    TnDMDireitoUsuario();
    ~TnDMDireitoUsuario();
    TnDMDireitoUsuario(const TnDMDireitoUsuario&) = delete;
    TnDMDireitoUsuario& operator=(const TnDMDireitoUsuario&) = delete;

    // The setting, unless the checks are suspended for the moment.
    bool ControleLigado() const;
    void SetControleSuspenso(bool suspenso);

    // The logged user's value of the right (name ignoring case).
    QChar PegarDireito(const QString& nomeDireito);
    bool TemDireito(const QString& nomeDireito) { return PegarDireito(nomeDireito) == Concedido; }
    // Whether the logged user is an administrator (false without a logged user).
    bool EhAdministrador();

    // Grants or refuses a right to a user ('8' grants); Negado removes the row.
    void GravarDireito(int codigoUsuario, const QString& nomeDireito, QChar valor);
    // Forgets what was read, so that the next question reads the database again.
    void Recarregar();

    // Whether the logged user may create the class: the right of the action given, else of the
    // class's action "act" + class name in the program's action list (a "...Cloud" or "...Temp"
    // variant without an action of its own takes the desktop class's). A class without an action,
    // or whose action is not under rights control, may always be created.
    bool PodeCriar(const QString& nomeClasse, const TnAction* acao = nullptr);

    // The rights the administration offers: the actions of the list under rights control that
    // do not follow a master, in list order.
    static QList<const TnAction*> DireitosDisponiveis(const TnActionList& lista);

  private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

namespace Ndmdireitousuario_u {
// The rights service of the process.
TnDMDireitoUsuario& nDMDireitoUsuario();
}  // namespace Ndmdireitousuario_u
