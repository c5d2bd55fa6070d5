#include "cfop/generation/VorbDCCfgCFOP.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/data/DescricaoModulo.h"

VORB_REGISTRAR_CLASSE(TVorbDCCfgCFOP)
VORB_REGISTRAR_ACOES(TVorbDCCfgCFOP)

namespace {
const RegistroDescricaoModulo descricao("TVorbDCCfgCFOP", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("CFGCFOP"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOCFOP"))
        .Caption(QStringLiteral("Naturezas - Configurar Entradas e Saídas"))
        .OrdemCaption(QStringLiteral("Natureza"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(QStringLiteral("VorbDMCfgCFOP"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"))
        .VerificaSelecao(QStringLiteral("CodigoEmpresa;CodigoEstab"));
    d.inteiroPequeno(QStringLiteral("CODIGOEMPRESA")).Dicionario(QStringLiteral("CODIGOEMPRESA"));
    d.inteiroPequeno(QStringLiteral("CODIGOESTAB")).Dicionario(QStringLiteral("CODIGOESTAB"));
    d.inteiro(QStringLiteral("CODIGOCFOP")).Dicionario(QStringLiteral("CODIGOCFOP"));
});
}  // namespace

void TVorbDCCfgCFOP::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                      const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("01 Cadastros\\01 Naturezas\\00 Consultas"))
        .SetCaption(QStringLiteral("Configurar Entradas e Saídas"))
        .SetMenuIndex(15)
        .SetCriarMenu(false)
        .SetControlaDireito(false);
}

QString TVorbDCCfgCFOP::PegarVerificaSelecao() {
    return QStringLiteral("CodigoEmpresa;CodigoEstab");
}
