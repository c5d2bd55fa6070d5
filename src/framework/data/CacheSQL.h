#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <unordered_map>

#include "framework/db/ValoresSql.h"

class TnClientDataSet;

namespace Nsqlcache_u {

// Query datasets kept by their text, for code that runs the same query many times with other
// values (block repositories, rule engines): the fields are made once and each call re-runs the
// query into the same dataset. The key is the CRC-32 of the text made upper-case and trimmed;
// a different text that happens to share the key replaces the kept dataset instead of borrowing
// it. The cache owns its datasets.
class TnSQLCache {
  public:
    TnSQLCache();
    ~TnSQLCache();
    TnSQLCache(const TnSQLCache&) = delete;
    TnSQLCache& operator=(const TnSQLCache&) = delete;

    // The open dataset of the text run with the values, on its first row. It stays valid until
    // the same text runs again (which re-runs it) or the cache is cleared. Every dataset given is
    // a client dataset, so `clientDataSet` only documents the caller's wish.
    TnClientDataSet& ExecutarSQL(const QString& sql, const ValoresSql& valores, bool clientDataSet = true);

    // The key of a text.
    static quint32 Chave(const QString& sql);
    int Quantidade() const { return static_cast<int>(datasets_.size()); }
    // Releases every kept dataset.
    void Limpar();

  private:
    std::unordered_map<quint32, std::unique_ptr<TnClientDataSet>> datasets_;
};

// The process-wide cache.
TnSQLCache& SQLCache();

}  // namespace Nsqlcache_u
