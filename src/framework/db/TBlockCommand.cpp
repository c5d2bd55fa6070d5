#include "framework/db/TBlockCommand.h"

#include "framework/core/Errors.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

QString MensagemFalhaGravacao(const QString& mensagemOriginal) {
    return u"Problema ao gravar os registros no Banco de Dados! Mensagem original: "_s + mensagemOriginal;
}

TBlockCommand::TBlockCommand(TipoCon tipo, int tamanhoBloco) : tipo_(tipo), tamanhoBloco_(tamanhoBloco) {}

void TBlockCommand::Add(const QString& sql) {
    if (!sql.trimmed().isEmpty()) comandos_.append(sql);
}

void TBlockCommand::GravarCommands() {
    if (comandos_.isEmpty()) return;
    TnDMConexao& connection = nDMConexao();
    connection.StartTransaction(1, true, false);
    try {
        connection.ExecuteDirect(comandos_);
        connection.Commit(1);
    } catch (const EnError& error) {
        connection.RollBack(1);
        throw EnError(MensagemFalhaGravacao(error.message()));
    }
    comandos_.clear();
}

void TBlockCommand::ExecutarComTransacao() {
    GravarCommands();
}

TAutoExecBlockCommand::TAutoExecBlockCommand(TipoCon tipo, int tamanhoBloco)
    : TBlockCommand(tipo, tamanhoBloco) {}

void TAutoExecBlockCommand::Add(const QString& sql) {
    TBlockCommand::Add(sql);
    if (Count() >= std::max(1, tamanhoBloco())) GravarCommands();
}
