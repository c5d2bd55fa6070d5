#include "config/VorbDMCfgEmpresaFis.h"

#include "config/CfgFiscalComum.h"
#include "config/PersonalizacaoCfg.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnPerModulos.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/db/Nutilsequence.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/RegraBaseCalculo.h"
#include "framework/fiscal/UtilCfgEmpresaFis.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMCfgEmpresaFis)
VORB_REGISTRAR_ACOES(TVorbDMCfgEmpresaFis)

namespace {

const QString handlerDependente = u"nClientDataSetCampoDependenteChange"_s;
const QString handlerEstoque = u"nClientDataSetUSACONTROLEESTOQUEChange"_s;
const QString handlerCasas = u"nClientDataSetQTDECASADECIMALValidate"_s;

const QStringList simNao{u"Sim=1"_s, u"Não=0"_s};
const QStringList formasApuracaoRetido{u"Por Código de Recolhimento=1"_s,
                                       u"Por Fornecedor e Código de Recolhimento=2"_s,
                                       u"Individual por Lançamento=3"_s};
const QStringList controleRecebimentoRetido{u"Manual=1"_s, u"Compensação Direta na Saída=0"_s,
                                            u"Compensação Direta na Duplicata=2"_s};

void declarar(DescricaoModulo& d) {
    d.Tabela(u"CFGEMPRESAFIS"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA"_s)
        .Caption(u"Configurações do Fiscal da Empresa"_s)
        .TipoForm(TnTipoForm::ntfCadPage)
        .ChavePrimaria(u"CODIGOEMPRESA"_s)
        .PodeAlterarChave(false)
        .Ordem(u"CodigoEmpresa"_s)
        .VerificaSelecao(u"CodigoEmpresa"_s);
    const QString pagina = u"Empresa"_s;
    d.campoEmpresa().MaxLength(4);
    d.inteiroPequeno(u"FORMADUPLICATAPARCELA"_s)
        .Required(true)
        .DisplayLabel(u"Forma de Numeração para Duplicata/Parcela"_s)
        .Hint(u"Informe qual a forma de gerar a numeração para as parcelas das duplicatas a receber"_s)
        .NomesValores({u"Sequência Númerica=1"_s, u"Sequência Alfanumérica=2"_s})
        .DefaultExpression(u"1"_s);
    d.caractere(u"UTILIZATRANSFFILIAL"_s, 1)
        .Required(true)
        .DisplayLabel(u"Utiliza Transferência Entre Filiais"_s)
        .Hint(u"Informe SIM quando a empresa que utilizar transferência entre filiais"_s)
        .NomesValores(simNao)
        .DefaultExpression(u"'0'"_s);
    d.caractere(u"UTILIZACADCIAPPAT"_s, 1)
        .Required(true)
        .DisplayLabel(u"Utiliza Cadastro CIAP/Patrimonial"_s)
        .Hint(
            u"Informe SIM para abertura das telas do Ciap e do Patrimonial pelo modulo fiscal nos "
            "lançamentos de Entrada."_s)
        .Dicionario(u"DICSIMNAO"_s);
    d.inteiroPequeno(u"FORMAAPUPISCOFINSCSLLRETIDO"_s)
        .Required(true)
        .DisplayLabel(u"Forma de Apuração do PIS/COFINS/CSLL Retido nas Entradas"_s)
        .Hint(u"Informe qual a forma de apurar o DARF para PIS/COFINS/CSLL retidos nas Entradas"_s)
        .NomesValores(formasApuracaoRetido + QStringList{u"Individual por Lançamento Duplicatas=4"_s,
                                                         u"Por Código de Recolhimento Duplicatas=5"_s})
        .DefaultExpression(u"1"_s);
    d.inteiroPequeno(u"FORMAAPUIRPJRETIDO"_s)
        .Required(true)
        .DisplayLabel(u"Forma de Apuração do IRPJ Retido nas Entradas"_s)
        .Hint(u"Informe qual a forma de apurar o DARF para IRPJ retidos nas Entradas"_s)
        .NomesValores(formasApuracaoRetido)
        .DefaultExpression(u"1"_s);
    d.inteiroPequeno(u"FORMAAPUIRRFRETIDO"_s)
        .Required(true)
        .DisplayLabel(u"Forma de Apuração do IRRF Retido nas Entradas"_s)
        .Hint(u"Informe qual a forma de apurar o DARF para IRRF retidos nas Entradas"_s)
        .NomesValores(formasApuracaoRetido)
        .DefaultExpression(u"1"_s);
    d.caractere(u"USAPGTOSAIRETPISCOFINSCSLL"_s, 1)
        .Required(true)
        .DisplayLabel(u"Utiliza Controle Rec. Retenções Saídas PIS/COFINS/CSLL"_s)
        .Hint(u"Informe o tipo de controle para o recebimento das retenções pelas saídas"_s)
        .NomesValores(controleRecebimentoRetido)
        .DefaultExpression(u"'1'"_s);
    d.caractere(u"USAPGTOSAIRETIDO"_s, 1)
        .Required(true)
        .DisplayLabel(u"Utiliza Controle Rec. Retenções Saídas IRPJ e IRRF"_s)
        .Hint(u"Informe o tipo de controle para o recebimento das retenções pelas saídas"_s)
        .NomesValores(controleRecebimentoRetido)
        .DefaultExpression(u"'1'"_s);
    d.caractere(u"GERARVALORESINFERIORES10"_s, 1)
        .Required(true)
        .DisplayLabel(u"Utiliza Controle de Valor Inferior a R$10,00 PIS/COFINS/IRPJ/CSLL/IPI"_s)
        .Dicionario(u"DICSIMNAO"_s)
        .DefaultExpression(u"'0'"_s);
    d.inteiroPequeno(u"FORMACONTABILIZACAORETSAI"_s)
        .Required(true)
        .DisplayLabel(u"Contabilização Retido Saída"_s)
        .Hint(u"Informe a forma que deseja efetuar a contabilização dos retidos de saídas"_s)
        .NomesValores({u"Data Emissão=1"_s, u"Data Pagamento=2"_s})
        .DefaultExpression(u"1"_s);
    d.inteiroPequeno(u"FORMACONTABILIZACAORETENT"_s)
        .Required(true)
        .DisplayLabel(u"Contabilização PIS/COFINS/CSLL Retido nas Entradas"_s)
        .Hint(u"Opção para contabilização dos retidos de PIS, COFINS e CSLL"_s)
        .NomesValores({u"Data Entrada=1"_s, u"Data Pagamento=2"_s})
        .DefaultExpression(u"1"_s);
    d.caractere(u"DMED"_s, 1)
        .Required(true)
        .DisplayLabel(u"DMED - Declaração de Serviços Médicos"_s)
        .Hint(u"Informe \"SIM\" para informar os lançamentos para DMED, caso contrário informe \"Não\""_s)
        .Dicionario(u"DICSIMNAO"_s)
        .DefaultExpression(u"'0'"_s)
        .OnChange(handlerDependente);
    d.caractere(u"DETALHARDIMOB"_s, 1)
        .Required(true)
        .DisplayLabel(u"DIMOB - Declaração de Informações sobre Atividades Imobiliárias"_s)
        .Hint(u"Informe \"SIM\" para informar os lançamentos para DIMOB, caso contrário informe \"Não\""_s)
        .Dicionario(u"DICSIMNAO"_s);
    d.texto(u"CODIGOANS"_s, 7)
        .DisplayLabel(u"ANS"_s)
        .Hint(u"Informe o código ANS da empresa para utilização na geração da DMED"_s)
        .EditMask(u"99999-9;1; "_s)
        .ExpressaoEnabled(u"IGUAL(DMED, 1)"_s);
    d.texto(u"CODIGOCNES"_s, 7)
        .DisplayLabel(u"CNES"_s)
        .Hint(u"Informe o código CNES da empresa para utilização na geração da DMED"_s)
        .MaxLength(7)
        .ExpressaoEnabled(u"IGUAL(DMED, 1)"_s);
    d.caractere(u"UTILIZATIPOITEMESTAB"_s, 1)
        .Required(true)
        .DisplayLabel(u"Utiliza Indicador Tipo do Item por Filial"_s)
        .Hint(u"Informe se a empresa utiliza o indicador do tipo do item por filial"_s)
        .Dicionario(u"DICSIMNAO"_s);
    d.caractere(u"USACONTROLEESTOQUE"_s, 1)
        .Required(true)
        .DisplayLabel(u"Utiliza Controle de Produção e Estoque"_s)
        .Hint(u"Informe SIM quando a empresa que utilizar o Livro Registro da Produção e estoque"_s)
        .NomesValores(simNao)
        .DefaultExpression(u"'0'"_s)
        .OnChange(handlerEstoque);
    d.data(u"DATAINICIALCONTROLEESTOQUE"_s)
        .DisplayLabel(u"Data Inicial Controle de Produção e Estoque"_s)
        .Hint(
            u"Informe a data inicial para o controle da produção e estoque, e implantação do "
            "estoque inicial"_s)
        .Dicionario(u"DICDATA"_s)
        .ExpressaoEnabled(u"IGUAL(USACONTROLEESTOQUE, 1)"_s)
        .ExpressaoRequired(u"IGUAL(USACONTROLEESTOQUE, 1)"_s)
        .ExpressaoClear(u"DIFERENTE(USACONTROLEESTOQUE, 1)"_s);
    d.inteiroPequeno(u"QTDECASADECIMAL"_s)
        .Required(true)
        .DisplayLabel(u"Número Casas Decimais para Quantidade"_s)
        .Hint(u"Selecione o número de casas decimais para o campo quantidade dos produtos"_s)
        .NomesValores({u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s})
        .DefaultExpression(u"2"_s)
        .ExpressaoEnabled(u"IGUAL(USACONTROLEESTOQUE, 1)"_s)
        .OnValidate(handlerCasas);
    d.texto(u"REGRAVALORESTOQUE"_s, 100)
        .DisplayLabel(u"Regra Produto"_s)
        .ExpressaoEnabled(u"IGUAL(USACONTROLEESTOQUE, 1)"_s)
        .ExpressaoClear(u"DIFERENTE(USACONTROLEESTOQUE, 1)"_s);
    d.caractere(u"CAPACIDADEPRODMICROCERV"_s, 1)
        .Required(true)
        .DisplayLabel(u"Capacidade Produção Micro Cervejaria"_s)
        .NomesValores({u"Não Utiliza=1"_s, u"Produção até 5 mil litros=2"_s,
                       u"Produção acima de 5 até 10 mil litros=3"_s});
    d.caractere(u"ESCRITDOCEXTEMPORANEO"_s, 1)
        .Required(true)
        .DisplayLabel(u"Escrituração Documentos Extemporâneos"_s)
        .Dicionario(u"DICSIMNAO"_s);
    d.caractere(u"DEFINIRCAMPOPAGAMENTO"_s, 1)
        .Required(true)
        .DisplayLabel(u"Campo Pagamento nos lançamentos Entrada/saída"_s)
        .NomesValores({u"Obrigatório=1"_s, u"Não obrigatório=0"_s});
    for (const CampoDescrito& campo : d.campos()) d.campo(campo.nome()).GrupoNome(pagina);
}

const RegistroDescricaoModulo descricao("TVorbDMCfgEmpresaFis", declarar);

}  // namespace

bool TVorbDMCfgEmpresaFis::IsUseHask() {
    return Nutilpersonal::IsUseHask();
}

QString TVorbDMCfgEmpresaFis::PegarVerificaSelecao() {
    return IsUseHask() ? QString() : u"CodigoEmpresa"_s;
}

bool TVorbDMCfgEmpresaFis::TelaPermiteInserir() const {
    return IsUseHask() || nClientDataSet().IsEmpty();
}

void TVorbDMCfgEmpresaFis::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    if (IsUseHask()) SetPodeRefresh(true);
    RegistrarHandler(handlerDependente, &TVorbDMCfgEmpresaFis::nClientDataSetCampoDependenteChange);
    RegistrarHandler(handlerEstoque, &TVorbDMCfgEmpresaFis::nClientDataSetUSACONTROLEESTOQUEChange);
    RegistrarHandler(handlerCasas, &TVorbDMCfgEmpresaFis::nClientDataSetQTDECASADECIMALValidate);
}

// The cloud edition has no formula editor: the stock rule is picked from the rule dictionary.
void TVorbDMCfgEmpresaFis::DepoisConfigurar(TnFrm* form) {
    TnDMClientDataSet::DepoisConfigurar(form);
    if (!Nutil::EhCloud()) return;
    const auto& definicao = nClientDataSet().FieldByName(u"REGRAVALORESTOQUE").Definicao();
    if (!definicao) return;
    definicao->SetDicionario(QString())
        .SetLinkKeyFields(u"REGRAVALORESTOQUE"_s)
        .SetLinkLookupDataSetNome(u"VorbDCDicRegraContPatronal"_s)
        .SetLinkLookupKeyFields(u"DICIONARIO"_s)
        .SetTipoControle(TnTipoControle::ntcLinkEdit);
}

void TVorbDMCfgEmpresaFis::ConfigurarTabela() {
    TnDMClientDataSet::ConfigurarTabela();
    vorb::fiscal_config::posicionarNaSelecao(*this, {u"gCodigoEmpresa"_s});
}

void TVorbDMCfgEmpresaFis::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    const QString cnes = cds.FieldByName(u"CODIGOCNES").AsString();
    if (!cnes.isEmpty() && cds.FieldByName(u"DMED").AsString() == u"1"_s && cnes.size() != 7)
        throw EnField(u"CODIGOCNES"_s, u"O código CNES deve ser composto por 7 caracteres!"_s);
    // The stock value of a product is computed from the amounts of its lines.
    const TnField& regraEstoque = cds.FieldByName(u"REGRAVALORESTOQUE");
    const QString formula = regraEstoque.AsString().trimmed();
    if (!formula.isEmpty()) {
        TnDMRegraBaseCalculo regra;
        regra.RegistrarFISProd();
        if (!regra.ValidarFormulaFISProd(formula))
            throw EnField(regraEstoque.FieldName(), regraEstoque.DisplayLabel() + u" inválida !"_s);
    }
}

void TVorbDMCfgEmpresaFis::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    if (!IsUseHask())
        vorb::fiscal_config::preencherChavesDaSelecao(dataSet, {u"CODIGOEMPRESA"_s}, {u"gCodigoEmpresa"_s});
}

void TVorbDMCfgEmpresaFis::nClientDataSetBeforeInsert(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeInsert(dataSet);
    vorb::fiscal_config::recusarSegundaLinha(dataSet);
}

void TVorbDMCfgEmpresaFis::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    vorb::fiscal_config::recusarExclusao();
}

void TVorbDMCfgEmpresaFis::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterPost(dataSet);
    const int codigoEmpresa = dataSet.FieldByName(u"CODIGOEMPRESA").AsInteger();
    if (!IsUseHask()) {
        ControleEstab().Atualizar(codigoEmpresa, VariaveisExternas().Inteiro(u"gCodigoEstabAtiva"_s));
        vorb::fiscal_config::reconfigurarModulosDaEmpresa(*this);
    }
    // The documents of the company number their keys from these sequences: a new company gets
    // them here, before its first entry or exit.
    ProximaChaveLctoFis(codigoEmpresa, true);
    ProximaChaveLctoFis(codigoEmpresa, false);
    UtilCfgEmpresaFis().LimparChaveConfig();
}

void TVorbDMCfgEmpresaFis::nClientDataSetCampoDependenteChange(TnField& field) {
    ChecarConfigurarCampo(field);
}

// Without stock control the quantities keep the usual two decimals.
void TVorbDMCfgEmpresaFis::nClientDataSetUSACONTROLEESTOQUEChange(TnField& field) {
    if (field.AsString() != u"1"_s) nClientDataSet().FieldByName(u"QTDECASADECIMAL").SetAsInteger(2);
    ChecarConfigurarCampo(field);
}

void TVorbDMCfgEmpresaFis::nClientDataSetQTDECASADECIMALValidate(TnField& field) {
    if (field.IsNull()) return;
    const int casas = field.AsInteger();
    if (casas < 2 || casas > 6) throw EnField(field.FieldName(), u"Número de Casas Decimais inválido!"_s);
}

void TVorbDMCfgEmpresaFis::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                            const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (modulos.Contem(TnPerModulos::ModuloVorb))
        lista.CriarAction(classe, onExecute)
            .SetCategory(u"70 Configurações"_s)
            .SetCaption(u"Configuração da Empresa"_s)
            .SetMenuIndex(20)
            .SetImageIndex(101)
            .SetOpcaoAdicional(true);
    const struct {
        int modulo;
        const char* caption;
        int ordem;
    } outrosModulos[] = {{TnPerModulos::ModuloHask, "Empresa", 1}, {TnPerModulos::ModuloYumt, "Filial", 2}};
    for (const auto& outro : outrosModulos)
        if (modulos.Contem(outro.modulo))
            lista.CriarAction(classe, onExecute)
                .SetCategory(u"10 Configurações\\50 Fiscal"_s)
                .SetCaption(QString::fromUtf8(outro.caption))
                .SetMenuIndex(outro.ordem)
                .SetImageIndex(101)
                .SetCriarMenu(false)
                .SetOpcaoAdicional(false);
}
