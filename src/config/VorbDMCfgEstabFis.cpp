#include "config/VorbDMCfgEstabFis.h"

#include "config/CfgFiscalComum.h"
#include "config/PersonalizacaoCfg.h"
#include "framework/app/Acoes.h"
#include "framework/app/AcoesPadrao.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnPerModulos.h"
#include "framework/core/Errors.h"
#include "framework/data/WidgetContainer.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleEstab.h"

VORB_REGISTRAR_CLASSE(TVorbDMCfgEstabFis)
VORB_REGISTRAR_ACOES(TVorbDMCfgEstabFis)

using namespace Qt::StringLiterals;

namespace {

const QString handlerDependente = u"nClientDataSetCampoDependenteChange"_s;
const QString handlerTarifa = u"nClientDataSetVALORTARIFAValidate"_s;

// An import configuration of the company, picked from its lookup twin.
void configuracaoImportacao(DescricaoModulo& d, const char* campo, const char* rotulo, const char* hint,
                            const char* sequencia, const char* descricao, const char* consulta,
                            const char* cadastro) {
    auto& c = d.inteiroPequeno(QString::fromLatin1(campo))
                  .DisplayLabel(QString::fromUtf8(rotulo))
                  .Hint(QString::fromUtf8(hint))
                  .TipoControle(TnTipoControle::ntcLinkEdit)
                  .LinkKeyFields(u"CODIGOEMPRESA;"_s + QString::fromLatin1(campo))
                  .LinkLookupKeyFields(u"CODIGOEMPRESA;"_s + QString::fromLatin1(sequencia))
                  .LinkLookupResultField(QString::fromLatin1(descricao))
                  .LinkLookupDataSetNome(QString::fromLatin1(consulta))
                  .GrupoNome(u"Configurações de Importação de Documentos Fiscais"_s)
                  .Colunas(4);
    if (*cadastro != '\0')
        c.LinkLookupCadastro(QString::fromLatin1(cadastro));
    else
        c.LinkDirecionaCadastro(false);
}

// The ICMS values the typing screens ask for, as ";"-separated codes.
const QStringList camposDigitacao{u"Base Cálculo=1"_s, u"Alíquota=2"_s, u"Valor Imposto=3"_s, u"Isentas=4"_s,
                                  u"Outras=5"_s};

void declarar(DescricaoModulo& d) {
    d.Tabela(u"CFGESTABFIS"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB"_s)
        .Caption(u"Configurações do Fiscal da Filial"_s)
        .TipoForm(TnTipoForm::ntfCadPage)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB"_s)
        .PodeAlterarChave(false)
        .Ordem(u"CodigoEmpresa, CodigoEstab"_s)
        .VerificaSelecao(u"CodigoEmpresa;CodigoEstab"_s);
    d.campoEmpresa().MaxLength(4);
    d.campoEstab().MaxLength(4);
    d.inteiroPequeno(u"CONTADORRESPFISCAL"_s)
        .Required(true)
        .DisplayLabel(u"Contador Responsável pelo Fiscal"_s)
        .Hint(u"Contador responsável pelas informações fiscais do estabeleciomento."_s)
        .LinkDirecionaCadastro(false);
    d.inteiroPequeno(u"USASINTEGRA"_s)
        .Required(true)
        .DisplayLabel(u"Informa SINTEGRA"_s)
        .Hint(u"Informe a forma para tratamento do dados referente ao SINTEGRA"_s)
        .NomesValores({u"Não Informa=1"_s, u"Informa nas Entradas=2"_s, u"Informa nas Saídas=3"_s,
                       u"Informa nas Entradas e Saídas=4"_s})
        .DefaultExpression(u"1"_s)
        .Colunas(5);
    d.caractere(u"USACONTROLEAIDF"_s, 1)
        .Required(true)
        .DisplayLabel(u"Valida AIDF/AUPD nas Saídas"_s)
        .Hint(u"Informe SIM para validar AIDF/AUPD na digitação dos documentos fiscais de saída"_s)
        .Dicionario(u"DICSIMNAO"_s)
        .TipoControle(TnTipoControle::ntcEhLibCheckBox)
        .PermiteAlterarValorCloud(true)
        .DefaultExpression(u"'0'"_s)
        .Colunas(3);
    d.caractere(u"LANCAACRESCIMOFINANCEIRO"_s, 1)
        .Required(true)
        .DisplayLabel(u"Lança Acréscimo Financeiro nas Saídas"_s)
        .Hint(u"Informe SIM para informar nas saídas o valor do acréscimo financeiro"_s)
        .Dicionario(u"DICSIMNAO"_s)
        .TipoControle(TnTipoControle::ntcEhLibCheckBox)
        .DefaultExpression(u"'0'"_s)
        .Colunas(3);
    d.decimal(u"VALORTARIFA"_s, 18, 2)
        .DisplayLabel(u"Tarifa Bancária para Recebimento Duplicata"_s)
        .Hint(u"Informe o valor da tarifa a ser sugerido no recebimento das duplicatas a receber"_s)
        .DisplayFormat(u"#,##0.00"_s)
        .DefaultExpression(u"0"_s)
        .ExpressaoEnabled(u"IGUAL(LANCAACRESCIMOFINANCEIRO, 1)"_s)
        .OnValidate(handlerTarifa);
    d.inteiro(u"CODIGOTABRELACCFOP"_s)
        .DisplayLabel(u"Tabela Relacionamento Naturezas"_s)
        .Hint(u"Informe o código da tabela de relacionamento entre naturezas"_s)
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkLookupKeyFields(u"CODIGOTABRELACCFOP"_s)
        .LinkLookupResultField(u"DESCRTABRELACCFOP"_s)
        .LinkLookupDataSetNome(u"VorbDCTabelaRelacCFOP"_s)
        .LinkLookupCadastro(u"VorbDMTabelaRelacCFOP"_s)
        .Colunas(4);
    d.inteiro(u"CODIGOTABRELACCFOPNCM"_s)
        .DisplayLabel(u"Tabela Relacionamento de CFOP x NCM"_s)
        .Dicionario(u"DICCODTABRELACCFOPNCM"_s)
        .Colunas(4);
    d.inteiro(u"CODIGOTABRIPOITEM"_s)
        .DisplayLabel(u"Tabela Relacionamento Tipo Item"_s)
        .Hint(u"Informe o código da tabela de relacionamento entre naturezas"_s)
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkLookupKeyFields(u"CODIGOTABRELACCFOPTIPITEM"_s)
        .LinkLookupResultField(u"DESCRTABRELACCFOPTIPITEM"_s)
        .LinkLookupDataSetNome(u"VorbDCTabelaRelacCFOPTipItem"_s)
        .LinkLookupCadastro(u"VorbDMTabelaRelacCFOPTipItem"_s)
        .Colunas(4);
    configuracaoImportacao(d, "TABELACFGIMPSPEDFIS", "Tabela Importação SPED Fiscal",
                           "Informe a tabela de configuração da importação do SPED Fiscal",
                           "SEQCFGIMPSPEDFIS", "DESCRCFGIMPSPEDFIS", "VorbDCCFGImpSPEDFis",
                           "VorbDMCFGImpSPEDFis");
    configuracaoImportacao(d, "TABELACFGIMPSEFII", "Tabela Importação SEF II",
                           "Informe a tabela de configuração da importação do SEF II", "SEQ", "DESCRICAO",
                           "VorbDCCFGImpSefII", "VorbDMCFGImpSefII");
    configuracaoImportacao(d, "TABELACFGIMPNFE", "Tabela Importação NF-e / NFC-e / CF-e/ NFCom",
                           "Informe a tabela de configuração da importação do NFE", "SEQCFGIMPNFE",
                           "DESCRCFGIMPNFE", "VorbDCCFGImpNFE", "");
    configuracaoImportacao(d, "TABELACFGIMPCTE", "Tabela Importação CT-e / CT-e OS",
                           "Informe a tabela de configuração da importação do CTE", "SEQCFGIMPCTE",
                           "DESCRCFGIMPCTE", "VorbDCCFGImpCTE", "");
    // BP-e documents are imported with the CT-e configurations.
    configuracaoImportacao(d, "TABELACFGIMPBPE", "Tabela Importação BP-e",
                           "Informe a tabela de configuração da importação do BPE", "SEQCFGIMPCTE",
                           "DESCRCFGIMPCTE", "VorbDCCFGImpCTE", "");
    d.texto(u"DIGLCTOFISENT"_s, 12)
        .Required(true)
        .DisplayLabel(u"Campos Digitação Entradas"_s)
        .Hint(
            u"Selecione os campos que deseja informar para ICMS na digitação das Entradas, "
            "desmarque para zerar os campos"_s)
        .TipoControle(TnTipoControle::ntcListaMultipla)
        .NomesValores(camposDigitacao)
        .DefaultExpression(u"'1;2;3;4;5'"_s)
        .GrupoNome(u"Entradas"_s);
    d.texto(u"DIGLCTOFISSAI"_s, 12)
        .Required(true)
        .DisplayLabel(u"Campos Digitação Saídas"_s)
        .Hint(
            u"Selecione os campos que deseja informar para ICMS na digitação das Saídas, "
            "desmarque para zerar os campos"_s)
        .TipoControle(TnTipoControle::ntcListaMultipla)
        .NomesValores(camposDigitacao)
        .DefaultExpression(u"'1;2;3;4;5'"_s)
        .GrupoNome(u"Saídas"_s);
    const QString contabilizacao = u"Contabilização"_s;
    d.inteiroPequeno(u"CONTABILIZA"_s)
        .Required(true)
        .DisplayLabel(u"Utiliza Contabilização"_s)
        .Hint(u"Informe a forma de utilização da integração com a contabilidade"_s)
        .NomesValores({u"Não Utiliza=0"_s, u"Off-Line, com Vínculo no Contábil=1"_s,
                       u"Off-Line, sem Vínculo no Contábil=3"_s, u"On-Line=2"_s})
        .DefaultExpression(u"0"_s)
        .GrupoNome(contabilizacao)
        .Colunas(3)
        .OnChange(handlerDependente);
    d.data(u"DATAINICIALCONTABILIZA"_s)
        .DisplayLabel(u"Data Inicial para Contabilização"_s)
        .Hint(u"Informe a data inicial para validação da integração contábil on-line"_s)
        .Dicionario(u"DICDATA"_s)
        .ExpressaoEnabled(u"IGUAL(CONTABILIZA, 2)"_s)
        .ExpressaoRequired(u"IGUAL(CONTABILIZA, 2)"_s)
        .ExpressaoClear(u"DIFERENTE(CONTABILIZA, 2)"_s)
        .GrupoNome(contabilizacao)
        .Colunas(3);
    d.caractere(u"CONTABILIZAGER"_s, 1)
        .Required(true)
        .DisplayLabel(u"Utiliza Controle Gerencial"_s)
        .Hint(u"Informe se utiliza controle gerencial (por centro de custo) no fiscal"_s)
        .NomesValores({u"Sim=1"_s, u"Não=0"_s})
        .DefaultExpression(u"'0'"_s)
        .ExpressaoEnabled(u"DIFERENTE(CONTABILIZA, 0)"_s)
        .ExpressaoRequired(u"DIFERENTE(CONTABILIZA, 0)"_s)
        .GrupoNome(contabilizacao)
        .Colunas(3)
        .OnChange(handlerDependente);
    d.inteiroPequeno(u"FORMACONTABILIZAGER"_s)
        .DisplayLabel(u"Forma do Controle Gerencial"_s)
        .Hint(u"Informe qual a forma do realizar o controle gerencial"_s)
        .NomesValores({u"Individual por Lançamento Contábil=0"_s, u"Geral por Lançamento Fiscal=1"_s})
        .DefaultExpression(u"0"_s)
        .ExpressaoEnabled(u"AND(DIFERENTE(CONTABILIZA, 0), IGUAL(CONTABILIZAGER, 1))"_s)
        .ExpressaoRequired(u"AND(DIFERENTE(CONTABILIZA, 0), IGUAL(CONTABILIZAGER, 1))"_s)
        .GrupoNome(contabilizacao)
        .Colunas(3);
    const struct {
        const char* campo;
        const char* rotulo;
        const char* hint;
    } periodosUsuario[] = {
        {"DATAINICIALLCTOUSU", "Data Inicial Lcto Entrada/Saída",
         "Data Inicial do período disponível para lançamentos de entradas e saídas"},
        {"DATAFINALLCTOUSU", "Data Final Lcto Entrada/Saída",
         "Data Final do período disponível para lançamentos de entradas e saídas"},
        {"DATAINICIALDUPUSU", "Data Inicial para Duplicatas",
         "Data Inicial do período disponível para duplicatas"},
        {"DATAFINALDUPUSU", "Data Final para Duplicatas", "Data Final do período disponível para duplicatas"},
    };
    for (const auto& periodo : periodosUsuario)
        d.data(QString::fromLatin1(periodo.campo))
            .DisplayLabel(QString::fromUtf8(periodo.rotulo))
            .Hint(QString::fromUtf8(periodo.hint))
            .Visible(false)
            .Importar(false);
}

const RegistroDescricaoModulo descricao("TVorbDMCfgEstabFis", declarar);

// One field list of every column, across the whole screen.
const RegistroWidgets widgets("TVorbDMCfgEstabFis", [](TnWidgetContainerLayout& container) {
    container.AdicionarWidget(u"Widget1"_s, TnTipoWidget::twCampos);
    container.SetLayoutCloud(
        uR"({"Linhas": [{"TipoTamanho": 0, "Tamanho": 100, "TamanhoMinimo": 100, "Colunas": [)"
        uR"({"TipoTamanho": 0, "Tamanho": 100, "TamanhoMinimo": 100, "WidgetName": "Widget1", )"
        uR"("TipoColuna": 0}]}]})"_s);
});

const QStringList chavesEstab{u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s};
const QStringList variaveisEstab{u"gCodigoEmpresa"_s, u"gCodigoEstab"_s};

}  // namespace

TVorbDMCfgEstabFis::TVorbDMCfgEstabFis() : acoesFormulario_(std::make_unique<TnActionList>()) {
    const struct {
        const char* nome;
        const char* caption;
        const char* classe;
        bool cadastro;
    } acoes[] = {
        {"actComplementares", "Complementares", "TVorbDMCFOPCompl", true},
        {"actDEFISRegrasContabeis", "DEFIS Regras Contábeis", "TVorbDPDASNRegraCtb", false},
        {"actDEFISRegrasFiscais", "DEFIS Regras Fiscais", "TVorbDPDASNRegraFis", false},
    };
    for (const auto& definicao : acoes) {
        TnActAbrirProcesso& acao =
            definicao.cadastro
                ? static_cast<TnActAbrirProcesso&>(acoesFormulario_->Criar<TnActAbrirCadastro>())
                : acoesFormulario_->Criar<TnActAbrirProcesso>();
        acao.SetName(QString::fromLatin1(definicao.nome))
            .SetCaption(QString::fromUtf8(definicao.caption))
            .SetCategory(u"Actions Torvane"_s)
            .SetCriarHTTP(true)
            .SetControlaDireito(false)
            .SetImageIndex(404)
            .SetDadoAdicional(u"custom"_s);
        acao.FormOptions().classe = QString::fromLatin1(definicao.classe);
        if (!definicao.cadastro) acao.FormOptions().classeCss = u"btn-grid-green"_s;
    }
    acoesFormulario_->FindAction(u"actComplementares"_s)->SetHint(u"Complementares"_s);
}

TVorbDMCfgEstabFis::~TVorbDMCfgEstabFis() = default;

bool TVorbDMCfgEstabFis::IsUseHask() {
    return Nutilpersonal::IsUseHask();
}

QString TVorbDMCfgEstabFis::PegarVerificaSelecao() {
    return IsUseHask() ? QString() : u"CodigoEmpresa;CodigoEstab"_s;
}

bool TVorbDMCfgEstabFis::TelaPermiteInserir() const {
    return IsUseHask() || nClientDataSet().IsEmpty();
}

void TVorbDMCfgEstabFis::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    if (IsUseHask()) SetPodeRefresh(true);
    RegistrarHandler(handlerDependente, &TVorbDMCfgEstabFis::nClientDataSetCampoDependenteChange);
    RegistrarHandler(handlerTarifa, &TVorbDMCfgEstabFis::nClientDataSetVALORTARIFAValidate);
}

// The check-box captions are shortened on screens; an import keeps the full texts in its messages.
void TVorbDMCfgEstabFis::AntesConfigurar(TnFrm* form) {
    TnDMClientDataSet::AntesConfigurar(form);
    if (Importacao()) return;
    TnClientDataSet& cds = nClientDataSet();
    cds.FieldByName(u"USACONTROLEAIDF").SetDisplayLabel(u"Valida AIDF/AUPD"_s);
    cds.FieldByName(u"LANCAACRESCIMOFINANCEIRO").SetDisplayLabel(u"Lança Acréscimo Financeiro"_s);
}

void TVorbDMCfgEstabFis::DepoisConfigurar(TnFrm* form) {
    TnDMClientDataSet::DepoisConfigurar(form);
    if (IsUseHask()) return;
    EdEnabledField(u"CODIGOEMPRESA"_s, false);
    EdEnabledField(u"CODIGOESTAB"_s, false);
}

void TVorbDMCfgEstabFis::ConfigurarTabela() {
    TnDMClientDataSet::ConfigurarTabela();
    vorb::fiscal_config::posicionarNaSelecao(*this, variaveisEstab);
}

void TVorbDMCfgEstabFis::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    if (Importacao()) return;
    const TnClientDataSet& cds = nClientDataSet();
    // The on-line integration posts into the company's books in the accounting module.
    if (cds.FieldByName(u"CONTABILIZA").AsInteger() == 2 &&
        TnDMSQLDataSet::PegarValorCampo(
            u"CFGEMPRESACTB"_s, u"CODIGOEMPRESA"_s,
            Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()))
            .isNull())
        throw EnField(u"CONTABILIZA"_s, u"Esta empresa não esta configurada no módulo Contabilidade!"_s);
}

void TVorbDMCfgEstabFis::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    if (!IsUseHask()) vorb::fiscal_config::preencherChavesDaSelecao(dataSet, chavesEstab, variaveisEstab);
}

void TVorbDMCfgEstabFis::nClientDataSetBeforeInsert(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeInsert(dataSet);
    vorb::fiscal_config::recusarSegundaLinha(dataSet);
}

void TVorbDMCfgEstabFis::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    vorb::fiscal_config::recusarExclusao();
}

void TVorbDMCfgEstabFis::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterPost(dataSet);
    if (IsUseHask()) return;
    AtualizarConfiguracaoEstabFis(dataSet.FieldByName(u"CODIGOEMPRESA").AsInteger(),
                                  dataSet.FieldByName(u"CODIGOESTAB").AsInteger());
    vorb::fiscal_config::reconfigurarModulosDaEmpresa(*this);
}

void TVorbDMCfgEstabFis::nClientDataSetCampoDependenteChange(TnField& field) {
    ChecarConfigurarCampo(field);
}

void TVorbDMCfgEstabFis::nClientDataSetVALORTARIFAValidate(TnField& field) {
    if (field.IsNull()) return;
    const double valor = field.AsFloat();
    if (valor < -1.01 || valor > 99999999999999.0)
        throw EnField(field.FieldName(), u"Valor inválido para Tarifa Bancária"_s);
}

void TVorbDMCfgEstabFis::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (modulos.Contem(TnPerModulos::ModuloVorb))
        lista.CriarAction(classe, onExecute)
            .SetCategory(u"70 Configurações"_s)
            .SetCaption(u"Configuração da Filial"_s)
            .SetMenuIndex(30)
            .SetShortCut(u"Shift+Ctrl+F12"_s)
            .SetImageIndex(101)
            .SetOpcaoAdicional(true);
    if (modulos.Contem(TnPerModulos::ModuloHask))
        lista.CriarAction(classe, onExecute)
            .SetCategory(u"10 Configurações\\50 Fiscal"_s)
            .SetCaption(u"Filial"_s)
            .SetMenuIndex(2)
            .SetImageIndex(101)
            .SetCriarMenu(false)
            .SetOpcaoAdicional(false);
}
