#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Para: the taxation and bookkeeping kinds, the annex I
// activity and the other-revenues rule. The row in force at a date is the newest one not after it;
// APURAICMSPA '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"PA"_s, padroes)
        .inteiroPequeno(u"TIPOTRIBUTACAO"_s)
        .padrao(1)
        .inteiroPequeno(u"TIPOESCRITURACAO"_s)
        .padrao(2)
        .inteiroPequeno(u"ANEXOI"_s)
        .padrao(0)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .padrao(u"0"_s)
        .texto(u"REGRAOUTRASRECEITAS"_s, 100);
});
}  // namespace
