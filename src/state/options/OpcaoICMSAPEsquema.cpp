#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Amapa: accounting books, the centralised registration
// and the rules of the statements. The row in force at a date is the newest one not after it; APURAICMSAP '0'
// closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"AP"_s, padroes)
        .inteiroPequeno(u"ESCRITACONTABIL"_s)
        .padrao(2)
        .inteiroPequeno(u"INSCRCENTRALIZADA"_s)
        .padrao(2)
        .texto(u"REGRAQTDEFUNC"_s, 100)
        .texto(u"REGRACAIXABANCOINICIO"_s, 4000);
});
}  // namespace
