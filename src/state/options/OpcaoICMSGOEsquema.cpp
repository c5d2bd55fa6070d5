#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Goias: the bookkeeping kind, the fiscal incentives
// (ProGoiás, Fomentar/Produzir), PROTEGE and the anticipation code. The row in force at a date is the newest
// one not after it; APURAICMSGO '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 4;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("GO"), padroes)
        .inteiroPequeno(QStringLiteral("TIPOESCRITA"))
        .padrao(1)
        .inteiroPequeno(QStringLiteral("INCENTIVOSFISCAIS"))
        .padrao(0)
        .texto(QStringLiteral("PROTEGE"), 1)
        .padrao(QStringLiteral("0"))
        .inteiroPequeno(QStringLiteral("ALIQUOTAPROTEGE"))
        .texto(QStringLiteral("AJUSTEE115PROTEGE"), 8)
        .texto(QStringLiteral("CREDPRESTRANSPORTES"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("REGRAQTDFUNCINIPERIODO"), 1000)
        .texto(QStringLiteral("REGRAQTDFUNCFIMPERIODO"), 1000)
        .impostoEVariacao(QStringLiteral("ICMSFOMENTAR"))
        .impostoEVariacao(QStringLiteral("MEDIAFOMENTAR"))
        .inteiro(QStringLiteral("CODIGOADICPROTEGE"))
        .inteiroPequeno(QStringLiteral("VARIACAOIMPPROTEGE"))
        .inteiro(QStringLiteral("CODIGOANTECIPACAO"))
        .inteiroPequeno(QStringLiteral("VARIACAOANTECIPACAO"));
});
}  // namespace
