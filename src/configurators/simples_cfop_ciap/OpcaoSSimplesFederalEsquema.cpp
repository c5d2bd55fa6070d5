#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated Simples Nacional option of a company: size class, accrual or cash regime, how ICMS
// and ISSQN are paid, the factor R and the transmission login kind. The access code of the
// federal site is not kept here: a secret needs a protected store, not a plain column.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(
        esquema, {QStringLiteral("OPCAOSSIMPLESFEDERAL"), QStringLiteral("APURASSIMPLESFEDERAL"),
                  QStringLiteral("DATASSIMPLESFEDERAL"), false})
        .impostoEVariacao()
        .caractere(QStringLiteral("TIPOAPURACAO"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("1"))
        .inteiroPequeno(QStringLiteral("TIPOEMPRESA"))
        .padrao(1)
        .inteiroPequeno(QStringLiteral("REGIMEAPURACAO"))
        .padrao(1)
        .inteiroPequeno(QStringLiteral("ICMSFIXO"))
        .padrao(1)
        .decimal(QStringLiteral("VALORICMS"), 18, 2)
        .texto(QStringLiteral("BENEFICIOICMS"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("1"))
        .inteiroPequeno(QStringLiteral("ISSQNFIXO"))
        .padrao(1)
        .decimal(QStringLiteral("VALORISSQN"), 18, 2)
        .texto(QStringLiteral("REGRAQTDEFUNC"), 100)
        .caractere(QStringLiteral("CALCULARFATORR"), 1)
        .inteiroPequeno(QStringLiteral("REGIMESSIMPLES"))
        .padrao(1)
        .texto(QStringLiteral("IMPOSTOSFPA"), 100)
        .inteiroPequeno(QStringLiteral("TIPOLOGIN"))
        .obrigatoria()
        .padrao(1);
});
}  // namespace
