#pragma once

#include <QString>

#include "framework/core/Errors.h"

// A fault in an expression text, found while reading it (syntax, unknown function, wrong number
// of arguments) or while evaluating it (unknown name, unregistered external function, a value
// that is neither true nor false). The message names the text and the column (1-based, counted
// in characters from the start of the text; a line break counts as one).
class EnErroExpressao : public EnError {
  public:
    EnErroExpressao(const QString& texto, int coluna, const QString& motivo);

    const QString& texto() const noexcept { return texto_; }
    int coluna() const noexcept { return coluna_; }
    const QString& motivo() const noexcept { return motivo_; }

  private:
    QString texto_;
    int coluna_;
    QString motivo_;
};
