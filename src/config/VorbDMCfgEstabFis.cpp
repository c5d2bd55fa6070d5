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

const QString handlerDependente = QStringLiteral("nClientDataSetCampoDependenteChange");
const QString handlerTarifa = QStringLiteral("nClientDataSetVALORTARIFAValidate");

// An import configuration of the company, picked from its lookup twin.
void configuracaoImportacao(DescricaoModulo& d, const char* campo, const char* rotulo, const char* hint,
                            const char* sequencia, const char* descricao, const char* consulta,
                            const char* cadastro) {
    auto& c = d.inteiroPequeno(QString::fromLatin1(campo))
                  .DisplayLabel(QString::fromUtf8(rotulo))
                  .Hint(QString::fromUtf8(hint))
                  .TipoControle(TnTipoControle::ntcLinkEdit)
                  .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;") + QString::fromLatin1(campo))
                  .LinkLookupKeyFields(QStringLiteral("CODIGOEMPRESA;") + QString::fromLatin1(sequencia))
                  .LinkLookupResultField(QString::fromLatin1(descricao))
                  .LinkLookupDataSetNome(QString::fromLatin1(consulta))
                  .GrupoNome(QStringLiteral("Configurações de Importação de Documentos Fiscais"))
                  .Colunas(4);
    if (*cadastro != '\0')
        c.LinkLookupCadastro(QString::fromLatin1(cadastro));
    else
        c.LinkDirecionaCadastro(false);
}

// The ICMS values the typing screens ask for, as ";"-separated codes.
const QStringList camposDigitacao{QStringLiteral("Base Cálculo=1"), QStringLiteral("Alíquota=2"),
                                  QStringLiteral("Valor Imposto=3"), QStringLiteral("Isentas=4"),
                                  QStringLiteral("Outras=5")};

void declarar(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("CFGESTABFIS"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB"))
        .Caption(QStringLiteral("Configurações do Fiscal da Filial"))
        .TipoForm(TnTipoForm::ntfCadPage)
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB"))
        .PodeAlterarChave(false)
        .Ordem(QStringLiteral("CodigoEmpresa, CodigoEstab"))
        .VerificaSelecao(QStringLiteral("CodigoEmpresa;CodigoEstab"));
    d.campoEmpresa().MaxLength(4);
    d.campoEstab().MaxLength(4);
    d.inteiroPequeno(QStringLiteral("CONTADORRESPFISCAL"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Contador Responsável pelo Fiscal"))
        .Hint(QStringLiteral("Contador responsável pelas informações fiscais do estabeleciomento."))
        .LinkDirecionaCadastro(false);
    d.inteiroPequeno(QStringLiteral("USASINTEGRA"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Informa SINTEGRA"))
        .Hint(QStringLiteral("Informe a forma para tratamento do dados referente ao SINTEGRA"))
        .NomesValores({QStringLiteral("Não Informa=1"), QStringLiteral("Informa nas Entradas=2"),
                       QStringLiteral("Informa nas Saídas=3"),
                       QStringLiteral("Informa nas Entradas e Saídas=4")})
        .DefaultExpression(QStringLiteral("1"))
        .Colunas(5);
    d.caractere(QStringLiteral("USACONTROLEAIDF"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Valida AIDF/AUPD nas Saídas"))
        .Hint(
            QStringLiteral("Informe SIM para validar AIDF/AUPD na digitação dos documentos fiscais de saída"))
        .Dicionario(QStringLiteral("DICSIMNAO"))
        .TipoControle(TnTipoControle::ntcEhLibCheckBox)
        .PermiteAlterarValorCloud(true)
        .DefaultExpression(QStringLiteral("'0'"))
        .Colunas(3);
    d.caractere(QStringLiteral("LANCAACRESCIMOFINANCEIRO"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Lança Acréscimo Financeiro nas Saídas"))
        .Hint(QStringLiteral("Informe SIM para informar nas saídas o valor do acréscimo financeiro"))
        .Dicionario(QStringLiteral("DICSIMNAO"))
        .TipoControle(TnTipoControle::ntcEhLibCheckBox)
        .DefaultExpression(QStringLiteral("'0'"))
        .Colunas(3);
    d.decimal(QStringLiteral("VALORTARIFA"), 18, 2)
        .DisplayLabel(QStringLiteral("Tarifa Bancária para Recebimento Duplicata"))
        .Hint(QStringLiteral(
            "Informe o valor da tarifa a ser sugerido no recebimento das duplicatas a receber"))
        .DisplayFormat(QStringLiteral("#,##0.00"))
        .DefaultExpression(QStringLiteral("0"))
        .ExpressaoEnabled(QStringLiteral("IGUAL(LANCAACRESCIMOFINANCEIRO, 1)"))
        .OnValidate(handlerTarifa);
    d.inteiro(QStringLiteral("CODIGOTABRELACCFOP"))
        .DisplayLabel(QStringLiteral("Tabela Relacionamento Naturezas"))
        .Hint(QStringLiteral("Informe o código da tabela de relacionamento entre naturezas"))
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkLookupKeyFields(QStringLiteral("CODIGOTABRELACCFOP"))
        .LinkLookupResultField(QStringLiteral("DESCRTABRELACCFOP"))
        .LinkLookupDataSetNome(QStringLiteral("VorbDCTabelaRelacCFOP"))
        .LinkLookupCadastro(QStringLiteral("VorbDMTabelaRelacCFOP"))
        .Colunas(4);
    d.inteiro(QStringLiteral("CODIGOTABRELACCFOPNCM"))
        .DisplayLabel(QStringLiteral("Tabela Relacionamento de CFOP x NCM"))
        .Dicionario(QStringLiteral("DICCODTABRELACCFOPNCM"))
        .Colunas(4);
    d.inteiro(QStringLiteral("CODIGOTABRIPOITEM"))
        .DisplayLabel(QStringLiteral("Tabela Relacionamento Tipo Item"))
        .Hint(QStringLiteral("Informe o código da tabela de relacionamento entre naturezas"))
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkLookupKeyFields(QStringLiteral("CODIGOTABRELACCFOPTIPITEM"))
        .LinkLookupResultField(QStringLiteral("DESCRTABRELACCFOPTIPITEM"))
        .LinkLookupDataSetNome(QStringLiteral("VorbDCTabelaRelacCFOPTipItem"))
        .LinkLookupCadastro(QStringLiteral("VorbDMTabelaRelacCFOPTipItem"))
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
    d.texto(QStringLiteral("DIGLCTOFISENT"), 12)
        .Required(true)
        .DisplayLabel(QStringLiteral("Campos Digitação Entradas"))
        .Hint(QStringLiteral("Selecione os campos que deseja informar para ICMS na digitação das Entradas, "
                             "desmarque para zerar os campos"))
        .TipoControle(TnTipoControle::ntcListaMultipla)
        .NomesValores(camposDigitacao)
        .DefaultExpression(QStringLiteral("'1;2;3;4;5'"))
        .GrupoNome(QStringLiteral("Entradas"));
    d.texto(QStringLiteral("DIGLCTOFISSAI"), 12)
        .Required(true)
        .DisplayLabel(QStringLiteral("Campos Digitação Saídas"))
        .Hint(QStringLiteral("Selecione os campos que deseja informar para ICMS na digitação das Saídas, "
                             "desmarque para zerar os campos"))
        .TipoControle(TnTipoControle::ntcListaMultipla)
        .NomesValores(camposDigitacao)
        .DefaultExpression(QStringLiteral("'1;2;3;4;5'"))
        .GrupoNome(QStringLiteral("Saídas"));
    const QString contabilizacao = QStringLiteral("Contabilização");
    d.inteiroPequeno(QStringLiteral("CONTABILIZA"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Utiliza Contabilização"))
        .Hint(QStringLiteral("Informe a forma de utilização da integração com a contabilidade"))
        .NomesValores({QStringLiteral("Não Utiliza=0"), QStringLiteral("Off-Line, com Vínculo no Contábil=1"),
                       QStringLiteral("Off-Line, sem Vínculo no Contábil=3"), QStringLiteral("On-Line=2")})
        .DefaultExpression(QStringLiteral("0"))
        .GrupoNome(contabilizacao)
        .Colunas(3)
        .OnChange(handlerDependente);
    d.data(QStringLiteral("DATAINICIALCONTABILIZA"))
        .DisplayLabel(QStringLiteral("Data Inicial para Contabilização"))
        .Hint(QStringLiteral("Informe a data inicial para validação da integração contábil on-line"))
        .Dicionario(QStringLiteral("DICDATA"))
        .ExpressaoEnabled(QStringLiteral("IGUAL(CONTABILIZA, 2)"))
        .ExpressaoRequired(QStringLiteral("IGUAL(CONTABILIZA, 2)"))
        .ExpressaoClear(QStringLiteral("DIFERENTE(CONTABILIZA, 2)"))
        .GrupoNome(contabilizacao)
        .Colunas(3);
    d.caractere(QStringLiteral("CONTABILIZAGER"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Utiliza Controle Gerencial"))
        .Hint(QStringLiteral("Informe se utiliza controle gerencial (por centro de custo) no fiscal"))
        .NomesValores({QStringLiteral("Sim=1"), QStringLiteral("Não=0")})
        .DefaultExpression(QStringLiteral("'0'"))
        .ExpressaoEnabled(QStringLiteral("DIFERENTE(CONTABILIZA, 0)"))
        .ExpressaoRequired(QStringLiteral("DIFERENTE(CONTABILIZA, 0)"))
        .GrupoNome(contabilizacao)
        .Colunas(3)
        .OnChange(handlerDependente);
    d.inteiroPequeno(QStringLiteral("FORMACONTABILIZAGER"))
        .DisplayLabel(QStringLiteral("Forma do Controle Gerencial"))
        .Hint(QStringLiteral("Informe qual a forma do realizar o controle gerencial"))
        .NomesValores({QStringLiteral("Individual por Lançamento Contábil=0"),
                       QStringLiteral("Geral por Lançamento Fiscal=1")})
        .DefaultExpression(QStringLiteral("0"))
        .ExpressaoEnabled(QStringLiteral("AND(DIFERENTE(CONTABILIZA, 0), IGUAL(CONTABILIZAGER, 1))"))
        .ExpressaoRequired(QStringLiteral("AND(DIFERENTE(CONTABILIZA, 0), IGUAL(CONTABILIZAGER, 1))"))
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

const QStringList chavesEstab{QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")};
const QStringList variaveisEstab{QStringLiteral("gCodigoEmpresa"), QStringLiteral("gCodigoEstab")};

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
            .SetCategory(QStringLiteral("Actions Torvane"))
            .SetCriarHTTP(true)
            .SetControlaDireito(false)
            .SetImageIndex(404)
            .SetDadoAdicional(QStringLiteral("custom"));
        acao.FormOptions().classe = QString::fromLatin1(definicao.classe);
        if (!definicao.cadastro) acao.FormOptions().classeCss = QStringLiteral("btn-grid-green");
    }
    acoesFormulario_->FindAction(QStringLiteral("actComplementares"))
        ->SetHint(QStringLiteral("Complementares"));
}

TVorbDMCfgEstabFis::~TVorbDMCfgEstabFis() = default;

bool TVorbDMCfgEstabFis::IsUseHask() {
    return Nutilpersonal::IsUseHask();
}

QString TVorbDMCfgEstabFis::PegarVerificaSelecao() {
    return IsUseHask() ? QString() : QStringLiteral("CodigoEmpresa;CodigoEstab");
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
    cds.FieldByName(u"USACONTROLEAIDF").SetDisplayLabel(QStringLiteral("Valida AIDF/AUPD"));
    cds.FieldByName(u"LANCAACRESCIMOFINANCEIRO")
        .SetDisplayLabel(QStringLiteral("Lança Acréscimo Financeiro"));
}

void TVorbDMCfgEstabFis::DepoisConfigurar(TnFrm* form) {
    TnDMClientDataSet::DepoisConfigurar(form);
    if (IsUseHask()) return;
    EdEnabledField(QStringLiteral("CODIGOEMPRESA"), false);
    EdEnabledField(QStringLiteral("CODIGOESTAB"), false);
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
            QStringLiteral("CFGEMPRESACTB"), QStringLiteral("CODIGOEMPRESA"),
            Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="),
                                cds.FieldByName(u"CODIGOEMPRESA").Value()))
            .isNull())
        throw EnField(QStringLiteral("CONTABILIZA"),
                      QStringLiteral("Esta empresa não esta configurada no módulo Contabilidade!"));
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
        throw EnField(field.FieldName(), QStringLiteral("Valor inválido para Tarifa Bancária"));
}

void TVorbDMCfgEstabFis::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (modulos.Contem(TnPerModulos::ModuloVorb))
        lista.CriarAction(classe, onExecute)
            .SetCategory(QStringLiteral("70 Configurações"))
            .SetCaption(QStringLiteral("Configuração da Filial"))
            .SetMenuIndex(30)
            .SetShortCut(QStringLiteral("Shift+Ctrl+F12"))
            .SetImageIndex(101)
            .SetOpcaoAdicional(true);
    if (modulos.Contem(TnPerModulos::ModuloHask))
        lista.CriarAction(classe, onExecute)
            .SetCategory(QStringLiteral("10 Configurações\\50 Fiscal"))
            .SetCaption(QStringLiteral("Filial"))
            .SetMenuIndex(2)
            .SetImageIndex(101)
            .SetCriarMenu(false)
            .SetOpcaoAdicional(false);
}
