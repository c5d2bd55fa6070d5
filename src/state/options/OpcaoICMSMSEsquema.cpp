#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Mato Grosso do Sul: the bookkeeping, substitute and
// CIAP-C flags and the FECOMP, FIC, FIE and PRODESENVOLV tax codes. The row in force at a date is the newest
// one not after it; APURAICMSMS '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"MS"_s, padroes)
        .texto(u"ESCRITACONTABIL"_s, 1)
        .padrao(u"S"_s)
        .caractere(u"SUBSTITUTOTRIBUTARIO"_s, 1)
        .padrao(u"1"_s)
        .caractere(u"APURACAOCIAPC"_s, 1)
        .padrao(u"1"_s)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .padrao(u"0"_s)
        .texto(u"REGRAQTDEFUNC"_s, 1000)
        .texto(u"REGRATOTALFOLHAFUNC"_s, 1000)
        .impostoEVariacao(u"FECOMP"_s)
        .inteiro(u"CODIGOIMPOSTOFIC"_s)
        .inteiro(u"VARIACAOIMPOSTOFIC"_s)
        .inteiro(u"CODIGOIMPOSTOFIE"_s)
        .inteiro(u"VARIACAOIMPOSTOFIE"_s)
        .impostoEVariacao(u"PRODESENV"_s);
});
}  // namespace
