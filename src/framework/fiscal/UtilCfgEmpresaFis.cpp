#include "framework/fiscal/UtilCfgEmpresaFis.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include "framework/db/Esquema.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace {

const QString tabelaConfiguracao = u"CFGEMPRESAFIS"_s;

using LinhaEmpresa = QHash<QString, QVariant>;  // by upper-case column name

// A company without a row reads as a new row would be: the declared defaults.
LinhaEmpresa linhaPadrao() {
    LinhaEmpresa linha;
    if (const auto definicao = EsquemaRegistrado().definicao(tabelaConfiguracao))
        for (const DefinicaoColuna& coluna : definicao->colunas())
            if (coluna.padrao.isValid()) linha.insert(coluna.nome.toUpper(), coluna.padrao);
    return linha;
}

bool flagLigada(const QVariant& valor) {
    return valor.toString().trimmed() == u"1"_s;
}

}  // namespace

struct TnUtilCfgEmpresaFis::Dados {
    QMutex mutex;
    QString conexao;
    QHash<int, LinhaEmpresa> linhas;
    QHash<int, bool> configuradas;
};

TnUtilCfgEmpresaFis::TnUtilCfgEmpresaFis() : dados_(std::make_unique<Dados>()) {}
TnUtilCfgEmpresaFis::~TnUtilCfgEmpresaFis() = default;

QVariant TnUtilCfgEmpresaFis::AsVariant(int codigoEmpresa, const QString& coluna) {
    QMutexLocker trava(&dados_->mutex);
    const QString conexao = nDMConexao().config().descricao();
    if (conexao != dados_->conexao) {
        dados_->linhas.clear();
        dados_->configuradas.clear();
        dados_->conexao = conexao;
    }
    auto encontrada = dados_->linhas.find(codigoEmpresa);
    if (encontrada == dados_->linhas.end()) {
        LinhaEmpresa linha;
        auto cursor = nDMConexao().ExecuteQuery(
            u"select * from CFGEMPRESAFIS where CODIGOEMPRESA = :pCodigoEmpresa"_s, {codigoEmpresa});
        const bool existe = cursor->next();
        if (existe) {
            const QStringList nomes = cursor->columnNames();
            for (int i = 0; i < nomes.size(); ++i) linha.insert(nomes.at(i).toUpper(), cursor->value(i));
        } else {
            linha = linhaPadrao();
        }
        dados_->configuradas.insert(codigoEmpresa, existe);
        encontrada = dados_->linhas.insert(codigoEmpresa, linha);
    }
    return encontrada->value(coluna.trimmed().toUpper());
}

bool TnUtilCfgEmpresaFis::TemConfiguracao(int codigoEmpresa) {
    AsVariant(codigoEmpresa, u"CODIGOEMPRESA"_s);
    QMutexLocker trava(&dados_->mutex);
    return dados_->configuradas.value(codigoEmpresa);
}

#define VORB_CFG_INTEIRO(Nome, Coluna)                                   \
    int TnUtilCfgEmpresaFis::Nome(int codigoEmpresa) {                   \
        return AsVariant(codigoEmpresa, QStringLiteral(Coluna)).toInt(); \
    }
#define VORB_CFG_FLAG(Nome, Coluna)                                          \
    bool TnUtilCfgEmpresaFis::Nome(int codigoEmpresa) {                      \
        return flagLigada(AsVariant(codigoEmpresa, QStringLiteral(Coluna))); \
    }
#define VORB_CFG_TEXTO(Nome, Coluna)                                             \
    QString TnUtilCfgEmpresaFis::Nome(int codigoEmpresa) {                       \
        const QVariant valor = AsVariant(codigoEmpresa, QStringLiteral(Coluna)); \
        return valor.isNull() ? QString() : valor.toString().trimmed();          \
    }

VORB_CFG_INTEIRO(GetFormaDuplicataParcela, "FORMADUPLICATAPARCELA")
VORB_CFG_FLAG(GetUtilizaTransfFilial, "UTILIZATRANSFFILIAL")
VORB_CFG_FLAG(GetUtilizaCadCIAPPat, "UTILIZACADCIAPPAT")
VORB_CFG_INTEIRO(GetFormaApuPisCofinsCsllRetido, "FORMAAPUPISCOFINSCSLLRETIDO")
VORB_CFG_INTEIRO(GetFormaApuIRPJRetido, "FORMAAPUIRPJRETIDO")
VORB_CFG_INTEIRO(GetFormaApuIRRFRetido, "FORMAAPUIRRFRETIDO")
VORB_CFG_INTEIRO(GetUsaPgtoSaiRetPisCofinsCsll, "USAPGTOSAIRETPISCOFINSCSLL")
VORB_CFG_INTEIRO(GetUsaPgtoSaiRetido, "USAPGTOSAIRETIDO")
VORB_CFG_FLAG(GetUtilizaControleValorInferior10, "GERARVALORESINFERIORES10")
VORB_CFG_INTEIRO(GetFormaContabilizacaoRetSai, "FORMACONTABILIZACAORETSAI")
VORB_CFG_INTEIRO(GetFormaContabilizacaoRetEnt, "FORMACONTABILIZACAORETENT")
VORB_CFG_FLAG(GetDMED, "DMED")
VORB_CFG_FLAG(GetDetalharDIMOB, "DETALHARDIMOB")
VORB_CFG_TEXTO(GetCodigoANS, "CODIGOANS")
VORB_CFG_TEXTO(GetCodigoCNES, "CODIGOCNES")
VORB_CFG_FLAG(GetUtilizaTipoItemEstab, "UTILIZATIPOITEMESTAB")
VORB_CFG_FLAG(GetUsaControleEstoque, "USACONTROLEESTOQUE")
VORB_CFG_INTEIRO(GetQtdeCasaDecimal, "QTDECASADECIMAL")
VORB_CFG_TEXTO(GetRegraValorEstoque, "REGRAVALORESTOQUE")
VORB_CFG_INTEIRO(GetCapacidadeProdMicroCerv, "CAPACIDADEPRODMICROCERV")
VORB_CFG_FLAG(GetUtilizaEscrituracaoDocumentoExtemporaneo, "ESCRITDOCEXTEMPORANEO")
VORB_CFG_FLAG(GetDefinirObrigatoriedadeCampoPagamento, "DEFINIRCAMPOPAGAMENTO")

#undef VORB_CFG_INTEIRO
#undef VORB_CFG_FLAG
#undef VORB_CFG_TEXTO

QDate TnUtilCfgEmpresaFis::GetDataInicialControleEstoque(int codigoEmpresa) {
    const QVariant valor = AsVariant(codigoEmpresa, u"DATAINICIALCONTROLEESTOQUE"_s);
    if (valor.typeId() == QMetaType::QDateTime) return valor.toDateTime().date();
    return valor.toDate();
}

void TnUtilCfgEmpresaFis::LimparChaveConfig() {
    QMutexLocker trava(&dados_->mutex);
    dados_->linhas.clear();
    dados_->configuradas.clear();
}

TnUtilCfgEmpresaFis& UtilCfgEmpresaFis() {
    static TnUtilCfgEmpresaFis leitor;
    return leitor;
}
