#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Sao Paulo: the estimate value, the CPR payment terms,
// the CAT 42 and adjustment codes and the e-CredAc model. The row in force at a date is the newest one not
// after it; APURAICMSSP '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"SP"_s, padroes)
        .inteiroPequeno(u"SUBSTITUTOTRIBUTARIO"_s)
        .padrao(0)
        .texto(u"CODIGOAJUSTECAT42"_s, 20)
        .texto(u"CONSIDERARSTRETIDOANTERIOR"_s, 1)
        .padrao(u"1"_s)
        .caractere(u"DETALHAOUTROSIMPOSTOS"_s, 1)
        .padrao(u"0"_s)
        .caractere(u"LIVROSOBSERVACAOOUTROS"_s, 1)
        .caractere(u"DETALHARPAGAMENTOSGIA"_s, 1)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .texto(u"UTILIZAAUTOCOD"_s, 1)
        .padrao(u"0"_s)
        .texto(u"CODIGOAJUSTEST"_s, 20)
        .texto(u"CODIGOAJUSTEOUTRAS"_s, 20)
        .decimal(u"VALORMENSALESTFISCAL"_s, 18, 2)
        .inteiroPequeno(u"CODIGOTABELACTBFISESTFISCAL"_s)
        .inteiroPequeno(u"CODIGOCPRICMS"_s)
        .inteiroPequeno(u"CODIGOCPRSUBTRIBUT"_s)
        .inteiroPequeno(u"MODELOAPURACAOECREDAC"_s)
        .padrao(0)
        .inteiroPequeno(u"REGIMEAPURACAOECREDAC"_s);
});
}  // namespace
