#include "framework/expr/EnErroExpressao.h"

using namespace Qt::StringLiterals;

// One-pass arg(): the expression text may itself contain "%1".
EnErroExpressao::EnErroExpressao(const QString& texto, int coluna, const QString& motivo)
    : EnError(u"Erro na expressão \"%1\", coluna %2: %3"_s.arg(texto, QString::number(coluna), motivo)),
      texto_(texto),
      coluna_(coluna),
      motivo_(motivo) {}
