#include "framework/db/CondicaoSql.h"

#include "framework/db/SqlLiteral.h"

using namespace Qt::StringLiterals;

void CondicaoSql::juntar(const QString& parte) {
    if (!texto_.isEmpty()) texto_ += u" and "_s;
    texto_ += parte;
}

CondicaoSql& CondicaoSql::e(const QString& coluna, const QVariant& valor, const QString& op) {
    const QString comparacao = vorb::sql_literal::operadorComparacao(op);
    if (vorb::sql_literal::valorNulo(valor) &&
        (comparacao == u"="_s || comparacao == u"<>"_s || comparacao == u"!="_s)) {
        juntar(coluna + (comparacao == u"="_s ? u" is null"_s : u" is not null"_s));
        return *this;
    }
    // Names no caller's condition uses: the values go by name, so they mix with a caller's own.
    const QString nome = u"pCondicao%1"_s.arg(++parametros_);
    juntar(coluna + u' ' + comparacao + u" :"_s + nome);
    valores_.com(nome, valor);
    return *this;
}
