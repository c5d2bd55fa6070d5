#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Rondonia: the payment regime as a two-character code.
// The row in force at a date is the newest one not after it; APURAICMSRO '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"RO"_s, padroes)
        .caractere(u"REGIMERECOLHIMENTO"_s, 2)
        .padrao(u"01"_s);
});
}  // namespace
