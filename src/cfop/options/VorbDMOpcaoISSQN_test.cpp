#include "cfop/options/VorbDMOpcaoISSQN.h"

#include <gtest/gtest.h>

#include <functional>

#include "cfop/options/OpcoesTeste_test.h"
#include "framework/fiscal/ControleISSQN.h"

using namespace Qt::StringLiterals;

namespace {

class OpcaoISSQNTeste : public OpcoesTeste {
  protected:
    TnDMClientDataSet& modulo() { return abrir(u"TVorbDMOpcaoISSQN"_s); }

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
            if (apura == u"1"_s) {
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
    const Erro primeira = erroAoGravar(dia(2024, 1, 1), u"0"_s);
    EXPECT_EQ(primeira.campo, u"APURAISSQN"_s);
    EXPECT_EQ(primeira.mensagem,
              u"Esta empresa ainda não é optante pelo ISSQN. É necessário cadastrar o "
              "item com a opção pelo ISSQN antes de continuar!"_s);
    gravar(dia(2024, 1, 1), u"1"_s);
    const Erro mesmoMes = erroAoGravar(dia(2024, 1, 20), u"1"_s);
    EXPECT_EQ(mesmoMes.campo, u"APURAISSQN"_s);
    EXPECT_EQ(mesmoMes.mensagem, u"Já existe um registro optante pelo ISSQN no mês da data da opção."_s);
    gravar(dia(2024, 2, 5), u"0"_s);
    EXPECT_EQ(erroAoGravar(dia(2024, 2, 25), u"1"_s).mensagem, QString());
}

TEST_F(OpcaoISSQNTeste, ClosingRowFollowsTheNewestOpenRow) {
    gravar(dia(2024, 6, 1), u"1"_s);
    const Erro anterior = erroAoGravar(dia(2024, 5, 1), u"0"_s);
    EXPECT_EQ(anterior.campo, u"APURAISSQN"_s);
    EXPECT_EQ(anterior.mensagem,
              u"Não é possível inserir uma data menor que a última (01/06/2024) "
              "registrada."_s);
    EXPECT_EQ(erroAoGravar(dia(2024, 7, 1), u"0"_s).mensagem, QString());
    EXPECT_EQ(erroAoGravar(dia(2024, 8, 1), u"0"_s).mensagem,
              u"Não é possível efetuar o encerramento, pois não existe nenhum registro para apuração do "
              "ISSQN em aberto."_s);
}

TEST_F(OpcaoISSQNTeste, EachTaxCodeMustBeAnIssqnCode) {
    const QString incorreto = u"Imposto (código de recolhimento e variação) incorreto para "_s;
    struct Caso {
        Preencher preencher;
        QString campo;
        QString mensagem;
    };
    const Caso casos[] = {
        {imposto(u"CODIGOIMPOSTO", u"VARIACAOIMPOSTO", IpiMensal), u"CODIGOIMPOSTO"_s,
         incorreto + u"ISSQN!"_s},
        {imposto(u"CODIGOIMPOSTOUNIPROF", u"VARIACAOIMPOSTOUNIPROF", IcmsEstadual), u"CODIGOIMPOSTOUNIPROF"_s,
         incorreto + u"Uni-Profissional!"_s},
        {[](TnClientDataSet& cds) {
             cds.FieldByName(u"ENTRADARETIDA").SetAsInteger(2);
             imposto(u"CODIGOIMPOSTOENTRET", u"VARIACAOIMPOSTOENTRET", 9999)(cds);
         },
         u"CODIGOIMPOSTOENTRET"_s, incorreto + u"entrada retida!"_s},
        {[](TnClientDataSet& cds) {
             imposto(u"CODIGOIMPOSTOUNIPROF", u"VARIACAOIMPOSTOUNIPROF", IssMensal)(cds);
             cds.FieldByName(u"ENTRADARETIDA").SetAsInteger(2);
             imposto(u"CODIGOIMPOSTOENTRET", u"VARIACAOIMPOSTOENTRET", IssQuinzenal)(cds);
         },
         QString(), QString()},
    };
    for (const Caso& caso : casos) {
        const Erro erro = erroAoGravar(dia(2024, 1, 1), u"1"_s, caso.preencher);
        EXPECT_EQ(erro.campo, caso.campo);
        EXPECT_EQ(erro.mensagem, caso.mensagem);
    }
}

TEST_F(OpcaoISSQNTeste, PeriodOfTheCodesMustMatchExceptWithheldEntriesInJoinville) {
    inserirMunicipio(u"SC"_s, 8179, u"Joinville"_s);
    nDMConexao().ExecuteCommand(
        u"update MUNICIPIO set CODIGORAIS = 4209102 where SIGLAESTADO = 'SC' and CODIGOMUNIC = 8179"_s);
    nDMConexao().ExecuteCommand(
        u"update ESTAB set CODIGOMUNIC = 8179 where CODIGOEMPRESA = 1 and CODIGOESTAB = 1"_s);
    const Preencher quinzenalRetidaSeparada = [](TnClientDataSet& cds) {
        cds.FieldByName(u"PERIODOAPUISSQN").SetAsInteger(2);
        cds.FieldByName(u"ENTRADARETIDA").SetAsInteger(2);
        imposto(u"CODIGOIMPOSTOENTRET", u"VARIACAOIMPOSTOENTRET", IssQuinzenal)(cds);
    };
    EXPECT_EQ(erroAoGravar(dia(2024, 1, 1), u"1"_s, quinzenalRetidaSeparada).mensagem, QString());
    const Erro foraDeJoinville = erroAoGravar(dia(2024, 1, 1), u"1"_s, quinzenalRetidaSeparada, 2);
    EXPECT_EQ(foraDeJoinville.campo, u"CODIGOIMPOSTO"_s);
    EXPECT_EQ(foraDeJoinville.mensagem,
              u"O período de apuração do código de recolhimento 2001/1 não "
              "corresponde ao período de apuração corrente."_s);
    // The single-professional code is checked after the own one.
    const Erro uniProf = erroAoGravar(
        dia(2024, 1, 1), u"1"_s,
        [](TnClientDataSet& cds) {
            imposto(u"CODIGOIMPOSTOUNIPROF", u"VARIACAOIMPOSTOUNIPROF", IssQuinzenal)(cds);
        },
        2);
    EXPECT_EQ(uniProf.campo, u"CODIGOIMPOSTOUNIPROF"_s);
}

TEST_F(OpcaoISSQNTeste, OptionReaderSeesEveryStoredChange) {
    TnUtilISSQN& leitor = ControleISSQN();
    leitor.SetCodigoEmpresa(1);
    leitor.SetCodigoEstab(1);
    leitor.SetDataInicial(dia(2024, 3, 1));
    EXPECT_FALSE(leitor.EhOptanteISSQN());
    gravar(dia(2024, 1, 1), u"1"_s,
           [](TnClientDataSet& cds) { cds.FieldByName(u"ALIQISSQN").SetAsString(u"2,5"_s); });
    EXPECT_TRUE(leitor.EhOptanteISSQN());
    EXPECT_EQ(leitor.GetAliqISSQN().toString(), u"2.50"_s);
    TnClientDataSet& cds = modulo().nClientDataSet();
    cds.First();
    cds.Edit();
    cds.FieldByName(u"ALIQISSQN").SetAsString(u"3"_s);
    cds.Post();
    EXPECT_EQ(leitor.GetAliqISSQN().toString(), u"3.00"_s);
}

TEST_F(OpcaoISSQNTeste, StoredFlagIsRestoredAtOnce) {
    gravar(dia(2024, 1, 1), u"1"_s);
    TnClientDataSet& cds = modulo().nClientDataSet();
    cds.First();
    cds.Edit();
    TnField& apura = cds.FieldByName(u"APURAISSQN");
    apura.SetAsString(u"0"_s);
    const Erro erro = erroDe([&] { apura.DoControlChange(); });
    EXPECT_EQ(erro.campo, u"APURAISSQN"_s);
    EXPECT_EQ(erro.mensagem,
              u"Não é possível alterar optante pelo ISSQN! Se necessário cadastre uma nova opção."_s);
    EXPECT_EQ(apura.AsString(), u"1"_s);
    // Without the screen's change event the post refuses it.
    apura.SetAsString(u"0"_s);
    EXPECT_EQ(erroDe([&] { cds.Post(); }).campo, u"APURAISSQN"_s);
    cds.Cancel();
}

TEST_F(OpcaoISSQNTeste, RulesAreStoredWithoutBlanks) {
    gravar(dia(2024, 1, 1), u"1"_s, [](TnClientDataSet& cds) {
        cds.FieldByName(u"REGRAQTDEFUNC").SetAsString(u"QTDE FUNC + 1"_s);
        cds.FieldByName(u"REGRATOTALFOLHAFUNC").SetAsString(u" TOTAL  FOLHA "_s);
    });
    EXPECT_EQ(gravado(u"OPCAOISSQN"_s, u"REGRAQTDEFUNC;REGRATOTALFOLHAFUNC"_s, u"CODIGOEMPRESA = 1"_s),
              QVariant(QVariantList{u"QTDEFUNC+1"_s, u"TOTALFOLHA"_s}));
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
    EXPECT_EQ(gravado(u"OPCAOISSQN"_s, u"CODIGOESTAB"_s, u"CODIGOEMPRESA = 1"_s).toInt(), 2);
}

TEST_F(OpcaoISSQNTeste, ClosingRowAndFixedEstimateClearTheirFields) {
    TnDMClientDataSet& dm = modulo();
    TnClientDataSet& cds = dm.nClientDataSet();
    cds.Append();
    cds.FieldByName(u"CODIGOIMPOSTO").SetAsInteger(IssMensal);
    cds.FieldByName(u"VARIACAOIMPOSTO").SetAsInteger(1);
    cds.FieldByName(u"ALIQISSQN").SetAsFloat(5);
    cds.FieldByName(u"REGIMEESTIMAFIXA").SetAsString(u"1"_s);
    cds.FieldByName(u"VALORREGIMEESTIMAFIXA").SetAsFloat(100);
    cds.FieldByName(u"CODIGOMOEDA").SetAsInteger(1);
    cds.FieldByName(u"CODIGOTABCTBFIS").SetAsInteger(3);
    cds.FieldByName(u"REGRAQTDEFUNC").SetAsString(u"X"_s);
    EXPECT_TRUE(dm.EdRequiredField(u"VALORREGIMEESTIMAFIXA"_s));
    cds.FieldByName(u"REGIMEESTIMAFIXA").SetAsString(u"0"_s);
    for (const char16_t* campo : {u"VALORREGIMEESTIMAFIXA", u"CODIGOMOEDA", u"CODIGOTABCTBFIS"})
        EXPECT_TRUE(cds.FieldByName(campo).IsNull()) << QString::fromUtf16(campo).toStdString();
    EXPECT_FALSE(cds.FieldByName(u"CODIGOIMPOSTO").IsNull());
    cds.FieldByName(u"APURAISSQN").SetAsString(u"0"_s);
    for (const char16_t* campo : {u"CODIGOIMPOSTO", u"VARIACAOIMPOSTO", u"PERIODOAPUISSQN", u"ALIQISSQN",
                                  u"REGIMEESTIMAFIXA", u"DETALHARNF", u"REGRAQTDEFUNC"})
        EXPECT_TRUE(cds.FieldByName(campo).IsNull()) << QString::fromUtf16(campo).toStdString();
    EXPECT_FALSE(dm.EdEnabledField(u"ALIQISSQN"_s));
    cds.Cancel();
}

TEST_F(OpcaoISSQNTeste, AssessedIssqnPeriodsGuardTheOptionDates) {
    gravar(dia(2024, 1, 1), u"1"_s);
    inserirApuracao(10, dia(2024, 2, 1), dia(2024, 2, 29));
    EXPECT_EQ(erroAoGravar(dia(2024, 2, 1), u"1"_s).mensagem, QString());
    inserirApuracao(TVorbDMOpcaoISSQN::TipoImpostoISSQN, dia(2024, 3, 1), dia(2024, 3, 31));
    const Erro erro = erroAoGravar(dia(2024, 3, 10), u"0"_s);
    EXPECT_EQ(erro.campo, u"DATAISSQN"_s);
    EXPECT_EQ(erro.mensagem, u"Existem apurações em períodos posteriores a data informada."_s);
    TnClientDataSet& cds = modulo().nClientDataSet();
    cds.First();
    EXPECT_EQ(erroDe([&] { cds.Delete(); }).mensagem,
              u"Não é possível excluir esta opção, pois existem períodos posteriores com apurações."_s);
    EXPECT_EQ(quantos(u"OPCAOISSQN"_s, u"DATAISSQN"_s), 2);
}

}  // namespace
