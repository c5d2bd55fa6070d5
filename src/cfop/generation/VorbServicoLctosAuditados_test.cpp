#include "cfop/generation/VorbServicoLctosAuditados.h"

#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"

namespace {

class ServicoLctosAuditadosTeste : public LctoFisTeste {
  protected:
    static void marcar(const QString& tabela, const QString& chave, int seq, const QString& colunas,
                       const QString& valores) {
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into %1 (CODIGOEMPRESA, CODIGOESTAB, %2, SEQ, %3) values "
                           "(1, 1, 5, %4, %5)")
                .arg(tabela, chave, colunas, QString::number(seq), valores));
    }
    static TVorbServicoLctosAuditados& servico() { return ServicoLctosAuditados(); }
};

TEST_F(ServicoLctosAuditadosTeste, MarksAreTestedPerTaxAndClearedWithoutLosingTheRow) {
    marcar(QStringLiteral("AUDITORLCTOFISENTPRODUTO"), QStringLiteral("CHAVELCTOFISENT"), 1,
           QStringLiteral("AUDITADOICMS, AUDITADOIPI, AUDITADOST"), QStringLiteral("1, 0, 1"));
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
    EXPECT_EQ(quantos(QStringLiteral("AUDITORLCTOFISSAIPISCOFINS"), QStringLiteral("SEQ")), 0);
}

TEST_F(ServicoLctosAuditadosTeste, AFailedClearingIsRolledBackAndReported) {
    nDMConexao().ExecuteCommand(QStringLiteral("drop table AUDITORLCTOFISSAIPISCOFINS"));
    const Erro erro = erroDe([] { servico().AtualizarAuditorSaiPisCofins(1, 1, 5, 2); });
    EXPECT_TRUE(erro.mensagem.startsWith(QStringLiteral("Erro ao Atualizar Auditoria: ")))
        << erro.mensagem.toStdString();
    EXPECT_GT(erro.mensagem.size(), QStringLiteral("Erro ao Atualizar Auditoria: ").size());
    EXPECT_FALSE(nDMConexao().InTransaction());
}

TEST_F(ServicoLctosAuditadosTeste, SubstitutionRowsAreFoundByDirection) {
    marcar(QStringLiteral("AUDITORLCTOFISSAISUBSTRIBUT"), QStringLiteral("CHAVELCTOFISSAI"), 3,
           QStringLiteral("AUDITADOSUBTRIB, AUDITADOPRECOPAUTA"), QStringLiteral("1, 1"));
    EXPECT_TRUE(servico().PossuiLctoProdutoSubTribAuditado(1, 1, 5, 3, 1));
    EXPECT_FALSE(servico().PossuiLctoProdutoSubTribAuditado(1, 1, 5, 3, 0));
    EXPECT_TRUE(servico().PossuiLctoSubTribAuditado(1, 1, 5, 3, QStringLiteral("SAI")));
    EXPECT_FALSE(servico().PossuiLctoSubTribAuditado(1, 1, 5, 3, QStringLiteral("ENT")));
    EXPECT_TRUE(servico().PossuiLctoSaiProdutoSubTribAuditado(1, 1, 5, 3));

    servico().AtualizarAuditorSaiSubTribMVA(1, 1, 5, 3);
    EXPECT_EQ(gravado(QStringLiteral("AUDITORLCTOFISSAISUBSTRIBUT"),
                      QStringLiteral("AUDITADOSUBTRIB;AUDITADOPRECOPAUTA"), QStringLiteral("SEQ = 3")),
              QVariant(QVariantList{0, 1}));

    marcar(QStringLiteral("AUDITORLCTOFISENTSUBSTRIBUT"), QStringLiteral("CHAVELCTOFISENT"), 4,
           QStringLiteral("AUDITADODIFAL"), QStringLiteral("1"));
    EXPECT_TRUE(servico().PossuiLctoEntSubstTribDIFALAuditado(1, 1, 5, 4));
    EXPECT_FALSE(servico().PossuiLctoEntSubstTribMVAAuditado(1, 1, 5, 4));
    servico().AtualizarAuditorEntSubTribDIFAL(1, 1, 5, 4);
    EXPECT_FALSE(servico().PossuiLctoEntSubstTribDIFALAuditado(1, 1, 5, 4));
}

TEST_F(ServicoLctosAuditadosTeste, AuditStatementsNameTheTableOfTheirBook) {
    using S = TVorbServicoLctosAuditados;
    EXPECT_EQ(
        S::GetSqlInsertProdutoAuditoriaICMS(0),
        QStringLiteral(" insert into AUDITORLCTOFISENTPRODUTO (CODIGOEMPRESA,CODIGOESTAB,CHAVELCTOFISENT,SEQ,"
                       "AUDITADOICMS) VALUES (%s, %s, %s, %s, %s)"));
    EXPECT_EQ(
        S::GetSqlUpdateProdutoAuditoriaICMS(1),
        QStringLiteral(" update AUDITORLCTOFISSAIPRODUTO set AUDITADOICMS = %s where CODIGOEMPRESA = %s and "
                       "CHAVELCTOFISSAI = %s and SEQ = %s "));
    EXPECT_EQ(S::GetSqlInsertSubTribMVA(0),
              QStringLiteral(
                  " insert into AUDITORLCTOFISENTSUBSTRIBUT (CODIGOEMPRESA,CODIGOESTAB,CHAVELCTOFISENT,SEQ,"
                  "AUDITADOSUBTRIB) VALUES (%s, %s, %s, %s, %s)"));
    EXPECT_EQ(S::GetSqlInsertSubTribMVA(2), S::GetSqlInsertSubTribMVA(1));
    EXPECT_TRUE(S::GetSqlInsertSubTribMVA(1).contains(QStringLiteral("AUDITORLCTOFISSAISUBSTRIBUT")));
    EXPECT_EQ(S::GetSqlUpdateSubTribDIFAL(),
              QStringLiteral(
                  " update AUDITORLCTOFISENTSUBSTRIBUT set AUDITADODIFAL = %s where CODIGOEMPRESA = %s and "
                  "CHAVELCTOFISENT = %s and SEQ = %s "));
    EXPECT_TRUE(
        S::GetSqlUpdateProdutoAuditoriaPisCofins(1).contains(QStringLiteral("AUDITORLCTOFISSAIPISCOFINS")));

    // The audit fills the placeholders with literals and the statements run as written.
    QString insert = S::GetSqlInsertProdutoAuditoriaPisCofins(0);
    for (const char* valor : {"1", "1", "5", "9", "1"})
        insert.replace(insert.indexOf(QStringLiteral("%s")), 2, valor);
    nDMConexao().ExecuteCommand(insert);
    EXPECT_TRUE(servico().PossuiLctoEntPisCofinsAuditado(1, 1, 5, 9));
}

}  // namespace
