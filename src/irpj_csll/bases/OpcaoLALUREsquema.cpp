#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated Lucro Real (IRPJ and CSLL) option of a company: monthly or quarterly assessment, how
// the estimate is determined, the IRPJ and CSLL tax codes (also yearly and of SCP partnerships)
// and the loss controls the LALUR assessment reads.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(esquema, {u"OPCAOLALUR"_s, u"APURALALUR"_s, u"DATALALUR"_s, false})
        .inteiroPequeno(u"REGIMEAPURACAO"_s)
        .padrao(1)
        .inteiroPequeno(u"FORMADETERMINACAO"_s)
        .padrao(1)
        .texto(u"APURAIRPJ"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .impostoEVariacao(u"IRPJ"_s)
        .impostoEVariacao(u"IRPJANU"_s)
        .texto(u"APURACSLL"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .impostoEVariacao(u"CSLL"_s)
        .impostoEVariacao(u"CSLLANU"_s)
        .texto(u"USARRATEIOAUTODEBITO"_s, 1)
        .padrao(u"0"_s)
        .inteiroPequeno(u"INDICADORALIQCSLL"_s)
        .padrao(9)
        .texto(u"CONTROLAPREJNAOOPER"_s, 1)
        .padrao(u"4"_s)
        .texto(u"REGRAQTDEFUNCINICIAL"_s, 100)
        .texto(u"REGRAQTDEFUNCFINAL"_s, 100)
        .caractere(u"ATUALIZASALDONEGATIVO"_s, 1)
        .padrao(u"0"_s)
        .texto(u"APURAIRPJCSLLSCP"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .impostoEVariacao(u"IRPJSCP"_s)
        .impostoEVariacao(u"CSLLSCP"_s)
        .texto(u"OBSERVOPCAOLALUR"_s, 100);
});
}  // namespace
