#include "withholding/taxes/RetidoEsquemaComum.h"

#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

namespace vorb::withheld_schema {

void colunasImposto(DefinicaoTabela& tabela, const char* sigla, bool comCodigo) {
    const QString s = QLatin1String(sigla);
    tabela.decimal(u"BASECALCULO"_s + s, 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal(u"ALIQ"_s + s, 18, 2)
        .obrigatoria()
        .padrao(0)
        .decimal(u"VALOR"_s + s, 18, 2)
        .obrigatoria()
        .padrao(0);
    if (comCodigo) tabela.impostoEVariacao(s);
}

}  // namespace vorb::withheld_schema
