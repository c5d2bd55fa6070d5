#include "framework/fiscal/ConsultasOpcoes.h"

#include <QVariant>

#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"

namespace vorb::options {

namespace {

bool declarada(const QString& tabela, const QString& coluna) {
    const auto definicao = EsquemaRegistrado().definicao(tabela);
    return definicao && definicao->procurarColuna(coluna) != nullptr;
}

}  // namespace

QString condicaoEstab(int empresa, int estab) {
    return Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), empresa) +
           QStringLiteral(" and ") +
           Nutil::ValorParaSQL(QStringLiteral("CODIGOESTAB"), QStringLiteral("="), estab);
}

std::optional<int> periodoApuracaoImposto(int codigo, int variacao) {
    const QVariant periodo = TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("IMPOSTO"), QStringLiteral("PERIODOAPURACAO"),
        Nutil::ValorParaSQL(QStringLiteral("CODIGOIMPOSTO"), QStringLiteral("="), codigo) +
            QStringLiteral(" and ") +
            Nutil::ValorParaSQL(QStringLiteral("VARIACAOIMPOSTO"), QStringLiteral("="), variacao));
    if (periodo.isNull() || periodo.toString().trimmed().isEmpty()) return std::nullopt;
    return periodo.toInt();
}

QDate dataLimiteConversao() {
    if (!declarada(QStringLiteral("OPCAOSISTEMA"), QStringLiteral("DATALIMITECONVDOS"))) return {};
    return TnDMSQLDataSet::PegarValorCampo(QStringLiteral("OPCAOSISTEMA"),
                                           QStringLiteral("DATALIMITECONVDOS"), QString())
        .toDate();
}

int tabelaContabilOperacao(int empresa, int estab, qint64 operacao) {
    if (!declarada(QStringLiteral("OPEFISTABELACTB"), QStringLiteral("CODIGOTABCTBFIS"))) return 0;
    return TnDMSQLDataSet::PegarValorCampo(
               QStringLiteral("OPEFISTABELACTB"), QStringLiteral("CODIGOTABCTBFIS"),
               condicaoEstab(empresa, estab) + QStringLiteral(" and ") +
                   Nutil::ValorParaSQL(QStringLiteral("CODIGOOPERACAOFIS"), QStringLiteral("="), operacao))
        .toInt();
}

}  // namespace vorb::options

bool TnControleImpostoGrupo::ValidarImpostoGrupo(const QVariant& codigo, const QVariant& variacao) const {
    if (codigo.isNull() || variacao.isNull()) return false;
    const QVariant grupo = TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("IMPOSTO"), QStringLiteral("CODIGOGRUPOIMPOSTO"),
        Nutil::ValorParaSQL(QStringLiteral("CODIGOIMPOSTO"), QStringLiteral("="), codigo) +
            QStringLiteral(" and ") +
            Nutil::ValorParaSQL(QStringLiteral("VARIACAOIMPOSTO"), QStringLiteral("="), variacao));
    if (grupo.isNull()) return false;
    return grupos_.isEmpty() || grupos_.contains(grupo.toString().trimmed());
}

bool TnControleImpostoGrupo::ValidarImpostoGrupo(const TnClientDataSet& dataSet) const {
    return ValidarImpostoGrupo(dataSet.FieldByName(campoCodigo_).Value(),
                               dataSet.FieldByName(campoVariacao_).Value());
}

bool TnControleImpostoGrupo::Preenchido(const TnClientDataSet& dataSet) const {
    return !dataSet.FieldByName(campoCodigo_).IsNull();
}
