#pragma once

#include <QString>
#include <QVariant>

#include "framework/db/ValoresSql.h"

// A condition of column comparisons joined by "and", with every value a bound parameter, for the
// single-value helpers and the statements that take a condition: the text depends only on the
// columns (and on which values are null), so it is the same from row to row and its prepared
// statement is reused.
//   CondicaoSql c;
//   c.e(u"CODIGOEMPRESA"_s, empresa).e(u"CODIGOPRODUTO"_s, produto);
//   TnDMSQLDataSet::PegarValorCampo(u"PRODUTO"_s, u"UNIDADEMEDIDA"_s, c.texto(), c.valores());
// A null value with "=" gives "COLUMN is null", with "<>" or "!=" "COLUMN is not null" (as
// Nutil::ValorParaSQL writes them). op is one of = <> != < <= > >= like, not like.
class CondicaoSql {
  public:
    CondicaoSql& e(const QString& coluna, const QVariant& valor, const QString& op = QStringLiteral("="));

    const QString& texto() const { return texto_; }
    const ValoresSql& valores() const { return valores_; }

  private:
    void juntar(const QString& parte);

    QString texto_;
    ValoresSql valores_;
    int parametros_ = 0;
};
