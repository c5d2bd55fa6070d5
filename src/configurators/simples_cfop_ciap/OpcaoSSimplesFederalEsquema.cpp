#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated Simples Nacional option of a company: size class, accrual or cash regime, how ICMS
// and ISSQN are paid, the factor R and the transmission login kind. The access code of the
// federal site is not kept here: a secret needs a protected store, not a plain column.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(
        esquema, {u"OPCAOSSIMPLESFEDERAL"_s, u"APURASSIMPLESFEDERAL"_s, u"DATASSIMPLESFEDERAL"_s, false})
        .impostoEVariacao()
        .caractere(u"TIPOAPURACAO"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .inteiroPequeno(u"TIPOEMPRESA"_s)
        .padrao(1)
        .inteiroPequeno(u"REGIMEAPURACAO"_s)
        .padrao(1)
        .inteiroPequeno(u"ICMSFIXO"_s)
        .padrao(1)
        .decimal(u"VALORICMS"_s, 18, 2)
        .texto(u"BENEFICIOICMS"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .inteiroPequeno(u"ISSQNFIXO"_s)
        .padrao(1)
        .decimal(u"VALORISSQN"_s, 18, 2)
        .texto(u"REGRAQTDEFUNC"_s, 100)
        .caractere(u"CALCULARFATORR"_s, 1)
        .inteiroPequeno(u"REGIMESSIMPLES"_s)
        .padrao(1)
        .texto(u"IMPOSTOSFPA"_s, 100)
        .inteiroPequeno(u"TIPOLOGIN"_s)
        .obrigatoria()
        .padrao(1);
});
}  // namespace
