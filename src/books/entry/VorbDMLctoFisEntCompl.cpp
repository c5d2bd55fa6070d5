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
#include "framework/db/SqlLiteral.h"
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
const QString ValorNegativo = u"Valor menor que zero é inválido para este campo!"_s;

CampoDescrito& dinheiro(DescricaoModulo& d, const QString& campo, const QString& rotulo) {
    return d.decimal(campo, 18, 2).DisplayLabel(rotulo).DisplayFormat(u"#,##0.00"_s);
}

void declarar(DescricaoModulo& d, bool consulta) {
    namespace D = vorb::entry_detail_description;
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
    dinheiro(d, u"BASECALCULOCOMPL"_s, u"Base Cálculo"_s)
        .Required(true)
        .MaxLength(16)
        .Hint(u"Informe a base de cálculo complementar"_s)
        .DefOnEnter(evento("BASECALCULOCOMPLDefIntEnter"))
        .DefOnExit(evento("ZerarVazioDefIntExit"))
        .OnChange(evento("BaseAliqChange"))
        .DefOnButtonClick(evento("BASECALCULOCOMPLDefIntButtonClick"));
    dinheiro(d, u"VALORCOMPL"_s, u"Valor"_s)
        .Required(true)
        .Hint(u"Informe o valor para imposto complementar"_s)
        .ForcarValor(true)
        .DefOnEnter(evento("VALORCOMPLDefIntEnter"));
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
    d.inteiroGrande(u"CODIGOPRODUTO"_s)
        .Dicionario(u"CODIGOPRODUTO"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOPRODUTO"_s)
        .OnSetText(evento("CODIGOPRODUTOSetText"));
    dinheiro(d, u"ALIQCOMPL"_s, u"Alíquota"_s)
        .Required(true)
        .MaxLength(6)
        .Hint(u"Informe a alíquota complementar"_s)
        .DefOnEnter(evento("ALIQCOMPLDefIntEnter"))
        .DefOnExit(evento("ZerarVazioDefIntExit"))
        .OnChange(evento("BaseAliqChange"))
        .DefOnButtonClick(evento("ALIQCOMPLDefIntButtonClick"));
    dinheiro(d, u"VALOROUTROS"_s, u"Outros Valores"_s)
        .ExpressaoEnabled(u"EXTERNO(\"HABILITAVALOROUTROSCOMPLEMENTAR\", [CODIGOOPERACAOFIS])"_s)
        .DefOnEnter(evento("VALOROUTROSDefIntEnter"));
    d.texto(u"DESCRICAOCOMPL"_s, 300)
        .DisplayLabel(u"Descrição Complementar"_s)
        .ExpressaoVisible(
            u"IGUAL ( EXTERNO(\"PEGARESTADOESTABSELECAO\" , [CODIGOEMPRESA, CODIGOESTAB]) , \"SC\" )"_s);
    d.texto(u"CODIGOAJUSTE"_s, 20)
        .Dicionario(u"AUTOCODIGOAJUSTE"_s)
        .ExpressaoVisible(u"IGUAL (EXTERNO(\"PEGARESTADOESTAB\",[CODIGOEMPRESA, CODIGOESTAB]), \"AM\")"_s);
    d.texto(u"CODIGOOBS"_s, 6)
        .DisplayLabel(u"Observação 0460"_s)
        .CaptionSeparador(u"Obs. Lançamento Fiscal"_s)
        .Hint(u"Informe o código de observação para o lançamento fiscal"_s);
    d.texto(u"COMPLOBS"_s, 300)
        .DisplayLabel(u"Complemento"_s)
        .Hint(u"Informe um complemento para a observação"_s);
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

double numero(const QVariant& valor) {
    return Nutil::VarToFloatDef(valor, 0);
}

// The values of those fields in each stored row of the dataset.
QList<QVariantList> linhas(const TnClientDataSet& cds, const QStringList& campos) {
    QList<QVariantList> resultado;
    if (!cds.Active()) return resultado;
    const auto copia = Nutildb::CloneCDS(cds);
    for (copia->First(); !copia->Eof(); copia->Next()) {
        QVariantList linha;
        for (const QString& campo : campos) linha.append(copia->FieldByName(campo).Value());
        resultado.append(linha);
    }
    return resultado;
}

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
    TVorbDMLctoFisEntCabecalho::DataModuleCreate();
    using M = TVorbDMLctoFisEntCompl;
    RegistrarHandler(u"nClientDataSetCODIGOOPERACAOFISDefIntChange"_s,
                     &M::nClientDataSetCODIGOOPERACAOFISDefIntChange);
    RegistrarHandler(u"nClientDataSetCODIGOPRODUTOSetText"_s, [this](TnField& field, const QString& texto) {
        Trusksfuncoes_u::CODIGOPRODUTOSetText(field, texto, CodigoEmpresaDocumento(),
                                              GetConfigEmpresa().usaReferencia);
    });
    RegistrarHandler(u"nClientDataSetCOMPLCREDITOGetText"_s,
                     TnHandlerGetText([this](TnField& f, QString& t, bool d) {
                         nClientDataSetCOMPLCREDITOGetText(f, t, d);
                     }));
    RegistrarHandler(u"nClientDataSetBASECALCULOCOMPLDefIntEnter"_s,
                     &M::nClientDataSetBASECALCULOCOMPLDefIntEnter);
    RegistrarHandler(u"nClientDataSetZerarVazioDefIntExit"_s, &M::nClientDataSetZerarVazioDefIntExit);
    RegistrarHandler(u"nClientDataSetALIQCOMPLDefIntEnter"_s, &M::nClientDataSetALIQCOMPLDefIntEnter);
    RegistrarHandler(u"nClientDataSetBaseAliqChange"_s, &M::nClientDataSetBaseAliqChange);
    RegistrarHandler(u"nClientDataSetVALORCOMPLDefIntEnter"_s, &M::nClientDataSetVALORCOMPLDefIntEnter);
    RegistrarHandler(u"nClientDataSetVALOROUTROSDefIntEnter"_s, &M::nClientDataSetVALOROUTROSDefIntEnter);
    RegistrarHandler(u"nClientDataSetBASECALCULOCOMPLDefIntButtonClick"_s,
                     &M::nClientDataSetBASECALCULOCOMPLDefIntButtonClick);
    RegistrarHandler(u"nClientDataSetALIQCOMPLDefIntButtonClick"_s,
                     &M::nClientDataSetALIQCOMPLDefIntButtonClick);
    RegistrarHandler(u"nClientDataSetCOMPLCREDITODefIntButtonClick"_s,
                     &M::nClientDataSetCOMPLCREDITODefIntButtonClick);
    FChaveDisponiveis.clear();
    FTotalBase = 0;
    FChaveLcto = 0;
}

void TVorbDMLctoFisEntCompl::LimparChaveConfig() {
    TVorbDMLctoFisEntCabecalho::LimparChaveConfig();
    FChaveDisponiveis.clear();
}

bool TVorbDMLctoFisEntCompl::editando() const {
    const TDataSetState estado = nClientDataSet().State();
    return estado == dsEdit || estado == dsInsert;
}

qint64 TVorbDMLctoFisEntCompl::operacao() const {
    return nClientDataSet().FieldByName(u"CODIGOOPERACAOFIS").AsLargeInt();
}

bool TVorbDMLctoFisEntCompl::temProduto() const {
    const TnField& produto = nClientDataSet().FieldByName(u"CODIGOPRODUTO");
    return !produto.IsNull() && produto.AsLargeInt() != 0;
}

C::ChaveRegra TVorbDMLctoFisEntCompl::chaveRegra() const {
    const TnClientDataSet& cds = nClientDataSet();
    const TnField& estab = cds.FieldByName(u"CODIGOESTAB");
    return {cds.FieldByName(u"CODIGOEMPRESA").AsInteger(),
            estab.IsNull() ? CodigoEstabDocumento() : estab.AsInteger(),
            cds.FieldByName(u"CODIGOCFOP").AsInteger(), operacao(), cds.FieldByName(u"ALIQIMPOSTO").Value()};
}

// ---- Operations of the document ----

void TVorbDMLctoFisEntCompl::CarregarNF(qint64 _AChaveLctoFis) {
    // The CFOP list the document handed over serves while the lines are its own.
    const bool outroDocumento = ChaveLctoFis() != _AChaveLctoFis;
    TVorbDMLctoFisEntCabecalho::CarregarNF(_AChaveLctoFis);
    if (outroDocumento || cdsCFOP().RecordCount() == 0) CarregarCFOP();
    if (Importacao()) return;
    const QString chave = QString::number(CodigoEmpresa()) + u';' + QString::number(_AChaveLctoFis);
    if (chave == FChaveDisponiveis) return;
    // The operations already used by the document's lines.
    QList<qint64> usados;
    const TnClientDataSet& cds = nClientDataSet();
    for (const QVariantList& linha : linhas(cds, {u"CHAVELCTOFISENT"_s, u"CODIGOOPERACAOFIS"_s}))
        if (linha.value(0).toLongLong() == _AChaveLctoFis) usados.append(linha.value(1).toLongLong());
    FCodigosDisponiveis.clear();
    for (const QVariantList& linha : linhas(cdsCFOP(), {u"CODIGOESTAB"_s, u"CODIGOCFOP"_s})) {
        auto cursor = nDMConexao().ExecuteQuery(
            u"select CODIGOOPERACAOFIS from CFOPCOMPL where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = "
            u":pEstab and CODIGOCFOP = :pCFOP order by CODIGOOPERACAOFIS"_s,
            {CodigoEmpresa(), linha.value(0).toInt(), linha.value(1).toInt()});
        while (cursor->next()) {
            const qint64 codigo = cursor->value(0).toLongLong();
            if (!usados.contains(codigo) && !FCodigosDisponiveis.contains(codigo))
                FCodigosDisponiveis.append(codigo);
        }
    }
    FChaveDisponiveis = chave;
}

void TVorbDMLctoFisEntCompl::RetirarCodigoOperacaoFis(qint64 codigo) {
    FCodigosDisponiveis.removeAll(codigo);
}

bool TVorbDMLctoFisEntCompl::VerificarFimOperacoes() {
    if (!FCodigosDisponiveis.isEmpty()) return false;
    SetAutoInsert(false);
    return true;
}

// ---- Screen state and defaults ----

QString TVorbDMLctoFisEntCompl::siglaEstadoEstab() {
    const TnClientDataSet& cds = nClientDataSet();
    const int empresa = cds.FieldByName(u"CODIGOEMPRESA").IsNull()
                            ? CodigoEmpresaDocumento()
                            : cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    const int estab = cds.FieldByName(u"CODIGOESTAB").IsNull() ? CodigoEstabDocumento()
                                                               : cds.FieldByName(u"CODIGOESTAB").AsInteger();
    auto cursor = nDMConexao().ExecuteQuery(
        u"select SIGLAESTADO from ESTAB where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = :pEstab"_s,
        {empresa, estab});
    return cursor->next() ? cursor->value(0).toString().trimmed() : QString();
}

void TVorbDMLctoFisEntCompl::ConfigurarCampo(const TnSender& sender) {
    TVorbDMLctoFisEntCabecalho::ConfigurarCampo(sender);
    if (!sender.EhDataSet()) return;
    const bool sped = EhOperanteSPED();
    for (const QString& campo : {u"CODIGOOBS"_s, u"COMPLOBS"_s, u"COMPLOBS0450"_s, u"CODIGOPRODUTO"_s})
        EdEnabledField(campo, sped);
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

void TVorbDMLctoFisEntCompl::ConfigurarAutoValor(const TnSender& sender) {
    TVorbDMLctoFisEntCabecalho::ConfigurarAutoValor(sender);
    if (!sender.EhDataSet() || !editando()) return;
    TnClientDataSet& cds = nClientDataSet();
    TnField& campoOperacao = cds.FieldByName(u"CODIGOOPERACAOFIS");
    if (!FCodigosDisponiveis.isEmpty() && FCodigosDisponiveis.first() != 0 && campoOperacao.IsNull())
        campoOperacao.SetAsLargeInt(FCodigosDisponiveis.first());
    if (cds.State() == dsInsert) cds.FieldByName(u"ORIGEM"_s).SetAsInteger(2);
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

void TVorbDMLctoFisEntCompl::nClientDataSetBeforeInsert(TnClientDataSet& dataSet) {
    TVorbDMLctoFisEntCabecalho::nClientDataSetBeforeInsert(dataSet);
    if (Importacao()) return;
    // A document that opened the lines handed its header only: its operations are read now.
    if (TemDocumento()) CarregarNF(ChaveLctoFis());
    if (!dataSet.IsEmpty()) GetTotalBase();
}

void TVorbDMLctoFisEntCompl::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    RetirarCodigoOperacaoFis(dataSet.FieldByName(u"CODIGOOPERACAOFIS").AsLargeInt());
    FFimOperacoes = !Importacao() && !FChaveDisponiveis.isEmpty() && VerificarFimOperacoes();
    TVorbDMLctoFisEntCabecalho::nClientDataSetAfterPost(dataSet);
}

// ---- Validation ----

void TVorbDMLctoFisEntCompl::validarOperacaoEstado(qint64 codigo) {
    const TnClientDataSet& cds = nClientDataSet();
    const int empresa = cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    const int estab = cds.FieldByName(u"CODIGOESTAB").AsInteger();
    const QDate data = cds.FieldByName(u"DATALCTOFIS").AsDate();
    const QString semApuracao = u"Empresa não está configurada para apurar ICMS!"_s;
    if ((codigo >= 567 && codigo <= 999) || (codigo >= 1200 && codigo <= 1370)) {
        TnUtilICMSSC& sc = ControleICMSSC();
        sc.Posicionar(empresa, estab, data);
        if (!sc.EhOptanteICMSSC()) throw EnField(u"CODIGOOPERACAOFIS"_s, semApuracao);
        if (data >= QDate(2010, 2, 1) && (codigo == 683 || codigo == 684))
            throw EnField(u"CODIGOOPERACAOFIS"_s, u"Operação invalida a partir de Fevereiro de 2010!"_s);
    }
    if (codigo >= 4100 && codigo <= 4494) {
        TnUtilICMSPA& pa = ControleICMSPA();
        pa.Posicionar(empresa, estab, data);
        if (!pa.EhOptanteICMSPA()) throw EnField(u"CODIGOOPERACAOFIS"_s, semApuracao);
    }
}

void TVorbDMLctoFisEntCompl::ValidarDado() {
    TnClientDataSet& cds = nClientDataSet();
    CarregarNF(cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt());
    const qint64 codigo = operacao();
    if (codigo == 0) {
        cds.Cancel();
        Abort();
    }
    TVorbDMLctoFisEntCabecalho::ValidarDado();
    for (int i = 0; i < cds.FieldCount(); ++i) {
        const TnField& campo = cds.Fields(i);
        if ((campo.DataType() == ftFMTBcd || campo.DataType() == ftFloat || campo.DataType() == ftCurrency) &&
            campo.AsFloat() < 0)
            throw EnField(campo.FieldName(), ValorNegativo);
    }
    if (!Importacao()) {
        const int empresa = cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
        bool valida = false;
        for (const QVariantList& linha : linhas(cdsCFOP(), {u"CODIGOESTAB"_s, u"CODIGOCFOP"_s})) {
            valida =
                TnDMSQLDataSet::PegarQtdRegistro(
                    u"CFOPCOMPL"_s, u"CODIGOOPERACAOFIS"_s,
                    u"CODIGOEMPRESA = %1 and CODIGOESTAB = %2 and CODIGOCFOP = %3 and CODIGOOPERACAOFIS = %4"_s
                        .arg(empresa)
                        .arg(linha.value(0).toInt())
                        .arg(linha.value(1).toInt())
                        .arg(codigo)) > 0;
            if (valida) break;
        }
        if (!valida) throw EnField(u"CODIGOOPERACAOFIS"_s, u"Código de Operação Complementar inválido!"_s);
        const QString cfopSaida = cds.FieldByName(u"CFOPSAIDA").AsString().trimmed();
        if (!cfopSaida.isEmpty() &&
            (QStringLiteral("01234789").contains(cfopSaida.front()) || cfopSaida.size() != 4))
            throw EnField(u"CFOPSAIDA"_s, u"CFOP de Saída deve ser válido e iniciar por 5 ou 6!"_s);
        validarOperacaoEstado(codigo);
    }
    const TnField& credito = cds.FieldByName(u"COMPLCREDITO");
    if (!credito.IsNull()) {
        const QString dois = u"%1"_s.arg(credito.AsInteger(), 2, 10, QChar(u'0'));
        bool conhecido = false;
        for (const QString& texto : ComplementosCredito())
            conhecido = conhecido || texto.startsWith(dois + u' ');
        if (!conhecido) throw EnField(u"COMPLCREDITO"_s, u"Complemento de crédito inválido!"_s);
    }
}

// ---- Calculations ----

QString TVorbDMLctoFisEntCompl::PegarRegra(const QString& coluna) {
    return C::PegarRegra(chaveRegra(), coluna);
}

double TVorbDMLctoFisEntCompl::ExecutarRegra(const QString& formula) {
    const TnClientDataSet& cds = nClientDataSet();
    const C::ChaveRegra linha = chaveRegra();
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
    TnDMRegraBaseCalculo regra;
    if (temProduto()) {
        regra.RegistrarFISProd();
        auto cursor = nDMConexao().ExecuteQuery(
            u"select BASECALCULOICMS, VALORICMS, ISENTASICMS, OUTRASICMS, BASECALCULOIPI, VALORIPI, "
            u"ISENTASIPI, "
            u"OUTRASIPI, BASECALCULOISS, VALORISS, ISENTASISS, OUTRASISS from LCTOFISENTPRODUTO where "
            u"CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = :pEstab and CHAVELCTOFISENT = :pChave and "
            u"CODIGOCFOP = "
            u":pCFOP and CODIGOPRODUTO = :pProduto order by SEQ"_s,
            {linha.codigoEmpresa, linha.codigoEstab, chave, linha.codigoCFOP,
             cds.FieldByName(u"CODIGOPRODUTO").AsLargeInt()});
        if (cursor->next()) {
            const QStringList& nomes = TnDMRegraBaseCalculo::VariaveisFISProd();
            for (int i = 0; i < nomes.size(); ++i) regra.SetValor(nomes.at(i), numero(cursor->value(i)));
        }
        return regra.ExecutarFormulaFISProd(formula);
    }
    regra.RegistrarFIS();
    const auto somas = C::SomasLinhasImposto(u"ENT"_s, linha.codigoEmpresa, linha.codigoEstab, chave,
                                             linha.codigoCFOP, linha.aliquotaImposto);
    if (!somas.empty()) {
        const C::SomaLinhaImposto& s = somas.front();
        const auto copiar = [&](const QString& imposto) {
            regra.SetValor(u"bs"_s + imposto, s.baseCalculo);
            regra.SetValor(u"vlrCont"_s + imposto, s.valorContabil);
            regra.SetValor(u"vlr"_s + imposto, s.valor);
            regra.SetValor(u"ise"_s + imposto, s.isentas);
            regra.SetValor(u"out"_s + imposto, s.outras);
        };
        if (s.tipoImposto == 1 || s.tipoImposto == 3) copiar(u"ICMS"_s);
        if (s.tipoImposto == 2 || s.tipoImposto == 3) copiar(u"ISS"_s);
    }
    return regra.ExecutarFormulaFIS(formula);
}

double TVorbDMLctoFisEntCompl::GetTotalBase() {
    const TnClientDataSet& cds = nClientDataSet();
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISENT").IsNull()
                             ? ChaveLctoFis()
                             : cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
    const int empresa = cds.FieldByName(u"CODIGOEMPRESA").IsNull()
                            ? CodigoEmpresa()
                            : cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    FChaveLcto = chave;
    double total = 0;
    for (const QVariantList& linha :
         linhas(cds, {u"CODIGOEMPRESA"_s, u"CHAVELCTOFISENT"_s, u"BASECALCULOCOMPL"_s}))
        if (linha.value(0).toInt() == empresa && linha.value(1).toLongLong() == chave)
            total += numero(linha.value(2));
    FTotalBase = Nutil::RoundValor(total, 2);
    return FTotalBase;
}

void TVorbDMLctoFisEntCompl::sugerirBase() {
    TnClientDataSet& cds = nClientDataSet();
    TnField& base = cds.FieldByName(u"BASECALCULOCOMPL");
    bool sugerir = base.IsNull() || base.AsFloat() == 0;
    if (temProduto()) {
        cds.FieldByName(u"ALIQCOMPL").SetAsFloat(0);
        sugerir = true;
    }
    if (!sugerir) return;
    const QString regra = PegarRegra(u"REGRABASECOMPL"_s);
    if (!regra.isEmpty()) {
        const double valor = ExecutarRegra(regra);
        if (valor > 0) base.SetAsFloat(valor);
        return;
    }
    if (cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt() != FChaveLcto) FTotalBase = 0;
    base.SetAsFloat(std::max(0.0, Nutil::RoundValor(ValorContabil() - FTotalBase, 2)));
}

void TVorbDMLctoFisEntCompl::nClientDataSetBASECALCULOCOMPLDefIntEnter(TnField& field) {
    if (!editando()) return;
    sugerirBase();
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisEntCompl::nClientDataSetZerarVazioDefIntExit(TnField& field) {
    if (editando() && field.IsNull()) field.SetAsFloat(0);
}

void TVorbDMLctoFisEntCompl::nClientDataSetALIQCOMPLDefIntEnter(TnField& field) {
    if (editando() && operacao() != 0 && field.AsFloat() == 0) field.Clear();
}

void TVorbDMLctoFisEntCompl::nClientDataSetBaseAliqChange(TnField& /*field*/) {
    if (editando()) CalcularValorImpostoComplementar();
}

void TVorbDMLctoFisEntCompl::nClientDataSetVALORCOMPLDefIntEnter(TnField& field) {
    if (!editando()) return;
    if (field.IsNull() || field.AsFloat() == 0) {
        if (operacao() == C::OperacaoAntecipacaoBA)
            CalcularValorImpostoComplementarBA();
        else
            CalcularValorImpostoComplementarPorRegra();
    }
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisEntCompl::nClientDataSetVALOROUTROSDefIntEnter(TnField& field) {
    if (!editando()) return;
    if (field.IsNull() || field.AsFloat() == 0) {
        const QString regra = PegarRegra(u"REGRAOUTROSCOMPL"_s);
        if (!regra.isEmpty()) {
            double valor = ExecutarRegra(regra);
            if (regra == u"MVA"_s || regra == u"(MVA)"_s) valor *= 100;
            if (valor > 0) field.SetAsFloat(valor);
        }
    }
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisEntCompl::CalcularValorImpostoComplementar() {
    TnClientDataSet& cds = nClientDataSet();
    if (Importacao() || cds.FieldByName(u"VALORCOMPL").IsNull()) return;
    if (operacao() == C::OperacaoAntecipacaoBA) {
        CalcularValorImpostoComplementarBA();
        return;
    }
    cds.FieldByName(u"VALORCOMPL")
        .SetAsFloat(Nutil::RoundValor(
            cds.FieldByName(u"BASECALCULOCOMPL").AsFloat() * cds.FieldByName(u"ALIQCOMPL").AsFloat() / 100,
            2));
}

void TVorbDMLctoFisEntCompl::CalcularValorImpostoComplementarPorRegra() {
    TnClientDataSet& cds = nClientDataSet();
    TnField& valor = cds.FieldByName(u"VALORCOMPL");
    const QString regra = PegarRegra(u"REGRAVALORCOMPL"_s);
    if (!regra.isEmpty()) {
        const double resultado = ExecutarRegra(regra);
        if (resultado > 0) valor.SetAsFloat(resultado);
        return;
    }
    valor.SetAsFloat(C::ValorPorBaseAliquota(operacao(), cds.FieldByName(u"BASECALCULOCOMPL").AsFloat(),
                                             cds.FieldByName(u"ALIQCOMPL").AsFloat()));
}

void TVorbDMLctoFisEntCompl::CalcularValorImpostoComplementarBA() {
    TnClientDataSet& cds = nClientDataSet();
    const auto valor = C::ValorAntecipacaoBA(
        u"ENT"_s, chaveRegra(), cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt(),
        DataLctoFis().isValid() ? DataLctoFis() : cds.FieldByName(u"DATALCTOFIS").AsDate(),
        cds.FieldByName(u"BASECALCULOCOMPL").AsFloat());
    if (valor) cds.FieldByName(u"VALORCOMPL").SetAsFloat(*valor);
}

void TVorbDMLctoFisEntCompl::CalcularImposto(double percReducao, double aliquota) {
    TnClientDataSet& cds = nClientDataSet();
    if (!editando()) cds.Edit();
    TnField& base = cds.FieldByName(u"BASECALCULOCOMPL");
    if (percReducao != 0)
        base.SetAsFloat(Nutil::RoundValor(base.AsFloat() - base.AsFloat() * percReducao / 100, 2));
    cds.FieldByName(u"ALIQCOMPL").SetAsFloat(aliquota);
    cds.FieldByName(u"VALORCOMPL").SetAsFloat(Nutil::RoundValor(base.AsFloat() * aliquota / 100, 2));
    EdFocusedField(u"VALORCOMPL"_s);
    if (operacao() == C::OperacaoAntecipacaoBA) CalcularValorImpostoComplementarBA();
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

void TVorbDMLctoFisEntCompl::nClientDataSetALIQCOMPLDefIntButtonClick(TnField& /*field*/) {
    double percReducao = 0;
    double aliquota = 0;
    if (FTelas.escolherAliquota && FTelas.escolherAliquota(percReducao, aliquota))
        CalcularImposto(percReducao, aliquota);
}

void TVorbDMLctoFisEntCompl::nClientDataSetCOMPLCREDITODefIntButtonClick(TnField& field) {
    QString escolhido;
    if (!FTelas.escolherComplementoCredito ||
        !FTelas.escolherComplementoCredito(ComplementosCredito(), escolhido) || escolhido.size() < 2)
        return;
    if (!editando()) nClientDataSet().Edit();
    field.SetAsInteger(escolhido.left(2).toInt());
}

QString TVorbDMLctoFisEntCompl::MontarFiltroLookup(const QString& campo, const QString& filtro) {
    if (campo.compare(u"CODIGOPRODUTO"_s, Qt::CaseInsensitive) != 0) return filtro;
    const TnClientDataSet& cds = nClientDataSet();
    QStringList produtos;
    auto cursor = nDMConexao().ExecuteQuery(
        u"select LFEP.CODIGOPRODUTO from LCTOFISENTPRODUTO LFEP where LFEP.CODIGOEMPRESA = :pEmpresa and "
        u"LFEP.CHAVELCTOFISENT = :pChave order by LFEP.CODIGOPRODUTO"_s,
        {cds.FieldByName(u"CODIGOEMPRESA").Value(), cds.FieldByName(u"CHAVELCTOFISENT").Value()});
    while (cursor->next()) produtos << QString::number(cursor->value(0).toLongLong());
    const QString intervalo =
        Nutilinclusao::FilterInterval(u"CODIGOPRODUTO"_s, produtos.join(u';'),
                                      Nutilinclusao::TipoInclusao::Numerico, !filtro.trimmed().isEmpty());
    return filtro.trimmed().isEmpty() ? intervalo.trimmed() : filtro + intervalo;
}
