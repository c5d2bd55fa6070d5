// The dictionary entries of the general registers' own codes that other modules link to: the
// company's products and product groups (the company, establishment, person, state and
// municipality entries are the framework's basic ones).
#include "framework/data/Dicionario.h"

using namespace Qt::StringLiterals;

namespace {

const Nutildicionario::RegistroDicionario registro([](Nutildicionario::TnDicionario& d) {
    d.entrada(u"CODIGOPRODUTO"_s)
        .SetDisplayLabel(u"Produto"_s)
        .SetHint(u"Informe o código do Produto"_s)
        .SetTipoControle(TnTipoControle::ntcLink)
        .SetLinkKeyFields(u"CODIGOEMPRESA;CODIGOPRODUTO"_s)
        .SetLinkLookupDataSetNome(u"HaskDCProduto"_s)
        .SetLinkLookupCadastro(u"HaskDMProduto"_s)
        .SetLinkLookupResultField(u"REFERDESCRPRODUTO"_s)
        .SetLinkLookupDescFindField(u"DESCRPRODUTO;REFERENPRODUTO"_s)
        .SetMaxLength(15)
        .SetDadoEscala(15)
        .SetColunas(3);
    d.entrada(u"CODIGOGRUPOPRODUTO"_s)
        .SetDisplayLabel(u"Grupo"_s)
        .SetHint(u"Informe o código ou a descrição do grupo de produtos"_s)
        .SetTipoControle(TnTipoControle::ntcLink)
        .SetLinkKeyFields(u"CODIGOEMPRESA;CODIGOGRUPOPRODUTO"_s)
        .SetLinkLookupDataSetNome(u"HaskDCGrupoProduto"_s)
        .SetLinkLookupCadastro(u"HaskDMGrupoProduto"_s)
        .SetLinkLookupResultField(u"DESCRGRUPOPRODUTO"_s)
        .SetMaxLength(9)
        .SetDadoEscala(9)
        .SetColunas(2);
});

}  // namespace
