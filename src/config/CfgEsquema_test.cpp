#include <gtest/gtest.h>

#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/CadastroTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class CfgEsquema : public CadastroTeste {};

// Other modules seed configuration rows by SQL with only their keys: the database must fill the
// defaults the screens would.
TEST_F(CfgEsquema, RowsWrittenWithOnlyTheKeyGetTheScreenDefaults) {
    inserirEmpresa(1, u"ALFA"_s);
    inserirEstab(1, 1, u"Matriz"_s);
    nDMConexao().ExecuteCommand(u"insert into CFGEMPRESAFIS (CODIGOEMPRESA) values (1)"_s);
    nDMConexao().ExecuteCommand(u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"_s);
    EXPECT_EQ(
        gravado(u"CFGESTABFIS"_s, u"USASINTEGRA;USACONTROLEAIDF;DIGLCTOFISENT;CONTABILIZA;CONTABILIZAGER"_s,
                u"CODIGOEMPRESA = 1"_s),
        QVariant(QVariantList{1, u"0"_s, u"1;2;3;4;5"_s, 0, u"0"_s}));
    EXPECT_EQ(gravado(u"CFGEMPRESAFIS"_s, u"FORMADUPLICATAPARCELA;USAPGTOSAIRETIDO;QTDECASADECIMAL;DMED"_s,
                      u"CODIGOEMPRESA = 1"_s),
              QVariant(QVariantList{1, u"1"_s, 2, u"0"_s}));
}

}  // namespace
