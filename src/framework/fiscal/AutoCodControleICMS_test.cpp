#include "framework/fiscal/AutoCodControleICMS.h"

#include "framework/fiscal/ControleICMSPR.h"
#include "framework/fiscal/OpcaoTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class AutoCodControleICMSTest : public OpcaoTeste {
  protected:
    void SetUp() override {
        OpcaoTeste::SetUp();
        // PR, establishment 1: automatic codes from 2024, back to the normal ones in 2025.
        inserirOpcaoICMS(u"PR"_s, 1, 1, QDate(2024, 1, 1), true, {{"UTILIZAAUTOCOD", "1"}});
        inserirOpcaoICMS(u"PR"_s, 1, 1, QDate(2025, 1, 1), true, {{"UTILIZAAUTOCOD", "0"}});
        // PR, establishment 2: an option without the automatic codes.
        inserirOpcaoICMS(u"PR"_s, 1, 2, QDate(2024, 1, 1), true);
        // SP, company 2: automatic codes, but the option itself ends in 2025.
        inserirOpcaoICMS(u"SP"_s, 2, 1, QDate(2024, 1, 1), true, {{"UTILIZAAUTOCOD", "1"}});
        inserirOpcaoICMS(u"SP"_s, 2, 1, QDate(2025, 1, 1), false, {{"UTILIZAAUTOCOD", "1"}});
    }
    void TearDown() override {
        ControleICMSPRDestroy();
        OpcaoTeste::TearDown();
    }
};

TEST_F(AutoCodControleICMSTest, AnswersByStateAndOptionInForce) {
    struct Caso {
        const char* estado;
        int empresa, estab;
        QDate data;
        bool utiliza;
    };
    const Caso casos[] = {
        {"AM", 1, 1, QDate(2024, 6, 1), true},
        {"AC", 0, 0, QDate(), true},  // these states need no option at all
        {" to", 1, 3, QDate(2020, 1, 1), true},
        {"RR", 1, 1, QDate(2024, 6, 1), true},
        {"PI", 1, 1, QDate(2024, 6, 1), true},
        {"PR", 1, 1, QDate(2024, 6, 1), true},
        {"pr", 1, 1, QDate(2024, 1, 1), true},
        {"PR", 1, 1, QDate(2023, 12, 31), false},  // before the option
        {"PR", 1, 1, QDate(2025, 3, 1), false},    // the newer row turned them off
        {"PR", 1, 2, QDate(2024, 6, 1), false},    // UTILIZAAUTOCOD left at its default
        {"PR", 1, 3, QDate(2024, 6, 1), false},    // no PR option
        {"SP", 2, 1, QDate(2024, 6, 1), true},
        {"SP", 2, 1, QDate(2025, 6, 1), false},  // the option ended
        {"SP", 1, 1, QDate(2024, 6, 1), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::Message() << caso.estado << " " << caso.empresa << "/" << caso.estab << " "
                                          << caso.data.toString(Qt::ISODate).toStdString());
        auto controle = Nautocodcontroleicmsfactory_u::Factory(QString::fromUtf8(caso.estado));
        ASSERT_NE(controle, nullptr);
        EXPECT_EQ(controle->GetSiglaEstado(), QString::fromUtf8(caso.estado).trimmed().toUpper());
        controle->SetCodigoEmpresa(caso.empresa);
        controle->SetCodigoEstab(caso.estab);
        controle->SetDataOpcao(caso.data);
        EXPECT_EQ(controle->UtilizaCodigosAjuste(), caso.utiliza);
    }
}

TEST_F(AutoCodControleICMSTest, StatesWithoutControl) {
    for (const char* estado : {"SC", "MG", "RJ", "", "XX", "AMX"})
        EXPECT_EQ(Nautocodcontroleicmsfactory_u::Factory(QString::fromUtf8(estado)), nullptr) << estado;
}

TEST_F(AutoCodControleICMSTest, LeavesTheSharedReaderWhereTheScreenPutIt) {
    ControleICMSPR().Posicionar(1, 1, QDate(2024, 6, 1));
    auto controle = Nautocodcontroleicmsfactory_u::Factory(u"PR"_s);
    controle->SetCodigoEmpresa(1);
    controle->SetCodigoEstab(2);
    controle->SetDataOpcao(QDate(2024, 6, 1));
    EXPECT_FALSE(controle->UtilizaCodigosAjuste());
    EXPECT_EQ(ControleICMSPR().GetCodigoEstab(), 1);
    EXPECT_TRUE(ControleICMSPR().GetEhUtilizaAutCodigosPR());
}

}  // namespace
