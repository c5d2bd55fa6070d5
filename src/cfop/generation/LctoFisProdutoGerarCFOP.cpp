#include "cfop/generation/LctoFisProdutoGerarCFOP.h"

#include <algorithm>
#include <optional>
#include <set>

#include "cfop/generation/OpcaoSimplesNacional.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"

using namespace Qt::StringLiterals;

namespace {

// DACON revenue types whose items carry no tax base.
bool receitaSemBase(int tipoReceita) {
    return tipoReceita == 10 || tipoReceita == 17;
}

// The DACON revenue type of the products a run reads, loaded at once for the run's items; outside
// a run each question reads the register.
class ProdutosDaExecucao {
  public:
    static ProdutosDaExecucao*& ativa() {
        static ProdutosDaExecucao* instancia = nullptr;
        return instancia;
    }

    void carregar(int codigoEmpresa, const TListaProdutos& produtos) {
        std::set<qint64> codigos;
        for (const TRecProduto& produto : produtos) codigos.insert(produto.CodigoProduto);
        QStringList lote;
        const auto lerLote = [&] {
            if (lote.isEmpty()) return;
            // The codes are numbers of the items, never text typed by a user.
            const auto cursor = nDMConexao().ExecuteQuery(
                u"select CODIGOPRODUTO, DACONTIPORECEITA from PRODUTO where CODIGOEMPRESA = :pEmpresa "
                "and CODIGOPRODUTO in (%1)"_s.arg(lote.join(u',')),
                {codigoEmpresa});
            while (cursor->next()) tipos_.insert(cursor->value(0).toLongLong(), cursor->value(1).toInt());
            lote.clear();
        };
        for (qint64 codigo : codigos) {
            lote << QString::number(codigo);
            if (lote.size() == 500) lerLote();
        }
        lerLote();
        empresa_ = codigoEmpresa;
    }

    std::optional<int> tipoReceita(int codigoEmpresa, qint64 codigoProduto) const {
        if (codigoEmpresa != empresa_) return lerRegistro(codigoEmpresa, codigoProduto);
        const auto it = tipos_.constFind(codigoProduto);
        if (it == tipos_.constEnd()) return std::nullopt;
        return *it;
    }

    static std::optional<int> lerRegistro(int codigoEmpresa, qint64 codigoProduto) {
        const auto cursor = nDMConexao().ExecuteQuery(
            u"select DACONTIPORECEITA from PRODUTO where CODIGOEMPRESA = :pEmpresa "
            "and CODIGOPRODUTO = :pProduto"_s,
            {codigoEmpresa, codigoProduto});
        if (!cursor->next()) return std::nullopt;
        return cursor->value(0).toInt();
    }

  private:
    int empresa_ = 0;
    QHash<qint64, int> tipos_;
};

// Keeps the run's products current while it lasts, whatever way it ends.
class ExecucaoComProdutos {
  public:
    ExecucaoComProdutos(int codigoEmpresa, const TListaProdutos& produtos) {
        produtos_.carregar(codigoEmpresa, produtos);
        ProdutosDaExecucao::ativa() = &produtos_;
    }
    ~ExecucaoComProdutos() { ProdutosDaExecucao::ativa() = nullptr; }
    ExecucaoComProdutos(const ExecucaoComProdutos&) = delete;
    ExecucaoComProdutos& operator=(const ExecucaoComProdutos&) = delete;

  private:
    ProdutosDaExecucao produtos_;
};

int tipoReceitaProduto(int codigoEmpresa, qint64 codigoProduto) {
    const ProdutosDaExecucao* execucao = ProdutosDaExecucao::ativa();
    const std::optional<int> tipo = execucao ? execucao->tipoReceita(codigoEmpresa, codigoProduto)
                                             : ProdutosDaExecucao::lerRegistro(codigoEmpresa, codigoProduto);
    if (!tipo)
        throw EnError(
            u"TManutLctoDMDetalheCFOP :: Produto não encontrado!\r\nEmpresa: %1 \r\n"
            "Produto: %2 \r\nPor favor, entre em contato com o suporte informando a "
            "mensagem acima."_s.arg(codigoEmpresa)
                .arg(codigoProduto));
    return *tipo;
}

// The last two digits of a situation code read as a number: 120 gives 20, 5 gives 5.
int ultimosDoisDigitos(int codigo) {
    bool ok = false;
    const int valor = QString::number(codigo).right(2).toInt(&ok);
    return ok ? valor : 0;
}

QString textoAliquota(double aliquota) {
    return Nutil::FormatFloat(u"#0.00"_s, aliquota);
}

QString chaveOrdem(const TRecCFOP& linha) {
    return Nutil::PreencherDireita(QString::number(linha.CodigoCFOP), 7, QLatin1Char('0')) +
           QString::number(linha.TipoImposto) + textoAliquota(linha.AliqImposto);
}

}  // namespace

int TVorbLctoFisProdutoGerarCFOPRegras::TipoImposto(int codigoEmpresa, int codigoEstab, int codigoCFOP) {
    TVorbDMDigitacaoCFOP& controle = ControleCFOP();
    const bool icms = controle.AsBoolean(codigoEmpresa, codigoEstab, codigoCFOP, u"APURAICMS"_s);
    const bool iss = controle.AsBoolean(codigoEmpresa, codigoEstab, codigoCFOP, u"APURAISS"_s);
    if (icms && iss) return TipoImpostoICMSISS;
    return iss ? TipoImpostoISS : TipoImpostoICMS;
}

void TVorbLctoFisProdutoGerarCFOPRegras::AplicarRegrasTotalizacaoProdutoNaCFOP(const TRecProduto& produto,
                                                                               int codigoEmpresa,
                                                                               int codigoEstab,
                                                                               bool optanteSimplesNacional,
                                                                               TRecCFOP& lctoCFOP) {
    lctoCFOP.ValorContabilImposto = ValorContabil(produto);
    lctoCFOP.BaseCalculoImposto = BaseCalculo(produto, codigoEmpresa);
    IsentasEOutras(produto, codigoEmpresa, codigoEstab, optanteSimplesNacional, lctoCFOP.IsentasImposto,
                   lctoCFOP.OutrasImposto);
}

double TVorbLctoFisProdutoGerarCFOPRegras::ValorContabil(const TRecProduto& p) {
    return p.ValorTotal - p.ValorDesconto + p.VlrFrete + p.VlrSeguro + p.ValorSubTribut + p.ValorIPI +
           p.ValorDespesa;
}

double TVorbLctoFisProdutoGerarCFOPRegras::BaseCalculo(const TRecProduto& produto, int codigoEmpresa) {
    if (receitaSemBase(tipoReceitaProduto(codigoEmpresa, produto.CodigoProduto))) return 0;
    return produto.BaseCalculoICMS + produto.BaseCalculoISS;
}

void TVorbLctoFisProdutoGerarCFOPRegras::IsentasEOutras(const TRecProduto& produto, int codigoEmpresa,
                                                        int codigoEstab, bool optanteSimplesNacional,
                                                        double& isentas, double& outras) {
    const double resto = ValorContabil(produto) - BaseCalculo(produto, codigoEmpresa);
    const double stIpi = produto.ValorSubTribut + produto.ValorIPI;
    isentas = 0;
    outras = 0;
    // Where the value outside the base goes: all to "other" for taxed situations, all to "exempt"
    // for exempt ISS, and to "exempt" less ST and IPI (which stay in "other") for exempt, reduced
    // or substituted ICMS; nowhere for a situation the rules do not know.
    enum class Destino { Nenhum, Outras, Isentas, IsentasMenosSTIPI };
    Destino destino = Destino::Nenhum;
    if (TipoImposto(codigoEmpresa, codigoEstab, produto.CodigoCFOP) == TipoImpostoISS) {
        const int situacao = ultimosDoisDigitos(produto.CSTISS);
        if ((situacao >= 0 && situacao <= 3) || situacao == 10)
            destino = Destino::Outras;
        else if (situacao >= 4 && situacao <= 9)
            destino = Destino::Isentas;
    } else if (optanteSimplesNacional) {
        switch (produto.CSTICMS) {
            case 101:
            case 102:
            case 201:
            case 202:
            case 500:
            case 900:
                destino = Destino::Outras;
                break;
            case 103:
            case 203:
            case 300:
            case 400:
                destino = Destino::IsentasMenosSTIPI;
                break;
            default:
                break;
        }
    } else {
        switch (ultimosDoisDigitos(produto.CSTICMS)) {
            case 0:
            case 10:
            case 50:
            case 60:
            case 90:
                destino = Destino::Outras;
                break;
            case 20:
            case 30:
            case 40:
            case 41:
            case 51:
            case 70:
                destino = Destino::IsentasMenosSTIPI;
                break;
            default:
                break;
        }
    }
    switch (destino) {
        case Destino::Outras:
            outras = resto;
            break;
        case Destino::Isentas:
            isentas = resto;
            break;
        case Destino::IsentasMenosSTIPI:
            isentas = resto - stIpi;
            outras = stIpi;
            break;
        case Destino::Nenhum:
            break;
    }
}

void TVorbLctoFisProdutoGerarCFOPRegras::AplicarRegrasCFOP(int codigoEmpresa, int codigoEstab,
                                                           TRecCFOP& lctoCFOP) {
    lctoCFOP.ValorImposto = ValorImposto(lctoCFOP);
    lctoCFOP.ValorExValorAdicional = ValorExAdicional(lctoCFOP, codigoEmpresa, codigoEstab);
    lctoCFOP.CodigoTabCtbFis = CodigoTabCtb(lctoCFOP, codigoEmpresa, codigoEstab);
}

double TVorbLctoFisProdutoGerarCFOPRegras::ValorImposto(const TRecCFOP& lctoCFOP) {
    return Nutil::RoundValor(lctoCFOP.BaseCalculoImposto * lctoCFOP.AliqImposto / 100, 2);
}

double TVorbLctoFisProdutoGerarCFOPRegras::ValorExAdicional(const TRecCFOP& lctoCFOP, int codigoEmpresa,
                                                            int codigoEstab) {
    TVorbDMDigitacaoCFOP& controle = ControleCFOP();
    const int cfop = lctoCFOP.CodigoCFOP;
    // A rule formula, when configured, computes the exclusion elsewhere.
    if (controle.AsInteger(codigoEmpresa, codigoEstab, cfop, u"ExValorAdicional"_s) == 0 ||
        !controle.AsString(codigoEmpresa, codigoEstab, cfop, u"RegraBaseExValorAdicional"_s).isEmpty())
        return 0;
    return Nutil::RoundValor(
        lctoCFOP.ValorContabilImposto -
            (lctoCFOP.BaseCalculoImposto + lctoCFOP.IsentasImposto + lctoCFOP.OutrasImposto),
        2);
}

int TVorbLctoFisProdutoGerarCFOPRegras::CodigoTabCtb(const TRecCFOP& lctoCFOP, int codigoEmpresa,
                                                     int codigoEstab) {
    return ControleCFOP().ProcurarTabCtbCFOP(codigoEmpresa, codigoEstab, lctoCFOP.CodigoCFOP,
                                             u"CODIGOTABCTBFISVLRCONTABIL"_s);
}

TVorbLctoFisProdutoGerarCFOP::TVorbLctoFisProdutoGerarCFOP() {
    SetLeitorSimplesNacional({});
}

TVorbLctoFisProdutoGerarCFOP& TVorbLctoFisProdutoGerarCFOP::GetInstance() {
    static TVorbLctoFisProdutoGerarCFOP instancia;
    return instancia;
}

void TVorbLctoFisProdutoGerarCFOP::SetLeitorSimplesNacional(LeitorSimplesNacional leitor) {
    FLeitorSimples = leitor ? std::move(leitor) : LeitorSimplesNacional(&EhOptanteSimplesNacional);
}

TListaCFOP TVorbLctoFisProdutoGerarCFOP::GerarCFOP(const TListaProdutos& listaProdutos) {
    using Regras = TVorbLctoFisProdutoGerarCFOPRegras;
    if (FCodigoEmpresa == 0 || FCodigoEstab == 0 || !FDataLctoFis.isValid())
        throw EnError(
            u"TVorbLctoFisProdutoGerarCFOP.GerarCFOP: É necessário informar CodigoEmpresa e DataLctoFis!"_s);
    FOptanteSimplesNacional = FLeitorSimples(FCodigoEmpresa, FDataLctoFis);
    const ExecucaoComProdutos produtos(FCodigoEmpresa, listaProdutos);

    FListaTotaisCFOP.clear();
    for (const TRecProduto& produto : listaProdutos) {
        TRecCFOP linha;
        linha.CodigoCFOP = produto.CodigoCFOP;
        linha.TipoImposto = Regras::TipoImposto(FCodigoEmpresa, FCodigoEstab, produto.CodigoCFOP);
        linha.AliqImposto = linha.TipoImposto == TipoImpostoICMS ? produto.AliqICMS
                            : linha.TipoImposto == TipoImpostoISS
                                ? produto.AliqISS
                                : std::max(produto.AliqICMS, produto.AliqISS);
        Regras::AplicarRegrasTotalizacaoProdutoNaCFOP(produto, FCodigoEmpresa, FCodigoEstab,
                                                      FOptanteSimplesNacional, linha);
        // Rates that print alike ("17,00") make one line, which keeps the last item's rate.
        const QString chave =
            u"%1;%2;%3"_s.arg(linha.CodigoCFOP).arg(linha.TipoImposto).arg(textoAliquota(linha.AliqImposto));
        const auto anterior = FListaTotaisCFOP.constFind(chave);
        if (anterior != FListaTotaisCFOP.constEnd()) {
            linha.ValorContabilImposto += anterior->ValorContabilImposto;
            linha.BaseCalculoImposto += anterior->BaseCalculoImposto;
            linha.IsentasImposto += anterior->IsentasImposto;
            linha.OutrasImposto += anterior->OutrasImposto;
            linha.ValorExValorAdicional += anterior->ValorExValorAdicional;
        }
        FListaTotaisCFOP.insert(chave, linha);
    }

    std::vector<std::pair<QString, TRecCFOP>> ordenadas;
    ordenadas.reserve(FListaTotaisCFOP.size());
    for (TRecCFOP linha : std::as_const(FListaTotaisCFOP)) {
        Regras::AplicarRegrasCFOP(FCodigoEmpresa, FCodigoEstab, linha);
        ordenadas.emplace_back(chaveOrdem(linha), linha);
    }
    std::sort(ordenadas.begin(), ordenadas.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
    });
    TListaCFOP resultado;
    resultado.reserve(ordenadas.size());
    for (const auto& [chave, linha] : ordenadas) resultado.push_back(linha);
    return resultado;
}

TVorbLctoFisProdutoGerarCFOP& LctoFisProdutoGerarCFOP() {
    return TVorbLctoFisProdutoGerarCFOP::GetInstance();
}

TVorbLctoFisProdutoGerarLcto& TVorbLctoFisProdutoGerarLcto::GetInstance() {
    static TVorbLctoFisProdutoGerarLcto instancia;
    return instancia;
}

TRecLcto TVorbLctoFisProdutoGerarLcto::GerarLcto(const TListaProdutos& listaProdutos) {
    FLcto.Clear();
    for (const TRecProduto& p : listaProdutos) {
        FLcto.BaseCalculoIPI += p.BaseCalculoIPI;
        FLcto.ValorIPI += p.ValorIPI;
        FLcto.IsentasIPI += p.IsentasIPI;
        FLcto.OutrasIPI += p.OutrasIPI;
        FLcto.VlrDesc += p.ValorDesconto;
        FLcto.VlrFrete += p.VlrFrete;
        FLcto.VlrSeguro += p.VlrSeguro;
        FLcto.VlrOutrDesp += p.ValorDespesa;
        FLcto.VlrPedagio += p.VlrPedagio;
        FLcto.VlrAbatNTrib += p.AbatNaoTrib;
        FLcto.ValorContabil += TVorbLctoFisProdutoGerarCFOPRegras::ValorContabil(p);
    }
    return FLcto;
}

TVorbLctoFisProdutoGerarLcto& LctoFisProdutoGerarLcto() {
    return TVorbLctoFisProdutoGerarLcto::GetInstance();
}
