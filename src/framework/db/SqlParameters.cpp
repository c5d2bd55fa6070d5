#include "framework/db/SqlParameters.h"

using namespace Qt::StringLiterals;

namespace {

using Tipo = SqlToken::Tipo;

QString normalizarNome(const QString& nome) {
    const QString semDoisPontos = nome.startsWith(u':') ? nome.mid(1) : nome;
    return semDoisPontos.trimmed().toUpper();
}

bool ehSimbolo(const QString& texto, const SqlToken& t, QChar c) {
    return t.tipo == Tipo::Simbolo && texto.at(t.inicio) == c;
}

}  // namespace

int SqlPreparado::indiceDe(const QString& nome) const {
    return int(nomes.indexOf(normalizarNome(nome)));
}

SqlPreparado extrairParametros(const QString& sql) {
    SqlPreparado preparado;
    preparado.original = sql;
    const QVector<SqlToken> tokens = tokenizarSql(sql);
    const qsizetype n = tokens.size();
    QString& texto = preparado.texto;
    texto.reserve(sql.size());
    bool temInterrogacao = false;
    for (qsizetype i = 0; i < n; ++i) {
        const SqlToken& t = tokens[i];
        if (ehSimbolo(sql, t, u':')) {
            if (i + 1 < n && ehSimbolo(sql, tokens[i + 1], u':')) {
                // "::type" is a cast; the type name that follows is copied as any word.
                texto += u"::"_s;
                ++i;
                continue;
            }
            if (i + 1 < n && tokens[i + 1].tipo == Tipo::Palavra) {
                const QString nome = sql.mid(tokens[i + 1].inicio, tokens[i + 1].tamanho).toUpper();
                qsizetype indice = preparado.nomes.indexOf(nome);
                if (indice < 0) {
                    indice = preparado.nomes.size();
                    preparado.nomes.append(nome);
                }
                preparado.ordem.append(int(indice));
                texto += u'?';
                ++i;
                continue;
            }
        } else if (ehSimbolo(sql, t, u'?')) {
            temInterrogacao = true;
        }
        texto += QStringView(sql).mid(t.inicio, t.tamanho);
    }
    if (temInterrogacao && !preparado.nomes.isEmpty())
        throw SqlTextError(u"O SQL mistura parâmetros com nome e marcadores \"?\": %1"_s.arg(sql.trimmed()));
    return preparado;
}

SqlPreparado prepararSql(const QString& sql, TipoCon kind, bool converter) {
    if (!converter) return extrairParametros(sql);
    const QString expandido = expandirEscapes(sql, kind);
    SqlPreparado preparado = extrairParametros(expandido);
    preparado.original = sql;
    if (expandido == sql) return preparado;
    // Positions follow the text as the caller wrote it, so that a positional array binds alike on
    // every server, also where an escape moves a parameter ({LIMIT} on PostgreSQL) or drops it
    // (a branch of {iif} for another server).
    QStringList nomes = extrairParametros(sql).nomes;
    for (int& indice : preparado.ordem) {
        const QString& nome = preparado.nomes[indice];
        qsizetype novo = nomes.indexOf(nome);
        if (novo < 0) {
            novo = nomes.size();
            nomes.append(nome);
        }
        indice = int(novo);
    }
    preparado.nomes = nomes;
    return preparado;
}

SqlParameters::SqlParameters(SqlPreparado preparado)
    : preparado_(std::move(preparado)),
      valores_(preparado_.nomes.size()),
      atribuidos_(preparado_.nomes.size(), false) {}

void SqlParameters::atribuir(const QString& nome, const QVariant& valor) {
    const int indice = preparado_.indiceDe(nome);
    if (indice < 0)
        throw SqlTextError(u"Parâmetro \"%1\" não existe no SQL: %2"_s.arg(normalizarNome(nome),
                                                                           preparado_.original.trimmed()));
    atribuir(indice, valor);
}

void SqlParameters::atribuir(int indice, const QVariant& valor) {
    if (indice < 0 || indice >= valores_.size())
        throw SqlTextError(u"Parâmetro número %1 não existe (o SQL tem %2): %3"_s.arg(
            QString::number(indice + 1), QString::number(valores_.size()), preparado_.original.trimmed()));
    valores_[indice] = valor;
    atribuidos_[indice] = true;
}

void SqlParameters::atribuirPorPosicao(const QVariantList& valores) {
    if (valores.size() > valores_.size())
        throw SqlTextError(u"%1 valores para %2 parâmetros (%3) no SQL: %4"_s.arg(
            QString::number(valores.size()), QString::number(valores_.size()), preparado_.nomes.join(u", "_s),
            preparado_.original.trimmed()));
    for (int i = 0; i < valores.size(); ++i) atribuir(i, valores[i]);
}

bool SqlParameters::atribuido(const QString& nome) const {
    const int indice = preparado_.indiceDe(nome);
    return indice >= 0 && atribuidos_[indice];
}

void SqlParameters::limpar() {
    for (int i = 0; i < valores_.size(); ++i) {
        valores_[i] = QVariant();
        atribuidos_[i] = false;
    }
}

QVariantList SqlParameters::valoresDosMarcadores() const {
    QVariantList porMarcador;
    porMarcador.reserve(preparado_.ordem.size());
    for (int indice : preparado_.ordem) {
        if (!atribuidos_[indice])
            throw SqlTextError(u"Parâmetro \"%1\" sem valor no SQL: %2"_s.arg(preparado_.nomes[indice],
                                                                              preparado_.original.trimmed()));
        porMarcador.append(valores_[indice]);
    }
    return porMarcador;
}
