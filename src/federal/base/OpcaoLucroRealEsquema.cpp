#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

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
        vorb::fiscal::DeclararTabelaOpcao(esquema,
                                          {QStringLiteral("OPCAOLUCROREAL"), QStringLiteral("APURALUCROREAL"),
                                           QStringLiteral("DATALUCROREAL"), false})
            .inteiroPequeno(QStringLiteral("TIPOAPURACAO"))
            .padrao(1)
            .inteiroPequeno(QStringLiteral("REGIMEAPUPISCOFINS"))
            .padrao(1)
            .inteiroPequeno(QStringLiteral("PERIODODADOSCTB"))
            .padrao(1)
            .caractere(QStringLiteral("APURAPISFAT"), 1)
            .obrigatoria()
            .padrao(QStringLiteral("1"))
            .impostoEVariacao(QStringLiteral("PISFAT"))
            .impostoEVariacao(QStringLiteral("PISCUM"))
            .caractere(QStringLiteral("APURACOFINSFAT"), 1)
            .obrigatoria()
            .padrao(QStringLiteral("1"))
            .impostoEVariacao(QStringLiteral("COFINSFAT"))
            .impostoEVariacao(QStringLiteral("COFINSCUM"))
            .caractere(QStringLiteral("ORDEMCOMPCRED"), 1)
            .padrao(QStringLiteral("1"))
            .caractere(QStringLiteral("COMPENSACAOCREDITO"), 1)
            .padrao(QStringLiteral("1"))
            .inteiroPequeno(QStringLiteral("PROPORCIONALIDADE"))
            .padrao(1)
            .inteiroPequeno(QStringLiteral("PROPORCAORECCUM"))
            .padrao(2)
            .inteiro(QStringLiteral("CSTAJUSTECREDITO"))
            .obrigatoria()
            .padrao(56)
            .inteiroPequeno(QStringLiteral("COMPCREDSPEDPISCOFINS"));
    for (const char* coluna : creditosPorReceita)
        tabela.caractere(QLatin1String(coluna), 1).padrao(QStringLiteral("1"));
    for (const char* coluna : creditosEstornados) tabela.caractere(QLatin1String(coluna), 1);
    tabela.caractere(QStringLiteral("AJUSTESNEGCREDITOS"), 1)
        .padrao(QStringLiteral("1"))
        .texto(QStringLiteral("OBSERVOPCAOLUCROREAL"), 100);
});
}  // namespace
