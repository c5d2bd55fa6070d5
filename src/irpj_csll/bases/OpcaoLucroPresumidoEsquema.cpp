#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated Lucro Presumido option of a company: how PIS and COFINS are gathered, its size class
// (TIPOEMPRESA), the cash regime, the IRPJ and CSLL assessment and their tax codes.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(
        esquema, {u"OPCAOLUCROPRESUMIDO"_s, u"APURALUCROPRESUMIDO"_s, u"DATALUCROPRESUMIDO"_s, false})
        .inteiroPequeno(u"TIPOAPURACAO"_s)
        .padrao(1)
        .caractere(u"DETALHAPRODUTO"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .texto(u"APURAPISFAT"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .impostoEVariacao(u"PISFAT"_s)
        .texto(u"APURACOFINSFAT"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .impostoEVariacao(u"COFINSFAT"_s)
        .inteiroPequeno(u"TIPOEMPRESA"_s)
        .padrao(1)
        .caractere(u"REGIMECAIXA"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .inteiroPequeno(u"PERCENTUALRECEITABRUTA"_s)
        .texto(u"APURACSLL"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .inteiroPequeno(u"INDICADORALIQCSLL"_s)
        .padrao(9)
        .impostoEVariacao(u"CSLL"_s)
        .texto(u"APURAIRPJ"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .impostoEVariacao(u"IRPJ"_s)
        .impostoEVariacao(u"IRPJLME"_s)
        .texto(u"APURAIRPJCSLLSCP"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .impostoEVariacao(u"IRPJSCP"_s)
        .impostoEVariacao(u"CSLLSCP"_s)
        .inteiroPequeno(u"PERIODOAPUIRPJCSLL"_s)
        .padrao(2)
        .texto(u"PROVISAOCTBIRPJCSLL"_s, 1)
        .padrao(u"0"_s)
        .texto(u"APURARFIMTRIMESTREIRPJCSLL"_s, 1)
        .padrao(u"0"_s)
        .texto(u"USARRATEIOAUTODEBITO"_s, 1)
        .padrao(u"0"_s)
        .caractere(u"SORECEITASOPERACINAIS"_s, 1)
        .padrao(u"2"_s)
        .texto(u"REGRAQTDEFUNCINICIAL"_s, 100)
        .texto(u"REGRAQTDEFUNCFINAL"_s, 100)
        .texto(u"OBSERVOPCAOLUCROPRESUMIDO"_s, 100);
});
}  // namespace
