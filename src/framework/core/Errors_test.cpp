#include "framework/core/Errors.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

TEST(Errors, MessageAndUtf8What) {
    const EnError error(u"Operação inválida: ação não permitida."_s);
    EXPECT_EQ(error.message(), u"Operação inválida: ação não permitida."_s);
    EXPECT_STREQ(error.what(), "Operação inválida: ação não permitida.");
}

TEST(Errors, FieldAndParameterErrorsNameTheirTarget) {
    try {
        throw EnField(u"NUMERONF"_s, u"Número da nota inválido!"_s);
    } catch (const EnError& error) {
        const auto* field = dynamic_cast<const EnField*>(&error);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->fieldName(), u"NUMERONF"_s);
        EXPECT_TRUE(field->owner().isEmpty());
        EXPECT_EQ(error.message(), u"Número da nota inválido!"_s);
    }
    const EnField inGrid(u"CodigoTabCtbFis"_s, u"Tabela contábil inválida!"_s, u"TVorbDMLctoFisImposto"_s);
    EXPECT_EQ(inGrid.owner(), u"TVorbDMLctoFisImposto"_s);

    try {
        throw EnParam(u"pParcelas"_s, u"Número de parcelas inválido!"_s);
    } catch (const EnError& error) {
        const auto* param = dynamic_cast<const EnParam*>(&error);
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->paramName(), u"pParcelas"_s);
    }
}

TEST(Errors, CancelledOperation) {
    EXPECT_EQ(EnOperacaoCancelada().message(), u"Operação cancelada pelo usuário."_s);
    EXPECT_EQ(EnOperacaoCancelada(u"Cancelado."_s).message(), u"Cancelado."_s);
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
