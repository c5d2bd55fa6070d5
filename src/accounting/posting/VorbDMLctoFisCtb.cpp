#include "accounting/posting/VorbDMLctoFisCtb.h"

#include <cmath>

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/data/AcaoModulo.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisCtb)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisCtb)
VORB_REGISTRAR_CLASSE(TVorbDMListaErro)

TabelasCCusto PegarTabelasCCusto(const QString& letra) {
    if (letra == u"A"_s) return {u"CHAVELCTOFISENT"_s, u"LCTOFISENTCCUSTO"_s, u"LCTOFISENTCCUSTOTABCTB"_s};
    if (letra == u"C"_s)
        return {u"CHAVELCTOFISENTRETIDO"_s, u"LCTOFISENTRETIDOCCUSTO"_s, u"LCTOFISENTRETIDOCCUSTOTABCTB"_s};
    if (letra == u"B"_s) return {u"CHAVELCTOFISSAI"_s, u"LCTOFISSAICCUSTO"_s, u"LCTOFISSAICCUSTOTABCTB"_s};
    return {};
}

namespace {

// The origin letter and document key of an origin key ("ME0000000123" -> "A", 123).
std::pair<QString, qint64> documentoDaChave(const QString& chaveOrigem) {
    const QString prefixo = chaveOrigem.left(2);
    const QString letra = prefixo == u"ME"_s   ? u"A"_s
                          : prefixo == u"MS"_s ? u"B"_s
                          : prefixo == u"RE"_s ? u"C"_s
                          : prefixo == u"RS"_s ? u"D"_s
                                               : QString();
    return {letra, chaveOrigem.mid(2, 10).toLongLong()};
}

}  // namespace

void TVorbDMLctoFisCtb::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                         const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::actions::criarAcao(lista, onExecute, modulos, classe,
                             {.categoria = u"02 Movimentos"_s,
                              .caption = u"Lançamentos Contábeis"_s,
                              .ordem = 0,
                              .direito = false});
}

QString TVorbDMLctoFisCtb::PegarTextoEstab(int empresa, int estab) {
    const QString chave = QString::number(empresa) + u';' + QString::number(estab);
    if (const auto it = textoEstab_.constFind(chave); it != textoEstab_.constEnd()) return it.value();
    QString texto;
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select NOMEESTAB, APELIDOESTAB from ESTAB where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = :pEstab"_s,
        {empresa, estab});
    if (cursor->next()) {
        if (!cursor->value(0).isNull())
            texto = u"%1 %2"_s.arg(estab, 4, 10, QLatin1Char('0')).arg(cursor->value(0).toString());
        if (!cursor->value(1).isNull()) texto += u" - "_s + cursor->value(1).toString();
    }
    textoEstab_.insert(chave, texto);
    return texto;
}

void TVorbDMLctoFisCtb::nClientDataSetAfterInsert(TnClientDataSet& d) {
    TnDMLctoCtb::nClientDataSetAfterInsert(d);
    d.FieldByName(u"Pessoa").SetAsString(nomePessoa_.left(65));
    d.FieldByName(u"DocumentoFiscal").SetAsString(documentoFiscal_.left(65));
    d.FieldByName(u"DataLctoFis").SetAsString(dataLctoFis_.toString(u"dd/MM/yyyy"_s));
    if (temCtaSeqTabelaCtb_) {
        d.FieldByName(u"CodigoTabelaCtb").SetAsInteger(codigoTabelaCtb_);
        d.FieldByName(u"SeqTabelaCtb").SetAsInteger(seqTabelaCtb_);
    }
}

void TVorbDMLctoFisCtb::ValidarContaTabelaCtb(const QString& campo) {
    const TnClientDataSet& d = nClientDataSet();
    const TnField& conta = d.FieldByName(campo);
    const int tabela = d.FieldByName(u"CodigoTabelaCtb").AsInteger();
    const int seq = d.FieldByName(u"SeqTabelaCtb").AsInteger();
    if (conta.IsNull() || tabela == 0) return;
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select CONTACTB from TABELACTBFISLCTOCTBCONTA where CODIGOEMPRESA = :pEmpresa and "
        "CODIGOTABCTBFIS = :pTabela and SEQ = :pSeq order by CONTACTB"_s,
        {d.FieldByName(u"CodigoEmpresa").AsInteger(), tabela, seq});
    bool vazia = true;
    const qint64 valor = std::llround(conta.AsFloat());
    while (cursor->next()) {
        vazia = false;
        if (cursor->value(0).toLongLong() == valor) return;
    }
    if (!vazia)
        throw EnField(campo, u"Conta inválida.\r\nConta fora do intervalo definido na tabela contábil."_s);
}

bool TVorbDMLctoFisCtb::ValidarField(const QString& nome, const QString& texto) {
    TnDMLctoCtb::ValidarField(nome, texto);
    for (const QString& fixo : {u"ComplHist"_s, u"Pessoa"_s, u"DocumentoFiscal"_s, u"DataLctoFis"_s})
        if (nome.compare(fixo, Qt::CaseInsensitive) == 0) return false;
    return true;
}

bool TVorbDMLctoFisCtb::ChecarCCustoSemTabCtb(const QString& chaveOrigem) {
    const auto [letra, chave] = documentoDaChave(chaveOrigem);
    const TabelasCCusto tabelas = PegarTabelasCCusto(letra);
    const QString chaveConfig = QString::number(CodigoEmpresa()) + u'|' + QString::number(chave);
    if (chaveConfig != chaveConfigCCusto_) {
        ehCCustoSemTabCtb_ =
            !tabelas.documento.isEmpty() &&
            TnDMSQLDataSet::PegarTemRegistro(
                tabelas.documento, u"CODIGOEMPRESA"_s,
                u"CODIGOEMPRESA = %1 and %2 = %3"_s.arg(CodigoEmpresa()).arg(tabelas.colunaChave).arg(chave));
        chaveConfigCCusto_ = chaveConfig;
    }
    return ehCCustoSemTabCtb_;
}

std::vector<std::pair<qint64, double>> TVorbDMLctoFisCtb::CarregarRateioGeral(const QString& chaveOrigem,
                                                                              int codigoTabelaCtb,
                                                                              int seqTabelaCtb) {
    std::vector<std::pair<qint64, double>> rateio =
        TnDMLctoCtb::CarregarRateioGeral(chaveOrigem, codigoTabelaCtb, seqTabelaCtb);
    const auto [letra, chave] = documentoDaChave(chaveOrigem);
    const TabelasCCusto tabelas = PegarTabelasCCusto(letra);
    if (tabelas.documento.isEmpty()) return rateio;
    std::unique_ptr<SqlCursor> cursor;
    if (ChecarCCustoSemTabCtb(chaveOrigem))
        cursor = nDMConexao().ExecuteQuery(
            u"select CODIGOCENTROCUSTO, PERCENTUAL from %1 where CODIGOEMPRESA = "
            ":pCodigoEmpresa and %2 = :pChaveLctoFis order by CODIGOCENTROCUSTO"_s.arg(tabelas.documento,
                                                                                       tabelas.colunaChave),
            {CodigoEmpresa(), chave});
    else
        cursor = nDMConexao().ExecuteQuery(
            u"select CODIGOCENTROCUSTO, PERCENTUAL from %1 where CODIGOEMPRESA = :pCodigoEmpresa and %2 = "
            ":pChaveLctoFis and CODIGOTABCTBFIS = :pCODIGOTABCTBFIS and SEQ = :pSEQ order by CODIGOCENTROCUSTO"_s
                .arg(tabelas.porLinha, tabelas.colunaChave),
            {CodigoEmpresa(), chave, codigoTabelaCtb, seqTabelaCtb});
    while (cursor->next()) rateio.emplace_back(cursor->value(0).toLongLong(), cursor->value(1).toDouble());
    return rateio;
}
