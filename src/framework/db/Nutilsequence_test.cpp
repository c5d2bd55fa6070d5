#include "framework/db/Nutilsequence.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/db/TnDMConexao.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

class SequenceTest : public TestDatabase {};

TEST_F(SequenceTest, NamedGeneratorStartsAtOneAndIsNotRolledBack) {
    TnDMConexao& connection = nDMConexao();
    connection.StartTransaction(1);
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(QStringLiteral("GEN_TESTE")), 1);
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(QStringLiteral("gen_teste")), 2);
    connection.RollBack(1);
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(QStringLiteral("GEN_TESTE")), 3);
}

TEST_F(SequenceTest, DocumentKeysArePerCompanyAndContinueFromStoredKeys) {
    nDMConexao().ExecuteDirect(
        {QStringLiteral("create table LCTOFISENT (CODIGOEMPRESA integer not null, "
                        "CHAVELCTOFISENT bigint not null, primary key (CODIGOEMPRESA, CHAVELCTOFISENT))"),
         QStringLiteral("insert into LCTOFISENT values (1, 41)"),
         QStringLiteral("insert into LCTOFISENT values (2, 7)")});
    EXPECT_EQ(ProximaChaveLctoFis(1, true), 42);
    EXPECT_EQ(ProximaChaveLctoFis(1, true), 43);
    EXPECT_EQ(ProximaChaveLctoFis(2, true), 8);
    EXPECT_EQ(ProximaChaveLctoFis(3, true), 1);
    EXPECT_EQ(Nutilsequence::NomeSequenceEmpresa(QStringLiteral("DYN_GENCHAVELCTOFISSAI(CODIGOEMPRESA)"), 15),
              QStringLiteral("GENCHAVELCTOFISSAI_15"));
}

// A sequence is looked up in the catalogue once per connection; one dropped meanwhile is
// created again on its next number instead of failing.
TEST_F(SequenceTest, SequenceDroppedAfterUseIsCreatedAgain) {
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(QStringLiteral("GEN_TESTE")), 1);
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(QStringLiteral("GEN_TESTE")), 2);
    nDMConexao().ExecuteDirect({QStringLiteral("DROP SEQUENCE GEN_TESTE")});
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(QStringLiteral("GEN_TESTE")), 1);
}

// The statement stays prepared between numbers: numbers another connection takes in between
// (another user, here the main connection) are never handed out again.
TEST_F(SequenceTest, NumbersTakenElsewhereInBetweenAreSkipped) {
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(u"GEN_TESTE"_s), 1);
    nDMConexao().StartTransaction(1);
    EXPECT_EQ(Nutilsequence::PegarBlocoSequence(u"GEN_TESTE"_s, 3), (QList<qint64>{2, 3, 4}));
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(u"GEN_TESTE"_s), 5);
    nDMConexao().Commit(1);
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(u"GEN_TESTE"_s), 6);
}

TEST_F(SequenceTest, NamesThatAreNotIdentifiersAreRefused) {
    EXPECT_THROW(Nutilsequence::PegarProximaSequence(QStringLiteral("GEN; drop table X")), EnError);
    EXPECT_THROW(
        Nutilsequence::PegarProximaSequenceEmpresa(QStringLiteral("DYN_GENX(CODIGOEMPRESA)"), 1,
                                                   QStringLiteral("T where 1=1; --"), QStringLiteral("K")),
        EnError);
}

}  // namespace
