#include "cfop/assessment/VorbDMProcesReferenc.h"

#include <gtest/gtest.h>

#include <QDate>

#include "cfop/assessment/ApuracaoTeste_test.h"
#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

namespace {

class ProcessoReferenciado : public ApuracaoTeste {
  protected:
    void SetUp() override {
        ApuracaoTeste::SetUp();
        inserirEmpresa(1, u"Alfa"_s);
        nDMSelecao().DefinirEmpresa(1);
    }
    TnDMClientDataSet& processos() { return abrir(u"TVorbDMProcesReferenc"_s); }
    static TnClientDataSet& novo(TnDMClientDataSet& modulo, const QString& numero, int origem) {
        TnClientDataSet& cds = modulo.nClientDataSet();
        cds.Append();
        cds.FieldByName(u"NUMPROCREF").SetAsString(numero);
        cds.FieldByName(u"INDPROCREF").SetAsInteger(origem);
        return cds;
    }
    static QStringList valoresNatureza(const TnClientDataSet& cds) {
        QStringList valores;
        for (const QString& item : cds.FieldByName(u"NATURACAOPROCREF").Definicao()->NomesValores())
            valores << item.section(u'=', -1);
        return valores;
    }
};

// The natures offered follow the origin; a judicial or federal-revenue origin asks for one, the
// others are "Outros".
TEST_F(ProcessoReferenciado, TheNatureChoicesAndValueFollowTheOrigin) {
    const QStringList judiciais{"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                "12", "13", "14", "15", "16", "17", "19", "99"};
    const QStringList administrativas{"01", "02", "03", "04", "05", "06", "99"};
    struct Caso {
        int origem;
        QStringList naturezas;
        QString natureza;  // after the change; empty: to be chosen
    };
    const Caso casos[] = {{4, judiciais, "99"},     {1, judiciais, ""}, {5, administrativas, "99"},
                          {3, administrativas, ""}, {0, {"99"}, "99"},  {9, {"99"}, "99"}};
    TnDMClientDataSet& modulo = processos();
    TnClientDataSet& cds = novo(modulo, u"123"_s, 9);
    EXPECT_EQ(cds.FieldByName(u"NATURACAOPROCREF").AsString(), u"99"_s);
    for (const Caso& caso : casos) {
        cds.FieldByName(u"INDPROCREF").SetAsInteger(caso.origem);
        EXPECT_EQ(valoresNatureza(cds), caso.naturezas) << caso.origem;
        EXPECT_EQ(cds.FieldByName(u"NATURACAOPROCREF").AsString(), caso.natureza) << caso.origem;
    }
    // Origin 4 (judicial action): no validity dates, section and nature required.
    cds.FieldByName(u"INDPROCREF").SetAsInteger(4);
    EXPECT_FALSE(modulo.EdEnabledField(u"DATAINICIAL"_s));
    EXPECT_TRUE(modulo.EdEnabledField(u"SECJUDPROCREF"_s));
    EXPECT_TRUE(modulo.EdRequiredField(u"NATURACAOPROCREF"_s));
    cds.FieldByName(u"INDPROCREF").SetAsInteger(0);
    EXPECT_TRUE(modulo.EdEnabledField(u"DATAINICIAL"_s));
    EXPECT_FALSE(modulo.EdEnabledField(u"NATURACAOPROCREF"_s));
    EXPECT_EQ(TVorbDMProcesReferenc::NaturezasDaOrigem(1).first(),
              u"Decisão Judicial Transitada em Julgado, a Favor da Pessoa Jurídica=01"_s);
}

TEST_F(ProcessoReferenciado, TheValidityMustNotEndBeforeItStarts) {
    TnDMClientDataSet& modulo = processos();
    TnClientDataSet& cds = novo(modulo, u"0001234-56.2024.4.04"_s, 0);
    cds.FieldByName(u"DATAINICIAL").SetAsDate(QDate(2024, 3, 1));
    const QString mensagem = u"Data Final não pode ser menor que a Data Inicial"_s;
    Erro erro = erroDe([&] { cds.Post(); });  // no end date
    EXPECT_EQ(erro.campo, u"DATAINICIAL"_s);
    EXPECT_EQ(erro.mensagem, mensagem);
    cds.FieldByName(u"DATAFINAL").SetAsDate(QDate(2024, 2, 29));
    EXPECT_EQ(erroDe([&] { cds.Post(); }).mensagem, mensagem);
    cds.FieldByName(u"DATAFINAL").SetAsDate(QDate(2024, 3, 1));
    cds.Post();
    EXPECT_EQ(gravado(u"PROCESREFERENC"_s, u"NATURACAOPROCREF"_s, u"1 = 1"_s), QVariant(u"99"_s));
}

// In the cloud edition the decision's PIS/COFINS rows of exactly that number go with the process.
TEST_F(ProcessoReferenciado, DeletingInTheCloudTakesThePisCofinsRowsOfThatProcess) {
    // The detail table belongs to the PIS/COFINS setup; a database without it gets a table of the
    // columns the deletion reads.
    if (!EsquemaRegistrado().definicao(u"PROCESREFPRODUTOPISCOFINS"_s))
        executar(
            u"create table PROCESREFPRODUTOPISCOFINS (CODIGOEMPRESA smallint, NUMPROCREF "
            "varchar(20))"_s);
    for (const char* numero : {"1.234-5/2024", "1.234-5"})
        nDMConexao().ExecuteCommand(
            u"insert into PROCESREFPRODUTOPISCOFINS (CODIGOEMPRESA, NUMPROCREF) "
            "values (1, :pNumero)"_s,
            {QString::fromLatin1(numero)});
    TnDMClientDataSet& modulo = processos();
    for (const char* numero : {"1.234-5/2024", "1.234-5"}) {
        novo(modulo, QString::fromLatin1(numero), 9);
        modulo.nClientDataSet().Post();
    }
    edicaoNuvem();
    ASSERT_TRUE(modulo.nClientDataSet().Locate(u"NUMPROCREF"_s, u"1.234-5/2024"_s));
    modulo.nClientDataSet().Delete();
    EXPECT_EQ(gravado(u"PROCESREFPRODUTOPISCOFINS"_s, u"NUMPROCREF"_s, u"1 = 1"_s), QVariant(u"1.234-5"_s));
    EXPECT_EQ(quantos(u"PROCESREFERENC"_s, u"NUMPROCREF"_s), 1);

    // A nature the declared list lacks is accepted on the web.
    TnClientDataSet& cds = novo(modulo, u"77"_s, 1);
    cds.FieldByName(u"NATURACAOPROCREF").SetAsString(u"12"_s);
    cds.Post();
    EXPECT_EQ(quantos(u"PROCESREFERENC"_s, u"NUMPROCREF"_s), 2);
}

}  // namespace
