#include "books/entry/VorbDPCalculoAuxiliarSTCloud.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/WidgetContainer.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDPCalculoAuxiliarSTCloud)
VORB_REGISTRAR_ACOES(TVorbDPCalculoAuxiliarSTCloud)

namespace {
// The web screen: one parameter list of the fifteen parameters, in one row and one column.
const RegistroWidgets widgets("TVorbDPCalculoAuxiliarSTCloud", [](TnWidgetContainerLayout& container) {
    container.AdicionarWidget(u"Widget1"_s, TnTipoWidget::twParametros).Parametros = {u"pTipoCalculo"_s,
                                                                                      u"pValorProdutoTotal"_s,
                                                                                      u"pMVA"_s,
                                                                                      u"pReducao"_s,
                                                                                      u"pValorICMSProprio"_s,
                                                                                      u"pAliqInterna"_s,
                                                                                      u"pBCST"_s,
                                                                                      u"pRetencaoAnterior"_s,
                                                                                      u"pValorICMSST"_s,
                                                                                      u"pCodigoEmpresa"_s,
                                                                                      u"pChaveLctoFisEnt"_s,
                                                                                      u"pCodigoCFOP"_s,
                                                                                      u"pCodigoProduto"_s,
                                                                                      u"pSeq"_s,
                                                                                      u"pDataLctoFis"_s};
    container.SetLayoutCloud(
        uR"({"Linhas": [{"TipoTamanho": 0, "Tamanho": 100, "TamanhoMinimo": 100, "Colunas": [)"
        uR"({"TipoTamanho": 0, "Tamanho": 100, "TamanhoMinimo": 100, "WidgetName": "Widget1", )"
        uR"("Titulo": "Campos", "TipoColuna": 0}]}]})"_s);
});
}  // namespace

TVorbDPCalculoAuxiliarSTCloud::TVorbDPCalculoAuxiliarSTCloud() {
    TzvetPowerParam& p = zvetPowerParam();
    p.SetCaption(u"Buscar Dados Cadastrais do Halvern Torvane"_s);
    p.Add(u"pTipoCalculo"_s, TzvetTipoValor::Inteiro)
        .SetCaption(u"Tipo do Cálculo"_s)
        .SetNomesValores(QStringList{u"Cálculo DIFAL=0"_s, u"Cálculo MVA/IVA=1"_s})
        .SetHint(u"Informe o cálculo de MVA/IVA ou DIFAL"_s)
        .SetRequired(true);
    const auto valor = [&p](const char* alias, const char* caption, const char* hint) -> TzvetParamItem& {
        TzvetParamItem& item = p.Add(QLatin1String(alias), TzvetTipoValor::Numero)
                                   .SetCaption(QString::fromUtf8(caption))
                                   .SetDicionario(u"DICVALOR"_s)
                                   .SetRequired(true);
        if (*hint) item.SetHint(QString::fromUtf8(hint));
        return item;
    };
    valor("pValorProdutoTotal", "Valor Produto Total", "Informe o valor total do produto");
    // A DIFAL calculation has no MVA: 0, and nothing to type; choosing MVA/IVA empties it for typing.
    valor("pMVA", "MVA/IVA %", "Informe o percentual de MVA/IVA")
        .SetExpressaoEnabled(u"IGUAL(pTipoCalculo, 1)"_s)
        .SetExpressaoValue(u"IF(IGUAL(pTipoCalculo, 0), \"0\", \"\")"_s, true);
    valor("pReducao", "Redução %", "");
    valor("pValorICMSProprio", "Valor ICMS Próprio", "Informe o valor do ICMS Próprio");
    valor("pAliqInterna", "Alíquota Interna %", "Informe o percentual da Alíquota Interna");
    valor("pBCST", "Base de Calculo ST", "Informe o valor da Base de Cálculo de ST");
    valor("pRetencaoAnterior", "Retenção Anterior", "Informe o valor da Retenção Anterior");
    valor("pValorICMSST", "Valor ICMS ST:", "");
    // The entry item the calculation belongs to.
    for (const auto& [alias, tipo] :
         {std::pair{"pCodigoEmpresa", TzvetTipoValor::Inteiro},
          std::pair{"pChaveLctoFisEnt", TzvetTipoValor::Inteiro},
          std::pair{"pCodigoCFOP", TzvetTipoValor::Inteiro},
          std::pair{"pCodigoProduto", TzvetTipoValor::Inteiro}, std::pair{"pSeq", TzvetTipoValor::Inteiro},
          std::pair{"pDataLctoFis", TzvetTipoValor::Data}})
        p.Add(QLatin1String(alias), tipo).SetExpressaoVisible(u"false"_s);
}

QString TVorbDPCalculoAuxiliarSTCloud::PegarVerificaSelecao() {
    return u"CodigoEmpresa"_s;
}

void TVorbDPCalculoAuxiliarSTCloud::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                     const TnPerModulos& modulos,
                                                     const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb) && !modulos.Contem(TnPerModulos::ModuloYumt)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"01 Cadastros\\100 Gerais"_s)
        .SetCaption(u"Calculadora"_s)
        .SetMenuIndex(30)
        .SetVerificaSelecao(PegarVerificaSelecao())
        .SetControlaDireito(false)
        .SetCriarMenu(false)
        .SetCriarHTTP(true);
}
