#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The fiscal configuration of each company: one row per company, read through UtilCfgEmpresaFis.
// Columns required by the screen but without a default stay nullable here, so that other modules
// can seed a row with only what they need.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"CFGEMPRESAFIS"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"FORMADUPLICATAPARCELA"_s)
        .obrigatoria()
        .padrao(1)
        .flag(u"UTILIZATRANSFFILIAL"_s)
        .obrigatoria()
        .padrao(false)
        .flag(u"UTILIZACADCIAPPAT"_s)
        .inteiroPequeno(u"FORMAAPUPISCOFINSCSLLRETIDO"_s)
        .obrigatoria()
        .padrao(1)
        .inteiroPequeno(u"FORMAAPUIRPJRETIDO"_s)
        .obrigatoria()
        .padrao(1)
        .inteiroPequeno(u"FORMAAPUIRRFRETIDO"_s)
        .obrigatoria()
        .padrao(1)
        .caractere(u"USAPGTOSAIRETPISCOFINSCSLL"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .caractere(u"USAPGTOSAIRETIDO"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .flag(u"GERARVALORESINFERIORES10"_s)
        .obrigatoria()
        .padrao(false)
        .inteiroPequeno(u"FORMACONTABILIZACAORETSAI"_s)
        .obrigatoria()
        .padrao(1)
        .inteiroPequeno(u"FORMACONTABILIZACAORETENT"_s)
        .obrigatoria()
        .padrao(1)
        .flag(u"DMED"_s)
        .obrigatoria()
        .padrao(false)
        .flag(u"DETALHARDIMOB"_s)
        .texto(u"CODIGOANS"_s, 7)
        .texto(u"CODIGOCNES"_s, 7)
        .flag(u"UTILIZATIPOITEMESTAB"_s)
        .flag(u"USACONTROLEESTOQUE"_s)
        .obrigatoria()
        .padrao(false)
        .data(u"DATAINICIALCONTROLEESTOQUE"_s)
        .inteiroPequeno(u"QTDECASADECIMAL"_s)
        .obrigatoria()
        .padrao(2)
        .texto(u"REGRAVALORESTOQUE"_s, 100)
        .caractere(u"CAPACIDADEPRODMICROCERV"_s, 1)
        .flag(u"ESCRITDOCEXTEMPORANEO"_s)
        .flag(u"DEFINIRCAMPOPAGAMENTO"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s})
        .chaveEstrangeira(u"FKCFGEMPRESAFISEMPRESA"_s, {u"CODIGOEMPRESA"_s}, u"EMPRESA"_s, {},
                          AcaoExclusao::Cascata);
});
}  // namespace
