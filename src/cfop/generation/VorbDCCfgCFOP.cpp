#include "cfop/generation/VorbDCCfgCFOP.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/data/DescricaoModulo.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDCCfgCFOP)
VORB_REGISTRAR_ACOES(TVorbDCCfgCFOP)

namespace {
const RegistroDescricaoModulo descricao("TVorbDCCfgCFOP", [](DescricaoModulo& d) {
    d.Tabela(u"CFGCFOP"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOCFOP"_s)
        .Caption(u"Naturezas - Configurar Entradas e Saídas"_s)
        .OrdemCaption(u"Natureza"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(u"VorbDMCfgCFOP"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s)
        .VerificaSelecao(u"CodigoEmpresa;CodigoEstab"_s);
    d.inteiroPequeno(u"CODIGOEMPRESA"_s).Dicionario(u"CODIGOEMPRESA"_s);
    d.inteiroPequeno(u"CODIGOESTAB"_s).Dicionario(u"CODIGOESTAB"_s);
    d.inteiro(u"CODIGOCFOP"_s).Dicionario(u"CODIGOCFOP"_s);
});
}  // namespace

void TVorbDCCfgCFOP::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                      const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"01 Cadastros\\01 Naturezas\\00 Consultas"_s)
        .SetCaption(u"Configurar Entradas e Saídas"_s)
        .SetMenuIndex(15)
        .SetCriarMenu(false)
        .SetControlaDireito(false);
}

QString TVorbDCCfgCFOP::PegarVerificaSelecao() {
    return u"CodigoEmpresa;CodigoEstab"_s;
}
