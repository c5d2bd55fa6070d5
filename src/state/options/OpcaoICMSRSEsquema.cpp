#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Rio Grande do Sul: the CIAP period, the annex posting
// forms, NFG, the REF credit, ROT and GIA options and the rules of the statements. The row in force at a date
// is the newest one not after it; APURAICMSRS '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("RS"), padroes)
        .inteiroPequeno(QStringLiteral("PERIODOAPUCIAP"))
        .padrao(2)
        .caractere(QStringLiteral("FORMALCTOANEXOV"), 1)
        .padrao(QStringLiteral("1"))
        .caractere(QStringLiteral("FORMALCTOANEXOXIVXV"), 1)
        .padrao(QStringLiteral("1"))
        .caractere(QStringLiteral("GERANFG"), 1)
        .texto(QStringLiteral("APURAREF"), 1)
        .inteiro(QStringLiteral("AUTORIZACAOCREDITOREF"))
        .inteiroPequeno(QStringLiteral("TIPOSUBTRIBUT"))
        .padrao(0)
        .texto(QStringLiteral("OPTANTEROT"), 1)
        .padrao(QStringLiteral("1"))
        .texto(QStringLiteral("OPTANTEGIAAUT"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("CREDPRESTRANSPORTES"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("REGRAQTDEFUNC"), 100)
        .texto(QStringLiteral("REGRATOTALFOLHAFUNC"), 100)
        .texto(QStringLiteral("REGRATOTALDESPESA"), 100)
        .impostoEVariacao(QStringLiteral("FCPST"))
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"));
});
}  // namespace
