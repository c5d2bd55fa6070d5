#include "framework/db/Esquema.h"

// The typing defaults of each nature of an establishment: default ICMS and ISS rates (999.99
// zeroes the tax), the rule formulas of the ICMS, ISS and IPI bases, where the difference between
// accounting value and base goes (1 exempt, 2 other, 3 free, 4 exclusion of the added value),
// the default fiscal history, SINTEGRA document type and SPED model.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela("CFGCFOP")
        .inteiroPequeno("CODIGOEMPRESA")
        .inteiroPequeno("CODIGOESTAB")
        .inteiro("CODIGOCFOP")
        .decimal("ALIQICMS", 18, 2)
        .texto("REGRABASEICMS", 100)
        .inteiroPequeno("DESTINODIFICMS")
        .decimal("ALIQISS", 18, 2)
        .texto("REGRABASEISS", 100)
        .inteiroPequeno("DESTINODIFISS")
        .texto("REGRABASEIPI", 100)
        .inteiroPequeno("DESTINODIFIPI")
        .inteiroPequeno("CODIGOHISTFIS")
        .inteiroPequeno("CODIGOTIPODCTOSINTEGRA")
        .texto("CDMODELO", 2)
        .chavePrimaria({"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOCFOP"})
        .chaveEstrangeira("FKCFGCFOPCFOP", {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOCFOP"}, "CFOP");
});
}  // namespace
