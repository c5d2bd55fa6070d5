// What an entry item checks before it is stored, and what follows once its change is stored:
// the PIS/COFINS lines of the item follow a new product or CFOP, the audit marks of the changed
// taxes go, and in the web edition the document's CFOP lines are rebuilt.

#include "books/entry/LctoFisEntProdutoBlocos.h"
#include "books/entry/TnTotalizadorItensLctoNota.h"
#include "books/entry/VorbDMLctoFisEntProduto.h"
#include "books/entry/VorbDMLctoFisLivro.h"
#include "cfop/generation/ServicoNatureza.h"
#include "cfop/generation/VorbServicoLctosAuditados.h"
#include "framework/app/Ndialogs.h"
#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"
#include "framework/core/RunMode.h"
#include "framework/core/TnConfig.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/dataset/Delta.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "framework/fiscal/LctoAjustePisCofins.h"
#include "framework/fiscal/Vorbsconsts.h"

namespace {
const QString SemNaturezaItens =
    QString::fromUtf8("Este lançamento não possui nenhuma natureza que detalhe os itens!");
const QString Cancelado = QString::fromUtf8("Cancelado pelo usuário.");
const QString PerguntaDiferenca = QString::fromUtf8(
    "O detalhamento dos Valores dos Produtos/Serviços resulta em diferença. Confirma os valores?");
const QString ClassePisCofins = QStringLiteral("TVorbDMLctoFisEntPISCOFINS");

QString condicaoDocumento(const QVariant& empresa, const QVariant& chave) {
    return CondicaoDocumentoLctoFis(QStringLiteral("CHAVELCTOFISENT"), empresa, chave);
}
}  // namespace

const QStringList& TVorbDMLctoFisEntProduto::listaCSTICMS() const {
    const QDate data = nClientDataSet().FieldByName(u"DATALCTOFIS").AsDate();
    const QDate dataDocumento = data.isValid() ? data : DataLctoFis();
    return dataDocumento.isValid() && dataDocumento < Vorbsconsts::DataCSTICMS2013()
               ? Vorbsconsts::LstCSTValICMS()
               : Vorbsconsts::LstCSTValICMS_2013();
}

void TVorbDMLctoFisEntProduto::ValidarDado() {
    FAtualizarAuditoriaICMS = false;
    FAtualizarAuditoriaST = false;
    FAtualizarAuditoriaIPI = false;
    if (Nutil::EhHttpExe() && !Importacao()) CloudValidarTotalProdutos();
    TnClientDataSet& cds = nClientDataSet();
    TnField& cstICMS = cds.FieldByName(u"CODIGOSITUACAOTRIBUT");
    if (cstICMS.IsNull()) cstICMS.SetAsInteger(0);
    TVorbDMLctoFisEntCabecalho::ValidarDado();
    if (Importacao()) return;
    if (!DetalharItemNF()) throw EnField(QStringLiteral("CHAVELCTOFISENT"), SemNaturezaItens);

    const QString cfop = cds.FieldByName(u"CODIGOCFOP").AsString();
    const int grupo = cfop.isEmpty() || !cfop.at(0).isDigit() ? 0 : cfop.at(0).digitValue();
    if (grupo == 5 || grupo == 6 || grupo == 7)
        throw EnField(QStringLiteral("CODIGOCFOP"),
                      QString::fromUtf8("Código de Operação Fiscal (CFOP) inválido para Entradas!"));

    ValidarCST(QStringLiteral("CODIGOSITUACAOTRIBUT"), listaCSTICMS(), QStringLiteral("000"),
               QStringLiteral("ICMS"));
    ValidarCST(QStringLiteral("CSTIPI"), Vorbsconsts::LstCSTValIPI(), QStringLiteral("00"),
               QStringLiteral("IPI"));
    ValidarCST(QStringLiteral("CSTISS"), Vorbsconsts::LstCSTValISS(), QStringLiteral("00"),
               QStringLiteral("ISS"));
    ValidarCST(QStringLiteral("CSTSTICMS"), listaCSTICMS(), QStringLiteral("000"),
               QString::fromUtf8("Sub. Tributária"));

    // The item as stored: its audit marks are read by the key it had.
    const int empresa = cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    const int estab = cds.FieldByName(u"CODIGOESTAB").AsInteger();
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
    const int seq = cds.FieldByName(u"SEQ").AsInteger();
    TVorbServicoLctosAuditados& servico = ServicoLctosAuditados();
    FAtualizarAuditoriaICMS = ConfirmarAlteracaoAuditada(
        {QStringLiteral("CODIGOSITUACAOTRIBUT"), QStringLiteral("ALIQICMS"),
         QStringLiteral("BASECALCULOICMS")},
        [&] { return servico.PossuiLctoEntICMSAuditado(empresa, estab, chave, seq); });
    FAtualizarAuditoriaIPI = ConfirmarAlteracaoAuditada(
        {QStringLiteral("CSTIPI"), QStringLiteral("ALIQIPI")},
        [&] { return servico.PossuiLctoEntIPIAuditado(empresa, estab, chave, seq); });
    FAtualizarAuditoriaST = ConfirmarAlteracaoAuditada(
        {QStringLiteral("CSTSTICMS"), QStringLiteral("ALIQSUBTRIBUT")},
        [&] { return servico.PossuiLctoEntSTAuditado(empresa, estab, chave, seq); });
}

void TVorbDMLctoFisEntProduto::CloudValidarTotalProdutos() {
    TnClientDataSet& cds = nClientDataSet();
    PosicionarDocumentoDaLinha();
    const QString condicao = condicaoDocumento(CodigoEmpresa(), ChaveLctoFis());
    double soma = TnDMSQLDataSet::PegarValorCampo(QStringLiteral("LCTOFISENTPRODUTO"),
                                                  QStringLiteral("sum(VALORTOTAL)"), condicao)
                      .toDouble();
    const TnField& total = cds.FieldByName(u"VALORTOTAL");
    if (cds.State() == dsEdit)
        soma = soma - total.OldValue().toDouble() + total.AsFloat();
    else if (cds.State() == dsInsert)
        soma += total.AsFloat();
    soma = Nutil::RoundValor(soma, 2);
    const double documento = TnDMSQLDataSet::PegarValorCampo(QStringLiteral("LCTOFISENT"),
                                                             QStringLiteral("VALORCONTABIL"), condicao)
                                 .toDouble();
    if (soma > documento && Ndialogs::nMessageDlg(PerguntaDiferenca, Ndialogs::TipoDialogo::Confirmacao,
                                                  Ndialogs::BotoesSimNao()) != 0)
        throw EnError(Cancelado);
    SetAutoInsert(documento > soma);
}

void TVorbDMLctoFisEntProduto::nClientDataSetCHAVELCTOFISENTDefIntExit(TnField& /*field*/) {
    if (nClientDataSet().State() != dsInsert || !Visual() || DetalharItemNF()) return;
    Ndialogs::nMessageDlg(SemNaturezaItens, Ndialogs::TipoDialogo::Aviso, {Ndialogs::BotaoOk});
}

void TVorbDMLctoFisEntProduto::nClientDataSetCSTDefIntEnter(TnField& field) {
    // ICMS and ST codes of documents before 2013 come from the old table.
    const QString nome = field.FieldName().toUpper();
    if (nome != QLatin1String("CODIGOSITUACAOTRIBUT") && nome != QLatin1String("CSTSTICMS")) return;
    const QDate data = nClientDataSet().FieldByName(u"DATALCTOFIS").AsDate();
    if (const auto& def = field.Definicao())
        def->SetLinkLookupDataSetNome(data.isValid() && data < Vorbsconsts::DataCSTICMS2013()
                                          ? QStringLiteral("HaskDCCodigoCSTICMS")
                                          : QStringLiteral("HaskDCCodigoCSTSubTribut"));
}

void TVorbDMLctoFisEntProduto::nClientDataSetCSTDefIntExit(TnField& field) {
    const QString nome = field.FieldName().toUpper();
    if (nome == QLatin1String("CSTIPI"))
        ValidarCST(nome, Vorbsconsts::LstCSTValIPI(), QStringLiteral("00"), QStringLiteral("IPI"));
    else if (nome == QLatin1String("CSTISS"))
        ValidarCST(nome, Vorbsconsts::LstCSTValISS(), QStringLiteral("00"), QStringLiteral("ISS"));
    else
        ValidarCST(nome, listaCSTICMS(), QStringLiteral("000"),
                   nome == QLatin1String("CSTSTICMS") ? QString::fromUtf8("Sub. Tributária")
                                                      : QStringLiteral("ICMS"));
}

// ---- Once the change is stored ----

void TVorbDMLctoFisEntProduto::nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender,
                                                                  TnClientDataSet& sourceDS, TnDelta& deltaDS,
                                                                  TUpdateKind updateKind, bool& applied) {
    if (Nutil::EhHttpExe()) {
        const auto valor = [&](const char* campo) {
            return updateKind == ukDelete ? deltaDS.FieldByName(QLatin1String(campo)).OldValue()
                                          : sourceDS.FieldByName(QLatin1String(campo)).Value();
        };
        FCodigoEmpCloud = valor("CODIGOEMPRESA").toInt();
        FChaveLctoFisEntCloud = valor("CHAVELCTOFISENT").toLongLong();
        FCodigoEstabCloud = valor("CODIGOESTAB").toInt();
        FDataLctoCloud = valor("DATALCTOFIS").toDate();
    }
    TVorbDMLctoFisEntCabecalho::nDataSetProviderBeforeUpdateRecord(sender, sourceDS, deltaDS, updateKind,
                                                                   applied);
}

void TVorbDMLctoFisEntProduto::nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender,
                                                                 TnClientDataSet& sourceDS, TnDelta& deltaDS,
                                                                 TUpdateKind updateKind) {
    TVorbDMLctoFisEntCabecalho::nDataSetProviderAfterUpdateRecord(sender, sourceDS, deltaDS, updateKind);
    if (updateKind == ukModify) {
        if (deltaDS.FieldByName(u"CODIGOPRODUTO").Changed()) AtualizarLctoProduto(deltaDS);
        if (deltaDS.FieldByName(u"CODIGOCFOP").Changed()) AtualizarLctoCFOP(deltaDS);
        const int empresa = PegarValorDelta(deltaDS, u"CODIGOEMPRESA").toInt();
        const int estab = PegarValorDelta(deltaDS, u"CODIGOESTAB").toInt();
        const qint64 chave = PegarValorDelta(deltaDS, u"CHAVELCTOFISENT").toLongLong();
        const int seq = PegarValorDelta(deltaDS, u"SEQ").toInt();
        TVorbServicoLctosAuditados& servico = ServicoLctosAuditados();
        if (FAtualizarAuditoriaICMS) servico.AtualizarAuditorEntICMS(empresa, estab, chave, seq);
        if (FAtualizarAuditoriaIPI) servico.AtualizarAuditorEntIPI(empresa, estab, chave, seq);
        if (FAtualizarAuditoriaST) servico.AtualizarAuditorEntST(empresa, estab, chave, seq);
    }
    if (Nutil::EhHttpExe() && !TnConfig::GetHabilitarUsabilidadeLancamentos())
        ServicoNatureza().RecalcularCFOPLancamentoEnt(FCodigoEmpCloud, FChaveLctoFisEntCloud,
                                                      FCodigoEstabCloud, FDataLctoCloud);
}

void TVorbDMLctoFisEntProduto::atualizarPisCofins(TnDelta& delta, const QString& coluna,
                                                  const QString& mensagem, const QString& metodo) {
    const QString condicao =
        Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="),
                            PegarValorDelta(delta, u"CODIGOEMPRESA")) +
        QStringLiteral(" and ") +
        Nutil::ValorParaSQL(QStringLiteral("CODIGOESTAB"), QStringLiteral("="),
                            PegarValorDelta(delta, u"CODIGOESTAB")) +
        QStringLiteral(" and ") +
        Nutil::ValorParaSQL(QStringLiteral("CHAVELCTOFISENT"), QStringLiteral("="),
                            PegarValorDelta(delta, u"CHAVELCTOFISENT")) +
        QStringLiteral(" and ") +
        Nutil::ValorParaSQL(QStringLiteral("SEQ"), QStringLiteral("="), PegarValorDelta(delta, u"SEQ")) +
        QStringLiteral(" and ") +
        Nutil::ValorParaSQL(coluna, QStringLiteral("="), delta.FieldByName(coluna).OldValue());
    try {
        // A failure undoes only this statement: the item's own change stays stored.
        nDMConexao().ComSavepoint([&] {
            nDMConexao().ExecuteCommand(
                QStringLiteral("update LCTOFISENTPISCOFINS set ") +
                Nutil::ValorParaSQL(coluna, QStringLiteral("="), delta.FieldByName(coluna).Value()) +
                QStringLiteral(" where ") + condicao);
        });
    } catch (const std::exception& erro) {
        QString texto = mensagem + QLatin1Char('\n') + QString::fromUtf8(erro.what()) + QLatin1Char('\n') +
                        QString::fromUtf8("O Lançamento de Pis/Cofins não será atualizado.") +
                        QLatin1Char('\n') + QStringLiteral("Favor entrar em contato com o Suporte.");
        if (Nutil::EhUsoInterno()) texto += QLatin1Char('\n') + QString::fromUtf8("Método: ") + metodo;
        Ndialogs::nMessageDlg(texto, Ndialogs::TipoDialogo::Erro, {Ndialogs::BotaoOk});
        return;
    }
    if (coluna == QLatin1String("CODIGOPRODUTO"))
        Nutildb::AtualizarDM(ClassePisCofins);
    else
        Nutildb::AtualizarDMRecord(ClassePisCofins, QString(), condicao);
}

void TVorbDMLctoFisEntProduto::AtualizarLctoProduto(TnDelta& delta) {
    atualizarPisCofins(
        delta, QStringLiteral("CODIGOPRODUTO"),
        QString::fromUtf8("Erro ao tentar atualizar o campo Código Produto do Lançamento de Pis/Cofins: "),
        QStringLiteral("TVorbDMLctoFisEntProduto.AtualizarLctoProduto"));
}

void TVorbDMLctoFisEntProduto::AtualizarLctoCFOP(TnDelta& delta) {
    atualizarPisCofins(
        delta, QStringLiteral("CODIGOCFOP"),
        QString::fromUtf8("Erro ao tentar atualizar o campo Código CFOP do Lançamento de Pis/Cofins: "),
        QStringLiteral("TVorbDMLctoFisEntProduto.AtualizarLctoCFOP"));
    // The item's PIS/COFINS lines may have become or stopped being a sales return.
    const TnCampoDelta cfop = delta.FieldByName(u"CODIGOCFOP");
    if (Vorbsfuncoes_u::EhCFOPDevolucaoComprasVendas(cfop.OldValue().toInt()) ||
        Vorbsfuncoes_u::EhCFOPDevolucaoComprasVendas(cfop.Value().toInt()))
        TnUtilLctoAjustePisCofins().ReprocessarDocumento(
            PegarValorDelta(delta, u"CODIGOEMPRESA").toInt(),
            PegarValorDelta(delta, u"CHAVELCTOFISENT").toLongLong(),
            PegarValorDelta(delta, u"DATALCTOFIS").toDate());
}

// ---- The item screen closing ----

bool TVorbDMLctoFisEntProduto::PodeFecharTela() {
    CalcularTotais();
    if (FTotalizador->TemDiferencaComNota())
        return Ndialogs::nMessageDlg(PerguntaDiferenca, Ndialogs::TipoDialogo::Confirmacao,
                                     Ndialogs::BotoesSimNao()) == 0;
    if (AutoInsert() || FFecharAutomatico) return true;
    // The first request without a difference is refused; the next one closes.
    FFecharAutomatico = true;
    return false;
}
