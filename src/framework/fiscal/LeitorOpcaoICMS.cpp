#include "framework/fiscal/LeitorOpcaoICMS.h"

namespace {

QStringList colunasComuns(const QString& uf) {
    QStringList colunas{QStringLiteral("REGIMEAPURACAO"), QStringLiteral("PORTEEMPRESA"),
                        QStringLiteral("TIPOESTABELECIMENTO"), QStringLiteral("PERIODOAPUICMS") + uf};
    for (const char* imposto : {"ICMS", "DIFA", "SUBTRIBUT", "DIFAL", "FCP"})
        colunas << QStringLiteral("CODIGOIMPOSTO") + QLatin1String(imposto)
                << QStringLiteral("VARIACAOIMPOSTO") + QLatin1String(imposto);
    return colunas;
}

}  // namespace

LeitorOpcaoICMS::LeitorOpcaoICMS(const QString& uf, const QStringList& colunasEstado)
    : LeitorOpcao(vorb::fiscal::TabelaOpcaoICMS(uf), colunasComuns(uf.trimmed().toUpper()) + colunasEstado),
      uf_(uf.trimmed().toUpper()) {}

int LeitorOpcaoICMS::GetPeriodoApuracao() {
    return inteiro(QStringLiteral("PERIODOAPUICMS") + uf_);
}
