#include "books/entry/VorbDMLctoFisImposto.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "framework/app/Acoes.h"
#include "framework/app/ControleUsuario.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"
#include "framework/core/RunMode.h"
#include "framework/data/AcaoModulo.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/dataset/Definicao.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/ControleISSQN.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "framework/fiscal/LctoFisDigCFOP.h"
#include "framework/fiscal/RegraBaseCalculo.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisImposto)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisImposto)

namespace {
void declararGrade(DescricaoModulo& d) {
    d.Caption(u"ICMS / ISS"_s).TipoForm(TnTipoForm::ntfCadPersonalizado).PodeCriarIndexs(false);
    d.inteiroPequeno(u"CodigoEmpresa"_s).Visible(false).MaxLength(4);
    d.inteiroPequeno(u"CodigoEstab"_s).Visible(false).MaxLength(4);
    d.inteiro(u"CodigoCFOP"_s)
        .DisplayLabel(u"Natureza"_s)
        .DisplayFormat(u"#,###"_s)
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkLookupCadastro(u"VorbDMCFOP"_s)
        .LinkLookupDataSetNome(u"VorbDCCFOP"_s)
        .LinkKeyFields(u"CodigoEmpresa;CodigoEstab;CodigoCFOP"_s)
        .LinkLookupResultField(u"DescrCFOP"_s)
        .MaxLength(9)
        .Hint(u"Informe o código da operação fiscal referente o documento fiscal"_s)
        .OnChange(u"nClientDataSetCodigoCFOPChange"_s)
        .OnSetText(u"nClientDataSetCODIGOCFOPSetText"_s)
        .DefOnEnter(u"nClientDataSetCodigoCFOPDefIntEnter"_s)
        .DefOnExit(u"nClientDataSetCodigoCFOPDefIntExit"_s);
    d.inteiro(u"TipoImposto"_s)
        .DisplayLabel(u"Imposto"_s)
        .DisplayWidth(5)
        .NomesValores({u"ICMS=1"_s, u"ISS=2"_s, u"ISS/ICMS=3"_s})
        .MaxLength(9)
        .Hint(u"Informe o tipo do imposto conforme a natureza"_s)
        .DefOnEnter(u"nClientDataSetTipoImpostoDefIntEnter"_s);
    const auto valor = [&d](const char* campo, const char* rotulo, const char* dica, int largura) {
        CampoDescrito& field = d.flutuante(QLatin1String(campo));
        field.OnChange(u"nClientDataSet%1Change"_s.arg(QLatin1String(campo)))
            .DefOnEnter(u"nClientDataSet%1DefIntEnter"_s.arg(QLatin1String(campo)));
        field.DisplayLabel(QString::fromUtf8(rotulo))
            .DisplayFormat(u"#,##0.00"_s)
            .DisplayWidth(largura)
            .Hint(QString::fromUtf8(dica));
    };
    valor("ValorContabilImposto", "Valor Contábil", "Informe o valor contábil para o imposto nesta natureza",
          16);
    valor("BaseCalculoImposto", "Base Cálculo", "Informe a base de cálculo para este imposto nesta natureza",
          16);
    valor("AliqImposto", "Aliq.", "Informe a alíquota do imposto para esta natureza", 6);
    valor("ValorImposto", "Valor Imposto", "Informe o valor do imposto nesta natureza", 16);
    valor("IsentasImposto", "Isentas", "Informe o valor de isentas para o imposto nesta natureza", 16);
    valor("OutrasImposto", "Outras", "Informe o valor de outras para o imposto nesta natureza", 16);
    valor("ValorExValorAdicional", "Ex Vlr Adicionado", "Informe o valor para exclusão do valor adicionado",
          16);
    d.inteiroPequeno(u"CodigoTabCtbFis"_s)
        .DisplayLabel(u"Tab Ctb"_s)
        .DisplayWidth(4)
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkLookupCadastro(u"VorbDMTabelaCtbFis"_s)
        .LinkLookupDataSetNome(u"VorbDCTabelaCtbFis"_s)
        .LinkKeyFields(u"CodigoEmpresa;CodigoTabCtbFis"_s)
        .LinkLookupResultField(u"DescrTabCtbFis"_s)
        .MaxLength(4)
        .Hint(u"Informe o código da tabela contábil para contabilização do valor contábil"_s)
        .OnSetText(u"nClientDataSetCODIGOTABCTBFISSetText"_s)
        .DefOnEnter(u"nClientDataSetCodigoTabCtbFisDefIntEnter"_s);
    for (const char* campo : {"ValorContabilImposto", "BaseCalculoImposto", "ValorImposto"})
        d.campo(QLatin1String(campo)).DefOnExit(u"nClientDataSet%1DefIntExit"_s.arg(QLatin1String(campo)));
}

const RegistroDescricaoModulo descricao("TVorbDMLctoFisImposto", declararGrade);

// Rights the administration grants per user; all of them are held while the control is off.
bool temDireito(const QString& direito) {
    TnDMDireitoUsuario& direitos = Ndmdireitousuario_u::nDMDireitoUsuario();
    return !direitos.ControleLigado() || direitos.TemDireito(direito);
}

bool zero(double valor) {
    return std::abs(valor) < 1e-12;
}

// The number that the digits of a registration form; 0 when it has none.
bool temInscricao(const QVariant& inscricao) {
    QString digitos = inscricao.toString();
    digitos.remove(QRegularExpression(u"\\D"_s));
    return digitos.toULongLong() != 0;
}
}  // namespace

void TVorbDMLctoFisImposto::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"02 Movimentos"_s)
        .SetCaption(u"Lançamento de NF"_s)
        .SetMenuIndex(0)
        .SetControlaDireito(false);
    // Rights of the typists over the tax lines, granted per user; no menu entry of their own.
    vorb::actions::declararDireitos(
        lista, u"20 Movimentos\\10 Entradas"_s,
        {{"DireitoLctoNaturezaSemExtensao", "Usuário pode lançar naturezas sem extensão"},
         {"DireitoLctoSemTabelaContabil", "Usuário pode lançar sem informar a tabela contábil"},
         {"DireitoLctoNaturezaOutTabCtb",
          "Usuário pode lançar uma natureza com tabela contábil diferente da configurada"}});
}

QString TVorbDMLctoFisImposto::PegarVerificaSelecao() {
    return u"CodigoEmpresa;CodigoEstab"_s;
}

namespace {
// The value columns the totals row sums, in its order.
const char* const colunasTotais[] = {"ValorContabilImposto", "BaseCalculoImposto", "ValorImposto",
                                     "IsentasImposto",       "OutrasImposto",      "ValorExValorAdicional"};
}  // namespace

TVorbDMLctoFisImposto::TVorbDMLctoFisImposto() = default;
TVorbDMLctoFisImposto::~TVorbDMLctoFisImposto() = default;

void TVorbDMLctoFisImposto::DataModuleDestroy() {
    TnDMClientDataSet::DataModuleDestroy();
    if (FDMRegra) FDMRegra->UnRegistrarFIS();
    FDMRegra.reset();
}

void TVorbDMLctoFisImposto::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    FDMRegra = std::make_unique<TnDMRegraBaseCalculo>();
    FDMRegra->RegistrarFIS();
    for (const char* coluna : colunasTotais)
        RegistrarHandler(u"nClientDataSet%1Change"_s.arg(QLatin1String(coluna)),
                         TnHandlerCampo([this](TnField& field) {
                             if (field.FieldName() == u"BaseCalculoImposto"_s) RecalcularValorImposto(field);
                             TotalizarCDSTotalField(field);
                         }));
    using M = TVorbDMLctoFisImposto;
    RegistrarHandler(u"nClientDataSetAliqImpostoChange"_s, &M::RecalcularValorImposto);
    RegistrarHandler(u"nClientDataSetCodigoCFOPChange"_s, &M::nClientDataSetCodigoCFOPChange);
    RegistrarHandler(u"nClientDataSetCodigoCFOPDefIntExit"_s, &M::nClientDataSetCodigoCFOPDefIntExit);
    RegistrarHandler(u"nClientDataSetValorContabilImpostoDefIntEnter"_s,
                     &M::nClientDataSetValorContabilImpostoDefIntEnter);
    RegistrarHandler(u"nClientDataSetValorContabilImpostoDefIntExit"_s,
                     &M::nClientDataSetValorContabilImpostoDefIntExit);
    RegistrarHandler(u"nClientDataSetBaseCalculoImpostoDefIntEnter"_s,
                     &M::nClientDataSetBaseCalculoImpostoDefIntEnter);
    RegistrarHandler(u"nClientDataSetAliqImpostoDefIntEnter"_s, &M::nClientDataSetAliqImpostoDefIntEnter);
    RegistrarHandler(u"nClientDataSetValorImpostoDefIntEnter"_s, &M::nClientDataSetValorImpostoDefIntEnter);
    RegistrarHandler(u"nClientDataSetIsentasImpostoDefIntEnter"_s,
                     &M::nClientDataSetIsentasImpostoDefIntEnter);
    RegistrarHandler(u"nClientDataSetOutrasImpostoDefIntEnter"_s, &M::nClientDataSetOutrasImpostoDefIntEnter);
    RegistrarHandler(u"nClientDataSetValorExValorAdicionalDefIntEnter"_s,
                     &M::nClientDataSetValorExValorAdicionalDefIntEnter);
    RegistrarHandler(u"nClientDataSetCodigoTabCtbFisDefIntEnter"_s,
                     &M::nClientDataSetCodigoTabCtbFisDefIntEnter);
    RegistrarHandler(u"nClientDataSetCodigoCFOPDefIntEnter"_s, &M::nClientDataSetCodigoCFOPDefIntEnter);
    RegistrarHandler(u"nClientDataSetTipoImpostoDefIntEnter"_s, &M::nClientDataSetTipoImpostoDefIntEnter);
    RegistrarHandler(u"nClientDataSetBaseCalculoImpostoDefIntExit"_s,
                     &M::nClientDataSetBaseCalculoImpostoDefIntExit);
    RegistrarHandler(u"nClientDataSetValorImpostoDefIntExit"_s, &M::nClientDataSetValorImpostoDefIntExit);
    RegistrarHandler(u"nClientDataSetOutrasImpostoDefIntExit"_s, &M::nClientDataSetOutrasImpostoDefIntExit);
    RegistrarHandler(u"nClientDataSetCodigoTabCtbFisDefIntExit"_s,
                     &M::nClientDataSetCodigoTabCtbFisDefIntExit);
    RegistrarHandler(u"nClientDataSetCODIGOCFOPSetText"_s, &M::nClientDataSetCODIGOCFOPSetText);
    RegistrarHandler(u"nClientDataSetCODIGOTABCTBFISSetText"_s, &M::nClientDataSetCODIGOTABCTBFISSetText);
    FCdsTotal = Nutildb::CloneCDS(nClientDataSet(), false);
    FCdsTotal->Append();
    FCdsTotal->Post();
    FDataSetMain = nullptr;
    FOrigemLcto = QLatin1Char('B');
    InicializarFlags();
    InicializarValoresExternos();
}

// The lines live in memory only: re-reading would lose them, so a refresh only drops the cached
// configuration and the line being typed.
void TVorbDMLctoFisImposto::Refresh() {
    LimparChaveConfig();
    TnClientDataSet& cds = nClientDataSet();
    if (cds.State() == dsEdit || cds.State() == dsInsert) cds.Cancel();
}

void TVorbDMLctoFisImposto::LimparChaveConfig() {
    TnDMClientDataSet::LimparChaveConfig();
    FChaveCfgDigitacao.clear();
    FChaveConfigISSQN.clear();
}

bool TVorbDMLctoFisImposto::PodeCalcular() const {
    const TDataSetState estado = nClientDataSet().State();
    return !FManutencaoCFOP && (estado == dsEdit || estado == dsInsert);
}

int TVorbDMLctoFisImposto::codigoCFOP() const {
    return nClientDataSet().FieldByName(u"CodigoCFOP").AsInteger();
}

QString TVorbDMLctoFisImposto::chavePK(const QVariant& tipo, const QVariant& cfop, const QVariant& aliquota) {
    return u"%1;%2;%3"_s.arg(tipo.toInt()).arg(cfop.toInt()).arg(aliquota.toDouble(), 0, 'g', 15);
}

// ---- Person and establishment ----

void TVorbDMLctoFisImposto::SetCodigoPessoa(double codigo) {
    FCodigoPessoa = codigo;
    CarregarDadosPessoa();
}

void TVorbDMLctoFisImposto::CarregarDadosPessoa() {
    if (FCodigoPessoa == FOldCodigoPessoa) return;
    FEstadoFornecedor.clear();
    FFornecedorNacional = true;
    FAliqExterna = 0;
    FAliqInterna = 0;
    FInscrEstad.clear();
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select E.SIGLAESTADO ,E.ESTADOBRASIL ,E.ALIQICMSINTERNA ,E.ALIQICMSEXTERNA ,P.INSCRESTAD "
        ",P.INSCRPROD from ESTADO E join PESSOA P on P.SIGLAESTADO = E.SIGLAESTADO  where CODIGOPESSOA "
        "= "_s +
        Nutil::ValorParaSQL(static_cast<qint64>(FCodigoPessoa)));
    if (cursor->next()) {
        FEstadoFornecedor = cursor->value(0).toString();
        FFornecedorNacional = cursor->value(1).toString() == u"1"_s;
        FAliqInterna = cursor->value(2).toDouble();
        FAliqExterna = cursor->value(3).toDouble();
        if (temInscricao(cursor->value(4)))
            FInscrEstad = cursor->value(4).toString();
        else if (temInscricao(cursor->value(5)))
            FInscrEstad = cursor->value(5).toString();
    }
    FOldCodigoPessoa = FCodigoPessoa;
}

QString TVorbDMLctoFisImposto::EstadoFornecedor() {
    CarregarDadosPessoa();
    return FEstadoFornecedor;
}

bool TVorbDMLctoFisImposto::FornecedorNacional() {
    CarregarDadosPessoa();
    return FFornecedorNacional;
}

double TVorbDMLctoFisImposto::AliqExterna() {
    CarregarDadosPessoa();
    return FAliqExterna;
}

double TVorbDMLctoFisImposto::AliqInterna() {
    CarregarDadosPessoa();
    return FAliqInterna;
}

QString TVorbDMLctoFisImposto::InscrEstad() {
    CarregarDadosPessoa();
    return FInscrEstad;
}

QString TVorbDMLctoFisImposto::EstadoEstab() {
    const TnClientDataSet& cds = nClientDataSet();
    const QString chave =
        cds.FieldByName(u"CodigoEmpresa").AsString() + u';' + cds.FieldByName(u"CodigoEstab").AsString();
    if (FEstadoEstab.isEmpty() || chave != FChaveEstadoEstab) {
        FChaveEstadoEstab = chave;
        FEstadoEstab =
            TnDMSQLDataSet::PegarValorCampo(
                u"ESTAB"_s, u"SIGLAESTADO"_s,
                Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CodigoEmpresa").Value()) +
                    u" and "_s +
                    Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, cds.FieldByName(u"CodigoEstab").Value()))
                .toString();
    }
    return FEstadoEstab;
}

void TVorbDMLctoFisImposto::InicializarFlags() {
    // An import keeps what it read of the supplier and the establishment from one document to
    // the next: both are keyed by their codes and read again when a document names others.
    if (Importacao()) return;
    FOldCodigoPessoa = -1;
    FEstadoEstab.clear();
    FEstadoFornecedor.clear();
    FFornecedorNacional = true;
    FAliqExterna = 0;
    FAliqInterna = 0;
}

// ---- Configuration ----

QString TVorbDMLctoFisImposto::CarregarCfgCFOPString(const QString& _ACampo) {
    const TnClientDataSet& cds = nClientDataSet();
    return ControleCFOP().AsString(cds.FieldByName(u"CodigoEmpresa").AsInteger(),
                                   cds.FieldByName(u"CodigoEstab").AsInteger(), codigoCFOP(), _ACampo);
}

int TVorbDMLctoFisImposto::CarregarCfgCFOPInteger(const QString& _ACampo) {
    const TnClientDataSet& cds = nClientDataSet();
    return ControleCFOP().AsInteger(cds.FieldByName(u"CodigoEmpresa").AsInteger(),
                                    cds.FieldByName(u"CodigoEstab").AsInteger(), codigoCFOP(), _ACampo);
}

double TVorbDMLctoFisImposto::CarregarCfgCFOPFloat(const QString& _ACampo) {
    const TnClientDataSet& cds = nClientDataSet();
    return ControleCFOP().AsFloat(cds.FieldByName(u"CodigoEmpresa").AsInteger(),
                                  cds.FieldByName(u"CodigoEstab").AsInteger(), codigoCFOP(), _ACampo);
}

bool TVorbDMLctoFisImposto::CarregarCfgCFOPBoolean(const QString& _ACampo) {
    const TnClientDataSet& cds = nClientDataSet();
    return ControleCFOP().AsBoolean(cds.FieldByName(u"CodigoEmpresa").AsInteger(),
                                    cds.FieldByName(u"CodigoEstab").AsInteger(), codigoCFOP(), _ACampo);
}

bool TVorbDMLctoFisImposto::ChecarTabCtbRetido(int codigoEmpresa, int codigoEstab, int codigoCFOP) {
    if (FOrigemLcto != u'A') return true;
    TVorbDMDigitacaoCFOP& cfop = ControleCFOP();
    const auto apura = [&](const char* flag) {
        return cfop.AsBoolean(codigoEmpresa, codigoEstab, codigoCFOP, QLatin1String(flag));
    };
    const auto temTabela = [&](const char* campo) {
        return cfop.ProcurarTabCtbCFOP(codigoEmpresa, codigoEstab, codigoCFOP, QLatin1String(campo)) != 0;
    };
    // Each withheld tax the CFOP assesses needs the table that posts it; PIS, COFINS and CSLL go
    // together.
    for (const auto& [flag, tabela] : {std::pair{"ApuraIRRFRet", "CODIGOTABCTBFISIRRFRET"},
                                       std::pair{"ApuraIRPJRet", "CODIGOTABCTBFISIRPJRET"},
                                       std::pair{"ApuraINSSRet", "CODIGOTABCTBFISINSSRET"},
                                       std::pair{"ApuraISSQNRet", "CODIGOTABCTBFISISSQNRET"}})
        if (apura(flag) && !temTabela(tabela)) return false;
    if (apura("ApuraPISCOFINSCSLLRet"))
        for (const char* tabela :
             {"CODIGOTABCTBFISPISRET", "CODIGOTABCTBFISCOFINSRET", "CODIGOTABCTBFISCSLLRET"})
            if (!temTabela(tabela)) return false;
    return true;
}

void TVorbDMLctoFisImposto::ConfigurarCampo(const TnSender& sender) {
    TnDMClientDataSet::ConfigurarCampo(sender);
    const TnClientDataSet& cds = nClientDataSet();
    EdEnabledField(u"ValorExValorAdicional"_s,
                   CarregarCfgCFOPInteger(u"ExValorAdicional"_s) != 0 &&
                       CarregarCfgCFOPString(u"RegraBaseExValorAdicional"_s).isEmpty());
    EdEnabledField(
        u"CodigoTabCtbFis"_s,
        ControleEstab().AsInteger(cds.FieldByName(u"CodigoEmpresa").AsInteger(),
                                  cds.FieldByName(u"CodigoEstab").AsInteger(), u"Contabiliza"_s) != 0);
    CarregarCfgDigitacao();
}

void TVorbDMLctoFisImposto::CarregarCfgDigitacao() {
    const QString empresa = Nutilutil::PegarValorExternalVar(u"gCodigoEmpresa"_s);
    const QString estab = Nutilutil::PegarValorExternalVar(u"gCodigoEstab"_s);
    const QString chave = empresa + u';' + estab;
    if (chave == FChaveCfgDigitacao) return;
    const QVariant digitos = TnDMSQLDataSet::PegarValorCampo(
        u"CFGESTABFIS"_s, FOrigemLcto == u'A' ? u"DIGLCTOFISENT"_s : u"DIGLCTOFISSAI"_s,
        u"CODIGOEMPRESA = "_s + Nutil::ValorParaSQL(empresa.toInt()) + u" and CODIGOESTAB = "_s +
            Nutil::ValorParaSQL(estab.toInt()));
    const QString texto = digitos.toString();
    const auto ignorar = [&](char digito) {
        return !digitos.isNull() && !texto.contains(QLatin1Char(digito));
    };
    FIgnorarBaseCalculoICMS = ignorar('1');
    FIgnorarAliquotaICMS = ignorar('2');
    FIgnorarValorImpostoICMS = ignorar('3');
    FIgnorarIsentasICMS = ignorar('4');
    FIgnorarOutrasICMS = ignorar('5');
    FChaveCfgDigitacao = chave;
}

// ---- External values ----

void TVorbDMLctoFisImposto::InicializarValoresExternos() {
    FValorExternoAtualizado = false;
    FApuraFunRural = FApuraIPI = FBloquearIPI = false;
    FCFOPTransporte = FCFOPEnergiaEletrica = FCFOPComunicacao = false;
    FCFOPcomIPI = 0;
    FTotalValorContabil = FTotalValorContabilICMS = FTotalValorContabilISS = FTotalValorContabilIPI = 0;
    FTotalValorImpostoICMS = FTotalValorImpostoISS = FTotalValorIsentasICMS = FTotalValorIsentasISS = 0;
    FTotalValorOutrasICMS = FTotalValorOutrasISS = 0;
}

void TVorbDMLctoFisImposto::AtualizarValoresExternos() {
    const TnClientDataSet& grade = nClientDataSet();
    if (FValorExternoAtualizado || grade.State() == dsEdit || grade.State() == dsInsert || !Aberto()) return;
    InicializarValoresExternos();
    const auto linhas = Nutildb::CloneCDS(grade);
    std::vector<TnBookmark> ordem;
    for (linhas->First(); !linhas->Eof(); linhas->Next()) ordem.push_back(linhas->Bookmark());
    QSet<QString> cfopsIPI;
    // From the last line to the first, so that the topmost CFOP with IPI is the one kept.
    for (auto it = ordem.rbegin(); it != ordem.rend(); ++it) {
        linhas->GotoBookmark(*it);
        const int empresa = linhas->FieldByName(u"CodigoEmpresa").AsInteger();
        const int estab = linhas->FieldByName(u"CodigoEstab").AsInteger();
        const int cfop = linhas->FieldByName(u"CodigoCFOP").AsInteger();
        const int tipo = linhas->FieldByName(u"TipoImposto").AsInteger();
        const double contabil = linhas->FieldByName(u"ValorContabilImposto").AsFloat();
        const double imposto = linhas->FieldByName(u"ValorImposto").AsFloat();
        const double isentas = linhas->FieldByName(u"IsentasImposto").AsFloat();
        const double outras = linhas->FieldByName(u"OutrasImposto").AsFloat();
        TVorbDMDigitacaoCFOP& configuracao = ControleCFOP();
        if (configuracao.AsBoolean(empresa, estab, cfop, u"ApuraIPI"_s)) {
            FApuraIPI = true;
            FCFOPcomIPI = cfop;
            cfopsIPI.insert(QString::number(cfop).left(4));
            if (tipo == 1) FTotalValorContabilIPI += linhas->FieldByName(u"BaseCalculoImposto").AsFloat();
        }
        if (configuracao.AsBoolean(empresa, estab, cfop, u"ApuraFunRural"_s)) FApuraFunRural = true;
        const int cfop4 = QString::number(cfop).left(4).toInt();
        if (!FCFOPTransporte) ChecarCFOPTransporte(cfop4);
        if (!FCFOPEnergiaEletrica) ChecarCFOPEnergiaEletrica(cfop4);
        if (!FCFOPComunicacao) ChecarCFOPComunicacao(cfop4);
        FTotalValorContabil += contabil;
        const bool icms = tipo == 1 || tipo == 3;
        const bool iss = tipo == 2 || tipo == 3;
        if (icms) FTotalValorContabilICMS += contabil;
        if (iss) FTotalValorContabilISS += contabil;
        if (tipo == 1) {
            FTotalValorImpostoICMS += imposto;
            FTotalValorIsentasICMS += isentas;
        }
        if (iss) {
            FTotalValorImpostoISS += imposto;
            FTotalValorIsentasISS += isentas;
            FTotalValorOutrasISS += outras;
        }
        // An ISS/ICMS line books its whole accounting value as other ICMS.
        if (icms) FTotalValorOutrasICMS += outras;
        if (tipo == 3) FTotalValorOutrasICMS += contabil;
    }
    FBloquearIPI = cfopsIPI.size() > 1;
    FValorExternoAtualizado = true;
}

#define VORB_VALOR_EXTERNO(Tipo, Nome)   \
    Tipo TVorbDMLctoFisImposto::Nome() { \
        AtualizarValoresExternos();      \
        return F##Nome;                  \
    }
VORB_VALOR_EXTERNO(double, TotalValorContabil)
VORB_VALOR_EXTERNO(double, TotalValorContabilICMS)
VORB_VALOR_EXTERNO(double, TotalValorContabilISS)
VORB_VALOR_EXTERNO(double, TotalValorContabilIPI)
VORB_VALOR_EXTERNO(double, TotalValorImpostoICMS)
VORB_VALOR_EXTERNO(double, TotalValorImpostoISS)
VORB_VALOR_EXTERNO(double, TotalValorIsentasICMS)
VORB_VALOR_EXTERNO(double, TotalValorIsentasISS)
VORB_VALOR_EXTERNO(double, TotalValorOutrasICMS)
VORB_VALOR_EXTERNO(double, TotalValorOutrasISS)
VORB_VALOR_EXTERNO(bool, ApuraIPI)
VORB_VALOR_EXTERNO(bool, ApuraFunRural)
VORB_VALOR_EXTERNO(int, CFOPcomIPI)
VORB_VALOR_EXTERNO(bool, BloquearIPI)
VORB_VALOR_EXTERNO(bool, CFOPTransporte)
VORB_VALOR_EXTERNO(bool, CFOPEnergiaEletrica)
VORB_VALOR_EXTERNO(bool, CFOPComunicacao)
#undef VORB_VALOR_EXTERNO

void TVorbDMLctoFisImposto::ChecarCFOPTransporte(int _ACodigoCFOP) {
    const QList<int>& lista =
        FOrigemLcto == u'A' ? Vorbsconsts::LstCFOPTransporteEnt() : Vorbsconsts::LstCFOPTransporteSai();
    FCFOPTransporte = lista.contains(_ACodigoCFOP);
}

void TVorbDMLctoFisImposto::ChecarCFOPEnergiaEletrica(int _ACodigoCFOP) {
    FCFOPEnergiaEletrica =
        FOrigemLcto == u'B' && Vorbsconsts::LstCFOPEnergiaEletrica().contains(_ACodigoCFOP);
}

void TVorbDMLctoFisImposto::ChecarCFOPComunicacao(int _ACodigoCFOP) {
    FCFOPComunicacao = Vorbsconsts::LstCFOPComunicacao().contains(_ACodigoCFOP);
}

void TVorbDMLctoFisImposto::AtualizarPK() {
    FChavesPK.clear();
    if (!Aberto()) return;
    const auto linhas = Nutildb::CloneCDS(nClientDataSet());
    for (linhas->First(); !linhas->Eof(); linhas->Next())
        FChavesPK.insert(chavePK(linhas->FieldByName(u"TipoImposto").Value(),
                                 linhas->FieldByName(u"CodigoCFOP").Value(),
                                 linhas->FieldByName(u"AliqImposto").Value()));
}

// ---- Validation ----

void TVorbDMLctoFisImposto::perguntarOuAbortar(const QString& pergunta, const QString& campoFoco) {
    if (Ndialogs::nMessageDlg(pergunta, Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao(), 0) == 0)
        return;
    if (!campoFoco.isEmpty()) EdFocusedField(campoFoco);
    Abort();
}

void TVorbDMLctoFisImposto::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    if (!PodeInteragir() || FManutencaoCFOP) return;
    if (!CarregarCfgCFOPBoolean(u"ApuraICMS"_s) && !CarregarCfgCFOPBoolean(u"ApuraISS"_s)) return;
    for (const char* campo : {"ValorContabilImposto", "BaseCalculoImposto", "AliqImposto", "ValorImposto",
                              "IsentasImposto", "OutrasImposto"})
        if (TnField& field = dataSet.FieldByName(QLatin1String(campo)); field.IsNull()) field.SetAsFloat(0);
    const auto valor = [&](QStringView campo) { return dataSet.FieldByName(campo).AsFloat(); };
    const double diferenca = Nutil::RoundValor(
        valor(u"ValorContabilImposto") - (valor(u"BaseCalculoImposto") + valor(u"IsentasImposto") +
                                          valor(u"OutrasImposto") + valor(u"ValorExValorAdicional")),
        2);
    if (diferenca != 0)
        perguntarOuAbortar(
            u"O resultado da expressão Valor Contábil - (Base Cálculo + Isentas + "
            "Outras + Exclusão do Valor Adicionado) resulta em valor diferente de "
            "zero. Confirma os valores?"_s,
            u"BaseCalculoImposto"_s);
}

void TVorbDMLctoFisImposto::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const int cfop = codigoCFOP();
    if (cfop == 0) throw EnField(u"CodigoCFOP"_s, u"É obrigatório o preenchimento da natureza."_s);
    const bool digitando = !Importacao() && !FManutencaoCFOP;
    if (digitando) ChecarNaturezaSemExtensao(cfop);
    ChecarTabelaContabilUsuario(cfop, digitando);
    if (!FManutencaoCFOP) {
        ChecarNaturezaDuplicada(cfop);
        ChecarImpostoDaNatureza();
    }
    ChecarCFOPDoLivro(cfop);
    if (!FManutencaoCFOP) ConfirmarGrupoCFOPPessoa(cfop);
    ChecarContabilizacaoOnline();
    if (!FManutencaoCFOP) ZerarAliquotaETabelaSemValor();
    if (!Importacao() && !FManutencaoCFOP) ChecarTabelaDaNatureza(cfop);
}

// Typists may need the right to use a CFOP without its extension (1102 instead of 1.102.001).
void TVorbDMLctoFisImposto::ChecarNaturezaSemExtensao(int cfop) {
    if (QString::number(cfop).size() != 4 || temDireito(u"DireitoLctoNaturezaSemExtensao"_s)) return;
    const QString formatado = Vorbsfuncoes_u::FormatarCFOP(cfop);
    throw EnField(u"CodigoCFOP"_s,
                  u"Este usuário não tem permissão para efetuar lançamentos com "
                  "naturezas sem extensão.\r\nEx: para "_s +
                      formatado + u" utilize "_s + formatado + u".001"_s);
}

// Withheld taxes without their tables are posted by the withheld entry, not by this line; other
// lines with values follow the user's rights on the accounting table.
void TVorbDMLctoFisImposto::ChecarTabelaContabilUsuario(int cfop, bool digitando) {
    TnClientDataSet& cds = nClientDataSet();
    const auto valor = [&](QStringView campo) { return cds.FieldByName(campo).AsFloat(); };
    TnField& tabela = cds.FieldByName(u"CodigoTabCtbFis");
    const bool temValores = valor(u"ValorContabilImposto") + valor(u"BaseCalculoImposto") +
                                valor(u"OutrasImposto") + valor(u"IsentasImposto") !=
                            0;
    const bool entrada = FOrigemLcto == u'A';
    if (digitando && entrada &&
        !ChecarTabCtbRetido(cds.FieldByName(u"CodigoEmpresa").AsInteger(),
                            cds.FieldByName(u"CodigoEstab").AsInteger(), cfop)) {
        if (!tabela.IsNull() &&
            Ndialogs::nMessageDlg(u"Para a CFOP "_s + QString::number(cfop) +
                                      u" o correto é contabilizar através do lançamento de entrada "
                                      "retido. Confirma valores?"_s,
                                  Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao(), 0) != 0)
            tabela.Clear();
    } else if (digitando && temValores) {
        // Users bound to the CFOP's table, or to always name one.
        if (!temDireito(u"DireitoLctoNaturezaOutTabCtb"_s) &&
            tabela.AsInteger() != CarregarCfgCFOPInteger(u"CodigoTabCtbFisVlrContabil"_s))
            throw EnError(
                u"Usuário sem permisão para lançar uma CFOP com a tabela contábil diferente da configurada!"_s);
        if (tabela.IsNull() && !temDireito(u"DireitoLctoSemTabelaContabil"_s))
            throw EnField(u"CodigoTabCtbFis"_s,
                          u"Este usuário não tem permissão para efetuar lançamentos sem "
                          "informar a tabela contábil."_s);
    }
}

// One line per tax kind, CFOP and rate.
void TVorbDMLctoFisImposto::ChecarNaturezaDuplicada(int cfop) {
    TnClientDataSet& cds = nClientDataSet();
    const QString chave =
        chavePK(cds.FieldByName(u"TipoImposto").Value(), cfop, cds.FieldByName(u"AliqImposto").Value());
    const bool chaveNova = cds.State() == dsInsert || chave != FChaveEmEdicao;
    if (chaveNova && FChavesPK.contains(chave))
        throw EnField(u"CodigoCFOP"_s, u"Esta natureza e Alíquota estão duplicados para este Imposto!"_s);
}

// The line's tax kind must be one the CFOP assesses.
void TVorbDMLctoFisImposto::ChecarImpostoDaNatureza() {
    const bool icms = CarregarCfgCFOPBoolean(u"ApuraICMS"_s);
    const bool iss = CarregarCfgCFOPBoolean(u"ApuraISS"_s);
    const int tipo = nClientDataSet().FieldByName(u"TipoImposto").AsInteger();
    const QString campoCFOP = u"CodigoCFOP"_s;
    if (icms && !iss && tipo == 2) throw EnField(campoCFOP, u"Esta natureza não apura ISS!"_s);
    if (iss && !icms && tipo == 1) throw EnField(campoCFOP, u"Esta natureza não apura ICMS."_s);
    if (!(icms && iss) && tipo == 3) throw EnField(campoCFOP, u"Esta natureza não apura ICMS e ISS."_s);
}

// Entries take CFOPs 1-3, exits 5-7.
void TVorbDMLctoFisImposto::ChecarCFOPDoLivro(int cfop) {
    const QChar primeiro = QString::number(cfop).at(0);
    const QString campoCFOP = u"CodigoCFOP"_s;
    if (FOrigemLcto == u'A' && (primeiro == u'5' || primeiro == u'6' || primeiro == u'7'))
        throw EnField(campoCFOP, u"Código de Operação Fiscal (CFOP) inválido para Entradas."_s);
    if (FOrigemLcto != u'A' && (primeiro == u'1' || primeiro == u'2' || primeiro == u'3'))
        throw EnField(campoCFOP, u"Código de Operação Fiscal (CFOP) inválido para Saídas."_s);
}

// The CFOP's group must match where the person is: abroad, another state or the same state; an
// exit's interstate CFOPs for contributors or not are confirmed.
void TVorbDMLctoFisImposto::ConfirmarGrupoCFOPPessoa(int cfop) {
    const QString textoCFOP = QString::number(cfop);
    const QChar primeiro = textoCFOP.at(0);
    if (primeiro == u'8' || primeiro == u'9') return;
    const bool entrada = FOrigemLcto == u'A';
    const int n = textoCFOP.left(4).toInt();
    const QString quem = entrada ? u"fornecedor"_s : u"cliente"_s;
    const int base = entrada ? 1000 : 5000;
    bool confirmado = true;
    const auto perguntar = [&](const QString& texto) {
        if (Ndialogs::nMessageDlg(texto, Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao(), 0) !=
            0)
            confirmado = false;
    };
    const auto fora = [&](int inicio) { return n < inicio || n > inicio + 999; };
    const auto faixa = [](int inicio) { return u"%1.000 até %1.999"_s.arg(inicio / 1000); };
    if (!FornecedorNacional()) {
        if (fora(base + 2000))
            perguntar(
                u"Estado do %1 é exterior. As naturezas de operações com o exterior são "
                "representadas pelos CFOPs %2. Confirma essa CFOP?"_s.arg(quem, faixa(base + 2000)));
    } else if (EstadoFornecedor() != EstadoEstab()) {
        if (fora(base + 1000))
            perguntar(
                u"Estado do %1 diferente do Estado da empresa. As naturezas de operações "
                "interestaduais são representadas pelos CFOPs %2. Confirma essa CFOP?"_s.arg(
                    quem, faixa(base + 1000)));
    } else if (fora(base)) {
        perguntar(
            u"Estado do %1 igual ao Estado da empresa. As naturezas de operações dentro "
            "do Estado são representadas pelos CFOPs %2. Confirma essa CFOP?"_s.arg(quem, faixa(base)));
    }
    if (!entrada) {
        const bool contribuinte = !InscrEstad().isEmpty();
        if (contribuinte && (n == 6107 || n == 6108 || n == 6258 || n == 6307 || n == 6357))
            perguntar(
                u"Confirma utilização das CFOPs 6.107, 6.108, 6.258, 6.307 ou 6.357 para contribuintes?"_s);
        if (!contribuinte && n == 6102)
            perguntar(
                u"Operações a não contribuintes de outros estados deverão ser escriturados "
                "pelas naturezas de operação: 6.107, 6.108, 6.258, 6.307 ou 6.357. "
                "Confirma a natureza utilizada?"_s);
    }
    if (!confirmado) {
        EdFocusedField(u"CodigoCFOP"_s);
        Abort();
    }
}

// Online posting: a user limited in the accounting module may not change a posted document. The
// posting establishment is the document's SCP branch when it names one.
void TVorbDMLctoFisImposto::ChecarContabilizacaoOnline() {
    TnClientDataSet& cds = nClientDataSet();
    TnField& tabela = cds.FieldByName(u"CodigoTabCtbFis");
    if (!FManutencaoCFOP && FDataSetMain && FDataSetMain->State() == dsEdit && !tabela.IsNull() &&
        ControleEstab().AsInteger(cds.FieldByName(u"CodigoEmpresa").AsInteger(), EstabContabilizacao(),
                                  u"Contabiliza"_s) == 2) {
        TnClientDataSet& documento = *FDataSetMain;
        const QString limite = Ndmcontroleusuario_u::ControleUsuario().ValidarAcaoUsuarioContabil(
            [&documento](const QString& nome) {
                const TnField* f = documento.FindField(nome);
                return f ? f->Value() : QVariant();
            },
            u"DataLctoFis"_s, EstabContabilizacao());
        if (!limite.isEmpty())
            for (int i = 2; i < cds.FieldCount(); ++i) {
                const TnField& campo = cds.Fields(i);
                if (campo.FieldKind() == fkLookup || campo.IsNull()) continue;
                const QVariant antes =
                    cds.State() == dsEdit ? FLinhaEmEdicao.value(campo.FieldName().toUpper()) : QVariant();
                if (!vorb::field_value::nulo(antes) && antes == campo.Value()) continue;
                throw EnField(campo.FieldName(),
                              u"Na contabilização Online, sendo o usuário limitado no módulo da "
                              "Contabilidade, não é possível alterar os dados do documento "
                              "fiscal contabilizado.\r\n"_s +
                                  limite);
            }
    }
}

int TVorbDMLctoFisImposto::EstabContabilizacao() const {
    const TnField* scp = FDataSetMain ? FDataSetMain->FindField(u"CODIGOESTABSCP") : nullptr;
    return scp && !scp->IsNull() ? scp->AsInteger()
                                 : nClientDataSet().FieldByName(u"CodigoEstab").AsInteger();
}

// A line without base and tax value carries no rate; one without accounting value no table.
void TVorbDMLctoFisImposto::ZerarAliquotaETabelaSemValor() {
    TnClientDataSet& cds = nClientDataSet();
    const auto valor = [&](QStringView campo) { return cds.FieldByName(campo).AsFloat(); };
    TnField& tabela = cds.FieldByName(u"CodigoTabCtbFis");
    if (zero(valor(u"BaseCalculoImposto")) && zero(valor(u"ValorImposto")))
        cds.FieldByName(u"AliqImposto").SetAsFloat(0);
    if (zero(valor(u"ValorContabilImposto")) && !tabela.IsNull()) tabela.Clear();
}

// The tables a CFOP allows; a CFOP without any allows every table.
void TVorbDMLctoFisImposto::ChecarTabelaDaNatureza(int cfop) {
    TnClientDataSet& cds = nClientDataSet();
    TnField& tabela = cds.FieldByName(u"CodigoTabCtbFis");
    if (tabela.IsNull() || !EsquemaRegistrado().definicao(u"CFOPTABCTBFIS"_s)) return;
    const int empresa = cds.FieldByName(u"CodigoEmpresa").AsInteger();
    const int estab = cds.FieldByName(u"CodigoEstab").AsInteger();
    QStringList permitidas;
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select C.CODIGOTABCTBFIS from CFOPTABCTBFIS C where C.CODIGOEMPRESA = "_s +
        Nutil::ValorParaSQL(empresa) + u" and C.CODIGOESTAB = "_s + Nutil::ValorParaSQL(estab) +
        u" and C.CODIGOCFOP = "_s + Nutil::ValorParaSQL(cfop) + u" order by C.CODIGOTABCTBFIS"_s);
    while (cursor->next()) permitidas << cursor->value(0).toString();
    if (!permitidas.isEmpty() && !permitidas.contains(tabela.AsString()))
        throw EnField(u"CodigoTabCtbFis"_s,
                      u"Tabela contábil inválida!\r\nTabela contábil fora do intervalo "
                      "definido pela Natureza."_s);
}

void TVorbDMLctoFisImposto::ValidarDadoExternoLcto() {
    if (Nutil::EhCloud()) return;
    if (nClientDataSet().IsEmpty())
        throw EnField(u"CodigoCFOP"_s, u"É obrigatório detalhar ao menos um tipo de imposto."_s);
    const double documento = FDataSetMain ? FDataSetMain->FieldByName(u"VALORCONTABIL").AsFloat() : FTotalNF;
    if (Nutil::RoundValor(TotalValorContabil() - documento, 2) != 0 &&
        Ndialogs::nMessageDlg(u"O Valor Contábil do Documento Fiscal é diferente do total de "
                              "lançamentos de ICMS e/ou ISS. Confirma os valores?"_s,
                              Ndialogs::TipoDialogo::Erro, Ndialogs::BotoesSimNao(), 0) != 0)
        Abort();
    if (BloquearIPI())
        throw EnField(u"CodigoCFOP"_s,
                      u"Não é possível lançar duas Naturezas que apurem IPI no mesmo lançamento.\r\n"
                      "É necessário separar o lançamento para cada Natureza que apure IPI"_s);
}

// While the document is not fully distributed, a new line opens with the CFOP and kind of the
// line just posted.
void TVorbDMLctoFisImposto::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterPost(dataSet);
    FCopiarValor.clear();
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        FCopiarValor.insert(dataSet.Fields(i).FieldName(), dataSet.Fields(i).Value());
    if (FAoGravarLinha) FAoGravarLinha(*this);
    InicializarValoresExternos();
    if (FManutencaoCFOP) {
        SetAutoInsert(false);
        return;
    }
    AtualizarPK();
    TotalizarCDSTotal();
    const bool falta = Nutil::RoundValor(FTotalNF - TotalValorContabil(), 2) != 0;
    SetAutoInsert(falta);
    FOldCodigoCFOP = falta ? dataSet.FieldByName(u"CodigoCFOP").AsInteger() : 0;
    FOldTipoImposto = falta ? dataSet.FieldByName(u"TipoImposto").AsInteger() : 0;
}

void TVorbDMLctoFisImposto::CopiarValor() {
    TnClientDataSet& cds = nClientDataSet();
    for (int i = 0; i < cds.FieldCount(); ++i) {
        TnField& campo = cds.Fields(i);
        const auto valor = FCopiarValor.constFind(campo.FieldName());
        if (!campo.Definicao() || !campo.Definicao()->CopiarValor() || valor == FCopiarValor.constEnd())
            continue;
        if (cds.State() == dsBrowse) {
            if (cds.IsEmpty())
                cds.Append();
            else
                cds.Edit();
        }
        EdEnabledField(campo.FieldName(), true);
        campo.SetValue(*valor);
    }
}

void TVorbDMLctoFisImposto::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    const auto preencher = [&](const QString& campo, int selecao) {
        TnField& linha = dataSet.FieldByName(campo);
        if (!linha.IsNull()) return;
        const TnField* doDocumento =
            FDataSetMain && FDataSetMain->State() != dsInactive ? FDataSetMain->FindField(campo) : nullptr;
        if (doDocumento && !doDocumento->IsNull())
            linha.SetValue(doDocumento->Value());
        else if (selecao != 0)
            linha.SetAsInteger(selecao);
    };
    preencher(u"CodigoEmpresa"_s, TVorbDMLctoFisDigCFOP::GetCodigoEmpresaSelecao());
    preencher(u"CodigoEstab"_s, TVorbDMLctoFisDigCFOP::GetCodigoEstabSelecao());
}

void TVorbDMLctoFisImposto::nClientDataSetAfterInsert(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterInsert(dataSet);
    SetAutoInsert(false);
    if (FManutencaoCFOP) return;
    if (FOldCodigoCFOP != 0) {
        dataSet.FieldByName(u"CodigoCFOP").SetAsInteger(FOldCodigoCFOP);
        SelecionarConteudo(u"CodigoCFOP"_s);
        const bool icms = CarregarCfgCFOPBoolean(u"ApuraICMS"_s);
        const bool iss = CarregarCfgCFOPBoolean(u"ApuraISS"_s);
        int tipo = FOldTipoImposto;
        if (icms && iss)
            tipo = 3;
        else if (FOldTipoImposto == 1 && iss)
            tipo = 2;
        else if (FOldTipoImposto == 2 && icms)
            tipo = 1;
        if (tipo != 0) dataSet.FieldByName(u"TipoImposto").SetAsInteger(tipo);
    }
    FOldCodigoCFOP = 0;
    FOldTipoImposto = 0;
    SincronizarState();
}

void TVorbDMLctoFisImposto::nClientDataSetAfterDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterDelete(dataSet);
    InicializarValoresExternos();
    if (FManutencaoCFOP) return;
    AtualizarPK();
    TotalizarCDSTotal();
    SincronizarState();
}

void TVorbDMLctoFisImposto::nClientDataSetAfterCancel(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterCancel(dataSet);
    InicializarValoresExternos();
    if (FManutencaoCFOP) return;
    AtualizarPK();
    TotalizarCDSTotal();
}

void TVorbDMLctoFisImposto::nClientDataSetAfterEdit(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterEdit(dataSet);
    FChaveEmEdicao =
        chavePK(dataSet.FieldByName(u"TipoImposto").Value(), dataSet.FieldByName(u"CodigoCFOP").Value(),
                dataSet.FieldByName(u"AliqImposto").Value());
    for (const char* coluna : colunasTotais)
        FValoresEmEdicao.insert(QLatin1String(coluna), dataSet.FieldByName(QLatin1String(coluna)).AsFloat());
    FCFOPEmEdicao = dataSet.FieldByName(u"CodigoCFOP").AsInteger();
    FLinhaEmEdicao.clear();
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        FLinhaEmEdicao.insert(dataSet.Fields(i).FieldName().toUpper(), dataSet.Fields(i).Value());
    if (!FManutencaoCFOP) SincronizarState();
}

void TVorbDMLctoFisImposto::SincronizarState() {
    if (!FDataSetMain || FCupomFiscal) return;
    if (FDataSetMain->State() != dsEdit && FDataSetMain->State() != dsInsert) FDataSetMain->Edit();
}

void TVorbDMLctoFisImposto::TotalizarCDSTotal() {
    double somas[std::size(colunasTotais)] = {};
    if (Aberto()) {
        const auto linhas = Nutildb::CloneCDS(nClientDataSet());
        for (linhas->First(); !linhas->Eof(); linhas->Next())
            for (size_t i = 0; i < std::size(colunasTotais); ++i)
                somas[i] += linhas->FieldByName(QLatin1String(colunasTotais[i])).AsFloat();
    }
    FCdsTotal->Edit();
    for (size_t i = 0; i < std::size(colunasTotais); ++i)
        FCdsTotal->FieldByName(QLatin1String(colunasTotais[i])).SetAsFloat(Nutil::RoundValor(somas[i], 2));
    FCdsTotal->Post();
}

// While a line is typed its column's total moves by the change at once: the stored lines' sum,
// less the line's stored value, plus what is typed now.
void TVorbDMLctoFisImposto::TotalizarCDSTotalField(const TnField& field) {
    if (FManutencaoCFOP) return;
    const auto linhas = Nutildb::CloneCDS(nClientDataSet());
    double soma = 0;
    for (linhas->First(); !linhas->Eof(); linhas->Next())
        soma += linhas->FieldByName(field.FieldName()).AsFloat();
    const TnClientDataSet& grade = nClientDataSet();
    if (grade.State() == dsEdit) soma -= FValoresEmEdicao.value(field.FieldName());
    soma += field.AsFloat();
    FCdsTotal->Edit();
    FCdsTotal->FieldByName(field.FieldName()).SetAsFloat(Nutil::RoundValor(soma, 2));
    FCdsTotal->Post();
}

double TVorbDMLctoFisImposto::ValorAliqISSQN() {
    const TnClientDataSet& cds = nClientDataSet();
    int empresa = cds.FieldByName(u"CodigoEmpresa").AsInteger();
    int estab = cds.FieldByName(u"CodigoEstab").AsInteger();
    const QString chave = u"%1;%2"_s.arg(empresa).arg(estab);
    if (chave == FChaveConfigISSQN) return FValorAliqISSQN;
    if (empresa == 0) {
        empresa = Nutilutil::PegarValorExternalVar(u"gCodigoEmpresa"_s).toInt();
        estab = Nutilutil::PegarValorExternalVar(u"gCodigoEstab"_s).toInt();
    }
    TnUtilISSQN& issqn = ControleISSQN();
    issqn.LimparChave();
    issqn.Posicionar(empresa, estab, Ntipos::gDataInicialAtivo);
    FValorAliqISSQN = issqn.GetAliqISSQN().toDouble();
    FChaveConfigISSQN = chave;
    return FValorAliqISSQN;
}

// ---- Typing flow ----

namespace {
// The configuration's marker rate: the CFOP bears no such tax.
bool semImposto(double aliquota) {
    return Nutil::RoundValor(aliquota - 999.99, 2) == 0;
}
}  // namespace

double TVorbDMLctoFisImposto::diferenca() const {
    const TnClientDataSet& cds = nClientDataSet();
    return std::max(0.0, Nutil::RoundValor(cds.FieldByName(u"ValorContabilImposto").AsFloat() -
                                               cds.FieldByName(u"BaseCalculoImposto").AsFloat(),
                                           2));
}

void TVorbDMLctoFisImposto::focarExclusaoOuTabela() {
    EdFocusedField(exclusaoHabilitada() ? u"ValorExValorAdicional"_s : u"CodigoTabCtbFis"_s);
}

void TVorbDMLctoFisImposto::PrepararValorRegra() {
    const TnClientDataSet& cds = nClientDataSet();
    const auto valor = [&](const char* campo) { return cds.FieldByName(QLatin1String(campo)).AsFloat(); };
    const double contabil = valor("ValorContabilImposto");
    for (const QString& nome : TnDMRegraBaseCalculo::VariaveisFIS()) FDMRegra->SetValor(nome, 0);
    FDMRegra->SetValor(u"vlrContabil"_s, contabil);
    const auto imposto = [&](const QString& sufixo) {
        FDMRegra->SetValor(u"vlrCont"_s + sufixo, contabil);
        FDMRegra->SetValor(u"bs"_s + sufixo, valor("BaseCalculoImposto"));
        FDMRegra->SetValor(u"vlr"_s + sufixo, valor("ValorImposto"));
        FDMRegra->SetValor(u"ise"_s + sufixo, valor("IsentasImposto"));
        FDMRegra->SetValor(u"out"_s + sufixo, valor("OutrasImposto"));
    };
    switch (cds.FieldByName(u"TipoImposto").AsInteger()) {
        case 1:
            imposto(u"ICMS"_s);
            break;
        case 2:
            imposto(u"ISS"_s);
            break;
        case 3:
            // The ISS side takes the values; ICMS books the whole value as other.
            FDMRegra->SetValor(u"vlrContICMS"_s, contabil);
            FDMRegra->SetValor(u"outICMS"_s, contabil);
            imposto(u"ISS"_s);
            break;
        default:
            break;
    }
}

double TVorbDMLctoFisImposto::ExecutarFormula(const QString& _AFormula) {
    try {
        PrepararValorRegra();
        return FDMRegra->ExecutarFormulaFIS(_AFormula);
    } catch (const EnError& erro) {
        throw EnError(
            u"Ocorreu um problema ao executar a fórmula para este campo.\r\n"
            "Mensagem Original: "_s +
            erro.message());
    }
}

bool TVorbDMLctoFisImposto::PodePesquisarAliquota() const {
    const TnClientDataSet& cds = nClientDataSet();
    return !FManutencaoCFOP && cds.Active() && !(cds.IsEmpty() && cds.State() == dsBrowse) &&
           cds.FieldByName(u"TipoImposto").AsInteger() == 1;
}

void TVorbDMLctoFisImposto::AplicarAliquotaICMS(double percReducao, double aliquota, int destinoDiferenca) {
    if (!PodePesquisarAliquota()) return;
    TnClientDataSet& cds = nClientDataSet();
    if (cds.State() == dsBrowse) cds.Edit();
    TnField& base = cds.FieldByName(u"BaseCalculoImposto");
    if (percReducao != 0)
        base.SetAsFloat(Nutil::RoundValor(base.AsFloat() - base.AsFloat() * percReducao / 100, 2));
    cds.FieldByName(u"AliqImposto").SetAsFloat(aliquota);
    cds.FieldByName(u"ValorImposto").SetAsFloat(Nutil::RoundValor(base.AsFloat() * aliquota / 100, 2));
    const double contabil = cds.FieldByName(u"ValorContabilImposto").AsFloat();
    if (base.AsFloat() != contabil) {
        const bool paraOutras = destinoDiferenca == 1;
        cds.FieldByName(u"OutrasImposto").SetAsFloat(paraOutras ? contabil - base.AsFloat() : 0);
        cds.FieldByName(u"IsentasImposto").SetAsFloat(paraOutras ? 0 : contabil - base.AsFloat());
    }
    EdFocusedField(u"CodigoTabCtbFis"_s);
}

void TVorbDMLctoFisImposto::RecalcularValorImposto(TnField& field) {
    TnClientDataSet& cds = field.DataSet();
    TnField& valor = cds.FieldByName(u"ValorImposto");
    if (!PodeCalcular() || valor.IsNull()) return;
    Vorbsfuncoes_u::CalcularValorImposto(cds.FieldByName(u"BaseCalculoImposto"),
                                         cds.FieldByName(u"AliqImposto"), valor);
}

// A CFOP 1604 (the ICMS credit of fixed assets) carries only its tax value.
void TVorbDMLctoFisImposto::nClientDataSetCodigoCFOPChange(TnField& field) {
    if (FManutencaoCFOP) return;
    if (field.AsInteger() == 1604 && FOrigemLcto == u'A') zerarCreditoAtivo(field.DataSet());
    atualizarFlagsCFOP(field.AsInteger());
}

// The document's IPI, FunRural and CFOP-kind flags take in the CFOP being typed: added to those
// of the stored lines, or alone for the first line.
void TVorbDMLctoFisImposto::atualizarFlagsCFOP(int codigo) {
    const bool temLinhas = nClientDataSet().RecordCount() > 0;
    const bool ipi = CarregarCfgCFOPBoolean(u"ApuraIPI"_s);
    const bool funrural = CarregarCfgCFOPBoolean(u"ApuraFunRural"_s);
    const int cfop4 = QString::number(codigo).left(4).toInt();
    if (!temLinhas) {
        FApuraIPI = ipi;
        FCFOPcomIPI = ipi ? codigo : 0;
        FApuraFunRural = funrural;
        ChecarCFOPTransporte(cfop4);
        ChecarCFOPEnergiaEletrica(cfop4);
        ChecarCFOPComunicacao(cfop4);
        return;
    }
    if (ipi) {
        FApuraIPI = true;
        FCFOPcomIPI = codigo;
    }
    if (funrural) FApuraFunRural = true;
    if (!FCFOPTransporte) ChecarCFOPTransporte(cfop4);
    if (!FCFOPEnergiaEletrica) ChecarCFOPEnergiaEletrica(cfop4);
    if (!FCFOPComunicacao) ChecarCFOPComunicacao(cfop4);
}

void TVorbDMLctoFisImposto::zerarCreditoAtivo(TnClientDataSet& cds) {
    cds.FieldByName(u"TipoImposto").SetAsInteger(1);
    for (const char* campo :
         {"ValorContabilImposto", "BaseCalculoImposto", "AliqImposto", "IsentasImposto", "OutrasImposto"})
        cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
    if (exclusaoHabilitada()) cds.FieldByName(u"ValorExValorAdicional").SetAsFloat(0);
    EdFocusedField(u"ValorImposto"_s);
}

void TVorbDMLctoFisImposto::nClientDataSetCodigoCFOPDefIntExit(TnField& field) {
    TnClientDataSet& cds = field.DataSet();
    if (cds.State() != dsEdit && cds.State() != dsInsert) return;
    if (field.AsInteger() == 0) {
        // A new line left without CFOP in the grid is given up: the user goes on past the grid.
        const QObject* controle = EdFindFieldControl(field.FieldName());
        if (!FManutencaoCFOP && cds.State() == dsInsert && cds.RecordCount() > 0 && controle &&
            controle->inherits("QAbstractItemView")) {
            cds.Cancel();
            SelecionarProximoControl(u"CodigoTabCtbFis"_s);
        }
        return;
    }
    const bool icms = CarregarCfgCFOPBoolean(u"ApuraICMS"_s);
    const bool iss = CarregarCfgCFOPBoolean(u"ApuraISS"_s);
    if (icms || iss) ChecarConfigurarCampo(field);
    TnField& tipo = cds.FieldByName(u"TipoImposto");
    if (tipo.IsNull() || field.AsInteger() != FOldCFOP) {
        FOldCFOP = field.AsInteger();
        if (icms || iss) {
            tipo.SetAsInteger(icms && iss ? 3 : icms ? 1 : 2);
            EdFocusedField(u"ValorContabilImposto"_s);
        }
    }
    if (cds.FieldByName(u"ValorContabilImposto").AsFloat() != 0) SugerirTabCtb(false);
}

void TVorbDMLctoFisImposto::SugerirTabCtb(bool selecionar) {
    TnClientDataSet& cds = nClientDataSet();
    if (cds.State() != dsEdit && cds.State() != dsInsert) return;
    const int empresa = cds.FieldByName(u"CodigoEmpresa").AsInteger();
    const int estab = cds.FieldByName(u"CodigoEstab").AsInteger();
    if (!ChecarTabCtbRetido(empresa, estab, codigoCFOP())) return;
    if (ControleEstab().AsInteger(empresa, estab, u"Contabiliza"_s) == 0) return;
    if (cds.State() == dsEdit && codigoCFOP() == FCFOPEmEdicao) return;
    TnField& tabela = cds.FieldByName(u"CodigoTabCtbFis");
    if (const int configurada = CarregarCfgCFOPInteger(u"CodigoTabCtbFisVlrContabil"_s); configurada != 0) {
        tabela.SetAsInteger(configurada);
        if (selecionar) SelecionarConteudo(u"CodigoTabCtbFis"_s);
    } else {
        tabela.Clear();
    }
}

// The part of the document not distributed yet.
void TVorbDMLctoFisImposto::nClientDataSetValorContabilImpostoDefIntEnter(TnField& field) {
    if (!PodeCalcular() || !field.IsNull()) return;
    field.SetAsFloat(std::max(0.0, Nutil::RoundValor(FTotalNF - TotalValorContabil(), 2)));
    SelecionarConteudo(field.FieldName());
}

// A CFOP configured without ICMS (rate 999,99, base rule "0") sends the whole value to where its
// difference goes.
void TVorbDMLctoFisImposto::nClientDataSetValorContabilImpostoDefIntExit(TnField& field) {
    if (!PodeCalcular() || field.IsNull()) return;
    if (CarregarCfgCFOPString(u"CfgRegraBaseICMS"_s) != u"0"_s ||
        !semImposto(CarregarCfgCFOPFloat(u"CfgAliqICMS"_s)))
        return;
    TnClientDataSet& cds = field.DataSet();
    const auto zerarVazio = [&](const char* campo) {
        if (TnField& f = cds.FieldByName(QLatin1String(campo)); f.IsNull()) f.SetAsFloat(0);
    };
    for (const char* campo : {"BaseCalculoImposto", "AliqImposto", "ValorImposto"}) zerarVazio(campo);
    switch (CarregarCfgCFOPInteger(u"CfgDestinoDifICMS"_s)) {
        case 1:
            zerarVazio("OutrasImposto");
            if (exclusaoHabilitada()) zerarVazio("ValorExValorAdicional");
            EdFocusedField(u"IsentasImposto"_s);
            break;
        case 2:
            zerarVazio("IsentasImposto");
            if (exclusaoHabilitada()) zerarVazio("ValorExValorAdicional");
            EdFocusedField(u"OutrasImposto"_s);
            break;
        case 4:
            zerarVazio("IsentasImposto");
            zerarVazio("OutrasImposto");
            focarExclusaoOuTabela();
            break;
        default:
            break;
    }
}

void TVorbDMLctoFisImposto::nClientDataSetBaseCalculoImpostoDefIntEnter(TnField& field) {
    if (!PodeCalcular() || !field.IsNull()) return;
    TnClientDataSet& cds = field.DataSet();
    const double contabil = cds.FieldByName(u"ValorContabilImposto").AsFloat();
    if (FIgnorarBaseCalculoICMS || contabil == 0) {
        field.SetAsFloat(0);
        EdFocusedField(u"AliqImposto"_s);
        return;
    }
    const bool icms = cds.FieldByName(u"TipoImposto").AsInteger() == 1;
    const QString regra = CarregarCfgCFOPString(icms ? u"CfgRegraBaseICMS"_s : u"CfgRegraBaseISS"_s);
    field.SetAsFloat(regra.isEmpty() ? contabil : Nutil::RoundValor(ExecutarFormula(regra), 2));
    int destino = CarregarCfgCFOPInteger(icms ? u"CfgDestinoDifICMS"_s : u"CfgDestinoDifISS"_s);
    if (destino != 0 && cds.State() == dsInsert) {
        if (destino == 4 && exclusaoHabilitada() && CarregarCfgCFOPInteger(u"ExValorAdicional"_s) != 0) {
            cds.FieldByName(u"ValorExValorAdicional").SetAsFloat(0);
            destino = 3;
        }
        if (const double g = diferenca(); g > 0 && destino != 3) {
            cds.FieldByName(u"IsentasImposto").SetAsFloat(0);
            cds.FieldByName(u"OutrasImposto").SetAsFloat(0);
            if (destino == 1) cds.FieldByName(u"IsentasImposto").SetAsFloat(g);
            if (destino == 2) cds.FieldByName(u"OutrasImposto").SetAsFloat(g);
            if (destino == 4) cds.FieldByName(u"ValorExValorAdicional").SetAsFloat(g);
        }
    }
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisImposto::nClientDataSetAliqImpostoDefIntEnter(TnField& field) {
    if (!PodeCalcular() || !field.IsNull()) return;
    TnClientDataSet& cds = field.DataSet();
    if (FIgnorarAliquotaICMS) {
        field.SetAsFloat(0);
        EdFocusedField(u"ValorImposto"_s);
        return;
    }
    if (cds.FieldByName(u"ValorContabilImposto").AsFloat() == 0) {
        field.SetAsFloat(0);
        SelecionarConteudo(field.FieldName());
        return;
    }
    // A rate of 999,99 zeroes the tax and sends the difference where the CFOP says.
    const auto semTaxa = [&](int destino) {
        const double e = diferenca();
        for (const char* campo : {"AliqImposto", "ValorImposto", "IsentasImposto", "OutrasImposto"})
            cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
        if (destino == 2) {
            cds.FieldByName(u"OutrasImposto").SetAsFloat(e);
            EdFocusedField(u"OutrasImposto"_s);
        } else if (destino == 4 && exclusaoHabilitada()) {
            cds.FieldByName(u"ValorExValorAdicional").SetAsFloat(e);
            EdFocusedField(u"ValorExValorAdicional"_s);
        } else if (destino != 4) {
            cds.FieldByName(u"IsentasImposto").SetAsFloat(e);
            EdFocusedField(u"IsentasImposto"_s);
        }
    };
    if (cds.FieldByName(u"TipoImposto").AsInteger() == 1) {
        const double c = CarregarCfgCFOPFloat(u"CfgAliqICMS"_s);
        if (c != 0 && !semImposto(c)) {
            field.SetAsFloat(c);
            EdFocusedField(u"ValorImposto"_s);
        } else if (semImposto(c)) {
            semTaxa(CarregarCfgCFOPInteger(u"CfgDestinoDifICMS"_s));
        } else {
            const bool mesmoEstado = EstadoFornecedor() == EstadoEstab();
            if (mesmoEstado && AliqInterna() != 0) field.SetAsFloat(AliqInterna());
            if (!mesmoEstado && AliqExterna() != 0) field.SetAsFloat(AliqExterna());
            SelecionarConteudo(field.FieldName());
        }
        return;
    }
    const double d = CarregarCfgCFOPFloat(u"CfgAliqISS"_s);
    if (d != 0 && !semImposto(d)) {
        field.SetAsFloat(d);
        EdFocusedField(u"ValorImposto"_s);
    } else if (semImposto(d)) {
        semTaxa(CarregarCfgCFOPInteger(u"CfgDestinoDifISS"_s) == 2 ? 2 : 1);
    }
    if (field.IsNull()) {
        field.SetAsFloat(ValorAliqISSQN());
        SelecionarConteudo(field.FieldName());
    }
}

void TVorbDMLctoFisImposto::nClientDataSetValorImpostoDefIntEnter(TnField& field) {
    if (!PodeCalcular() || !field.IsNull()) return;
    TnClientDataSet& cds = field.DataSet();
    if (codigoCFOP() == 1604) return;
    if (!FIgnorarValorImpostoICMS && cds.FieldByName(u"AliqImposto").AsFloat() != 0) {
        Vorbsfuncoes_u::CalcularValorImposto(cds.FieldByName(u"BaseCalculoImposto"),
                                             cds.FieldByName(u"AliqImposto"), field);
        SelecionarConteudo(field.FieldName());
        return;
    }
    field.SetAsFloat(0);
    EdFocusedField(u"IsentasImposto"_s);
}

void TVorbDMLctoFisImposto::nClientDataSetIsentasImpostoDefIntEnter(TnField& field) {
    if (!PodeCalcular() || seguirSePreenchido(field, u"OutrasImposto"_s) || !field.IsNull()) return;
    if (FIgnorarIsentasICMS) {
        field.SetAsFloat(0);
        EdFocusedField(u"OutrasImposto"_s);
        return;
    }
    field.SetAsFloat(diferenca());
    if (field.AsFloat() != 0)
        SelecionarConteudo(field.FieldName());
    else
        EdFocusedField(u"OutrasImposto"_s);
}

void TVorbDMLctoFisImposto::nClientDataSetOutrasImpostoDefIntEnter(TnField& field) {
    if (!PodeCalcular()) return;
    if (!field.IsNull()) {
        if (!FFocoRecuando && field.DataSet().State() == dsInsert) focarExclusaoOuTabela();
        return;
    }
    if (FIgnorarOutrasICMS) {
        field.SetAsFloat(0);
        focarExclusaoOuTabela();
        return;
    }
    const TnClientDataSet& cds = field.DataSet();
    field.SetAsFloat(std::max(0.0, Nutil::RoundValor(cds.FieldByName(u"ValorContabilImposto").AsFloat() -
                                                         (cds.FieldByName(u"BaseCalculoImposto").AsFloat() +
                                                          cds.FieldByName(u"IsentasImposto").AsFloat()),
                                                     2)));
    if (field.AsFloat() != 0)
        SelecionarConteudo(field.FieldName());
    else
        focarExclusaoOuTabela();
}

void TVorbDMLctoFisImposto::nClientDataSetValorExValorAdicionalDefIntEnter(TnField& field) {
    if (!PodeCalcular() || !field.IsNull() || !exclusaoHabilitada()) return;
    const TnClientDataSet& cds = field.DataSet();
    const double resto = Nutil::RoundValor(
        cds.FieldByName(u"ValorContabilImposto").AsFloat() -
            (cds.FieldByName(u"BaseCalculoImposto").AsFloat() + cds.FieldByName(u"IsentasImposto").AsFloat() +
             cds.FieldByName(u"OutrasImposto").AsFloat()),
        2);
    field.SetAsFloat(std::max(0.0, resto));
    if (resto > 0)
        SelecionarConteudo(field.FieldName());
    else
        EdFocusedField(u"CodigoTabCtbFis"_s);
}

void TVorbDMLctoFisImposto::nClientDataSetCodigoCFOPDefIntEnter(TnField& field) {
    if (!FManutencaoCFOP) SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisImposto::nClientDataSetTipoImpostoDefIntEnter(TnField& field) {
    if (FManutencaoCFOP) return;
    const TnClientDataSet& cds = field.DataSet();
    if (codigoCFOP() == 1604)
        EdFocusedField(u"ValorImposto"_s);
    else if (cds.State() == dsInsert && cds.FieldByName(u"CodigoCFOP").IsNull())
        EdFocusedField(u"CodigoCFOP"_s);
}

void TVorbDMLctoFisImposto::nClientDataSetBaseCalculoImpostoDefIntExit(TnField& field) {
    if (!FManutencaoCFOP && field.IsNull()) EdFocusedField(u"ValorImposto"_s);
}

// Past the tax value the cursor skips what the CFOP's difference destination leaves at zero.
void TVorbDMLctoFisImposto::nClientDataSetValorImpostoDefIntExit(TnField& field) {
    if (!PodeCalcular()) return;
    TnClientDataSet& cds = field.DataSet();
    switch (CarregarCfgCFOPInteger(u"CfgDestinoDifICMS"_s)) {
        case 1:
            EdFocusedField(u"IsentasImposto"_s);
            break;
        case 2:
            cds.FieldByName(u"IsentasImposto").SetAsFloat(0);
            EdFocusedField(u"OutrasImposto"_s);
            break;
        case 4:
            cds.FieldByName(u"IsentasImposto").SetAsFloat(0);
            cds.FieldByName(u"OutrasImposto").SetAsFloat(0);
            focarExclusaoOuTabela();
            break;
        default:
            break;
    }
}

void TVorbDMLctoFisImposto::nClientDataSetOutrasImpostoDefIntExit(TnField& field) {
    if (FManutencaoCFOP) return;
    if (!field.DataSet().FieldByName(u"ValorContabilImposto").IsNull() &&
        !CheckSetFocus(u"CodigoTabCtbFis"_s))
        UltimoCampoExit();
}

void TVorbDMLctoFisImposto::nClientDataSetCodigoTabCtbFisDefIntExit(TnField&) {
    if (!FManutencaoCFOP) UltimoCampoExit();
}

bool TVorbDMLctoFisImposto::CheckSetFocus(const QString& campo) const {
    return EdVisibleField(campo) && EdEnabledField(campo) && !EdReadOnlyField(campo);
}

bool TVorbDMLctoFisImposto::seguirSePreenchido(const TnField& field, const QString& proximo) {
    if (field.IsNull() || FFocoRecuando || field.DataSet().State() != dsInsert) return false;
    EdFocusedField(proximo);
    return true;
}

void TVorbDMLctoFisImposto::UltimoCampoExit() {
    if (FManutencaoCFOP || FFocoRecuando) return;
    TnClientDataSet& cds = nClientDataSet();
    const auto editando = [&cds] { return cds.State() == dsEdit || cds.State() == dsInsert; };
    const bool gravou = editando();
    if (gravou) cds.Post();
    if (editando()) return;
    const double resto = Nutil::RoundValor(FTotalNF - TotalValorContabil(), 2);
    const bool ultima = cds.RecNo() >= cds.RecordCount();
    if ((!ultima && !GetFormInsercao()) || resto != 0) {
        if (gravou && AutoInsert())
            cds.Append();
        else
            cds.Next();
    } else {
        SelecionarProximoControl(u"CodigoTabCtbFis"_s);
    }
}

void TVorbDMLctoFisImposto::nClientDataSetCodigoTabCtbFisDefIntEnter(TnField& field) {
    if (field.DataSet().FieldByName(u"ValorContabilImposto").AsFloat() != 0) SugerirTabCtb(true);
}

// ---- Typed codes and lookups ----

int TVorbDMLctoFisImposto::empresaLinha() const {
    const int empresa = nClientDataSet().FieldByName(u"CodigoEmpresa").AsInteger();
    return empresa != 0 ? empresa : TVorbDMLctoFisDigCFOP::GetCodigoEmpresaSelecao();
}

int TVorbDMLctoFisImposto::estabLinha() const {
    const int estab = nClientDataSet().FieldByName(u"CodigoEstab").AsInteger();
    return estab != 0 ? estab : TVorbDMLctoFisDigCFOP::GetCodigoEstabSelecao();
}

// A coupon's lines and an exit's take exit CFOPs; an entry's, entry CFOPs.
void TVorbDMLctoFisImposto::nClientDataSetCODIGOCFOPSetText(TnField& field, const QString& texto) {
    const int tipo = FCupomFiscal || FOrigemLcto == u'B' ? 2 : 1;
    TVorbDMLctoFisDigCFOP::CODIGOCFOPSetText(field, texto, empresaLinha(), estabLinha(), tipo);
}

void TVorbDMLctoFisImposto::nClientDataSetCODIGOTABCTBFISSetText(TnField& field, const QString& texto) {
    TVorbDMLctoFisDigCFOP::CODIGOTABCTBFISSetText(*this, field, texto);
}

QString TVorbDMLctoFisImposto::MontarFiltroLookup(const QString& campo, const QString& filtro) {
    QString condicao;
    if (campo.compare(u"CodigoCFOP"_s, Qt::CaseInsensitive) == 0) {
        // The lookup offers only the CFOPs of the document's kind.
        const QString grupos = FOrigemLcto == u'B' ? u"123"_s : u"567"_s;
        QStringList termos;
        for (const QChar grupo : grupos) termos << u"(not CODIGOCFOP like '%1%')"_s.arg(grupo);
        condicao = QLatin1Char(' ') + termos.join(u" and "_s);
    } else if (campo.compare(u"CodigoTabCtbFis"_s, Qt::CaseInsensitive) == 0) {
        // The tables the line's CFOP allows; a CFOP without any allows every table.
        if (!EsquemaRegistrado().definicao(u"CFOPTABCTBFIS"_s)) return filtro;
        QStringList tabelas;
        const auto cursor = nDMConexao().ExecuteQuery(
            u"select CODIGOTABCTBFIS from CFOPTABCTBFIS where "_s +
            QStringList{Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresaLinha()),
                        Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, estabLinha()),
                        Nutil::ValorParaSQL(u"CODIGOCFOP"_s, u"="_s, codigoCFOP())}
                .join(u" and "_s));
        while (cursor->next()) tabelas << Nutil::ValorParaSQL(cursor->value(0));
        if (tabelas.isEmpty()) return filtro;
        condicao = u" (CODIGOTABCTBFIS in ("_s + tabelas.join(u", "_s) + u"))"_s;
    } else {
        return filtro;
    }
    return filtro.trimmed().isEmpty() ? condicao.trimmed() : filtro + u" and"_s + condicao;
}
