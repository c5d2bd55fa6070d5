#pragma once

// A context for fuzzing the expression engine: any name has a value, of a kind chosen by the
// name, so that mutated texts get evaluated too. Shared by the corpus test and the fuzz harness.
#include <QDate>
#include <QStringList>
#include <optional>

#include "framework/core/Bcd.h"
#include "framework/core/Errors.h"
#include "framework/expr/CacheExterno.h"
#include "framework/expr/ContextoExpressao.h"
#include "framework/expr/FieldExpressionFunctions.h"

// Names beginning with "NAO" do not exist.
class ContextoQualquer : public ContextoExpressao {
  public:
    ContextoQualquer() {
        funcoes_.RegisterFunction(QStringLiteral("ECO"), [](const QStringList& argumentos) {
            return QVariant(argumentos.join(QLatin1Char(',')));
        });
        funcoes_.RegisterFunction(QStringLiteral("LISTA"), [](const QStringList& argumentos) {
            return QVariant(QVariantList{argumentos.value(0), 1, QVariantList{2, QDate(2024, 1, 1)}});
        });
        funcoes_.RegisterFunction(QStringLiteral("FALHAR"), [](const QStringList&) -> QVariant {
            throw EnError(QStringLiteral("falhou"));
        });
    }

    std::optional<QVariant> valorDoNome(const QString& nome) const override {
        if (nome.startsWith(QLatin1String("NAO"), Qt::CaseInsensitive)) return std::nullopt;
        switch (qHash(nome.toUpper()) % 9) {
            case 0:
                return QVariant();
            case 1:
                return 42;
            case 2:
                return QVariant::fromValue(Bcd::fromString(u"-1234.5678"));
            case 3:
                return 1e300;
            case 4:
                return QStringLiteral("1.234,56");
            case 5:
                return QStringLiteral("8B");
            case 6:
                return QDate(2023, 5, 10);
            case 7:
                return true;
            default:
                return QVariantList{1, QStringLiteral("x")};
        }
    }
    CacheExterno* cacheExterno() const override { return &cache_; }
    const TnFieldExpressionFunctions& funcoes() const override { return funcoes_; }

  private:
    TnFieldExpressionFunctions funcoes_;
    mutable CacheExterno cache_;
};
