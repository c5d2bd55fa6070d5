#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated ECF option of a company (establishment 1) or of an SCP establishment: the taxation
// form of the profit (1 Lucro Real, 5 Lucro Presumido, 9 Imunes e Isentas) that picks the ECF
// worker, the qualification of the legal person, the referential chart and the special situation
// of the year.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(
        esquema, {QStringLiteral("OPCAOECF"), QStringLiteral("APURAECF"), QStringLiteral("DATAECF"), true})
        .inteiroPequeno(QStringLiteral("FORMATRIBUTLUCRO"))
        .obrigatoria()
        .padrao(1)
        .inteiroPequeno(QStringLiteral("QUALIFICACAOPJ"))
        .inteiro(QStringLiteral("CODIGOPLANOREFER"))
        .inteiroPequeno(QStringLiteral("SITUACAOESPECIAL"))
        .obrigatoria()
        .data(QStringLiteral("DATASITUACAOESPECIAL"))
        .decimal(QStringLiteral("PATRIMONIOREMANESCENTE"), 18, 2);
});
}  // namespace
