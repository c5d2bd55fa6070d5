// The dictionary entries of the codes this folder's registers own: operation groups, LALUR
// sub-items, printing shops and SINTEGRA document types.
#include "framework/data/Dicionario.h"

namespace {

const Nutildicionario::RegistroDicionario registro([](Nutildicionario::TnDicionario& d) {
    d.entrada(QStringLiteral("CODIGOGRUOPERACAOFIS"))
        .SetDisplayLabel(QStringLiteral("Grupo"))
        .SetHint(QStringLiteral("Informe o código do grupo de operações diversas"))
        .SetTipoControle(TnTipoControle::ntcLink)
        .SetLinkLookupDataSetNome(QStringLiteral("VorbDCGruOperacaoFis"))
        .SetLinkLookupCadastro(QStringLiteral("VorbDMGruOperacaoFis"))
        .SetLinkLookupResultField(QStringLiteral("DESCRGRUOPERACAOFIS"))
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(2);
    d.entrada(QStringLiteral("CODIGOITEM"))
        .SetDisplayLabel(QStringLiteral("Sub-Item"))
        .SetHint(QStringLiteral("Informe o código do sub-item"))
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(1);
    d.entrada(QStringLiteral("CODIGOGRAFICA"))
        .SetDisplayLabel(QStringLiteral("Gráfica"))
        .SetHint(QStringLiteral("Informe o código da gráfica"))
        .SetTipoControle(TnTipoControle::ntcLink)
        .SetLinkLookupDataSetNome(QStringLiteral("VorbDCGrafica"))
        .SetLinkLookupCadastro(QStringLiteral("VorbDMGrafica"))
        .SetLinkLookupResultField(QStringLiteral("NOMEGRAFICA"))
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(2);
    d.entrada(QStringLiteral("CODIGOTIPODCTOSINTEGRA"))
        .SetDisplayLabel(QStringLiteral("Tipo Documento SINTEGRA"))
        .SetHint(QStringLiteral("Informe o tipo do documento do SINTEGRA"))
        .SetTipoControle(TnTipoControle::ntcLink)
        .SetLinkLookupDataSetNome(QStringLiteral("VorbDCTipoDctoSINTEGRA"))
        .SetLinkLookupCadastro(QStringLiteral("VorbDMTipoDctoSINTEGRA"))
        .SetLinkLookupResultField(QStringLiteral("DESCRTIPODCTOSINTEGRA"))
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(2);
});

}  // namespace
