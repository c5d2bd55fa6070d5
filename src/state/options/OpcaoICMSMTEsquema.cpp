#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Mato Grosso: the taxpayer kind, the SEFAZ registration
// date, FETHAB, PRODEIC/FUNDEIC, FUNDED and FUNDESTEC and the rules of the statements. The row in force at a
// date is the newest one not after it; APURAICMSMT '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("MT"), padroes)
        .inteiroPequeno(QStringLiteral("TIPOCONTRIBUINTE"))
        .caractere(QStringLiteral("SUBSTITUTOTRIBUTARIO"), 1)
        .caractere(QStringLiteral("ESCRITACONTABIL"), 1)
        .padrao(QStringLiteral("0"))
        .data(QStringLiteral("DATACADASTROSEFAZ"))
        .inteiroPequeno(QStringLiteral("PERIODOAPUCIAP"))
        .padrao(2)
        .texto(QStringLiteral("CREDPRESTRANSPORTES"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("REGRAQTDFUNCINIPERIODO"), 1000)
        .texto(QStringLiteral("REGRAQTDFUNCFIMPERIODO"), 1000)
        .impostoEVariacao(QStringLiteral("DEC7512016"))
        .impostoEVariacao(QStringLiteral("DEC15992018"))
        .impostoEVariacao(QStringLiteral("FEEF"))
        .impostoEVariacao(QStringLiteral("FECEP"))
        .inteiroPequeno(QStringLiteral("UNIDADEAPURACAOFACS"))
        .caractere(QStringLiteral("APURAFETHAB"), 1)
        .padrao(QStringLiteral("0"))
        .inteiroPequeno(QStringLiteral("CODIGOMOEDAFETHAB"))
        .impostoEVariacao(QStringLiteral("FETHAB"))
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFETHAB"))
        .caractere(QStringLiteral("APURAPRODEIC"), 1)
        .padrao(QStringLiteral("0"))
        .impostoEVariacao(QStringLiteral("FUNDEIC"))
        .decimal(QStringLiteral("ALIQFUNDEIC"), 18, 2)
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFUNDEIC"))
        .impostoEVariacao(QStringLiteral("FUNDED"))
        .decimal(QStringLiteral("ALIQFUNDED"), 18, 2)
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFUNDED"))
        .impostoEVariacao(QStringLiteral("FUNDESTEC"))
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFUNDESTEC"))
        .impostoEVariacao(QStringLiteral("FDR"));
});
}  // namespace
