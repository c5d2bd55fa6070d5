#pragma once

#include <QString>

class TnDMPowerParam;

// The framework's run of a process started by a person (its screen's run button, a menu action
// that runs at once, the command line). Processes are created by name with Nutilform::CriarDM or
// CriarDMNovo<TnDMPowerParam>.
//
// The run, in this order:
// 1. the message tree is emptied (unless the options keep it);
// 2. ValidarDado; the values typed are remembered for this user (unless the options say not);
// 3. AntesExecutareAbrirTransacao, where a process asks its confirmation after the inherited step;
// 4. the process bracket: when the inherited step of 3 ran and the connection is open, write
//    transaction 1 is started now, after the questions, so that no question is ever put while
//    the bracket is open, and a declined question (a silent Abort) happens before anything is
//    written;
// 5. Executar, inside the bracket; the bracket is committed when it returns.
// A failure anywhere rolls the bracket back (the database is left as it was before the run) and
// is reported under the process's node (EmpItem; the top of the tree when none): the node gets
// the error icon and an error message (kind 0) with the failure's text. A cancel
// (EnOperacaoCancelada) is reported as a warning (kind 1) instead. A silent abort reports nothing.
// Nothing is raised to the caller: the result tells what happened.
namespace vorb::process_run {

enum class SituacaoExecucao {
    Concluida,  // Executar returned and the bracket was committed
    Abortada,   // a silent abort (a question declined): nothing reported
    Cancelada,  // EnOperacaoCancelada: reported as a warning
    Falhou,     // any other failure: reported as an error
};

struct ResultadoExecucao {
    SituacaoExecucao situacao = SituacaoExecucao::Concluida;
    QString mensagem;   // the text reported (empty when concluded or aborted)
    QString parametro;  // the alias an EnParam named: the screen leads the user there

    bool Concluida() const { return situacao == SituacaoExecucao::Concluida; }
};

struct OpcoesExecucao {
    bool limparMensagens = true;
    // Off in runs that should not change what the user finds on the screen next time (the
    // command line).
    bool lembrarParametros = true;
};

ResultadoExecucao ExecutarProcesso(TnDMPowerParam& processo, const OpcoesExecucao& opcoes = {});

}  // namespace vorb::process_run
