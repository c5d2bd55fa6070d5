#pragma once

#include <QString>
#include <initializer_list>

#include "framework/app/TnAction.h"

class TnPerModulos;

namespace vorb::actions {

// How a module's action shows in the program: its menu place, rights and flags.
struct AcaoModulo {
    QString categoria{};  // "10 Cadastros\50 -Alíquotas"
    QString caption{};
    int ordem = -1;
    bool menu = true;     // off: reached by name only
    bool direito = true;  // off: free of user-rights control
    bool web = false;     // offered in the web edition
    bool separador = false;
    int imagem = -1;
    bool opcaoAdicional = false;  // the second action flag
    QString acaoMestre{};         // the action whose rights this one follows
};

// The action "act" + class with the class's selection text; null when the module set lacks
// this program's member.
TnAction* criarAcao(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos,
                    const TnClasseAcao& classe, const AcaoModulo& acao);

// A right that the administration grants per user: an action under rights control without a
// menu entry of its own.
struct DireitoUsuario {
    const char* nome;    // "DireitoLctoConferencia"
    const char* titulo;  // what the administration reads, UTF-8
};

// Declares the rights in the category; a name the list holds already is left as it is.
void declararDireitos(TnActionList& lista, const QString& categoria,
                      std::initializer_list<DireitoUsuario> direitos);

}  // namespace vorb::actions
