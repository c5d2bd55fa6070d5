#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated option of a company for the contribution on gross revenue (CPRB) in place of the
// payroll contribution: cash or accrual assessment, EFD-Reinf reporting, the main activity and the
// tax codes of services, commerce and other activities.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(
        esquema, {QStringLiteral("OPCAOCONTPATRONAL"), QStringLiteral("APURACONTPATRONAL"),
                  QStringLiteral("DATACONTPATRONAL"), false})
        .caractere(QStringLiteral("APURAEFDREINF"), 1)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("TIPOAPURACAO"))
        .obrigatoria()
        .texto(QStringLiteral("TRIBUTAROUTRASATIVIDADES"), 1)
        .obrigatoria()
        .caractere(QStringLiteral("DEDUZIRDEVOLUCAORECEITA"), 1)
        .obrigatoria()
        .inteiroGrande(QStringLiteral("ATIVIDADEPRINCIPAL"))
        .obrigatoria()
        .caractere(QStringLiteral("AGRUPANCMCAPITULO"), 1)
        .obrigatoria()
        .impostoEVariacao(QStringLiteral("TIC"))
        .impostoEVariacao(QStringLiteral("COMERCIO"))
        .impostoEVariacao(QStringLiteral("OUTROS"))
        .texto(QStringLiteral("OBSERVACAO"), 100);
});
}  // namespace
