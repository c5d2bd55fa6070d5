#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

#include "framework/runner/Nutilprojeto.h"

class QTextStream;

// Runs one process by class name without a screen, for people and scripts:
//   vorb processo <Classe> --empresa N --estab N --inicio dd/mm/aaaa --fim dd/mm/aaaa
//                 [--param alias=valor]... [--usuario nome] [--arquivo banco.fdb]
// The run is the program's own (database conversion, login, selection, libraries the main form
// allows), with the process run by the framework (ExecucaoProcesso.h) instead of the message
// loop. Questions are not asked (no screen): each takes its default answer, as the dialogs
// service's rule says. The message tree is printed to the standard output; progress and errors go
// to the standard error.
//
// The password is read from the environment variable VORB_SENHA, or else from the standard input
// (one line; not echoed on a terminal). It is never taken from the command line, which other
// users of the machine can see.
namespace vorb::headless {

inline constexpr int SaidaOk = 0;
inline constexpr int SaidaErro = 1;       // an error message in the tree, a failure, a refused login
inline constexpr int SaidaUso = 2;        // the command line is wrong (unknown option, class or parameter)
inline constexpr int SaidaCancelada = 3;  // the run was cancelled

inline const QString ComandoProcesso = QStringLiteral("processo");

struct PedidoProcesso {
    QString classe;
    Nutilprojeto::SelecaoProjeto selecao;
    QList<QPair<QString, QString>> parametros;  // alias, text, in the order given
    QString usuario;                            // default: the administrator
    QString arquivoBanco;  // an embedded Firebird file instead of the configured database
};

// Reads the arguments that follow "processo". A wrong command line raises EnError saying what to
// correct.
PedidoProcesso LerPedidoProcesso(const QStringList& argumentos);

// Runs the request's process in the current session (logged in, selection taken): creates it by
// name (refused when the user lacks the right to it), starts from its declared defaults and the
// selection's values (what the user typed last on the screen is not used, nor changed), sets the
// parameters as texts, runs it and writes its message tree to `saida`. Answers the exit code.
int ExecutarPedido(const PedidoProcesso& pedido, QTextStream& saida, QTextStream& erros);

// The whole sub-command; `argumentos` are the program's arguments after "processo". `classeMenu`
// is the program's main form, asked which libraries to open; empty (or not registered): every
// library opens.
int ExecutarComandoProcesso(const QStringList& argumentos, const QString& classeMenu = QString());

// The description of the sub-command for --help.
QString TextoAjuda();

// A password read as one line from the file descriptor (0: the standard input; a terminal does
// not echo it), after writing `pedido` to the standard error. Nothing when a signal ended the
// wait. A password comes this way or from the environment, never from the command line, which
// every user of the machine can see.
std::optional<QString> LerSenha(int descritor, const QString& pedido);

}  // namespace vorb::headless
