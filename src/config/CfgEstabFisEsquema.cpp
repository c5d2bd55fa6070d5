#include "framework/db/Esquema.h"

// The fiscal configuration of each establishment: one row per company and establishment, read by
// many modules through ControleEstab. Columns required by the screen but without a default stay
// nullable here, so that other modules can seed a row with only what they need.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("CFGESTABFIS"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiroPequeno(QStringLiteral("CONTADORRESPFISCAL"))
        .inteiroPequeno(QStringLiteral("USASINTEGRA"))
        .obrigatoria()
        .padrao(1)
        .flag(QStringLiteral("USACONTROLEAIDF"))
        .obrigatoria()
        .padrao(false)
        .flag(QStringLiteral("LANCAACRESCIMOFINANCEIRO"))
        .obrigatoria()
        .padrao(false)
        .decimal(QStringLiteral("VALORTARIFA"), 18, 2)
        .padrao(0)
        .inteiro(QStringLiteral("CODIGOTABRELACCFOP"))
        .inteiro(QStringLiteral("CODIGOTABRELACCFOPNCM"))
        .inteiro(QStringLiteral("CODIGOTABRIPOITEM"))
        .inteiroPequeno(QStringLiteral("TABELACFGIMPSPEDFIS"))
        .inteiroPequeno(QStringLiteral("TABELACFGIMPSEFII"))
        .inteiroPequeno(QStringLiteral("TABELACFGIMPNFE"))
        .inteiroPequeno(QStringLiteral("TABELACFGIMPCTE"))
        .inteiroPequeno(QStringLiteral("TABELACFGIMPBPE"))
        .texto(QStringLiteral("DIGLCTOFISENT"), 12)
        .obrigatoria()
        .padrao(QStringLiteral("1;2;3;4;5"))
        .texto(QStringLiteral("DIGLCTOFISSAI"), 12)
        .obrigatoria()
        .padrao(QStringLiteral("1;2;3;4;5"))
        .inteiroPequeno(QStringLiteral("CONTABILIZA"))
        .obrigatoria()
        .padrao(0)
        .data(QStringLiteral("DATAINICIALCONTABILIZA"))
        .flag(QStringLiteral("CONTABILIZAGER"))
        .obrigatoria()
        .padrao(false)
        .inteiroPequeno(QStringLiteral("FORMACONTABILIZAGER"))
        .padrao(0)
        .data(QStringLiteral("DATAINICIALLCTOUSU"))
        .data(QStringLiteral("DATAFINALLCTOUSU"))
        .data(QStringLiteral("DATAINICIALDUPUSU"))
        .data(QStringLiteral("DATAFINALDUPUSU"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")})
        .chaveEstrangeira(QStringLiteral("FKCFGESTABFISESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);
});
}  // namespace
