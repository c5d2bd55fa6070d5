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

VORB_REGISTRAR_CLASSE(TVorbDMCfgEmpresaFis)
VORB_REGISTRAR_ACOES(TVorbDMCfgEmpresaFis)

namespace {

const QString handlerDependente = QStringLiteral("nClientDataSetCampoDependenteChange");
const QString handlerEstoque = QStringLiteral("nClientDataSetUSACONTROLEESTOQUEChange");
const QString handlerCasas = QStringLiteral("nClientDataSetQTDECASADECIMALValidate");

const QStringList simNao{QStringLiteral("Sim=1"), QStringLiteral("Não=0")};
const QStringList formasApuracaoRetido{QStringLiteral("Por Código de Recolhimento=1"),
                                       QStringLiteral("Por Fornecedor e Código de Recolhimento=2"),
                                       QStringLiteral("Individual por Lançamento=3")};
const QStringList controleRecebimentoRetido{QStringLiteral("Manual=1"),
                                            QStringLiteral("Compensação Direta na Saída=0"),
                                            QStringLiteral("Compensação Direta na Duplicata=2")};

void declarar(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("CFGEMPRESAFIS"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA"))
        .Caption(QStringLiteral("Configurações do Fiscal da Empresa"))
        .TipoForm(TnTipoForm::ntfCadPage)
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA"))
        .PodeAlterarChave(false)
        .Ordem(QStringLiteral("CodigoEmpresa"))
        .VerificaSelecao(QStringLiteral("CodigoEmpresa"));
    const QString pagina = QStringLiteral("Empresa");
    d.campoEmpresa().MaxLength(4);
    d.inteiroPequeno(QStringLiteral("FORMADUPLICATAPARCELA"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Forma de Numeração para Duplicata/Parcela"))
        .Hint(QStringLiteral(
            "Informe qual a forma de gerar a numeração para as parcelas das duplicatas a receber"))
        .NomesValores({QStringLiteral("Sequência Númerica=1"), QStringLiteral("Sequência Alfanumérica=2")})
        .DefaultExpression(QStringLiteral("1"));
    d.caractere(QStringLiteral("UTILIZATRANSFFILIAL"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Utiliza Transferência Entre Filiais"))
        .Hint(QStringLiteral("Informe SIM quando a empresa que utilizar transferência entre filiais"))
        .NomesValores(simNao)
        .DefaultExpression(QStringLiteral("'0'"));
    d.caractere(QStringLiteral("UTILIZACADCIAPPAT"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Utiliza Cadastro CIAP/Patrimonial"))
        .Hint(QStringLiteral(
            "Informe SIM para abertura das telas do Ciap e do Patrimonial pelo modulo fiscal nos "
            "lançamentos de Entrada."))
        .Dicionario(QStringLiteral("DICSIMNAO"));
    d.inteiroPequeno(QStringLiteral("FORMAAPUPISCOFINSCSLLRETIDO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Forma de Apuração do PIS/COFINS/CSLL Retido nas Entradas"))
        .Hint(
            QStringLiteral("Informe qual a forma de apurar o DARF para PIS/COFINS/CSLL retidos nas Entradas"))
        .NomesValores(formasApuracaoRetido +
                      QStringList{QStringLiteral("Individual por Lançamento Duplicatas=4"),
                                  QStringLiteral("Por Código de Recolhimento Duplicatas=5")})
        .DefaultExpression(QStringLiteral("1"));
    d.inteiroPequeno(QStringLiteral("FORMAAPUIRPJRETIDO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Forma de Apuração do IRPJ Retido nas Entradas"))
        .Hint(QStringLiteral("Informe qual a forma de apurar o DARF para IRPJ retidos nas Entradas"))
        .NomesValores(formasApuracaoRetido)
        .DefaultExpression(QStringLiteral("1"));
    d.inteiroPequeno(QStringLiteral("FORMAAPUIRRFRETIDO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Forma de Apuração do IRRF Retido nas Entradas"))
        .Hint(QStringLiteral("Informe qual a forma de apurar o DARF para IRRF retidos nas Entradas"))
        .NomesValores(formasApuracaoRetido)
        .DefaultExpression(QStringLiteral("1"));
    d.caractere(QStringLiteral("USAPGTOSAIRETPISCOFINSCSLL"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Utiliza Controle Rec. Retenções Saídas PIS/COFINS/CSLL"))
        .Hint(QStringLiteral("Informe o tipo de controle para o recebimento das retenções pelas saídas"))
        .NomesValores(controleRecebimentoRetido)
        .DefaultExpression(QStringLiteral("'1'"));
    d.caractere(QStringLiteral("USAPGTOSAIRETIDO"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Utiliza Controle Rec. Retenções Saídas IRPJ e IRRF"))
        .Hint(QStringLiteral("Informe o tipo de controle para o recebimento das retenções pelas saídas"))
        .NomesValores(controleRecebimentoRetido)
        .DefaultExpression(QStringLiteral("'1'"));
    d.caractere(QStringLiteral("GERARVALORESINFERIORES10"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Utiliza Controle de Valor Inferior a R$10,00 PIS/COFINS/IRPJ/CSLL/IPI"))
        .Dicionario(QStringLiteral("DICSIMNAO"))
        .DefaultExpression(QStringLiteral("'0'"));
    d.inteiroPequeno(QStringLiteral("FORMACONTABILIZACAORETSAI"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Contabilização Retido Saída"))
        .Hint(QStringLiteral("Informe a forma que deseja efetuar a contabilização dos retidos de saídas"))
        .NomesValores({QStringLiteral("Data Emissão=1"), QStringLiteral("Data Pagamento=2")})
        .DefaultExpression(QStringLiteral("1"));
    d.inteiroPequeno(QStringLiteral("FORMACONTABILIZACAORETENT"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Contabilização PIS/COFINS/CSLL Retido nas Entradas"))
        .Hint(QStringLiteral("Opção para contabilização dos retidos de PIS, COFINS e CSLL"))
        .NomesValores({QStringLiteral("Data Entrada=1"), QStringLiteral("Data Pagamento=2")})
        .DefaultExpression(QStringLiteral("1"));
    d.caractere(QStringLiteral("DMED"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("DMED - Declaração de Serviços Médicos"))
        .Hint(QStringLiteral(
            "Informe \"SIM\" para informar os lançamentos para DMED, caso contrário informe \"Não\""))
        .Dicionario(QStringLiteral("DICSIMNAO"))
        .DefaultExpression(QStringLiteral("'0'"))
        .OnChange(handlerDependente);
    d.caractere(QStringLiteral("DETALHARDIMOB"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("DIMOB - Declaração de Informações sobre Atividades Imobiliárias"))
        .Hint(QStringLiteral(
            "Informe \"SIM\" para informar os lançamentos para DIMOB, caso contrário informe \"Não\""))
        .Dicionario(QStringLiteral("DICSIMNAO"));
    d.texto(QStringLiteral("CODIGOANS"), 7)
        .DisplayLabel(QStringLiteral("ANS"))
        .Hint(QStringLiteral("Informe o código ANS da empresa para utilização na geração da DMED"))
        .EditMask(QStringLiteral("99999-9;1; "))
        .ExpressaoEnabled(QStringLiteral("IGUAL(DMED, 1)"));
    d.texto(QStringLiteral("CODIGOCNES"), 7)
        .DisplayLabel(QStringLiteral("CNES"))
        .Hint(QStringLiteral("Informe o código CNES da empresa para utilização na geração da DMED"))
        .MaxLength(7)
        .ExpressaoEnabled(QStringLiteral("IGUAL(DMED, 1)"));
    d.caractere(QStringLiteral("UTILIZATIPOITEMESTAB"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Utiliza Indicador Tipo do Item por Filial"))
        .Hint(QStringLiteral("Informe se a empresa utiliza o indicador do tipo do item por filial"))
        .Dicionario(QStringLiteral("DICSIMNAO"));
    d.caractere(QStringLiteral("USACONTROLEESTOQUE"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Utiliza Controle de Produção e Estoque"))
        .Hint(QStringLiteral(
            "Informe SIM quando a empresa que utilizar o Livro Registro da Produção e estoque"))
        .NomesValores(simNao)
        .DefaultExpression(QStringLiteral("'0'"))
        .OnChange(handlerEstoque);
    d.data(QStringLiteral("DATAINICIALCONTROLEESTOQUE"))
        .DisplayLabel(QStringLiteral("Data Inicial Controle de Produção e Estoque"))
        .Hint(QStringLiteral("Informe a data inicial para o controle da produção e estoque, e implantação do "
                             "estoque inicial"))
        .Dicionario(QStringLiteral("DICDATA"))
        .ExpressaoEnabled(QStringLiteral("IGUAL(USACONTROLEESTOQUE, 1)"))
        .ExpressaoRequired(QStringLiteral("IGUAL(USACONTROLEESTOQUE, 1)"))
        .ExpressaoClear(QStringLiteral("DIFERENTE(USACONTROLEESTOQUE, 1)"));
    d.inteiroPequeno(QStringLiteral("QTDECASADECIMAL"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Número Casas Decimais para Quantidade"))
        .Hint(QStringLiteral("Selecione o número de casas decimais para o campo quantidade dos produtos"))
        .NomesValores({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                       QStringLiteral("6")})
        .DefaultExpression(QStringLiteral("2"))
        .ExpressaoEnabled(QStringLiteral("IGUAL(USACONTROLEESTOQUE, 1)"))
        .OnValidate(handlerCasas);
    d.texto(QStringLiteral("REGRAVALORESTOQUE"), 100)
        .DisplayLabel(QStringLiteral("Regra Produto"))
        .ExpressaoEnabled(QStringLiteral("IGUAL(USACONTROLEESTOQUE, 1)"))
        .ExpressaoClear(QStringLiteral("DIFERENTE(USACONTROLEESTOQUE, 1)"));
    d.caractere(QStringLiteral("CAPACIDADEPRODMICROCERV"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Capacidade Produção Micro Cervejaria"))
        .NomesValores({QStringLiteral("Não Utiliza=1"), QStringLiteral("Produção até 5 mil litros=2"),
                       QStringLiteral("Produção acima de 5 até 10 mil litros=3")});
    d.caractere(QStringLiteral("ESCRITDOCEXTEMPORANEO"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Escrituração Documentos Extemporâneos"))
        .Dicionario(QStringLiteral("DICSIMNAO"));
    d.caractere(QStringLiteral("DEFINIRCAMPOPAGAMENTO"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Campo Pagamento nos lançamentos Entrada/saída"))
        .NomesValores({QStringLiteral("Obrigatório=1"), QStringLiteral("Não obrigatório=0")});
    for (const CampoDescrito& campo : d.campos()) d.campo(campo.nome()).GrupoNome(pagina);
}

const RegistroDescricaoModulo descricao("TVorbDMCfgEmpresaFis", declarar);

}  // namespace

bool TVorbDMCfgEmpresaFis::IsUseHask() {
    return Nutilpersonal::IsUseHask();
}

QString TVorbDMCfgEmpresaFis::PegarVerificaSelecao() {
    return IsUseHask() ? QString() : QStringLiteral("CodigoEmpresa");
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
        .SetLinkKeyFields(QStringLiteral("REGRAVALORESTOQUE"))
        .SetLinkLookupDataSetNome(QStringLiteral("VorbDCDicRegraContPatronal"))
        .SetLinkLookupKeyFields(QStringLiteral("DICIONARIO"))
        .SetTipoControle(TnTipoControle::ntcLinkEdit);
}

void TVorbDMCfgEmpresaFis::ConfigurarTabela() {
    TnDMClientDataSet::ConfigurarTabela();
    vorb::fiscal_config::posicionarNaSelecao(*this, {QStringLiteral("gCodigoEmpresa")});
}

void TVorbDMCfgEmpresaFis::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    const QString cnes = cds.FieldByName(u"CODIGOCNES").AsString();
    if (!cnes.isEmpty() && cds.FieldByName(u"DMED").AsString() == QLatin1String("1") && cnes.size() != 7)
        throw EnField(QStringLiteral("CODIGOCNES"),
                      QStringLiteral("O código CNES deve ser composto por 7 caracteres!"));
    // The stock value of a product is computed from the amounts of its lines.
    const TnField& regraEstoque = cds.FieldByName(u"REGRAVALORESTOQUE");
    const QString formula = regraEstoque.AsString().trimmed();
    if (!formula.isEmpty()) {
        TnDMRegraBaseCalculo regra;
        regra.RegistrarFISProd();
        if (!regra.ValidarFormulaFISProd(formula))
            throw EnField(regraEstoque.FieldName(),
                          regraEstoque.DisplayLabel() + QStringLiteral(" inválida !"));
    }
}

void TVorbDMCfgEmpresaFis::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    if (!IsUseHask())
        vorb::fiscal_config::preencherChavesDaSelecao(dataSet, {QStringLiteral("CODIGOEMPRESA")},
                                                      {QStringLiteral("gCodigoEmpresa")});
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
        ControleEstab().Atualizar(codigoEmpresa,
                                  VariaveisExternas().Inteiro(QStringLiteral("gCodigoEstabAtiva")));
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
    if (field.AsString() != QLatin1String("1"))
        nClientDataSet().FieldByName(u"QTDECASADECIMAL").SetAsInteger(2);
    ChecarConfigurarCampo(field);
}

void TVorbDMCfgEmpresaFis::nClientDataSetQTDECASADECIMALValidate(TnField& field) {
    if (field.IsNull()) return;
    const int casas = field.AsInteger();
    if (casas < 2 || casas > 6)
        throw EnField(field.FieldName(), QStringLiteral("Número de Casas Decimais inválido!"));
}

void TVorbDMCfgEmpresaFis::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                            const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (modulos.Contem(TnPerModulos::ModuloVorb))
        lista.CriarAction(classe, onExecute)
            .SetCategory(QStringLiteral("70 Configurações"))
            .SetCaption(QStringLiteral("Configuração da Empresa"))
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
                .SetCategory(QStringLiteral("10 Configurações\\50 Fiscal"))
                .SetCaption(QString::fromUtf8(outro.caption))
                .SetMenuIndex(outro.ordem)
                .SetImageIndex(101)
                .SetCriarMenu(false)
                .SetOpcaoAdicional(false);
}
