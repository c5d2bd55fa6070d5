// libFuzzer entry for the expression reader and evaluator; built by hand (docs/expressions.md),
// never by the project's build. The gtest ExpressaoCorpus.MutatedTextsFailCleanly runs the same
// checks on every build.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "framework/core/Bcd.h"
#include "framework/expr/CacheExterno.h"
#include "framework/expr/Expressao.h"
#include "framework/expr/FieldExpressionFunctions.h"

namespace {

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static ContextoQualquer contexto;
    const QString texto =
        QString::fromUtf8(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    try {
        Expressao::compilarSemCache(texto)->avaliar(contexto);
    } catch (const EnErroExpressao& erro) {
        if (erro.texto() != texto || erro.coluna() < 1 || erro.coluna() > texto.size() + 1) std::abort();
    } catch (const EnError&) {
    }
    return 0;
}
