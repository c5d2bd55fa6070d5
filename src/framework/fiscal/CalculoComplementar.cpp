#include "framework/fiscal/CalculoComplementar.h"

#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/ControleICMSBA.h"
#include "framework/fiscal/RegraBaseCalculo.h"

using namespace Qt::StringLiterals;

namespace vorb::complementary_tax {

namespace {

double numero(const QVariant& valor) {
    return Nutil::VarToFloatDef(valor, 0);
}

}  // namespace

QString PegarRegra(const ChaveRegra& chave, const QString& coluna) {
    static const QStringList colunas = {u"REGRABASECOMPL"_s, u"REGRAVALORCOMPL"_s, u"REGRAOUTROSCOMPL"_s,
                                        u"REGRAALIQUOTA"_s};
    const QString nome = coluna.toUpper();
    if (!colunas.contains(nome)) return {};
    const QString sql = u"select "_s + nome +
                        u" from CFOPCOMPLREGRA where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = :pEstab "
                        u"and CODIGOCFOP = :pCFOP and CODIGOOPERACAOFIS = :pOperacao and "_s;
    const auto ler = [&](const QString& condicaoAliquota, const ValoresSql& valores) -> QVariant {
        auto cursor = nDMConexao().ExecuteQuery(sql + condicaoAliquota, valores);
        // Several rules of one rate differ by their item filters; the first in order serves.
        return cursor->next() ? cursor->value(0) : QVariant();
    };
    QVariant regra;
    if (!chave.aliquotaImposto.isNull())
        regra = ler(u"ALIQUOTA = :pAliquota order by SEQUENCIA"_s,
                    {chave.codigoEmpresa, chave.codigoEstab, chave.codigoCFOP, chave.codigoOperacaoFis,
                     numero(chave.aliquotaImposto)});
    if (regra.isNull() || regra.toString().trimmed().isEmpty())
        regra = ler(u"ALIQUOTA is null order by SEQUENCIA"_s,
                    {chave.codigoEmpresa, chave.codigoEstab, chave.codigoCFOP, chave.codigoOperacaoFis});
    return regra.isNull() ? QString() : regra.toString().trimmed();
}

double ExecutarRegra(const QString& livro, const ChaveRegra& linha, qint64 chaveLctoFis, qint64 codigoProduto,
                     const QString& formula) {
    const QString sufixo = livro.toUpper() == u"SAI"_s ? u"SAI"_s : u"ENT"_s;
    TnDMRegraBaseCalculo regra;
    if (codigoProduto != 0) {
        regra.RegistrarFISProd();
        auto cursor = nDMConexao().ExecuteQuery(
            u"select BASECALCULOICMS, VALORICMS, ISENTASICMS, OUTRASICMS, BASECALCULOIPI, VALORIPI, "
            u"ISENTASIPI, OUTRASIPI, BASECALCULOISS, VALORISS, ISENTASISS, OUTRASISS from LCTOFIS%1PRODUTO "
            u"where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = :pEstab and CHAVELCTOFIS%1 = :pChave and "
            u"CODIGOCFOP = :pCFOP and CODIGOPRODUTO = :pProduto order by SEQ"_s.arg(sufixo),
            {linha.codigoEmpresa, linha.codigoEstab, chaveLctoFis, linha.codigoCFOP, codigoProduto});
        if (cursor->next()) {
            const QStringList& nomes = TnDMRegraBaseCalculo::VariaveisFISProd();
            for (int i = 0; i < nomes.size(); ++i) regra.SetValor(nomes.at(i), numero(cursor->value(i)));
        }
        return regra.ExecutarFormulaFISProd(formula);
    }
    regra.RegistrarFIS();
    const auto somas = SomasLinhasImposto(sufixo, linha.codigoEmpresa, linha.codigoEstab, chaveLctoFis,
                                          linha.codigoCFOP, linha.aliquotaImposto);
    if (!somas.empty()) {
        const SomaLinhaImposto& s = somas.front();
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

double ValorPorBaseAliquota(qint64 codigoOperacaoFis, double base, double aliquota) {
    const double valor = base * aliquota / 100;
    if (codigoOperacaoFis >= 533 && codigoOperacaoFis <= 536) return Nutil::TruncateValor(valor, 2);
    return Nutil::RoundValor(valor, 2);
}

std::vector<SomaLinhaImposto> SomasLinhasImposto(const QString& livro, int codigoEmpresa, int codigoEstab,
                                                 qint64 chaveLctoFis, int codigoCFOP,
                                                 const QVariant& aliquotaImposto) {
    const QString sufixo = livro.toUpper() == u"SAI"_s ? u"SAI"_s : u"ENT"_s;
    const QString sql =
        u"select C.TIPOIMPOSTO, cast(sum(C.BASECALCULOIMPOSTO) as numeric(15,2)) BASECALCULOIMPOSTO, "
        u"cast(sum(C.VALORCONTABILIMPOSTO) as numeric(15,2)) VALORCONTABILIMPOSTO, "
        u"cast(sum(C.VALORIMPOSTO) as numeric(15,2)) VALORIMPOSTO, "
        u"cast(sum(C.ISENTASIMPOSTO) as numeric(15,2)) ISENTASIMPOSTO, "
        u"cast(sum(C.OUTRASIMPOSTO) as numeric(15,2)) OUTRASIMPOSTO from LCTOFIS%1CFOP C "
        u"where C.CODIGOEMPRESA = :pEmpresa and C.CODIGOESTAB = :pEstab and C.CHAVELCTOFIS%1 = :pChave "
        u"and C.CODIGOCFOP = :pCFOP and C.ALIQIMPOSTO = :pAliquota group by C.TIPOIMPOSTO order by "
        u"C.TIPOIMPOSTO"_s.arg(sufixo);
    auto cursor = nDMConexao().ExecuteQuery(
        sql, {codigoEmpresa, codigoEstab, chaveLctoFis, codigoCFOP, numero(aliquotaImposto)});
    std::vector<SomaLinhaImposto> somas;
    while (cursor->next())
        somas.push_back({cursor->value(0).toInt(), numero(cursor->value(1)), numero(cursor->value(2)),
                         numero(cursor->value(3)), numero(cursor->value(4)), numero(cursor->value(5))});
    return somas;
}

AliquotasEstado PegarAliquotasEstado(const QString& siglaEstado) {
    auto cursor = nDMConexao().ExecuteQuery(
        u"select ALIQICMSINTERNA, ALIQICMSEXTERNA from ESTADO where SIGLAESTADO = :pEstado"_s, {siglaEstado});
    if (!cursor->next()) return {};
    return {numero(cursor->value(0)), numero(cursor->value(1))};
}

std::optional<double> ValorAntecipacaoBA(const QString& livro, const ChaveRegra& linha, qint64 chaveLctoFis,
                                         const QDate& data, double base) {
    TnUtilICMSBA& leitor = ControleICMSBA();
    leitor.LimparChave();
    leitor.SetCodigoEmpresa(linha.codigoEmpresa);
    leitor.SetCodigoEstab(linha.codigoEstab);
    leitor.SetDataFinal(data);
    const AliquotasEstado aliquotas = PegarAliquotasEstado(u"BA"_s);
    switch (leitor.GetAntecipacaoTrib()) {
        case 0:
            return base * aliquotas.interna / 100 - base * aliquotas.externa / 100;
        case 1: {
            const auto somas = SomasLinhasImposto(livro, linha.codigoEmpresa, linha.codigoEstab, chaveLctoFis,
                                                  linha.codigoCFOP, linha.aliquotaImposto);
            const double contabil = somas.empty() ? 0 : somas.front().valorContabil;
            return base * aliquotas.interna / 100 - contabil * aliquotas.externa / 100;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace vorb::complementary_tax
