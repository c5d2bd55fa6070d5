#include "framework/expr/EnErroExpressao.h"

// One-pass arg(): the expression text may itself contain "%1".
EnErroExpressao::EnErroExpressao(const QString& texto, int coluna, const QString& motivo)
    : EnError(QStringLiteral("Erro na expressão \"%1\", coluna %2: %3")
                  .arg(texto, QString::number(coluna), motivo)),
      texto_(texto),
      coluna_(coluna),
      motivo_(motivo) {}
