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
#include "framework/expr/fuzz/ContextoQualquer.h"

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
