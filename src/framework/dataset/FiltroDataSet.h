#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "framework/dataset/TnField.h"

// The filter text of a TnClientDataSet, parsed once and evaluated per row.
//
// Syntax (keywords and field names ignore case):
//   condition  := term { OR term }
//   term       := factor { AND factor }
//   factor     := NOT factor | ( condition ) | predicate
//   predicate  := operand op operand                 op: = <> != < > <= >=
//               | operand IS [NOT] NULL
//               | operand [NOT] IN ( operand {, operand} )
//               | operand [NOT] BETWEEN operand AND operand
//               | operand [NOT] LIKE operand          % any text, _ one character
//               | operand                             a Boolean field, TRUE or FALSE
//   operand    := [-] ( field | literal | NULL | TRUE | FALSE | UPPER(operand) | LOWER(operand) |
//   TRIM(operand) ) field      := NAME | [name with blanks] | "name" literal    := 'text' ('' is a quote) |
//   42 | -7 | 12.50 | 1e3
// Literals are written as Nutil::ValorParaFiltro writes them: a date '2024-01-31' (or '31/01/2024'),
// a date-time '2024-01-31 13:05:09', a flag '1'/'0', a decimal with a point. A literal compared
// with a field takes the field's type ('2024-01-31' against a date field is a date, '12' against
// a number field is a number, 5 against a text field is the text "5"); one that cannot is an error.
//
// Comparisons follow SQL: a null value makes a comparison unknown, so "X <> 1" does not hold
// for a null X, and NOT of unknown is unknown; only "is null" finds nulls. Texts compare by
// character code, or ignoring case with the case-insensitive option. Unless partial compare is
// switched off, "X = 'AB*'" holds for texts beginning with "AB".
//
// Any error (syntax, unknown field, literal that does not fit its field) raises EnError with the
// text, the 1-based position and what was expected there.
class FiltroDataSet {
  public:
    struct CampoResolvido {
        int indice = 0;  // the caller's number for the field; given back to Leitor::valor
        TFieldType tipo = ftUnknown;
    };
    using Resolvedor = std::function<std::optional<CampoResolvido>(const QString& nome)>;

    // Gives the value of a field of the row being evaluated.
    class Leitor {
      public:
        virtual ~Leitor() = default;
        virtual const QVariant& valor(int indice) const = 0;
    };

    struct Opcoes {
        bool semCaixa = false;    // texts compare ignoring case
        bool semParcial = false;  // a trailing '*' is an ordinary character
    };

    static std::unique_ptr<FiltroDataSet> compilar(const QString& texto, const Resolvedor& resolvedor,
                                                   Opcoes opcoes);
    // Only the syntax (field names are not looked up); raises as compilar does.
    static void validarSintaxe(const QString& texto);

    ~FiltroDataSet();
    FiltroDataSet(const FiltroDataSet&) = delete;
    FiltroDataSet& operator=(const FiltroDataSet&) = delete;

    // Whether the row satisfies the condition (an unknown result does not).
    bool avaliar(const Leitor& leitor) const;
    const QString& texto() const { return texto_; }

    struct No;

  private:
    FiltroDataSet() = default;
    QString texto_;
    Opcoes opcoes_;
    std::unique_ptr<No> raiz_;
};

// Whether `texto` matches the SQL LIKE `padrao` (% any run of characters, _ one character).
bool CasaPadraoLike(QStringView texto, QStringView padrao, Qt::CaseSensitivity caixa);
