#include "framework/db/SqlCursor.h"

#include <ibase.h>

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <cmath>
#include <optional>
#include <vector>

#include "framework/core/Bcd.h"
#include "framework/core/Errors.h"
#include "framework/db/TipoCon.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

// Firebird's SQL type numbers (the low bit marks a nullable column).
constexpr int kFirebirdText = 452;
constexpr int kFirebirdBlob = 520;
constexpr int kFirebirdInt64 = 580;
constexpr int kFirebirdBytesPerChar = 4;  // UTF8 connection character set

// An exact decimal of the column's scale. The Firebird driver hands scaled integers over as
// double, so the value is brought back to its scale: exact for every value of up to 15
// significant digits.
QVariant exactDecimal(const QVariant& raw, int scale, TipoCon tipo) {
    if (tipo == TipoCon::Firebird && scale >= 0 && raw.metaType().id() == QMetaType::Double) {
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                             1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
        const double scaled = raw.toDouble() * kPowers[std::min(scale, 18)];
        if (std::fabs(scaled) < 9007199254740992.0)  // 2^53: every integer below is exact
            return QVariant::fromValue(
                Bcd::fromMantissa(static_cast<Bcd::Mantissa>(std::llround(scaled)), scale));
        return QVariant::fromValue(Bcd::fromDouble(raw.toDouble(), scale));
    }
    return QVariant::fromValue(Bcd::fromString(raw.toString()));
}

// What the cursor needs to know of a result column, in the terms of Qt's drivers.
struct Campo {
    QString nome;
    int tipoQt;     // QMetaType id of the driver's values
    int tipoBanco;  // the engine's own type number
    int tamanho;    // bytes
    int escala;     // decimals of an exact numeric
};

std::vector<Campo> camposDoRegistro(const QSqlRecord& record) {
    std::vector<Campo> campos;
    campos.reserve(record.count());
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        campos.push_back({field.name(), field.metaType().id(), field.typeID(),
                          static_cast<int>(field.length()), static_cast<int>(field.precision())});
    }
    return campos;
}

// The columns of an executed Firebird statement from the statement's own description. Qt's
// driver answers QSqlQuery::record() with a catalogue query per scaled column, which cost more
// than the read itself; the statement already knows type, scale and length. Empty when the
// driver gives no statement handle (the record serves then).
std::optional<std::vector<Campo>> camposDoFirebird(const QSqlQuery& query) {
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (handle.metaType() != QMetaType::fromType<isc_stmt_handle>() || !handle.constData())
        return std::nullopt;
    isc_stmt_handle statement = *static_cast<const isc_stmt_handle*>(handle.constData());
    if (!statement) return std::nullopt;
    ISC_STATUS_ARRAY status{};
    std::vector<char> memoria(XSQLDA_LENGTH(1));
    auto* descricao = reinterpret_cast<XSQLDA*>(memoria.data());
    descricao->version = SQLDA_VERSION1;
    descricao->sqln = 1;
    if (isc_dsql_describe(status, &statement, SQLDA_VERSION1, descricao)) return std::nullopt;
    if (descricao->sqld > descricao->sqln) {
        const short colunas = descricao->sqld;
        memoria.assign(XSQLDA_LENGTH(colunas), 0);
        descricao = reinterpret_cast<XSQLDA*>(memoria.data());
        descricao->version = SQLDA_VERSION1;
        descricao->sqln = colunas;
        if (isc_dsql_describe(status, &statement, SQLDA_VERSION1, descricao)) return std::nullopt;
    }
    std::vector<Campo> campos;
    campos.reserve(descricao->sqld);
    for (int i = 0; i < descricao->sqld; ++i) {
        const XSQLVAR& var = descricao->sqlvar[i];
        const bool escalado = var.sqlscale < 0;
        int tipoQt = QMetaType::UnknownType;
        switch (var.sqltype & ~1) {  // as the driver hands the values over
            case SQL_VARYING:
            case SQL_TEXT:
                tipoQt = QMetaType::QString;
                break;
            case SQL_SHORT:
            case SQL_LONG:
                tipoQt = escalado ? QMetaType::Double : QMetaType::Int;
                break;
            case SQL_INT64:
                tipoQt = escalado ? QMetaType::Double : QMetaType::LongLong;
                break;
            case SQL_FLOAT:
            case SQL_DOUBLE:
                tipoQt = QMetaType::Double;
                break;
            case SQL_TIMESTAMP:
                tipoQt = QMetaType::QDateTime;
                break;
            case SQL_TYPE_TIME:
                tipoQt = QMetaType::QTime;
                break;
            case SQL_TYPE_DATE:
                tipoQt = QMetaType::QDate;
                break;
            case SQL_BLOB:
                tipoQt = QMetaType::QByteArray;
                break;
            case SQL_BOOLEAN:
                tipoQt = QMetaType::Bool;
                break;
            default:
                break;
        }
        campos.push_back({QString::fromLatin1(var.aliasname, var.aliasname_length).simplified(), tipoQt,
                          var.sqltype, var.sqllen, -var.sqlscale});
    }
    return campos;
}

}  // namespace

SqlCursor::SqlCursor(std::shared_ptr<QSqlQuery> query, TipoCon tipo, TnDMConexao* conexao)
    : query_(std::move(query)), tipoCon_(tipo), conexao_(conexao) {
    if (conexao_) conexao_->cursoresAbertos_.push_back(this);
    std::optional<std::vector<Campo>> campos;
    if (tipo == TipoCon::Firebird) campos = camposDoFirebird(*query_);
    if (!campos) campos = camposDoRegistro(query_->record());
    nomes_.reserve(static_cast<qsizetype>(campos->size()));
    colunas_.reserve(campos->size());
    for (const Campo& campo : *campos) {
        nomes_.append(campo.nome.toUpper());
        Coluna column{TipoColuna::Desconhecido, 0, 0};
        const int typeId = campo.tipoBanco & ~1;
        switch (campo.tipoQt) {
            case QMetaType::Short:
                column.tipo = TipoColuna::SmallInt;
                break;
            case QMetaType::Int:
                column.tipo = campo.tamanho == 2 ? TipoColuna::SmallInt : TipoColuna::Integer;
                break;
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                column.tipo = TipoColuna::LargeInt;
                break;
            case QMetaType::Double:
                // Exact numerics come as double with their scale; float columns have none.
                if (tipo == TipoCon::PostgreSql ? campo.tipoBanco == 1700 : typeId == kFirebirdInt64) {
                    column.tipo = TipoColuna::Bcd;
                    column.escala = campo.escala;
                } else {
                    column.tipo = TipoColuna::Float;
                }
                break;
            case QMetaType::QDate:
                column.tipo = TipoColuna::Date;
                break;
            case QMetaType::QDateTime:
                column.tipo = TipoColuna::TimeStamp;
                break;
            case QMetaType::QByteArray:
                column.tipo = TipoColuna::Memo;
                break;
            case QMetaType::QString:
                column.tipo = (tipo == TipoCon::PostgreSql && campo.tipoBanco == 25) ? TipoColuna::Memo
                                                                                     : TipoColuna::String;
                column.tamanho = campo.tamanho;
                if (tipo == TipoCon::Firebird && typeId == kFirebirdText) {
                    column.tamanho = campo.tamanho / kFirebirdBytesPerChar;
                    column.escala = -1;  // marks a padded CHAR column
                } else if (tipo == TipoCon::Firebird) {
                    column.tamanho = campo.tamanho / kFirebirdBytesPerChar;
                }
                break;
            default:
                break;
        }
        if (tipo == TipoCon::Firebird && typeId == kFirebirdBlob) column.tipo = TipoColuna::Memo;
        colunas_.push_back(column);
    }
}

SqlCursor::~SqlCursor() {
    if (conexao_) std::erase(conexao_->cursoresAbertos_, this);
}

bool SqlCursor::next() {
    if (!emMemoria_) return query_->next();
    if (restantes_.empty()) {
        atual_.clear();
        return false;
    }
    atual_ = std::move(restantes_.front());
    restantes_.pop_front();
    return true;
}

void SqlCursor::lerRestante() {
    if (emMemoria_) return;
    const int colunas = columnCount();
    auto linhaAtual = [&] {
        QVariantList linha;
        linha.reserve(colunas);
        for (int i = 0; i < colunas; ++i) linha.append(query_->value(i));
        return linha;
    };
    if (query_->isActive() && query_->isValid()) atual_ = linhaAtual();
    while (query_->isActive() && query_->next()) restantes_.push_back(linhaAtual());
    query_->finish();
    query_.reset();
    emMemoria_ = true;
    if (conexao_) std::erase(conexao_->cursoresAbertos_, this);
    conexao_ = nullptr;
}

QVariant SqlCursor::bruto(int index) const {
    return emMemoria_ ? atual_.value(index) : query_->value(index);
}

int SqlCursor::columnIndex(const QString& name) const {
    return nomes_.indexOf(name.toUpper());
}

TipoColuna SqlCursor::columnType(int index) const {
    return colunas_.at(index).tipo;
}

int SqlCursor::columnScale(int index) const {
    return std::max(0, colunas_.at(index).escala);
}

int SqlCursor::columnSize(int index) const {
    return colunas_.at(index).tamanho;
}

QVariant SqlCursor::value(int index) const {
    const QVariant raw = bruto(index);
    if (raw.isNull()) return QVariant();
    const Coluna& column = colunas_.at(index);
    switch (column.tipo) {
        case TipoColuna::SmallInt:
        case TipoColuna::Integer:
            return raw.toInt();
        case TipoColuna::LargeInt:
            return raw.toLongLong();
        case TipoColuna::Bcd:
            if (column.escala == 0) return raw.toLongLong();
            return exactDecimal(raw, column.escala, tipoCon_);
        case TipoColuna::Float:
            return raw.toDouble();
        case TipoColuna::Memo:
            return raw.metaType().id() == QMetaType::QByteArray ? QString::fromUtf8(raw.toByteArray())
                                                                : raw.toString();
        case TipoColuna::String:
            if (column.escala == -1 && column.tamanho > 0) {
                // The driver pads CHAR(n) to the bytes of n UTF8 characters; keep n characters.
                // Catalogue columns use a narrower character set, so only padding is ever cut.
                QString text = raw.toString();
                if (text.size() > column.tamanho) {
                    qsizetype keep = text.size();
                    while (keep > column.tamanho && text.at(keep - 1) == u' ') --keep;
                    text.truncate(keep);
                }
                return text;
            }
            return raw.toString();
        default:
            return raw;
    }
}

QVariant SqlCursor::value(const QString& name) const {
    const int index = columnIndex(name);
    if (index < 0) throw EnError(u"A consulta não tem a coluna %1."_s.arg(name));
    return value(index);
}

QVariantList SqlCursor::row() const {
    QVariantList values;
    values.reserve(columnCount());
    for (int i = 0; i < columnCount(); ++i) values.append(value(i));
    return values;
}
