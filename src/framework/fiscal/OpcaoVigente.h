#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

#include "framework/core/Bcd.h"

// The option in force of one tax: every option table keeps dated rows per company (and, for
// establishment-level options, per establishment) with a flag telling whether the tax applies.
// The row in force on a date is the newest row dated on or before it; it applies only when its
// flag is '1', so a newer row with the flag off ends an older option.
//
// LerOpcaoVigente caches nothing: every call reads the table, so a row just saved counts at the
// next call. The option readers built on it (LeitorOpcao) keep the row of their position until
// they are positioned again or told that option rows changed (AvisarOpcaoAlterada).
namespace vorb::fiscal {

// Where an option lives. The names are this program's own identifiers (never user input) and
// are checked to be plain SQL names before they reach a statement.
struct TabelaOpcao {
    QString tabela;                   // "OPCAOICMSSC"
    QString colunaFlag;               // "APURAICMSSC": '1' = the option applies
    QString colunaData;               // "DATAICMSSC": the day the row starts to count
    bool porEstabelecimento = false;  // keyed also by CODIGOESTAB
};

// The position asked about: company, establishment (ignored by company-level tables) and date.
struct PosicaoOpcao {
    int empresa = 0;
    int estab = 0;
    QDate data;
};

// The columns read from the row in force.
class LinhaOpcao {
  public:
    explicit LinhaOpcao(QVariantMap valores) : valores_(std::move(valores)) {}

    // Raises EnError for a column that was not read: asking for one is a mistake of the caller.
    QVariant valor(const QString& coluna) const;
    // Trimmed text; empty for NULL.
    QString texto(const QString& coluna) const;
    // 0 for NULL or a value that is not a number.
    int inteiro(const QString& coluna) const;
    // A '1' flag (or a true value).
    bool flag(const QString& coluna) const;
    // Zero for NULL.
    Bcd decimal(const QString& coluna) const;
    // Null for NULL or a value that is not a date.
    QDate data(const QString& coluna) const;
    const QVariantMap& valores() const { return valores_; }

  private:
    QVariantMap valores_;
};

// The requested columns of the row in force at `posicao`, or nothing when there is none, its
// flag is not '1', the company is 0 or the date is null. Raises EnError for a name that is not a
// plain SQL identifier; database errors propagate.
std::optional<LinhaOpcao> LerOpcaoVigente(const TabelaOpcao& tabela, const PosicaoOpcao& posicao,
                                          const QStringList& colunas = {});

// Whether an option row is in force at `posicao`.
bool ExisteOpcaoVigente(const TabelaOpcao& tabela, const PosicaoOpcao& posicao);

// Tells the option readers that option rows were written, so that each reads its row again at
// its next question. The option modules call it after every post and delete; code that writes
// option rows by SQL calls it as well.
void AvisarOpcaoAlterada();
// Grows at every AvisarOpcaoAlterada; a reader compares it with the one its row was read under.
quint64 GeracaoOpcoes();

// The ICMS option of a state: OPCAOICMS<UF>, establishment level, flag APURAICMS<UF>, date
// DATAICMS<UF> ("OUTROS" for the table of the states without their own).
TabelaOpcao TabelaOpcaoICMS(const QString& siglaEstado);

}  // namespace vorb::fiscal
