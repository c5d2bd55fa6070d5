#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Rondonia: the payment regime as a two-character code.
// The row in force at a date is the newest one not after it; APURAICMSRO '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("RO"), padroes)
        .caractere(QStringLiteral("REGIMERECOLHIMENTO"), 2)
        .padrao(QStringLiteral("01"));
});
}  // namespace
