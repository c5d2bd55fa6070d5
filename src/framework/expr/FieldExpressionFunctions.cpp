#include "framework/expr/FieldExpressionFunctions.h"

#include <QMutexLocker>
#include <algorithm>

#include "framework/core/Log.h"
#include "framework/expr/ValoresExpressao.h"

using namespace Qt::StringLiterals;

bool TnFieldExpressionFunctions::RegisterFunction(const QString& nome, FuncaoExpressao funcao) {
    QMutexLocker trava(&mutex_);
    Registro& registro = funcoes_[nome.trimmed().toUpper()];
    ++registro.vezes;
    if (registro.funcao) return false;
    registro.funcao = std::move(funcao);
    return true;
}

bool TnFieldExpressionFunctions::existe(const QString& nome) const {
    return registros(nome) > 0;
}

int TnFieldExpressionFunctions::registros(const QString& nome) const {
    QMutexLocker trava(&mutex_);
    return funcoes_.value(nome.trimmed().toUpper()).vezes;
}

QStringList TnFieldExpressionFunctions::nomes() const {
    QMutexLocker trava(&mutex_);
    QStringList resultado = funcoes_.keys();
    std::sort(resultado.begin(), resultado.end());
    return resultado;
}

std::optional<QVariant> TnFieldExpressionFunctions::chamar(const QString& nome,
                                                           const QStringList& argumentos) const {
    FuncaoExpressao funcao;
    {
        QMutexLocker trava(&mutex_);
        funcao = funcoes_.value(nome.trimmed().toUpper()).funcao;
    }
    if (!funcao) return std::nullopt;
    return funcao(argumentos);  // outside the lock: a function may evaluate expressions itself
}

bool TnBaseFieldExpressions::registrarFuncao(const QString& nome, FuncaoExpressao funcao) {
    return Nfieldexpressions_u::FieldExpressionFunctions().RegisterFunction(nome, std::move(funcao));
}

namespace Nfieldexpressions_u {

TnFieldExpressionFunctions& FieldExpressionFunctions() {
    static TnFieldExpressionFunctions tabela;
    return tabela;
}

QString TextoLogChamada(const QString& nome, const QStringList& argumentos, const QVariant& resultado) {
    return nome + u'(' + argumentos.join(u',') + u"):"_s +
           TextoDoValor(resultado).value_or(u"erroConversao"_s);
}

void LogarChamada(const QString& nome, const QStringList& argumentos, const QVariant& resultado) {
    if (Nutil::EhLogDebug()) Nutil::LogDebug(TextoLogChamada(nome, argumentos, resultado));
}

FuncaoExpressao ComLogDeChamada(const QString& nomeNoLog, FuncaoExpressao funcao) {
    return [nomeNoLog, funcao = std::move(funcao)](const QStringList& argumentos) {
        QVariant resultado = funcao(argumentos);
        LogarChamada(nomeNoLog, argumentos, resultado);
        return resultado;
    };
}

}  // namespace Nfieldexpressions_u
