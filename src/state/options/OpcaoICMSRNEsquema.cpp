#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Rio Grande do Norte: the kind of fiscal report.
// The row in force at a date is the newest one not after it; APURAICMSRN '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("RN"), padroes)
        .inteiroPequeno(QStringLiteral("INFORMATIVOFISCAL"))
        .impostoEVariacao(QStringLiteral("FECOP"));
});
}  // namespace
