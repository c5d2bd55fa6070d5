#include "framework/process/ExecucaoProcesso.h"

#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/db/TnDMConexao.h"
#include "framework/process/TnDMPowerParam.h"

using namespace Qt::StringLiterals;

// The framework's access to the run state of a process.
class ExecucaoProcessoInterna {
  public:
    static void iniciar(TnDMPowerParam& processo) {
        processo.validadoNaExecucao_ = false;
        processo.transacaoPedida_ = false;
    }
    static void validado(TnDMPowerParam& processo) { processo.validadoNaExecucao_ = true; }
    static bool transacaoPedida(const TnDMPowerParam& processo) { return processo.transacaoPedida_; }
};

namespace vorb::process_run {

namespace {

using Situacao = SituacaoExecucao;

ResultadoExecucao relatar(TnDMPowerParam& processo, Situacao situacao, const QString& mensagem,
                          const QString& parametro = QString()) {
    TnTreeNode* node = processo.EmpItem();
    if (situacao == Situacao::Cancelada) {
        Trusksfuncoes_u::SetarIconAviso(node);
        processo.MsgTree(tmAviso, mensagem, node);
    } else {
        Trusksfuncoes_u::SetarIconErro(node);
        processo.MsgTree(tmErro, mensagem, node);
    }
    Nutil::LogarSumario(u"%1: %2"_s.arg(processo.NomeModulo(), mensagem));
    return {situacao, mensagem, parametro};
}

}  // namespace

ResultadoExecucao ExecutarProcesso(TnDMPowerParam& processo, const OpcoesExecucao& opcoes) {
    TnDMConexao& conexao = nDMConexao();
    // The bracket this run opened and has not ended yet; rolled back by whatever leaves early.
    struct Colchete {
        TnDMPowerParam& processo;
        TnDMConexao& conexao;
        bool aberto = false;
        ~Colchete() {
            ExecucaoProcessoInterna::iniciar(processo);
            if (!aberto) return;
            try {
                if (conexao.InTransaction()) conexao.RollBack(1);
            } catch (const std::exception& erro) {
                Nutil::LogarSumario(u"%1: falha ao desfazer a transação do processo: %2"_s.arg(
                    processo.NomeModulo(), QString::fromUtf8(erro.what())));
            }
        }
    };

    if (opcoes.limparMensagens) processo.GetMsgTreeLista()->Limpar();
    ExecucaoProcessoInterna::iniciar(processo);
    try {
        Colchete colchete{processo, conexao};
        processo.ValidarDado();
        ExecucaoProcessoInterna::validado(processo);
        if (opcoes.lembrarParametros) processo.zvetPowerParam().GuardarValores(processo.NomeParametrosINI());
        processo.AntesExecutareAbrirTransacao();
        if (ExecucaoProcessoInterna::transacaoPedida(processo) && conexao.Conectado()) {
            conexao.StartTransaction(1, true, false);
            colchete.aberto = true;
        }
        processo.Executar();
        if (colchete.aberto) {
            conexao.Commit(1);
            colchete.aberto = false;
        }
        return {};
    } catch (const EnAbort&) {
        return {Situacao::Abortada, QString(), QString()};
    } catch (const EnOperacaoCancelada& erro) {
        return relatar(processo, Situacao::Cancelada, erro.message());
    } catch (const EnParam& erro) {
        return relatar(processo, Situacao::Falhou, erro.message(), erro.paramName());
    } catch (const EnError& erro) {
        return relatar(processo, Situacao::Falhou, erro.message());
    } catch (const std::exception& erro) {
        return relatar(processo, Situacao::Falhou, QString::fromUtf8(erro.what()));
    } catch (...) {
        return relatar(processo, Situacao::Falhou, u"Erro inesperado ao executar o processo."_s);
    }
}

}  // namespace vorb::process_run
