#include "framework/core/Errors.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Errors, MessageAndUtf8What) {
    const EnError error(QStringLiteral("Operação inválida: ação não permitida."));
    EXPECT_EQ(error.message(), QStringLiteral("Operação inválida: ação não permitida."));
    EXPECT_STREQ(error.what(), "Operação inválida: ação não permitida.");
}

TEST(Errors, FieldAndParameterErrorsNameTheirTarget) {
    try {
        throw EnField(QStringLiteral("NUMERONF"), QStringLiteral("Número da nota inválido!"));
    } catch (const EnError& error) {
        const auto* field = dynamic_cast<const EnField*>(&error);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->fieldName(), QStringLiteral("NUMERONF"));
        EXPECT_TRUE(field->owner().isEmpty());
        EXPECT_EQ(error.message(), QStringLiteral("Número da nota inválido!"));
    }
    const EnField inGrid(QStringLiteral("CodigoTabCtbFis"), QStringLiteral("Tabela contábil inválida!"),
                         QStringLiteral("TVorbDMLctoFisImposto"));
    EXPECT_EQ(inGrid.owner(), QStringLiteral("TVorbDMLctoFisImposto"));

    try {
        throw EnParam(QStringLiteral("pParcelas"), QStringLiteral("Número de parcelas inválido!"));
    } catch (const EnError& error) {
        const auto* param = dynamic_cast<const EnParam*>(&error);
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->paramName(), QStringLiteral("pParcelas"));
    }
}

TEST(Errors, CancelledOperation) {
    EXPECT_EQ(EnOperacaoCancelada().message(), QStringLiteral("Operação cancelada pelo usuário."));
    EXPECT_EQ(EnOperacaoCancelada(QStringLiteral("Cancelado.")).message(), QStringLiteral("Cancelado."));
    EXPECT_THROW(throw EnOperacaoCancelada(), EnError);
}

TEST(Errors, AbortIsNotAnEnError) {
    bool shown = false;
    bool aborted = false;
    try {
        try {
            Abort();
        } catch (const EnError&) {
            shown = true;  // a message handler must never see the silent abort
        }
    } catch (const EnAbort&) {
        aborted = true;
    }
    EXPECT_FALSE(shown);
    EXPECT_TRUE(aborted);
    static_assert(!std::is_base_of_v<EnError, EnAbort>);
    static_assert(std::is_base_of_v<std::exception, EnAbort>);
}

}  // namespace
