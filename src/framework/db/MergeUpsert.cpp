#include "framework/db/MergeUpsert.h"

#include <QStringList>
#include <functional>

#include "framework/db/SqlExpander.h"

using namespace Qt::StringLiterals;

namespace {

using Tipo = SqlToken::Tipo;

struct Atribuicao {
    QString coluna;  // the target column, without qualifier
    QString valor;
};

bool ehSimbolo(const QString& texto, const SqlToken& t, QChar c) {
    return t.tipo == Tipo::Simbolo && texto.at(t.inicio) == c;
}

bool ehNome(const SqlToken& t) {
    return t.tipo == Tipo::Palavra || t.tipo == Tipo::IdentificadorAspas;
}

QString semQualificador(const QString& coluna) {
    const qsizetype ponto = coluna.lastIndexOf(u'.');
    return (ponto < 0 ? coluna : coluna.mid(ponto + 1)).trimmed();
}

// Compares names as the servers do for unquoted identifiers.
QString chave(const QString& texto) {
    QString sem = texto;
    sem.remove(u' ');
    return sem.toUpper();
}

// Replaces every "alias.NAME" outside literals and comments by troca(NAME).
QString trocarReferencias(const QString& expr, const QString& alias,
                          const std::function<QString(const QString&)>& troca) {
    const QVector<SqlToken> tokens = tokenizarSql(expr);
    QString saida;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SqlToken& t = tokens[i];
        const bool qualificado = i > 0 && ehSimbolo(expr, tokens[i - 1], u'.');
        if (ehNome(t) && !qualificado && i + 2 < tokens.size() && ehSimbolo(expr, tokens[i + 1], u'.') &&
            ehNome(tokens[i + 2]) && expr.mid(t.inicio, t.tamanho).compare(alias, Qt::CaseInsensitive) == 0) {
            saida += troca(expr.mid(tokens[i + 2].inicio, tokens[i + 2].tamanho));
            i += 2;
            continue;
        }
        saida += QStringView(expr).mid(t.inicio, t.tamanho);
    }
    return saida;
}

bool ehOperandoSimples(const QString& expr) {
    for (const SqlToken& t : tokenizarSql(expr.trimmed()))
        if (!ehNome(t) && t.tipo != Tipo::Numero && t.tipo != Tipo::Literal &&
            !ehSimbolo(expr.trimmed(), t, u'.'))
            return false;
    return true;
}

QString comParenteses(const QString& expr) {
    return ehOperandoSimples(expr) ? expr : u"("_s + expr + u")"_s;
}

QString semOnInicial(const QString& condicao) {
    const QString c = condicao.trimmed();
    if (c.size() > 3 && c.left(2).compare(u"ON"_s, Qt::CaseInsensitive) == 0 && c.at(2).isSpace())
        return c.mid(3).trimmed();
    return c;
}

class Montador {
  public:
    Montador(const QString& tabela, const QString& colunas, const QString& valores) : tabela_(tabela) {
        colunas_ = dividirNoNivelSuperior(colunas);
        valores_ = dividirNoNivelSuperior(valores);
        if (!valores_.isEmpty() && valores_.size() != colunas_.size())
            erro(u"%1 colunas e %2 valores a inserir"_s.arg(QString::number(colunas_.size()),
                                                            QString::number(valores_.size())));
    }

    [[noreturn]] void erro(const QString& motivo) const {
        throw SqlTextError(u"Merge/upsert de %1: %2"_s.arg(tabela_, motivo));
    }

    const QStringList& colunas() const { return colunas_; }
    const QStringList& valores() const { return valores_; }

    QVector<Atribuicao> atribuicoes(const QString& texto) const {
        QVector<Atribuicao> lista;
        for (const QString& parte : dividirNoNivelSuperior(texto)) {
            qsizetype igual = -1;
            int profundidade = 0;
            for (const SqlToken& t : tokenizarSql(parte)) {
                if (ehSimbolo(parte, t, u'(')) ++profundidade;
                if (ehSimbolo(parte, t, u')')) --profundidade;
                if (profundidade == 0 && ehSimbolo(parte, t, u'=')) {
                    igual = t.inicio;
                    break;
                }
            }
            if (igual <= 0) erro(u"atribuição sem \"coluna =\": \"%1\""_s.arg(parte));
            lista.append(Atribuicao{semQualificador(parte.left(igual)), parte.mid(igual + 1).trimmed()});
        }
        return lista;
    }

    // The value inserted into a column, or an empty text.
    QString valorDaColuna(const QString& coluna) const {
        for (qsizetype i = 0; i < colunas_.size() && i < valores_.size(); ++i)
            if (chave(semQualificador(colunas_[i])) == chave(coluna)) return valores_[i];
        return QString();
    }

    // The column into which a value is inserted, or an empty text.
    QString colunaDoValor(const QString& valor) const {
        for (qsizetype i = 0; i < colunas_.size() && i < valores_.size(); ++i)
            if (chave(valores_[i]) == chave(valor)) return semQualificador(colunas_[i]);
        return QString();
    }

    static QString juntar(const QVector<Atribuicao>& lista) {
        QStringList partes;
        for (const Atribuicao& a : lista) partes.append(a.coluna + u" = "_s + a.valor);
        return partes.join(u", "_s);
    }

  private:
    QString tabela_;
    QStringList colunas_;
    QStringList valores_;
};

}  // namespace

void TMergeUpsert::getComum(const QString& tabela, const QString& aliasDestino, const QString& colunas,
                            const QString& selectOrigem) {
    tabela_ = tabela.trimmed();
    aliasDestino_ = aliasDestino.trimmed();
    colunas_ = colunas;
    selectOrigem_ = selectOrigem.trimmed();
}

void TMergeUpsert::getMerge(const QString& aliasOrigem, const QString& condicao, const QString& valoresInsert,
                            const QString& atribuicoesUpdate) {
    aliasOrigem_ = aliasOrigem.trimmed();
    condicao_ = semOnInicial(condicao);
    valoresInsert_ = valoresInsert;
    atribuicoesUpdate_ = atribuicoesUpdate;
}

void TMergeUpsert::getUpsert(const QString& atribuicoesExcluded, const QString& nomeConstraint,
                             const QString& colunasConflito) {
    atribuicoesExcluded_ = atribuicoesExcluded;
    nomeConstraint_ = nomeConstraint.trimmed();
    colunasConflito_ = colunasConflito.trimmed();
}

QString TMergeUpsert::toSQL(TipoCon kind) const {
    Montador m(tabela_, colunas_, valoresInsert_);
    if (kind != TipoCon::Firebird && kind != TipoCon::PostgreSql)
        m.erro(u"servidor não suportado (tipo de conexão %1)"_s.arg(int(kind)));
    if (tabela_.isEmpty()) m.erro(u"falta a tabela (getComum)"_s);
    if (selectOrigem_.isEmpty()) m.erro(u"falta o SELECT de origem (getComum)"_s);
    if (aliasOrigem_.isEmpty()) m.erro(u"falta o alias da origem (getMerge)"_s);
    if (m.colunas().isEmpty()) m.erro(u"falta a lista de colunas (getComum)"_s);

    const bool insere = !m.valores().isEmpty();
    const QVector<Atribuicao> doMerge = m.atribuicoes(atribuicoesUpdate_);
    const QVector<Atribuicao> doUpsert = m.atribuicoes(atribuicoesExcluded_);
    if (!insere && doMerge.isEmpty() && doUpsert.isEmpty()) m.erro(u"nada a inserir nem a atualizar"_s);
    const QString origem = u"(%1) %2"_s.arg(selectOrigem_, aliasOrigem_);
    const QString destino = aliasDestino_.isEmpty() ? tabela_ : tabela_ + u" "_s + aliasDestino_;

    // The assignments over the source alias: as given, or derived from the EXCLUDED ones, where
    // EXCLUDED.X is the value that the insert would give X.
    auto atribuicoesDaOrigem = [&]() {
        if (!doMerge.isEmpty() || doUpsert.isEmpty()) return doMerge;
        QVector<Atribuicao> lista;
        for (const Atribuicao& a : doUpsert) {
            const QString valor = trocarReferencias(a.valor, u"EXCLUDED"_s, [&](const QString& x) {
                const QString inserido = m.valorDaColuna(x);
                return inserido.isEmpty() ? aliasOrigem_ + u"."_s + x : comParenteses(inserido);
            });
            lista.append(Atribuicao{a.coluna, valor});
        }
        return lista;
    };

    if (kind == TipoCon::Firebird) {
        if (condicao_.isEmpty()) m.erro(u"falta a condição de correspondência (getMerge)"_s);
        QString sql = u"MERGE INTO %1 USING %2 ON (%3)"_s.arg(destino, origem, condicao_);
        const QVector<Atribuicao> atualizar = atribuicoesDaOrigem();
        if (!atualizar.isEmpty()) sql += u" WHEN MATCHED THEN UPDATE SET "_s + Montador::juntar(atualizar);
        if (insere)
            sql += u" WHEN NOT MATCHED THEN INSERT (%1) VALUES (%2)"_s.arg(m.colunas().join(u", "_s),
                                                                           m.valores().join(u", "_s));
        return sql;
    }

    const QString destinoPg = aliasDestino_.isEmpty() ? tabela_ : tabela_ + u" AS "_s + aliasDestino_;
    if (!insere) {
        if (condicao_.isEmpty()) m.erro(u"falta a condição de correspondência (getMerge)"_s);
        return u"UPDATE %1 SET %2 FROM %3 WHERE %4"_s.arg(destinoPg, Montador::juntar(atribuicoesDaOrigem()),
                                                          origem, condicao_);
    }

    // The assignments over EXCLUDED: as given, or derived from the merge ones, where a source
    // column becomes the EXCLUDED column into which the insert puts it as it is; a source column
    // that no column receives unchanged has no EXCLUDED counterpart, and the caller must give the
    // EXCLUDED assignments.
    QVector<Atribuicao> atualizar = doUpsert;
    if (atualizar.isEmpty()) {
        for (const Atribuicao& a : doMerge) {
            const QString valor = trocarReferencias(a.valor, aliasOrigem_, [&](const QString& x) {
                const QString coluna = m.colunaDoValor(aliasOrigem_ + u"."_s + x);
                if (coluna.isEmpty())
                    m.erro(u"%1.%2 da atribuição \"%3 = %4\" não é inserido em coluna alguma"_s.arg(
                        aliasOrigem_, x, a.coluna, a.valor));
                return u"EXCLUDED."_s + coluna;
            });
            atualizar.append(Atribuicao{a.coluna, valor});
        }
    }
    QString sql = u"INSERT INTO %1 (%2) SELECT %3 FROM %4"_s.arg(destinoPg, m.colunas().join(u", "_s),
                                                                 m.valores().join(u", "_s), origem);
    QString alvo;
    if (!colunasConflito_.isEmpty()) {
        alvo = u" (%1)"_s.arg(colunasConflito_);
    } else if (!nomeConstraint_.isEmpty()) {
        alvo = u" ON CONSTRAINT "_s + nomeConstraint_;
    }
    if (atualizar.isEmpty()) return sql + u" ON CONFLICT"_s + alvo + u" DO NOTHING"_s;
    if (alvo.isEmpty()) m.erro(u"a atualização no PostgreSQL precisa do nome da chave (getUpsert)"_s);
    return sql + u" ON CONFLICT"_s + alvo + u" DO UPDATE SET "_s + Montador::juntar(atualizar);
}
