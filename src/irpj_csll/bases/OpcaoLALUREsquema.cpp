#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated Lucro Real (IRPJ and CSLL) option of a company: monthly or quarterly assessment, how
// the estimate is determined, the IRPJ and CSLL tax codes (also yearly and of SCP partnerships)
// and the loss controls the LALUR assessment reads.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(esquema, {QStringLiteral("OPCAOLALUR"), QStringLiteral("APURALALUR"),
                                                QStringLiteral("DATALALUR"), false})
        .inteiroPequeno(QStringLiteral("REGIMEAPURACAO"))
        .padrao(1)
        .inteiroPequeno(QStringLiteral("FORMADETERMINACAO"))
        .padrao(1)
        .texto(QStringLiteral("APURAIRPJ"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("1"))
        .impostoEVariacao(QStringLiteral("IRPJ"))
        .impostoEVariacao(QStringLiteral("IRPJANU"))
        .texto(QStringLiteral("APURACSLL"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("1"))
        .impostoEVariacao(QStringLiteral("CSLL"))
        .impostoEVariacao(QStringLiteral("CSLLANU"))
        .texto(QStringLiteral("USARRATEIOAUTODEBITO"), 1)
        .padrao(QStringLiteral("0"))
        .inteiroPequeno(QStringLiteral("INDICADORALIQCSLL"))
        .padrao(9)
        .texto(QStringLiteral("CONTROLAPREJNAOOPER"), 1)
        .padrao(QStringLiteral("4"))
        .texto(QStringLiteral("REGRAQTDEFUNCINICIAL"), 100)
        .texto(QStringLiteral("REGRAQTDEFUNCFINAL"), 100)
        .caractere(QStringLiteral("ATUALIZASALDONEGATIVO"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("APURAIRPJCSLLSCP"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .impostoEVariacao(QStringLiteral("IRPJSCP"))
        .impostoEVariacao(QStringLiteral("CSLLSCP"))
        .texto(QStringLiteral("OBSERVOPCAOLALUR"), 100);
});
}  // namespace
