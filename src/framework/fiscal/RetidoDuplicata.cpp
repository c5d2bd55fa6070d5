#include "framework/fiscal/RetidoDuplicata.h"

#include <QStringList>

#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/db/TnDMConexao.h"

namespace Vorbsfuncoes_u {

double GetValorRetidoDeducaoDuplicata(int empresa, qint64 chave, bool entrada, bool irrf8045) {
    if (chave <= 0) return 0;
    QStringList impostos{QStringLiteral("VALORINSS"), QStringLiteral("VALORISSQN"),
                         QStringLiteral("VALORIRPJ")};
    if (!irrf8045) impostos << QStringLiteral("VALORIRRF");
    const QString pisCofinsCsll = QStringLiteral("VALORPIS + VALORCOFINS + VALORCSLL");
    // Only the entry record tells a withholding that is merely informed to the annual return.
    impostos
        << (entrada
                ? QStringLiteral("case when TIPORETPISCOFINSCSLL = 2 then 0 else %1 end").arg(pisCofinsCsll)
                : pisCofinsCsll);
    const QString tabela = entrada ? QStringLiteral("LCTOFISENTRETIDO") : QStringLiteral("LCTOFISSAIRETIDO");
    const QString colunaChave =
        entrada ? QStringLiteral("CHAVELCTOFISENT") : QStringLiteral("CHAVELCTOFISSAI");
    auto linha = nDMConexao().ExecuteQuery(
        QStringLiteral("select sum(%1) from %2 where CODIGOEMPRESA = :pEmpresa and %3 = :pChave")
            .arg(impostos.join(QStringLiteral(" + ")), tabela, colunaChave),
        {empresa, chave});
    if (!linha->next()) return 0;
    return Nutil::RoundValor(Nutil::VarToFloatDef(linha->value(0), 0), 2);
}

}  // namespace Vorbsfuncoes_u
