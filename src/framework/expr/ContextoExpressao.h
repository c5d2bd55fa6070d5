#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>
#include <utility>

class CacheExterno;
class TnFieldExpressionFunctions;

// What an expression reads while it is evaluated: the values of names (the current row's fields,
// or a process's parameters by alias), the state of data modules for FORMSTATE, the EXTERNO cache
// and the function table. A data module, a process or a test implements it.
class ContextoExpressao {
  public:
    virtual ~ContextoExpressao() = default;

    // The value of a name, matched without regard to case ("CodigoEmpresa" and "CODIGOEMPRESA" are
    // one field); nothing when there is no such name, which makes the evaluation fail.
    virtual std::optional<QVariant> valorDoNome(const QString& nome) const = 0;

    // The dataset state text of a data module by class name ("dsBrowse", "dsEdit", "dsInsert");
    // an empty name is the module that evaluates. Default: "dsInactive".
    virtual QString estadoFormulario(const QString& nomeModulo) const;

    // Where EXTERNO keeps its answers; null: every EXTERNO calls its function.
    virtual CacheExterno* cacheExterno() const { return nullptr; }

    // The function table of EXTERNO; default the process's (Nfieldexpressions_u::FieldExpressionFunctions).
    virtual const TnFieldExpressionFunctions& funcoes() const;
};

// A context over a map of values, for processes that hold their parameters as a list and for
// tests.
class ContextoValores : public ContextoExpressao {
  public:
    ContextoValores() = default;
    ContextoValores(std::initializer_list<std::pair<QString, QVariant>> valores);

    void definir(const QString& nome, const QVariant& valor);
    void definirEstado(const QString& nomeModulo, const QString& estado);
    // Not owned; null (the default) for none.
    void usarCache(CacheExterno* cache) { cache_ = cache; }
    // Not owned; null for the process's table.
    void usarFuncoes(const TnFieldExpressionFunctions* funcoes) { funcoes_ = funcoes; }

    std::optional<QVariant> valorDoNome(const QString& nome) const override;
    QString estadoFormulario(const QString& nomeModulo) const override;
    CacheExterno* cacheExterno() const override { return cache_; }
    const TnFieldExpressionFunctions& funcoes() const override;

  private:
    QHash<QString, QVariant> valores_;  // by upper-case name
    QHash<QString, QString> estados_;   // by upper-case module name
    CacheExterno* cache_ = nullptr;
    const TnFieldExpressionFunctions* funcoes_ = nullptr;
};
