#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Rio Grande do Sul: the CIAP period, the annex posting
// forms, NFG, the REF credit, ROT and GIA options and the rules of the statements. The row in force at a date
// is the newest one not after it; APURAICMSRS '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"RS"_s, padroes)
        .inteiroPequeno(u"PERIODOAPUCIAP"_s)
        .padrao(2)
        .caractere(u"FORMALCTOANEXOV"_s, 1)
        .padrao(u"1"_s)
        .caractere(u"FORMALCTOANEXOXIVXV"_s, 1)
        .padrao(u"1"_s)
        .caractere(u"GERANFG"_s, 1)
        .texto(u"APURAREF"_s, 1)
        .inteiro(u"AUTORIZACAOCREDITOREF"_s)
        .inteiroPequeno(u"TIPOSUBTRIBUT"_s)
        .padrao(0)
        .texto(u"OPTANTEROT"_s, 1)
        .padrao(u"1"_s)
        .texto(u"OPTANTEGIAAUT"_s, 1)
        .padrao(u"0"_s)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .padrao(u"0"_s)
        .texto(u"REGRAQTDEFUNC"_s, 100)
        .texto(u"REGRATOTALFOLHAFUNC"_s, 100)
        .texto(u"REGRATOTALDESPESA"_s, 100)
        .impostoEVariacao(u"FCPST"_s)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s);
});
}  // namespace
