#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The real-estate developments of a company under the RET (EFD-Contribuicoes record 1800), each
// with its own CNPJ and the unified rate its receipts pay.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"EFDRETINCORPIMOBIEMP"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOEMPREENDIMENTO"_s)
        .obrigatoria()
        .texto(u"INSCRINCIMOB"_s, 18)
        .obrigatoria()
        .texto(u"INCIMOB"_s, 90)
        .obrigatoria()
        .decimal(u"ALIQRET"_s, 18, 2)
        .obrigatoria()
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOEMPREENDIMENTO"_s})
        .indiceUnico(u"IXEFDRETINCORPIMOBIEMPCNPJ"_s, {u"INSCRINCIMOB"_s})
        .chaveEstrangeira(u"FKEFDRETINCORPIMOBIEMPEMPRESA"_s, {u"CODIGOEMPRESA"_s}, u"EMPRESA"_s, {},
                          AcaoExclusao::Cascata);
});
}  // namespace
