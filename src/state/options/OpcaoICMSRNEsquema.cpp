#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Rio Grande do Norte: the kind of fiscal report.
// The row in force at a date is the newest one not after it; APURAICMSRN '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"RN"_s, padroes)
        .inteiroPequeno(u"INFORMATIVOFISCAL"_s)
        .impostoEVariacao(u"FECOP"_s);
});
}  // namespace
