#include "framework/data/NutildbComandos.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Nutildb {

namespace {

QString parametro(QVariantList& valores, const QVariant& valor) {
    valores.append(valor);
    return u":p%1"_s.arg(valores.size() - 1);
}

QString condicaoChave(const ColunasValores& chave, QVariantList& valores) {
    QStringList partes;
    for (const auto& [coluna, valor] : chave) {
        if (!valor.isValid() || valor.isNull())
            partes.append(coluna + u" is null"_s);
        else
            partes.append(coluna + u" = "_s + parametro(valores, valor));
    }
    return partes.join(u" and "_s);
}

}  // namespace

ComandoLinha MontarInsert(const QString& tabela, const ColunasValores& colunas) {
    QVariantList valores;
    QStringList nomes;
    QStringList marcadores;
    for (const auto& [coluna, valor] : colunas) {
        nomes.append(coluna);
        marcadores.append(parametro(valores, valor));
    }
    return {u"insert into %1 (%2) values (%3)"_s.arg(tabela, nomes.join(u", "_s), marcadores.join(u", "_s)),
            ValoresSql(valores)};
}

ComandoLinha MontarUpdate(const QString& tabela, const ColunasValores& colunas, const ColunasValores& chave) {
    QVariantList valores;
    QStringList atribuicoes;
    for (const auto& [coluna, valor] : colunas)
        atribuicoes.append(coluna + u" = "_s + parametro(valores, valor));
    const QString condicao = condicaoChave(chave, valores);
    return {u"update %1 set %2 where %3"_s.arg(tabela, atribuicoes.join(u", "_s), condicao),
            ValoresSql(valores)};
}

ComandoLinha MontarDelete(const QString& tabela, const ColunasValores& chave) {
    QVariantList valores;
    const QString condicao = condicaoChave(chave, valores);
    return {u"delete from %1 where %2"_s.arg(tabela, condicao), ValoresSql(valores)};
}

ComandoLinha MontarExiste(const QString& tabela, const ColunasValores& chave) {
    QVariantList valores;
    const QString condicao = condicaoChave(chave, valores);
    return {u"select 1 from %1 where %2"_s.arg(tabela, condicao), ValoresSql(valores)};
}

}  // namespace Nutildb
