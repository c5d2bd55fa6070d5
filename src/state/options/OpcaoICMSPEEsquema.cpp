#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Pernambuco: the statement kind (SEF I or SEF II), the
// item detail of the books and the PRODEPE benefit. The row in force at a date is the newest one not after
// it; APURAICMSPE '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("PE"), padroes)
        .inteiroPequeno(QStringLiteral("TIPOAPURACAO"))
        .padrao(1)
        .texto(QStringLiteral("INFORMAITENS"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("BENEFPRODEPE"), 1)
        .padrao(QStringLiteral("0"))
        .impostoEVariacao(QStringLiteral("FECEP"));
});
}  // namespace
