// The exit book over real HTTP: the web service on a free loopback port, a logged-in session with
// its selection, the book's definitions and rows, and the routines of its CFOP lines.

#include <gtest/gtest.h>

#include <QJsonArray>

#include "books/entry/LctoFisTeste_test.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/app/Acoes.h"
#include "framework/app/Usuario.h"
#include "framework/core/RunMode.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/web/ClienteHttpLocal_test.h"
#include "framework/web/ServidorWebLocal_test.h"

using namespace Qt::StringLiterals;

namespace {

class SaidasWeb : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        Nutil::RunMode modo;
        modo.httpExe = true;
        Nutil::setRunMode(modo);
        natureza({.cfop = 5102, .tabelaContabil = 7});
        nDMConexao().ExecuteCommand(
            u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, DIGLCTOFISSAI) values (1, 1, '1;3')"_s);
        AtualizarConfiguracaoEstabFis(empresa, estab);
        nDMConexao().ExecuteCommand(
            u"update ESTADO set ALIQICMSINTERNA = 17, ALIQICMSEXTERNA = 12 where SIGLAESTADO = 'SC'"_s);
        nDMUsuario().SetEsperar([](std::chrono::milliseconds) {});
        nDMUsuario().CriarUsuario(u"WEB"_s, senha, true);
        Nutilform::GerarPrincActions(Nutilform::ActionListSistema(), {},
                                     TnPerModulos{TnPerModulos::ModuloVorb});
        servidor_ = std::make_unique<ServidorWebLocal>();
        ASSERT_NE(servidor_->porta(), 0);
    }
    void TearDown() override {
        servidor_.reset();
        LctoFisTeste::TearDown();
    }
    // Logged in, with company 1, its head office and March 2024 selected.
    std::unique_ptr<ClienteHttpLocal> entrar() {
        auto cliente = std::make_unique<ClienteHttpLocal>(servidor_->porta());
        EXPECT_EQ(cliente->entrar(u"web"_s, senha).status, 200);
        const RespostaHttp selecao = cliente->post(
            "/api/selecao",
            {{"Empresa", empresa}, {"Estab", estab}, {"Inicio", "2024-03-01"}, {"Fim", "2024-03-31"}});
        EXPECT_EQ(selecao.status, 200) << selecao.corpo.toStdString();
        return cliente;
    }
    // The book's definitions as the browser reads them; empty on a failure.
    static QJsonObject definicoesLivro(ClienteHttpLocal& cliente) {
        const RespostaHttp resposta = cliente.get("/api/modulo/TVorbDMLctoFisSai/definicoes");
        EXPECT_EQ(resposta.status, 200) << resposta.corpo.toStdString();
        return resposta.status == 200 ? resposta.json() : QJsonObject();
    }
    static QJsonObject campo(const QJsonObject& definicoes, const QString& nome) {
        for (const QJsonValue& c : definicoes.value("Campos").toArray())
            if (c.toObject().value("Nome").toString() == nome) return c.toObject();
        return {};
    }

    static inline const QString senha = u"senha-web-123"_s;
    std::unique_ptr<ServidorWebLocal> servidor_;
};

// The browser reads the book's settings with its definitions; the final number follows the first
// unless typed; the payment means waits for the document to be stored.
TEST_F(SaidasWeb, TheBooksDefinitionsSettingsAndNumberRangeOverHttp) {
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    const QJsonObject definicoes = definicoesLivro(cliente);
    ASSERT_FALSE(definicoes.isEmpty());
    const QJsonObject extra = definicoes.value("ConfigExtra").toObject();
    EXPECT_EQ(extra.keys().size(), 12);
    EXPECT_FALSE(extra.value("UsaSINTEGRA").toBool());
    EXPECT_FALSE(extra.value("EhOpetanteSPED").toBool());
    EXPECT_TRUE(extra.value("AbrirTelasCloud").isObject());
    EXPECT_EQ(extra.value("DataLcto").toString(), u"2024-03-01"_s);
    EXPECT_FALSE(extra.value("TemDataOpcaoSF").toBool());
    EXPECT_FALSE(extra.value("ApuraIPI").toBool());
    EXPECT_FALSE(extra.value("CFOPComunicacao").toBool());
    EXPECT_TRUE(extra.value("TipoImposto").isDouble());
    EXPECT_TRUE(campo(definicoes, u"NUMERONFFINAL"_s).value("PermiteAlterarValor").toBool());
    EXPECT_FALSE(campo(definicoes, u"MEIOPAGAMENTO"_s).value("Habilitado").toBool());  // a new document

    // The form's row after the values typed so far: nothing stored.
    const auto linha = [&](const QJsonObject& valores) {
        const RespostaHttp r = cliente.post("/api/modulo/TVorbDMLctoFisSai/campo", {{"Valores", valores}});
        EXPECT_EQ(r.status, 200) << r.corpo.toStdString();
        return r.json().value("Registro").toObject();
    };
    QJsonObject registro = linha({{"CODIGOPESSOA", pessoa}, {"NUMERONF", 41}});
    EXPECT_EQ(registro.value("NUMERONFFINAL").toInteger(), 41);
    registro = linha({{"CODIGOPESSOA", pessoa}, {"NUMERONF", 41}, {"NUMERONFFINAL", 45}});
    EXPECT_EQ(registro.value("NUMERONFFINAL").toInteger(), 45);  // typed on the web: kept
    EXPECT_EQ(registro.value("MEIOPAGAMENTO").toInteger(), 99);
    EXPECT_EQ(quantos(u"LCTOFISSAI"_s, u"CHAVELCTOFISSAI"_s), 0);

    // Stored through the desktop's post; its tax lines follow on the lines' own screen.
    const RespostaHttp guardado = cliente.post("/api/modulo/TVorbDMLctoFisSai/gravar",
                                               {{"Valores", QJsonObject{{"CODIGOPESSOA", pessoa},
                                                                        {"NUMERONF", 41},
                                                                        {"ESPECIENF", "NF"},
                                                                        {"DATALCTOFIS", "2024-03-10"},
                                                                        {"VALORCONTABIL", "1000.00"}}}});
    ASSERT_EQ(guardado.status, 200) << guardado.corpo.toStdString();
    const qint64 chave = guardado.json().value("Chave").toObject().value("CHAVELCTOFISSAI").toInteger();
    EXPECT_EQ(chave, 1);
    const QVariantList armazenado =
        gravado(u"LCTOFISSAI"_s, u"NUMERONFFINAL;MEIOPAGAMENTO"_s, u"CHAVELCTOFISSAI = 1"_s).toList();
    ASSERT_EQ(armazenado.size(), 2);
    EXPECT_EQ(armazenado.at(0).toInt(), 41);
    EXPECT_EQ(armazenado.at(1).toInt(), 99);

    // A refusal names the field to correct and writes nothing.
    const RespostaHttp recusado = cliente.post("/api/modulo/TVorbDMLctoFisSai/gravar",
                                               {{"Valores", QJsonObject{{"CODIGOPESSOA", pessoa},
                                                                        {"NUMERONF", 50},
                                                                        {"NUMERONFFINAL", 49},
                                                                        {"ESPECIENF", "NF"},
                                                                        {"DATALCTOFIS", "2024-03-10"},
                                                                        {"VALORCONTABIL", "1000.00"}}}});
    EXPECT_EQ(recusado.status, 422) << recusado.corpo.toStdString();
    EXPECT_EQ(recusado.json().value("Campo").toString(), u"NUMERONFFINAL"_s);
    EXPECT_EQ(quantos(u"LCTOFISSAI"_s, u"CHAVELCTOFISSAI"_s), 1);
}

// The routines of the exit's CFOP lines answer from the exit's tables and configuration.
TEST_F(SaidasWeb, TheRoutinesOfTheExitsCfopLines) {
    documento(Livro::Saida, 7, QDate(2024, 3, 10));
    nDMConexao().ExecuteCommand(
        u"insert into LCTOFISSAICFOP (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOESTAB, DATALCTOFIS, CODIGOCFOP, "
        "TIPOIMPOSTO, ALIQIMPOSTO, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
        "OUTRASIMPOSTO, VALOREXVALORADICIONAL) values (1, 7, 1, :pData, 5102, 1, 17, 400, 400, 68, 0, 0, 0)"_s,
        {QDate(2024, 3, 10)});
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    const auto rotina = [&](const char* nome, const QJsonObject& corpo) {
        const RespostaHttp r = cliente.post(QByteArray("/rotina/TVorbDMLctoFisSaiCFOP/") + nome, corpo);
        EXPECT_EQ(r.status, 200) << nome << ": " << r.corpo.toStdString();
        return QJsonDocument::fromJson("[" + r.corpo + "]").array().at(0);
    };
    const QJsonObject cfop{{"_ACodigoEmpresa", empresa}, {"_ACodigoEstab", estab}, {"_ACodigoCFOP", 5102}};
    EXPECT_EQ(rotina("GetTipoImpostoCloudAjax", cfop).toString(), u"1"_s);
    EXPECT_EQ(rotina("GetTabCTBFisCloudAjax", cfop).toString(), u"7"_s);
    EXPECT_EQ(rotina("CarregarCampoDigiFilialAjax", {{"_ACodigoEmpresa", empresa}, {"_ACodigoEstab", estab}})
                  .toString(),
              u"1;3"_s);
    // 600 of the document's 1000 are still to distribute; the customer is in the establishment's
    // state: the internal rate.
    const QJsonObject documento{
        {"_ACodigoEmpresa", empresa}, {"_ACodigoEstab", estab}, {"_AChaveLctoFisSai", 7}};
    EXPECT_EQ(rotina("RetornaAliquotaCloudAjax", documento).toDouble(), 17);
    nDMConexao().ExecuteCommand(u"update LCTOFISSAICFOP set VALORCONTABILIMPOSTO = 1000"_s);
    EXPECT_EQ(rotina("RetornaAliquotaCloudAjax", documento).toDouble(), 0);
    // The entry's key argument is not the exit's.
    EXPECT_EQ(
        cliente
            .post("/rotina/TVorbDMLctoFisSaiCFOP/RetornaAliquotaCloudAjax",
                  {{"_ACodigoEmpresa", empresa}, {"_ACodigoEstab", estab}, {"_AChaveLctoFisSai", "sete"}})
            .status,
        422);
}

// On the web screen the origin and destination states are picked from the states' list, under the
// field's own title, and the KROV code comes right after the financial increase.
TEST_F(SaidasWeb, TheStatesArePickedFromTheirListAndTheKrovCodeClosesTheOtherValues) {
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    const QJsonObject definicoes = definicoesLivro(cliente);
    ASSERT_FALSE(definicoes.isEmpty());
    for (const QString& nome : {u"SIGLAESTADOORIGEM"_s, u"SIGLAESTADODESTINO"_s}) {
        SCOPED_TRACE(nome.toStdString());
        const QJsonObject definicao = campo(definicoes, nome);
        const QJsonObject lookup = definicao.value("Lookup").toObject();
        EXPECT_EQ(lookup.value("Classe").toString(), u"THaskDCEstado"_s);
        EXPECT_EQ(lookup.value("Chave").toString(), u"SIGLAESTADO"_s);
        EXPECT_EQ(lookup.value("Ligacao").toString(), nome);
        EXPECT_EQ(lookup.value("Titulo").toString(), definicao.value("Titulo").toString());
        EXPECT_FALSE(lookup.value("Titulo").toString().isEmpty());
    }
    QStringList ordem;
    for (const QJsonValue& c : definicoes.value("Campos").toArray())
        ordem << c.toObject().value("Nome").toString();
    const qsizetype acrescimo = ordem.indexOf(u"ACRESCIMOFINANCEIRO"_s);
    ASSERT_GE(acrescimo, 0);
    EXPECT_EQ(ordem.value(acrescimo + 1), u"IDKROV"_s);
    EXPECT_EQ(ordem.count(u"IDKROV"_s), 1);

    // The picker lists the states through the lookup's own rows.
    const RespostaHttp estados = cliente.get("/api/modulo/THaskDCEstado/registros?filtro=SC&quantidade=10");
    ASSERT_EQ(estados.status, 200) << estados.corpo.toStdString();
    bool achou = false;
    for (const QJsonValue& r : estados.json().value("Registros").toArray())
        achou = achou || r.toObject().value("SIGLAESTADO").toString() == u"SC"_s;
    EXPECT_TRUE(achou);
}

}  // namespace
