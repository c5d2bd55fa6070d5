#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Espirito Santo: the economic activity, the fuel
// declaration, the collection regime and the FUNDAP tax code. The row in force at a date is the newest one
// not after it; APURAICMSES '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"ES"_s, padroes)
        .caractere(u"ATIVIDADEECONOMICA"_s, 1)
        .padrao(u"1"_s)
        .caractere(u"DECLARACAOCOMB"_s, 1)
        .padrao(u"1"_s)
        .texto(u"REGIMERECOLHIMENTO"_s, 1)
        .padrao(u"1"_s)
        .caractere(u"SUBSTITUTOTRIBUTARIO"_s, 1)
        .padrao(u"1"_s)
        .caractere(u"APURACAOCIAPC"_s, 1)
        .padrao(u"1"_s)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .texto(u"REGRAQTDEFUNC"_s, 1000)
        .texto(u"REGRATOTALFOLHAFUNC"_s, 1000)
        .impostoEVariacao(u"FUNDAP"_s);
});
}  // namespace
