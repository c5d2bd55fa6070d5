#include "framework/ui/TratamentoErros.h"

#include "framework/app/Ndialogs.h"
#include "framework/core/Errors.h"
#include "framework/core/Log.h"

using namespace Qt::StringLiterals;

namespace Nutilform {

bool executarTratandoErros(const std::function<void()>& trabalho) {
    QString mensagem;
    try {
        trabalho();
        return true;
    } catch (const EnAbort&) {
        return false;
    } catch (const EnError& erro) {
        mensagem = erro.message();
    } catch (const std::exception& erro) {
        mensagem = QString::fromUtf8(erro.what());
        Nutil::LogarSumario(u"Erro: "_s + mensagem);
    }
    Ndialogs::nMessageDlg(mensagem, Ndialogs::TipoDialogo::Erro, {Ndialogs::BotaoOk});
    return false;
}

}  // namespace Nutilform
