#pragma once

#include <QString>
#include <concepts>
#include <functional>

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"

// The menu actions of the registered classes.
//
// A class that offers actions has the class operation
//   static void GerarPrincAction(TnActionList& _AActionList, const TnExecutarAcao& _AOnExecute,
//                                const TnPerModulos& _AModulos, const TnClasseAcao& _AClasse);
// and registers it beside its class registration:
//   VORB_REGISTRAR_CLASSE(TVorbDMCFOP)
//   VORB_REGISTRAR_ACOES(TVorbDMCFOP)
// _AClasse is the class on which the operation runs: a subclass that does not declare its own
// GerarPrincAction runs its base's with its own name ("act" + its name) and its own
// PegarVerificaSelecao (a static operation of the class, when it has one). The operation builds
// its actions only for the members of its own module set that meet _AModulos.
namespace Nutilform {

using GeradorAcoesClasse =
    std::function<void(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos)>;

// Counted like the class registry: the builder stays until unregistered as many times.
void RegistrarGerarPrincAction(const QString& nomeClasse, GeradorAcoesClasse gerador);
void DesregistrarGerarPrincAction(const QString& nomeClasse);
bool TemGerarPrincAction(const QString& nomeClasse);

// Runs GerarPrincAction of every class of the class registry that has one, in class-name order.
// A builder whose class is not registered (or no longer) builds nothing.
void GerarPrincActions(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos);

// The program's action list: the one the main form fills and shows, where rights and menu paths
// are looked up.
TnActionList& ActionListSistema();

template <class T>
QString PegarVerificaSelecaoClasse() {
    if constexpr (requires {
                      { T::PegarVerificaSelecao() } -> std::convertible_to<QString>;
                  })
        return T::PegarVerificaSelecao();
    else
        return QString();
}

template <class T>
class RegistroGerarPrincAction {
  public:
    explicit RegistroGerarPrincAction(const char* nome) : nome_(QString::fromLatin1(nome)) {
        RegistrarGerarPrincAction(nome_, [nome = nome_](TnActionList& lista, const TnExecutarAcao& onExecute,
                                                        const TnPerModulos& modulos) {
            T::GerarPrincAction(lista, onExecute, modulos,
                                TnClasseAcao{nome, PegarVerificaSelecaoClasse<T>()});
        });
    }
    ~RegistroGerarPrincAction() { DesregistrarGerarPrincAction(nome_); }
    RegistroGerarPrincAction(const RegistroGerarPrincAction&) = delete;
    RegistroGerarPrincAction& operator=(const RegistroGerarPrincAction&) = delete;

  private:
    QString nome_;
};

}  // namespace Nutilform

// Menu paths and actions of the program by name, for messages and shortcuts. A name that no
// action has gives an empty text or null, and no message.
namespace Trusksfuncoes_u {

// Where the action is in the menu (CaminhoMenu): "Movimentos > Entradas > Lançamentos de Entradas".
QString GetMenuAction(const QString& nomeAcao);
QString GetCaptionAction(const QString& nomeAcao);
TnAction* GetActionSistema(const QString& nomeAcao);

}  // namespace Trusksfuncoes_u

#define VORB_REGISTRAR_ACOES(Classe)                                                                    \
    namespace {                                                                                         \
    const ::Nutilform::RegistroGerarPrincAction<Classe> vorbRegistroGerarPrincAction_##Classe(#Classe); \
    }
