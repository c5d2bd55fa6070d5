#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The fiscal configuration of each establishment: one row per company and establishment, read by
// many modules through ControleEstab. Columns required by the screen but without a default stay
// nullable here, so that other modules can seed a row with only what they need.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"CFGESTABFIS"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiroPequeno(u"CONTADORRESPFISCAL"_s)
        .inteiroPequeno(u"USASINTEGRA"_s)
        .obrigatoria()
        .padrao(1)
        .flag(u"USACONTROLEAIDF"_s)
        .obrigatoria()
        .padrao(false)
        .flag(u"LANCAACRESCIMOFINANCEIRO"_s)
        .obrigatoria()
        .padrao(false)
        .decimal(u"VALORTARIFA"_s, 18, 2)
        .padrao(0)
        .inteiro(u"CODIGOTABRELACCFOP"_s)
        .inteiro(u"CODIGOTABRELACCFOPNCM"_s)
        .inteiro(u"CODIGOTABRIPOITEM"_s)
        .inteiroPequeno(u"TABELACFGIMPSPEDFIS"_s)
        .inteiroPequeno(u"TABELACFGIMPSEFII"_s)
        .inteiroPequeno(u"TABELACFGIMPNFE"_s)
        .inteiroPequeno(u"TABELACFGIMPCTE"_s)
        .inteiroPequeno(u"TABELACFGIMPBPE"_s)
        .texto(u"DIGLCTOFISENT"_s, 12)
        .obrigatoria()
        .padrao(u"1;2;3;4;5"_s)
        .texto(u"DIGLCTOFISSAI"_s, 12)
        .obrigatoria()
        .padrao(u"1;2;3;4;5"_s)
        .inteiroPequeno(u"CONTABILIZA"_s)
        .obrigatoria()
        .padrao(0)
        .data(u"DATAINICIALCONTABILIZA"_s)
        .flag(u"CONTABILIZAGER"_s)
        .obrigatoria()
        .padrao(false)
        .inteiroPequeno(u"FORMACONTABILIZAGER"_s)
        .padrao(0)
        .data(u"DATAINICIALLCTOUSU"_s)
        .data(u"DATAFINALLCTOUSU"_s)
        .data(u"DATAINICIALDUPUSU"_s)
        .data(u"DATAFINALDUPUSU"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s})
        .chaveEstrangeira(u"FKCFGESTABFISESTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s}, u"ESTAB"_s, {},
                          AcaoExclusao::Cascata);
});
}  // namespace
