#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated Lucro Presumido option of a company: how PIS and COFINS are gathered, its size class
// (TIPOEMPRESA), the cash regime, the IRPJ and CSLL assessment and their tax codes.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(
        esquema, {QStringLiteral("OPCAOLUCROPRESUMIDO"), QStringLiteral("APURALUCROPRESUMIDO"),
                  QStringLiteral("DATALUCROPRESUMIDO"), false})
        .inteiroPequeno(QStringLiteral("TIPOAPURACAO"))
        .padrao(1)
        .caractere(QStringLiteral("DETALHAPRODUTO"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("APURAPISFAT"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("1"))
        .impostoEVariacao(QStringLiteral("PISFAT"))
        .texto(QStringLiteral("APURACOFINSFAT"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("1"))
        .impostoEVariacao(QStringLiteral("COFINSFAT"))
        .inteiroPequeno(QStringLiteral("TIPOEMPRESA"))
        .padrao(1)
        .caractere(QStringLiteral("REGIMECAIXA"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .inteiroPequeno(QStringLiteral("PERCENTUALRECEITABRUTA"))
        .texto(QStringLiteral("APURACSLL"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .inteiroPequeno(QStringLiteral("INDICADORALIQCSLL"))
        .padrao(9)
        .impostoEVariacao(QStringLiteral("CSLL"))
        .texto(QStringLiteral("APURAIRPJ"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("1"))
        .impostoEVariacao(QStringLiteral("IRPJ"))
        .impostoEVariacao(QStringLiteral("IRPJLME"))
        .texto(QStringLiteral("APURAIRPJCSLLSCP"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .impostoEVariacao(QStringLiteral("IRPJSCP"))
        .impostoEVariacao(QStringLiteral("CSLLSCP"))
        .inteiroPequeno(QStringLiteral("PERIODOAPUIRPJCSLL"))
        .padrao(2)
        .texto(QStringLiteral("PROVISAOCTBIRPJCSLL"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("APURARFIMTRIMESTREIRPJCSLL"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("USARRATEIOAUTODEBITO"), 1)
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("SORECEITASOPERACINAIS"), 1)
        .padrao(QStringLiteral("2"))
        .texto(QStringLiteral("REGRAQTDEFUNCINICIAL"), 100)
        .texto(QStringLiteral("REGRAQTDEFUNCFINAL"), 100)
        .texto(QStringLiteral("OBSERVOPCAOLUCROPRESUMIDO"), 100);
});
}  // namespace
