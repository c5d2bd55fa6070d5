#include "framework/data/CacheSQL.h"

#include "framework/core/Crc32.h"
#include "framework/data/ConsultaSQL.h"
#include "framework/data/NutildbCDS.h"

namespace Nsqlcache_u {

TnSQLCache::TnSQLCache() = default;
TnSQLCache::~TnSQLCache() = default;

quint32 TnSQLCache::Chave(const QString& sql) {
    return Nutil::Crc32(sql.trimmed().toUpper());
}

TnClientDataSet& TnSQLCache::ExecutarSQL(const QString& sql, const ValoresSql& valores, bool clientDataSet) {
    Q_UNUSED(clientDataSet);
    const quint32 chave = Chave(sql);
    auto achado = datasets_.find(chave);
    if (achado != datasets_.end()) {
        auto& consulta = static_cast<TnClientDataSetSQL&>(*achado->second);
        if (consulta.SQL().trimmed().compare(sql.trimmed(), Qt::CaseInsensitive) == 0) {
            consulta.Reexecutar(valores);
            return consulta;
        }
        datasets_.erase(achado);
    }
    auto novo = Nutildb::ExecutarSQL(sql, valores);
    TnClientDataSet& resultado = *novo;
    datasets_.emplace(chave, std::move(novo));
    return resultado;
}

void TnSQLCache::Limpar() {
    datasets_.clear();
}

TnSQLCache& SQLCache() {
    static TnSQLCache cache;
    return cache;
}

}  // namespace Nsqlcache_u
