#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Distrito Federal: the ICMS taxpayer flag, the special
// regime, Law 5.005/12 with its credit reversal, the instalments and the ST-on-freight tax code. The row in
// force at a date is the newest one not after it; APURAICMSDF '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 1;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("DF"), padroes)
        .caractere(QStringLiteral("CONTRIBUINTEICMS"), 1)
        .padrao(QStringLiteral("1"))
        .caractere(QStringLiteral("REGIMEESPECIAL"), 1)
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("LEI5005"), 1)
        .inteiroPequeno(QStringLiteral("ESTORNOCREDITO"))
        .padrao(0)
        .texto(QStringLiteral("CALCULAICMSPARCELAS"), 1)
        .padrao(QStringLiteral("0"))
        .impostoEVariacao(QStringLiteral("STFRETE"));
});
}  // namespace
