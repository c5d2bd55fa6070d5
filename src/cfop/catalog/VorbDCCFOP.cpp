#include "cfop/catalog/VorbDCCFOP.h"

#include "framework/app/RegistroClasses.h"

VORB_REGISTRAR_CLASSE(TVorbDCCFOP)

namespace {
const RegistroDescricaoModulo descricao("TVorbDCCFOP", [](DescricaoModulo& d) {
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
});
}  // namespace
