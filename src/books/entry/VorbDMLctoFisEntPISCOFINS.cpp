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

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisEntPISCOFINS)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisEntPISCOFINS)
VORB_REGISTRAR_CLASSE(TVorbDMLctoFisEntPISCOFINSCloud)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisEntPISCOFINSCloud)
VORB_REGISTRAR_CLASSE(TVorbDCLctoFisEntPISCOFINS)

namespace {

const QString Caption = QStringLiteral("Entradas - PIS/COFINS/Outros");
const QString SemNaturezaPisCofins =
    QString::fromUtf8("Este lançamento não possui nenhuma natureza que apure PIS/COFINS/Outros!");
const QString ProdutoInvalido =
    QString::fromUtf8("Produto inválido para PIS/COFINS/Outros, deve ser diferente de zero.");

QString selecao() {
    return vorb::entry_detail_description::Selecao();
}

CampoDescrito& valor(DescricaoModulo& d, const char* campo, int escala, const char* rotulo,
                     const char* dica) {
    CampoDescrito& c =
        d.decimal(QLatin1String(campo), 18, escala)
            .Required(true)
            .DefaultExpression(QStringLiteral("0"))
            .DisplayLabel(QString::fromUtf8(rotulo))
            .Hint(QString::fromUtf8(dica))
            .DisplayFormat(escala == 4 ? QStringLiteral("#,##0.0000") : QStringLiteral("#,##0.00"));
    return c;
}

void declarar(DescricaoModulo& d, bool consulta) {
    namespace D = vorb::entry_detail_description;
    D::declararDetalhe(d,
                       {QStringLiteral("LCTOFISENTPISCOFINS"), QStringLiteral("VorbDMLctoFisEntPISCOFINS"),
                        QStringLiteral("VorbDCLctoFisEntPISCOFINS"), Caption},
                       consulta);
    D::declararChaveDocumento(
        d, consulta ? QString() : QStringLiteral("nClientDataSetCHAVELCTOFISENTDefIntExit"));
    d.inteiroPequeno(QStringLiteral("SEQ"))
        .Required(true)
        .Dicionario(QStringLiteral("SEQSMALLINT"))
        .AutoIncrementar(false)  // the number of the document's item line
        .CaptionSeparador(QStringLiteral("PIS / COFINS / Outros"));
    D::declararEstabData(d, QStringLiteral("Informe a data de entrada do documento fiscal"));
    d.inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOPRODUTO"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOPRODUTO"));
    d.inteiro(QStringLiteral("CODIGOCFOP"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOCFOP"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"))
        .MaxLength(9);
    valor(d, "RECEITAPISCOFINS", 2, "Receita", "Informe a Receita PIS/COFINS");
    valor(d, "BASECALCULOPISCOFINS", 2, "Base Cálculo", "Informe a base de cálculo PIS/COFINS");
    valor(d, "QUANTIDADE", 4, "Quantidade",
          "Informe a quantidade para aplicar alíquota por unidade de medida do produto");
    d.inteiro(QStringLiteral("CDSITUATRIBUTPIS"))
        .Dicionario(QStringLiteral("CSTPISCOFINSENT"))
        .DisplayLabel(QString::fromUtf8("Cód. Situação tributária PIS"));
    valor(d, "ALIQPIS", 4, "Alíquota PIS", "Informe a alíquota de PIS/PASEP para este lançamento");
    valor(d, "VALORPIS", 2, "Valor PIS", "Informe o valor de PIS para este lançamento");
    d.texto(QStringLiteral("TIPOCREDITOPIS"), 20)
        .Required(true)
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(QStringLiteral("TIPOCREDITOPIS"))
        .LinkLookupKeyFields(QStringLiteral("GRUPOTABSPED"))
        .LinkLookupDataSetNome(QStringLiteral("HaskDCTABELASPEDDMLCTOFISENTPISCOFINSTIPOCREDITO"))
        .LinkLookupResultField(QStringLiteral("DESCRICAO"))
        .DisplayLabel(QString::fromUtf8("Tipo Crédito PIS"))
        .Hint(QString::fromUtf8("Informe o tipo de crédito PIS/COFINS"));
    d.inteiro(QStringLiteral("CDSITUATRIBUTCOFINS"))
        .Dicionario(QStringLiteral("CSTPISCOFINSENT"))
        .DisplayLabel(QString::fromUtf8("Cód. Situação tributária COFINS"));
    valor(d, "ALIQCOFINS", 4, "Alíquota COFINS", "Informe a alíquota de COFINS para este lançamento");
    valor(d, "VALORCOFINS", 2, "Valor COFINS", "Informe o valor de COFINS para este lançamento");
    d.texto(QStringLiteral("TIPOCREDITO"), 20)
        .Required(true)
        .Dicionario(QStringLiteral("TIPOCREDITOCOFINS"))
        .DisplayLabel(QString::fromUtf8("Tipo Crédito COFINS"))
        .Hint(QString::fromUtf8("Informe o tipo de crédito PIS/COFINS"));
    d.texto(QStringLiteral("CONTACTBEFD"), 10)
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CONTACTBEFD"))
        .LinkLookupKeyFields(QStringLiteral("CODIGOEMPRESA;CONTACTB"))
        .LinkLookupDataSetNome(QStringLiteral("YumtDCPlanoEspec"))
        .LinkLookupCadastro(QStringLiteral("YumtDMPlanoEspec"))
        .LinkLookupResultField(QStringLiteral("DESCRCONTAAUX"))
        .DisplayLabel(QString::fromUtf8("Conta Contábil Debitada/Creditada EFD Cont."))
        .Hint(QString::fromUtf8(
            "Informe o código da conta contábil debitada/creditada para EFD Contribuições"));
}

const RegistroDescricaoModulo descricao("TVorbDMLctoFisEntPISCOFINS",
                                        [](DescricaoModulo& d) { declarar(d, false); });
const RegistroDescricaoModulo descricaoConsulta("TVorbDCLctoFisEntPISCOFINS",
                                                [](DescricaoModulo& d) { declarar(d, true); });

QString condicaoDocumento(const QVariant& empresa, const QVariant& chave) {
    return CondicaoDocumentoLctoFis(QStringLiteral("CHAVELCTOFISENT"), empresa, chave);
}

}  // namespace

void TVorbDMLctoFisEntPISCOFINS::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                  const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("20 Movimentos\\10 Entradas"))
        .SetCaption(QStringLiteral("PIS/COFINS/Outros"))
        .SetMenuIndex(40)
        .SetVerificaSelecao(selecao());
}

void TVorbDMLctoFisEntPISCOFINSCloud::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                       const TnPerModulos& modulos,
                                                       const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("02 Movimentos\\10 Entradas"))
        .SetCaption(QStringLiteral("PIS/COFINS/Outros"))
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
    RegistrarHandler(QStringLiteral("nClientDataSetCHAVELCTOFISENTDefIntExit"),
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
    FTotalBase =
        Nutil::RoundValor(TnDMSQLDataSet::PegarValorCampo(QStringLiteral("LCTOFISENTPISCOFINS"),
                                                          QStringLiteral("sum(BASECALCULOPISCOFINS)"),
                                                          condicaoDocumento(empresa, chave))
                              .toDouble(),
                          2);
    return FTotalBase;
}

void TVorbDMLctoFisEntPISCOFINS::nClientDataSetBeforeInsert(TnClientDataSet& dataSet) {
    TVorbDMLctoFisEntCabecalho::nClientDataSetBeforeInsert(dataSet);
    if (!Importacao()) GetTotalBase();
    EdEnabledField(QStringLiteral("CODIGOPRODUTO"), true);
    EdEnabledField(QStringLiteral("CODIGOCFOP"), true);
}

bool TVorbDMLctoFisEntPISCOFINS::TemCFOPPisCofins() {
    return ProcurarCFOPConfig(QStringLiteral("ApuraPISCOFINSOutros")) != 0;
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
        qual = QStringLiteral("do presumido");
    else if (apurado(32))
        qual = QStringLiteral("do lucro real");
    else if (apurado(76))
        qual = QString::fromUtf8("do EFD Contribuições");
    if (qual.isEmpty()) return;
    throw EnField(
        QStringLiteral("DATALCTOFIS"),
        QString::fromUtf8("Já foi efetuada a apuração %1 nesse período. Exclua a apuração para poder %2 "
                          "nessa data")
            .arg(qual, acao));
}

void TVorbDMLctoFisEntPISCOFINS::ValidarTotalCloud() {
    TnClientDataSet& cds = nClientDataSet();
    PosicionarDocumentoDaLinha();
    const QString condicao = condicaoDocumento(CodigoEmpresa(), ChaveLctoFis());
    int linhas = TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("LCTOFISENTPISCOFINS"),
                                                  QStringLiteral("SEQ"), condicao);
    if (cds.State() == dsInsert) ++linhas;
    const int itens = TnDMSQLDataSet::PegarQtdRegistro(QStringLiteral("LCTOFISENTPRODUTO"),
                                                       QStringLiteral("SEQ"), condicao);
    if (itens < linhas &&
        Ndialogs::nMessageDlg(
            QString::fromUtf8(
                "O detalhamento dos Valores de PIS/COFINS resulta em diferença. Confirma os valores?"),
            Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) != 0)
        throw EnError(QString::fromUtf8("Cancelado pelo usuário."));
    SetAutoInsert(linhas < itens);
}

void TVorbDMLctoFisEntPISCOFINS::ValidarDado() {
    TnClientDataSet& cds = nClientDataSet();
    const TnField& produto = cds.FieldByName(u"CODIGOPRODUTO");
    const bool semProduto = produto.IsNull() || produto.AsLargeInt() == 0;
    if (Nutil::EhHttpExe() && !Importacao()) {
        ValidarTotalCloud();
        if (semProduto) throw EnField(QStringLiteral("CODIGOPRODUTO"), ProdutoInvalido);
    }
    if (!Importacao() && semProduto) {
        if (Visual()) throw EnField(QStringLiteral("CODIGOPRODUTO"), ProdutoInvalido);
        cds.Cancel();
        Abort();
    }
    TVorbDMLctoFisEntCabecalho::ValidarDado();
    FAtualizarAuditoria = false;
    for (int i = 0; i < cds.FieldCount(); ++i) {
        const TnField& campo = cds.Fields(i);
        if ((campo.DataType() == ftFMTBcd || campo.DataType() == ftFloat || campo.DataType() == ftCurrency) &&
            campo.AsFloat() < 0)
            throw EnField(campo.FieldName(),
                          QString::fromUtf8("Valor menor que zero é inválido para este campo!"));
    }
    if (Importacao()) return;
    if (!TemCFOPPisCofins()) throw EnField(QStringLiteral("CHAVELCTOFISENT"), SemNaturezaPisCofins);
    ChecarApuracao(QString::fromUtf8("lançar"));
    const int cfop = cds.FieldByName(u"CODIGOCFOP").AsInteger();
    if (!TemCFOP(cfop, CodigoEstab() != 0 ? CodigoEstab() : cds.FieldByName(u"CODIGOESTAB").AsInteger()))
        throw EnField(QStringLiteral("CODIGOCFOP"),
                      QString::fromUtf8("A natureza informada difere da natureza do lançamento!"));
    ValidarCST(QStringLiteral("CDSITUATRIBUTPIS"), Vorbsconsts::LstCSTValPIS(), QStringLiteral("00"),
               QStringLiteral("PIS"));
    ValidarCST(QStringLiteral("CDSITUATRIBUTCOFINS"), Vorbsconsts::LstCSTValCOFINS(), QStringLiteral("00"),
               QStringLiteral("COFINS"));
    ConfirmarAlteracaoDevolucao();
    const int empresa = cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    const int estab = cds.FieldByName(u"CODIGOESTAB").AsInteger();
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
    const int seq = cds.FieldByName(u"SEQ").AsInteger();
    FAtualizarAuditoria = ConfirmarAlteracaoAuditada(
        {QStringLiteral("CDSITUATRIBUTPIS"), QStringLiteral("ALIQPIS"), QStringLiteral("VALORPIS"),
         QStringLiteral("CDSITUATRIBUTCOFINS"), QStringLiteral("ALIQCOFINS"), QStringLiteral("VALORCOFINS"),
         QStringLiteral("TIPOCREDITO"), QStringLiteral("TIPOCREDITOPIS")},
        [&] { return ServicoLctosAuditados().PossuiLctoEntPisCofinsAuditado(empresa, estab, chave, seq); });
}

void TVorbDMLctoFisEntPISCOFINS::ConfirmarAlteracaoDevolucao() {
    TnClientDataSet& cds = nClientDataSet();
    if (!Vorbsfuncoes_u::EhCFOPDevolucaoComprasVendas(cds.FieldByName(u"CODIGOCFOP").AsInteger())) return;
    const QStringList campos = {QStringLiteral("CDSITUATRIBUTPIS"), QStringLiteral("CDSITUATRIBUTCOFINS"),
                                QStringLiteral("TIPOCREDITO"), QStringLiteral("TIPOCREDITOPIS")};
    bool alterado = false;
    for (const QString& nome : campos) {
        const TnField& campo = cds.FieldByName(nome);
        alterado = alterado || (!campo.OldValue().isNull() && campo.Changed());
    }
    if (!alterado ||
        Ndialogs::nMessageDlg(QString::fromUtf8(" ATENÇÃO!  Lançamento de Devolução de Venda, deseja "
                                                "realmente alterar os dados de CST e Tipo "
                                                "Crédito?"),
                              Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) == 0)
        return;
    for (const QString& nome : campos) {
        TnField& campo = cds.FieldByName(nome);
        if (!campo.OldValue().isNull()) campo.SetValue(campo.OldValue());
    }
}

void TVorbDMLctoFisEntPISCOFINS::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TVorbDMLctoFisEntCabecalho::nClientDataSetBeforeDelete(dataSet);
    ChecarApuracao(QStringLiteral("excluir"));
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
