#include "config/VorbDMCfgEmpresaFis.h"

#include "config/CfgTeste_test.h"
#include "framework/core/Errors.h"
#include "framework/db/Nutilsequence.h"

using namespace Qt::StringLiterals;

namespace {

class CfgEmpresaFis : public CfgTeste {
  protected:
    void SetUp() override {
        CfgTeste::SetUp();
        modulo = &abrir(u"TVorbDMCfgEmpresaFis"_s);
    }
    TnClientDataSet& cds() { return modulo->nClientDataSet(); }
    TnField& campo(const char16_t* nome) { return cds().FieldByName(QStringView(nome)); }
    // A new row of the selected company with every choice the screen requires made.
    void novaLinha() {
        cds().Append();
        for (const char16_t* nome : {u"UTILIZACADCIAPPAT", u"DETALHARDIMOB", u"UTILIZATIPOITEMESTAB",
                                     u"ESCRITDOCEXTEMPORANEO", u"DEFINIRCAMPOPAGAMENTO"})
            campo(nome).SetAsString(u"0"_s);
        campo(u"CAPACIDADEPRODMICROCERV").SetAsString(u"1"_s);
    }

    TnDMClientDataSet* modulo = nullptr;
};

TEST_F(CfgEmpresaFis, ANewRowTakesTheCompanyAndTheDefaultsAndIsTheOnlyOne) {
    cds().Append();
    EXPECT_EQ(campo(u"CODIGOEMPRESA").AsInteger(), 1);
    EXPECT_EQ(campo(u"FORMADUPLICATAPARCELA").AsInteger(), 1);
    EXPECT_EQ(campo(u"USAPGTOSAIRETPISCOFINSCSLL").AsString(), u"1"_s);
    EXPECT_EQ(campo(u"QTDECASADECIMAL").AsInteger(), 2);
    EXPECT_EQ(campo(u"DMED").AsString(), u"0"_s);
    // The choices without a default are the user's to make.
    const Erro erro = erroDe([&] { cds().Post(); });
    EXPECT_EQ(erro.campo, u"UTILIZACADCIAPPAT"_s);
    cds().Cancel();

    novaLinha();
    cds().Post();
    EXPECT_THROW(cds().Append(), EnAbort);
    EXPECT_EQ(cds().State(), dsBrowse);
    EXPECT_THROW(cds().Delete(), EnAbort);
    EXPECT_EQ(quantos(u"CFGEMPRESAFIS"_s, u"CODIGOEMPRESA"_s), 1);
}

TEST_F(CfgEmpresaFis, TheCnesHasSevenCharactersWhenTheCompanyReportsDmed) {
    const struct {
        const char* dmed;
        const char* cnes;
        bool aceito;
    } casos[] = {{"0", "12345", true}, {"1", "12345", false}, {"1", "", true}, {"1", "1234567", true}};
    novaLinha();
    for (const auto& caso : casos) {
        campo(u"DMED").SetAsString(QString::fromLatin1(caso.dmed));
        campo(u"CODIGOCNES").SetAsString(QString::fromLatin1(caso.cnes));
        const Erro erro = erroDe([&] { modulo->ValidarDado(); });
        if (caso.aceito) {
            EXPECT_EQ(erro.mensagem, QString()) << caso.dmed << " " << caso.cnes;
        } else {
            EXPECT_EQ(erro.campo, u"CODIGOCNES"_s);
            EXPECT_EQ(erro.mensagem, u"O código CNES deve ser composto por 7 caracteres!"_s);
        }
    }
    EXPECT_TRUE(modulo->EdEnabledField(u"CODIGOCNES"_s));
    campo(u"DMED").SetAsString(u"0"_s);
    EXPECT_FALSE(modulo->EdEnabledField(u"CODIGOANS"_s));
}

TEST_F(CfgEmpresaFis, TheStockValueRuleIsAFormulaOverTheProductsAmounts) {
    novaLinha();
    campo(u"USACONTROLEESTOQUE").SetAsString(u"1"_s);
    for (const char* aceita : {"", "  bsICMS + vlrIPI - iseISS ", "(bsIPI+outICMS)*1,1"}) {
        campo(u"REGRAVALORESTOQUE").SetAsString(QString::fromUtf8(aceita));
        EXPECT_EQ(erroDe([&] { modulo->ValidarDado(); }).mensagem, QString()) << aceita;
    }
    // The document's own values are not a product's.
    for (const char* recusada : {"vlrContabil", "bsICMS+", "bsICMS*(2"}) {
        campo(u"REGRAVALORESTOQUE").SetAsString(QString::fromUtf8(recusada));
        const Erro erro = erroDe([&] { modulo->ValidarDado(); });
        EXPECT_EQ(erro.campo, u"REGRAVALORESTOQUE"_s) << recusada;
        EXPECT_EQ(erro.mensagem, u"Regra Produto inválida !"_s) << recusada;
    }
    cds().Cancel();
}

TEST_F(CfgEmpresaFis, StockControlOffClearsItsFieldsAndKeepsTwoDecimals) {
    novaLinha();
    campo(u"USACONTROLEESTOQUE").SetAsString(u"1"_s);
    EXPECT_TRUE(modulo->EdRequiredField(u"DATAINICIALCONTROLEESTOQUE"_s));
    campo(u"DATAINICIALCONTROLEESTOQUE").SetAsDate(QDate(2024, 1, 1));
    campo(u"QTDECASADECIMAL").SetAsInteger(4);
    campo(u"REGRAVALORESTOQUE").SetAsString(u"VALORUNITARIO"_s);
    const Erro erro = erroDe([&] { campo(u"QTDECASADECIMAL").SetAsInteger(7); });
    EXPECT_EQ(erro.campo, u"QTDECASADECIMAL"_s);
    EXPECT_EQ(erro.mensagem, u"Número de Casas Decimais inválido!"_s);
    EXPECT_EQ(campo(u"QTDECASADECIMAL").AsInteger(), 4);

    campo(u"USACONTROLEESTOQUE").SetAsString(u"0"_s);
    EXPECT_TRUE(campo(u"DATAINICIALCONTROLEESTOQUE").IsNull());
    EXPECT_TRUE(campo(u"REGRAVALORESTOQUE").IsNull());
    EXPECT_EQ(campo(u"QTDECASADECIMAL").AsInteger(), 2);
    EXPECT_FALSE(modulo->EdEnabledField(u"QTDECASADECIMAL"_s));
    EXPECT_FALSE(modulo->EdRequiredField(u"DATAINICIALCONTROLEESTOQUE"_s));
}

// Every post makes sure the company's document key sequences exist: each asks once for the next
// entry key and once for the next exit key.
TEST_F(CfgEmpresaFis, EachPostRequestsTheNextEntryAndExitKeys) {
    novaLinha();
    cds().Post();
    cds().Edit();
    campo(u"FORMADUPLICATAPARCELA").SetAsInteger(2);
    cds().Post();
    EXPECT_EQ(ProximaChaveLctoFis(1, true), 3);
    EXPECT_EQ(ProximaChaveLctoFis(1, false), 3);
}

TEST_F(CfgEmpresaFis, ReadersSeeThePostedConfigurationAndTheActiveEstablishmentIsReadAgain) {
    // Without a row the company reads the defaults a new row gets.
    EXPECT_FALSE(UtilCfgEmpresaFis().TemConfiguracao(1));
    EXPECT_EQ(UtilCfgEmpresaFis().GetFormaApuIRRFRetido(1), 1);
    EXPECT_EQ(UtilCfgEmpresaFis().GetQtdeCasaDecimal(1), 2);
    EXPECT_FALSE(UtilCfgEmpresaFis().GetUsaControleEstoque(1));
    executar(u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) values (1, 1)"_s);
    EXPECT_EQ(ControleEstab().AsInteger(1, 1, u"CONTABILIZA"_s), 0);
    executar(u"update CFGESTABFIS set CONTABILIZA = 1 where CODIGOEMPRESA = 1"_s);

    novaLinha();
    campo(u"FORMAAPUIRRFRETIDO").SetAsInteger(3);
    campo(u"USAPGTOSAIRETIDO").SetAsString(u"2"_s);
    campo(u"USACONTROLEESTOQUE").SetAsString(u"1"_s);
    campo(u"DATAINICIALCONTROLEESTOQUE").SetAsDate(QDate(2024, 3, 1));
    campo(u"ESCRITDOCEXTEMPORANEO").SetAsString(u"1"_s);
    cds().Post();
    EXPECT_TRUE(UtilCfgEmpresaFis().TemConfiguracao(1));
    EXPECT_EQ(UtilCfgEmpresaFis().GetFormaApuIRRFRetido(1), 3);
    EXPECT_EQ(UtilCfgEmpresaFis().GetUsaPgtoSaiRetido(1), 2);
    EXPECT_TRUE(UtilCfgEmpresaFis().GetUsaControleEstoque(1));
    EXPECT_EQ(UtilCfgEmpresaFis().GetDataInicialControleEstoque(1), QDate(2024, 3, 1));
    EXPECT_TRUE(UtilCfgEmpresaFis().GetUtilizaEscrituracaoDocumentoExtemporaneo(1));
    EXPECT_EQ(ControleEstab().AsInteger(1, 1, u"CONTABILIZA"_s), 1);
}

}  // namespace
