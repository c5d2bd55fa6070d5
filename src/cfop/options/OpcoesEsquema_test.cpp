#include <gtest/gtest.h>

#include "framework/db/TnDMConexao.h"
#include "testing/CadastroTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class OpcoesEsquema : public CadastroTeste {};

// Option readers, assessments and other engineers' fixtures write these rows by SQL with only
// their keys: the database fills what the screens would.
TEST_F(OpcoesEsquema, RowsWrittenWithOnlyTheKeyGetTheScreenDefaults) {
    inserirEmpresa(1, u"ALFA"_s);
    inserirEstab(1, 1, u"Matriz"_s);
    nDMConexao().ExecuteCommand(
        u"insert into OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI) values (1, 1, '2024-01-01')"_s);
    nDMConexao().ExecuteCommand(
        u"insert into OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN) values (1, 1, '2024-01-01')"_s);
    nDMConexao().ExecuteCommand(
        u"insert into OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, "
        "DATALCTOFIS, SEQ) values (1, 1, 420, '2024-01-01', 1)"_s);
    EXPECT_EQ(gravado(u"OPCAOIPI"_s, u"APURAIPI;TIPOAPURACAO;PERIODOAPUIPI;TIPOESTABELECIMENTO;TIPOEMPDIPI"_s,
                      u"CODIGOEMPRESA = 1"_s),
              QVariant(QVariantList{u"1"_s, 0, 3, 0, 1}));
    EXPECT_EQ(gravado(u"OPCAOISSQN"_s,
                      u"APURAISSQN;PERIODOAPUISSQN;REGIMEESTIMAFIXA;DETALHARNF;"
                      "CONTROLARECEBIMENTO;ENTRADARETIDA"_s,
                      u"CODIGOEMPRESA = 1"_s),
              QVariant(QVariantList{u"1"_s, 3, u"0"_s, u"0"_s, u"0"_s, 1}));
    EXPECT_EQ(gravado(u"OUTRAOPERACAOFIS"_s, u"TIPOOPERACAO"_s, u"CODIGOEMPRESA = 1"_s), QVariant(1));
}

// The documents of an other operation go with it.
TEST_F(OpcoesEsquema, DocumentsGoWithTheirOtherOperation) {
    inserirEmpresa(1, u"ALFA"_s);
    inserirEstab(1, 1, u"Matriz"_s);
    nDMConexao().ExecuteCommand(
        u"insert into OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, "
        "DATALCTOFIS, SEQ) values (1, 1, 420, '2024-01-01', 1)"_s);
    nDMConexao().ExecuteCommand(
        u"insert into INFADICAPURACAOIPI (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
        "SEQINFADIC, CODIGOPESSOA, CODIGOMODELO, SERIE, NUMERONF, DATADOCUMENTO, VALORAJUSTE) "
        "values (1, 1, 420, '2024-01-01', 1, 1, 7, '55', '1', 123, '2024-01-05', 10.5)"_s);
    nDMConexao().ExecuteCommand(u"delete from OUTRAOPERACAOFIS where CODIGOEMPRESA = 1"_s);
    EXPECT_EQ(quantos(u"INFADICAPURACAOIPI"_s, u"SEQINFADIC"_s), 0);
}

}  // namespace
