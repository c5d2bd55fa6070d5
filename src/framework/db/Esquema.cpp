#include "framework/db/Esquema.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "framework/core/Errors.h"
#include "framework/db/TipoCon.h"

using namespace Qt::StringLiterals;

namespace {

// Words that either engine refuses as an unquoted table or column name.
const QSet<QString>& palavrasReservadas() {
    static const QSet<QString> words = [] {
        const char* list =
            "ADD ADMIN ALL ALTER ANALYSE ANALYZE AND ANY ARRAY AS ASC ASYMMETRIC AT AUTHORIZATION AVG BEGIN "
            "BETWEEN "
            "BIGINT BINARY BIT_LENGTH BLOB BOOLEAN BOTH BY CASE CAST CHAR CHARACTER CHARACTER_LENGTH "
            "CHAR_LENGTH "
            "CHECK CLOSE COLLATE COLLATION COLUMN COMMIT CONCURRENTLY CONNECT CONSTRAINT CORR COUNT "
            "COVAR_POP "
            "COVAR_SAMP CREATE CROSS CURRENT CURRENT_CATALOG CURRENT_CONNECTION CURRENT_DATE CURRENT_ROLE "
            "CURRENT_SCHEMA CURRENT_TIME CURRENT_TIMESTAMP CURRENT_TRANSACTION CURRENT_USER CURSOR DATE DAY "
            "DEC "
            "DECIMAL DECLARE DEFAULT DEFERRABLE DELETE DELETING DESC DETERMINISTIC DISCONNECT DISTINCT DO "
            "DOUBLE "
            "DROP ELSE END ESCAPE EXCEPT EXECUTE EXISTS EXTERNAL EXTRACT FALSE FETCH FILTER FLOAT FOR "
            "FOREIGN FREEZE "
            "FROM FULL FUNCTION GDSCODE GLOBAL GRANT GROUP HAVING HOUR ILIKE IN INITIALLY INNER INSENSITIVE "
            "INSERT "
            "INSERTING INT INTEGER INTERSECT INTO IS ISNULL JOIN LATERAL LEADING LEFT LIKE LIMIT LOCALTIME "
            "LOCALTIMESTAMP LONG LOWER MAX MERGE MIN MINUTE MONTH NATIONAL NATURAL NCHAR NO NOT NOTNULL NULL "
            "NUMERIC "
            "OCTET_LENGTH OF OFFSET ON ONLY OPEN OR ORDER OUTER OVER OVERLAPS PARAMETER PLACING PLAN "
            "POSITION "
            "POST_EVENT PRECISION PRIMARY PROCEDURE REAL RECORD_VERSION RECREATE RECURSIVE REFERENCES "
            "RELEASE "
            "RETURN RETURNING RETURNING_VALUES RETURNS REVOKE RIGHT ROLLBACK ROW ROWS ROW_COUNT SAVEPOINT "
            "SCROLL "
            "SECOND SELECT SENSITIVE SESSION_USER SET SIMILAR SMALLINT SOME SQLCODE SQLSTATE START "
            "STDDEV_POP "
            "STDDEV_SAMP SUM SYMMETRIC TABLE TABLESAMPLE THEN TIME TIMESTAMP TO TRAILING TRIGGER TRIM TRUE "
            "UNION "
            "UNIQUE UNKNOWN UPDATE UPDATING UPPER USER USING VALUE VALUES VARCHAR VARIABLE VARIADIC VARYING "
            "VAR_POP "
            "VAR_SAMP VERBOSE VIEW WHEN WHERE WHILE WINDOW WITH YEAR";
        QSet<QString> set;
        for (const QString& word : QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts))
            set.insert(word);
        return set;
    }();
    return words;
}

QString normalizar(const QString& nome) {
    return nome.trimmed().toUpper();
}

QStringList normalizar(const QStringList& nomes) {
    QStringList result;
    for (const QString& nome : nomes) result.append(normalizar(nome));
    return result;
}

// What is wrong with an identifier spliced into DDL; empty when it is fine.
QString problemaIdentificador(const QString& nome, const QString& oQue, bool verificarReservada) {
    static const QRegularExpression identifier(u"^[A-Z][A-Z0-9_$]*$"_s);
    if (nome.isEmpty()) return u"%1 sem nome."_s.arg(oQue);
    if (!identifier.match(nome).hasMatch())
        return u"%1 \"%2\": use só letras sem acento, dígitos e \"_\", começando por letra."_s.arg(oQue,
                                                                                                   nome);
    if (nome.size() > TamanhoMaximoIdentificador)
        return u"%1 %2 tem %3 caracteres; o Firebird aceita no máximo %4. Encurte o nome."_s.arg(oQue, nome)
            .arg(nome.size())
            .arg(TamanhoMaximoIdentificador);
    if (verificarReservada && palavrasReservadas().contains(nome))
        return u"%1 %2 é uma palavra reservada do SQL. Escolha outro nome."_s.arg(oQue, nome);
    return {};
}

QString aspas(const QString& texto) {
    QString result = texto;
    result.replace(u'\'', u"''"_s);
    return QLatin1Char('\'') + result + u'\'';
}

// Bytes a value of the column takes in a Firebird row (UTF8: four per character), which caps
// a row at 64 KB.
int bytesNaLinha(const DefinicaoColuna& coluna) {
    switch (coluna.tipo) {
        case TipoCampo::SmallInt:
            return 2;
        case TipoCampo::Integer:
        case TipoCampo::Data:
            return 4;
        case TipoCampo::Texto:
            return coluna.tamanho * 4 + 2;
        case TipoCampo::Char:
            return coluna.tamanho * 4;
        case TipoCampo::Decimal:
            return coluna.tamanho <= 4 ? 2 : coluna.tamanho <= 9 ? 4 : 8;
        default:
            return 8;
    }
}

constexpr int TamanhoMaximoTexto = 8191;   // Firebird UTF8: 32765 bytes
constexpr int PrecisaoMaximaDecimal = 18;  // Firebird 3 NUMERIC
constexpr int BytesMaximosLinha = 65535;

}  // namespace

// ---------------------------------------------------------------------------------------------
// DefinicaoColuna

QString DefinicaoColuna::tipoSql(TipoCon tipoCon) const {
    if (tipo == TipoCampo::Memo) return tipoCon == TipoCon::PostgreSql ? u"TEXT"_s : u"BLOB SUB_TYPE TEXT"_s;
    return tipoCanonico();
}

QString DefinicaoColuna::tipoCanonico() const {
    switch (tipo) {
        case TipoCampo::SmallInt:
            return u"SMALLINT"_s;
        case TipoCampo::Integer:
            return u"INTEGER"_s;
        case TipoCampo::LargeInt:
            return u"BIGINT"_s;
        case TipoCampo::Texto:
            return u"VARCHAR(%1)"_s.arg(tamanho);
        case TipoCampo::Char:
            return u"CHAR(%1)"_s.arg(tamanho);
        case TipoCampo::Data:
            return u"DATE"_s;
        case TipoCampo::TimeStamp:
            return u"TIMESTAMP"_s;
        case TipoCampo::Decimal:
            return u"NUMERIC(%1,%2)"_s.arg(tamanho).arg(escala);
        case TipoCampo::Float:
            return u"DOUBLE PRECISION"_s;
        case TipoCampo::Memo:
            return u"MEMO"_s;
    }
    return {};
}

QString DefinicaoColuna::literalPadrao() const {
    if (!padrao.isValid()) return {};
    auto invalido = [this](const QString& motivo) {
        return EnError(u"O valor padrão da coluna %1 (%2) %3."_s.arg(nome, tipoCanonico(), motivo));
    };
    if (padrao.isNull()) throw invalido(u"não pode ser nulo; omita o padrão"_s);
    switch (tipo) {
        case TipoCampo::SmallInt:
        case TipoCampo::Integer:
        case TipoCampo::LargeInt: {
            bool ok = false;
            const qlonglong valor = padrao.toString().trimmed().toLongLong(&ok);
            if (!ok) throw invalido(u"deve ser um número inteiro"_s);
            return QString::number(valor);
        }
        case TipoCampo::Decimal: {
            static const QRegularExpression number(u"^-?(\\d+)(?:\\.(\\d+))?$"_s);
            const QString text = padrao.metaType().id() == QMetaType::Double
                                     ? QString::number(padrao.toDouble(), 'f', escala)
                                     : padrao.toString().trimmed();
            const auto match = number.match(text);
            if (!match.hasMatch()) throw invalido(u"deve ser um número com ponto decimal"_s);
            if (match.captured(2).size() > escala || match.captured(1).size() > tamanho - escala)
                throw invalido(u"não cabe na coluna"_s);
            return text;
        }
        case TipoCampo::Float: {
            bool ok = false;
            const double valor = padrao.toString().trimmed().toDouble(&ok);
            if (!ok) throw invalido(u"deve ser um número"_s);
            return QString::number(valor, 'g', 17);
        }
        case TipoCampo::Texto:
        case TipoCampo::Char:
        case TipoCampo::Memo: {
            const QString text = padrao.metaType().id() == QMetaType::Bool
                                     ? (padrao.toBool() ? u"1"_s : u"0"_s)
                                     : padrao.toString();
            if (text.contains(QChar(0))) throw invalido(u"contém um caractere nulo"_s);
            if (tipo != TipoCampo::Memo && text.size() > tamanho)
                throw invalido(u"tem mais de %1 caracteres"_s.arg(tamanho));
            return aspas(text);
        }
        case TipoCampo::Data: {
            const QDate date = padrao.metaType().id() == QMetaType::QDate
                                   ? padrao.toDate()
                                   : QDate::fromString(padrao.toString().trimmed(), Qt::ISODate);
            if (!date.isValid()) throw invalido(u"deve ser uma data (AAAA-MM-DD)"_s);
            return aspas(date.toString(Qt::ISODate));
        }
        case TipoCampo::TimeStamp: {
            QDateTime moment = padrao.toDateTime();
            if (padrao.metaType().id() != QMetaType::QDateTime) {
                QString text = padrao.toString().trimmed();
                text.replace(u' ', u'T');
                moment = QDateTime::fromString(text, Qt::ISODate);
            }
            if (!moment.isValid()) throw invalido(u"deve ser data e hora (AAAA-MM-DD HH:MM:SS)"_s);
            return aspas(moment.toString(u"yyyy-MM-dd HH:mm:ss"_s));
        }
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// DefinicaoTabela

DefinicaoTabela::DefinicaoTabela(const QString& nome) : nome_(normalizar(nome)) {}

DefinicaoTabela& DefinicaoTabela::adicionar(const QString& coluna, TipoCampo tipo, int tamanho, int escala) {
    DefinicaoColuna definicao;
    definicao.nome = normalizar(coluna);
    definicao.tipo = tipo;
    definicao.tamanho = tamanho;
    definicao.escala = escala;
    colunas_.push_back(definicao);
    return *this;
}

DefinicaoTabela& DefinicaoTabela::inteiroPequeno(const QString& c) {
    return adicionar(c, TipoCampo::SmallInt);
}
DefinicaoTabela& DefinicaoTabela::inteiro(const QString& c) {
    return adicionar(c, TipoCampo::Integer);
}
DefinicaoTabela& DefinicaoTabela::impostoEVariacao(const QString& sufixo) {
    return inteiro(u"CODIGOIMPOSTO"_s + sufixo).inteiroPequeno(u"VARIACAOIMPOSTO"_s + sufixo);
}
DefinicaoTabela& DefinicaoTabela::inteiroGrande(const QString& c) {
    return adicionar(c, TipoCampo::LargeInt);
}
DefinicaoTabela& DefinicaoTabela::texto(const QString& c, int tamanho) {
    return adicionar(c, TipoCampo::Texto, tamanho);
}
DefinicaoTabela& DefinicaoTabela::caractere(const QString& c, int tamanho) {
    return adicionar(c, TipoCampo::Char, tamanho);
}
DefinicaoTabela& DefinicaoTabela::flag(const QString& c) {
    return adicionar(c, TipoCampo::Char, 1);
}
DefinicaoTabela& DefinicaoTabela::data(const QString& c) {
    return adicionar(c, TipoCampo::Data);
}
DefinicaoTabela& DefinicaoTabela::dataHora(const QString& c) {
    return adicionar(c, TipoCampo::TimeStamp);
}
DefinicaoTabela& DefinicaoTabela::decimal(const QString& c, int precisao, int escala) {
    return adicionar(c, TipoCampo::Decimal, precisao, escala);
}
DefinicaoTabela& DefinicaoTabela::flutuante(const QString& c) {
    return adicionar(c, TipoCampo::Float);
}
DefinicaoTabela& DefinicaoTabela::memo(const QString& c) {
    return adicionar(c, TipoCampo::Memo);
}

DefinicaoTabela& DefinicaoTabela::coluna(const DefinicaoColuna& coluna) {
    colunas_.push_back(coluna);
    colunas_.back().nome = normalizar(coluna.nome);
    return *this;
}

DefinicaoColuna* DefinicaoTabela::ultima(const char* modificador) {
    if (colunas_.empty()) {
        problemas_.append(u"Tabela %1: %2() sem uma coluna antes."_s.arg(nome_, QLatin1String(modificador)));
        return nullptr;
    }
    return &colunas_.back();
}

DefinicaoTabela& DefinicaoTabela::obrigatoria() {
    if (DefinicaoColuna* coluna = ultima("obrigatoria")) coluna->obrigatoria = true;
    return *this;
}

DefinicaoTabela& DefinicaoTabela::padrao(const QVariant& valor) {
    if (DefinicaoColuna* coluna = ultima("padrao")) coluna->padrao = valor;
    return *this;
}

DefinicaoTabela& DefinicaoTabela::chavePrimaria(const QStringList& colunas) {
    if (!chave_.isEmpty()) problemas_.append(u"Tabela %1: chave primária declarada duas vezes."_s.arg(nome_));
    chave_ = normalizar(colunas);
    return *this;
}

DefinicaoTabela& DefinicaoTabela::indice(const QString& nome, const QStringList& colunas) {
    indices_.push_back({normalizar(nome), normalizar(colunas), false});
    return *this;
}

DefinicaoTabela& DefinicaoTabela::indiceUnico(const QString& nome, const QStringList& colunas) {
    indices_.push_back({normalizar(nome), normalizar(colunas), true});
    return *this;
}

DefinicaoTabela& DefinicaoTabela::chaveEstrangeira(const QString& nome, const QStringList& colunas,
                                                   const QString& tabelaReferida,
                                                   const QStringList& colunasReferidas,
                                                   AcaoExclusao aoExcluir) {
    chavesEstrangeiras_.push_back({normalizar(nome), normalizar(colunas), normalizar(tabelaReferida),
                                   normalizar(colunasReferidas), aoExcluir});
    return *this;
}

DefinicaoTabela& DefinicaoTabela::gerador(const QString& nome) {
    const QString name = normalizar(nome);
    if (!geradores_.contains(name)) geradores_.append(name);
    return *this;
}

const DefinicaoColuna* DefinicaoTabela::procurarColuna(const QString& nome) const {
    const QString name = normalizar(nome);
    for (const DefinicaoColuna& coluna : colunas_)
        if (coluna.nome == name) return &coluna;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// EsquemaBanco

EsquemaBanco::EsquemaBanco() = default;
EsquemaBanco::~EsquemaBanco() = default;

DefinicaoTabela& EsquemaBanco::tabela(const QString& nome) {
    declaradas_.push_back(std::make_unique<DefinicaoTabela>(nome));
    return *declaradas_.back();
}

DefinicaoTabela& EsquemaBanco::acrescentar(const QString& nomeTabela) {
    acrescimos_.push_back(std::make_unique<DefinicaoTabela>(nomeTabela));
    return *acrescimos_.back();
}

void EsquemaBanco::gerador(const QString& nome) {
    const QString name = normalizar(nome);
    if (!geradores_.contains(name)) geradores_.append(name);
}

void EsquemaBanco::dadosReferencia(const QString& tabela, const QString& arquivo) {
    arquivosDados_.push_back({normalizar(tabela), arquivo});
}

std::vector<DefinicaoTabela> EsquemaBanco::tabelas() const {
    std::vector<DefinicaoTabela> result;
    QHash<QString, size_t> position;
    for (const auto& declarada : declaradas_) {
        if (position.contains(declarada->nome())) continue;  // validar reports the duplicate
        position.insert(declarada->nome(), result.size());
        result.push_back(*declarada);
    }
    for (const auto& acrescimo : acrescimos_) {
        const auto found = position.constFind(acrescimo->nome());
        if (found == position.constEnd()) continue;
        DefinicaoTabela& tabela = result[*found];
        tabela.colunas_.insert(tabela.colunas_.end(), acrescimo->colunas_.begin(), acrescimo->colunas_.end());
        tabela.indices_.insert(tabela.indices_.end(), acrescimo->indices_.begin(), acrescimo->indices_.end());
        tabela.chavesEstrangeiras_.insert(tabela.chavesEstrangeiras_.end(),
                                          acrescimo->chavesEstrangeiras_.begin(),
                                          acrescimo->chavesEstrangeiras_.end());
        for (const QString& gerador : acrescimo->geradores_)
            if (!tabela.geradores_.contains(gerador)) tabela.geradores_.append(gerador);
        tabela.problemas_.append(acrescimo->problemas_);
    }
    // Both engines need the key columns filled; Firebird refuses a key over nullable columns.
    for (DefinicaoTabela& tabela : result)
        for (DefinicaoColuna& coluna : tabela.colunas_)
            if (tabela.chave_.contains(coluna.nome)) coluna.obrigatoria = true;
    return result;
}

std::optional<DefinicaoTabela> EsquemaBanco::definicao(const QString& nomeTabela) const {
    const QString name = normalizar(nomeTabela);
    for (DefinicaoTabela& tabela : tabelas())
        if (tabela.nome() == name) return std::move(tabela);
    return std::nullopt;
}

QStringList EsquemaBanco::geradores() const {
    QStringList result = geradores_;
    for (const DefinicaoTabela& tabela : tabelas())
        for (const QString& gerador : tabela.geradores())
            if (!result.contains(gerador)) result.append(gerador);
    return result;
}

namespace {

// The problems of one schema, gathered step by step by EsquemaBanco::validar.
class ValidacaoEsquema {
  public:
    explicit ValidacaoEsquema(const std::vector<DefinicaoTabela>& mescladas) {
        for (const DefinicaoTabela& tabela : mescladas) porNome_.insert(tabela.nome(), &tabela);
    }

    // A table declared twice, columns added to a table nobody declared, a key added from outside.
    void conferirDeclaracoes(const std::vector<std::unique_ptr<DefinicaoTabela>>& declaradas,
                             const std::vector<std::unique_ptr<DefinicaoTabela>>& acrescimos) {
        QSet<QString> nomes;
        for (const auto& declarada : declaradas) {
            if (nomes.contains(declarada->nome()))
                problemas_.append(
                    u"A tabela %1 foi declarada mais de uma vez; declare-a só na unidade dona e "
                    "acrescente colunas com acrescentar()."_s.arg(declarada->nome()));
            nomes.insert(declarada->nome());
        }
        for (const auto& acrescimo : acrescimos) {
            if (!nomes.contains(acrescimo->nome()))
                problemas_.append(
                    u"Colunas acrescentadas à tabela %1, que não foi declarada."_s.arg(acrescimo->nome()));
            if (!acrescimo->chave().isEmpty())
                problemas_.append(
                    u"A chave primária da tabela %1 só pode ser declarada pela unidade dona."_s.arg(
                        acrescimo->nome()));
        }
    }

    void conferirTabela(const DefinicaoTabela& tabela) {
        const QString& t = tabela.nome();
        conferir(t, u"A tabela"_s);
        reservar(t, u"a tabela %1"_s.arg(t));
        problemas_.append(tabela.problemas());
        if (tabela.colunas().empty()) problemas_.append(u"A tabela %1 não tem colunas."_s.arg(t));
        const QSet<QString> nomesColunas = conferirColunas(tabela);
        conferirChavePrimaria(tabela, nomesColunas);
        conferirIndices(tabela, nomesColunas);
        conferirChavesEstrangeiras(tabela, nomesColunas);
    }

    void conferirGerador(const QString& gerador) {
        conferir(gerador, u"O gerador"_s, false);
        reservar(gerador, u"o gerador %1"_s.arg(gerador));
    }

    void conferirArquivoDados(const EsquemaBanco::ArquivoDados& dados) {
        const DefinicaoTabela* tabela = porNome_.value(dados.tabela);
        if (!tabela)
            problemas_.append(u"O arquivo de dados %1 é da tabela %2, que não foi declarada."_s.arg(
                dados.arquivo, dados.tabela));
        else if (tabela->chave().isEmpty())
            problemas_.append(
                u"A tabela %1 recebe dados de referência (%2) e precisa de chave primária."_s.arg(
                    dados.tabela, dados.arquivo));
    }

    QStringList problemas() {
        problemas_.removeDuplicates();
        return problemas_;
    }

  private:
    void conferir(const QString& nome, const QString& oQue, bool reservada = true) {
        const QString problema = problemaIdentificador(nome, oQue, reservada);
        if (!problema.isEmpty()) problemas_.append(problema);
    }

    // Tables, indexes, keys and sequences share one name space on PostgreSQL, indexes and
    // constraints one per database on Firebird.
    void reservar(const QString& nome, const QString& oQue) {
        const auto achado = nomesObjetos_.constFind(nome);
        if (achado != nomesObjetos_.constEnd() && *achado != oQue)
            problemas_.append(u"O nome %1 é usado por %2 e por %3."_s.arg(nome, *achado, oQue));
        else
            nomesObjetos_.insert(nome, oQue);
    }

    // Names, sizes, defaults and the row size; the names of the columns.
    QSet<QString> conferirColunas(const DefinicaoTabela& tabela) {
        const QString& t = tabela.nome();
        QSet<QString> nomesColunas;
        int bytesLinha = 0;
        for (const DefinicaoColuna& coluna : tabela.colunas()) {
            const QString onde = u"Coluna %1.%2"_s.arg(t, coluna.nome);
            conferir(coluna.nome, u"A coluna da tabela %1"_s.arg(t));
            if (nomesColunas.contains(coluna.nome))
                problemas_.append(u"A coluna %1.%2 foi declarada mais de uma vez."_s.arg(t, coluna.nome));
            nomesColunas.insert(coluna.nome);
            if ((coluna.tipo == TipoCampo::Texto || coluna.tipo == TipoCampo::Char) &&
                (coluna.tamanho < 1 || coluna.tamanho > TamanhoMaximoTexto))
                problemas_.append(u"%1: tamanho %2 fora do limite de 1 a %3 caracteres."_s.arg(onde)
                                      .arg(coluna.tamanho)
                                      .arg(TamanhoMaximoTexto));
            if (coluna.tipo == TipoCampo::Decimal &&
                (coluna.tamanho < 1 || coluna.tamanho > PrecisaoMaximaDecimal || coluna.escala < 0 ||
                 coluna.escala > coluna.tamanho))
                problemas_.append(
                    u"%1: decimal(%2,%3) inválido; a precisão vai de 1 a %4 e as casas "
                    "decimais não passam da precisão."_s.arg(onde)
                        .arg(coluna.tamanho)
                        .arg(coluna.escala)
                        .arg(PrecisaoMaximaDecimal));
            else {
                try {
                    coluna.literalPadrao();
                } catch (const EnError& erro) {
                    problemas_.append(u"Tabela %1: %2"_s.arg(t, erro.message()));
                }
            }
            bytesLinha += bytesNaLinha(coluna);
        }
        if (bytesLinha > BytesMaximosLinha)
            problemas_.append(
                u"A tabela %1 passa do limite de %2 bytes por registro do Firebird (%3 "
                "bytes em UTF8); diminua colunas de texto ou use memo."_s.arg(t)
                    .arg(BytesMaximosLinha)
                    .arg(bytesLinha));
        return nomesColunas;
    }

    void conferirColunasUsadas(const DefinicaoTabela& tabela, const QSet<QString>& nomesColunas,
                               const QStringList& nomes, const QString& oQue) {
        if (nomes.isEmpty()) problemas_.append(u"%1 sem colunas."_s.arg(oQue));
        for (const QString& nomeColuna : nomes)
            if (!nomesColunas.contains(nomeColuna))
                problemas_.append(
                    u"%1 usa a coluna %2, que a tabela %3 não tem."_s.arg(oQue, nomeColuna, tabela.nome()));
    }

    void conferirChavePrimaria(const DefinicaoTabela& tabela, const QSet<QString>& nomesColunas) {
        if (tabela.chave().isEmpty()) return;
        const QString& t = tabela.nome();
        if (tabela.nomeChavePrimaria().size() > TamanhoMaximoIdentificador &&
            t.size() <= TamanhoMaximoIdentificador)
            problemas_.append(
                u"A chave primária da tabela %1 se chama %2, que passa de %3 caracteres; "
                "encurte o nome da tabela para até %4."_s.arg(t, tabela.nomeChavePrimaria())
                    .arg(TamanhoMaximoIdentificador)
                    .arg(TamanhoMaximoIdentificador - 2));
        reservar(tabela.nomeChavePrimaria(), u"a chave primária de %1"_s.arg(t));
        conferirColunasUsadas(tabela, nomesColunas, tabela.chave(), u"A chave primária de %1"_s.arg(t));
    }

    void conferirIndices(const DefinicaoTabela& tabela, const QSet<QString>& nomesColunas) {
        const QString& t = tabela.nome();
        for (const DefinicaoIndice& indice : tabela.indices()) {
            conferir(indice.nome, u"O índice da tabela %1"_s.arg(t), false);
            reservar(indice.nome, u"o índice %1 de %2"_s.arg(indice.nome, t));
            conferirColunasUsadas(tabela, nomesColunas, indice.colunas, u"O índice %1"_s.arg(indice.nome));
        }
    }

    void conferirChavesEstrangeiras(const DefinicaoTabela& tabela, const QSet<QString>& nomesColunas) {
        const QString& t = tabela.nome();
        for (const DefinicaoChaveEstrangeira& estrangeira : tabela.chavesEstrangeiras()) {
            const QString descricao = u"A chave estrangeira %1 de %2"_s.arg(estrangeira.nome, t);
            conferir(estrangeira.nome, u"A chave estrangeira da tabela %1"_s.arg(t), false);
            reservar(estrangeira.nome, u"a chave estrangeira %1 de %2"_s.arg(estrangeira.nome, t));
            conferirColunasUsadas(tabela, nomesColunas, estrangeira.colunas, descricao);
            const DefinicaoTabela* referida = porNome_.value(estrangeira.tabelaReferida);
            if (!referida) {
                problemas_.append(u"%1 refere a tabela %2, que não foi declarada."_s.arg(
                    descricao, estrangeira.tabelaReferida));
                continue;
            }
            const QStringList alvo =
                estrangeira.colunasReferidas.isEmpty() ? referida->chave() : estrangeira.colunasReferidas;
            // Both engines need a key on the referred side; the declarations give only primary keys.
            QStringList alvoOrdenado = alvo, chaveOrdenada = referida->chave();
            std::sort(alvoOrdenado.begin(), alvoOrdenado.end());
            std::sort(chaveOrdenada.begin(), chaveOrdenada.end());
            if (referida->chave().isEmpty() || alvoOrdenado != chaveOrdenada)
                problemas_.append(u"%1 deve referir a chave primária de %2 (%3)."_s.arg(
                    descricao, estrangeira.tabelaReferida, referida->chave().join(u", "_s)));
            else if (alvo.size() != estrangeira.colunas.size())
                problemas_.append(u"%1 tem %2 colunas, mas a chave de %3 tem %4."_s.arg(descricao)
                                      .arg(estrangeira.colunas.size())
                                      .arg(estrangeira.tabelaReferida)
                                      .arg(alvo.size()));
        }
    }

    QHash<QString, const DefinicaoTabela*> porNome_;
    QHash<QString, QString> nomesObjetos_;
    QStringList problemas_;
};

}  // namespace

QStringList EsquemaBanco::validar() const {
    const std::vector<DefinicaoTabela> mescladas = tabelas();
    ValidacaoEsquema validacao(mescladas);
    validacao.conferirDeclaracoes(declaradas_, acrescimos_);
    for (const DefinicaoTabela& tabela : mescladas) validacao.conferirTabela(tabela);
    for (const QString& gerador : geradores()) validacao.conferirGerador(gerador);
    for (const ArquivoDados& dados : arquivosDados_) validacao.conferirArquivoDados(dados);
    return validacao.problemas();
}

QString EsquemaBanco::textoCanonico() const {
    std::vector<DefinicaoTabela> merged = tabelas();
    std::sort(merged.begin(), merged.end(),
              [](const DefinicaoTabela& a, const DefinicaoTabela& b) { return a.nome() < b.nome(); });
    QStringList lines;
    for (const DefinicaoTabela& tabela : merged) {
        lines.append(u"T %1 K %2"_s.arg(tabela.nome(), tabela.chave().join(u',')));
        QStringList items;
        for (const DefinicaoColuna& coluna : tabela.colunas()) {
            QString defaultText;
            try {
                defaultText = coluna.literalPadrao();
            } catch (const EnError&) {
                defaultText = u"?"_s;
            }
            items.append(u"C %1 %2 %3 %4"_s.arg(coluna.nome, coluna.tipoCanonico(),
                                                coluna.obrigatoria ? u"NN"_s : u"N"_s, defaultText));
        }
        for (const DefinicaoIndice& indice : tabela.indices())
            items.append(u"I %1 %2 %3"_s.arg(indice.nome, indice.colunas.join(u','),
                                             indice.unico ? u"U"_s : QString()));
        for (const DefinicaoChaveEstrangeira& fk : tabela.chavesEstrangeiras())
            items.append(
                u"F %1 %2 %3 %4 %5"_s
                    .arg(fk.nome, fk.colunas.join(u','), fk.tabelaReferida, fk.colunasReferidas.join(u','))
                    .arg(static_cast<int>(fk.aoExcluir)));
        items.sort();
        lines.append(items);
    }
    QStringList generators = geradores();
    generators.sort();
    for (const QString& gerador : generators) lines.append(u"G %1"_s.arg(gerador));
    return lines.join(u'\n');
}

EsquemaBanco& EsquemaRegistrado() {
    static EsquemaBanco esquema;
    return esquema;
}

RegistroEsquema::RegistroEsquema(void (*declarar)(EsquemaBanco& esquema)) {
    declarar(EsquemaRegistrado());
}
