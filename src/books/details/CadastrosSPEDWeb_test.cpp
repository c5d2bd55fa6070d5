// The SPED master-data registers in the web edition, over real HTTP.

#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/app/TnPerModulos.h"
#include "framework/app/Usuario.h"
#include "framework/core/RunMode.h"
#include "framework/core/Session.h"
#include "framework/web/ClienteHttpLocal_test.h"
#include "framework/web/ServicoWeb.h"
#include "framework/web/ServidorHttp.h"

using namespace Qt::StringLiterals;

namespace {

class CadastrosSPEDWeb : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        Nutil::RunMode modo;
        modo.httpExe = true;
        Nutil::setRunMode(modo);
        nDMUsuario().SetEsperar([](std::chrono::milliseconds) {});
        nDMUsuario().CriarUsuario(u"WEB"_s, Senha);
        Nutilform::GerarPrincActions(Nutilform::ActionListSistema(), {}, TnPerModulos{TnPerModulos::ModuloVorb});
        produto(100);
        nDMConexao().ExecuteCommand(u"update PRODUTO set CODBARRA = '7891234567895' where CODIGOPRODUTO = 100"_s);
        nDMConexao().ExecuteCommand(
            u"insert into UNIDMEDIDANOME (CODIGOEMPRESA, CODIGOUN, NOMEUN) values (1, 'CX', 'Caixa')"_s);
        servico_ = std::make_unique<ServicoWeb>(ConfigWeb{});
        servidor_ = std::make_unique<ServidorHttp>(*servico_);
        porta_ = servidor_->Escutar(0);
        ASSERT_NE(porta_, 0);
    }
    void TearDown() override {
        servidor_.reset();
        servico_.reset();
        Nutilform::ActionListSistema().Clear();
        Nutil::setUsuarioLogado(0, QString());
        Nutil::setRunMode(Nutil::RunMode());
        LctoFisTeste::TearDown();
    }
    static inline const QString Senha = u"senha-web-123"_s;
    std::unique_ptr<ServicoWeb> servico_;
    std::unique_ptr<ServidorHttp> servidor_;
    quint16 porta_ = 0;
};

// The conversion factors are offered to the browser and stored through the desktop's checks: the
// product's own barcode is refused with the register's message, another one is stored for the
// selected company.
TEST_F(CadastrosSPEDWeb, AConversionFactorIsStoredFromTheBrowserWithTheDesktopsChecks) {
    ClienteHttpLocal cliente(porta_);
    ASSERT_EQ(cliente.entrar(u"web"_s, Senha).status, 200);
    ASSERT_EQ(cliente
                  .post("/api/selecao", {{"Empresa", 1}, {"Estab", 1}, {"Inicio", "2024-03-01"}, {"Fim", "2024-03-31"}})
                  .status,
              200);
    EXPECT_TRUE(cliente.get("/api/menu").corpo.contains("0220 (Fatores de Convers"));

    const auto gravar = [&](const QString& barras) {
        return cliente.post("/api/modulo/TVorbDMSPEDFIS0220/gravar",
                            {{"Valores", QJsonObject{{"CODIGOPRODUTO", 100},
                                                     {"CODIGOUN", "CX"},
                                                     {"FATOR", 12},
                                                     {"CODIGOBARRAS", barras}}}});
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
