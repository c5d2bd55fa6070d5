#include "books/exit/VorbDMLctoFisSaiECFImposto.h"

#include "books/details/LctoFisDetalhe.h"
#include "books/exit/VorbDMLctoFisSaiECF.h"
#include "framework/app/TnAction.h"
#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/LctoFisCabecalho.h"

using namespace Qt::StringLiterals;

namespace {

namespace R = vorb::detail_record;

struct Textos {
    QString imposto, caption, dicaData;
};

void campos(DescricaoModulo& d, bool consulta, const Textos& t) {
    const QString& imposto = t.imposto;
    d.campo(u"CHAVELCTOFISSAI"_s).Visible(consulta || imposto != u"ICMS"_s);
    d.campo(u"DATALCTOFIS"_s).DisplayLabel(u"Data Emissão"_s).Hint(t.dicaData);
    R::DeclararValor(d, u"BASECALCULO"_s + imposto, u"Base Cálculo "_s + imposto)
        .Required(true)
        .MaxLength(16)
        .Hint(u"Informe o valor para base de cálculo de "_s + imposto)
        .OnChange(consulta ? QString() : u"nClientDataSetBASECALCULOChange"_s)
        .DefOnExit(consulta ? QString() : u"nClientDataSetBASECALCULODefIntExit"_s)
        .CaptionSeparador(u"ECF - Detalhamento de "_s + imposto);
    R::DeclararValor(d, u"ALIQ"_s + imposto, u"Alíquota "_s + imposto)
        .Required(true)
        .MinValue(0)
        .MaxValue(100)
        .MaxLength(6)
        .Hint(u"Informe a alíquota de "_s + imposto);
    // Empty until entered, so that entering it computes it.
    R::DeclararValor(d, u"VALOR"_s + imposto, u"Valor "_s + imposto)
        .Required(true)
        .MinValue(-1)
        .MaxValue(9999999999999999LL)
        .ConstraintErrorMessage(u"Valor "_s + imposto + u" inválido!"_s)
        .MaxLength(16)
        .Hint(u"Informe o valor do "_s + imposto)
        .DefOnEnter(consulta ? QString() : u"nClientDataSetVALORDefIntEnter"_s);
    d.Atributos(u"*"_s);
}

R::Declaracao linhas(const QString& imposto, const QString& dicaData) {
    const QString caption = u"Saídas - Cupom Fiscal "_s + imposto + u" (ECF)"_s;
    return R::Declaracao{
        .classe = u"TVorbDMLctoFisSaiECF"_s + imposto,
        .consulta = u"TVorbDCLctoFisSaiECF"_s + imposto,
        .livro = R::Livro::Saida,
        .tabela = u"LCTOFISSAIECF"_s + imposto,
        .caption = caption,
        .chave = {u"ALIQ"_s + imposto},
        .acao = {.caption = caption,
                 .ordem = 7,
                 .categoria = u"02 Movimentos\\20 Saídas"_s,
                 .soPorNome = true},
        .acaoConsulta = {.caption = u"Cupom Fiscal "_s + imposto + u" (ECF)"_s,
                         .ordem = 7,
                         .categoria = u"02 Movimentos\\20 Saídas\\00 Consultas"_s},
        .ordemCaption = u"Cupom Fiscal "_s + imposto + u" (ECF)"_s,
        .campos = [t = Textos{imposto, caption, dicaData}](DescricaoModulo& d,
                                                           bool consulta) { campos(d, consulta, t); },
    };
}

const R::Declaracao LinhasICMS = linhas(u"ICMS"_s, u"Informe a data de emissão da NF"_s);
const R::Declaracao LinhasISSQN = linhas(u"ISSQN"_s, u"Informe a data de emissão da NF/CF"_s);

QString condicaoCupom(const TnClientDataSet& cds) {
    return Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
           u" and "_s +
           Nutil::ValorParaSQL(u"CHAVELCTOFISSAI"_s, u"="_s, cds.FieldByName(u"CHAVELCTOFISSAI").Value());
}

}  // namespace

VORB_REGISTRAR_DETALHE(TVorbDMLctoFisSaiECFICMS, TVorbDCLctoFisSaiECFICMS, LinhasICMS)
VORB_REGISTRAR_DETALHE(TVorbDMLctoFisSaiECFISSQN, TVorbDCLctoFisSaiECFISSQN, LinhasISSQN)

QString TVorbDMLctoFisSaiECFICMS::MensagemJaDetalhado() const {
    return u"Este lançamento de ECF já possui detalhamento de ICMS."_s;
}

QString TVorbDMLctoFisSaiECFISSQN::MensagemJaDetalhado() const {
    return u"Este lançamento de ECF já possui detalhamento de ISS."_s;
}

TVorbDMLctoFisSaiECFImposto::TVorbDMLctoFisSaiECFImposto() : FAcoes(std::make_unique<TnActionList>()) {
    CriarAcaoSugerirValoresCupom(*FAcoes, [this] { actSugerirValoresLcto(); });
}

TVorbDMLctoFisSaiECFImposto::~TVorbDMLctoFisSaiECFImposto() = default;

void TVorbDMLctoFisSaiECFImposto::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    RegistrarHandler(u"nClientDataSetBASECALCULOChange"_s,
                     &TVorbDMLctoFisSaiECFImposto::nClientDataSetBASECALCULOChange);
    RegistrarHandler(u"nClientDataSetBASECALCULODefIntExit"_s,
                     &TVorbDMLctoFisSaiECFImposto::nClientDataSetBASECALCULODefIntExit);
    RegistrarHandler(u"nClientDataSetVALORDefIntEnter"_s,
                     &TVorbDMLctoFisSaiECFImposto::nClientDataSetVALORDefIntEnter);
}

double TVorbDMLctoFisSaiECFImposto::Total(const QString& coluna) const {
    const TnClientDataSet& cds = nClientDataSet();
    if (!cds.Active()) return 0;
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt();
    const auto copia = Nutildb::CloneCDS(cds);
    double total = 0;
    for (copia->First(); !copia->Eof(); copia->Next())
        if (copia->FieldByName(u"CHAVELCTOFISSAI").AsLargeInt() == chave)
            total += copia->FieldByName(coluna).AsFloat();
    return Nutil::RoundValor(total, 2);
}

bool TVorbDMLctoFisSaiECFImposto::TemLinhas() const {
    const TnClientDataSet& cds = nClientDataSet();
    if (!cds.Active()) return false;
    const TnDMClientDataSet* cupom = Cupom();
    const qint64 chave = (cupom ? cupom->nClientDataSet() : cds).FieldByName(u"CHAVELCTOFISSAI").AsLargeInt();
    const auto copia = Nutildb::CloneCDS(cds);
    for (copia->First(); !copia->Eof(); copia->Next())
        if (copia->FieldByName(u"CHAVELCTOFISSAI").AsLargeInt() == chave) return true;
    return false;
}

double TVorbDMLctoFisSaiECFImposto::TotalBaseCalc() const {
    return Total(campo("BASECALCULO"));
}

double TVorbDMLctoFisSaiECFImposto::TotalValor() const {
    return Total(campo("VALOR"));
}

void TVorbDMLctoFisSaiECFImposto::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    // A new line carries its coupon's establishment.
    if (TnDMClientDataSet* cupom = Cupom(); cupom && dataSet.FieldByName(u"CODIGOESTAB").IsNull())
        dataSet.FieldByName(u"CODIGOESTAB")
            .SetValue(cupom->nClientDataSet().FieldByName(u"CODIGOESTAB").Value());
    PreencherEmpresaEstabSelecionados();
}

void TVorbDMLctoFisSaiECFImposto::ConfigurarAutoValor(const TnSender& sender) {
    TnDMClientDataSet::ConfigurarAutoValor(sender);
    TnClientDataSet& cds = nClientDataSet();
    if (!sender.EhDataSet() || !cds.FieldByName(u"DATALCTOFIS").IsNull()) return;
    if (cds.State() != dsInsert && cds.State() != dsEdit) return;
    const QVariant data =
        TnDMSQLDataSet::PegarValorCampo(u"LCTOFISSAI"_s, u"DATALCTOFIS"_s, condicaoCupom(cds));
    if (!data.isNull()) cds.FieldByName(u"DATALCTOFIS").SetValue(data);
}

void TVorbDMLctoFisSaiECFImposto::nClientDataSetBeforeInsert(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeInsert(dataSet);
    if (Visual() && !Importacao()) FValorTotal = TotalBaseCalc();
}

void TVorbDMLctoFisSaiECFImposto::CalcularRestante() {
    TnDMClientDataSet* cupom = Cupom();
    if (!cupom) return;
    const TnClientDataSet& c = cupom->nClientDataSet();
    FValorBruto = c.FieldByName(u"TOTALBRUTO").AsFloat();
    double restante = FValorBruto;
    for (const char16_t* deducao :
         {u"VALORSUBTRIBUT", u"VALORISENTO", u"VALORNAOINCIDENCIA", u"VALORCANCELADO", u"VALORDESCONTO"})
        restante -= c.FieldByName(QStringView(deducao)).AsFloat();
    const QString outra = u"BASECALCULO"_s + OutroImposto();
    const QVariant outras = TnDMSQLDataSet::PegarValorCampo(u"LCTOFISSAIECF"_s + OutroImposto(),
                                                            u"sum("_s + outra + u")"_s, condicaoCupom(c));
    FValorBrutoRestante = Nutil::RoundValor(restante - outras.toDouble(), 2);
}

void TVorbDMLctoFisSaiECFImposto::nClientDataSetAfterInsert(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterInsert(dataSet);
    CalcularRestante();
    TnField& base = dataSet.FieldByName(campo("BASECALCULO"));
    if (dataSet.State() != dsInsert || !base.IsNull() || Importacao() || !Cupom()) return;
    base.SetAsFloat(std::max(0.0, Nutil::RoundValor(FValorBrutoRestante - FValorTotal, 2)));
    SelecionarConteudo(base.FieldName());
}

void TVorbDMLctoFisSaiECFImposto::nClientDataSetAfterEdit(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterEdit(dataSet);
    CalcularRestante();
}

void TVorbDMLctoFisSaiECFImposto::nClientDataSetBASECALCULOChange(TnField& field) {
    TnClientDataSet& cds = nClientDataSet();
    TnField& valor = cds.FieldByName(campo("VALOR"));
    if ((cds.State() != dsInsert && cds.State() != dsEdit) || valor.IsNull()) return;
    valor.SetAsFloat(TVorbDMLctoFisCabecalho::CalculaValorImposto(
        field.AsFloat(), cds.FieldByName(campo("ALIQ")).AsFloat(), valor.AsFloat()));
}

void TVorbDMLctoFisSaiECFImposto::nClientDataSetVALORDefIntEnter(TnField& field) {
    TnClientDataSet& cds = nClientDataSet();
    if ((cds.State() != dsInsert && cds.State() != dsEdit) || !field.IsNull()) return;
    field.SetAsFloat(TVorbDMLctoFisCabecalho::CalculaValorImposto(
        cds.FieldByName(campo("BASECALCULO")).AsFloat(), cds.FieldByName(campo("ALIQ")).AsFloat(), 0));
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisSaiECFImposto::nClientDataSetBASECALCULODefIntExit(TnField& field) {
    TnClientDataSet& cds = nClientDataSet();
    // An empty line left at the end of the grid goes away.
    if (cds.State() != dsInsert || cds.RecordCount() < 1 || field.AsFloat() != 0) return;
    cds.Cancel();
    SelecionarProximoControl(field.FieldName());
}

void TVorbDMLctoFisSaiECFImposto::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    if (!Visual() || Importacao()) return;
    TnClientDataSet& cds = nClientDataSet();
    if (cds.FieldByName(u"DATALCTOFIS").IsNull())
        throw EnField(u"CHAVELCTOFISSAI"_s, u"Lançamento não encontrado!"_s);
    // The other lines of the coupon, with the new base of this one.
    const TnField& base = cds.FieldByName(campo("BASECALCULO"));
    const double antes = cds.State() == dsEdit ? base.OldValue().toDouble() : 0;
    const double soma = Nutil::RoundValor(TotalBaseCalc() - antes + base.AsFloat(), 2);
    if (Nutil::RoundValor(soma - FValorBrutoRestante, 2) > 0)
        throw EnField(
            base.FieldName(),
            u"A soma dos valores (Total Sub. Tributária + Total Isentos + Total Não Incidência + Total "
            u"Cancelado + Total Desconto + Base Cálculo ISS + Soma Total Base Cálculo ICMS) é maior que o "
            u"Valor Venda Bruta."_s);
}

void TVorbDMLctoFisSaiECFImposto::actSugerirValoresLcto() {
    TnClientDataSet& cds = nClientDataSet();
    TnDMClientDataSet* cupom = Cupom();
    const TnClientDataSet& chaves = cupom ? cupom->nClientDataSet() : cds;
    // No typing is left pending; a coupon with lines of this tax keeps them.
    if (cds.State() == dsInsert || cds.State() == dsEdit) cds.Cancel();
    if (TemLinhas()) throw EnError(MensagemJaDetalhado());
    const auto linhas = nDMConexao().ExecuteQuery(
        u"select ALIQIMPOSTO, cast(sum(BASECALCULOIMPOSTO) as numeric(15,2)) BASECALCULOIMPOSTO, "
        u"cast(sum(VALORIMPOSTO) as numeric(15,2)) VALORIMPOSTO from LCTOFISSAICFOP where CODIGOEMPRESA = "
        u":pCodigoEmpresa and CHAVELCTOFISSAI = :pChaveLcto and TIPOIMPOSTO = :pTipo and ALIQIMPOSTO > 0 and "
        u"BASECALCULOIMPOSTO > 0 and VALORIMPOSTO > 0 group by ALIQIMPOSTO order by ALIQIMPOSTO"_s,
        {chaves.FieldByName(u"CODIGOEMPRESA").Value(), chaves.FieldByName(u"CHAVELCTOFISSAI").Value(),
         TipoImposto()});
    while (linhas->next()) {
        const QVariantList l = linhas->row();
        cds.Append();
        cds.FieldByName(campo("ALIQ")).SetAsFloat(l.at(0).toDouble());
        cds.FieldByName(campo("BASECALCULO")).SetAsFloat(l.at(1).toDouble());
        cds.FieldByName(campo("VALOR")).SetAsFloat(l.at(2).toDouble());
        cds.Post();
    }
}
