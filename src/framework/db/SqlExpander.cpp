#include "framework/db/SqlExpander.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <atomic>

using namespace Qt::StringLiterals;

namespace Nutil {

namespace {
std::atomic<bool> podeOnSQLConverte{true};
}

bool PodeOnSQLConverte() {
    return podeOnSQLConverte.load();
}

void SetPodeOnSQLConverte(bool pode) {
    podeOnSQLConverte.store(pode);
}

PodeOnSQLConverteGuard::PodeOnSQLConverteGuard(bool pode) : anterior_(podeOnSQLConverte.exchange(pode)) {}

PodeOnSQLConverteGuard::~PodeOnSQLConverteGuard() {
    podeOnSQLConverte.store(anterior_);
}

}  // namespace Nutil

namespace {

using Tipo = SqlToken::Tipo;

bool ehInicioDePalavra(QChar c) {
    return c.isLetter() || c == u'_';
}
bool ehParteDePalavra(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

QString trechoCitado(const QString& sql) {
    return sql.trimmed();
}

}  // namespace

QVector<SqlToken> tokenizarSql(const QString& sql) {
    QVector<SqlToken> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto erro = [&](const QString& oque, qsizetype onde) {
        throw SqlTextError(u"%1 sem fim a partir da posição %2 do SQL: %3"_s.arg(
            oque, QString::number(onde + 1), trechoCitado(sql)));
    };
    while (i < n) {
        const QChar c = sql.at(i);
        const qsizetype inicio = i;
        Tipo tipo;
        if (c.isSpace()) {
            while (i < n && sql.at(i).isSpace()) ++i;
            tipo = Tipo::Espaco;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            while (i < n && sql.at(i) != u'\n') ++i;
            tipo = Tipo::Comentario;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype fim = sql.indexOf(u"*/"_s, i + 2);
            if (fim < 0) erro(u"Comentário"_s, inicio);
            i = fim + 2;
            tipo = Tipo::Comentario;
        } else if (c == u'\'' || c == u'"') {
            // A doubled quote stands for one quote inside the literal or the identifier.
            ++i;
            for (;;) {
                if (i >= n) erro(c == u'\'' ? u"Literal"_s : u"Identificador"_s, inicio);
                if (sql.at(i) == c) {
                    if (i + 1 < n && sql.at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            tipo = c == u'\'' ? Tipo::Literal : Tipo::IdentificadorAspas;
        } else if (ehInicioDePalavra(c)) {
            while (i < n && ehParteDePalavra(sql.at(i))) ++i;
            tipo = Tipo::Palavra;
        } else if (c.isDigit()) {
            while (i < n && (sql.at(i).isLetterOrNumber() || sql.at(i) == u'.')) ++i;
            tipo = Tipo::Numero;
        } else {
            ++i;
            tipo = Tipo::Simbolo;
        }
        tokens.append(SqlToken{tipo, inicio, i - inicio});
    }
    return tokens;
}

QStringList dividirNoNivelSuperior(const QString& texto) {
    QStringList partes;
    if (texto.trimmed().isEmpty()) return partes;
    const QVector<SqlToken> tokens = tokenizarSql(texto);
    int profundidade = 0;
    qsizetype inicio = 0;
    for (const SqlToken& t : tokens) {
        if (t.tipo != Tipo::Simbolo) continue;
        const QChar c = texto.at(t.inicio);
        if (c == u'(' || c == u'{') {
            ++profundidade;
        } else if (c == u')' || c == u'}') {
            --profundidade;
        } else if (c == u',' && profundidade == 0) {
            partes.append(texto.mid(inicio, t.inicio - inicio).trimmed());
            inicio = t.fim();
        }
    }
    partes.append(texto.mid(inicio).trimmed());
    return partes;
}

namespace {

// Marks the place of a {LIMIT} escape in the expanded text until the whole statement is known:
// the limit goes in place on Firebird and to the end of its SELECT on PostgreSQL. The marker
// characters are private-use code points, refused anywhere outside literals of the input.
constexpr char16_t marcaInicio = 0xE000;
constexpr char16_t marcaFim = 0xE001;

struct Limite {
    QString primeiros;  // rows to give
    QString pular;      // rows to skip before them; empty when not given
};

bool ehSimbolo(const QString& texto, const SqlToken& t, QChar c) {
    return t.tipo == Tipo::Simbolo && texto.at(t.inicio) == c;
}

bool ehPalavra(const QString& texto, const SqlToken& t, QStringView palavra) {
    return t.tipo == Tipo::Palavra &&
           QStringView(texto).mid(t.inicio, t.tamanho).compare(palavra, Qt::CaseInsensitive) == 0;
}

bool ehNeutro(const SqlToken& t) {
    return t.tipo == Tipo::Espaco || t.tipo == Tipo::Comentario;
}

// Index of the token that closes the bracket opened at tokens[aberto], or -1.
qsizetype fechamento(const QString& texto, const QVector<SqlToken>& tokens, qsizetype aberto) {
    const QChar abre = texto.at(tokens[aberto].inicio);
    const QChar fecha = abre == u'(' ? u')' : u'}';
    int profundidade = 0;
    for (qsizetype i = aberto; i < tokens.size(); ++i) {
        if (ehSimbolo(texto, tokens[i], abre)) {
            ++profundidade;
        } else if (ehSimbolo(texto, tokens[i], fecha)) {
            if (--profundidade == 0) return i;
        }
    }
    return -1;
}

// Whether expr can stand as an operand of an operator without parentheses: a name (qualified or
// not), a number, a literal, a parameter, a function call or a parenthesised expression.
bool ehOperandoSimples(const QString& expr) {
    QVector<SqlToken> tokens;
    for (const SqlToken& t : tokenizarSql(expr))
        if (!ehNeutro(t)) tokens.append(t);
    const qsizetype n = tokens.size();
    if (n == 0) return false;
    qsizetype i = 0;
    auto nome = [&](qsizetype k) {
        return k < n && (tokens[k].tipo == Tipo::Palavra || tokens[k].tipo == Tipo::IdentificadorAspas);
    };
    if (n == 1 && (tokens[0].tipo == Tipo::Numero || tokens[0].tipo == Tipo::Literal || nome(0))) return true;
    if (n == 2 && ehSimbolo(expr, tokens[0], u':') && tokens[1].tipo == Tipo::Palavra) return true;
    if (n == 1 && ehSimbolo(expr, tokens[0], u'?')) return true;
    if (nome(i)) {
        ++i;
        while (i + 1 < n && ehSimbolo(expr, tokens[i], u'.') && nome(i + 1)) i += 2;
        if (i == n) return true;
    }
    if (i < n && ehSimbolo(expr, tokens[i], u'(')) {
        int profundidade = 0;
        for (qsizetype k = i; k < n; ++k) {
            if (ehSimbolo(expr, tokens[k], u'(')) ++profundidade;
            if (ehSimbolo(expr, tokens[k], u')') && --profundidade == 0) return k == n - 1;
        }
    }
    return false;
}

QString operando(const QString& expr) {
    return ehOperandoSimples(expr) ? expr : u"("_s + expr + u")"_s;
}

// An integer literal or a parameter may follow Firebird's FIRST and SKIP as it is; any other
// expression must be parenthesised there.
QString argumentoFirst(const QString& expr) {
    const QVector<SqlToken> tokens = tokenizarSql(expr);
    bool inteiro = tokens.size() == 1 && tokens[0].tipo == Tipo::Numero && !expr.contains(u'.');
    bool parametro =
        (tokens.size() == 2 && ehSimbolo(expr, tokens[0], u':') && tokens[1].tipo == Tipo::Palavra) ||
        (tokens.size() == 1 && ehSimbolo(expr, tokens[0], u'?'));
    return inteiro || parametro ? expr : u"("_s + expr + u")"_s;
}

class Expansor {
  public:
    Expansor(const QString& sql, TipoCon kind) : sql_(sql), kind_(kind) {}

    QString expandirTudo() {
        QString texto = expandir(sql_);
        return resolverLimites(texto);
    }

  private:
    bool firebird() const { return kind_ == TipoCon::Firebird; }

    [[noreturn]] void erro(const QString& escape, const QString& motivo) const {
        throw SqlTextError(u"Escape SQL %1 inválido: %2. SQL: %3"_s.arg(escape, motivo, trechoCitado(sql_)));
    }

    [[noreturn]] void erroTexto(const QString& motivo) const {
        throw SqlTextError(u"%1. SQL: %2"_s.arg(motivo, trechoCitado(sql_)));
    }

    // Expands the escapes of one level of text (the statement, or an argument of an escape).
    QString expandir(const QString& texto) {
        const QVector<SqlToken> tokens = tokenizarSql(texto);
        QString saida;
        saida.reserve(texto.size() + 16);
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            const SqlToken& t = tokens[i];
            const QStringView v = QStringView(texto).mid(t.inicio, t.tamanho);
            if (t.tipo == Tipo::Simbolo) {
                const QChar c = v.front();
                if (c == u'{') {
                    const qsizetype fim = fechamento(texto, tokens, i);
                    if (fim < 0)
                        erro(texto.mid(t.inicio, 60).trimmed() + u"..."_s,
                             u"chave \"{\" sem \"}\" correspondente"_s);
                    const QString conteudo = texto.mid(t.fim(), tokens[fim].inicio - t.fim());
                    saida += expandirEscape(conteudo);
                    i = fim;
                    continue;
                }
                if (c == u'}')
                    erroTexto(u"Chave \"}\" sem \"{\" correspondente na posição %1"_s.arg(t.inicio + 1));
                if (c == QChar(marcaInicio) || c == QChar(marcaFim))
                    erroTexto(u"Caractere U+%1 não permitido fora de literais"_s.arg(
                        QString::number(c.unicode(), 16).toUpper()));
            } else if (t.tipo == Tipo::Palavra && v.compare(u"STRLEN", Qt::CaseInsensitive) == 0 &&
                       seguidoDeParentese(texto, tokens, i) && !qualificado(texto, tokens, i)) {
                saida += firebird() ? u"CHAR_LENGTH"_s : u"LENGTH"_s;
                continue;
            }
            saida += v;
        }
        return saida;
    }

    static bool seguidoDeParentese(const QString& texto, const QVector<SqlToken>& tokens, qsizetype i) {
        for (qsizetype k = i + 1; k < tokens.size(); ++k) {
            if (ehNeutro(tokens[k])) continue;
            return ehSimbolo(texto, tokens[k], u'(');
        }
        return false;
    }

    static bool qualificado(const QString& texto, const QVector<SqlToken>& tokens, qsizetype i) {
        return i > 0 && ehSimbolo(texto, tokens[i - 1], u'.');
    }

    // conteudo is the raw text between the braces, with any nested escape still in it.
    QString expandirEscape(const QString& conteudo) {
        const QString bruto = u"{"_s + conteudo + u"}"_s;
        const QVector<SqlToken> tokens = tokenizarSql(conteudo);
        const qsizetype n = tokens.size();
        auto pularNeutros = [&](qsizetype k) {
            while (k < n && ehNeutro(tokens[k])) ++k;
            return k;
        };
        qsizetype i = pularNeutros(0);
        bool odbc = false;
        if (i < n && ehPalavra(conteudo, tokens[i], u"fn")) {
            const qsizetype k = pularNeutros(i + 1);
            if (k > i + 1 && k < n && tokens[k].tipo == Tipo::Palavra) {
                odbc = true;
                i = k;
            }
        }
        if (i >= n || tokens[i].tipo != Tipo::Palavra) erro(bruto, u"falta o nome do escape"_s);
        const QString nome = conteudo.mid(tokens[i].inicio, tokens[i].tamanho).toUpper();
        i = pularNeutros(i + 1);
        if (i >= n || !ehSimbolo(conteudo, tokens[i], u'('))
            erro(bruto, u"falta \"(\" depois de %1"_s.arg(nome));

        // Arguments: split at the commas of the first parenthesis level, nested escapes included.
        QStringList brutos;
        int parenteses = 0;
        int chaves = 0;
        qsizetype inicioArgumento = tokens[i].fim();
        qsizetype fecha = -1;
        for (qsizetype k = i; k < n && fecha < 0; ++k) {
            if (tokens[k].tipo != Tipo::Simbolo) continue;
            const QChar c = conteudo.at(tokens[k].inicio);
            if (c == u'(') {
                ++parenteses;
            } else if (c == u')') {
                if (--parenteses == 0) fecha = k;
            } else if (c == u'{') {
                ++chaves;
            } else if (c == u'}') {
                if (--chaves < 0) erro(bruto, u"chaves desbalanceadas"_s);
            } else if (c == u',' && parenteses == 1 && chaves == 0) {
                brutos.append(conteudo.mid(inicioArgumento, tokens[k].inicio - inicioArgumento).trimmed());
                inicioArgumento = tokens[k].fim();
            }
        }
        if (fecha < 0) erro(bruto, u"parênteses desbalanceados"_s);
        if (chaves != 0) erro(bruto, u"chaves desbalanceadas"_s);
        brutos.append(conteudo.mid(inicioArgumento, tokens[fecha].inicio - inicioArgumento).trimmed());
        if (pularNeutros(fecha + 1) < n) erro(bruto, u"texto inesperado depois do \")\" de %1"_s.arg(nome));
        if (brutos.size() == 1 && brutos.front().isEmpty()) brutos.clear();
        for (const QString& a : brutos)
            if (a.isEmpty()) erro(bruto, u"argumento vazio em %1"_s.arg(nome));

        if (nome == u"IIF" && !odbc) return escolherServidor(bruto, brutos);

        QStringList args;
        for (const QString& a : brutos) args.append(expandir(a).trimmed());
        return gerar(bruto, nome, args);
    }

    void exigirArgumentos(const QString& bruto, const QString& nome, const QStringList& args, int minimo,
                          int maximo) const {
        const int n = int(args.size());
        if (n >= minimo && n <= maximo) return;
        const QString esperados =
            minimo == maximo ? QString::number(minimo) : u"%1 a %2"_s.arg(minimo).arg(maximo);
        erro(bruto, u"%1 espera %2 argumento(s), recebeu %3"_s.arg(nome, esperados).arg(n));
    }

    // {iif(FIREBIRD, text, MSSQL, text, ORACLE, text, POSTGRESQL, text)}: the text given for this
    // server, expanded in its turn; nothing when this server is not named.
    QString escolherServidor(const QString& bruto, const QStringList& brutos) {
        if (brutos.isEmpty() || brutos.size() % 2 != 0)
            erro(bruto, u"iif de servidor espera pares servidor, texto"_s);
        QString escolhido;
        for (qsizetype k = 0; k < brutos.size(); k += 2) {
            const QString servidor = brutos[k].toUpper();
            TipoCon tipo;
            if (servidor == u"FIREBIRD") {
                tipo = TipoCon::Firebird;
            } else if (servidor == u"POSTGRESQL" || servidor == u"POSTGRES") {
                tipo = TipoCon::PostgreSql;
            } else if (servidor == u"ORACLE") {
                tipo = TipoCon::Oracle;
            } else if (servidor == u"MSSQL" || servidor == u"SQLSERVER") {
                tipo = TipoCon::SqlServer;
            } else {
                erro(bruto, u"servidor desconhecido \"%1\" no iif"_s.arg(brutos[k]));
            }
            if (tipo == kind_) escolhido = brutos[k + 1];
        }
        return expandir(escolhido).trimmed();
    }

    QString gerar(const QString& bruto, const QString& nome, const QStringList& a) {
        auto args = [&](int minimo, int maximo) { exigirArgumentos(bruto, nome, a, minimo, maximo); };
        // PostgreSQL has no implicit cast to text in its string functions; Firebird converts
        // numbers itself. The cast makes both accept a numeric operand alike.
        auto texto = [&](const QString& x) { return firebird() ? x : u"CAST(%1 AS VARCHAR)"_s.arg(x); };
        if (nome == u"SUBSTRING" || nome == u"SUBSTR") {
            args(2, 3);
            if (firebird())
                return a.size() == 2 ? u"SUBSTRING(%1 FROM %2)"_s.arg(a[0], a[1])
                                     : u"SUBSTRING(%1 FROM %2 FOR %3)"_s.arg(a[0], a[1], a[2]);
            return a.size() == 2 ? u"SUBSTR(%1, %2)"_s.arg(texto(a[0]), a[1])
                                 : u"SUBSTR(%1, %2, %3)"_s.arg(texto(a[0]), a[1], a[2]);
        }
        if (nome == u"LIMIT") {
            args(1, 2);
            Limite limite = a.size() == 1 ? Limite{a[0], QString()} : Limite{a[1], a[0]};
            limites_.append(limite);
            return QString(QChar(marcaInicio)) + QString::number(limites_.size() - 1) + QChar(marcaFim);
        }
        if (nome == u"IIF") {
            args(3, 3);
            return u"CASE WHEN %1 THEN %2 ELSE %3 END"_s.arg(a[0], a[1], a[2]);
        }
        if (nome == u"CONVERT") {
            args(2, 2);
            return u"CAST(%1 AS %2)"_s.arg(a[0], a[1]);
        }
        if (nome == u"UCASE" || nome == u"UPPER") {
            args(1, 1);
            return u"UPPER(%1)"_s.arg(a[0]);
        }
        if (nome == u"LCASE" || nome == u"LOWER") {
            args(1, 1);
            return u"LOWER(%1)"_s.arg(a[0]);
        }
        if (nome == u"LTRIM" || nome == u"RTRIM" || nome == u"TRIM") {
            args(1, 1);
            if (nome == u"TRIM") return u"TRIM(%1)"_s.arg(a[0]);
            if (firebird())
                return u"TRIM(%1 FROM %2)"_s.arg(nome == u"LTRIM" ? u"LEADING"_s : u"TRAILING"_s, a[0]);
            return u"%1(%2)"_s.arg(nome, a[0]);
        }
        if (nome == u"LENGTH" || nome == u"CHARACTER_LENGTH" || nome == u"CHAR_LENGTH") {
            args(1, 1);
            return u"CHAR_LENGTH(%1)"_s.arg(texto(a[0]));
        }
        if (nome == u"LEFT" || nome == u"RIGHT") {
            args(2, 2);
            return u"%1(%2, %3)"_s.arg(nome, texto(a[0]), a[1]);
        }
        if (nome == u"CONCAT") {
            args(2, 1000);
            return u"("_s + a.join(u" || "_s) + u")"_s;
        }
        if (nome == u"IFNULL") {
            args(2, 2);
            return u"COALESCE(%1, %2)"_s.arg(a[0], a[1]);
        }
        if (nome == u"YEAR" || nome == u"MONTH" || nome == u"DAY") {
            args(1, 1);
            return extrair(nome, a[0]);
        }
        if (nome == u"EXTRACT") {
            args(1, 2);
            QString parte;
            QString valor;
            if (a.size() == 2) {
                parte = a[0].toUpper();
                valor = a[1];
            } else {
                // Also the standard form {EXTRACT(DAY FROM x)}.
                const qsizetype de = a[0].indexOf(u" FROM "_s, 0, Qt::CaseInsensitive);
                if (de < 0) erro(bruto, u"EXTRACT espera (parte, valor)"_s);
                parte = a[0].left(de).trimmed().toUpper();
                valor = a[0].mid(de + 6).trimmed();
            }
            static const QStringList partes = {u"YEAR"_s, u"MONTH"_s, u"DAY"_s, u"HOUR"_s, u"MINUTE"_s};
            if (!partes.contains(parte))
                erro(bruto,
                     u"EXTRACT não aceita a parte \"%1\" (aceita %2)"_s.arg(parte, partes.join(u", "_s)));
            return extrair(parte, valor);
        }
        if (nome == u"TIMESTAMPADD") {
            args(3, 3);
            QString unidade = a[0].toUpper();
            if (unidade.startsWith(u"SQL_TSI_"_s)) unidade = unidade.mid(8);
            static const QStringList unidades = {u"DAY"_s, u"WEEK"_s, u"MONTH"_s, u"YEAR"_s};
            if (!unidades.contains(unidade))
                erro(bruto, u"TIMESTAMPADD não aceita a unidade \"%1\" (aceita %2)"_s.arg(
                                a[0], unidades.join(u", "_s)));
            QString quantidade = a[1];
            if (unidade == u"WEEK") {
                unidade = u"DAY"_s;
                quantidade = u"7 * "_s + operando(quantidade);
            }
            // A date in, a date out, on both servers: the value is taken as a date first.
            const QString data = comoData(a[2]);
            if (firebird())
                return lembrarData(u"DATEADD(%1 %2 TO %3)"_s.arg(operando(quantidade), unidade, data));
            return lembrarData(u"CAST(%1 + %2 * INTERVAL '1 %3' AS DATE)"_s.arg(data, operando(quantidade),
                                                                                unidade.toLower()));
        }
        if (nome == u"MONTHSTART") {
            args(1, 1);
            if (firebird())
                return lembrarData(u"DATEADD(1 - EXTRACT(DAY FROM %1) DAY TO %1)"_s.arg(comoData(a[0])));
            return lembrarData(u"CAST(DATE_TRUNC('month', CAST(%1 AS TIMESTAMP)) AS DATE)"_s.arg(a[0]));
        }
        if (nome == u"TOTEXT") {
            args(1, 1);
            return u"CAST(%1 AS VARCHAR(50))"_s.arg(a[0]);
        }
        if (nome == u"REGEXP") {
            args(2, 2);
            // The pattern is an SQL-standard SIMILAR TO pattern on both servers (whole-value
            // match; _ % [..] | * + ? {m,n} ( ); "\" escapes a metacharacter), so that both accept
            // the same values.
            return u"(%1 SIMILAR TO %2 ESCAPE '\\')"_s.arg(texto(a[0]), classesDoServidor(a[1]));
        }
        if (nome == u"ROUND2") {
            args(1, 1);
            if (firebird()) return u"CAST(ROUND(%1, 2) AS NUMERIC(18,2))"_s.arg(a[0]);
            return u"CAST(ROUND(CAST(%1 AS NUMERIC), 2) AS NUMERIC(18,2))"_s.arg(a[0]);
        }
        erro(bruto, u"escape desconhecido %1"_s.arg(nome));
    }

    // The expansions that give a date are remembered, so that an escape nested in another one
    // is not cast to a date once more.
    QString lembrarData(const QString& expansao) {
        datas_.insert(expansao);
        return expansao;
    }

    QString comoData(const QString& valor) const {
        return datas_.contains(valor) ? valor : u"CAST(%1 AS DATE)"_s.arg(valor);
    }

    // Firebird knows the character classes of a SIMILAR TO pattern in upper case only
    // ([[:DIGIT:]]), PostgreSQL in lower case only: the classes both have are written for the
    // server when the pattern is a literal.
    QString classesDoServidor(const QString& padrao) const {
        const QVector<SqlToken> tokens = tokenizarSql(padrao);
        if (tokens.size() != 1 || tokens[0].tipo != Tipo::Literal) return padrao;
        static const QRegularExpression classe(u"\\[:(alpha|digit|alnum|upper|lower|space):\\]"_s,
                                               QRegularExpression::CaseInsensitiveOption);
        QString saida;
        qsizetype copiado = 0;
        for (auto it = classe.globalMatch(padrao); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString nome = m.captured(1);
            saida += QStringView(padrao).mid(copiado, m.capturedStart(1) - copiado);
            saida += firebird() ? nome.toUpper() : nome.toLower();
            copiado = m.capturedEnd(1);
        }
        saida += QStringView(padrao).mid(copiado);
        return saida;
    }

    static QString extrair(const QString& parte, const QString& valor) {
        return u"CAST(EXTRACT(%1 FROM %2) AS INTEGER)"_s.arg(parte, valor);
    }

    // Puts every {LIMIT} in its place, the innermost SELECT first.
    QString resolverLimites(QString texto) {
        for (;;) {
            const QVector<SqlToken> tokens = tokenizarSql(texto);
            const qsizetype n = tokens.size();
            qsizetype marca = -1;
            for (qsizetype k = 0; k < n; ++k)
                if (ehSimbolo(texto, tokens[k], QChar(marcaInicio))) marca = k;
            if (marca < 0) return texto;
            qsizetype fimMarca = marca;
            while (fimMarca < n && !ehSimbolo(texto, tokens[fimMarca], QChar(marcaFim))) ++fimMarca;
            const Limite limite = limites_.at(
                texto.mid(tokens[marca].fim(), tokens[fimMarca].inicio - tokens[marca].fim()).toInt());
            const QString escape = limite.pular.isEmpty()
                                       ? u"{LIMIT(%1)}"_s.arg(limite.primeiros)
                                       : u"{LIMIT(%1, %2)}"_s.arg(limite.pular, limite.primeiros);

            // Level of every token: a parenthesis opens a level, a ";" starts a new statement.
            QVector<int> nivel(n);
            QVector<int> pilha{0};
            int proximo = 0;
            for (qsizetype k = 0; k < n; ++k) {
                nivel[k] = pilha.back();
                if (ehSimbolo(texto, tokens[k], u'(')) {
                    pilha.append(++proximo);
                    nivel[k] = pilha[pilha.size() - 2];
                } else if (ehSimbolo(texto, tokens[k], u')')) {
                    if (pilha.size() > 1) pilha.removeLast();
                } else if (ehSimbolo(texto, tokens[k], u';')) {
                    pilha.back() = ++proximo;
                }
            }
            const int meuNivel = nivel[marca];

            qsizetype anterior = marca - 1;
            while (anterior >= 0 && ehNeutro(tokens[anterior])) --anterior;
            if (anterior < 0 || !ehPalavra(texto, tokens[anterior], u"SELECT"))
                erro(escape, u"LIMIT deve vir logo depois de SELECT"_s);
            for (qsizetype k = 0; k < n; ++k) {
                if (nivel[k] != meuNivel) continue;
                if (ehPalavra(texto, tokens[k], u"UNION") || ehPalavra(texto, tokens[k], u"INTERSECT") ||
                    ehPalavra(texto, tokens[k], u"EXCEPT"))
                    erro(escape,
                         u"LIMIT num SELECT composto (%1) limitaria só uma parte; "
                         "ponha o SELECT composto entre parênteses"_s.arg(
                             texto.mid(tokens[k].inicio, tokens[k].tamanho).toUpper()));
            }
            // The end of this SELECT: the parenthesis that closes its level, a ";" or the end.
            qsizetype fimSelect = tokens[fimMarca].fim();
            for (qsizetype k = fimMarca + 1; k < n; ++k) {
                if (nivel[k] == meuNivel) {
                    if (ehSimbolo(texto, tokens[k], u')') || ehSimbolo(texto, tokens[k], u';')) break;
                    for (QStringView palavra : {u"LIMIT", u"OFFSET", u"FETCH", u"ROWS"})
                        if (ehPalavra(texto, tokens[k], palavra))
                            erro(escape, u"o SELECT já tem %1"_s.arg(palavra.toString()));
                }
                if (!ehNeutro(tokens[k])) fimSelect = tokens[k].fim();
            }

            qsizetype inicioRemocao = tokens[marca].inicio;
            qsizetype fimRemocao = tokens[fimMarca].fim();
            if (firebird()) {
                QString clausula = u"FIRST "_s + argumentoFirst(limite.primeiros);
                if (!limite.pular.isEmpty() && limite.pular != u"0")
                    clausula += u" SKIP "_s + argumentoFirst(limite.pular);
                texto.replace(inicioRemocao, fimRemocao - inicioRemocao, clausula);
            } else {
                QString clausula = u" LIMIT "_s + limite.primeiros;
                if (!limite.pular.isEmpty() && limite.pular != u"0") clausula += u" OFFSET "_s + limite.pular;
                texto.insert(fimSelect, clausula);
                // "SELECT {LIMIT (1)} * FROM" keeps one space between SELECT and "*".
                if (inicioRemocao > 0 && texto.at(inicioRemocao - 1).isSpace() && fimRemocao < texto.size() &&
                    texto.at(fimRemocao) == u' ')
                    ++fimRemocao;
                texto.remove(inicioRemocao, fimRemocao - inicioRemocao);
            }
        }
    }

    const QString& sql_;
    TipoCon kind_;
    QVector<Limite> limites_;
    QSet<QString> datas_;
};

}  // namespace

QString expandirEscapes(const QString& sql, TipoCon kind) {
    if (kind != TipoCon::Firebird && kind != TipoCon::PostgreSql)
        throw SqlTextError(
            u"Servidor não suportado (tipo de conexão %1): só Firebird (0) e "
            "PostgreSQL (3). SQL: %2"_s.arg(QString::number(int(kind)), trechoCitado(sql)));
    // Most texts have neither an escape nor STRLEN: they go through untouched.
    if (!sql.contains(u'{') && !sql.contains(u'}') && !sql.contains(u"STRLEN"_s, Qt::CaseInsensitive))
        return sql;
    return Expansor(sql, kind).expandirTudo();
}
