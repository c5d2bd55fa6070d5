#include "framework/fiscal/LeitorOpcaoICMS.h"

using namespace Qt::StringLiterals;

namespace {

QStringList colunasComuns(const QString& uf) {
    QStringList colunas{u"REGIMEAPURACAO"_s, u"PORTEEMPRESA"_s, u"TIPOESTABELECIMENTO"_s,
                        u"PERIODOAPUICMS"_s + uf};
    for (const char* imposto : {"ICMS", "DIFA", "SUBTRIBUT", "DIFAL", "FCP"})
        colunas << u"CODIGOIMPOSTO"_s + QLatin1String(imposto)
                << u"VARIACAOIMPOSTO"_s + QLatin1String(imposto);
    return colunas;
}

}  // namespace

LeitorOpcaoICMS::LeitorOpcaoICMS(const QString& uf, const QStringList& colunasEstado)
    : LeitorOpcao(vorb::fiscal::TabelaOpcaoICMS(uf), colunasComuns(uf.trimmed().toUpper()) + colunasEstado),
      uf_(uf.trimmed().toUpper()) {}

int LeitorOpcaoICMS::GetPeriodoApuracao() {
    return inteiro(u"PERIODOAPUICMS"_s + uf_);
}
