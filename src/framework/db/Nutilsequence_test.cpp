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
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(u"GEN_TESTE"_s), 1);
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(u"gen_teste"_s), 2);
    connection.RollBack(1);
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(u"GEN_TESTE"_s), 3);
}

TEST_F(SequenceTest, DocumentKeysArePerCompanyAndContinueFromStoredKeys) {
    nDMConexao().ExecuteDirect(
        {u"create table LCTOFISENT (CODIGOEMPRESA integer not null, "
         "CHAVELCTOFISENT bigint not null, primary key (CODIGOEMPRESA, CHAVELCTOFISENT))"_s,
         u"insert into LCTOFISENT values (1, 41)"_s, u"insert into LCTOFISENT values (2, 7)"_s});
    EXPECT_EQ(ProximaChaveLctoFis(1, true), 42);
    EXPECT_EQ(ProximaChaveLctoFis(1, true), 43);
    EXPECT_EQ(ProximaChaveLctoFis(2, true), 8);
    EXPECT_EQ(ProximaChaveLctoFis(3, true), 1);
    EXPECT_EQ(Nutilsequence::NomeSequenceEmpresa(u"DYN_GENCHAVELCTOFISSAI(CODIGOEMPRESA)"_s, 15),
              u"GENCHAVELCTOFISSAI_15"_s);
}

// A sequence is looked up in the catalogue once per connection; one dropped meanwhile is
// created again on its next number instead of failing.
TEST_F(SequenceTest, SequenceDroppedAfterUseIsCreatedAgain) {
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(u"GEN_TESTE"_s), 1);
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(u"GEN_TESTE"_s), 2);
    nDMConexao().ExecuteDirect({u"DROP SEQUENCE GEN_TESTE"_s});
    EXPECT_EQ(Nutilsequence::PegarProximaSequence(u"GEN_TESTE"_s), 1);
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
    EXPECT_THROW(Nutilsequence::PegarProximaSequence(u"GEN; drop table X"_s), EnError);
    EXPECT_THROW(Nutilsequence::PegarProximaSequenceEmpresa(u"DYN_GENX(CODIGOEMPRESA)"_s, 1,
                                                            u"T where 1=1; --"_s, u"K"_s),
                 EnError);
}

}  // namespace
