#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Bahia: the CS-DMA delivery, the partial anticipation
// regime, the poverty-fund and DESENVOLVE tax codes and the incentive classes. The row in force at a date is
// the newest one not after it; APURAICMSBA '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"BA"_s, padroes)
        .caractere(u"ENTREGACSDMA"_s, 1)
        .inteiroPequeno(u"ANTECIPACAOTRIB"_s)
        .padrao(0)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .padrao(u"0"_s)
        .texto(u"REGRAQTDFUNCATIV"_s, 1000)
        .impostoEVariacao(u"FUNDOPOB"_s)
        .impostoEVariacao(u"DESENV"_s)
        .inteiro(u"CLASSEPERCICMSINCENTIVO"_s)
        .inteiro(u"CODIGOPERCDESCANTEC"_s)
        .data(u"DATAFIMDESENV"_s);
});
}  // namespace
