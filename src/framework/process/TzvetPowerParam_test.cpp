#include "framework/process/TzvetPowerParam.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"
#include "framework/core/Session.h"

using namespace Qt::StringLiterals;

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
    p.Add(u"pDataInicial"_s, TzvetTipoValor::Data)
        .SetCaption(u"Data Inicial"_s)
        .SetDicionario(u"DICDATA"_s)
        .SetRequired(true);
    p.Add(u"pCodigoEmpresa"_s, TzvetTipoValor::Selecao).SetCaption(u"Empresa"_s).SetRequired(true);
    p.Add(u"pApurarImpEst"_s, TzvetTipoValor::SimNao)
        .SetCaption(u"Apurar Imposto Estadual"_s)
        .SetDicionario(u"DICSIMNAO"_s)
        .SetRequired(true)
        .SetValorPadrao(u"1"_s);
    p.Add(u"pTipoApuracaoEst"_s, TzvetTipoValor::Inteiro)
        .SetCaption(u"Tipo da Apuração Estadual"_s)
        .SetNomesValores(
            u"Normal=1;Encerramento de Atividades=2;Saída do Regime de Estimativa Fiscal=3;Anual=4"_s)
        .SetValorPadrao(u"1"_s)
        .SetExpressaoEnabled(u"IGUAL(PAPURARIMPEST, 1 )"_s)
        .SetExpressaoRequired(u"IGUAL(PAPURARIMPEST, 1 )"_s);
    p.Add(u"pTipoImpostoRet"_s, TzvetTipoValor::Selecao)
        .SetCaption(u"Tipo Apuração Imposto Retido"_s)
        .SetNomesValores(u"IRRF=1;PIS/COFINS/CSLL=2;COSIRF=4;Contribuição Previdenciária=5"_s)
        .SetValorPadrao(u"1;2"_s);
    p.Add(u"pTeveAlteracao"_s, TzvetTipoValor::SimNao).SetKind(zvetptSistema);
}

TEST(TzvetPowerParam, ParametersAreFoundByAliasIgnoringCaseAndAMissingOneIsNamed) {
    TzvetPowerParam p;
    declararApuracaoGeral(p);
    EXPECT_EQ(&p.Param(u"PTIPOAPURACAOEST"_s), &p.Param(u"pTipoApuracaoEst"_s));
    EXPECT_EQ(p.FindParam(u"pNada"_s), nullptr);
    QString alias;
    EXPECT_EQ(erroParam([&] { p.Param(u"pNada"_s); }, &alias),
              u"O processo não tem o parâmetro \"pNada\"."_s);
    EXPECT_EQ(alias, u"pNada"_s);
    EXPECT_THROW(p.Add(u"PDATAINICIAL"_s), EnError);
    // Settings made on the item win over the dictionary entry's, whatever the order.
    EXPECT_EQ(p.Param(u"pDataInicial"_s).Caption(), u"Data Inicial"_s);
    EXPECT_EQ(p.Param(u"pDataInicial"_s).Definicao().DisplayFormat(), u"dd/mm/yyyy"_s);
    EXPECT_EQ(p.Param(u"pCodigoEmpresa"_s).Caption(), u"Empresa"_s);
}

TEST(TzvetPowerParam, ValuesAreTextsReadAndWrittenByType) {
    TzvetPowerParam p;
    declararApuracaoGeral(p);
    TzvetParamItem& data = p.Param(u"pDataInicial"_s);
    data.SetAsDate(QDate(2024, 2, 1));
    EXPECT_EQ(data.AsString(), u"01/02/2024"_s);
    EXPECT_EQ(data.Value(), QVariant(QDate(2024, 2, 1)));
    data.SetAsString(u"31/13/2024"_s);
    EXPECT_FALSE(data.AsDate().isValid());  // typed reads never raise
    EXPECT_EQ(data.Value(), QVariant(u"31/13/2024"_s));

    TzvetParamItem& tipo = p.Param(u"pTipoApuracaoEst"_s);
    tipo.SetAsString(u"Anual"_s);  // a label of the list stores its value
    EXPECT_EQ(tipo.AsString(), u"4"_s);
    EXPECT_EQ(tipo.AsInteger(), 4);
    EXPECT_EQ(tipo.DisplayText(), u"Anual"_s);
    tipo.SetAsString(u"x"_s);
    EXPECT_EQ(tipo.AsInteger(), 0);

    TzvetParamItem& flag = p.Param(u"pApurarImpEst"_s);
    for (const char* texto : {"Não", "false", "0", "n"}) {
        flag.SetAsString(QString::fromUtf8(texto));
        EXPECT_EQ(flag.AsString(), u"0"_s) << texto;
    }
    flag.SetValue(true);
    EXPECT_TRUE(flag.AsBoolean());

    TzvetParamItem& valor = p.Add(u"pValor"_s, TzvetTipoValor::Numero);
    valor.SetAsFloat(1234.5);
    EXPECT_EQ(valor.AsString(), u"1234,5"_s);
    valor.SetAsString(u"1.234,56"_s);
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 1234.56);

    TzvetParamItem& retido = p.Param(u"pTipoImpostoRet"_s);
    EXPECT_EQ(retido.DisplayText(), u"IRRF; PIS/COFINS/CSLL"_s);
}

TEST(TzvetPowerParam, MultipleSelectionsGiveTheirConditionAndMembership) {
    TzvetPowerParam p;
    TzvetParamItem& empresas = p.Add(u"pCodigoEmpresa"_s, TzvetTipoValor::Selecao);
    empresas.SetAsString(u"7..11;26;27"_s);
    EXPECT_EQ(empresas.FiltroSelecao(u"CODIGOEMPRESA"_s),
              u" and (CODIGOEMPRESA in (26, 27) or CODIGOEMPRESA between 7 and 11)"_s);
    EXPECT_TRUE(empresas.Selecionado(8));
    EXPECT_TRUE(empresas.Selecionado(27));
    EXPECT_FALSE(empresas.Selecionado(12));
    empresas.SetAsString(QString());
    EXPECT_EQ(empresas.FiltroSelecao(u"CODIGOEMPRESA"_s), QString());
    EXPECT_TRUE(empresas.Selecionado(12));  // nothing selected restricts nothing
    empresas.SetAsString(u"7..x"_s);
    EXPECT_THROW(empresas.FiltroSelecao(u"CODIGOEMPRESA"_s), EnParam);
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
        p.Param(u"pDataInicial"_s).SetAsString(u"01/01/2024"_s);
        p.Param(u"pCodigoEmpresa"_s).SetAsString(u"1..3"_s);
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
    TzvetParamItem& flag = p.Param(u"pApurarImpEst"_s);
    TzvetParamItem& tipo = p.Param(u"pTipoApuracaoEst"_s);
    p.AvaliarExpressoes();
    EXPECT_TRUE(tipo.Enabled());
    EXPECT_TRUE(tipo.Required());

    // With the flag off the dependent parameter is out of force: a value that is not a number
    // passes the checks and reads as 0.
    flag.SetAsBoolean(false);
    tipo.SetAsString(u"abc"_s);
    p.AvaliarExpressoes();
    EXPECT_FALSE(tipo.Enabled());
    EXPECT_FALSE(tipo.Required());
    p.Param(u"pDataInicial"_s).SetAsString(u"01/01/2024"_s);
    p.Param(u"pCodigoEmpresa"_s).SetAsString(u"1"_s);
    EXPECT_NO_THROW(p.Validar());
    EXPECT_EQ(tipo.AsInteger(), 0);

    // A value expression fills a blank value, or always with ForcarValor; a clear expression
    // empties; later parameters see the values set before them.
    TzvetParamItem& ano = p.Add(u"pAno"_s, TzvetTipoValor::Inteiro);
    ano.SetExpressaoValue(u"IF(IGUAL(PAPURARIMPEST, 1), 2024, 2023)"_s);
    TzvetParamItem& forcado = p.Add(u"pForcado"_s).SetExpressaoValue(u"PANO"_s, true);
    TzvetParamItem& limpo = p.Add(u"pLimpo"_s);
    limpo.SetExpressaoClear(u"NOT(IGUAL(PAPURARIMPEST, 1))"_s).SetAsString(u"x"_s);
    forcado.SetAsString(u"digitado"_s);
    p.AvaliarExpressoes();
    EXPECT_EQ(ano.AsString(), u"2023"_s);
    EXPECT_EQ(forcado.AsString(), u"2023"_s);
    EXPECT_EQ(limpo.AsString(), QString());
    flag.SetAsBoolean(true);
    p.AvaliarExpressoes();
    EXPECT_EQ(ano.AsString(), u"2023"_s);  // filled already: kept
    EXPECT_EQ(forcado.AsString(), u"2023"_s);
}

// Records what a screen would be told and what the process's handlers receive.
struct Registro : ObservadorParametros {
    QStringList eventos;
    void valorAlterado(TzvetParamItem& item) override { eventos << u"valor "_s + item.Alias(); }
    void estadoAlterado(TzvetParamItem& item) override { eventos << u"estado "_s + item.Alias(); }
    void valoresCarregados() override { eventos << u"carregados"_s; }
};

TEST(TzvetPowerParam, AUsersEditFiresTheChangeEventAndEvaluatesTheExpressionsCodeDoesNot) {
    TzvetPowerParam p;
    declararApuracaoGeral(p);
    Registro registro;
    p.OnParamChange = [&](TzvetParamItem& item) { registro.eventos << u"change "_s + item.Alias(); };
    p.OnParamEnter = [&](TzvetParamItem& item) { registro.eventos << u"enter "_s + item.Alias(); };
    p.OnParamExit = [&](TzvetParamItem& item) { registro.eventos << u"exit "_s + item.Alias(); };
    p.AvaliarExpressoes();
    p.SetObservador(&registro);

    p.Param(u"pApurarImpEst"_s).SetAsString(u"0"_s);  // code: no event
    p.Param(u"pApurarImpEst"_s).SetAsString(u"1"_s);
    TzvetParamItem& flag = p.Param(u"pApurarImpEst"_s);
    p.Entrar(flag);
    p.SetControlValues(u"papurarimpest"_s, u"Não"_s);
    p.SetControlValues(u"pApurarImpEst"_s, u"0"_s);  // unchanged: no event
    p.Sair(flag);
    p.CarregarControles();
    EXPECT_EQ(registro.eventos,
              QStringList({"valor pApurarImpEst", "valor pApurarImpEst", "enter pApurarImpEst",
                           "valor pApurarImpEst", "change pApurarImpEst", "estado pTipoApuracaoEst",
                           "exit pApurarImpEst", "carregados"}));
    EXPECT_EQ(p.GetControlValues(u"pApurarImpEst"_s), u"0"_s);
    EXPECT_FALSE(p.Param(u"pTipoApuracaoEst"_s).Enabled());
}

TEST(TzvetPowerParam, TheValuesTypedAreRememberedPerUserAndForgotten) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Nutil::setFolderRoot(pasta.path());
    const auto novo = [] {
        auto p = std::make_unique<TzvetPowerParam>();
        declararApuracaoGeral(*p);
        p->Add(u"pOculto"_s).SetVisible(false);
        return p;
    };
    Nutil::setUsuarioLogado(7, u"ana"_s);
    {
        auto p = novo();
        p->Param(u"pDataInicial"_s).SetAsString(u"01/03/2024"_s);
        p->Param(u"pTipoImpostoRet"_s).SetAsString(u"4;5"_s);
        p->Param(u"pTeveAlteracao"_s).SetAsBoolean(true);
        p->Param(u"pOculto"_s).SetAsString(u"x"_s);
        p->GuardarValores(u"TProcessoTeste"_s);
    }
    auto p = novo();
    p->CarregarValores(u"TProcessoTeste"_s);
    EXPECT_EQ(p->Param(u"pDataInicial"_s).AsString(), u"01/03/2024"_s);
    EXPECT_EQ(p->Param(u"pTipoImpostoRet"_s).AsString(), u"4;5"_s);
    EXPECT_EQ(p->Param(u"pTeveAlteracao"_s).AsString(), QString());  // a channel: never kept
    EXPECT_EQ(p->Param(u"pOculto"_s).AsString(), QString());

    Nutil::setUsuarioLogado(8, u"bia"_s);
    auto outroUsuario = novo();
    outroUsuario->CarregarValores(u"TProcessoTeste"_s);
    EXPECT_EQ(outroUsuario->Param(u"pDataInicial"_s).AsString(), QString());

    Nutil::setUsuarioLogado(7, u"ana"_s);
    TzvetPowerParam::EsquecerValores(u"TProcessoTeste"_s);
    auto esquecido = novo();
    esquecido->CarregarValores(u"TProcessoTeste"_s);
    EXPECT_EQ(esquecido->Param(u"pTipoImpostoRet"_s).AsString(), u"1;2"_s);
    Nutil::setUsuarioLogado(0, QString());
    Nutil::setFolderRoot(QString());
}

struct Tabela {
    int linhas = 3;
};

TEST(TzvetPowerParam, NamedObjectsAndActionsReachAScreenOfAnotherLibraryByName) {
    TzvetPowerParam p;
    Tabela tabela;
    p.SetObjeto(u"dataset"_s, &tabela);
    EXPECT_EQ(&p.Objeto<Tabela>(u"DATASET"_s), &tabela);
    EXPECT_THROW(p.Objeto<Tabela>(u"outro"_s), EnError);
    EXPECT_THROW(p.Objeto<TzvetPowerParam>(u"dataset"_s), EnError);  // another type

    int execucoes = 0;
    p.AddAction(u"ActRecolherTodos"_s, [&] { ++execucoes; });
    EXPECT_TRUE(p.ExecutarAction(u"actRecolherTodos"_s));
    EXPECT_FALSE(p.ExecutarAction(u"actExpandirTodos"_s));  // no screen added it
    EXPECT_EQ(execucoes, 1);
}

}  // namespace
