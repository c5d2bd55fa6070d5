#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ICMS option rows of the establishments of Para: the taxation and bookkeeping kinds, the annex I
// activity and the other-revenues rule. The row in force at a date is the newest one not after it;
// APURAICMSPA '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, QStringLiteral("PA"), padroes)
        .inteiroPequeno(QStringLiteral("TIPOTRIBUTACAO"))
        .padrao(1)
        .inteiroPequeno(QStringLiteral("TIPOESCRITURACAO"))
        .padrao(2)
        .inteiroPequeno(QStringLiteral("ANEXOI"))
        .padrao(0)
        .texto(QStringLiteral("CREDPRESTRANSPORTES"), 1)
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("REGRAOUTRASRECEITAS"), 100);
});
}  // namespace
