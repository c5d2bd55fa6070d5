#include "framework/app/ServicoArquivoMorto.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ServicoArquivoMorto, NoPeriodIsArchivedBeforeTheArchiveExists) {
    const TServicoArquivoMorto& servico = ServicoArquivoMorto();
    EXPECT_FALSE(servico.EstaArquivado(u"1;3..5"_s, QDate(2020, 1, 1), QDate(2020, 12, 31)));
    EXPECT_NO_THROW(servico.VerificaPeriodo(1, QDate(2020, 1, 15)));
    EXPECT_NO_THROW(servico.VerificaIntervaloPeriodo(u"1"_s, QDate(2020, 1, 1), QDate(2020, 1, 31)));
}

}  // namespace
