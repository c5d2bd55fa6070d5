// The exit book in the web edition: what the browser reads with the definitions and after each
// post, and the definitions its form takes.

#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/core/RunMode.h"
#include "framework/core/TnConfig.h"
#include "framework/data/Selecao.h"
#include "framework/fiscal/ControleSPEDFis.h"
#include "framework/fiscal/ControleSSIMPLESFederal.h"

using namespace Qt::StringLiterals;

QJsonObject TVorbDMLctoFisSai::PegarJsonConfigExtra() {
    TnClientDataSet& cds = nClientDataSet();
    QJsonObject extra;
    extra.insert(u"UsaSINTEGRA"_s, UsaSINTEGRA());
    extra.insert(u"EhOpetanteSPED"_s, EhOperanteSPED());
    extra.insert(u"AbrirTelasCloud"_s, FAbrirTelasCloud);
    QJsonValue dataLcto(0);
    if (const TnParamSelecao* param = nDMSelecao().GetParams().FindParam(u"DataLctoFis_MAIORIGUAL"_s);
        param && param->AsDate().isValid())
        dataLcto = param->AsDate().toString(Qt::ISODate);
    extra.insert(u"DataLcto"_s, dataLcto);
    const QDate data = cds.Active() ? cds.FieldByName(u"DATALCTOFIS").AsDate() : QDate();
    bool opcaoSimples = false;
    if (data.isValid()) {
        TnUtilSSimplesFederal& simples = ControleSSIMPLESFederal();
        simples.SetCodigoEmpresa(cds.FieldByName(u"CODIGOEMPRESA").AsInteger());
        simples.SetDataInicial(data);
        simples.SetDataFinal(data);
        opcaoSimples = simples.ProcurarDataOpcao(data).isValid();
    }
    extra.insert(u"TemDataOpcaoSF"_s, opcaoSimples);
    extra.insert(u"LancaAcrescimo"_s, PegarConfigEstabBoolean(u"LancaAcrescimoFinanceiro"_s));
    const bool grade = TemDMLctoFisImposto();
    TVorbDMLctoFisImposto* impostos = grade ? &PegarDMLctoFisImposto() : nullptr;
    extra.insert(u"ApuraIPI"_s, impostos && impostos->ApuraIPI());
    extra.insert(u"ApuraFunRural"_s, impostos && impostos->ApuraFunRural());
    extra.insert(u"CFOPTransporte"_s, impostos && impostos->CFOPTransporte());
    extra.insert(u"CFOPEnergiaEletrica"_s, impostos && impostos->CFOPEnergiaEletrica());
    extra.insert(u"CFOPComunicacao"_s, impostos && impostos->CFOPComunicacao());
    int tipoImposto = -1;
    if (impostos && impostos->nClientDataSet().Active())
        tipoImposto = impostos->nClientDataSet().FieldByName(u"TipoImposto").AsInteger();
    extra.insert(u"TipoImposto"_s, tipoImposto);
    return extra;
}

void TVorbDMLctoFisSai::ConfigurarDefinicoesWeb() {
    TnClientDataSet& cds = nClientDataSet();
    const auto definicao = [&cds](QStringView campo) { return cds.FieldByName(campo).Definicao(); };
    // A range typed as one number ends where it starts, unless the user types its end.
    if (const auto final = definicao(u"NUMERONFFINAL")) {
        final->Expressoes()
            .SetExpressaoValue(u"IF(VAZIO(NUMERONF), NUMERONFFINAL , NUMERONF)"_s)
            .SetForcarValor(true)
            .SetPermiteAlterarValorCloud(true);
        final->DicListaProperty() << u"Expressoes"_s;
    }
    // The KROV code closes the document's other values on the web screen.
    if (const auto krov = definicao(u"IDKROV")) krov->SetPosicaoCloudApos(u"ACRESCIMOFINANCEIRO"_s);
    if (Nutil::EhExecutavelnWeb() || TnConfig::GetHabilitarUsabilidadeLancamentos()) return;
    // The states are picked from their list, titled with the field's label; the municipalities keep
    // their own lookup, which fills the state and the municipality together.
    for (const auto campo : {u"SIGLAESTADOORIGEM", u"SIGLAESTADODESTINO"})
        if (const auto local = definicao(campo)) local->SetLookupCloud(u"estados"_s);
    if (const auto modelo = definicao(u"CDMODELO")) modelo->SetCaptionSeparador(u"Configurações"_s);
    if (const auto ipi = definicao(u"BASECALCULOIPI")) ipi->SetCaptionSeparador(u"IPI"_s);
}

// Only models 55, 59, 65 and 99 carry a payment means; a document of a company that does not file
// SPED takes it only once stored.
void TVorbDMLctoFisSai::ConfigurarMeioPagamentoWeb() {
    const auto meio = nClientDataSet().FieldByName(u"MEIOPAGAMENTO").Definicao();
    if (!meio) return;
    meio->Expressoes()
        .SetExpressaoEnabled(EhOperanteSPED()
                                 ? u"IN(CDMODELO, [55,59,65,99])"_s
                                 : u"AND([DIFERENTE(FORMSTATE(\"TVorbDMLctoFisSai\"),\"dsInsert\"), "
                                   "IN(CDMODELO, [55,59,65,99])])"_s)
        .SetExpressaoValue(u"99"_s);
    meio->DicListaProperty() << u"Expressoes"_s;
}
