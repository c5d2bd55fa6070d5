#include "framework/data/NutildbComandos.h"

#include <QStringList>

namespace Nutildb {

namespace {

QString parametro(QVariantList& valores, const QVariant& valor) {
    valores.append(valor);
    return QStringLiteral(":p%1").arg(valores.size() - 1);
}

QString condicaoChave(const ColunasValores& chave, QVariantList& valores) {
    QStringList partes;
    for (const auto& [coluna, valor] : chave) {
        if (!valor.isValid() || valor.isNull())
            partes.append(coluna + QStringLiteral(" is null"));
        else
            partes.append(coluna + QStringLiteral(" = ") + parametro(valores, valor));
    }
    return partes.join(QStringLiteral(" and "));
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
    return {QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(tabela, nomes.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", "))),
            ValoresSql(valores)};
}

ComandoLinha MontarUpdate(const QString& tabela, const ColunasValores& colunas, const ColunasValores& chave) {
    QVariantList valores;
    QStringList atribuicoes;
    for (const auto& [coluna, valor] : colunas)
        atribuicoes.append(coluna + QStringLiteral(" = ") + parametro(valores, valor));
    const QString condicao = condicaoChave(chave, valores);
    return {QStringLiteral("update %1 set %2 where %3")
                .arg(tabela, atribuicoes.join(QStringLiteral(", ")), condicao),
            ValoresSql(valores)};
}

ComandoLinha MontarDelete(const QString& tabela, const ColunasValores& chave) {
    QVariantList valores;
    const QString condicao = condicaoChave(chave, valores);
    return {QStringLiteral("delete from %1 where %2").arg(tabela, condicao), ValoresSql(valores)};
}

ComandoLinha MontarExiste(const QString& tabela, const ColunasValores& chave) {
    QVariantList valores;
    const QString condicao = condicaoChave(chave, valores);
    return {QStringLiteral("select 1 from %1 where %2").arg(tabela, condicao), ValoresSql(valores)};
}

}  // namespace Nutildb
