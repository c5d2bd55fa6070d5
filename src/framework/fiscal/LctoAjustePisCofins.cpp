#include "framework/fiscal/LctoAjustePisCofins.h"

#include <QMap>

#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/ControleOpcaoEFD.h"
#include "framework/fiscal/FuncoesLctoFis.h"

using namespace Qt::StringLiterals;

namespace {

// The adjustments of the writer: tied to an entry document and carrying its code.
const QString CondicaoAjustesDocumento =
    u"CODIGOEMPRESA = :pEmpresa and CHAVELCTOFISENT = :pChave and CODIGOAJUSTE = :pCodigo"_s;

double numero(const QVariant& valor) {
    return Nutil::VarToFloatDef(valor, 0);
}

// The basic rates of the cumulative regime (PIS 0.65 %, COFINS 3 %).
bool aliquotasBasicasCumulativas(double pis, double cofins) {
    return qFuzzyCompare(pis, 0.65) && qFuzzyCompare(cofins, 3.0);
}

}  // namespace

void TnUtilLctoAjustePisCofins::Inicializar() {
    FDocumentos.clear();
    FRemovidos = 0;
    FGerados = 0;
}

bool TnUtilLctoAjustePisCofins::PodeProcessarAjuste(int codigoEmpresa, const QDate& data) {
    TnUtilOpcaoEFD& efd = ControleOpcaoEFD();
    // The option is the company's own (establishment 1).
    efd.Posicionar(codigoEmpresa, 1, data);
    if (!efd.GetEhOptanteEFD()) return false;
    const int incidencia = efd.GetIncTributaria();
    return incidencia == 2 || incidencia == 3;
}

void TnUtilLctoAjustePisCofins::LimparLctoAjustePisCofins(int codigoEmpresa, qint64 chaveLctoFisEnt) {
    const ValoresSql valores{codigoEmpresa, chaveLctoFisEnt, CodigoAjusteDevolucao()};
    nDMConexao().ExecuteCommand(
        u"delete from EFDAJUSTEPISCOFINSDET where exists (select 1 from EFDAJUSTEPISCOFINS A where "
        u"A.CODIGOEMPRESA = EFDAJUSTEPISCOFINSDET.CODIGOEMPRESA and A.CODIGOESTAB = "
        u"EFDAJUSTEPISCOFINSDET.CODIGOESTAB and A.SEQ = EFDAJUSTEPISCOFINSDET.SEQ and A.CODIGOEMPRESA = "
        u":pEmpresa and A.CHAVELCTOFISENT = :pChave and A.CODIGOAJUSTE = :pCodigo)"_s,
        valores);
    FRemovidos += nDMConexao().ExecuteCommand(
        u"delete from EFDAJUSTEPISCOFINS where "_s + CondicaoAjustesDocumento, valores);
}

TnUtilLctoAjustePisCofins::Documento& TnUtilLctoAjustePisCofins::documento(int codigoEmpresa, qint64 chave) {
    for (Documento& d : FDocumentos)
        if (d.codigoEmpresa == codigoEmpresa && d.chave == chave) return d;
    FDocumentos.append({codigoEmpresa, chave, {}});
    return FDocumentos.last();
}

void TnUtilLctoAjustePisCofins::ProcessarAjustePisCofins(const TDadosPisCofins& dados) {
    documento(dados.CodigoEmpresa, dados.ChaveLctoFisEnt).linhas.append(dados);
}

void TnUtilLctoAjustePisCofins::ProcessarAjustePisCofins(int codigoEmpresa, qint64 chaveLctoFisEnt,
                                                         const QDate& data) {
    documento(codigoEmpresa, chaveLctoFisEnt);
    auto cursor = nDMConexao().ExecuteQuery(
        u"select P.CODIGOESTAB, P.CODIGOCFOP, P.BASECALCULOPISCOFINS, P.ALIQPIS, P.VALORPIS, P.ALIQCOFINS, "
        u"P.VALORCOFINS, P.CONTACTBEFD, L.NUMERONF, L.ESPECIENF, L.CODIGOPESSOA from LCTOFISENTPISCOFINS P "
        u"join LCTOFISENT L on L.CODIGOEMPRESA = P.CODIGOEMPRESA and L.CHAVELCTOFISENT = P.CHAVELCTOFISENT "
        u"where P.CODIGOEMPRESA = :pEmpresa and P.CHAVELCTOFISENT = :pChave order by P.SEQ"_s,
        {codigoEmpresa, chaveLctoFisEnt});
    while (cursor->next()) {
        if (!Vorbsfuncoes_u::EhCFOPDevolucaoComprasVendas(cursor->value(1).toInt())) continue;
        TDadosPisCofins dados;
        dados.CodigoEmpresa = codigoEmpresa;
        dados.CodigoEstab = cursor->value(0).toInt();
        dados.ChaveLctoFisEnt = chaveLctoFisEnt;
        dados.DataLctoFis = data;
        dados.BaseCalculoPisCofins = numero(cursor->value(2));
        dados.AliqPIS = numero(cursor->value(3));
        dados.ValorPIS = numero(cursor->value(4));
        dados.AliqCOFINS = numero(cursor->value(5));
        dados.ValorCOFINS = numero(cursor->value(6));
        dados.ContaCtbEFD = cursor->value(7).toString().trimmed();
        dados.NumeroNF = cursor->value(8).toString().trimmed().toLongLong();
        dados.EspecieNF = cursor->value(9).toString().trimmed();
        dados.CodigoPessoa = cursor->value(10).toLongLong();
        ProcessarAjustePisCofins(dados);
    }
}

void TnUtilLctoAjustePisCofins::GravarAjustesPisCofins() {
    TnDMConexao& conexao = nDMConexao();
    for (const Documento& doc : FDocumentos) {
        LimparLctoAjustePisCofins(doc.codigoEmpresa, doc.chave);
        // One adjustment per establishment and pair of rates, one detail line per account.
        QMap<QString, QList<TDadosPisCofins>> ajustes;
        for (const TDadosPisCofins& l : doc.linhas) {
            if (l.ValorPIS == 0 && l.ValorCOFINS == 0) continue;
            ajustes[u"%1;%2;%3"_s.arg(l.CodigoEstab).arg(l.AliqPIS, 0, 'f', 4).arg(l.AliqCOFINS, 0, 'f', 4)]
                .append(l);
        }
        for (const QList<TDadosPisCofins>& linhas : std::as_const(ajustes)) {
            const TDadosPisCofins& primeira = linhas.first();
            auto cursor = conexao.ExecuteQuery(
                u"select coalesce(max(SEQ), 0) + 1 from EFDAJUSTEPISCOFINS where CODIGOEMPRESA = :pEmpresa "
                u"and "
                u"CODIGOESTAB = :pEstab"_s,
                {primeira.CodigoEmpresa, primeira.CodigoEstab});
            const int seq = cursor->next() ? cursor->value(0).toInt() : 1;
            const QString numero = QString::number(primeira.NumeroNF);
            const QString descricao =
                (u"Devolução de venda NF "_s + numero + u' ' + primeira.EspecieNF).trimmed().left(100);
            conexao.ExecuteCommand(
                u"insert into EFDAJUSTEPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, SEQ, DATALCTOFIS, TIPOAJUSTE, "
                u"INDAJUSTE, NATAJUSTE, CODIGOAJUSTE, TIPOAPURACAO, TIPORECEITA, ALIQAJUSTEPIS, "
                u"ALIQAJUSTECOFINS, "
                u"NUMPROCESSO, DESCAJUSTE, CHAVELCTOFISENT) values (:pEmpresa, :pEstab, :pSeq, :pData, 1, 0, "
                u":pNatureza, :pCodigo, 0, 1, :pAliqPis, :pAliqCofins, :pNumero, :pDescricao, :pChave)"_s,
                {primeira.CodigoEmpresa, primeira.CodigoEstab, seq, primeira.DataLctoFis,
                 aliquotasBasicasCumulativas(primeira.AliqPIS, primeira.AliqCOFINS)
                     ? NaturezaCumulativaBasica()
                     : NaturezaCumulativaDiferenciada(),
                 CodigoAjusteDevolucao(), primeira.AliqPIS, primeira.AliqCOFINS, numero, descricao,
                 doc.chave});
            ++FGerados;
            QMap<QString, TDadosPisCofins> porConta;
            for (const TDadosPisCofins& l : linhas) {
                TDadosPisCofins& soma = porConta[l.ContaCtbEFD];
                if (soma.ChaveLctoFisEnt == 0) {
                    soma = l;
                } else {
                    soma.BaseCalculoPisCofins += l.BaseCalculoPisCofins;
                    soma.ValorPIS += l.ValorPIS;
                    soma.ValorCOFINS += l.ValorCOFINS;
                }
            }
            int seqAjuste = 0;
            for (const TDadosPisCofins& s : std::as_const(porConta)) {
                bool contaNumerica = false;
                const qint64 conta = s.ContaCtbEFD.toLongLong(&contaNumerica);
                conexao.ExecuteCommand(
                    u"insert into EFDAJUSTEPISCOFINSDET (CODIGOEMPRESA, CODIGOESTAB, SEQ, SEQAJUSTE, "
                    u"DATAOPERACAO, "
                    u"BASECALCULOPISCOFINS, QUANTIDADE, VLRAJUSTEPIS, VLRAJUSTECOFINS, DESCAJUSTE, CONTACTB) "
                    u"values "
                    u"(:pEmpresa, :pEstab, :pSeq, :pSeqAjuste, :pData, :pBase, 0, :pPis, :pCofins, "
                    u":pDescricao, "
                    u":pConta)"_s,
                    {s.CodigoEmpresa, s.CodigoEstab, seq, ++seqAjuste, s.DataLctoFis,
                     Nutil::RoundValor(s.BaseCalculoPisCofins, 2), Nutil::RoundValor(s.ValorPIS, 2),
                     Nutil::RoundValor(s.ValorCOFINS, 2), descricao,
                     contaNumerica ? QVariant(conta) : QVariant(QMetaType(QMetaType::LongLong))});
            }
        }
    }
    FDocumentos.clear();
}

void TnUtilLctoAjustePisCofins::AtualizarDMAjuste(int codigoEmpresa) {
    Nutildb::AtualizarDM(u"TVorbDMEFDAjustePisCofins"_s, QString(), codigoEmpresa);
}

void TnUtilLctoAjustePisCofins::ReprocessarDocumento(int codigoEmpresa, qint64 chaveLctoFisEnt,
                                                     const QDate& data) {
    try {
        Inicializar();
        if (!PodeProcessarAjuste(codigoEmpresa, data)) return;
        ProcessarAjustePisCofins(codigoEmpresa, chaveLctoFisEnt, data);
        GravarAjustesPisCofins();
        AtualizarDMAjuste(codigoEmpresa);
        Inicializar();
    } catch (const std::exception& erro) {
        Inicializar();
        throw EnError(u"Não foi possivel gerar os lançamentos de Ajutes de PIS e COFINS! "_s +
                      QString::fromUtf8(erro.what()));
    }
}
