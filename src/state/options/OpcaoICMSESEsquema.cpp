#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Espirito Santo: the economic activity, the fuel
// declaration, the collection regime and the FUNDAP tax code. The row in force at a date is the newest one
// not after it; APURAICMSES '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("ES"), padroes)
        .caractere(QStringLiteral("ATIVIDADEECONOMICA"), 1)
        .padrao(QStringLiteral("1"))
        .caractere(QStringLiteral("DECLARACAOCOMB"), 1)
        .padrao(QStringLiteral("1"))
        .texto(QStringLiteral("REGIMERECOLHIMENTO"), 1)
        .padrao(QStringLiteral("1"))
        .caractere(QStringLiteral("SUBSTITUTOTRIBUTARIO"), 1)
        .padrao(QStringLiteral("1"))
        .caractere(QStringLiteral("APURACAOCIAPC"), 1)
        .padrao(QStringLiteral("1"))
        .texto(QStringLiteral("CREDPRESTRANSPORTES"), 1)
        .texto(QStringLiteral("REGRAQTDEFUNC"), 1000)
        .texto(QStringLiteral("REGRATOTALFOLHAFUNC"), 1000)
        .impostoEVariacao(QStringLiteral("FUNDAP"));
});
}  // namespace
