#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Bahia: the CS-DMA delivery, the partial anticipation
// regime, the poverty-fund and DESENVOLVE tax codes and the incentive classes. The row in force at a date is
// the newest one not after it; APURAICMSBA '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("BA"), padroes)
        .caractere(QStringLiteral("ENTREGACSDMA"), 1)
        .inteiroPequeno(QStringLiteral("ANTECIPACAOTRIB"))
        .padrao(0)
        .texto(QStringLiteral("CREDPRESTRANSPORTES"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("REGRAQTDFUNCATIV"), 1000)
        .impostoEVariacao(QStringLiteral("FUNDOPOB"))
        .impostoEVariacao(QStringLiteral("DESENV"))
        .inteiro(QStringLiteral("CLASSEPERCICMSINCENTIVO"))
        .inteiro(QStringLiteral("CODIGOPERCDESCANTEC"))
        .data(QStringLiteral("DATAFIMDESENV"));
});
}  // namespace
