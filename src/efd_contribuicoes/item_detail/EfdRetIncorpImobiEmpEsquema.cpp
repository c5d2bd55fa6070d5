#include "framework/db/Esquema.h"

// The real-estate developments of a company under the RET (EFD-Contribuicoes record 1800), each
// with its own CNPJ and the unified rate its receipts pay.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("EFDRETINCORPIMOBIEMP"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOEMPREENDIMENTO"))
        .obrigatoria()
        .texto(QStringLiteral("INSCRINCIMOB"), 18)
        .obrigatoria()
        .texto(QStringLiteral("INCIMOB"), 90)
        .obrigatoria()
        .decimal(QStringLiteral("ALIQRET"), 18, 2)
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOEMPREENDIMENTO")})
        .indiceUnico(QStringLiteral("IXEFDRETINCORPIMOBIEMPCNPJ"), {QStringLiteral("INSCRINCIMOB")})
        .chaveEstrangeira(QStringLiteral("FKEFDRETINCORPIMOBIEMPEMPRESA"), {QStringLiteral("CODIGOEMPRESA")},
                          QStringLiteral("EMPRESA"), {}, AcaoExclusao::Cascata);
});
}  // namespace
