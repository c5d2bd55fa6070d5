// The web edition over real HTTP: the service on a free loopback port, driven by a keep-alive
// client, on a test database of each engine.

#include <gtest/gtest.h>

#include <QJsonArray>

#include "framework/app/Acoes.h"
#include "framework/app/AcoesPadrao.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/RotinasPublicadas.h"
#include "framework/app/TnAction.h"
#include "framework/app/Usuario.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/core/Session.h"
#include "framework/core/TnConfig.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/data/UtilRequestTemp.h"
#include "framework/data/WidgetContainer.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/process/Progresso.h"
#include "framework/process/TnDMPowerParam.h"
#include "framework/process/TnDMPowerParamGrid.h"
#include "framework/registers/HaskDMEstado.h"
#include "framework/web/ClienteHttpLocal_test.h"
#include "framework/web/ServicoWeb.h"
#include "framework/web/ServidorHttp.h"
#include "framework/web/ServidorWebLocal_test.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

// A process of the tests: adds one message per unit of "pQuantidade"; with "pPerguntar" = 1 it
// asks a confirmation first, and "Não" stops it before anything is reported.
class TWebTesteProcesso : public TnDMPowerParam {
  public:
    TWebTesteProcesso() {
        zvetPowerParam().SetCaption(u"Processo de teste"_s);
        zvetPowerParam()
            .Add(u"pQuantidade"_s, TzvetTipoValor::Inteiro)
            .SetCaption(u"Quantidade"_s)
            .SetRequired(true);
        zvetPowerParam().Add(u"pPerguntar"_s, TzvetTipoValor::SimNao).SetCaption(u"Perguntar"_s);
    }
    void AntesExecutareAbrirTransacao() override {
        TnDMPowerParam::AntesExecutareAbrirTransacao();
        if (Param(u"pPerguntar"_s).AsBoolean() && !Ndialogs::DialogPerguntaSimNao(u"Continuar?"_s)) ::Abort();
    }
    void Executar() override {
        TnDMPowerParam::Executar();
        for (int i = 1; i <= Param(u"pQuantidade"_s).AsInteger(); ++i) MsgTree(5, u"Passo %1"_s.arg(i));
        if (duranteExecucao) {
            GetProgresso()->ConfigurarProgressoTotal(2, u"Trabalhando"_s);
            GetProgresso()->IncProgressoTotal();
            duranteExecucao();
            ChecarCancelado();
        }
    }
    // What a test does while the run is in progress.
    static inline std::function<void()> duranteExecucao;
};
VORB_REGISTRAR_CLASSE(TWebTesteProcesso)

const vorb::routines::PublicacaoRotina rotinaSomar(
    "TWebTesteProcesso", "SomarAjax",
    {ArgumentoRotina::inteiro("_AA"), ArgumentoRotina::inteiro64("_AB"), ArgumentoRotina::base64("_ATexto")},
    [](const ArgumentosRotina& a) {
        return QJsonValue(QJsonObject{
            {"Soma", double(a.inteiro(0) + a.inteiro64(1))}, {"BNulo", a.nulo(1)}, {"Texto", a.texto(2)}});
    });
const vorb::routines::PublicacaoRotina rotinaEco("TWebTesteProcesso", "EcoCloud", {ArgumentoRotina::params()},
                                                 [](const ArgumentosRotina& a) {
                                                     return QJsonValue(a.texto(0));
                                                 });

// The request store from routines: what one session keeps under an id, only it reads back.
const vorb::routines::PublicacaoRotina rotinaGuardar(
    "TWebTesteProcesso", "GuardarCloud", {ArgumentoRotina::texto("_ATexto")}, [](const ArgumentosRotina& a) {
        TnClientDataSet dados(u"cdsGuardar"_s);
        dados.AddField(u"TEXTO"_s, ftString, 40);
        dados.CreateDataSet();
        dados.Append();
        dados.FieldByName(u"TEXTO"_s).SetAsString(a.texto(0));
        dados.Post();
        return QJsonValue(double(TnUtilRequestTemp::SaveTempData(dados)));
    });
const vorb::routines::PublicacaoRotina rotinaLerGuardado(
    "TWebTesteProcesso", "LerGuardadoAjax", {ArgumentoRotina::inteiro64("_AIdRequest")},
    [](const ArgumentosRotina& a) {
        const auto dados = TnUtilRequestTemp::GetTempDataCDS(a.nulo(0) ? 0 : a.inteiro64(0));
        return dados ? QJsonValue(dados->FieldByName(u"TEXTO"_s).AsString()) : QJsonValue(QJsonValue::Null);
    });

// A grid process with a web layout: the parameter list in a fixed row, then a page with a title
// and the grid of "pQuantidade" numbers.
class TWebTesteGrade : public TnDMPowerParamGrid {
  public:
    TWebTesteGrade() {
        zvetPowerParam().Add(u"pQuantidade"_s, TzvetTipoValor::Inteiro).SetCaption(u"Quantidade"_s);
        numeros_.AddField(u"N"_s, ftInteger);
    }
    void Executar() override {
        TnDMPowerParamGrid::Executar();
        if (!numeros_.Active()) numeros_.CreateDataSet();
        for (int i = 1; i <= Param(u"pQuantidade"_s).AsInteger(); ++i) {
            numeros_.Append();
            numeros_.FieldByName(u"N"_s).SetAsInteger(i);
            numeros_.Post();
        }
        SetDataSetGrid(&numeros_);
    }

  private:
    TnClientDataSet numeros_{u"cdsNumeros"_s};
};
VORB_REGISTRAR_CLASSE(TWebTesteGrade)
const RegistroWidgets widgetsGrade("TWebTesteGrade", [](TnWidgetContainerLayout& c) {
    c.AdicionarWidget(u"Widget0"_s, TnTipoWidget::twParametros).Parametros = {u"pQuantidade"_s};
    c.AdicionarWidget(u"Widget1"_s, TnTipoWidget::twTexto).Texto = u"Números"_s;
    c.AdicionarWidget(u"Widget2"_s, TnTipoWidget::twGrade).DataSet = u"cdsNumeros"_s;
    c.SetLayoutCloud(QStringLiteral(
        R"({"Linhas": [{"TipoTamanho": 1, "Tamanho": 80, "Colunas": [{"TipoColuna": 0, "WidgetName": "Widget0"}]},)"
        R"({"TipoTamanho": 0, "Tamanho": 100, "Colunas": [{"TipoColuna": 1, "Pages": [{"Caption": "Números", "Linhas": [)"
        R"({"Colunas": [{"TipoColuna": 0, "WidgetName": "Widget1"}]}, {"Colunas": [{"TipoColuna": 0, "WidgetName": "Widget2"}]}]}]}]}]})"));
});

// The register of states with web grid settings: foreign places drawn bold, the footer sums the
// internal ICMS rate, each row offers "Contar" (runs TWebTesteGrade with the state's IBGE code)
// and the screen "Municípios" (a register); "Só no desktop" is no web command.
class TWebTesteEstado : public THaskDMEstado {
  public:
    TWebTesteEstado() {
        auto& contar = acoes_.Criar<TnActExecuteProcesso>();
        contar.SetName(u"actContar"_s).SetCaption(u"Contar"_s).SetCriarHTTP(true);
        contar.FormOptions().classe = u"TWebTesteGrade"_s;
        contar.FormOptions().camposMestre = {u"CODIGOIBGE"_s};
        contar.FormOptions().camposDetalhe = {u"pQuantidade"_s};
        contar.FormOptions().mestre = [this](const QString& campo) {
            return nClientDataSet().FieldByName(campo).Value();
        };
        auto& municipios = acoes_.Criar<TnActAbrirCadastro>();
        municipios.SetName(u"actMunicipios"_s).SetCaption(u"Municípios"_s).SetCriarHTTP(true);
        municipios.FormOptions().classe = u"THaskDMMunicipio"_s;
        municipios.FormOptions().classeCss = u"btn-grid-green"_s;
        acoes_.Criar<TnAction>().SetName(u"actSoDesktop"_s).SetCaption(u"Só no desktop"_s);
    }
    QString NomeDescricao() const override { return u"THaskDMEstado"_s; }
    TnActionList* AcoesTela() override { return &acoes_; }
    void DataModuleCreate() override {
        THaskDMEstado::DataModuleCreate();
        TnGridSettings& grade = nClientDataSet().GetGridSettings();
        grade.GridOptions = {TnGridOption::goPermitePaginacao, TnGridOption::goZebrar,
                             TnGridOption::goTotalizarValores};
        grade.Acoes = {u"actContar"_s};
        grade.GridSummaries.SumFields = u"ALIQICMSINTERNA;NOMEESTADO"_s;
        TnClientdatasetStyle estrangeiro;
        estrangeiro.Valor = u"0"_s;
        estrangeiro.CorFundo = u"$9BCFFF"_s;
        estrangeiro.Negrito = true;
        nClientDataSet()
            .FieldByName(u"ESTADOBRASIL"_s)
            .Definicao()
            ->SetTipoStyle(TnTipoStyle::dsRow)
            .SetStyles({estrangeiro});
    }

  private:
    TnActionList acoes_;
};
VORB_REGISTRAR_CLASSE(TWebTesteEstado)

class ServicoWebTeste : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        Nutil::RunMode modo;
        modo.httpExe = true;
        Nutil::setRunMode(modo);
        nDMUsuario().SetEsperar([](std::chrono::milliseconds) {});
        nDMUsuario().CriarUsuario(u"WEB"_s, Senha);
        nDMUsuario().CriarUsuario(u"OUTRO"_s, Senha);
        TnActionList& acoes = Nutilform::ActionListSistema();
        acoes.CriarAction(TnClasseAcao{u"THaskDMEstado"_s, QString()}, {})
            .SetCategory(u"10 Cadastros"_s)
            .SetCaption(u"Estados"_s)
            .SetCriarHTTP(true);
        acoes.CriarAction(TnClasseAcao{u"TWebTesteProcesso"_s, QString()}, {})
            .SetCategory(u"50 Processos"_s)
            .SetCaption(u"Processo de teste"_s)
            .SetCriarHTTP(true);
        for (const char* classe : {"TWebTesteEstado", "TWebTesteGrade"})
            acoes.CriarAction(TnClasseAcao{QString::fromLatin1(classe), QString()}, {})
                .SetCategory(u"60 Telas"_s)
                .SetCaption(QString::fromLatin1(classe))
                .SetCriarHTTP(true);
        acoes.CriarAction(TnClasseAcao{u"THaskDCMunicipio"_s, QString()}, {})
            .SetCategory(u"10 Cadastros"_s)
            .SetCaption(u"Só no desktop"_s);
        ConfigWeb config;
        config.limiteCorpoKB = 64;
        servidor_ = std::make_unique<ServidorWebLocal>(config);
        porta_ = servidor_->porta();
        ASSERT_NE(porta_, 0);
    }
    void TearDown() override {
        servidor_.reset();
        TnConfig::setValue(TnDMDireitoUsuario::SwitchControle, false);
        TestDatabase::TearDown();
    }
    std::unique_ptr<ClienteHttpLocal> entrar() {
        auto cliente = std::make_unique<ClienteHttpLocal>(porta_);
        EXPECT_EQ(cliente->entrar(u"web"_s, Senha).status, 200);
        return cliente;
    }
    static int estados(const QString& sigla) {
        return TnDMSQLDataSet::PegarQtdRegistro(u"ESTADO"_s, u"SIGLAESTADO"_s,
                                                u"SIGLAESTADO = '%1'"_s.arg(sigla));
    }

    // Runs the test process for one step; `durante` runs while the run is in progress.
    static QJsonObject executarUmPasso(ClienteHttpLocal& cliente, const std::function<void()>& durante) {
        TWebTesteProcesso::duranteExecucao = durante;
        const QJsonObject resultado =
            cliente
                .post("/api/processo/TWebTesteProcesso/executar",
                      {{"Parametros", QJsonObject{{"pQuantidade", 1}, {"pPerguntar", false}}}})
                .json();
        TWebTesteProcesso::duranteExecucao = nullptr;
        return resultado;
    }

    static inline const QString Senha = u"senha-web-123"_s;
    std::unique_ptr<ServidorWebLocal> servidor_;
    quint16 porta_ = 0;
};

TEST_F(ServicoWebTeste, LoginGivesAnHttpOnlyStrictCookieAndEveryLaterRequestNeedsItsToken) {
    ClienteHttpLocal cliente(porta_);
    const RespostaHttp recusado = cliente.entrar(u"OUTRO"_s, u"errada"_s);
    EXPECT_EQ(recusado.status, 401);
    EXPECT_EQ(recusado.json().value("Erro").toString(), TnDMUsuario::MensagemLoginRecusado);
    // Refused again at once, even with the right password: that name waits, without holding the
    // server, while another name logs in.
    EXPECT_EQ(cliente.entrar(u"outro"_s, Senha).status, 429);
    EXPECT_EQ(cliente.entrar(u"ninguem"_s, Senha).json().value("Erro").toString(),
              TnDMUsuario::MensagemLoginRecusado);
    EXPECT_EQ(cliente.get("/index.html").status, 200);

    ClienteHttpLocal outro(porta_);
    EXPECT_EQ(outro.get("/api/menu").status, 401);
    const RespostaHttp aceito = outro.entrar(u"web"_s, Senha);
    ASSERT_EQ(aceito.status, 200);
    const QByteArray cookie = aceito.cabecalho("set-cookie");
    EXPECT_TRUE(cookie.contains("HttpOnly"));
    EXPECT_TRUE(cookie.contains("SameSite=Strict"));
    EXPECT_TRUE(cookie.contains("Max-Age="));
    EXPECT_EQ(outro.get("/api/menu").status, 200);

    const QByteArray token = outro.csrf;
    outro.csrf.clear();
    EXPECT_EQ(outro.get("/api/menu").status, 403);
    outro.csrf = QByteArray(token.size(), 'a');
    EXPECT_EQ(outro.post("/api/logout", {}).status, 403);
    // The page reads its token back with the cookie alone.
    EXPECT_EQ(outro.get("/api/sessao").json().value("Csrf").toString().toLatin1(), token);
    outro.csrf = token;
    EXPECT_EQ(outro.post("/api/logout", {}).status, 200);
    EXPECT_EQ(outro.get("/api/menu").status, 401);
}

TEST_F(ServicoWebTeste, MenuListsOnlyTheWebActionsTheUserHasTheRightTo) {
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    const QByteArray menu = cliente.get("/api/menu").corpo;
    EXPECT_TRUE(menu.contains("THaskDMEstado"));
    EXPECT_TRUE(menu.contains("TWebTesteProcesso"));
    EXPECT_FALSE(menu.contains("HaskDCMunicipio"));
    EXPECT_EQ(cliente.get("/api/modulo/THaskDCMunicipio/definicoes").status, 200);  // a lookup twin
    EXPECT_EQ(cliente.post("/api/modulo/THaskDCMunicipio/gravar", {}).status, 403);
    EXPECT_EQ(cliente.get("/api/modulo/TnFrmMenuBase/definicoes").status, 404);

    TnConfig::setValue(TnDMDireitoUsuario::SwitchControle, true);
    Ndmdireitousuario_u::nDMDireitoUsuario().Recarregar();
    const QByteArray semDireito = cliente.get("/api/menu").corpo;
    EXPECT_FALSE(semDireito.contains("THaskDMEstado"));
    EXPECT_EQ(cliente.get("/api/modulo/THaskDMEstado/definicoes").status, 403);
    EXPECT_EQ(cliente.post("/rotina/TWebTesteProcesso/SomarAjax", {}).status, 403);
}

TEST_F(ServicoWebTeste, RegisterRoundTripEvaluatesExpressionsOnTheServerAndRefusesWithTheFieldToCorrect) {
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    const QJsonObject definicoes = cliente.get("/api/modulo/THaskDMEstado/definicoes").json();
    EXPECT_EQ(definicoes.value("Chave").toString(), u"SIGLAESTADO"_s);
    QStringList campos;
    for (const QJsonValue& c : definicoes.value("Campos").toArray())
        campos << c.toObject().value("Nome").toString();
    EXPECT_TRUE(campos.contains(u"NOMEESTADO"_s));

    // A foreign place: the IBGE code is disabled and cleared by the register's expressions.
    const QJsonObject estado =
        cliente
            .post("/api/modulo/THaskDMEstado/campo",
                  {{"Valores", QJsonObject{{"SIGLAESTADO", "ZZ"}, {"ESTADOBRASIL", "0"}}}})
            .json();
    EXPECT_FALSE(
        estado.value("Estados").toObject().value("CODIGOIBGE").toObject().value("Habilitado").toBool());
    EXPECT_EQ(estados("ZZ"), 0);  // asking the form's state stores nothing

    // A Brazilian state without its IBGE code: refused naming the field, nothing stored.
    const RespostaHttp recusado = cliente.post(
        "/api/modulo/THaskDMEstado/gravar",
        {{"Valores", QJsonObject{{"SIGLAESTADO", "ZZ"}, {"NOMEESTADO", "Zona"}, {"CODIGOIBGE", 99}}}});
    EXPECT_EQ(recusado.status, 422);
    EXPECT_EQ(recusado.json().value("Campo").toString(), u"CODIGOIBGE"_s);
    EXPECT_EQ(estados("ZZ"), 0);

    // Text that looks like SQL is stored as typed.
    const QString nome = u"x'); delete from ESTADO; --"_s;
    const RespostaHttp gravado = cliente.post(
        "/api/modulo/THaskDMEstado/gravar",
        {{"Valores", QJsonObject{{"SIGLAESTADO", "ZZ"}, {"NOMEESTADO", nome}, {"ESTADOBRASIL", "0"}}}});
    ASSERT_EQ(gravado.status, 200) << gravado.corpo.toStdString();
    EXPECT_EQ(gravado.json().value("Chave").toObject().value("SIGLAESTADO").toString(), u"ZZ"_s);
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(u"ESTADO"_s, u"NOMEESTADO"_s, u"SIGLAESTADO = 'ZZ'"_s).toString(),
        nome);

    const QJsonObject pagina =
        cliente.get("/api/modulo/THaskDMEstado/registros?filtro=delete&quantidade=10").json();
    EXPECT_EQ(pagina.value("Total").toInt(), 1);
    EXPECT_EQ(cliente.get("/api/modulo/THaskDMEstado/registros?ordem=NAOEXISTE").status, 400);

    const RespostaHttp alterado = cliente.post("/api/modulo/THaskDMEstado/gravar",
                                               {{"Chave", QJsonObject{{"siglaestado", "ZZ"}}},
                                                {"Valores", QJsonObject{{"NOMEESTADO", "Zona Franca"}}}});
    EXPECT_EQ(alterado.status, 200);
    EXPECT_EQ(
        cliente.post("/api/modulo/THaskDMEstado/excluir", {{"Chave", QJsonObject{{"SIGLAESTADO", "ZZ"}}}})
            .status,
        200);
    EXPECT_EQ(estados("ZZ"), 0);
    EXPECT_EQ(
        cliente.post("/api/modulo/THaskDMEstado/excluir", {{"Chave", QJsonObject{{"SIGLAESTADO", "ZZ"}}}})
            .status,
        404);
}

// What the form's lookup picker does: the field's definition names the lookup module, its
// columns and the fields they fill, by a name the routes know; the rows come over the row routes;
// the picked key goes back as typed.
TEST_F(ServicoWebTeste, LookupPickerSearchesTheLookupRowsAndTheServerResolvesThePickedKey) {
    Nutilform::ActionListSistema()
        .CriarAction(TnClasseAcao{u"THaskDMMunicipio"_s, QString()}, {})
        .SetCategory(u"10 Cadastros"_s)
        .SetCaption(u"Municípios"_s)
        .SetCriarHTTP(true);
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    ASSERT_EQ(
        cliente
            .post("/api/modulo/THaskDMEstado/gravar",
                  {{"Valores",
                    QJsonObject{{"SIGLAESTADO", "ZW"}, {"NOMEESTADO", "Zona Oeste"}, {"ESTADOBRASIL", "0"}}}})
            .status,
        200);

    QJsonObject lookup;
    for (const QJsonValue& c :
         cliente.get("/api/modulo/THaskDMMunicipio/definicoes").json().value("Campos").toArray())
        if (c.toObject().value("Nome").toString() == u"SIGLAESTADO"_s)
            lookup = c.toObject().value("Lookup").toObject();
    ASSERT_FALSE(lookup.value("Classe").toString().isEmpty());
    EXPECT_EQ(lookup.value("Ligacao").toString(), u"SIGLAESTADO"_s);
    const QString coluna = lookup.value("Chave").toString();
    ASSERT_FALSE(coluna.isEmpty());

    const QString rotaLinhas =
        u"/api/modulo/%1/registros?filtro=oeste&quantidade=50"_s.arg(lookup.value("Classe").toString());
    const RespostaHttp linhas = cliente.get(rotaLinhas.toUtf8());
    ASSERT_EQ(linhas.status, 200) << linhas.corpo.toStdString();
    const QJsonArray achados = linhas.json().value("Registros").toArray();
    ASSERT_EQ(achados.size(), 1);
    const QJsonValue escolhido = achados.at(0).toObject().value(coluna);
    EXPECT_EQ(escolhido.toString(), u"ZW"_s);

    const QJsonObject linha = cliente
                                  .post("/api/modulo/THaskDMMunicipio/campo",
                                        {{"Valores", QJsonObject{{"SIGLAESTADO", escolhido}}}})
                                  .json();
    EXPECT_EQ(linha.value("Registro").toObject().value("SIGLAESTADO").toString(), u"ZW"_s);
}

TEST_F(ServicoWebTeste, PublishedRoutinesAreCalledByNameWithTypedArguments) {
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    const QJsonObject soma =
        cliente
            .post("/rotina/TWebTesteProcesso/SomarAjax",
                  {{"_aa", 2}, {"_ATEXTO", QString::fromLatin1(QByteArray("olá").toBase64())}})
            .json();
    EXPECT_EQ(soma.value("Soma").toInt(), 2);
    EXPECT_TRUE(soma.value("BNulo").toBool());  // a missing member reads as null
    EXPECT_EQ(soma.value("Texto").toString(), u"olá"_s);
    EXPECT_EQ(cliente.post("/rotina/twebtesteprocesso/somarajax", {{"_AA", "40"}, {"_AB", 2}})
                  .json()
                  .value("Soma")
                  .toInt(),
              42);
    // _AParams: the whole object as one text; a bare text answer is a JSON text.
    EXPECT_EQ(cliente.post("/rotina/TWebTesteProcesso/EcoCloud", {{"A", 1}}).corpo,
              QByteArray("\"{\\\"A\\\":1}\""));

    const RespostaHttp tipoErrado = cliente.post("/rotina/TWebTesteProcesso/SomarAjax", {{"_AA", "dois"}});
    EXPECT_EQ(tipoErrado.status, 422);
    EXPECT_EQ(tipoErrado.json().value("Parametro").toString(), u"_AA"_s);
    EXPECT_EQ(cliente.post("/rotina/TWebTesteProcesso/Executar", {}).status, 404);
    EXPECT_EQ(cliente.post("/rotina/TWebTesteProcesso/NaoExisteAjax", {}).status, 404);
    EXPECT_EQ(cliente.get("/rotina/TWebTesteProcesso/SomarAjax").status, 405);
    EXPECT_FALSE(vorb::routines::PublicarRotina(
        {u"TWebTesteProcesso"_s, u"Executar"_s, {}, [](const ArgumentosRotina&) { return QJsonValue(); }}));
}

TEST_F(ServicoWebTeste, GridSettingsRowStylesAndScreenCommandsReachTheBrowser) {
    nDMConexao().ExecuteCommand(u"update ESTADO set ALIQICMSINTERNA = 17.5 where SIGLAESTADO = 'SP'"_s);
    nDMConexao().ExecuteCommand(u"update ESTADO set ALIQICMSINTERNA = 12.25 where SIGLAESTADO = 'AC'"_s);
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    const QJsonObject def = cliente.get("/api/modulo/TWebTesteEstado/definicoes").json();
    const QJsonObject grade = def.value("Grade").toObject();
    // Options in their fixed order, whatever order the module set them in.
    EXPECT_EQ(grade.value("Opcoes").toArray(),
              QJsonArray({"goZebrar", "goTotalizarValores", "goPermitePaginacao"}));
    EXPECT_EQ(grade.value("Acoes").toArray(), QJsonArray({"actContar"}));
    QJsonObject acoes;
    for (const QJsonValue& a : def.value("Acoes").toArray())
        acoes.insert(a.toObject().value("Nome").toString(), a);
    EXPECT_EQ(acoes.keys(), QStringList({"actContar", "actMunicipios"}));
    EXPECT_TRUE(acoes.value("actContar").toObject().value("Linha").toBool());
    EXPECT_FALSE(acoes.value("actMunicipios").toObject().value("Linha").toBool());
    EXPECT_EQ(acoes.value("actMunicipios").toObject().value("Css").toString(), u"btn-grid-green"_s);
    QJsonObject estilos;
    for (const QJsonValue& c : def.value("Campos").toArray())
        if (c.toObject().value("Nome") == u"ESTADOBRASIL"_s)
            estilos = c.toObject().value("Estilos").toObject();
    EXPECT_EQ(estilos.value("Tipo").toString(), u"linha"_s);
    // $BBGGRR as form resources write colours.
    EXPECT_EQ(estilos.value("Itens").toArray().first().toObject(),
              (QJsonObject{{"Valor", "0"}, {"Fundo", "#ffcf9b"}, {"Negrito", true}}));

    // The footer sums the filtered rows of every page; a text field is not summed.
    const QJsonObject pagina = cliente.get("/api/modulo/TWebTesteEstado/registros?quantidade=5").json();
    EXPECT_EQ(pagina.value("Registros").toArray().size(), 5);
    EXPECT_EQ(pagina.value("Somas").toObject(), (QJsonObject{{"ALIQICMSINTERNA", "29.75"}}));
    EXPECT_EQ(
        cliente.get("/api/modulo/TWebTesteEstado/registros?filtro=Paulo").json().value("Somas").toObject(),
        (QJsonObject{{"ALIQICMSINTERNA", "17.50"}}));

    // A row command opens its process with the row's values, to run at once; a screen command
    // names the register it opens.
    const QJsonObject contar =
        cliente
            .post("/api/modulo/TWebTesteEstado/acao",
                  {{"Acao", "actcontar"}, {"Chave", QJsonObject{{"SIGLAESTADO", "SP"}}}})
            .json();
    EXPECT_EQ(contar.value("Abrir").toObject(), (QJsonObject{{"Tipo", "processo"},
                                                             {"Classe", "TWebTesteGrade"},
                                                             {"Valores", QJsonObject{{"pQuantidade", 35}}},
                                                             {"Executar", true}}));
    EXPECT_EQ(cliente.post("/api/modulo/TWebTesteEstado/acao", {{"Acao", "actMunicipios"}})
                  .json()
                  .value("Abrir")
                  .toObject()
                  .value("Tipo")
                  .toString(),
              u"cadastro"_s);
    const struct {
        QJsonObject corpo;
        int status;
    } recusas[] = {
        {{{"Acao", "actSoDesktop"}}, 404},
        {{{"Acao", "actNaoExiste"}}, 404},
        {{}, 404},
        {{{"Acao", "actContar"}, {"Chave", QJsonObject{{"SIGLAESTADO", "QQ"}}}}, 404},
    };
    for (const auto& recusa : recusas) {
        const RespostaHttp r = cliente.post("/api/modulo/TWebTesteEstado/acao", recusa.corpo);
        EXPECT_EQ(r.status, recusa.status) << r.corpo.toStdString();
        EXPECT_FALSE(r.json().value("Erro").toString().isEmpty());
    }
    EXPECT_EQ(cliente.get("/api/modulo/TWebTesteEstado/acao").status, 405);
}

TEST_F(ServicoWebTeste, AProcessScreenCarriesItsWebLayoutAndItsRunTheGridItFilled) {
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    const QJsonObject layout = cliente.get("/api/processo/TWebTesteGrade").json().value("Layout").toObject();
    EXPECT_EQ(layout.value("Linhas").toArray().size(), 2);
    QStringList widgets;
    for (const QJsonValue& w : layout.value("Widgets").toArray())
        widgets << w.toObject().value("Nome").toString() + u':' + w.toObject().value("Tipo").toString();
    EXPECT_EQ(widgets, QStringList({"Widget0:parametros", "Widget1:texto", "Widget2:grade"}));
    // A process without a web layout has none.
    EXPECT_TRUE(cliente.get("/api/processo/TWebTesteProcesso").json().value("Layout").toObject().isEmpty());

    const QJsonObject r = cliente
                              .post("/api/processo/TWebTesteGrade/executar",
                                    {{"Parametros", QJsonObject{{"pQuantidade", "3"}}}})
                              .json();
    ASSERT_EQ(r.value("Situacao").toString(), u"Concluida"_s) << r.value("Mensagem").toString().toStdString();
    const QJsonObject dados = r.value("DataSet").toObject();
    EXPECT_EQ(dados.value("DataSet").toString(), u"cdsNumeros"_s);
    EXPECT_EQ(dados.value("Registros").toArray().size(), 3);
}

TEST_F(ServicoWebTeste, TheRequestStoreKeepsWhatASessionStoredForThatSessionOnly) {
    const std::unique_ptr<ClienteHttpLocal> primeira = entrar();
    const QJsonValue id =
        primeira->post("/rotina/TWebTesteProcesso/GuardarCloud", {{"_ATexto", "lote"}}).valor();
    ASSERT_GT(id.toDouble(), 0);
    const QJsonObject pedido{{"_AIdRequest", id}};
    EXPECT_EQ(primeira->post("/rotina/TWebTesteProcesso/LerGuardadoAjax", pedido).valor().toString(),
              u"lote"_s);
    // The same user in another session, and another user, read nothing under that id.
    const std::unique_ptr<ClienteHttpLocal> segunda = entrar();
    ClienteHttpLocal outro(porta_);
    ASSERT_EQ(outro.entrar(u"OUTRO"_s, Senha).status, 200);
    for (ClienteHttpLocal* cliente : {segunda.get(), &outro}) {
        const RespostaHttp r = cliente->post("/rotina/TWebTesteProcesso/LerGuardadoAjax", pedido);
        EXPECT_EQ(r.status, 200);
        EXPECT_TRUE(r.valor().isNull());
    }
    EXPECT_EQ(primeira->post("/rotina/TWebTesteProcesso/LerGuardadoAjax", pedido).valor().toString(),
              u"lote"_s);
}

TEST_F(ServicoWebTeste, ProcessRunsWithItsParametersAndAsksItsQuestionsThroughTheBrowser) {
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    const QJsonObject descricao = cliente.get("/api/processo/TWebTesteProcesso").json();
    EXPECT_EQ(descricao.value("Parametros").toArray().first().toObject().value("Alias").toString(),
              u"pQuantidade"_s);

    // Each run states every parameter: the values this user typed last are remembered.
    const QJsonObject faltando =
        cliente
            .post("/api/processo/TWebTesteProcesso/executar",
                  {{"Parametros", QJsonObject{{"pQuantidade", ""}, {"pPerguntar", false}}}})
            .json();
    EXPECT_EQ(faltando.value("Situacao").toString(), u"Falhou"_s);
    EXPECT_EQ(faltando.value("Parametro").toString(), u"pQuantidade"_s);

    const QJsonObject concluido =
        cliente
            .post("/api/processo/TWebTesteProcesso/executar",
                  {{"Parametros", QJsonObject{{"pQuantidade", 2}, {"pPerguntar", false}}}})
            .json();
    EXPECT_EQ(concluido.value("Situacao").toString(), u"Concluida"_s);
    EXPECT_EQ(concluido.value("Arvore").toArray().size(), 2);

    const QJsonObject parametros{{"pQuantidade", "1"}, {"pPerguntar", true}};
    const QJsonObject pergunta =
        cliente.post("/api/processo/TWebTesteProcesso/executar", {{"Parametros", parametros}}).json();
    EXPECT_EQ(pergunta.value("Situacao").toString(), u"Pergunta"_s);
    EXPECT_EQ(pergunta.value("Pergunta").toObject().value("Texto").toString(), u"Continuar?"_s);
    EXPECT_TRUE(pergunta.value("Arvore").toArray().isEmpty());
    const QJsonObject sim = cliente
                                .post("/api/processo/TWebTesteProcesso/executar",
                                      {{"Parametros", parametros}, {"Respostas", QJsonArray{0}}})
                                .json();
    EXPECT_EQ(sim.value("Situacao").toString(), u"Concluida"_s);
    const QJsonObject nao = cliente
                                .post("/api/processo/TWebTesteProcesso/executar",
                                      {{"Parametros", parametros}, {"Respostas", QJsonArray{1}}})
                                .json();
    EXPECT_EQ(nao.value("Situacao").toString(), u"Abortada"_s);
    EXPECT_EQ(
        cliente.post("/api/processo/TWebTesteProcesso/executar", {{"Parametros", QJsonObject{{"pNada", 1}}}})
            .status,
        422);
}

TEST_F(ServicoWebTeste, WhileAProcessRunsItsSessionSeesItsProgressAndMayCancelIt) {
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    EXPECT_FALSE(cliente.get("/api/execucao/andamento").json().value("Executando").toBool());
    EXPECT_EQ(cliente.post("/api/execucao/cancelar", {}).status, 404);

    // A second connection of the same session asks while the run is in progress.
    ClienteHttpLocal mesmaSessao(porta_);
    mesmaSessao.cookie = cliente.cookie;
    mesmaSessao.csrf = cliente.csrf;
    QJsonObject andamento;
    int outroPedido = 0;
    const auto duranteExecucao = [&] {
        andamento = mesmaSessao.get("/api/execucao/andamento").json();
        outroPedido = mesmaSessao.get("/api/menu").status;
        mesmaSessao.post("/api/execucao/cancelar", {});
    };
    const QJsonObject resultado = executarUmPasso(cliente, duranteExecucao);
    EXPECT_TRUE(andamento.value("Executando").toBool());
    EXPECT_EQ(andamento.value("Progresso").toObject().value("Total").toObject().value("Percentual").toInt(),
              50);
    EXPECT_EQ(outroPedido, 503);
    EXPECT_EQ(resultado.value("Situacao").toString(), u"Cancelada"_s);
    EXPECT_EQ(cliente.get("/api/menu").status, 200);
}

TEST_F(ServicoWebTeste, TheRunsProgressIsStreamedToItsSessionAsServerSentEvents) {
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    const QByteArray caminho = "/api/execucao/eventos?csrf=" + cliente.csrf;
    // Without a run the stream ends at once; a forged token gets nothing.
    EXPECT_TRUE(cliente.get(caminho).corpo.startsWith("event: fim\n"));
    ClienteHttpLocal semCabecalho(porta_);
    semCabecalho.cookie = cliente.cookie;
    EXPECT_EQ(semCabecalho.get(caminho).status, 200);
    EXPECT_EQ(semCabecalho.get("/api/execucao/eventos?csrf=0000").status, 403);
    EXPECT_EQ(semCabecalho.get("/api/execucao/andamento?csrf=" + cliente.csrf).status, 403);

    std::unique_ptr<FluxoHttpLocal> fluxo;
    bool progresso = false;
    int outroUsuario = 0;
    ClienteHttpLocal outro(porta_);
    ASSERT_EQ(outro.entrar(u"OUTRO"_s, Senha).status, 200);
    const auto duranteExecucao = [&] {
        fluxo = std::make_unique<FluxoHttpLocal>(porta_, caminho, cliente.cookie);
        progresso = fluxo->esperar("\"Percentual\":50");
        // Another session's stream does not follow this run.
        outroUsuario = outro.get("/api/execucao/eventos?csrf=" + outro.csrf).corpo.startsWith("event: fim\n");
    };
    const QJsonObject resultado = executarUmPasso(cliente, duranteExecucao);
    EXPECT_EQ(resultado.value("Situacao").toString(), u"Concluida"_s);
    ASSERT_TRUE(fluxo);
    EXPECT_TRUE(progresso) << fluxo->Lido().toStdString();
    EXPECT_EQ(outroUsuario, 1);
    EXPECT_TRUE(fluxo->esperarFim()) << "the stream closes with the run";
    EXPECT_TRUE(fluxo->Lido().startsWith("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream"));
    EXPECT_TRUE(fluxo->Lido().contains("event: progresso\ndata: {"));
    EXPECT_TRUE(fluxo->Lido().endsWith("event: fim\ndata: {\"Situacao\":\"Concluida\"}\n\n"));
    EXPECT_EQ(cliente.get("/api/menu").status, 200);
}

TEST_F(ServicoWebTeste, BadInputGetsAClearJsonErrorAndTheServerKeepsServing) {
    const std::unique_ptr<ClienteHttpLocal> sessao = entrar();
    ClienteHttpLocal& cliente = *sessao;
    struct Caso {
        QByteArray metodo;
        QByteArray caminho;
        QByteArray corpo;
        int status;
    };
    const QList<Caso> casos = {
        {"POST", "/api/modulo/THaskDMEstado/gravar", "{\"Valores\": ", 400},
        {"POST", "/api/modulo/THaskDMEstado/gravar", "[1, 2]", 400},
        {"POST", "/api/modulo/THaskDMEstado/gravar", "{\"Valores\": 5}", 400},
        {"POST", "/api/modulo/THaskDMEstado/gravar", "{\"Valores\": {\"NAOEXISTE\": 1}}", 422},
        {"POST", "/api/modulo/THaskDMEstado/gravar", QByteArray(70 * 1024, ' '), 413},
        {"GET", "/api/nada", {}, 404},
        {"GET", "/api/modulo/x;drop/definicoes", {}, 404},
        {"GET", "/../../etc/passwd", {}, 404},
        {"POST", "/api/selecao", "{\"Empresa\": \"um\"}", 400},
    };
    for (const Caso& caso : casos) {
        const RespostaHttp r = cliente.enviar(caso.metodo, caso.caminho, caso.corpo);
        EXPECT_EQ(r.status, caso.status) << caso.caminho.toStdString() << " " << r.corpo.toStdString();
        EXPECT_FALSE(r.json().value("Erro").toString().isEmpty()) << caso.caminho.toStdString();
    }
    EXPECT_EQ(cliente.get("/api/menu").status, 200);
    EXPECT_EQ(servidor_->servico().QuantidadeSessoes(), 1);
}

}  // namespace
