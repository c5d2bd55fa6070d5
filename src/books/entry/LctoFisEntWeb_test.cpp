// The entry lines and the ST calculator over HTTP, as the web front end reaches them.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/app/Usuario.h"
#include "framework/core/RunMode.h"
#include "framework/data/Nutilform.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/web/ClienteHttpLocal_test.h"
#include "framework/web/ServicoWeb.h"
#include "framework/web/ServidorHttp.h"

using namespace Qt::StringLiterals;

namespace {

class EntradasWeb : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        Nutil::RunMode modo;
        modo.httpExe = true;
        Nutil::setRunMode(modo);
        nDMUsuario().SetEsperar([](std::chrono::milliseconds) {});
        nDMUsuario().CriarUsuario(u"WEB"_s, Senha);
        Nutilform::GerarPrincActions(Nutilform::ActionListSistema(), {},
                                     TnPerModulos{TnPerModulos::ModuloVorb});
        servico_ = std::make_unique<ServicoWeb>();
        servidor_ = std::make_unique<ServidorHttp>(*servico_);
        porta_ = servidor_->Escutar(0);
        ASSERT_NE(porta_, 0);
        cliente_ = std::make_unique<ClienteHttpLocal>(porta_);
        ASSERT_EQ(cliente_->entrar(u"web"_s, Senha).status, 200);
        ASSERT_EQ(
            cliente_
                ->post(
                    "/api/selecao",
                    {{"Empresa", empresa}, {"Estab", estab}, {"Inicio", "2024-03-01"}, {"Fim", "2024-03-31"}})
                .status,
            200);
    }
    void TearDown() override {
        cliente_.reset();
        servidor_.reset();
        servico_.reset();
        Nutilform::ActionListSistema().Clear();
        Nutilform::DestruirTodosDM();
        Nutil::setUsuarioLogado(0, QString());
        Nutil::setRunMode(Nutil::RunMode());
        LctoFisTeste::TearDown();
    }

    static inline const QString Senha = u"senha-web-123"_s;
    std::unique_ptr<ServicoWeb> servico_;
    std::unique_ptr<ServidorHttp> servidor_;
    std::unique_ptr<ClienteHttpLocal> cliente_;
    quint16 porta_ = 0;
};

// The calculator's parameters come in one titled list, in their order.
TEST_F(EntradasWeb, TheStCalculatorComesWithItsLayout) {
    const RespostaHttp resposta = cliente_->get("/api/processo/TVorbDPCalculoAuxiliarSTCloud");
    ASSERT_EQ(resposta.status, 200) << resposta.corpo.toStdString();
    const QJsonObject def = resposta.json();
    EXPECT_EQ(def.value("Parametros").toArray().size(), 15);
    const QJsonObject layout = def.value("Layout").toObject();
    const QJsonObject coluna =
        layout.value("Linhas").toArray().at(0).toObject().value("Colunas").toArray().at(0).toObject();
    EXPECT_EQ(coluna.value("WidgetName").toString(), u"Widget1"_s);
    EXPECT_EQ(coluna.value("Titulo").toString(), u"Campos"_s);
    const QJsonObject widget = layout.value("Widgets").toArray().at(0).toObject();
    EXPECT_EQ(widget.value("Nome").toString(), u"Widget1"_s);
    const QJsonArray parametros = widget.value("Itens").toArray();
    ASSERT_EQ(parametros.size(), 15);
    EXPECT_EQ(parametros.first().toString(), u"pTipoCalculo"_s);
    EXPECT_EQ(parametros.last().toString(), u"pDataLctoFis"_s);
}

// The PIS/COFINS lines of the web edition: the desktop's fields and checks under the web class.
TEST_F(EntradasWeb, PisCofinsLinesAreTypedWithTheDesktopsChecks) {
    const RespostaHttp definicoes = cliente_->get("/api/modulo/TVorbDMLctoFisEntPISCOFINSCloud/definicoes");
    ASSERT_EQ(definicoes.status, 200) << definicoes.corpo.toStdString();
    QStringList nomes;
    for (const QJsonValue& campo : definicoes.json().value("Campos").toArray())
        nomes << campo.toObject().value("Nome").toString();
    EXPECT_TRUE(nomes.contains(u"RECEITAPISCOFINS"_s));
    EXPECT_TRUE(nomes.contains(u"TIPOCREDITOPIS"_s));

    natureza({.cfop = 1102});
    produto(100);
    documento(Livro::Entrada, 30, QDate(2024, 3, 10));
    ControleCFOP().Refresh();
    // No CFOP of the document assesses PIS/COFINS: refused on the document key, nothing stored.
    const QJsonObject valores{
        {"CODIGOEMPRESA", empresa}, {"CHAVELCTOFISENT", 30},        {"SEQ", 1},
        {"CODIGOESTAB", estab},     {"DATALCTOFIS", "2024-03-10"},  {"CODIGOPRODUTO", 100},
        {"CODIGOCFOP", 1102},       {"RECEITAPISCOFINS", "100.00"}, {"BASECALCULOPISCOFINS", "100.00"},
        {"TIPOCREDITOPIS", "101"},  {"TIPOCREDITO", "101"}};
    const RespostaHttp recusada =
        cliente_->post("/api/modulo/TVorbDMLctoFisEntPISCOFINSCloud/gravar", {{"Valores", valores}});
    EXPECT_EQ(recusada.status, 422) << recusada.corpo.toStdString();
    EXPECT_EQ(recusada.json().value("Erro").toString(),
              u"Este lançamento não possui nenhuma natureza que apure PIS/COFINS/Outros!"_s);
    EXPECT_EQ(quantos(u"LCTOFISENTPISCOFINS"_s, u"SEQ"_s), 0);
}

}  // namespace
