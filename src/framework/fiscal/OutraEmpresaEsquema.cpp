#include "framework/db/Esquema.h"

// The other companies (service providers and payers outside the company's own books) that the
// social-security returns name, shared by every company: OUTRAEMPEMP lists the companies each
// one works with. DOMICILIADAEXT '1' marks one domiciled abroad. Only the columns the fiscal
// books read are declared here; the payroll register adds its own.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("OUTRAEMPRESA"))
        .inteiro(QStringLiteral("CODIGOOUTEMP"))
        .texto(QStringLiteral("NOMEOUTEMP"), 100)
        .obrigatoria()
        .texto(QStringLiteral("INSCRFEDERAL"), 18)
        .flag(QStringLiteral("DOMICILIADAEXT"))
        .obrigatoria()
        .padrao(false)
        .chavePrimaria({QStringLiteral("CODIGOOUTEMP")})
        .indice(QStringLiteral("IXOUTRAEMPRESAINSCRFEDERAL"), {QStringLiteral("INSCRFEDERAL")});
    esquema.tabela(QStringLiteral("OUTRAEMPEMP"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiro(QStringLiteral("CODIGOOUTEMP"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOOUTEMP")})
        .chaveEstrangeira(QStringLiteral("FKOUTRAEMPEMPOUTRAEMPRESA"), {QStringLiteral("CODIGOOUTEMP")},
                          QStringLiteral("OUTRAEMPRESA"));
});
}  // namespace
