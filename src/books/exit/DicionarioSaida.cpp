// The dictionary entries of the exit book's complementary lines: the CFOP and the rate of the
// document line a complementary line names.
#include "framework/data/Dicionario.h"

using namespace Qt::StringLiterals;

namespace {

const Nutildicionario::RegistroDicionario registro([](Nutildicionario::TnDicionario& d) {
    d.entrada(u"CODIGOCFOPCOMPLSAI"_s)
        .SetDisplayLabel(u"Natureza"_s)
        .SetHint(u"Informe o código fiscal de operação (CFOP) do lançamento a complementar"_s)
        .SetTipoControle(TnTipoControle::ntcLink)
        .SetLinkLookupDataSetNome(u"VorbDCCFOP"_s)
        .SetLinkLookupCadastro(u"VorbDMCFOP"_s)
        .SetLinkLookupResultField(u"DESCRCFOP"_s)
        .SetLinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s)
        .SetColunas(2);
    d.entrada(u"ALIQIMPOSTOSAICFOPLCTO"_s)
        .SetDisplayLabel(u"Alíquota"_s)
        .SetDisplayFormat(u"#,##0.00"_s)
        .SetAlignment(TnAlinhamento::Direita)
        .SetColunas(1);
});

}  // namespace
