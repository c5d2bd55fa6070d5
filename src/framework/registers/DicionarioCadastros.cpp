// The dictionary entries of the general registers' own codes that other modules link to: the
// company's products and product groups (the company, establishment, person, state and
// municipality entries are the framework's basic ones).
#include "framework/data/Dicionario.h"

namespace {

const Nutildicionario::RegistroDicionario registro([](Nutildicionario::TnDicionario& d) {
    d.entrada(QStringLiteral("CODIGOPRODUTO"))
        .SetDisplayLabel(QStringLiteral("Produto"))
        .SetHint(QStringLiteral("Informe o código do Produto"))
        .SetTipoControle(TnTipoControle::ntcLink)
        .SetLinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOPRODUTO"))
        .SetLinkLookupDataSetNome(QStringLiteral("HaskDCProduto"))
        .SetLinkLookupCadastro(QStringLiteral("HaskDMProduto"))
        .SetLinkLookupResultField(QStringLiteral("REFERDESCRPRODUTO"))
        .SetLinkLookupDescFindField(QStringLiteral("DESCRPRODUTO;REFERENPRODUTO"))
        .SetMaxLength(15)
        .SetDadoEscala(15)
        .SetColunas(3);
    d.entrada(QStringLiteral("CODIGOGRUPOPRODUTO"))
        .SetDisplayLabel(QStringLiteral("Grupo"))
        .SetHint(QStringLiteral("Informe o código ou a descrição do grupo de produtos"))
        .SetTipoControle(TnTipoControle::ntcLink)
        .SetLinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOGRUPOPRODUTO"))
        .SetLinkLookupDataSetNome(QStringLiteral("HaskDCGrupoProduto"))
        .SetLinkLookupCadastro(QStringLiteral("HaskDMGrupoProduto"))
        .SetLinkLookupResultField(QStringLiteral("DESCRGRUPOPRODUTO"))
        .SetMaxLength(9)
        .SetDadoEscala(9)
        .SetColunas(2);
});

}  // namespace
