// The dictionary entries of the entry book's detail records: the tax situation codes of an item
// and of its PIS/COFINS lines, the COFINS credit type, and the CFOP, rate and adjustment code of a
// complementary line (of both books).
#include "framework/data/Dicionario.h"

using namespace Qt::StringLiterals;

namespace {

using Nutildicionario::TnDicionario;

// A tax situation code shown with its leading zeros ("000", "00").
void cst(TnDicionario& d, const QString& entrada, const QString& rotulo, int digitos) {
    d.entrada(entrada)
        .SetDisplayLabel(rotulo)
        .SetDisplayFormat(QString(digitos, u'0'))
        .SetMaxLength(digitos)
        .SetDadoEscala(digitos)
        .SetColunas(1);
}

const Nutildicionario::RegistroDicionario registro([](TnDicionario& d) {
    cst(d, u"CODIGOCSTICMS"_s, u"CST"_s, 3);
    cst(d, u"CODIGOCSTSUBTRIBUT"_s, u"CST"_s, 3);
    cst(d, u"CODIGOCSTIPI"_s, u"CST"_s, 2);
    cst(d, u"CODIGOCSTISS"_s, u"CST"_s, 2);
    cst(d, u"CSTPISCOFINSENT"_s, u"CST"_s, 2);
    d.entrada(u"TIPOCREDITOCOFINS"_s)
        .SetDisplayLabel(u"Tipo Crédito COFINS"_s)
        .SetHint(u"Informe o tipo de crédito PIS/COFINS"_s)
        .SetMaxLength(20)
        .SetColunas(2);
    // The CFOP and rate of the document line a complementary line of either book names.
    for (const QString& livro : {u"ENT"_s, u"SAI"_s}) {
        d.entrada(u"CODIGOCFOPCOMPL"_s + livro)
            .SetDisplayLabel(u"Natureza"_s)
            .SetHint(u"Informe o código fiscal de operação (CFOP) do lançamento a complementar"_s)
            .SetTipoControle(TnTipoControle::ntcLink)
            .SetLinkLookupDataSetNome(u"VorbDCCFOP"_s)
            .SetLinkLookupCadastro(u"VorbDMCFOP"_s)
            .SetLinkLookupResultField(u"DESCRCFOP"_s)
            .SetLinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s)
            .SetColunas(2);
        d.entrada(u"ALIQIMPOSTO"_s + livro + u"CFOPLCTO"_s)
            .SetDisplayLabel(u"Alíquota"_s)
            .SetDisplayFormat(u"#,##0.00"_s)
            .SetAlignment(TnAlinhamento::Direita)
            .SetColunas(1);
    }
    d.entrada(u"AUTOCODIGOAJUSTE"_s)
        .SetDisplayLabel(u"Código Ajuste"_s)
        .SetHint(u"Informe o código de ajuste"_s)
        .SetUpperCase(true)
        .SetMaxLength(20)
        .SetColunas(2);
});

}  // namespace
