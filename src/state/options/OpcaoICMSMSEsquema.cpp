#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Mato Grosso do Sul: the bookkeeping, substitute and
// CIAP-C flags and the FECOMP, FIC, FIE and PRODESENVOLV tax codes. The row in force at a date is the newest
// one not after it; APURAICMSMS '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("MS"), padroes)
        .texto(QStringLiteral("ESCRITACONTABIL"), 1)
        .padrao(QStringLiteral("S"))
        .caractere(QStringLiteral("SUBSTITUTOTRIBUTARIO"), 1)
        .padrao(QStringLiteral("1"))
        .caractere(QStringLiteral("APURACAOCIAPC"), 1)
        .padrao(QStringLiteral("1"))
        .texto(QStringLiteral("CREDPRESTRANSPORTES"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("REGRAQTDEFUNC"), 1000)
        .texto(QStringLiteral("REGRATOTALFOLHAFUNC"), 1000)
        .impostoEVariacao(QStringLiteral("FECOMP"))
        .inteiro(QStringLiteral("CODIGOIMPOSTOFIC"))
        .inteiro(QStringLiteral("VARIACAOIMPOSTOFIC"))
        .inteiro(QStringLiteral("CODIGOIMPOSTOFIE"))
        .inteiro(QStringLiteral("VARIACAOIMPOSTOFIE"))
        .impostoEVariacao(QStringLiteral("PRODESENV"));
});
}  // namespace
