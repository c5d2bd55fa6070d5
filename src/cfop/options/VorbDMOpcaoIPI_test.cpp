#include "cfop/options/VorbDMOpcaoIPI.h"

#include <gtest/gtest.h>

#include "cfop/options/OpcoesTeste_test.h"
#include "framework/fiscal/ControleIPI.h"

using namespace Qt::StringLiterals;

namespace {

class OpcaoIPITeste : public OpcoesTeste {
  protected:
    TnDMClientDataSet& modulo() { return abrir(u"TVorbDMOpcaoIPI"_s); }

    // Posts a new option row of the selected establishment.
    void gravar(const QDate& data, const QString& apura, const QVariant& codigo = IpiMensal,
                int periodo = 3) {
        TnClientDataSet& cds = modulo().nClientDataSet();
        cds.Append();
        try {
            cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(1);
            cds.FieldByName(u"CODIGOESTAB").SetAsInteger(1);
            cds.FieldByName(u"DATAIPI").SetAsDate(data);
            cds.FieldByName(u"APURAIPI").SetAsString(apura);
            if (apura == u"1"_s) {
                cds.FieldByName(u"CODIGOIMPOSTO").SetValue(codigo);
                cds.FieldByName(u"VARIACAOIMPOSTO").SetAsInteger(1);
                cds.FieldByName(u"PERIODOAPUIPI").SetAsInteger(periodo);
            }
            cds.Post();
        } catch (...) {
            cds.Cancel();
            throw;
        }
    }
    Erro erroAoGravar(const QDate& data, const QString& apura, const QVariant& codigo = IpiMensal,
                      int periodo = 3) {
        return erroDe([&] { gravar(data, apura, codigo, periodo); });
    }
    int linhas() { return quantos(u"OPCAOIPI"_s, u"DATAIPI"_s); }
};

TEST_F(OpcaoIPITeste, FirstRowOfAnEstablishmentMustOpenTheOption) {
    const Erro erro = erroAoGravar(dia(2024, 1, 1), u"0"_s);
    EXPECT_EQ(erro.campo, u"APURAIPI"_s);
    EXPECT_EQ(erro.mensagem,
              u"Esta empresa/filial ainda não é optante pelo IPI. É necessário cadastrar "
              "o item com a opção pelo IPI antes de continuar!"_s);
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(erroAoGravar(dia(2024, 1, 1), u"1"_s).mensagem, QString());
    EXPECT_EQ(linhas(), 1);
}

// The IPI option reader keeps the row it read; every change of the rows makes it read again.
TEST_F(OpcaoIPITeste, OptionReaderSeesEveryStoredChange) {
    TnUtilIPI& leitor = ControleIPI();
    leitor.SetCodigoEmpresa(1);
    leitor.SetCodigoEstab(1);
    leitor.SetDataInicial(dia(2024, 3, 1));
    EXPECT_FALSE(leitor.GetApuraIPI());
    gravar(dia(2024, 1, 1), u"1"_s);
    EXPECT_TRUE(leitor.GetApuraIPI());
    gravar(dia(2024, 2, 1), u"0"_s);
    EXPECT_FALSE(leitor.GetApuraIPI());
    TnClientDataSet& cds = modulo().nClientDataSet();
    cds.Last();
    cds.Delete();
    EXPECT_TRUE(leitor.GetApuraIPI());
}

TEST_F(OpcaoIPITeste, StoredFlagNeverChanges) {
    gravar(dia(2024, 1, 1), u"1"_s);
    TnClientDataSet& cds = modulo().nClientDataSet();
    cds.First();
    cds.Edit();
    cds.FieldByName(u"APURAIPI").SetAsString(u"0"_s);
    const Erro erro = erroDe([&] { cds.Post(); });
    EXPECT_EQ(erro.campo, u"APURAIPI"_s);
    EXPECT_EQ(erro.mensagem,
              u"Não é possível alterar optante pelo IPI. Se necessário cadastre uma nova opção."_s);
    cds.Cancel();
    EXPECT_EQ(gravado(u"OPCAOIPI"_s, u"APURAIPI"_s, u"CODIGOEMPRESA = 1"_s), QVariant(u"1"_s));
}

TEST_F(OpcaoIPITeste, ClosingRowNeedsAnOpenOptionAtItsDate) {
    const QString semOpcaoAberta =
        u"Esta empresa/filial não pode optar por não apurar o IPI, pois não existe nenhuma opção para "
        "apuração do "
        "IPI em aberto."_s;
    gravar(dia(2024, 6, 1), u"1"_s);
    // Before every stored row there is nothing to judge by.
    EXPECT_EQ(erroAoGravar(dia(2024, 1, 1), u"0"_s).mensagem, QString());
    EXPECT_EQ(erroAoGravar(dia(2024, 8, 1), u"0"_s).mensagem, QString());
    const Erro segunda = erroAoGravar(dia(2024, 9, 1), u"0"_s);
    EXPECT_EQ(segunda.campo, u"DATAIPI"_s);
    EXPECT_EQ(segunda.mensagem, semOpcaoAberta);
    // Between the opening and the closing row the option is open.
    EXPECT_EQ(erroAoGravar(dia(2024, 7, 1), u"0"_s).mensagem, QString());
    EXPECT_EQ(linhas(), 4);
}

TEST_F(OpcaoIPITeste, OneOpeningRowPerMonth) {
    gravar(dia(2024, 1, 1), u"1"_s);
    const Erro erro = erroAoGravar(dia(2024, 1, 31), u"1"_s);
    EXPECT_EQ(erro.campo, u"DATAIPI"_s);
    EXPECT_EQ(erro.mensagem,
              u"Não é permitido inserir dois registros com Apura IPI = SIM dentro do mesmo mês."_s);
    // A month that holds only a closing row takes an opening row.
    gravar(dia(2024, 2, 10), u"0"_s);
    EXPECT_EQ(erroAoGravar(dia(2024, 2, 20), u"1"_s).mensagem, QString());
}

TEST_F(OpcaoIPITeste, TaxCodeMustBeAnIpiCodeOfTheOptionPeriod) {
    inserirImposto(1003, u"1.03"_s, QVariant());
    const QString incorreto = u"Imposto (código de recolhimento e variação) incorreto para IPI."_s;
    const QString periodo =
        u"O período de apuração do código de recolhimento 1001/1 não corresponde ao período de apuração "
        "corrente."_s;
    struct Caso {
        int codigo;
        int periodoOpcao;
        QString mensagem;
    };
    const Caso casos[] = {
        {IcmsEstadual, 3, incorreto}, {9999, 3, incorreto},         {IpiMensal, 1, periodo},
        {IpiMensal, 2, periodo},      {IpiDecendial, 1, QString()}, {1003, 2, QString()},
        {IpiMensal, 3, QString()},
    };
    int mes = 1;
    for (const Caso& caso : casos) {
        const Erro erro = erroAoGravar(dia(2024, mes++, 1), u"1"_s, caso.codigo, caso.periodoOpcao);
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.codigo << " " << caso.periodoOpcao;
        if (!caso.mensagem.isEmpty()) {
            EXPECT_EQ(erro.campo, u"CODIGOIMPOSTO"_s);
        }
    }
}

TEST_F(OpcaoIPITeste, ClosingRowClearsTheTaxFieldsAndTheEstablishmentType) {
    TnDMClientDataSet& dm = modulo();
    TnClientDataSet& cds = dm.nClientDataSet();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"APURAIPI").AsString(), u"1"_s);
    EXPECT_EQ(cds.FieldByName(u"PERIODOAPUIPI").AsInteger(), 3);
    EXPECT_EQ(cds.FieldByName(u"TIPOEMPDIPI").AsInteger(), 1);
    cds.FieldByName(u"CODIGOIMPOSTO").SetAsInteger(IpiMensal);
    cds.FieldByName(u"VARIACAOIMPOSTO").SetAsInteger(1);
    cds.FieldByName(u"TIPOESTABELECIMENTO").SetAsInteger(2);
    EXPECT_TRUE(dm.EdRequiredField(u"CODIGOIMPOSTO"_s));
    cds.FieldByName(u"APURAIPI").SetAsString(u"0"_s);
    for (const char16_t* campo : {u"CODIGOIMPOSTO", u"VARIACAOIMPOSTO", u"PERIODOAPUIPI"})
        EXPECT_TRUE(cds.FieldByName(campo).IsNull()) << QString::fromUtf16(campo).toStdString();
    EXPECT_EQ(cds.FieldByName(u"TIPOESTABELECIMENTO").AsInteger(), 0);
    EXPECT_FALSE(dm.EdEnabledField(u"CODIGOIMPOSTO"_s));
    EXPECT_FALSE(dm.EdRequiredField(u"PERIODOAPUIPI"_s));
    cds.Cancel();
}

TEST_F(OpcaoIPITeste, AssessmentKindIsChosenOnlyInSaoPaulo) {
    for (const auto& [estab, habilitado] : {std::pair{1, false}, std::pair{2, true}}) {
        selecionar(1, estab);
        Nutilform::DestruirTodosDM();
        TnDMClientDataSet& dm = modulo();
        dm.nClientDataSet().Append();
        dm.nClientDataSet().FieldByName(u"CODIGOEMPRESA").SetAsInteger(1);
        dm.nClientDataSet().FieldByName(u"CODIGOESTAB").SetAsInteger(estab);
        EXPECT_EQ(dm.EdEnabledField(u"TIPOAPURACAO"_s), habilitado) << estab;
        dm.nClientDataSet().Cancel();
    }
}

TEST_F(OpcaoIPITeste, AssessedPeriodsGuardTheOptionDates) {
    gravar(dia(2024, 1, 1), u"1"_s);
    inserirApuracao(2, dia(2024, 3, 1), dia(2024, 3, 31));
    // An ISSQN assessment does not hold the IPI option.
    EXPECT_EQ(erroAoGravar(dia(2024, 2, 1), u"0"_s).mensagem, QString());
    inserirApuracao(TVorbDMOpcaoIPI::TipoImpostoIPI, dia(2024, 4, 1), dia(2024, 4, 30));
    const Erro erro = erroAoGravar(dia(2024, 4, 15), u"1"_s);
    EXPECT_EQ(erro.campo, u"DATAIPI"_s);
    EXPECT_EQ(erro.mensagem, u"Existem apurações em períodos posteriores a data informada."_s);
    // After the last assessed period the option is free.
    EXPECT_EQ(erroAoGravar(dia(2024, 5, 1), u"1"_s).mensagem, QString());

    TnClientDataSet& cds = modulo().nClientDataSet();
    cds.First();
    const Erro exclusao = erroDe([&] { cds.Delete(); });
    EXPECT_EQ(exclusao.campo, u"DATAIPI"_s);
    EXPECT_EQ(exclusao.mensagem,
              u"Não é possível excluir esta opção, pois existem períodos posteriores com apurações."_s);
    EXPECT_EQ(linhas(), 3);
    cds.Last();
    cds.Delete();
    EXPECT_EQ(linhas(), 2);
}

TEST_F(OpcaoIPITeste, SuppressedModuleSkipsTheDateAndPeriodChecks) {
    inserirApuracao(TVorbDMOpcaoIPI::TipoImpostoIPI, dia(2024, 4, 1), dia(2024, 4, 30));
    modulo().SetSupressao(true);
    EXPECT_EQ(erroAoGravar(dia(2024, 4, 1), u"1"_s, IpiMensal, 1).mensagem, QString());
}

}  // namespace
