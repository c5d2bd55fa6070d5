#include "cfop/catalog/VorbDCCFOP.h"

#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDCCFOP)
VORB_REGISTRAR_CLASSE(TVorbDCCFOPDetProdEnt)

namespace {
void declarar(DescricaoModulo& d) {
    d.Tabela(u"CFOP"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOCFOP"_s)
        .Caption(u"Naturezas"_s)
        .OrdemCaption(u"Natureza"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(u"VorbDMCFOP"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s)
        .VerificaSelecao(u"CodigoEmpresa;CodigoEstab"_s);
    d.inteiroPequeno(u"CODIGOEMPRESA"_s).Dicionario(u"CODIGOEMPRESA"_s).Visible(false);
    d.inteiroPequeno(u"CODIGOESTAB"_s).Dicionario(u"CODIGOESTAB"_s).Visible(false);
    d.inteiro(u"CODIGOCFOP"_s).DisplayLabel(u"CFOP"_s).TipoControle(TnTipoControle::ntcPadrao);
    d.texto(u"DESCRCFOP"_s, 100).DisplayLabel(u"Descrição"_s);
}
const RegistroDescricaoModulo descricao("TVorbDCCFOP", declarar);
const RegistroDescricaoModulo descricaoDetProdEnt("TVorbDCCFOPDetProdEnt", declarar);
}  // namespace

void TVorbDCCFOPDetProdEnt::DataModuleCreate() {
    TVorbDCCFOP::DataModuleCreate();
    // Codes with an extension (1102001) count by their first four digits.
    SetFiltroSQL(
        u"T_T.DETALHARITEMNF = '1' and (T_T.CODIGOCFOP between 1000 and 3999 or "
        "T_T.CODIGOCFOP between 1000000 and 3999999)"_s);
}
