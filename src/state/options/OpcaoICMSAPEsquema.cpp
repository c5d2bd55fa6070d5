#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Amapa: accounting books, the centralised registration
// and the rules of the statements. The row in force at a date is the newest one not after it; APURAICMSAP '0'
// closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("AP"), padroes)
        .inteiroPequeno(QStringLiteral("ESCRITACONTABIL"))
        .padrao(2)
        .inteiroPequeno(QStringLiteral("INSCRCENTRALIZADA"))
        .padrao(2)
        .texto(QStringLiteral("REGRAQTDEFUNC"), 100)
        .texto(QStringLiteral("REGRACAIXABANCOINICIO"), 4000);
});
}  // namespace
