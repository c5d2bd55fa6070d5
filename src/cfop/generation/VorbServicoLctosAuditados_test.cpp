#include "cfop/generation/VorbServicoLctosAuditados.h"

#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class ServicoLctosAuditadosTeste : public LctoFisTeste {
  protected:
    static void marcar(const QString& tabela, const QString& chave, int seq, const QString& colunas,
                       const QString& valores) {
        nDMConexao().ExecuteCommand(
            u"insert into %1 (CODIGOEMPRESA, CODIGOESTAB, %2, SEQ, %3) values "
            "(1, 1, 5, %4, %5)"_s.arg(tabela, chave, colunas, QString::number(seq), valores));
    }
    static TVorbServicoLctosAuditados& servico() { return ServicoLctosAuditados(); }
};

TEST_F(ServicoLctosAuditadosTeste, MarksAreTestedPerTaxAndClearedWithoutLosingTheRow) {
    marcar(u"AUDITORLCTOFISENTPRODUTO"_s, u"CHAVELCTOFISENT"_s, 1, u"AUDITADOICMS, AUDITADOIPI, AUDITADOST"_s,
           u"1, 0, 1"_s);
    EXPECT_TRUE(servico().PossuiLctoEntICMSAuditado(1, 1, 5, 1));
    EXPECT_FALSE(servico().PossuiLctoEntIPIAuditado(1, 1, 5, 1));
    EXPECT_TRUE(servico().PossuiLctoEntSTAuditado(1, 1, 5, 1));
    EXPECT_TRUE(servico().PossuiLctoEntProdutoAuditado(1, 1, 5, 1));
    EXPECT_TRUE(servico().PossuiLctoProdutoAuditado(1, 1, 5, 1, 0));
    EXPECT_FALSE(servico().PossuiLctoProdutoAuditado(1, 1, 5, 1, 1));  // the exit table has no row
    EXPECT_FALSE(servico().PossuiLctoSaiICMSAuditado(1, 1, 5, 1));

    servico().AtualizarAuditorEntICMS(1, 1, 5, 1);
    EXPECT_FALSE(servico().PossuiLctoEntICMSAuditado(1, 1, 5, 1));
    EXPECT_TRUE(servico().PossuiLctoEntSTAuditado(1, 1, 5, 1));
    EXPECT_TRUE(servico().PossuiLctoEntProdutoAuditado(1, 1, 5, 1));
    EXPECT_FALSE(nDMConexao().InTransaction());
}

TEST_F(ServicoLctosAuditadosTeste, AnItemWithoutMarksAnswersFalseAndClearingChangesNothing) {
    EXPECT_FALSE(servico().PossuiLctoEntICMSAuditado(1, 1, 5, 2));
    EXPECT_FALSE(servico().PossuiLctoEntProdutoAuditado(1, 1, 5, 2));
    EXPECT_FALSE(servico().PossuiLctoSaiPisCofinsAuditado(1, 1, 5, 2));
    EXPECT_NO_THROW(servico().AtualizarAuditorSaiPisCofins(1, 1, 5, 2));
    EXPECT_EQ(quantos(u"AUDITORLCTOFISSAIPISCOFINS"_s, u"SEQ"_s), 0);
}

TEST_F(ServicoLctosAuditadosTeste, AFailedClearingIsRolledBackAndReported) {
    nDMConexao().ExecuteCommand(u"drop table AUDITORLCTOFISSAIPISCOFINS"_s);
    const Erro erro = erroDe([] { servico().AtualizarAuditorSaiPisCofins(1, 1, 5, 2); });
    EXPECT_TRUE(erro.mensagem.startsWith(u"Erro ao Atualizar Auditoria: "_s)) << erro.mensagem.toStdString();
    EXPECT_GT(erro.mensagem.size(), u"Erro ao Atualizar Auditoria: "_s.size());
    EXPECT_FALSE(nDMConexao().InTransaction());
}

TEST_F(ServicoLctosAuditadosTeste, SubstitutionRowsAreFoundByDirection) {
    marcar(u"AUDITORLCTOFISSAISUBSTRIBUT"_s, u"CHAVELCTOFISSAI"_s, 3,
           u"AUDITADOSUBTRIB, AUDITADOPRECOPAUTA"_s, u"1, 1"_s);
    EXPECT_TRUE(servico().PossuiLctoProdutoSubTribAuditado(1, 1, 5, 3, 1));
    EXPECT_FALSE(servico().PossuiLctoProdutoSubTribAuditado(1, 1, 5, 3, 0));
    EXPECT_TRUE(servico().PossuiLctoSubTribAuditado(1, 1, 5, 3, u"SAI"_s));
    EXPECT_FALSE(servico().PossuiLctoSubTribAuditado(1, 1, 5, 3, u"ENT"_s));
    EXPECT_TRUE(servico().PossuiLctoSaiProdutoSubTribAuditado(1, 1, 5, 3));

    servico().AtualizarAuditorSaiSubTribMVA(1, 1, 5, 3);
    EXPECT_EQ(
        gravado(u"AUDITORLCTOFISSAISUBSTRIBUT"_s, u"AUDITADOSUBTRIB;AUDITADOPRECOPAUTA"_s, u"SEQ = 3"_s),
        QVariant(QVariantList{0, 1}));

    marcar(u"AUDITORLCTOFISENTSUBSTRIBUT"_s, u"CHAVELCTOFISENT"_s, 4, u"AUDITADODIFAL"_s, u"1"_s);
    EXPECT_TRUE(servico().PossuiLctoEntSubstTribDIFALAuditado(1, 1, 5, 4));
    EXPECT_FALSE(servico().PossuiLctoEntSubstTribMVAAuditado(1, 1, 5, 4));
    servico().AtualizarAuditorEntSubTribDIFAL(1, 1, 5, 4);
    EXPECT_FALSE(servico().PossuiLctoEntSubstTribDIFALAuditado(1, 1, 5, 4));
}

TEST_F(ServicoLctosAuditadosTeste, AuditStatementsNameTheTableOfTheirBook) {
    using S = TVorbServicoLctosAuditados;
    EXPECT_EQ(S::GetSqlInsertProdutoAuditoriaICMS(0),
              u" insert into AUDITORLCTOFISENTPRODUTO (CODIGOEMPRESA,CODIGOESTAB,CHAVELCTOFISENT,SEQ,"
              "AUDITADOICMS) VALUES (%s, %s, %s, %s, %s)"_s);
    EXPECT_EQ(S::GetSqlUpdateProdutoAuditoriaICMS(1),
              u" update AUDITORLCTOFISSAIPRODUTO set AUDITADOICMS = %s where CODIGOEMPRESA = %s and "
              "CHAVELCTOFISSAI = %s and SEQ = %s "_s);
    EXPECT_EQ(S::GetSqlInsertSubTribMVA(0),
              u" insert into AUDITORLCTOFISENTSUBSTRIBUT (CODIGOEMPRESA,CODIGOESTAB,CHAVELCTOFISENT,SEQ,"
              "AUDITADOSUBTRIB) VALUES (%s, %s, %s, %s, %s)"_s);
    EXPECT_EQ(S::GetSqlInsertSubTribMVA(2), S::GetSqlInsertSubTribMVA(1));
    EXPECT_TRUE(S::GetSqlInsertSubTribMVA(1).contains(u"AUDITORLCTOFISSAISUBSTRIBUT"_s));
    EXPECT_EQ(S::GetSqlUpdateSubTribDIFAL(),
              u" update AUDITORLCTOFISENTSUBSTRIBUT set AUDITADODIFAL = %s where CODIGOEMPRESA = %s and "
              "CHAVELCTOFISENT = %s and SEQ = %s "_s);
    EXPECT_TRUE(S::GetSqlUpdateProdutoAuditoriaPisCofins(1).contains(u"AUDITORLCTOFISSAIPISCOFINS"_s));

    // The audit fills the placeholders with literals and the statements run as written.
    QString insert = S::GetSqlInsertProdutoAuditoriaPisCofins(0);
    for (const char* valor : {"1", "1", "5", "9", "1"}) insert.replace(insert.indexOf(u"%s"_s), 2, valor);
    nDMConexao().ExecuteCommand(insert);
    EXPECT_TRUE(servico().PossuiLctoEntPisCofinsAuditado(1, 1, 5, 9));
}

}  // namespace
