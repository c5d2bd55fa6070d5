#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Goias: the bookkeeping kind, the fiscal incentives
// (ProGoiás, Fomentar/Produzir), PROTEGE and the anticipation code. The row in force at a date is the newest
// one not after it; APURAICMSGO '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"GO"_s, padroes)
        .inteiroPequeno(u"TIPOESCRITA"_s)
        .padrao(1)
        .inteiroPequeno(u"INCENTIVOSFISCAIS"_s)
        .padrao(0)
        .texto(u"PROTEGE"_s, 1)
        .padrao(u"0"_s)
        .inteiroPequeno(u"ALIQUOTAPROTEGE"_s)
        .texto(u"AJUSTEE115PROTEGE"_s, 8)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .padrao(u"0"_s)
        .texto(u"REGRAQTDFUNCINIPERIODO"_s, 1000)
        .texto(u"REGRAQTDFUNCFIMPERIODO"_s, 1000)
        .impostoEVariacao(u"ICMSFOMENTAR"_s)
        .impostoEVariacao(u"MEDIAFOMENTAR"_s)
        .inteiro(u"CODIGOADICPROTEGE"_s)
        .inteiroPequeno(u"VARIACAOIMPPROTEGE"_s)
        .inteiro(u"CODIGOANTECIPACAO"_s)
        .inteiroPequeno(u"VARIACAOANTECIPACAO"_s);
});
}  // namespace
