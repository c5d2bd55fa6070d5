#include "cfop/expressions/VorbFieldExpressions.h"

TVorbFieldExpressions& FieldExpressions() {
    static TVorbFieldExpressions instancia;
    return instancia;
}

namespace vorb::field_expressions_registry {

namespace {
QStringList& nomes() {
    static QStringList lista;
    return lista;
}
}  // namespace

int registrar(std::initializer_list<Funcao> funcoes) {
    TVorbFieldExpressions& instancia = FieldExpressions();
    int registradas = 0;
    for (const Funcao& funcao : funcoes) {
        const QString nome = QString::fromLatin1(funcao.nome).toUpper();
        const TVorbFieldExpressions::Operacao operacao = funcao.operacao;
        FuncaoExpressao chamada = [&instancia, operacao](const QStringList& argumentos) {
            return (instancia.*operacao)(argumentos);
        };
        if (funcao.nomeNoLog)
            chamada = Nfieldexpressions_u::ComLogDeChamada(QString::fromLatin1(funcao.nomeNoLog),
                                                           std::move(chamada));
        // A name another module library registered first keeps its function, which behaves alike.
        Nfieldexpressions_u::FieldExpressionFunctions().RegisterFunction(nome, std::move(chamada));
        nomes().append(nome);
        ++registradas;
    }
    return registradas;
}

const QStringList& nomesRegistrados() {
    return nomes();
}

}  // namespace vorb::field_expressions_registry
