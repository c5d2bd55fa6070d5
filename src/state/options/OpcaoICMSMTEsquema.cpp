#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Mato Grosso: the taxpayer kind, the SEFAZ registration
// date, FETHAB, PRODEIC/FUNDEIC, FUNDED and FUNDESTEC and the rules of the statements. The row in force at a
// date is the newest one not after it; APURAICMSMT '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"MT"_s, padroes)
        .inteiroPequeno(u"TIPOCONTRIBUINTE"_s)
        .caractere(u"SUBSTITUTOTRIBUTARIO"_s, 1)
        .caractere(u"ESCRITACONTABIL"_s, 1)
        .padrao(u"0"_s)
        .data(u"DATACADASTROSEFAZ"_s)
        .inteiroPequeno(u"PERIODOAPUCIAP"_s)
        .padrao(2)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .padrao(u"0"_s)
        .texto(u"REGRAQTDFUNCINIPERIODO"_s, 1000)
        .texto(u"REGRAQTDFUNCFIMPERIODO"_s, 1000)
        .impostoEVariacao(u"DEC7512016"_s)
        .impostoEVariacao(u"DEC15992018"_s)
        .impostoEVariacao(u"FEEF"_s)
        .impostoEVariacao(u"FECEP"_s)
        .inteiroPequeno(u"UNIDADEAPURACAOFACS"_s)
        .caractere(u"APURAFETHAB"_s, 1)
        .padrao(u"0"_s)
        .inteiroPequeno(u"CODIGOMOEDAFETHAB"_s)
        .impostoEVariacao(u"FETHAB"_s)
        .inteiroPequeno(u"CODIGOTABCTBFETHAB"_s)
        .caractere(u"APURAPRODEIC"_s, 1)
        .padrao(u"0"_s)
        .impostoEVariacao(u"FUNDEIC"_s)
        .decimal(u"ALIQFUNDEIC"_s, 18, 2)
        .inteiroPequeno(u"CODIGOTABCTBFUNDEIC"_s)
        .impostoEVariacao(u"FUNDED"_s)
        .decimal(u"ALIQFUNDED"_s, 18, 2)
        .inteiroPequeno(u"CODIGOTABCTBFUNDED"_s)
        .impostoEVariacao(u"FUNDESTEC"_s)
        .inteiroPequeno(u"CODIGOTABCTBFUNDESTEC"_s)
        .impostoEVariacao(u"FDR"_s);
});
}  // namespace
