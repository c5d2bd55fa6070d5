#include "framework/fiscal/RetidoDuplicata.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include "framework/db/TnDMConexao.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

class RetidoDuplicataTest : public TestDatabase {
  protected:
    // A withheld record with the tax values named; every other tax is 0.
    static void retido(bool entrada, qint64 chaveLcto, const QStringList& colunas,
                       const QVariantList& valores, int empresa = 1) {
        static int chaveRetido = 0;
        QStringList parametros;
        for (int i = 0; i < valores.size(); ++i) parametros << u":pV%1"_s.arg(i);
        QVariantList todos{empresa, chaveLcto, QDate(2024, 3, 1), QDateTime(QDate(2024, 3, 1), QTime(9, 0))};
        QString comando =
            u"insert into LCTOFISSAIRETIDO (CODIGOEMPRESA, CHAVELCTOFISSAI, DATALCTOFIS, DATAHORALCTOFIS, "
            "CODIGOESTAB, %1) values (:pEmpresa, :pLcto, :pData, :pHora, 1, %2)"_s;
        if (entrada) {
            comando =
                u"insert into LCTOFISENTRETIDO (CODIGOEMPRESA, CHAVELCTOFISENT, DATALCTOFIS, "
                u"DATAHORALCTOFIS, "
                "CODIGOESTAB, CHAVELCTOFISENTRETIDO, CODIGOPESSOA, NUMERONF, ESPECIENF, DATAEMISSAO, "
                "VALORCONTABIL, CODIGOCFOP, ORIGEMDADO, %1) values (:pEmpresa, :pLcto, :pData, :pHora, 1, "
                ":pChave, 1, 1, 'NF', :pEmissao, 1000, 1102, 2, %2)"_s;
            todos << ++chaveRetido << QDate(2024, 3, 1);
        }
        todos << valores;
        nDMConexao().ExecuteCommand(comando.arg(colunas.join(u", "_s), parametros.join(u", "_s)), todos);
    }
};

TEST_F(RetidoDuplicataTest, TaxesThePayerKeepsBack) {
    const QStringList todos{u"VALORINSS"_s, u"VALORISSQN"_s,  u"VALORIRPJ"_s, u"VALORIRRF"_s,
                            u"VALORPIS"_s,  u"VALORCOFINS"_s, u"VALORCSLL"_s};
    const QVariantList valores{110, 50, 12, 15, 6.5, 30, 10.01};
    retido(false, 20, todos, valores);
    retido(true, 10, todos, valores);
    // a second record of the same entry, whose PIS/COFINS/CSLL only informs the annual return
    retido(true, 10, {u"VALORINSS"_s, u"VALORPIS"_s, u"TIPORETPISCOFINSCSLL"_s}, {5, 100, 2});
    retido(true, 10, {u"VALORINSS"_s}, {700}, 2);  // another company

    using Vorbsfuncoes_u::GetValorRetidoDeducaoDuplicata;
    EXPECT_DOUBLE_EQ(GetValorRetidoDeducaoDuplicata(1, 20, false, false), 233.51);
    EXPECT_DOUBLE_EQ(GetValorRetidoDeducaoDuplicata(1, 20, false, true), 218.51);  // IRRF 8045
    EXPECT_DOUBLE_EQ(GetValorRetidoDeducaoDuplicata(1, 10, true, false), 238.51);
    EXPECT_DOUBLE_EQ(GetValorRetidoDeducaoDuplicata(2, 10, true, false), 700);
    EXPECT_DOUBLE_EQ(GetValorRetidoDeducaoDuplicata(1, 10, false, false), 0);  // the books do not mix
    EXPECT_DOUBLE_EQ(GetValorRetidoDeducaoDuplicata(1, 99, true, false), 0);
    EXPECT_DOUBLE_EQ(GetValorRetidoDeducaoDuplicata(1, 0, true, false), 0);
}

}  // namespace
