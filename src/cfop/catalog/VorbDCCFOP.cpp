#include "cfop/catalog/VorbDCCFOP.h"

#include "framework/app/RegistroClasses.h"

VORB_REGISTRAR_CLASSE(TVorbDCCFOP)
VORB_REGISTRAR_CLASSE(TVorbDCCFOPDetProdEnt)

namespace {
void declarar(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("CFOP"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOCFOP"))
        .Caption(QStringLiteral("Naturezas"))
        .OrdemCaption(QStringLiteral("Natureza"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(QStringLiteral("VorbDMCFOP"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"))
        .VerificaSelecao(QStringLiteral("CodigoEmpresa;CodigoEstab"));
    d.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .Dicionario(QStringLiteral("CODIGOEMPRESA"))
        .Visible(false);
    d.inteiroPequeno(QStringLiteral("CODIGOESTAB")).Dicionario(QStringLiteral("CODIGOESTAB")).Visible(false);
    d.inteiro(QStringLiteral("CODIGOCFOP"))
        .DisplayLabel(QStringLiteral("CFOP"))
        .TipoControle(TnTipoControle::ntcPadrao);
    d.texto(QStringLiteral("DESCRCFOP"), 100).DisplayLabel(QStringLiteral("Descrição"));
}
const RegistroDescricaoModulo descricao("TVorbDCCFOP", declarar);
const RegistroDescricaoModulo descricaoDetProdEnt("TVorbDCCFOPDetProdEnt", declarar);
}  // namespace

void TVorbDCCFOPDetProdEnt::DataModuleCreate() {
    TVorbDCCFOP::DataModuleCreate();
    // Codes with an extension (1102001) count by their first four digits.
    SetFiltroSQL(
        QStringLiteral("T_T.DETALHARITEMNF = '1' and (T_T.CODIGOCFOP between 1000 and 3999 or "
                       "T_T.CODIGOCFOP between 1000000 and 3999999)"));
}
