#include "withholding/taxes/RetidoEsquemaComum.h"

#include "framework/db/Esquema.h"

namespace vorb::withheld_schema {

void colunasImposto(DefinicaoTabela& tabela, const char* sigla, bool comCodigo) {
    const QString s = QLatin1String(sigla);
    tabela.decimal(QStringLiteral("BASECALCULO") + s, 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal(QStringLiteral("ALIQ") + s, 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal(QStringLiteral("VALOR") + s, 18, 2)
        .obrigatoria()
        .padrao(0);
    if (comCodigo) tabela.impostoEVariacao(s);
}

}  // namespace vorb::withheld_schema
