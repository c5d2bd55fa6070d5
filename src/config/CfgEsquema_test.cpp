#include <gtest/gtest.h>

#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/CadastroTeste_test.h"

namespace {

class CfgEsquema : public CadastroTeste {};

// Other modules seed configuration rows by SQL with only their keys: the database must fill the
// defaults the screens would.
TEST_F(CfgEsquema, RowsWrittenWithOnlyTheKeyGetTheScreenDefaults) {
    inserirEmpresa(1, QStringLiteral("ALFA"));
    inserirEstab(1, 1, QStringLiteral("Matriz"));
    nDMConexao().ExecuteCommand(QStringLiteral("insert into CFGEMPRESAFIS (CODIGOEMPRESA) values (1)"));
    nDMConexao().ExecuteCommand(
        QStringLiteral("insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"));
    EXPECT_EQ(
        gravado(QStringLiteral("CFGESTABFIS"),
                QStringLiteral("USASINTEGRA;USACONTROLEAIDF;DIGLCTOFISENT;CONTABILIZA;CONTABILIZAGER"),
                QStringLiteral("CODIGOEMPRESA = 1")),
        QVariant(QVariantList{1, QStringLiteral("0"), QStringLiteral("1;2;3;4;5"), 0, QStringLiteral("0")}));
    EXPECT_EQ(gravado(QStringLiteral("CFGEMPRESAFIS"),
                      QStringLiteral("FORMADUPLICATAPARCELA;USAPGTOSAIRETIDO;QTDECASADECIMAL;DMED"),
                      QStringLiteral("CODIGOEMPRESA = 1")),
              QVariant(QVariantList{1, QStringLiteral("1"), 2, QStringLiteral("0")}));
}

}  // namespace
