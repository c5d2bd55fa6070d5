#include "cfop/expressions/VorbFieldExpressionsComum.h"

#include <QRegularExpression>

#include "framework/core/DateText.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/db/SqlLiteral.h"
#include "framework/expr/ValoresExpressao.h"

using namespace Qt::StringLiterals;

namespace vorb::field_expressions_common {

QDate dataZero() {
    return QDate(1899, 12, 30);
}

bool vazio(const QStringList& argumentos, int indice) {
    return argumentos.value(indice).isEmpty();
}

int inteiro(const QStringList& argumentos, int indice) {
    return Nutil::StrToIntDef(argumentos.value(indice), 0);
}

qint64 inteiro64(const QStringList& argumentos, int indice) {
    return Nutil::StrToInt64Def(argumentos.value(indice), 0);
}

double numero(const QStringList& argumentos, int indice) {
    return Nutil::nStrToFloatDef(argumentos.value(indice), 0);
}

QDate data(const QStringList& argumentos, int indice) {
    return Nutil::StrToDateDef(argumentos.value(indice), dataZero());
}

int inteiroEstrito(const QStringList& argumentos, int indice) {
    return Nutil::StrToInt(argumentos.value(indice));
}

QString literal(int valor) {
    return Nutil::ValorParaSQL(QVariant(valor));
}
QString literal(qint64 valor) {
    return Nutil::ValorParaSQL(QVariant(valor));
}
QString literalChave(double chave) {
    return Nutil::ValorParaSQL(QVariant(chave));
}
QString literal(const QDate& valor) {
    return Nutil::ValorParaSQL(QVariant(valor));
}
QString literalTexto(const QString& valor) {
    return Nutil::ValorParaFiltro(QVariant(valor), Nutil::SqlLiteralKind::Text);
}

QString sufixoLivro(const QString& movimento) {
    const QString sufixo = movimento.trimmed().toUpper();
    if (sufixo == u"ENT"_s || sufixo == u"SAI"_s) return sufixo;
    throw EnError(u"Movimento \"%1\" inválido: informe ENT ou SAI."_s.arg(movimento));
}

QString nomeColuna(const QString& coluna) {
    static const QRegularExpression identificador(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    const QString nome = coluna.trimmed();
    if (!identificador.match(nome).hasMatch())
        throw EnError(u"Nome de coluna \"%1\" inválido na expressão."_s.arg(coluna));
    return nome;
}

QString texto(const QVariant& valor) {
    return Nfieldexpressions_u::TextoArgumento(valor);
}

double valorNumerico(const QVariant& valor) {
    if (valor.typeId() == QMetaType::QDate) return static_cast<double>(dataZero().daysTo(valor.toDate()));
    if (valor.typeId() == QMetaType::QDateTime)
        return static_cast<double>(dataZero().daysTo(valor.toDateTime().date()));
    return Nutil::VarToFloatDef(valor, 0);
}

QDate valorData(const QVariant& valor) {
    if (valor.typeId() == QMetaType::QDate && valor.toDate().isValid()) return valor.toDate();
    if (valor.typeId() == QMetaType::QDateTime && valor.toDateTime().isValid())
        return valor.toDateTime().date();
    return dataZero();
}

CondicaoSql condicaoChaveEmpresaEstab(const QString& sufixo, const QStringList& argumentos) {
    CondicaoSql condicao;
    condicao.e(u"CHAVELCTOFIS"_s + sufixo, numero(argumentos, 0))
        .e(u"CODIGOEMPRESA"_s, inteiro(argumentos, 1));
    if (argumentos.size() > 2 && !argumentos.at(2).trimmed().isEmpty())
        condicao.e(u"CODIGOESTAB"_s, inteiro(argumentos, 2));
    return condicao;
}

}  // namespace vorb::field_expressions_common
