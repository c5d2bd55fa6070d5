#include "framework/fiscal/ConsultasOpcoes.h"

#include <QVariant>

#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace vorb::options {

namespace {

bool declarada(const QString& tabela, const QString& coluna) {
    const auto definicao = EsquemaRegistrado().definicao(tabela);
    return definicao && definicao->procurarColuna(coluna) != nullptr;
}

}  // namespace

QString condicaoEstab(int empresa, int estab) {
    return Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa) + u" and "_s +
           Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, estab);
}

std::optional<int> periodoApuracaoImposto(int codigo, int variacao) {
    const QVariant periodo =
        TnDMSQLDataSet::PegarValorCampo(u"IMPOSTO"_s, u"PERIODOAPURACAO"_s,
                                        Nutil::ValorParaSQL(u"CODIGOIMPOSTO"_s, u"="_s, codigo) + u" and "_s +
                                            Nutil::ValorParaSQL(u"VARIACAOIMPOSTO"_s, u"="_s, variacao));
    if (periodo.isNull() || periodo.toString().trimmed().isEmpty()) return std::nullopt;
    return periodo.toInt();
}

QDate dataLimiteConversao() {
    if (!declarada(u"OPCAOSISTEMA"_s, u"DATALIMITECONVDOS"_s)) return {};
    return TnDMSQLDataSet::PegarValorCampo(u"OPCAOSISTEMA"_s, u"DATALIMITECONVDOS"_s, QString()).toDate();
}

int tabelaContabilOperacao(int empresa, int estab, qint64 operacao) {
    if (!declarada(u"OPEFISTABELACTB"_s, u"CODIGOTABCTBFIS"_s)) return 0;
    return TnDMSQLDataSet::PegarValorCampo(u"OPEFISTABELACTB"_s, u"CODIGOTABCTBFIS"_s,
                                           condicaoEstab(empresa, estab) + u" and "_s +
                                               Nutil::ValorParaSQL(u"CODIGOOPERACAOFIS"_s, u"="_s, operacao))
        .toInt();
}

}  // namespace vorb::options

bool TnControleImpostoGrupo::ValidarImpostoGrupo(const QVariant& codigo, const QVariant& variacao) const {
    if (codigo.isNull() || variacao.isNull()) return false;
    const QVariant grupo =
        TnDMSQLDataSet::PegarValorCampo(u"IMPOSTO"_s, u"CODIGOGRUPOIMPOSTO"_s,
                                        Nutil::ValorParaSQL(u"CODIGOIMPOSTO"_s, u"="_s, codigo) + u" and "_s +
                                            Nutil::ValorParaSQL(u"VARIACAOIMPOSTO"_s, u"="_s, variacao));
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
