#include <gtest/gtest.h>

#include "framework/db/TnDMConexao.h"
#include "testing/CadastroTeste_test.h"

namespace {

class OpcoesEsquema : public CadastroTeste {};

// Option readers, assessments and other engineers' fixtures write these rows by SQL with only
// their keys: the database fills what the screens would.
TEST_F(OpcoesEsquema, RowsWrittenWithOnlyTheKeyGetTheScreenDefaults) {
    inserirEmpresa(1, QStringLiteral("ALFA"));
    inserirEstab(1, 1, QStringLiteral("Matriz"));
    nDMConexao().ExecuteCommand(QStringLiteral(
        "insert into OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI) values (1, 1, '2024-01-01')"));
    nDMConexao().ExecuteCommand(QStringLiteral(
        "insert into OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN) values (1, 1, '2024-01-01')"));
    nDMConexao().ExecuteCommand(
        QStringLiteral("insert into OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, "
                       "DATALCTOFIS, SEQ) values (1, 1, 420, '2024-01-01', 1)"));
    EXPECT_EQ(gravado(QStringLiteral("OPCAOIPI"),
                      QStringLiteral("APURAIPI;TIPOAPURACAO;PERIODOAPUIPI;TIPOESTABELECIMENTO;TIPOEMPDIPI"),
                      QStringLiteral("CODIGOEMPRESA = 1")),
              QVariant(QVariantList{QStringLiteral("1"), 0, 3, 0, 1}));
    EXPECT_EQ(gravado(QStringLiteral("OPCAOISSQN"),
                      QStringLiteral("APURAISSQN;PERIODOAPUISSQN;REGIMEESTIMAFIXA;DETALHARNF;"
                                     "CONTROLARECEBIMENTO;ENTRADARETIDA"),
                      QStringLiteral("CODIGOEMPRESA = 1")),
              QVariant(QVariantList{QStringLiteral("1"), 3, QStringLiteral("0"), QStringLiteral("0"),
                                    QStringLiteral("0"), 1}));
    EXPECT_EQ(gravado(QStringLiteral("OUTRAOPERACAOFIS"), QStringLiteral("TIPOOPERACAO"),
                      QStringLiteral("CODIGOEMPRESA = 1")),
              QVariant(1));
}

// The documents of an other operation go with it.
TEST_F(OpcoesEsquema, DocumentsGoWithTheirOtherOperation) {
    inserirEmpresa(1, QStringLiteral("ALFA"));
    inserirEstab(1, 1, QStringLiteral("Matriz"));
    nDMConexao().ExecuteCommand(
        QStringLiteral("insert into OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, "
                       "DATALCTOFIS, SEQ) values (1, 1, 420, '2024-01-01', 1)"));
    nDMConexao().ExecuteCommand(QStringLiteral(
        "insert into INFADICAPURACAOIPI (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
        "SEQINFADIC, CODIGOPESSOA, CODIGOMODELO, SERIE, NUMERONF, DATADOCUMENTO, VALORAJUSTE) "
        "values (1, 1, 420, '2024-01-01', 1, 1, 7, '55', '1', 123, '2024-01-05', 10.5)"));
    nDMConexao().ExecuteCommand(QStringLiteral("delete from OUTRAOPERACAOFIS where CODIGOEMPRESA = 1"));
    EXPECT_EQ(quantos(QStringLiteral("INFADICAPURACAOIPI"), QStringLiteral("SEQINFADIC")), 0);
}

}  // namespace
