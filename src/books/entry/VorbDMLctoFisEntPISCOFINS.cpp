#include "books/entry/VorbDMLctoFisEntPISCOFINS.h"

#include "books/entry/LctoFisEntDetalheDescricao.h"
#include "books/entry/VorbDMLctoFisLivro.h"

#include "cfop/generation/VorbServicoLctosAuditados.h"
#include "framework/app/Acoes.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"
#include "framework/core/RunMode.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/dataset/Delta.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleApuracao.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "framework/fiscal/LctoAjustePisCofins.h"
#include "framework/fiscal/Vorbsconsts.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisEntPISCOFINS)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisEntPISCOFINS)
VORB_REGISTRAR_CLASSE(TVorbDMLctoFisEntPISCOFINSCloud)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisEntPISCOFINSCloud)
VORB_REGISTRAR_CLASSE(TVorbDCLctoFisEntPISCOFINS)

namespace {

const QString Caption = u"Entradas - PIS/COFINS/Outros"_s;
const QString SemNaturezaPisCofins =
    u"Este lançamento não possui nenhuma natureza que apure PIS/COFINS/Outros!"_s;
const QString ProdutoInvalido = u"Produto inválido para PIS/COFINS/Outros, deve ser diferente de zero."_s;

QString selecao() {
    return vorb::entry_detail_description::Selecao();
}

CampoDescrito& valor(DescricaoModulo& d, const char* campo, int escala, const char* rotulo,
                     const char* dica) {
    CampoDescrito& c = d.decimal(QLatin1String(campo), 18, escala)
                           .Required(true)
                           .DefaultExpression(u"0"_s)
                           .DisplayLabel(QString::fromUtf8(rotulo))
                           .Hint(QString::fromUtf8(dica))
                           .DisplayFormat(escala == 4 ? u"#,##0.0000"_s : u"#,##0.00"_s);
    return c;
}

void declarar(DescricaoModulo& d, bool consulta) {
    namespace D = vorb::entry_detail_description;
    D::declararDetalhe(
        d,
        {u"LCTOFISENTPISCOFINS"_s, u"VorbDMLctoFisEntPISCOFINS"_s, u"VorbDCLctoFisEntPISCOFINS"_s, Caption},
        consulta);
    D::declararChaveDocumento(d, consulta ? QString() : u"nClientDataSetCHAVELCTOFISENTDefIntExit"_s);
    d.inteiroPequeno(u"SEQ"_s)
        .Required(true)
        .Dicionario(u"SEQSMALLINT"_s)
        .AutoIncrementar(false)  // the number of the document's item line
        .CaptionSeparador(u"PIS / COFINS / Outros"_s);
    D::declararEstabData(d, u"Informe a data de entrada do documento fiscal"_s);
    d.inteiroGrande(u"CODIGOPRODUTO"_s)
        .Required(true)
        .Dicionario(u"CODIGOPRODUTO"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOPRODUTO"_s);
    d.inteiro(u"CODIGOCFOP"_s)
        .Required(true)
        .Dicionario(u"CODIGOCFOP"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s)
        .MaxLength(9);
    valor(d, "RECEITAPISCOFINS", 2, "Receita", "Informe a Receita PIS/COFINS");
    valor(d, "BASECALCULOPISCOFINS", 2, "Base Cálculo", "Informe a base de cálculo PIS/COFINS");
    valor(d, "QUANTIDADE", 4, "Quantidade",
          "Informe a quantidade para aplicar alíquota por unidade de medida do produto");
    d.inteiro(u"CDSITUATRIBUTPIS"_s)
        .Dicionario(u"CSTPISCOFINSENT"_s)
        .DisplayLabel(u"Cód. Situação tributária PIS"_s);
    valor(d, "ALIQPIS", 4, "Alíquota PIS", "Informe a alíquota de PIS/PASEP para este lançamento");
    valor(d, "VALORPIS", 2, "Valor PIS", "Informe o valor de PIS para este lançamento");
    d.texto(u"TIPOCREDITOPIS"_s, 20)
        .Required(true)
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(u"TIPOCREDITOPIS"_s)
        .LinkLookupKeyFields(u"GRUPOTABSPED"_s)
        .LinkLookupDataSetNome(u"HaskDCTABELASPEDDMLCTOFISENTPISCOFINSTIPOCREDITO"_s)
        .LinkLookupResultField(u"DESCRICAO"_s)
        .DisplayLabel(u"Tipo Crédito PIS"_s)
        .Hint(u"Informe o tipo de crédito PIS/COFINS"_s);
    d.inteiro(u"CDSITUATRIBUTCOFINS"_s)
        .Dicionario(u"CSTPISCOFINSENT"_s)
        .DisplayLabel(u"Cód. Situação tributária COFINS"_s);
    valor(d, "ALIQCOFINS", 4, "Alíquota COFINS", "Informe a alíquota de COFINS para este lançamento");
    valor(d, "VALORCOFINS", 2, "Valor COFINS", "Informe o valor de COFINS para este lançamento");
    d.texto(u"TIPOCREDITO"_s, 20)
        .Required(true)
        .Dicionario(u"TIPOCREDITOCOFINS"_s)
        .DisplayLabel(u"Tipo Crédito COFINS"_s)
        .Hint(u"Informe o tipo de crédito PIS/COFINS"_s);
    d.texto(u"CONTACTBEFD"_s, 10)
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(u"CODIGOEMPRESA;CONTACTBEFD"_s)
        .LinkLookupKeyFields(u"CODIGOEMPRESA;CONTACTB"_s)
        .LinkLookupDataSetNome(u"YumtDCPlanoEspec"_s)
        .LinkLookupCadastro(u"YumtDMPlanoEspec"_s)
        .LinkLookupResultField(u"DESCRCONTAAUX"_s)
        .DisplayLabel(u"Conta Contábil Debitada/Creditada EFD Cont."_s)
        .Hint(u"Informe o código da conta contábil debitada/creditada para EFD Contribuições"_s);
}

const RegistroDescricaoModulo descricao("TVorbDMLctoFisEntPISCOFINS",
                                        [](DescricaoModulo& d) { declarar(d, false); });
const RegistroDescricaoModulo descricaoConsulta("TVorbDCLctoFisEntPISCOFINS",
                                                [](DescricaoModulo& d) { declarar(d, true); });

QString condicaoDocumento(const QVariant& empresa, const QVariant& chave) {
    return CondicaoDocumentoLctoFis(u"CHAVELCTOFISENT"_s, empresa, chave);
}

}  // namespace

void TVorbDMLctoFisEntPISCOFINS::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                  const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"20 Movimentos\\10 Entradas"_s)
        .SetCaption(u"PIS/COFINS/Outros"_s)
        .SetMenuIndex(40)
        .SetVerificaSelecao(selecao());
}

void TVorbDMLctoFisEntPISCOFINSCloud::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                       const TnPerModulos& modulos,
                                                       const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"02 Movimentos\\10 Entradas"_s)
        .SetCaption(u"PIS/COFINS/Outros"_s)
        .SetMenuIndex(3)
        .SetVerificaSelecao(selecao())
        .SetCriarMenu(false)
        .SetControlaDireito(false)
        .SetCriarHTTP(true);
}

QString TVorbDMLctoFisEntPISCOFINS::PegarVerificaSelecao() {
    return selecao();
}

QString TVorbDCLctoFisEntPISCOFINS::PegarVerificaSelecao() {
    return selecao();
}

void TVorbDMLctoFisEntPISCOFINS::DataModuleCreate() {
    TVorbDMLctoFisEntCabecalho::DataModuleCreate();
    RegistrarHandler(u"nClientDataSetCHAVELCTOFISENTDefIntExit"_s,
                     &TVorbDMLctoFisEntPISCOFINS::nClientDataSetCHAVELCTOFISENTDefIntExit);
    FTotalBase = 0;
    FChaveTotalBase = 0;
}

double TVorbDMLctoFisEntPISCOFINS::GetTotalBase() {
    const TnClientDataSet& cds = nClientDataSet();
    QVariant empresa = cds.FieldByName(u"CODIGOEMPRESA").Value();
    QVariant chave = cds.FieldByName(u"CHAVELCTOFISENT").Value();
    if (chave.isNull() && TemDocumento()) {
        empresa = CodigoEmpresa();
        chave = ChaveLctoFis();
    }
    FChaveTotalBase = chave.toLongLong();
    FTotalBase = Nutil::RoundValor(
        TnDMSQLDataSet::PegarValorCampo(u"LCTOFISENTPISCOFINS"_s, u"sum(BASECALCULOPISCOFINS)"_s,
                                        condicaoDocumento(empresa, chave))
            .toDouble(),
        2);
    return FTotalBase;
}

void TVorbDMLctoFisEntPISCOFINS::nClientDataSetBeforeInsert(TnClientDataSet& dataSet) {
    TVorbDMLctoFisEntCabecalho::nClientDataSetBeforeInsert(dataSet);
    if (!Importacao()) GetTotalBase();
    EdEnabledField(u"CODIGOPRODUTO"_s, true);
    EdEnabledField(u"CODIGOCFOP"_s, true);
}

bool TVorbDMLctoFisEntPISCOFINS::TemCFOPPisCofins() {
    return ProcurarCFOPConfig(u"ApuraPISCOFINSOutros"_s) != 0;
}

void TVorbDMLctoFisEntPISCOFINS::nClientDataSetCHAVELCTOFISENTDefIntExit(TnField& /*field*/) {
    if (nClientDataSet().State() != dsInsert || !Visual() || TemCFOPPisCofins()) return;
    Ndialogs::nMessageDlg(SemNaturezaPisCofins, Ndialogs::TipoDialogo::Aviso, {Ndialogs::BotaoOk});
}

void TVorbDMLctoFisEntPISCOFINS::ChecarApuracao(const QString& acao) {
    if (!FChecarPeriodoApurado) return;
    const TnClientDataSet& cds = nClientDataSet();
    const int empresa = cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    const int estab = cds.FieldByName(u"CODIGOESTAB").AsInteger();
    const QDate data = cds.FieldByName(u"DATALCTOFIS").AsDate();
    const auto apurado = [&](int imposto) {
        return ControleApuracao().ProcurarApuracao(empresa, estab, imposto, data, true);
    };
    QString qual;
    if (apurado(31) || apurado(39) || apurado(40))
        qual = u"do presumido"_s;
    else if (apurado(32))
        qual = u"do lucro real"_s;
    else if (apurado(76))
        qual = u"do EFD Contribuições"_s;
    if (qual.isEmpty()) return;
    throw EnField(u"DATALCTOFIS"_s,
                  u"Já foi efetuada a apuração %1 nesse período. Exclua a apuração para poder %2 "
                  "nessa data"_s.arg(qual, acao));
}

void TVorbDMLctoFisEntPISCOFINS::ValidarTotalCloud() {
    TnClientDataSet& cds = nClientDataSet();
    PosicionarDocumentoDaLinha();
    const QString condicao = condicaoDocumento(CodigoEmpresa(), ChaveLctoFis());
    int linhas = TnDMSQLDataSet::PegarQtdRegistro(u"LCTOFISENTPISCOFINS"_s, u"SEQ"_s, condicao);
    if (cds.State() == dsInsert) ++linhas;
    const int itens = TnDMSQLDataSet::PegarQtdRegistro(u"LCTOFISENTPRODUTO"_s, u"SEQ"_s, condicao);
    if (itens < linhas &&
        Ndialogs::nMessageDlg(
            u"O detalhamento dos Valores de PIS/COFINS resulta em diferença. Confirma os valores?"_s,
            Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) != 0)
        throw EnError(u"Cancelado pelo usuário."_s);
    SetAutoInsert(linhas < itens);
}

void TVorbDMLctoFisEntPISCOFINS::ValidarDado() {
    TnClientDataSet& cds = nClientDataSet();
    const TnField& produto = cds.FieldByName(u"CODIGOPRODUTO");
    const bool semProduto = produto.IsNull() || produto.AsLargeInt() == 0;
    if (Nutil::EhHttpExe() && !Importacao()) {
        ValidarTotalCloud();
        if (semProduto) throw EnField(u"CODIGOPRODUTO"_s, ProdutoInvalido);
    }
    if (!Importacao() && semProduto) {
        if (Visual()) throw EnField(u"CODIGOPRODUTO"_s, ProdutoInvalido);
        cds.Cancel();
        Abort();
    }
    TVorbDMLctoFisEntCabecalho::ValidarDado();
    FAtualizarAuditoria = false;
    for (int i = 0; i < cds.FieldCount(); ++i) {
        const TnField& campo = cds.Fields(i);
        if ((campo.DataType() == ftFMTBcd || campo.DataType() == ftFloat || campo.DataType() == ftCurrency) &&
            campo.AsFloat() < 0)
            throw EnField(campo.FieldName(), u"Valor menor que zero é inválido para este campo!"_s);
    }
    if (Importacao()) return;
    if (!TemCFOPPisCofins()) throw EnField(u"CHAVELCTOFISENT"_s, SemNaturezaPisCofins);
    ChecarApuracao(u"lançar"_s);
    const int cfop = cds.FieldByName(u"CODIGOCFOP").AsInteger();
    if (!TemCFOP(cfop, CodigoEstab() != 0 ? CodigoEstab() : cds.FieldByName(u"CODIGOESTAB").AsInteger()))
        throw EnField(u"CODIGOCFOP"_s, u"A natureza informada difere da natureza do lançamento!"_s);
    ValidarCST(u"CDSITUATRIBUTPIS"_s, Vorbsconsts::LstCSTValPIS(), u"00"_s, u"PIS"_s);
    ValidarCST(u"CDSITUATRIBUTCOFINS"_s, Vorbsconsts::LstCSTValCOFINS(), u"00"_s, u"COFINS"_s);
    ConfirmarAlteracaoDevolucao();
    const int empresa = cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    const int estab = cds.FieldByName(u"CODIGOESTAB").AsInteger();
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
    const int seq = cds.FieldByName(u"SEQ").AsInteger();
    FAtualizarAuditoria = ConfirmarAlteracaoAuditada(
        {u"CDSITUATRIBUTPIS"_s, u"ALIQPIS"_s, u"VALORPIS"_s, u"CDSITUATRIBUTCOFINS"_s, u"ALIQCOFINS"_s,
         u"VALORCOFINS"_s, u"TIPOCREDITO"_s, u"TIPOCREDITOPIS"_s},
        [&] { return ServicoLctosAuditados().PossuiLctoEntPisCofinsAuditado(empresa, estab, chave, seq); });
}

void TVorbDMLctoFisEntPISCOFINS::ConfirmarAlteracaoDevolucao() {
    TnClientDataSet& cds = nClientDataSet();
    if (!Vorbsfuncoes_u::EhCFOPDevolucaoComprasVendas(cds.FieldByName(u"CODIGOCFOP").AsInteger())) return;
    const QStringList campos = {u"CDSITUATRIBUTPIS"_s, u"CDSITUATRIBUTCOFINS"_s, u"TIPOCREDITO"_s,
                                u"TIPOCREDITOPIS"_s};
    bool alterado = false;
    for (const QString& nome : campos) {
        const TnField& campo = cds.FieldByName(nome);
        alterado = alterado || (!campo.OldValue().isNull() && campo.Changed());
    }
    if (!alterado || Ndialogs::nMessageDlg(u" ATENÇÃO!  Lançamento de Devolução de Venda, deseja "
                                           "realmente alterar os dados de CST e Tipo "
                                           "Crédito?"_s,
                                           Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) == 0)
        return;
    for (const QString& nome : campos) {
        TnField& campo = cds.FieldByName(nome);
        if (!campo.OldValue().isNull()) campo.SetValue(campo.OldValue());
    }
}

void TVorbDMLctoFisEntPISCOFINS::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TVorbDMLctoFisEntCabecalho::nClientDataSetBeforeDelete(dataSet);
    ChecarApuracao(u"excluir"_s);
}

void TVorbDMLctoFisEntPISCOFINS::nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender,
                                                                    TnClientDataSet& sourceDS,
                                                                    TnDelta& deltaDS, TUpdateKind updateKind,
                                                                    bool& applied) {
    TVorbDMLctoFisEntCabecalho::nDataSetProviderBeforeUpdateRecord(sender, sourceDS, deltaDS, updateKind,
                                                                   applied);
    if (Importacao() || !FAtualizarAuditoria) return;
    ServicoLctosAuditados().AtualizarAuditorEntPisCofins(
        PegarValorDelta(deltaDS, u"CODIGOEMPRESA").toInt(), PegarValorDelta(deltaDS, u"CODIGOESTAB").toInt(),
        PegarValorDelta(deltaDS, u"CHAVELCTOFISENT").toLongLong(), PegarValorDelta(deltaDS, u"SEQ").toInt());
}

// The adjustments of a sales return follow its PIS/COFINS lines as stored, in the same
// transaction: a line that becomes, stays or stops being a return rebuilds them.
void TVorbDMLctoFisEntPISCOFINS::nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender,
                                                                   TnClientDataSet& sourceDS,
                                                                   TnDelta& deltaDS, TUpdateKind updateKind) {
    TVorbDMLctoFisEntCabecalho::nDataSetProviderAfterUpdateRecord(sender, sourceDS, deltaDS, updateKind);
    if (Importacao()) return;
    const TnCampoDelta cfop = deltaDS.FieldByName(u"CODIGOCFOP");
    if (!Vorbsfuncoes_u::EhCFOPDevolucaoComprasVendas(cfop.OldValue().toInt()) &&
        !Vorbsfuncoes_u::EhCFOPDevolucaoComprasVendas(cfop.Value().toInt()))
        return;
    TnUtilLctoAjustePisCofins ajustes;
    ajustes.ReprocessarDocumento(deltaDS.FieldByName(u"CODIGOEMPRESA").OldValue().isNull()
                                     ? PegarValorDelta(deltaDS, u"CODIGOEMPRESA").toInt()
                                     : deltaDS.FieldByName(u"CODIGOEMPRESA").OldValue().toInt(),
                                 PegarValorDelta(deltaDS, u"CHAVELCTOFISENT").toLongLong(),
                                 PegarValorDelta(deltaDS, u"DATALCTOFIS").toDate());
}
