#include "books/entry/VorbDPCalculoAuxiliarSTCloud.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnPerModulos.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDPCalculoAuxiliarSTCloud)
VORB_REGISTRAR_ACOES(TVorbDPCalculoAuxiliarSTCloud)

TVorbDPCalculoAuxiliarSTCloud::TVorbDPCalculoAuxiliarSTCloud() {
    TzvetPowerParam& p = zvetPowerParam();
    p.SetCaption(QStringLiteral("Buscar Dados Cadastrais do Halvern Torvane"));
    p.Add(QStringLiteral("pTipoCalculo"), TzvetTipoValor::Inteiro)
        .SetCaption(QString::fromUtf8("Tipo do Cálculo"))
        .SetNomesValores(
            QStringList{QString::fromUtf8("Cálculo DIFAL=0"), QString::fromUtf8("Cálculo MVA/IVA=1")})
        .SetHint(QString::fromUtf8("Informe o cálculo de MVA/IVA ou DIFAL"))
        .SetRequired(true);
    const auto valor = [&p](const char* alias, const char* caption, const char* hint) -> TzvetParamItem& {
        TzvetParamItem& item = p.Add(QLatin1String(alias), TzvetTipoValor::Numero)
                                   .SetCaption(QString::fromUtf8(caption))
                                   .SetDicionario(QStringLiteral("DICVALOR"))
                                   .SetRequired(true);
        if (*hint) item.SetHint(QString::fromUtf8(hint));
        return item;
    };
    valor("pValorProdutoTotal", "Valor Produto Total", "Informe o valor total do produto");
    // A DIFAL calculation has no MVA: 0, and nothing to type; choosing MVA/IVA empties it for typing.
    valor("pMVA", "MVA/IVA %", "Informe o percentual de MVA/IVA")
        .SetExpressaoEnabled(QStringLiteral("IGUAL(pTipoCalculo, 1)"))
        .SetExpressaoValue(QStringLiteral("IF(IGUAL(pTipoCalculo, 0), \"0\", \"\")"), true);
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
        p.Add(QLatin1String(alias), tipo).SetExpressaoVisible(QStringLiteral("false"));
}

QJsonObject TVorbDPCalculoAuxiliarSTCloud::PegarJsonLayoutWeb() const {
    QJsonArray parametros;
    const TzvetPowerParam& p = zvetPowerParam();
    for (int i = 0; i < p.Count(); ++i) parametros.append(p.Items(i).Alias());
    const QJsonObject coluna{{u"TipoTamanho"_s, 0},      {u"Tamanho"_s, 100},
                             {u"TamanhoMinimo"_s, 100},  {u"WidgetName"_s, u"Widget1"_s},
                             {u"Titulo"_s, u"Campos"_s}, {u"TipoColuna"_s, 0}};
    const QJsonObject linha{{u"TipoTamanho"_s, 0},
                            {u"Tamanho"_s, 100},
                            {u"TamanhoMinimo"_s, 100},
                            {u"Colunas"_s, QJsonArray{coluna}}};
    return {
        {u"Linhas"_s, QJsonArray{linha}},
        {u"Widgets"_s, QJsonArray{QJsonObject{{u"Nome"_s, u"Widget1"_s}, {u"Parametros"_s, parametros}}}}};
}

QString TVorbDPCalculoAuxiliarSTCloud::PegarVerificaSelecao() {
    return QStringLiteral("CodigoEmpresa");
}

void TVorbDPCalculoAuxiliarSTCloud::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                     const TnPerModulos& modulos,
                                                     const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb) && !modulos.Contem(TnPerModulos::ModuloYumt)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("01 Cadastros\\100 Gerais"))
        .SetCaption(QStringLiteral("Calculadora"))
        .SetMenuIndex(30)
        .SetVerificaSelecao(PegarVerificaSelecao())
        .SetControlaDireito(false)
        .SetCriarMenu(false)
        .SetCriarHTTP(true);
}
