#include "cfop/generation/ServicoNatureza.h"

#include <array>

#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

// The item columns the generators read, in the order of the fields they fill.
enum ColunaItem {
    cProduto,
    cCFOP,
    cCSTICMS,
    cCSTISS,
    cBaseICMS,
    cBaseISS,
    cAliqICMS,
    cAliqISS,
    cTotal,
    cDesconto,
    cFrete,
    cSeguro,
    cST,
    cBaseIPI,
    cIPI,
    cIsentasIPI,
    cOutrasIPI,
    cDespesa,
    cPedagio,
    cAbatimento,
    cQuantidadeColunas
};
constexpr std::array<const char*, cQuantidadeColunas> nomesColunas = {
    "CODIGOPRODUTO",  "CODIGOCFOP",      "CODIGOSITUACAOTRIBUT",
    "CSTISS",         "BASECALCULOICMS", "BASECALCULOISS",
    "ALIQICMS",       "ALIQISS",         "VALORTOTAL",
    "VALORDESCONTO",  "VLRFRETE",        "VLRSEGURO",
    "VALORSUBTRIBUT", "BASECALCULOIPI",  "VALORIPI",
    "ISENTASIPI",     "OUTRASIPI",       "VALORDESPESA",
    "VLRPEDAGIO",     "ABATNAOTRIB"};

}  // namespace

const QString& TVorbServicoNatureza::ColunasItemLidas() {
    static const QString lista = [] {
        QStringList nomes;
        for (const char* nome : nomesColunas) nomes << QLatin1String(nome);
        return nomes.join(u", "_s);
    }();
    return lista;
}

namespace {

void lerItens(SqlCursor& cursor, TListaProdutos& itens) {
    std::array<int, cQuantidadeColunas> indices{};
    for (int i = 0; i < cQuantidadeColunas; ++i)
        indices[i] = cursor.columnIndex(QLatin1String(nomesColunas[i]));
    const auto numero = [&](int coluna) {
        const QVariant valor = cursor.value(indices[coluna]);
        return valor.isNull() ? 0.0 : valor.toDouble();
    };
    const auto inteiro = [&](int coluna) { return cursor.value(indices[coluna]).toInt(); };
    itens.clear();
    while (cursor.next()) {
        TRecProduto p;
        p.CodigoProduto = cursor.value(indices[cProduto]).toLongLong();
        p.CodigoCFOP = inteiro(cCFOP);
        p.CSTICMS = inteiro(cCSTICMS);
        p.CSTISS = inteiro(cCSTISS);
        p.BaseCalculoICMS = numero(cBaseICMS);
        p.BaseCalculoISS = numero(cBaseISS);
        p.AliqICMS = numero(cAliqICMS);
        p.AliqISS = numero(cAliqISS);
        p.ValorTotal = numero(cTotal);
        p.ValorDesconto = numero(cDesconto);
        p.VlrFrete = numero(cFrete);
        p.VlrSeguro = numero(cSeguro);
        p.ValorSubTribut = numero(cST);
        p.BaseCalculoIPI = numero(cBaseIPI);
        p.ValorIPI = numero(cIPI);
        p.IsentasIPI = numero(cIsentasIPI);
        p.OutrasIPI = numero(cOutrasIPI);
        p.ValorDespesa = numero(cDespesa);
        p.VlrPedagio = numero(cPedagio);
        p.AbatNaoTrib = numero(cAbatimento);
        itens.push_back(p);
    }
}

// Sums of binary doubles are brought back to cents before they are stored.
QVariant valor(double v) {
    return Nutil::RoundValor(v, 2);
}

}  // namespace

TVorbServicoNatureza& TVorbServicoNatureza::GetInstance() {
    static TVorbServicoNatureza instancia;
    return instancia;
}

TVorbServicoNatureza& ServicoNatureza() {
    return TVorbServicoNatureza::GetInstance();
}

void TVorbServicoNatureza::RecalcularCFOPLancamentoEnt(int codigoEmpresa, qint64 chaveLctoFisEnt,
                                                       int codigoEstab, const QDate& dataLctoFis) {
    RecalcularCFOPLancamento(codigoEmpresa, chaveLctoFisEnt, codigoEstab, dataLctoFis, "ENT");
}

void TVorbServicoNatureza::RecalcularCFOPLancamentoSai(int codigoEmpresa, qint64 chaveLctoFisSai,
                                                       int codigoEstab, const QDate& dataLctoFis) {
    RecalcularCFOPLancamento(codigoEmpresa, chaveLctoFisSai, codigoEstab, dataLctoFis, "SAI");
}

void TVorbServicoNatureza::RecalcularCFOPLancamento(int codigoEmpresa, qint64 chaveLctoFis, int codigoEstab,
                                                    const QDate& dataLctoFis, const char* sufixo) {
    TnDMConexao& conexao = nDMConexao();
    const QString x = QLatin1String(sufixo);
    {
        const auto cursor = conexao.ExecuteQuery(
            u"select %2 from LCTOFIS%1PRODUTO where CODIGOEMPRESA = "
            ":pEmpresa and CHAVELCTOFIS%1 = :pChave "_s.arg(x, ColunasItemLidas()),
            {codigoEmpresa, chaveLctoFis});
        lerItens(*cursor, FListaProdutos);
    }

    const TRecLcto totais = LctoFisProdutoGerarLcto().GerarLcto(FListaProdutos);
    TVorbLctoFisProdutoGerarCFOP& gerador = LctoFisProdutoGerarCFOP();
    gerador.SetCodigoEmpresa(codigoEmpresa);
    gerador.SetCodigoEstab(codigoEstab);
    gerador.SetDataLctoFis(dataLctoFis);
    const TListaCFOP linhas = gerador.GerarCFOP(FListaProdutos);

    const QString atualizarCabecalho =
        u" update LCTOFIS%1 set  BASECALCULOIPI = :pBaseIPI ,VALORIPI = :pValorIPI "
        ",ISENTASIPI = :pIsentasIPI ,OUTRASIPI = :pOutrasIPI ,VLRDESC = :pDesc ,VLRFRETE = :pFrete "
        ",VLRSEGURO = :pSeguro ,VLROUTRDESP = :pOutrDesp ,VLRPEDAGIO = :pPedagio "
        ",VLRABATNTRIB = :pAbatNTrib where CODIGOEMPRESA = :pEmpresa and CHAVELCTOFIS%1 = :pChave"_s.arg(x);
    const QString excluirLinhas =
        u"delete from LCTOFIS%1CFOP where CODIGOEMPRESA = :pEMPRESA and CHAVELCTOFIS%1 = :pCHAVE "_s.arg(x);
    const QString inserirLinha =
        u"insert into LCTOFIS%1CFOP (CODIGOEMPRESA, CHAVELCTOFIS%1, CODIGOCFOP, TIPOIMPOSTO, "
        "ALIQIMPOSTO, DATALCTOFIS, CODIGOESTAB, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, "
        "ISENTASIMPOSTO, OUTRASIMPOSTO, VALOREXVALORADICIONAL, CODIGOTABCTBFIS) values (:pEmpresa, "
        ":pChave, :pCFOP, :pTipo, :pAliq, :pData, :pEstab, :pValorContabil, :pBase, :pValor, "
        ":pIsentas, :pOutras, :pExValorAdicional, :pTabCtb)"_s.arg(x);

    conexao.StartTransaction(1, true, false);
    try {
        conexao.Executar(atualizarCabecalho,
                         {valor(totais.BaseCalculoIPI), valor(totais.ValorIPI), valor(totais.IsentasIPI),
                          valor(totais.OutrasIPI), valor(totais.VlrDesc), valor(totais.VlrFrete),
                          valor(totais.VlrSeguro), valor(totais.VlrOutrDesp), valor(totais.VlrPedagio),
                          valor(totais.VlrAbatNTrib), codigoEmpresa, chaveLctoFis});
        conexao.Executar(excluirLinhas, {codigoEmpresa, chaveLctoFis});
        for (const TRecCFOP& linha : linhas)
            conexao.Executar(
                inserirLinha,
                {codigoEmpresa, chaveLctoFis, linha.CodigoCFOP, linha.TipoImposto, valor(linha.AliqImposto),
                 dataLctoFis, codigoEstab, valor(linha.ValorContabilImposto), valor(linha.BaseCalculoImposto),
                 valor(linha.ValorImposto), valor(linha.IsentasImposto), valor(linha.OutrasImposto),
                 valor(linha.ValorExValorAdicional),
                 linha.CodigoTabCtbFis < 1 ? QVariant() : QVariant(linha.CodigoTabCtbFis)});
        conexao.Commit(1);
    } catch (const std::exception& erro) {
        conexao.RollBack(1);
        const auto* erroSistema = dynamic_cast<const EnError*>(&erro);
        throw EnError(u"Erro ao Recalcular as CFOPS: "_s +
                      (erroSistema ? erroSistema->message() : QString::fromUtf8(erro.what())));
    }
}
