#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Sao Paulo: the estimate value, the CPR payment terms,
// the CAT 42 and adjustment codes and the e-CredAc model. The row in force at a date is the newest one not
// after it; APURAICMSSP '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("SP"), padroes)
        .inteiroPequeno(QStringLiteral("SUBSTITUTOTRIBUTARIO"))
        .padrao(0)
        .texto(QStringLiteral("CODIGOAJUSTECAT42"), 20)
        .texto(QStringLiteral("CONSIDERARSTRETIDOANTERIOR"), 1)
        .padrao(QStringLiteral("1"))
        .caractere(QStringLiteral("DETALHAOUTROSIMPOSTOS"), 1)
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("LIVROSOBSERVACAOOUTROS"), 1)
        .caractere(QStringLiteral("DETALHARPAGAMENTOSGIA"), 1)
        .texto(QStringLiteral("CREDPRESTRANSPORTES"), 1)
        .texto(QStringLiteral("UTILIZAAUTOCOD"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("CODIGOAJUSTEST"), 20)
        .texto(QStringLiteral("CODIGOAJUSTEOUTRAS"), 20)
        .decimal(QStringLiteral("VALORMENSALESTFISCAL"), 18, 2)
        .inteiroPequeno(QStringLiteral("CODIGOTABELACTBFISESTFISCAL"))
        .inteiroPequeno(QStringLiteral("CODIGOCPRICMS"))
        .inteiroPequeno(QStringLiteral("CODIGOCPRSUBTRIBUT"))
        .inteiroPequeno(QStringLiteral("MODELOAPURACAOECREDAC"))
        .padrao(0)
        .inteiroPequeno(QStringLiteral("REGIMEAPURACAOECREDAC"));
});
}  // namespace
