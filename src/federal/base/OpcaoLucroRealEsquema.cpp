#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated Lucro Real (PIS and COFINS) option of a company: the regime (REGIMEAPUPISCOFINS 1
// non-cumulative, 2 both, 3 cumulative), the tax codes, how credits are compensated and
// apportioned, and which credits the proportion of cumulative revenue reverses.
namespace {
// One yes/no column per kind of revenue whose apportioned credits are used, default yes.
const char* const creditosPorReceita[] = {
    "UTILCREDRECTRIBZERO", "UTILCREDRECTRIBZEROMONO", "UTILCREDRECVENDAAP",   "UTILCREDRECEXPORTACAO",
    "UTILCREDRECISENTA",   "UTILCREDRECSUSPCONTR",    "UTILCREDRECSUBTRIBUT", "UTILCREDRECRET"};
// One yes/no column per kind of credit reversed in the mixed regime, no default.
const char* const creditosEstornados[] = {"BENSREVENDA",
                                          "BENSINSUMOS",
                                          "SERVICOSINSUMOS",
                                          "DESPESASENERGIA",
                                          "DESPESASALUGUEISPREDIOS",
                                          "DESPESASALUGUEISMAQUINAS",
                                          "DESPESASARMAZENAGEMVENDA",
                                          "DESPESASCONTRAPRESTACOES",
                                          "ATIVOENCARGOS",
                                          "ATIVOAQUISICOO",
                                          "ENCARGOSAMORTIZACAO",
                                          "DEVOLUCAOVENDAS",
                                          "OUTRASOPERACOES"};

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    DefinicaoTabela& tabela =
        vorb::fiscal::DeclararTabelaOpcao(
            esquema, {u"OPCAOLUCROREAL"_s, u"APURALUCROREAL"_s, u"DATALUCROREAL"_s, false})
            .inteiroPequeno(u"TIPOAPURACAO"_s)
            .padrao(1)
            .inteiroPequeno(u"REGIMEAPUPISCOFINS"_s)
            .padrao(1)
            .inteiroPequeno(u"PERIODODADOSCTB"_s)
            .padrao(1)
            .caractere(u"APURAPISFAT"_s, 1)
            .obrigatoria()
            .padrao(u"1"_s)
            .impostoEVariacao(u"PISFAT"_s)
            .impostoEVariacao(u"PISCUM"_s)
            .caractere(u"APURACOFINSFAT"_s, 1)
            .obrigatoria()
            .padrao(u"1"_s)
            .impostoEVariacao(u"COFINSFAT"_s)
            .impostoEVariacao(u"COFINSCUM"_s)
            .caractere(u"ORDEMCOMPCRED"_s, 1)
            .padrao(u"1"_s)
            .caractere(u"COMPENSACAOCREDITO"_s, 1)
            .padrao(u"1"_s)
            .inteiroPequeno(u"PROPORCIONALIDADE"_s)
            .padrao(1)
            .inteiroPequeno(u"PROPORCAORECCUM"_s)
            .padrao(2)
            .inteiro(u"CSTAJUSTECREDITO"_s)
            .obrigatoria()
            .padrao(56)
            .inteiroPequeno(u"COMPCREDSPEDPISCOFINS"_s);
    for (const char* coluna : creditosPorReceita) tabela.caractere(QLatin1String(coluna), 1).padrao(u"1"_s);
    for (const char* coluna : creditosEstornados) tabela.caractere(QLatin1String(coluna), 1);
    tabela.caractere(u"AJUSTESNEGCREDITOS"_s, 1).padrao(u"1"_s).texto(u"OBSERVOPCAOLUCROREAL"_s, 100);
});
}  // namespace
