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

using namespace Qt::StringLiterals;

namespace {
const QString SemNaturezaItens = u"Este lançamento não possui nenhuma natureza que detalhe os itens!"_s;
const QString Cancelado = u"Cancelado pelo usuário."_s;
const QString PerguntaDiferenca =
    u"O detalhamento dos Valores dos Produtos/Serviços resulta em diferença. Confirma os valores?"_s;
const QString ClassePisCofins = u"TVorbDMLctoFisEntPISCOFINS"_s;

QString condicaoDocumento(const QVariant& empresa, const QVariant& chave) {
    return CondicaoDocumentoLctoFis(u"CHAVELCTOFISENT"_s, empresa, chave);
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
    if (!DetalharItemNF()) throw EnField(u"CHAVELCTOFISENT"_s, SemNaturezaItens);

    const QString cfop = cds.FieldByName(u"CODIGOCFOP").AsString();
    const int grupo = cfop.isEmpty() || !cfop.at(0).isDigit() ? 0 : cfop.at(0).digitValue();
    if (grupo == 5 || grupo == 6 || grupo == 7)
        throw EnField(u"CODIGOCFOP"_s, u"Código de Operação Fiscal (CFOP) inválido para Entradas!"_s);

    ValidarCST(u"CODIGOSITUACAOTRIBUT"_s, listaCSTICMS(), u"000"_s, u"ICMS"_s);
    ValidarCST(u"CSTIPI"_s, Vorbsconsts::LstCSTValIPI(), u"00"_s, u"IPI"_s);
    ValidarCST(u"CSTISS"_s, Vorbsconsts::LstCSTValISS(), u"00"_s, u"ISS"_s);
    ValidarCST(u"CSTSTICMS"_s, listaCSTICMS(), u"000"_s, u"Sub. Tributária"_s);

    // The item as stored: its audit marks are read by the key it had.
    const int empresa = cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    const int estab = cds.FieldByName(u"CODIGOESTAB").AsInteger();
    const qint64 chave = cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
    const int seq = cds.FieldByName(u"SEQ").AsInteger();
    TVorbServicoLctosAuditados& servico = ServicoLctosAuditados();
    FAtualizarAuditoriaICMS = ConfirmarAlteracaoAuditada(
        {u"CODIGOSITUACAOTRIBUT"_s, u"ALIQICMS"_s, u"BASECALCULOICMS"_s},
        [&] { return servico.PossuiLctoEntICMSAuditado(empresa, estab, chave, seq); });
    FAtualizarAuditoriaIPI = ConfirmarAlteracaoAuditada({u"CSTIPI"_s, u"ALIQIPI"_s}, [&] {
        return servico.PossuiLctoEntIPIAuditado(empresa, estab, chave, seq);
    });
    FAtualizarAuditoriaST = ConfirmarAlteracaoAuditada({u"CSTSTICMS"_s, u"ALIQSUBTRIBUT"_s}, [&] {
        return servico.PossuiLctoEntSTAuditado(empresa, estab, chave, seq);
    });
}

void TVorbDMLctoFisEntProduto::CloudValidarTotalProdutos() {
    TnClientDataSet& cds = nClientDataSet();
    PosicionarDocumentoDaLinha();
    const QString condicao = condicaoDocumento(CodigoEmpresa(), ChaveLctoFis());
    double soma =
        TnDMSQLDataSet::PegarValorCampo(u"LCTOFISENTPRODUTO"_s, u"sum(VALORTOTAL)"_s, condicao).toDouble();
    const TnField& total = cds.FieldByName(u"VALORTOTAL");
    if (cds.State() == dsEdit)
        soma = soma - total.OldValue().toDouble() + total.AsFloat();
    else if (cds.State() == dsInsert)
        soma += total.AsFloat();
    soma = Nutil::RoundValor(soma, 2);
    const double documento =
        TnDMSQLDataSet::PegarValorCampo(u"LCTOFISENT"_s, u"VALORCONTABIL"_s, condicao).toDouble();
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
    if (nome != u"CODIGOSITUACAOTRIBUT"_s && nome != u"CSTSTICMS"_s) return;
    const QDate data = nClientDataSet().FieldByName(u"DATALCTOFIS").AsDate();
    if (const auto& def = field.Definicao())
        def->SetLinkLookupDataSetNome(data.isValid() && data < Vorbsconsts::DataCSTICMS2013()
                                          ? u"HaskDCCodigoCSTICMS"_s
                                          : u"HaskDCCodigoCSTSubTribut"_s);
}

void TVorbDMLctoFisEntProduto::nClientDataSetCSTDefIntExit(TnField& field) {
    const QString nome = field.FieldName().toUpper();
    if (nome == u"CSTIPI"_s)
        ValidarCST(nome, Vorbsconsts::LstCSTValIPI(), u"00"_s, u"IPI"_s);
    else if (nome == u"CSTISS"_s)
        ValidarCST(nome, Vorbsconsts::LstCSTValISS(), u"00"_s, u"ISS"_s);
    else
        ValidarCST(nome, listaCSTICMS(), u"000"_s, nome == u"CSTSTICMS"_s ? u"Sub. Tributária"_s : u"ICMS"_s);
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
        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, PegarValorDelta(delta, u"CODIGOEMPRESA")) +
        u" and "_s + Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, PegarValorDelta(delta, u"CODIGOESTAB")) +
        u" and "_s +
        Nutil::ValorParaSQL(u"CHAVELCTOFISENT"_s, u"="_s, PegarValorDelta(delta, u"CHAVELCTOFISENT")) +
        u" and "_s + Nutil::ValorParaSQL(u"SEQ"_s, u"="_s, PegarValorDelta(delta, u"SEQ")) + u" and "_s +
        Nutil::ValorParaSQL(coluna, u"="_s, delta.FieldByName(coluna).OldValue());
    try {
        // A failure undoes only this statement: the item's own change stays stored.
        nDMConexao().ComSavepoint([&] {
            nDMConexao().ExecuteCommand(
                u"update LCTOFISENTPISCOFINS set "_s +
                Nutil::ValorParaSQL(coluna, u"="_s, delta.FieldByName(coluna).Value()) + u" where "_s +
                condicao);
        });
    } catch (const std::exception& erro) {
        QString texto = mensagem + u'\n' + QString::fromUtf8(erro.what()) + u'\n' +
                        u"O Lançamento de Pis/Cofins não será atualizado."_s + u'\n' +
                        u"Favor entrar em contato com o Suporte."_s;
        if (Nutil::EhUsoInterno()) texto += u'\n' + u"Método: "_s + metodo;
        Ndialogs::nMessageDlg(texto, Ndialogs::TipoDialogo::Erro, {Ndialogs::BotaoOk});
        return;
    }
    if (coluna == u"CODIGOPRODUTO"_s)
        Nutildb::AtualizarDM(ClassePisCofins);
    else
        Nutildb::AtualizarDMRecord(ClassePisCofins, QString(), condicao);
}

void TVorbDMLctoFisEntProduto::AtualizarLctoProduto(TnDelta& delta) {
    atualizarPisCofins(delta, u"CODIGOPRODUTO"_s,
                       u"Erro ao tentar atualizar o campo Código Produto do Lançamento de Pis/Cofins: "_s,
                       u"TVorbDMLctoFisEntProduto.AtualizarLctoProduto"_s);
}

void TVorbDMLctoFisEntProduto::AtualizarLctoCFOP(TnDelta& delta) {
    atualizarPisCofins(delta, u"CODIGOCFOP"_s,
                       u"Erro ao tentar atualizar o campo Código CFOP do Lançamento de Pis/Cofins: "_s,
                       u"TVorbDMLctoFisEntProduto.AtualizarLctoCFOP"_s);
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
