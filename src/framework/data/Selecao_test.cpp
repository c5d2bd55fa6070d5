#include "framework/data/Selecao.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "framework/core/Errors.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

using namespace Qt::StringLiterals;

namespace {

using Nutil::SqlLiteralKind;

const QString kLivro = u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s;

class SelecaoTest : public ::testing::Test {
  protected:
    TnVariaveisExternas variaveis;
    TnDMSelecao selecao{variaveis};
};

TEST_F(SelecaoTest, KeysTakeTheirOperatorFromTheSuffixIgnoringCase) {
    const std::vector<ChaveSelecao> chaves =
        LerVerificaSelecao(" CodigoEmpresa; DataLctoFis_maiorigual;DATALCTOFIS_MenorIgual;");
    ASSERT_EQ(chaves.size(), 3u);
    EXPECT_EQ(chaves[0].coluna, u"CODIGOEMPRESA"_s);
    EXPECT_EQ(chaves[0].operador, u"="_s);
    EXPECT_EQ(chaves[1].coluna, u"DATALCTOFIS"_s);
    EXPECT_EQ(chaves[1].operador, u">="_s);
    EXPECT_EQ(chaves[2].nome, u"DATALCTOFIS_MenorIgual"_s);
    EXPECT_EQ(chaves[2].operador, u"<="_s);
    for (const char* ruim : {"CODIGO EMPRESA", "X;1=1 --", "_MAIORIGUAL", "A.B"})
        EXPECT_THROW(LerVerificaSelecao(QString::fromUtf8(ruim)), EnError) << ruim;
}

TEST_F(SelecaoTest, ConditionRestrictsEachKeyColumnWithSafeLiterals) {
    selecao.DefinirEmpresa(3);
    selecao.DefinirEstab(2);
    selecao.DefinirPeriodo(QDate(2024, 1, 1), QDate(2024, 1, 31));
    selecao.CriarParam("CHAVELCTOFISENT", 123456789012.0, SqlLiteralKind::Float);
    selecao.CriarParam("NOME", "x' or '1'='1");
    selecao.CriarParam("CODIGOTEXTO", "7");
    const TnSelecao& atual = selecao.Selecao();

    struct Caso {
        const char* chaves;
        const char* alias;
        const char* condicao;
    };
    const Caso casos[] = {
        {"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL", "T_T",
         "T_T.CODIGOEMPRESA = 3 and T_T.CODIGOESTAB = 2 and T_T.DATALCTOFIS >= '2024-01-01' and "
         "T_T.DATALCTOFIS <= '2024-01-31'"},
        {"codigoempresa;DATALCTOFIS_MAIORIGUAL", "", "CODIGOEMPRESA = 3 and DATALCTOFIS >= '2024-01-01'"},
        {"CODIGOEMPRESA;CHAVELCTOFISENT", "", "CODIGOEMPRESA = 3 and CHAVELCTOFISENT = 123456789012"},
        {"Nome", "L", "L.NOME = 'x'' or ''1''=''1'"},
        {"CodigoTexto", "", "CODIGOTEXTO = '7'"},
        {"", "T_T", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.chaves);
        EXPECT_EQ(atual.Condicao(QString::fromUtf8(caso.chaves), QString::fromUtf8(caso.alias)),
                  QString::fromUtf8(caso.condicao));
    }
    EXPECT_THROW(atual.Condicao("CodigoEmpresa", "T_T where 1=1"), EnError);
}

TEST_F(SelecaoTest, AKeyWithoutAValueIsAnErrorNamingWhatToSelect) {
    selecao.DefinirEmpresa(1);
    selecao.CriarParam("DataLctoFis_MAIORIGUAL", QString("  "));  // blank: not selected
    try {
        selecao.Selecao().Condicao(kLivro);
        FAIL() << "a condition without the period";
    } catch (const EnError& erro) {
        EXPECT_EQ(erro.message(),
                  u"Selecione o estabelecimento, a data inicial do período e a data final do período "
                  "antes de continuar."_s);
    }
    EXPECT_EQ(selecao.Selecao().ChavesNaoSelecionadas(kLivro),
              (QStringList{"CodigoEstab", "DataLctoFis_MAIORIGUAL", "DataLctoFis_MENORIGUAL"}));
    EXPECT_EQ(MensagemSelecaoIncompleta({"CHAVELCTOFISENT"}),
              u"Selecione \"CHAVELCTOFISENT\" antes de continuar."_s);
}

TEST_F(SelecaoTest, CompanyEstablishmentAndPeriodKeepParametersAndVariablesInStep) {
    selecao.DefinirEmpresa(12);
    selecao.DefinirEstab(3);
    selecao.DefinirPeriodo(QDate(2024, 2, 1), QDate(2024, 2, 29));

    EXPECT_EQ(selecao.GetParams().ParamByName("CODIGOEMPRESA").AsInteger(), 12);
    EXPECT_EQ(selecao.GetParams().ParamByName("codigoestab").AsInteger(), 3);
    EXPECT_EQ(selecao.GetParams().ParamByName("DataLctoFis_MAIORIGUAL").AsDate(), QDate(2024, 2, 1));
    EXPECT_EQ(selecao.GetParams().ParamByName("DataLctoFis_MENORIGUAL").AsString(), u"29/02/2024"_s);
    EXPECT_EQ(selecao.DataInicialPeriodo(), QDate(2024, 2, 1));
    for (const char* nome : {"gCodigoEmpresa", "gCODIGOEMPRESA", "gCodigoEmpresaAtiva"})
        EXPECT_EQ(variaveis.Inteiro(QString::fromUtf8(nome)), 12) << nome;
    for (const char* nome : {"gCodigoEstab", "gCODIGOESTAB", "gCodigoEstabAtiva"})
        EXPECT_EQ(variaveis.Inteiro(QString::fromUtf8(nome)), 3) << nome;
    for (const char* nome :
         {"gDataLctoFis_MAIORIGUAL", "gDATALCTOFIS_MAIORIGUAL", "gDATALCTOFIS_MAIORIGUALAtiva",
          "pDATALCTOFIS_MAIORIGUAL_Pad", "pDataInicial", "pCompetenciaIni"})
        EXPECT_EQ(variaveis.Valor(QString::fromUtf8(nome)), u"01/02/2024"_s) << nome;
    for (const char* nome :
         {"gDataLctoFis_MENORIGUAL", "pDATALCTOFIS_MENORIGUAL", "pDataFinal", "pCompetenciaFim"})
        EXPECT_EQ(variaveis.Valor(QString::fromUtf8(nome)), u"29/02/2024"_s) << nome;
    EXPECT_TRUE(selecao.ChecarSelecao(kLivro));

    selecao.DesfazerSelecao();
    EXPECT_EQ(selecao.GetParams().Count(), 0);
    EXPECT_TRUE(variaveis.Nomes().isEmpty());
    EXPECT_TRUE(selecao.DataInicialPeriodo().isNull());
    EXPECT_FALSE(selecao.ChecarSelecao(kLivro));
}

// The period is kept once, in the selection's parameters: the variables and the active start
// date are read from it, so they cannot drift apart.
TEST_F(SelecaoTest, ThePeriodsVariablesAreReadFromThePeriodKeptOnce) {
    selecao.DefinirPeriodo(QDate(2024, 2, 1), QDate(2024, 2, 29));
    EXPECT_TRUE(variaveis.Nomes().contains(u"pCompetenciaIni"_s));
    EXPECT_TRUE(variaveis.Existe("gDATALCTOFIS_MENORIGUALATIVA"));

    // a parameter changed in place is what the variables read from then on
    selecao.CriarParam("DATALCTOFIS_MAIORIGUAL", QDate(2024, 3, 1), SqlLiteralKind::Date);
    EXPECT_EQ(variaveis.Valor("pDataInicial"), u"01/03/2024"_s);
    EXPECT_EQ(variaveis.Data("gDATALCTOFIS_MAIORIGUAL"), QDate(2024, 3, 1));

    // a value defined under one of the names is read instead, until the period is set again
    variaveis.Definir("pDataInicial", "15/03/2024");
    EXPECT_EQ(variaveis.Valor("pDataInicial"), u"15/03/2024"_s);
    EXPECT_EQ(variaveis.Nomes().count(u"pDataInicial"_s), 1);
    selecao.DefinirPeriodo(QDate(2024, 4, 1), QDate(2024, 4, 30));
    EXPECT_EQ(variaveis.Valor("pDataInicial"), u"01/04/2024"_s);

    // a blank start is no period: its variables do not exist
    selecao.CriarParam("DATALCTOFIS_MAIORIGUAL", QString("  "));
    EXPECT_FALSE(variaveis.Existe("pDataInicial"));
    EXPECT_EQ(variaveis.Valor("pDATALCTOFIS_MAIORIGUAL"), QString());
    EXPECT_EQ(variaveis.Valor("pDataFinal"), u"30/04/2024"_s);
}

TEST_F(SelecaoTest, TheVariablesOfASelectionEndWithIt) {
    TnVariaveisExternas proprias;
    {
        TnDMSelecao outra(proprias);
        outra.DefinirPeriodo(QDate(2024, 5, 1), QDate(2024, 5, 31));
        EXPECT_EQ(proprias.Valor("gDATALCTOFIS_MAIORIGUAL"), u"01/05/2024"_s);
    }
    EXPECT_FALSE(proprias.Existe("gDATALCTOFIS_MAIORIGUAL"));
    EXPECT_TRUE(proprias.Nomes().isEmpty());
}

TEST(SelecaoDoPrograma, TheActiveStartDateIsThePeriodOfTheProgramsSelection) {
    nDMSelecao().DefinirPeriodo(QDate(2025, 7, 1), QDate(2025, 7, 31));
    const QDate inicio = Ntipos::gDataInicialAtivo;
    EXPECT_EQ(inicio, QDate(2025, 7, 1));
    EXPECT_EQ(VariaveisExternas().Valor("gDATALCTOFIS_MAIORIGUALAtiva"), u"01/07/2025"_s);
    nDMSelecao().DesfazerSelecao();
    EXPECT_TRUE(Ntipos::gDataInicialAtivo.isNull());
    EXPECT_FALSE(VariaveisExternas().Existe("pDataInicial"));
}

TEST_F(SelecaoTest, ACheckAsksTheScreenForTheMissingKeysWhenThereIsOne) {
    selecao.DefinirEmpresa(1);
    EXPECT_FALSE(selecao.ChecarSelecao("CodigoEmpresa;CodigoEstab"));  // nobody to ask

    QStringList perguntado;
    selecao.SetSolicitanteSelecao([&](TnDMSelecao& s, const QStringList& faltando) {
        perguntado = faltando;
        s.DefinirEstab(4);
        return true;
    });
    EXPECT_TRUE(selecao.ChecarSelecao("CodigoEmpresa;CodigoEstab"));
    EXPECT_EQ(perguntado, QStringList{"CodigoEstab"});

    selecao.SetSolicitanteSelecao(
        [](TnDMSelecao&, const QStringList&) { return true; });  // confirmed, nothing chosen
    EXPECT_FALSE(selecao.ChecarSelecao("CodigoEmpresa;DataLctoFis_MAIORIGUAL"));
}

TEST_F(SelecaoTest, ReconfigurationReachesOnlyModulesThatDependOnAChangedKey) {
    QStringList chamados;
    auto modulo = [&](const char* nome, QString chaves) {
        return selecao.Inscrever([chaves] { return chaves; },
                                 [&chamados, nome](bool todos) {
                                     chamados << QString::fromUtf8(nome) + (todos ? u"*"_s : QString());
                                 });
    };
    InscricaoSelecao livro = modulo("livro", kLivro);
    InscricaoSelecao cfop = modulo("cfop", "CodigoEmpresa;CodigoEstab");
    InscricaoSelecao estados = modulo("estados", "");
    InscricaoSelecao manual = modulo("manual", "CODIGOEMPRESA;CHAVELCTOFISENT");

    selecao.ReconfigurarDM("DATALCTOFIS_MAIORIGUAL;DATALCTOFIS_MENORIGUAL", false);
    EXPECT_EQ(chamados, QStringList{"livro"});

    chamados.clear();
    selecao.ReconfigurarDM("CodigoEmpresa", false);
    EXPECT_EQ(chamados, (QStringList{"livro", "cfop", "manual"}));

    chamados.clear();
    selecao.ReconfigurarDM("", true);
    EXPECT_EQ(chamados, (QStringList{"livro*", "cfop*", "estados*", "manual*"}));

    chamados.clear();
    { InscricaoSelecao encerrada = std::move(cfop); }
    EXPECT_FALSE(cfop.Ativa());
    selecao.ReconfigurarDM("codigoestab", false);
    EXPECT_EQ(chamados, QStringList{"livro"});
}

TEST_F(SelecaoTest, ReconfigurationSurvivesModulesLeavingAndFailing) {
    QStringList chamados;
    auto inscricoes = std::make_unique<InscricaoSelecao[]>(3);
    inscricoes[0] =
        selecao.Inscrever([] { return u"CodigoEmpresa"_s; },
                          [&](bool) {
                              chamados << "primeiro";
                              inscricoes[1].Cancelar();  // a module closing another while it re-reads
                              throw EnError("falhou");
                          });
    inscricoes[1] =
        selecao.Inscrever([] { return u"CodigoEmpresa"_s; }, [&](bool) { chamados << "segundo"; });
    inscricoes[2] = selecao.Inscrever([] { return u"CodigoEmpresa"_s; },
                                      [&](bool) {
                                          chamados << "terceiro";
                                          inscricoes[2].Cancelar();  // a module closing itself
                                      });

    EXPECT_THROW(selecao.ReconfigurarDM("CodigoEmpresa", false), EnError);
    EXPECT_EQ(chamados, (QStringList{"primeiro", "terceiro"}));
    EXPECT_TRUE(inscricoes[0].Ativa());
    EXPECT_FALSE(inscricoes[2].Ativa());
}

TEST(SelecaoVida, ASubscriptionMayOutliveTheSelection) {
    TnVariaveisExternas variaveis;
    InscricaoSelecao inscricao;
    {
        TnDMSelecao selecao(variaveis);
        inscricao = selecao.Inscrever([] { return QString(); }, [](bool) {});
        EXPECT_TRUE(inscricao.Ativa());
    }
    EXPECT_FALSE(inscricao.Ativa());
    inscricao.Cancelar();
}

TEST_F(SelecaoTest, OpeningOneRecordLeavesTheSelectionAsItWasAfterwards) {
    selecao.DefinirEmpresa(1);
    selecao.DefinirEstab(1);
    const QString manual = VerificaSelecaoEfetiva(kLivro, "CODIGOEMPRESA;CODIGOESTAB;CHAVELCTOFISENT");
    EXPECT_EQ(VerificaSelecaoEfetiva(kLivro, " "), kLivro);
    try {
        SelecaoTemporaria temporaria(selecao);
        temporaria.Param("CHAVELCTOFISENT", 55.0, SqlLiteralKind::Float);
        temporaria.Param("CODIGOESTAB", 7, SqlLiteralKind::Integer);
        temporaria.Param("CodigoEstab", 8, SqlLiteralKind::Integer);  // the first value is what comes back
        temporaria.Variavel("gCodigoEstab", "8");
        temporaria.Variavel("gNovaVariavel", "x");
        EXPECT_EQ(selecao.Selecao().Condicao(manual),
                  u"CODIGOEMPRESA = 1 and CODIGOESTAB = 8 and CHAVELCTOFISENT = 55"_s);
        throw std::runtime_error("the screen failed to open");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(selecao.GetParams().FindParam("CHAVELCTOFISENT"), nullptr);
    EXPECT_EQ(selecao.GetParams().ParamByName("CodigoEstab").Value(), QVariant(1));
    EXPECT_EQ(selecao.GetParams().ParamByName("CodigoEstab").DataType(), SqlLiteralKind::Integer);
    EXPECT_EQ(variaveis.Valor("gCodigoEstab"), u"1"_s);
    EXPECT_FALSE(variaveis.Existe("gNovaVariavel"));
    EXPECT_EQ(selecao.GetParams().Count(), 2);
}

TEST_F(SelecaoTest, ParametersReadTheirValuesAsCallersExpect) {
    TnParamsSelecao& params = selecao.GetParams();
    params.CriarParam("Data").SetValue(u"05/03/2024"_s);
    params.CriarParam("Chave", SqlLiteralKind::Float).SetValue(1234.5);
    params.CriarParam("Texto").SetValue(u"abc"_s);
    EXPECT_EQ(params.ParamByName("data").AsDate(), QDate(2024, 3, 5));
    EXPECT_EQ(params.ParamByName("CHAVE").AsString(), u"1234,5"_s);
    EXPECT_EQ(params.ParamByName("texto").AsInteger(), 0);
    EXPECT_TRUE(params.ParamByName("texto").AsDate().isNull());
    EXPECT_EQ(&params.CriarParam("DATA"), params.FindParam("Data"));  // never twice
    EXPECT_EQ(params.Count(), 3);
    EXPECT_TRUE(params.DeletarParam("chave"));
    EXPECT_FALSE(params.DeletarParam("chave"));
    EXPECT_THROW(params.ParamByName("Chave"), EnError);
}

// The condition runs as built on both engines and selects exactly the selected rows.
class SelecaoBancoTest : public TestDatabase {};

TEST_F(SelecaoBancoTest, TheConditionSelectsTheRowsOfTheSelection) {
    criarTabelasDeTeste();
    struct Linha {
        int empresa;
        int codigo;
        const char* nome;
        QDate data;
    };
    const Linha linhas[] = {
        {1, 1, "antes", QDate(2023, 12, 31)}, {1, 2, "inicio", QDate(2024, 1, 1)},
        {1, 3, "fim", QDate(2024, 1, 31)},    {1, 4, "depois", QDate(2024, 2, 1)},
        {2, 5, "outra", QDate(2024, 1, 15)},  {1, 6, "x' or '1'='1", QDate(2024, 1, 10)},
    };
    for (const Linha& linha : linhas)
        nDMConexao().ExecuteCommand(
            "insert into TESTEITEM (CODIGOEMPRESA, CODIGO, NOME, DATA) values (:pEmpresa, :pCodigo, :pNome, "
            ":pData)",
            {linha.empresa, linha.codigo, QString::fromUtf8(linha.nome), linha.data});

    TnVariaveisExternas variaveis;
    TnDMSelecao selecao(variaveis);
    selecao.DefinirEmpresa(1);
    selecao.CriarParam("Data_MAIORIGUAL", QDate(2024, 1, 1));
    selecao.CriarParam("Data_MENORIGUAL", QDate(2024, 1, 31));
    auto codigos = [&](const QString& chaves) {
        const QString sql = u"select T_T.CODIGO from TESTEITEM T_T where "_s +
                            selecao.Selecao().Condicao(chaves, "T_T") + u" order by T_T.CODIGO"_s;
        std::unique_ptr<SqlCursor> cursor = nDMConexao().ExecuteQuery(sql);
        QList<int> lidos;
        while (cursor->next()) lidos.append(cursor->value(0).toInt());
        return lidos;
    };
    EXPECT_EQ(codigos("CodigoEmpresa;Data_MAIORIGUAL;Data_MENORIGUAL"), (QList<int>{2, 3, 6}));
    selecao.CriarParam("Nome", "x' or '1'='1");
    EXPECT_EQ(codigos("codigoempresa;NOME"), QList<int>{6});  // the quote is a character of the name
    selecao.CriarParam("Nome", "inicio' or '1'='1");
    EXPECT_EQ(codigos("CodigoEmpresa;Nome"), QList<int>{});
}

}  // namespace
