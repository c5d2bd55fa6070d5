#pragma once

#include "framework/expr/CacheExterno.h"
#include "framework/expr/ContextoExpressao.h"

class TnClientDataSet;

// What the field expressions of a data module read: the fields of the current row (the values
// being typed while the row is edited or inserted), the state of data modules for FORMSTATE, and
// the module's own EXTERNO cache, which the module clears whenever its current row changes.
class ContextoRegistro : public ContextoExpressao {
  public:
    explicit ContextoRegistro(const TnClientDataSet& dataSet);

    // A stored, calculated or lookup field of the dataset; nothing for any other name.
    std::optional<QVariant> valorDoNome(const QString& nome) const override;
    // Empty: the dataset's own state; otherwise the live data module of that class or data-set
    // name (its shared instance first), "dsInactive" when there is none.
    QString estadoFormulario(const QString& nomeModulo) const override;
    CacheExterno* cacheExterno() const override { return &cache_; }

    CacheExterno& cache() const { return cache_; }

  private:
    const TnClientDataSet& dataSet_;
    mutable CacheExterno cache_;
};
