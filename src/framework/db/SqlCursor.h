#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <memory>

class QSqlQuery;
class TnDMConexao;
enum class TipoCon : int;

// Column types as this system sees them, the same on both engines.
enum class TipoColuna {
    Desconhecido,
    SmallInt,
    Integer,
    LargeInt,
    Float,
    Bcd,
    String,
    Memo,
    Date,
    TimeStamp
};

// A forward-only reader over the rows of one executed query. Values come back the same on both
// engines: column names upper-case; integers as int or qlonglong; exact decimals as Bcd (never
// passing through binary floating point where the driver allows); dates as QDate; timestamps
// as QDateTime; fixed CHAR columns without the padding the driver adds; memos as QString.
class SqlCursor {
  public:
    // A cursor of `conexao` is told by it to read its remaining rows before the connection runs
    // another statement (PostgreSQL streams one result at a time and would drop the rest).
    // The query may be one the connection keeps prepared: the cursor lets go of it once its rows
    // are read into memory.
    SqlCursor(std::shared_ptr<QSqlQuery> query, TipoCon tipo, TnDMConexao* conexao = nullptr);
    ~SqlCursor();
    SqlCursor(const SqlCursor&) = delete;
    SqlCursor& operator=(const SqlCursor&) = delete;

    bool next();
    int columnCount() const { return static_cast<int>(nomes_.size()); }
    const QStringList& columnNames() const { return nomes_; }
    int columnIndex(const QString& name) const;  // ignoring case; -1 when absent
    TipoColuna columnType(int index) const;
    int columnScale(int index) const;  // decimals of an exact column
    int columnSize(int index) const;   // characters of a text column

    QVariant value(int index) const;
    QVariant value(const QString& name) const;  // raises when no column has the name
    QVariantList row() const;

    // Reads the rows not yet read into memory and releases the statement; reading goes on from
    // there as before.
    void lerRestante();

  private:
    friend class TnDMConexao;
    QVariant bruto(int index) const;

    struct Coluna {
        TipoColuna tipo;
        int escala;
        int tamanho;
    };
    std::shared_ptr<QSqlQuery> query_;
    TipoCon tipoCon_;
    QStringList nomes_;
    std::vector<Coluna> colunas_;
    TnDMConexao* conexao_ = nullptr;
    bool emMemoria_ = false;
    QVariantList atual_;
    std::deque<QVariantList> restantes_;
};
