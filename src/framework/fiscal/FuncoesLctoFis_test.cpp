#include "framework/fiscal/FuncoesLctoFis.h"

#include <gtest/gtest.h>

namespace {

TEST(FuncoesLctoFis, OriginKeyHasTheKeyInTenDigits) {
    EXPECT_EQ(TVorbFuncoes::PegarChaveOrigem(QStringLiteral("ME"), 123), QStringLiteral("ME0000000123"));
    EXPECT_EQ(TVorbFuncoes::PegarChaveOrigem(QStringLiteral("MS"), 9876543210),
              QStringLiteral("MS9876543210"));
}

TEST(FuncoesLctoFis, CfopIsShownWithItsPoints) {
    const std::pair<QVariant, const char*> casos[] = {
        {1102, "1.102"},
        {QStringLiteral("1102001"), "1.102.001"},
        {QStringLiteral("1.102"), "1.102"},
        {5, "5"},
        {QVariant(), ""},
    };
    for (const auto& [cfop, texto] : casos)
        EXPECT_EQ(Vorbsfuncoes_u::FormatarCFOP(cfop), QLatin1String(texto)) << cfop.toString().toStdString();
}

TEST(FuncoesLctoFis, DependentTablesAreThoseThatCarryTheDocument) {
    const QStringList entrada = Vorbsfuncoes_u::GetListaTabelasDependentesEntrada();
    EXPECT_TRUE(entrada.contains(QStringLiteral("LCTOFISENTCFOP")));
    EXPECT_TRUE(entrada.contains(QStringLiteral("LCTOFISENTPRODUTO")));
    EXPECT_FALSE(entrada.contains(QStringLiteral("LCTOFISENT")));
    EXPECT_FALSE(entrada.contains(QStringLiteral("LCTOFISSAICFOP")));
    const QStringList saida = Vorbsfuncoes_u::GetListaTabelasDependentesSaida();
    EXPECT_TRUE(saida.contains(QStringLiteral("LCTOFISSAICFOP")));
    EXPECT_FALSE(saida.contains(QStringLiteral("LCTOFISENTCFOP")));
}

}  // namespace
