#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The other companies (service providers and payers outside the company's own books) that the
// social-security returns name, shared by every company: OUTRAEMPEMP lists the companies each
// one works with. DOMICILIADAEXT '1' marks one domiciled abroad. Only the columns the fiscal
// books read are declared here; the payroll register adds its own.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"OUTRAEMPRESA"_s)
        .inteiro(u"CODIGOOUTEMP"_s)
        .texto(u"NOMEOUTEMP"_s, 100)
        .obrigatoria()
        .texto(u"INSCRFEDERAL"_s, 18)
        .flag(u"DOMICILIADAEXT"_s)
        .obrigatoria()
        .padrao(false)
        .chavePrimaria({u"CODIGOOUTEMP"_s})
        .indice(u"IXOUTRAEMPRESAINSCRFEDERAL"_s, {u"INSCRFEDERAL"_s});
    esquema.tabela(u"OUTRAEMPEMP"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiro(u"CODIGOOUTEMP"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOOUTEMP"_s})
        .chaveEstrangeira(u"FKOUTRAEMPEMPOUTRAEMPRESA"_s, {u"CODIGOOUTEMP"_s}, u"OUTRAEMPRESA"_s);
});
}  // namespace
