#include "framework/process/TzvetPowerParam.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"
#include "framework/core/Session.h"

namespace {

// The message of the EnParam a call raises, with the alias it names; "" when none is raised.
template <class F>
QString erroParam(F&& chamada, QString* alias = nullptr) {
    try {
        chamada();
    } catch (const EnParam& erro) {
        if (alias) *alias = erro.paramName();
        return erro.message();
    }
    return QString();
}

// The parameters of the general assessment's screen, as its form declares them.
void declararApuracaoGeral(TzvetPowerParam& p) {
    p.Add(QStringLiteral("pDataInicial"), TzvetTipoValor::Data)
        .SetCaption(QStringLiteral("Data Inicial"))
        .SetDicionario(QStringLiteral("DICDATA"))
        .SetRequired(true);
    p.Add(QStringLiteral("pCodigoEmpresa"), TzvetTipoValor::Selecao)
        .SetCaption(QStringLiteral("Empresa"))
        .SetRequired(true);
    p.Add(QStringLiteral("pApurarImpEst"), TzvetTipoValor::SimNao)
        .SetCaption(QStringLiteral("Apurar Imposto Estadual"))
        .SetDicionario(QStringLiteral("DICSIMNAO"))
        .SetRequired(true)
        .SetValorPadrao(QStringLiteral("1"));
    p.Add(QStringLiteral("pTipoApuracaoEst"), TzvetTipoValor::Inteiro)
        .SetCaption(QStringLiteral("Tipo da Apuração Estadual"))
        .SetNomesValores(QStringLiteral(
            "Normal=1;Encerramento de Atividades=2;Saída do Regime de Estimativa Fiscal=3;Anual=4"))
        .SetValorPadrao(QStringLiteral("1"))
        .SetExpressaoEnabled(QStringLiteral("IGUAL(PAPURARIMPEST, 1 )"))
        .SetExpressaoRequired(QStringLiteral("IGUAL(PAPURARIMPEST, 1 )"));
    p.Add(QStringLiteral("pTipoImpostoRet"), TzvetTipoValor::Selecao)
        .SetCaption(QStringLiteral("Tipo Apuração Imposto Retido"))
        .SetNomesValores(QStringLiteral("IRRF=1;PIS/COFINS/CSLL=2;COSIRF=4;Contribuição Previdenciária=5"))
        .SetValorPadrao(QStringLiteral("1;2"));
    p.Add(QStringLiteral("pTeveAlteracao"), TzvetTipoValor::SimNao).SetKind(zvetptSistema);
}

TEST(TzvetPowerParam, ParametersAreFoundByAliasIgnoringCaseAndAMissingOneIsNamed) {
    TzvetPowerParam p;
    declararApuracaoGeral(p);
    EXPECT_EQ(&p.Param(QStringLiteral("PTIPOAPURACAOEST")), &p.Param(QStringLiteral("pTipoApuracaoEst")));
    EXPECT_EQ(p.FindParam(QStringLiteral("pNada")), nullptr);
    QString alias;
    EXPECT_EQ(erroParam([&] { p.Param(QStringLiteral("pNada")); }, &alias),
              QStringLiteral("O processo não tem o parâmetro \"pNada\"."));
    EXPECT_EQ(alias, QStringLiteral("pNada"));
    EXPECT_THROW(p.Add(QStringLiteral("PDATAINICIAL")), EnError);
    // Settings made on the item win over the dictionary entry's, whatever the order.
    EXPECT_EQ(p.Param(QStringLiteral("pDataInicial")).Caption(), QStringLiteral("Data Inicial"));
    EXPECT_EQ(p.Param(QStringLiteral("pDataInicial")).Definicao().DisplayFormat(),
              QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(p.Param(QStringLiteral("pCodigoEmpresa")).Caption(), QStringLiteral("Empresa"));
}

TEST(TzvetPowerParam, ValuesAreTextsReadAndWrittenByType) {
    TzvetPowerParam p;
    declararApuracaoGeral(p);
    TzvetParamItem& data = p.Param(QStringLiteral("pDataInicial"));
    data.SetAsDate(QDate(2024, 2, 1));
    EXPECT_EQ(data.AsString(), QStringLiteral("01/02/2024"));
    EXPECT_EQ(data.Value(), QVariant(QDate(2024, 2, 1)));
    data.SetAsString(QStringLiteral("31/13/2024"));
    EXPECT_FALSE(data.AsDate().isValid());  // typed reads never raise
    EXPECT_EQ(data.Value(), QVariant(QStringLiteral("31/13/2024")));

    TzvetParamItem& tipo = p.Param(QStringLiteral("pTipoApuracaoEst"));
    tipo.SetAsString(QStringLiteral("Anual"));  // a label of the list stores its value
    EXPECT_EQ(tipo.AsString(), QStringLiteral("4"));
    EXPECT_EQ(tipo.AsInteger(), 4);
    EXPECT_EQ(tipo.DisplayText(), QStringLiteral("Anual"));
    tipo.SetAsString(QStringLiteral("x"));
    EXPECT_EQ(tipo.AsInteger(), 0);

    TzvetParamItem& flag = p.Param(QStringLiteral("pApurarImpEst"));
    for (const char* texto : {"Não", "false", "0", "n"}) {
        flag.SetAsString(QString::fromUtf8(texto));
        EXPECT_EQ(flag.AsString(), QStringLiteral("0")) << texto;
    }
    flag.SetValue(true);
    EXPECT_TRUE(flag.AsBoolean());

    TzvetParamItem& valor = p.Add(QStringLiteral("pValor"), TzvetTipoValor::Numero);
    valor.SetAsFloat(1234.5);
    EXPECT_EQ(valor.AsString(), QStringLiteral("1234,5"));
    valor.SetAsString(QStringLiteral("1.234,56"));
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 1234.56);

    TzvetParamItem& retido = p.Param(QStringLiteral("pTipoImpostoRet"));
    EXPECT_EQ(retido.DisplayText(), QStringLiteral("IRRF; PIS/COFINS/CSLL"));
}

TEST(TzvetPowerParam, MultipleSelectionsGiveTheirConditionAndMembership) {
    TzvetPowerParam p;
    TzvetParamItem& empresas = p.Add(QStringLiteral("pCodigoEmpresa"), TzvetTipoValor::Selecao);
    empresas.SetAsString(QStringLiteral("7..11;26;27"));
    EXPECT_EQ(empresas.FiltroSelecao(QStringLiteral("CODIGOEMPRESA")),
              QStringLiteral(" and (CODIGOEMPRESA in (26, 27) or CODIGOEMPRESA between 7 and 11)"));
    EXPECT_TRUE(empresas.Selecionado(8));
    EXPECT_TRUE(empresas.Selecionado(27));
    EXPECT_FALSE(empresas.Selecionado(12));
    empresas.SetAsString(QString());
    EXPECT_EQ(empresas.FiltroSelecao(QStringLiteral("CODIGOEMPRESA")), QString());
    EXPECT_TRUE(empresas.Selecionado(12));  // nothing selected restricts nothing
    empresas.SetAsString(QStringLiteral("7..x"));
    EXPECT_THROW(empresas.FiltroSelecao(QStringLiteral("CODIGOEMPRESA")), EnParam);
}

TEST(TzvetPowerParam, ValidationNamesTheFirstParameterInForceThatCannotBeUsed) {
    struct Caso {
        const char* alias;
        const char* valor;
        const char* mensagem;  // empty: accepted
    };
    const Caso casos[] = {
        {"pDataInicial", "", "Informe o parâmetro \"Data Inicial\"."},
        {"pDataInicial", "31/02/2024",
         "\"31/02/2024\" não é uma data válida para o parâmetro \"Data Inicial\". Informe a data como "
         "dd/mm/aaaa."},
        {"pCodigoEmpresa", "1..",
         "Seleção inválida: intervalo \"1..\" incompleto (em \"1..\"). Corrija o parâmetro \"Empresa\"."},
        {"pApurarImpEst", "talvez",
         "\"talvez\" não é um valor válido para o parâmetro \"Apurar Imposto Estadual\". Informe Sim ou "
         "Não."},
        {"pTipoApuracaoEst", "1,5",
         "\"1,5\" não é um número inteiro válido para o parâmetro \"Tipo da Apuração Estadual\"."},
        {"pTipoApuracaoEst", "7",
         "\"7\" não é uma opção do parâmetro \"Tipo da Apuração Estadual\". Opções: Normal (1), Encerramento "
         "de "
         "Atividades (2), Saída do Regime de Estimativa Fiscal (3), Anual (4)."},
        {"pTipoApuracaoEst", "", "Informe o parâmetro \"Tipo da Apuração Estadual\"."},
        {"pTipoImpostoRet", "1;3", "\"3\" não é uma opção do parâmetro \"Tipo Apuração Imposto Retido\"."},
        {"pTipoImpostoRet", "4;5", ""},
        {"pTipoImpostoRet", "", ""},  // not required
    };
    for (const Caso& caso : casos) {
        TzvetPowerParam p;
        declararApuracaoGeral(p);
        p.Param(QStringLiteral("pDataInicial")).SetAsString(QStringLiteral("01/01/2024"));
        p.Param(QStringLiteral("pCodigoEmpresa")).SetAsString(QStringLiteral("1..3"));
        p.Param(QString::fromLatin1(caso.alias)).SetAsString(QString::fromUtf8(caso.valor));
        p.AvaliarExpressoes();
        QString alias;
        const QString mensagem = erroParam([&] { p.Validar(); }, &alias);
        const QString esperada = QString::fromUtf8(caso.mensagem);
        EXPECT_TRUE(esperada.isEmpty() ? mensagem.isEmpty() : mensagem.startsWith(esperada))
            << caso.alias << " = " << caso.valor << ": " << mensagem.toStdString();
        if (!mensagem.isEmpty()) {
            EXPECT_EQ(alias, QString::fromLatin1(caso.alias));
        }
    }
}

TEST(TzvetPowerParam, ExpressionsDecideStatesAndValuesOverTheOtherParameters) {
    TzvetPowerParam p;
    declararApuracaoGeral(p);
    TzvetParamItem& flag = p.Param(QStringLiteral("pApurarImpEst"));
    TzvetParamItem& tipo = p.Param(QStringLiteral("pTipoApuracaoEst"));
    p.AvaliarExpressoes();
    EXPECT_TRUE(tipo.Enabled());
    EXPECT_TRUE(tipo.Required());

    // With the flag off the dependent parameter is out of force: a value that is not a number
    // passes the checks and reads as 0.
    flag.SetAsBoolean(false);
    tipo.SetAsString(QStringLiteral("abc"));
    p.AvaliarExpressoes();
    EXPECT_FALSE(tipo.Enabled());
    EXPECT_FALSE(tipo.Required());
    p.Param(QStringLiteral("pDataInicial")).SetAsString(QStringLiteral("01/01/2024"));
    p.Param(QStringLiteral("pCodigoEmpresa")).SetAsString(QStringLiteral("1"));
    EXPECT_NO_THROW(p.Validar());
    EXPECT_EQ(tipo.AsInteger(), 0);

    // A value expression fills a blank value, or always with ForcarValor; a clear expression
    // empties; later parameters see the values set before them.
    TzvetParamItem& ano = p.Add(QStringLiteral("pAno"), TzvetTipoValor::Inteiro);
    ano.SetExpressaoValue(QStringLiteral("IF(IGUAL(PAPURARIMPEST, 1), 2024, 2023)"));
    TzvetParamItem& forcado =
        p.Add(QStringLiteral("pForcado")).SetExpressaoValue(QStringLiteral("PANO"), true);
    TzvetParamItem& limpo = p.Add(QStringLiteral("pLimpo"));
    limpo.SetExpressaoClear(QStringLiteral("NOT(IGUAL(PAPURARIMPEST, 1))")).SetAsString(QStringLiteral("x"));
    forcado.SetAsString(QStringLiteral("digitado"));
    p.AvaliarExpressoes();
    EXPECT_EQ(ano.AsString(), QStringLiteral("2023"));
    EXPECT_EQ(forcado.AsString(), QStringLiteral("2023"));
    EXPECT_EQ(limpo.AsString(), QString());
    flag.SetAsBoolean(true);
    p.AvaliarExpressoes();
    EXPECT_EQ(ano.AsString(), QStringLiteral("2023"));  // filled already: kept
    EXPECT_EQ(forcado.AsString(), QStringLiteral("2023"));
}

// Records what a screen would be told and what the process's handlers receive.
struct Registro : ObservadorParametros {
    QStringList eventos;
    void valorAlterado(TzvetParamItem& item) override { eventos << QStringLiteral("valor ") + item.Alias(); }
    void estadoAlterado(TzvetParamItem& item) override {
        eventos << QStringLiteral("estado ") + item.Alias();
    }
    void valoresCarregados() override { eventos << QStringLiteral("carregados"); }
};

TEST(TzvetPowerParam, AUsersEditFiresTheChangeEventAndEvaluatesTheExpressionsCodeDoesNot) {
    TzvetPowerParam p;
    declararApuracaoGeral(p);
    Registro registro;
    p.OnParamChange = [&](TzvetParamItem& item) {
        registro.eventos << QStringLiteral("change ") + item.Alias();
    };
    p.OnParamEnter = [&](TzvetParamItem& item) {
        registro.eventos << QStringLiteral("enter ") + item.Alias();
    };
    p.OnParamExit = [&](TzvetParamItem& item) { registro.eventos << QStringLiteral("exit ") + item.Alias(); };
    p.AvaliarExpressoes();
    p.SetObservador(&registro);

    p.Param(QStringLiteral("pApurarImpEst")).SetAsString(QStringLiteral("0"));  // code: no event
    p.Param(QStringLiteral("pApurarImpEst")).SetAsString(QStringLiteral("1"));
    TzvetParamItem& flag = p.Param(QStringLiteral("pApurarImpEst"));
    p.Entrar(flag);
    p.SetControlValues(QStringLiteral("papurarimpest"), QStringLiteral("Não"));
    p.SetControlValues(QStringLiteral("pApurarImpEst"), QStringLiteral("0"));  // unchanged: no event
    p.Sair(flag);
    p.CarregarControles();
    EXPECT_EQ(registro.eventos,
              QStringList({"valor pApurarImpEst", "valor pApurarImpEst", "enter pApurarImpEst",
                           "valor pApurarImpEst", "change pApurarImpEst", "estado pTipoApuracaoEst",
                           "exit pApurarImpEst", "carregados"}));
    EXPECT_EQ(p.GetControlValues(QStringLiteral("pApurarImpEst")), QStringLiteral("0"));
    EXPECT_FALSE(p.Param(QStringLiteral("pTipoApuracaoEst")).Enabled());
}

TEST(TzvetPowerParam, TheValuesTypedAreRememberedPerUserAndForgotten) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Nutil::setFolderRoot(pasta.path());
    const auto novo = [] {
        auto p = std::make_unique<TzvetPowerParam>();
        declararApuracaoGeral(*p);
        p->Add(QStringLiteral("pOculto")).SetVisible(false);
        return p;
    };
    Nutil::setUsuarioLogado(7, QStringLiteral("ana"));
    {
        auto p = novo();
        p->Param(QStringLiteral("pDataInicial")).SetAsString(QStringLiteral("01/03/2024"));
        p->Param(QStringLiteral("pTipoImpostoRet")).SetAsString(QStringLiteral("4;5"));
        p->Param(QStringLiteral("pTeveAlteracao")).SetAsBoolean(true);
        p->Param(QStringLiteral("pOculto")).SetAsString(QStringLiteral("x"));
        p->GuardarValores(QStringLiteral("TProcessoTeste"));
    }
    auto p = novo();
    p->CarregarValores(QStringLiteral("TProcessoTeste"));
    EXPECT_EQ(p->Param(QStringLiteral("pDataInicial")).AsString(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(p->Param(QStringLiteral("pTipoImpostoRet")).AsString(), QStringLiteral("4;5"));
    EXPECT_EQ(p->Param(QStringLiteral("pTeveAlteracao")).AsString(), QString());  // a channel: never kept
    EXPECT_EQ(p->Param(QStringLiteral("pOculto")).AsString(), QString());

    Nutil::setUsuarioLogado(8, QStringLiteral("bia"));
    auto outroUsuario = novo();
    outroUsuario->CarregarValores(QStringLiteral("TProcessoTeste"));
    EXPECT_EQ(outroUsuario->Param(QStringLiteral("pDataInicial")).AsString(), QString());

    Nutil::setUsuarioLogado(7, QStringLiteral("ana"));
    TzvetPowerParam::EsquecerValores(QStringLiteral("TProcessoTeste"));
    auto esquecido = novo();
    esquecido->CarregarValores(QStringLiteral("TProcessoTeste"));
    EXPECT_EQ(esquecido->Param(QStringLiteral("pTipoImpostoRet")).AsString(), QStringLiteral("1;2"));
    Nutil::setUsuarioLogado(0, QString());
    Nutil::setFolderRoot(QString());
}

struct Tabela {
    int linhas = 3;
};

TEST(TzvetPowerParam, NamedObjectsAndActionsReachAScreenOfAnotherLibraryByName) {
    TzvetPowerParam p;
    Tabela tabela;
    p.SetObjeto(QStringLiteral("dataset"), &tabela);
    EXPECT_EQ(&p.Objeto<Tabela>(QStringLiteral("DATASET")), &tabela);
    EXPECT_THROW(p.Objeto<Tabela>(QStringLiteral("outro")), EnError);
    EXPECT_THROW(p.Objeto<TzvetPowerParam>(QStringLiteral("dataset")), EnError);  // another type

    int execucoes = 0;
    p.AddAction(QStringLiteral("ActRecolherTodos"), [&] { ++execucoes; });
    EXPECT_TRUE(p.ExecutarAction(QStringLiteral("actRecolherTodos")));
    EXPECT_FALSE(p.ExecutarAction(QStringLiteral("actExpandirTodos")));  // no screen added it
    EXPECT_EQ(execucoes, 1);
}

}  // namespace
