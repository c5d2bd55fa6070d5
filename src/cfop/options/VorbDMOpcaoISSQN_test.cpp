#include "cfop/options/VorbDMOpcaoISSQN.h"

#include <gtest/gtest.h>

#include <functional>

#include "cfop/options/OpcoesTeste_test.h"
#include "framework/fiscal/ControleISSQN.h"

namespace {

class OpcaoISSQNTeste : public OpcoesTeste {
  protected:
    TnDMClientDataSet& modulo() { return abrir(QStringLiteral("TVorbDMOpcaoISSQN")); }

    using Preencher = std::function<void(TnClientDataSet&)>;

    // Posts a new option row of establishment `estab`; an opening row carries a monthly code.
    void gravar(const QDate& data, const QString& apura, const Preencher& preencher = {}, int estab = 1) {
        TnClientDataSet& cds = modulo().nClientDataSet();
        cds.Append();
        try {
            cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(1);
            cds.FieldByName(u"CODIGOESTAB").SetAsInteger(estab);
            cds.FieldByName(u"DATAISSQN").SetAsDate(data);
            cds.FieldByName(u"APURAISSQN").SetAsString(apura);
            cds.FieldByName(u"ENTRADARETIDA").SetAsInteger(1);
            if (apura == QLatin1String("1")) {
                cds.FieldByName(u"CODIGOIMPOSTO").SetAsInteger(IssMensal);
                cds.FieldByName(u"VARIACAOIMPOSTO").SetAsInteger(1);
            }
            if (preencher) preencher(cds);
            cds.Post();
        } catch (...) {
            cds.Cancel();
            throw;
        }
    }
    Erro erroAoGravar(const QDate& data, const QString& apura, const Preencher& preencher = {},
                      int estab = 1) {
        return erroDe([&] { gravar(data, apura, preencher, estab); });
    }
    static Preencher imposto(const char16_t* campoCodigo, const char16_t* campoVariacao, int codigo) {
        return [=](TnClientDataSet& cds) {
            cds.FieldByName(campoCodigo).SetAsInteger(codigo);
            cds.FieldByName(campoVariacao).SetAsInteger(1);
        };
    }
};

TEST_F(OpcaoISSQNTeste, FirstRowMustOpenAndOneOpeningRowPerMonth) {
    const Erro primeira = erroAoGravar(dia(2024, 1, 1), QStringLiteral("0"));
    EXPECT_EQ(primeira.campo, QStringLiteral("APURAISSQN"));
    EXPECT_EQ(primeira.mensagem,
              QStringLiteral("Esta empresa ainda não é optante pelo ISSQN. É necessário cadastrar o "
                             "item com a opção pelo ISSQN antes de continuar!"));
    gravar(dia(2024, 1, 1), QStringLiteral("1"));
    const Erro mesmoMes = erroAoGravar(dia(2024, 1, 20), QStringLiteral("1"));
    EXPECT_EQ(mesmoMes.campo, QStringLiteral("APURAISSQN"));
    EXPECT_EQ(mesmoMes.mensagem,
              QStringLiteral("Já existe um registro optante pelo ISSQN no mês da data da opção."));
    gravar(dia(2024, 2, 5), QStringLiteral("0"));
    EXPECT_EQ(erroAoGravar(dia(2024, 2, 25), QStringLiteral("1")).mensagem, QString());
}

TEST_F(OpcaoISSQNTeste, ClosingRowFollowsTheNewestOpenRow) {
    gravar(dia(2024, 6, 1), QStringLiteral("1"));
    const Erro anterior = erroAoGravar(dia(2024, 5, 1), QStringLiteral("0"));
    EXPECT_EQ(anterior.campo, QStringLiteral("APURAISSQN"));
    EXPECT_EQ(anterior.mensagem,
              QStringLiteral("Não é possível inserir uma data menor que a última (01/06/2024) "
                             "registrada."));
    EXPECT_EQ(erroAoGravar(dia(2024, 7, 1), QStringLiteral("0")).mensagem, QString());
    EXPECT_EQ(erroAoGravar(dia(2024, 8, 1), QStringLiteral("0")).mensagem,
              QStringLiteral(
                  "Não é possível efetuar o encerramento, pois não existe nenhum registro para apuração do "
                  "ISSQN em aberto."));
}

TEST_F(OpcaoISSQNTeste, EachTaxCodeMustBeAnIssqnCode) {
    const QString incorreto = QStringLiteral("Imposto (código de recolhimento e variação) incorreto para ");
    struct Caso {
        Preencher preencher;
        QString campo;
        QString mensagem;
    };
    const Caso casos[] = {
        {imposto(u"CODIGOIMPOSTO", u"VARIACAOIMPOSTO", IpiMensal), QStringLiteral("CODIGOIMPOSTO"),
         incorreto + QStringLiteral("ISSQN!")},
        {imposto(u"CODIGOIMPOSTOUNIPROF", u"VARIACAOIMPOSTOUNIPROF", IcmsEstadual),
         QStringLiteral("CODIGOIMPOSTOUNIPROF"), incorreto + QStringLiteral("Uni-Profissional!")},
        {[](TnClientDataSet& cds) {
             cds.FieldByName(u"ENTRADARETIDA").SetAsInteger(2);
             imposto(u"CODIGOIMPOSTOENTRET", u"VARIACAOIMPOSTOENTRET", 9999)(cds);
         },
         QStringLiteral("CODIGOIMPOSTOENTRET"), incorreto + QStringLiteral("entrada retida!")},
        {[](TnClientDataSet& cds) {
             imposto(u"CODIGOIMPOSTOUNIPROF", u"VARIACAOIMPOSTOUNIPROF", IssMensal)(cds);
             cds.FieldByName(u"ENTRADARETIDA").SetAsInteger(2);
             imposto(u"CODIGOIMPOSTOENTRET", u"VARIACAOIMPOSTOENTRET", IssQuinzenal)(cds);
         },
         QString(), QString()},
    };
    for (const Caso& caso : casos) {
        const Erro erro = erroAoGravar(dia(2024, 1, 1), QStringLiteral("1"), caso.preencher);
        EXPECT_EQ(erro.campo, caso.campo);
        EXPECT_EQ(erro.mensagem, caso.mensagem);
    }
}

TEST_F(OpcaoISSQNTeste, PeriodOfTheCodesMustMatchExceptWithheldEntriesInJoinville) {
    inserirMunicipio(QStringLiteral("SC"), 8179, QStringLiteral("Joinville"));
    nDMConexao().ExecuteCommand(QStringLiteral(
        "update MUNICIPIO set CODIGORAIS = 4209102 where SIGLAESTADO = 'SC' and CODIGOMUNIC = 8179"));
    nDMConexao().ExecuteCommand(
        QStringLiteral("update ESTAB set CODIGOMUNIC = 8179 where CODIGOEMPRESA = 1 and CODIGOESTAB = 1"));
    const Preencher quinzenalRetidaSeparada = [](TnClientDataSet& cds) {
        cds.FieldByName(u"PERIODOAPUISSQN").SetAsInteger(2);
        cds.FieldByName(u"ENTRADARETIDA").SetAsInteger(2);
        imposto(u"CODIGOIMPOSTOENTRET", u"VARIACAOIMPOSTOENTRET", IssQuinzenal)(cds);
    };
    EXPECT_EQ(erroAoGravar(dia(2024, 1, 1), QStringLiteral("1"), quinzenalRetidaSeparada).mensagem,
              QString());
    const Erro foraDeJoinville =
        erroAoGravar(dia(2024, 1, 1), QStringLiteral("1"), quinzenalRetidaSeparada, 2);
    EXPECT_EQ(foraDeJoinville.campo, QStringLiteral("CODIGOIMPOSTO"));
    EXPECT_EQ(foraDeJoinville.mensagem,
              QStringLiteral("O período de apuração do código de recolhimento 2001/1 não "
                             "corresponde ao período de apuração corrente."));
    // The single-professional code is checked after the own one.
    const Erro uniProf = erroAoGravar(
        dia(2024, 1, 1), QStringLiteral("1"),
        [](TnClientDataSet& cds) {
            imposto(u"CODIGOIMPOSTOUNIPROF", u"VARIACAOIMPOSTOUNIPROF", IssQuinzenal)(cds);
        },
        2);
    EXPECT_EQ(uniProf.campo, QStringLiteral("CODIGOIMPOSTOUNIPROF"));
}

TEST_F(OpcaoISSQNTeste, OptionReaderSeesEveryStoredChange) {
    TnUtilISSQN& leitor = ControleISSQN();
    leitor.SetCodigoEmpresa(1);
    leitor.SetCodigoEstab(1);
    leitor.SetDataInicial(dia(2024, 3, 1));
    EXPECT_FALSE(leitor.EhOptanteISSQN());
    gravar(dia(2024, 1, 1), QStringLiteral("1"),
           [](TnClientDataSet& cds) { cds.FieldByName(u"ALIQISSQN").SetAsString(QStringLiteral("2,5")); });
    EXPECT_TRUE(leitor.EhOptanteISSQN());
    EXPECT_EQ(leitor.GetAliqISSQN().toString(), QStringLiteral("2.50"));
    TnClientDataSet& cds = modulo().nClientDataSet();
    cds.First();
    cds.Edit();
    cds.FieldByName(u"ALIQISSQN").SetAsString(QStringLiteral("3"));
    cds.Post();
    EXPECT_EQ(leitor.GetAliqISSQN().toString(), QStringLiteral("3.00"));
}

TEST_F(OpcaoISSQNTeste, StoredFlagIsRestoredAtOnce) {
    gravar(dia(2024, 1, 1), QStringLiteral("1"));
    TnClientDataSet& cds = modulo().nClientDataSet();
    cds.First();
    cds.Edit();
    TnField& apura = cds.FieldByName(u"APURAISSQN");
    apura.SetAsString(QStringLiteral("0"));
    const Erro erro = erroDe([&] { apura.DoControlChange(); });
    EXPECT_EQ(erro.campo, QStringLiteral("APURAISSQN"));
    EXPECT_EQ(
        erro.mensagem,
        QStringLiteral("Não é possível alterar optante pelo ISSQN! Se necessário cadastre uma nova opção."));
    EXPECT_EQ(apura.AsString(), QStringLiteral("1"));
    // Without the screen's change event the post refuses it.
    apura.SetAsString(QStringLiteral("0"));
    EXPECT_EQ(erroDe([&] { cds.Post(); }).campo, QStringLiteral("APURAISSQN"));
    cds.Cancel();
}

TEST_F(OpcaoISSQNTeste, RulesAreStoredWithoutBlanks) {
    gravar(dia(2024, 1, 1), QStringLiteral("1"), [](TnClientDataSet& cds) {
        cds.FieldByName(u"REGRAQTDEFUNC").SetAsString(QStringLiteral("QTDE FUNC + 1"));
        cds.FieldByName(u"REGRATOTALFOLHAFUNC").SetAsString(QStringLiteral(" TOTAL  FOLHA "));
    });
    EXPECT_EQ(gravado(QStringLiteral("OPCAOISSQN"), QStringLiteral("REGRAQTDEFUNC;REGRATOTALFOLHAFUNC"),
                      QStringLiteral("CODIGOEMPRESA = 1")),
              QVariant(QVariantList{QStringLiteral("QTDEFUNC+1"), QStringLiteral("TOTALFOLHA")}));
}

TEST_F(OpcaoISSQNTeste, NewRowTakesTheSelectedCompanyAndEstablishment) {
    selecionar(1, 2);
    TnClientDataSet& cds = modulo().nClientDataSet();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);
    EXPECT_EQ(cds.FieldByName(u"CODIGOESTAB").AsInteger(), 2);
    cds.FieldByName(u"DATAISSQN").SetAsDate(dia(2024, 1, 1));
    cds.FieldByName(u"ENTRADARETIDA").SetAsInteger(1);
    cds.FieldByName(u"CODIGOIMPOSTO").SetAsInteger(IssMensal);
    cds.FieldByName(u"VARIACAOIMPOSTO").SetAsInteger(1);
    cds.Post();
    EXPECT_EQ(gravado(QStringLiteral("OPCAOISSQN"), QStringLiteral("CODIGOESTAB"),
                      QStringLiteral("CODIGOEMPRESA = 1"))
                  .toInt(),
              2);
}

TEST_F(OpcaoISSQNTeste, ClosingRowAndFixedEstimateClearTheirFields) {
    TnDMClientDataSet& dm = modulo();
    TnClientDataSet& cds = dm.nClientDataSet();
    cds.Append();
    cds.FieldByName(u"CODIGOIMPOSTO").SetAsInteger(IssMensal);
    cds.FieldByName(u"VARIACAOIMPOSTO").SetAsInteger(1);
    cds.FieldByName(u"ALIQISSQN").SetAsFloat(5);
    cds.FieldByName(u"REGIMEESTIMAFIXA").SetAsString(QStringLiteral("1"));
    cds.FieldByName(u"VALORREGIMEESTIMAFIXA").SetAsFloat(100);
    cds.FieldByName(u"CODIGOMOEDA").SetAsInteger(1);
    cds.FieldByName(u"CODIGOTABCTBFIS").SetAsInteger(3);
    cds.FieldByName(u"REGRAQTDEFUNC").SetAsString(QStringLiteral("X"));
    EXPECT_TRUE(dm.EdRequiredField(QStringLiteral("VALORREGIMEESTIMAFIXA")));
    cds.FieldByName(u"REGIMEESTIMAFIXA").SetAsString(QStringLiteral("0"));
    for (const char16_t* campo : {u"VALORREGIMEESTIMAFIXA", u"CODIGOMOEDA", u"CODIGOTABCTBFIS"})
        EXPECT_TRUE(cds.FieldByName(campo).IsNull()) << QString::fromUtf16(campo).toStdString();
    EXPECT_FALSE(cds.FieldByName(u"CODIGOIMPOSTO").IsNull());
    cds.FieldByName(u"APURAISSQN").SetAsString(QStringLiteral("0"));
    for (const char16_t* campo : {u"CODIGOIMPOSTO", u"VARIACAOIMPOSTO", u"PERIODOAPUISSQN", u"ALIQISSQN",
                                  u"REGIMEESTIMAFIXA", u"DETALHARNF", u"REGRAQTDEFUNC"})
        EXPECT_TRUE(cds.FieldByName(campo).IsNull()) << QString::fromUtf16(campo).toStdString();
    EXPECT_FALSE(dm.EdEnabledField(QStringLiteral("ALIQISSQN")));
    cds.Cancel();
}

TEST_F(OpcaoISSQNTeste, AssessedIssqnPeriodsGuardTheOptionDates) {
    gravar(dia(2024, 1, 1), QStringLiteral("1"));
    inserirApuracao(10, dia(2024, 2, 1), dia(2024, 2, 29));
    EXPECT_EQ(erroAoGravar(dia(2024, 2, 1), QStringLiteral("1")).mensagem, QString());
    inserirApuracao(TVorbDMOpcaoISSQN::TipoImpostoISSQN, dia(2024, 3, 1), dia(2024, 3, 31));
    const Erro erro = erroAoGravar(dia(2024, 3, 10), QStringLiteral("0"));
    EXPECT_EQ(erro.campo, QStringLiteral("DATAISSQN"));
    EXPECT_EQ(erro.mensagem, QStringLiteral("Existem apurações em períodos posteriores a data informada."));
    TnClientDataSet& cds = modulo().nClientDataSet();
    cds.First();
    EXPECT_EQ(erroDe([&] { cds.Delete(); }).mensagem,
              QStringLiteral(
                  "Não é possível excluir esta opção, pois existem períodos posteriores com apurações."));
    EXPECT_EQ(quantos(QStringLiteral("OPCAOISSQN"), QStringLiteral("DATAISSQN")), 2);
}

}  // namespace
