#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Paraiba: the common columns with the state's own
// meaning of regime and establishment kind. The row in force at a date is the newest one not after it;
// APURAICMSPB '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("PB"), padroes)
        .impostoEVariacao(QStringLiteral("FUNCEPICMS"))
        .impostoEVariacao(QStringLiteral("FUNCEPDIFA"));
});
}  // namespace
