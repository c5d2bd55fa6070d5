#include "accounting/posting/VorbDMLctoFisCCusto.h"

#include <gtest/gtest.h>

#include "accounting/posting/ContabilizacaoTeste_test.h"
#include "framework/dataset/TnClientDataSet.h"

using namespace Qt::StringLiterals;

namespace {

class CCusto : public ContabilizacaoTeste {};

// The percentage proposed is what is left to 100; none when the rows already pass 100; the
// apportionment is complete at 100. Entries and exits keep their rows in their own tables.
TEST_F(CCusto, ProposesWhatIsLeftTo100AndIsCompleteAt100) {
    struct Caso {
        const char* classe;
        const char* tabela;
        std::vector<double> percentuais;
        double proposta;  // -1: none
    };
    for (const Caso& c : {Caso{"TVorbDMLctoFisEntCCusto", "LCTOFISENTCCUSTO", {30, 50}, 20},
                          Caso{"TVorbDMLctoFisSaiCCusto", "LCTOFISSAICCUSTO", {70, 40}, -1}}) {
        SCOPED_TRACE(c.classe);
        nDMSelecao().DefinirEmpresa(empresa);
        auto& modulo = dynamic_cast<TVorbDMLctoFisCCusto&>(abrir(QString::fromLatin1(c.classe)));
        modulo.SetCodigoEmpresa(empresa);
        modulo.SetChaveLctoFis(9);
        TnClientDataSet& d = modulo.nClientDataSet();
        d.Open();
        qint64 centro = 0;
        for (const double p : c.percentuais) {
            d.Append();
            d.FieldByName(u"CODIGOCENTROCUSTO").SetValue(++centro);
            d.FieldByName(u"PERCENTUAL").SetAsFloat(p);
            d.Post();
        }
        d.Append();
        d.FieldByName(u"CODIGOCENTROCUSTO").SetValue(++centro);
        modulo.SugerirPercentual();
        if (c.proposta < 0) {
            EXPECT_TRUE(d.FieldByName(u"PERCENTUAL").IsNull());
            d.Cancel();
            EXPECT_FALSE(modulo.Completo());
            continue;
        }
        EXPECT_DOUBLE_EQ(d.FieldByName(u"PERCENTUAL").AsFloat(), c.proposta);
        d.Post();
        EXPECT_TRUE(modulo.Completo());
        EXPECT_EQ(modulo.TextoTotal().toStdString(), "Total Rateado: 100,00%");
        if (!modulo.AplicarNoPost()) modulo.ApplyUpdates();
        EXPECT_EQ(TnDMSQLDataSet::PegarQtdRegistro(
                      QString::fromLatin1(c.tabela), u"CODIGOCENTROCUSTO"_s,
                      (c.proposta < 0 ? u"CHAVELCTOFISSAI = 9"_s : u"CHAVELCTOFISENT = 9"_s)),
                  3);
    }
}

}  // namespace
