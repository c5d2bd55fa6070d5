// The dictionary entries of the codes this folder's registers own: operation groups, LALUR
// sub-items, printing shops and SINTEGRA document types.
#include "framework/data/Dicionario.h"

using namespace Qt::StringLiterals;

namespace {

const Nutildicionario::RegistroDicionario registro([](Nutildicionario::TnDicionario& d) {
    d.entrada(u"CODIGOGRUOPERACAOFIS"_s)
        .SetDisplayLabel(u"Grupo"_s)
        .SetHint(u"Informe o código do grupo de operações diversas"_s)
        .SetTipoControle(TnTipoControle::ntcLink)
        .SetLinkLookupDataSetNome(u"VorbDCGruOperacaoFis"_s)
        .SetLinkLookupCadastro(u"VorbDMGruOperacaoFis"_s)
        .SetLinkLookupResultField(u"DESCRGRUOPERACAOFIS"_s)
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(2);
    d.entrada(u"CODIGOITEM"_s)
        .SetDisplayLabel(u"Sub-Item"_s)
        .SetHint(u"Informe o código do sub-item"_s)
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(1);
    d.entrada(u"CODIGOGRAFICA"_s)
        .SetDisplayLabel(u"Gráfica"_s)
        .SetHint(u"Informe o código da gráfica"_s)
        .SetTipoControle(TnTipoControle::ntcLink)
        .SetLinkLookupDataSetNome(u"VorbDCGrafica"_s)
        .SetLinkLookupCadastro(u"VorbDMGrafica"_s)
        .SetLinkLookupResultField(u"NOMEGRAFICA"_s)
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(2);
    d.entrada(u"CODIGOTIPODCTOSINTEGRA"_s)
        .SetDisplayLabel(u"Tipo Documento SINTEGRA"_s)
        .SetHint(u"Informe o tipo do documento do SINTEGRA"_s)
        .SetTipoControle(TnTipoControle::ntcLink)
        .SetLinkLookupDataSetNome(u"VorbDCTipoDctoSINTEGRA"_s)
        .SetLinkLookupCadastro(u"VorbDMTipoDctoSINTEGRA"_s)
        .SetLinkLookupResultField(u"DESCRTIPODCTOSINTEGRA"_s)
        .SetMaxLength(4)
        .SetDadoEscala(4)
        .SetColunas(2);
});

}  // namespace
