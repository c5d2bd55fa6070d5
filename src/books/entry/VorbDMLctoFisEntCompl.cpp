#include "books/entry/VorbDMLctoFisEntCompl.h"

#include "books/entry/LctoFisEntDetalheDescricao.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/core/RunMode.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleICMSDF.h"
#include "framework/fiscal/ControleICMSPA.h"
#include "framework/fiscal/ControleICMSSC.h"
#include "framework/fiscal/ControleSPEDFis.h"
#include "framework/fiscal/RegraBaseCalculo.h"
#include "framework/registers/HaskDMProduto.h"

using namespace Qt::StringLiterals;
namespace C = vorb::complementary_tax;

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisEntCompl)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisEntCompl)
VORB_REGISTRAR_CLASSE(TVorbDCLctoFisEntCompl)
VORB_REGISTRAR_ACOES(TVorbDCLctoFisEntCompl)

namespace {

const QString Caption = u"Entradas - Complementares"_s;

void declarar(DescricaoModulo& d, bool consulta) {
    namespace D = vorb::entry_detail_description;
    namespace L = vorb::complementary_lines;
    D::declararDetalhe(d,
                       {u"LCTOFISENTCOMPL"_s, u"VorbDMLctoFisEntCompl"_s, u"VorbDCLctoFisEntCompl"_s, Caption,
                        u"CODIGOEMPRESA;CHAVELCTOFISENT;SEQ"_s},
                       consulta);
    const QString ev = consulta ? QString() : u"nClientDataSet"_s;
    const auto evento = [&](const char* nome) { return consulta ? QString() : ev + QLatin1String(nome); };
    d.campoEmpresa().LinkKeyFields(u"CODIGOEMPRESA"_s);
    if (consulta) {
        d.campoEstab();
        d.data(u"DATALCTOFIS"_s).Required(true).DisplayLabel(u"Data do Lançamento"_s);
    }
    d.inteiroGrande(u"CHAVELCTOFISENT"_s)
        .Required(true)
        .Dicionario(u"CHAVELCTOFISENT"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CHAVELCTOFISENT"_s);
    d.inteiroPequeno(u"SEQ"_s)
        .Required(true)
        .Dicionario(u"SEQSMALLINT"_s)
        .CaptionSeparador(u"Complementar"_s);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .Required(true)
        .Dicionario(u"CODIGOOPERACAOFIS"_s)
        .DefOnChange(evento("CODIGOOPERACAOFISDefIntChange"));
    if (!consulta) d.inteiroPequeno(u"CODIGOESTAB"_s).Required(true).Visible(false);
    L::DeclararBase(d, consulta).DefOnButtonClick(evento("BASECALCULOCOMPLDefIntButtonClick"));
    L::DeclararValor(d, consulta);
    if (consulta) return;
    d.inteiro(u"CODIGOCFOP"_s).Dicionario(u"CODIGOCFOPCOMPLENT"_s).MaxLength(9);
    d.decimal(u"ALIQIMPOSTO"_s, 18, 2)
        .Dicionario(u"ALIQIMPOSTOENTCFOPLCTO"_s)
        .DisplayLabel(u"Alíquota (Natureza)"_s)
        .DisplayFormat(u"#,##0.00"_s)
        .Hint(u"Informe a alíquota do Imposto para este código fiscal de operação (CFOP)"_s);
    d.data(u"DATALCTOFIS"_s).Required(true).DisplayLabel(u"Data do Lançamento"_s).Visible(false);
    d.inteiro(u"CFOPSAIDA"_s)
        .DisplayLabel(u"Natureza do Documento"_s)
        .DisplayFormat(u"#,###"_s)
        .MaxLength(9)
        .Hint(u"Informe o código da operação fiscal (CFOP) da Natureza do Documento"_s);
    L::DeclararProduto(d, consulta);
    L::DeclararAliquota(d, consulta);
    L::DeclararValorOutros(d, consulta)
        .ExpressaoEnabled(u"EXTERNO(\"HABILITAVALOROUTROSCOMPLEMENTAR\", [CODIGOOPERACAOFIS])"_s);
    L::DeclararDescricao(d);
    d.texto(u"CODIGOAJUSTE"_s, 20)
        .Dicionario(u"AUTOCODIGOAJUSTE"_s)
        .ExpressaoVisible(u"IGUAL (EXTERNO(\"PEGARESTADOESTAB\",[CODIGOEMPRESA, CODIGOESTAB]), \"AM\")"_s);
    L::DeclararObservacao(d);
    d.texto(u"CODOBS0450"_s, 6)
        .DisplayLabel(u"Observação 0450"_s)
        .CaptionSeparador(u"Tab. Inf. Complementar"_s)
        .ExpressaoEnabled(u"EXTERNO(\"HABILITARINFCOMPL0450\", [-1])"_s);
    d.texto(u"COMPLOBS0450"_s, 300).DisplayLabel(u"Complemento"_s);
    d.inteiroPequeno(u"COMPLCREDITO"_s)
        .DisplayLabel(u"Complemento Crédito"_s)
        .CaptionSeparador(u"Item Outras Obrigações"_s)
        .Hint(u"Informe o indicador do tipo de complemento de valor do ICMS creditado"_s)
        .OnGetText(evento("COMPLCREDITOGetText"))
        .DefOnButtonClick(evento("COMPLCREDITODefIntButtonClick"));
    // Stored, unlike the dictionary's stamps: 2 for a line typed here.
    d.inteiroPequeno(u"ORIGEM"_s).Dicionario(u"ORIGEMDADO"_s).Visible(false).Importar(true);
}

const RegistroDescricaoModulo descricao("TVorbDMLctoFisEntCompl",
                                        [](DescricaoModulo& d) { declarar(d, false); });
const RegistroDescricaoModulo descricaoConsulta("TVorbDCLctoFisEntCompl",
                                                [](DescricaoModulo& d) { declarar(d, true); });

}  // namespace

const QStringList& TVorbDMLctoFisEntCompl::ComplementosCredito() {
    static const QStringList textos = {
        u"00 - Sem valor de crédito do ICMS a complementar"_s,
        u"01 - Complemento relativo à diferença do ICMS da substituição tributária calculado a menor"_s,
        u"02 - Complemento do diferencial de alíquotas do ICMS relativo a aquisições para o ativo fixo"_s,
        u"03 - Complemento do diferencial de alíquotas do ICMS relativo a aquisições para uso e/ou consumo"_s,
        u"04 - Complemento do diferencial de alíquotas do ICMS relativo a outras situações"_s,
        u"05 - Complemento relativo à antecipação tributária"_s,
        u"06 - Complemento relativo a programa de benefício fiscal"_s,
        u"99 - Outras situações (descrever em observações)"_s};
    return textos;
}

TVorbDMLctoFisEntCompl::TVorbDMLctoFisEntCompl() : FAcoes(std::make_unique<TnActionList>()) {
    // Declared for the web screen, which fills the line from the calculator's values.
    FAcoes->CriarAction(TnClasseAcao{u"SugerirParametros"_s, {}}, {})
        .SetName(u"ActSugerirParametros"_s)
        .SetCaption(u"Carregar Valores"_s)
        .SetCategory(u"Actions Torvane"_s)
        .SetImageIndex(308)
        .SetShortCut(u"Ctrl+Shift+C"_s)
        .SetCriarMenu(false)
        .SetCriarHTTP(true)
        .SetDadoAdicional(u"custom"_s)
        .SetVisible(Nutil::EhHttpExe());
}

TVorbDMLctoFisEntCompl::~TVorbDMLctoFisEntCompl() = default;

void TVorbDMLctoFisEntCompl::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                              const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"20 Movimentos\\10 Entradas"_s)
        .SetCaption(u"Complementares"_s)
        .SetMenuIndex(30)
        .SetMenuSeparador(true)
        .SetVerificaSelecao(PegarVerificaSelecao());
}

QString TVorbDMLctoFisEntCompl::PegarVerificaSelecao() {
    return vorb::entry_detail_description::Selecao();
}

void TVorbDCLctoFisEntCompl::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                              const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"02 Movimentos\\10 Entradas\\00 Consultas"_s)
        .SetCaption(u"Complementares"_s)
        .SetMenuIndex(2)
        .SetCriarMenu(false)
        .SetControlaDireito(false)
        .SetVerificaSelecao(PegarVerificaSelecao());
}

QString TVorbDCLctoFisEntCompl::PegarVerificaSelecao() {
    return vorb::entry_detail_description::Selecao();
}

void TVorbDMLctoFisEntCompl::DataModuleCreate() {
    TnLctoFisCompl::DataModuleCreate();
    RegistrarHandler(u"nClientDataSetCODIGOOPERACAOFISDefIntChange"_s,
                     &TVorbDMLctoFisEntCompl::nClientDataSetCODIGOOPERACAOFISDefIntChange);
    RegistrarHandler(u"nClientDataSetCOMPLCREDITOGetText"_s,
                     TnHandlerGetText([this](TnField& f, QString& t, bool d) {
                         nClientDataSetCOMPLCREDITOGetText(f, t, d);
                     }));
    using M = TVorbDMLctoFisEntCompl;
    RegistrarHandler(u"nClientDataSetBASECALCULOCOMPLDefIntButtonClick"_s,
                     &M::nClientDataSetBASECALCULOCOMPLDefIntButtonClick);
    RegistrarHandler(u"nClientDataSetCOMPLCREDITODefIntButtonClick"_s,
                     &M::nClientDataSetCOMPLCREDITODefIntButtonClick);
}

void TVorbDMLctoFisEntCompl::ConfigurarCampo(const TnSender& sender) {
    TnLctoFisCompl::ConfigurarCampo(sender);
    if (!sender.EhDataSet()) return;
    const QString estado = siglaEstadoEstab();
    EdVisibleField(u"CFOPSAIDA"_s, estado == u"SC"_s);
    // The Bahia calculator is offered on the base of Bahia's establishments only.
    EdButtonField(u"BASECALCULOCOMPL"_s, estado == u"BA"_s);
    // The complement of credit is a DF statement's.
    const TnClientDataSet& cds = nClientDataSet();
    bool df = false;
    if (!cds.FieldByName(u"CODIGOEMPRESA").IsNull()) {
        TnUtilICMSDF& leitor = ControleICMSDF();
        leitor.Posicionar(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(),
                          cds.FieldByName(u"CODIGOESTAB").AsInteger(),
                          cds.FieldByName(u"DATALCTOFIS").AsDate());
        df = leitor.EhOptanteICMSDF();
    }
    EdEnabledField(u"COMPLCREDITO"_s, df);
}

void TVorbDMLctoFisEntCompl::nClientDataSetCODIGOOPERACAOFISDefIntChange(TnField& field) {
    if (!editando()) return;
    const qint64 codigo = field.AsLargeInt();
    EdEnabledField(u"CFOPSAIDA"_s, EdVisibleField(u"CFOPSAIDA"_s) && codigo >= 533 && codigo <= 536);
    EdRequiredField(u"CODIGOPRODUTO"_s, codigo == 8219);
}

void TVorbDMLctoFisEntCompl::nClientDataSetCOMPLCREDITOGetText(TnField& field, QString& texto,
                                                               bool /*displayText*/) {
    texto = field.IsNull() ? QString() : u"%1"_s.arg(field.AsInteger(), 2, 10, QChar(u'0'));
}

// ---- Validation ----

void TVorbDMLctoFisEntCompl::ValidarOperacaoLivro() {
    const QString cfopSaida = nClientDataSet().FieldByName(u"CFOPSAIDA").AsString().trimmed();
    if (!cfopSaida.isEmpty() && (u"01234789"_s.contains(cfopSaida.front()) || cfopSaida.size() != 4))
        throw EnField(u"CFOPSAIDA"_s, u"CFOP de Saída deve ser válido e iniciar por 5 ou 6!"_s);
}

void TVorbDMLctoFisEntCompl::ValidarDepois() {
    const TnField& credito = nClientDataSet().FieldByName(u"COMPLCREDITO");
    if (credito.IsNull()) return;
    const QString dois = u"%1"_s.arg(credito.AsInteger(), 2, 10, QChar(u'0'));
    bool conhecido = false;
    for (const QString& texto : ComplementosCredito()) conhecido = conhecido || texto.startsWith(dois + u' ');
    if (!conhecido) throw EnField(u"COMPLCREDITO"_s, u"Complemento de crédito inválido!"_s);
}

// ---- Calculations: the Bahia anticipation ----

void TVorbDMLctoFisEntCompl::SugerirValorCompl() {
    if (operacao() == C::OperacaoAntecipacaoBA)
        CalcularValorImpostoComplementarBA();
    else
        CalcularValorImpostoComplementarPorRegra();
}

void TVorbDMLctoFisEntCompl::CalcularValorImpostoComplementar() {
    if (operacao() != C::OperacaoAntecipacaoBA) {
        TnLctoFisCompl::CalcularValorImpostoComplementar();
        return;
    }
    if (!Importacao() && !nClientDataSet().FieldByName(u"VALORCOMPL").IsNull())
        CalcularValorImpostoComplementarBA();
}

void TVorbDMLctoFisEntCompl::CalcularImposto(double percReducao, double aliquota) {
    TnLctoFisCompl::CalcularImposto(percReducao, aliquota);
    if (operacao() == C::OperacaoAntecipacaoBA) CalcularValorImpostoComplementarBA();
}

void TVorbDMLctoFisEntCompl::CalcularValorImpostoComplementarBA() {
    TnClientDataSet& cds = nClientDataSet();
    const auto valor = C::ValorAntecipacaoBA(
        u"ENT"_s, chaveRegra(), cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(),
        DataLctoFis().isValid() ? DataLctoFis() : cds.FieldByName(u"DATALCTOFIS").AsDate(),
        cds.FieldByName(u"BASECALCULOCOMPL").AsFloat());
    if (valor) cds.FieldByName(u"VALORCOMPL").SetAsFloat(*valor);
}

double TVorbDMLctoFisEntCompl::CalculoAntecipacaoBA::ValorBruto() const {
    return std::max(0.0, Nutil::RoundValor(baseCalculo * (aliquotaInterna / 100), 2));
}

double TVorbDMLctoFisEntCompl::CalculoAntecipacaoBA::ValorRecolher() const {
    if (valorRecolher) return *valorRecolher;
    return std::max(0.0, Nutil::RoundValor(ValorBruto() - valorCreditoICMS, 2));
}

TVorbDMLctoFisEntCompl::CalculoAntecipacaoBA TVorbDMLctoFisEntCompl::SugerirCalculoAntecipacaoBA() {
    TnClientDataSet& cds = nClientDataSet();
    if (!editando()) cds.Edit();
    sugerirBase();
    return {cds.FieldByName(u"BASECALCULOCOMPL").AsFloat(), cds.FieldByName(u"ALIQCOMPL").AsFloat(), 0,
            cds.FieldByName(u"VALORCOMPL").AsFloat()};
}

void TVorbDMLctoFisEntCompl::AplicarCalculoAntecipacaoBA(const CalculoAntecipacaoBA& calculo) {
    TnClientDataSet& cds = nClientDataSet();
    if (!editando()) cds.Edit();
    cds.FieldByName(u"BASECALCULOCOMPL").SetAsFloat(calculo.baseCalculo);
    cds.FieldByName(u"ALIQCOMPL").SetAsFloat(calculo.aliquotaInterna);
    cds.FieldByName(u"VALORCOMPL").SetAsFloat(calculo.ValorRecolher());
}

// ---- Buttons of the line ----

void TVorbDMLctoFisEntCompl::nClientDataSetBASECALCULOCOMPLDefIntButtonClick(TnField& /*field*/) {
    if (!FTelas.calcularAntecipacaoBA) return;
    CalculoAntecipacaoBA calculo = SugerirCalculoAntecipacaoBA();
    if (FTelas.calcularAntecipacaoBA(calculo)) AplicarCalculoAntecipacaoBA(calculo);
}

void TVorbDMLctoFisEntCompl::nClientDataSetCOMPLCREDITODefIntButtonClick(TnField& field) {
    QString escolhido;
    if (!FTelas.escolherComplementoCredito ||
        !FTelas.escolherComplementoCredito(ComplementosCredito(), escolhido) || escolhido.size() < 2)
        return;
    if (!editando()) nClientDataSet().Edit();
    field.SetAsInteger(escolhido.left(2).toInt());
}
