// The SPED master-data registers in the web edition, over real HTTP.

#include "books/details/LctoFisWebTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class CadastrosSPEDWeb : public LctoFisWebTeste {
  protected:
    void SetUp() override {
        LctoFisWebTeste::SetUp();
        produto(100);
        nDMConexao().ExecuteCommand(
            u"update PRODUTO set CODBARRA = '7891234567895' where CODIGOPRODUTO = 100"_s);
        nDMConexao().ExecuteCommand(
            u"insert into UNIDMEDIDANOME (CODIGOEMPRESA, CODIGOUN, NOMEUN) values (1, 'CX', 'Caixa')"_s);
    }
};

// The conversion factors are offered to the browser and stored through the desktop's checks: the
// product's own barcode is refused with the register's message, another one is stored for the
// selected company.
TEST_F(CadastrosSPEDWeb, AConversionFactorIsStoredFromTheBrowserWithTheDesktopsChecks) {
    ClienteHttpLocal& cliente = this->cliente();
    EXPECT_TRUE(cliente.get("/api/menu").corpo.contains("0220 (Fatores de Convers"));

    const auto gravar = [&](const QString& barras) {
        return cliente.post(
            "/api/modulo/TVorbDMSPEDFIS0220/gravar",
            {{"Valores",
              QJsonObject{
                  {"CODIGOPRODUTO", 100}, {"CODIGOUN", "CX"}, {"FATOR", 12}, {"CODIGOBARRAS", barras}}}});
    };
    const RespostaHttp recusado = gravar(u"7891234567895"_s);
    EXPECT_EQ(recusado.status, 422);
    EXPECT_EQ(recusado.json().value("Erro").toString(),
              u"O código de barras informado não pode ser igual ao código de barras do produto"_s);
    EXPECT_EQ(quantos(u"SPEDFIS0220"_s, u"CODIGOUN"_s), 0);

    const RespostaHttp aceito = gravar(u"7890000000001"_s);
    ASSERT_EQ(aceito.status, 200) << aceito.corpo.toStdString();
    EXPECT_EQ(gravado(u"SPEDFIS0220"_s, u"CODIGOEMPRESA"_s, u"CODIGOUN = 'CX'"_s).toInt(), 1);
}

}  // namespace
