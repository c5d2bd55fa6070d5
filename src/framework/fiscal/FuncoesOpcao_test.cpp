#include "framework/fiscal/FuncoesOpcao.h"

#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

using Vorbsfuncoes_u::CriarMenuRET1800;
using Vorbsfuncoes_u::EhOptanteICMSProprio;
using Vorbsfuncoes_u::PegarSufixoTabelaOpcaoICMS;

class FuncoesOpcaoTest : public OpcaoTeste {};

TEST_F(FuncoesOpcaoTest, IcmsOptionOfTheEstablishmentsOwnState) {
    inserirOpcaoICMS(u"TO"_s, 1, 3, QDate(2024, 1, 1), true);
    inserirOpcaoICMS(u"TO"_s, 1, 3, QDate(2024, 6, 1), false);

    EXPECT_FALSE(EhOptanteICMSProprio(u"TO"_s, 1, 3, QDate(2023, 12, 31)));
    EXPECT_TRUE(EhOptanteICMSProprio(u"to"_s, 1, 3, QDate(2024, 5, 31)));
    EXPECT_FALSE(EhOptanteICMSProprio(u"TO"_s, 1, 3, QDate(2024, 6, 30)));
    EXPECT_FALSE(EhOptanteICMSProprio(u"TO"_s, 1, 1, QDate(2024, 5, 31)));
    // Not a state: nothing to read (and never a table name).
    EXPECT_FALSE(EhOptanteICMSProprio(u"EX"_s, 1, 3, QDate(2024, 5, 31)));
    EXPECT_FALSE(EhOptanteICMSProprio(u"TO;--"_s, 1, 3, QDate(2024, 5, 31)));

    EXPECT_EQ(PegarSufixoTabelaOpcaoICMS(u"TO"_s, 1, 3, QDate(2024, 5, 31)), u"TO"_s);
    EXPECT_EQ(PegarSufixoTabelaOpcaoICMS(u"TO"_s, 1, 3, QDate(2024, 6, 30)), u"OUTROS"_s);
}

TEST_F(FuncoesOpcaoTest, RetMenuWhenSomeEstablishmentHasTheOptionInForce) {
    const auto ret = [](int estab, const QDate& data, const char* optante) {
        inserir(u"OPCAORET"_s,
                {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", estab}, {"DATARET", data}, {"OPTANTERET", optante}});
    };
    ret(1, QDate(2024, 1, 1), "1");
    ret(1, QDate(2024, 3, 31), "0");
    ret(2, QDate(2024, 3, 1), "1");
    ret(2, QDate(2024, 5, 31), "0");

    EXPECT_FALSE(CriarMenuRET1800(1, QDate(2023, 12, 1)));
    EXPECT_TRUE(CriarMenuRET1800(1, QDate(2024, 1, 1)));
    EXPECT_TRUE(CriarMenuRET1800(1, QDate(2024, 4, 1)));  // establishment 2 still opts
    EXPECT_FALSE(CriarMenuRET1800(1, QDate(2024, 6, 1)));
    EXPECT_FALSE(CriarMenuRET1800(2, QDate(2024, 4, 1)));
    EXPECT_FALSE(CriarMenuRET1800(1, QDate()));
}

}  // namespace
