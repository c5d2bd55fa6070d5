#include "framework/fiscal/RetidoDuplicata.h"

#include <QStringList>

#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace Vorbsfuncoes_u {

double GetValorRetidoDeducaoDuplicata(int empresa, qint64 chave, bool entrada, bool irrf8045) {
    if (chave <= 0) return 0;
    QStringList impostos{u"VALORINSS"_s, u"VALORISSQN"_s, u"VALORIRPJ"_s};
    if (!irrf8045) impostos << u"VALORIRRF"_s;
    const QString pisCofinsCsll = u"VALORPIS + VALORCOFINS + VALORCSLL"_s;
    // Only the entry record tells a withholding that is merely informed to the annual return.
    impostos << (entrada ? u"case when TIPORETPISCOFINSCSLL = 2 then 0 else %1 end"_s.arg(pisCofinsCsll)
                         : pisCofinsCsll);
    const QString tabela = entrada ? u"LCTOFISENTRETIDO"_s : u"LCTOFISSAIRETIDO"_s;
    const QString colunaChave = entrada ? u"CHAVELCTOFISENT"_s : u"CHAVELCTOFISSAI"_s;
    auto linha = nDMConexao().ExecuteQuery(
        u"select sum(%1) from %2 where CODIGOEMPRESA = :pEmpresa and %3 = :pChave"_s.arg(
            impostos.join(u" + "_s), tabela, colunaChave),
        {empresa, chave});
    if (!linha->next()) return 0;
    return Nutil::RoundValor(Nutil::VarToFloatDef(linha->value(0), 0), 2);
}

}  // namespace Vorbsfuncoes_u
