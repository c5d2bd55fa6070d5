#include "cfop/assessment/VorbDMProcesReferenc.h"

#include <gtest/gtest.h>

#include <QDate>

#include "cfop/assessment/ApuracaoTeste_test.h"
#include "framework/db/Esquema.h"

namespace {

class ProcessoReferenciado : public ApuracaoTeste {
  protected:
    void SetUp() override {
        ApuracaoTeste::SetUp();
        inserirEmpresa(1, QStringLiteral("Alfa"));
        nDMSelecao().DefinirEmpresa(1);
    }
    TnDMClientDataSet& processos() { return abrir(QStringLiteral("TVorbDMProcesReferenc")); }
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
            valores << item.section(QLatin1Char('='), -1);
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
    TnClientDataSet& cds = novo(modulo, QStringLiteral("123"), 9);
    EXPECT_EQ(cds.FieldByName(u"NATURACAOPROCREF").AsString(), QStringLiteral("99"));
    for (const Caso& caso : casos) {
        cds.FieldByName(u"INDPROCREF").SetAsInteger(caso.origem);
        EXPECT_EQ(valoresNatureza(cds), caso.naturezas) << caso.origem;
        EXPECT_EQ(cds.FieldByName(u"NATURACAOPROCREF").AsString(), caso.natureza) << caso.origem;
    }
    // Origin 4 (judicial action): no validity dates, section and nature required.
    cds.FieldByName(u"INDPROCREF").SetAsInteger(4);
    EXPECT_FALSE(modulo.EdEnabledField(QStringLiteral("DATAINICIAL")));
    EXPECT_TRUE(modulo.EdEnabledField(QStringLiteral("SECJUDPROCREF")));
    EXPECT_TRUE(modulo.EdRequiredField(QStringLiteral("NATURACAOPROCREF")));
    cds.FieldByName(u"INDPROCREF").SetAsInteger(0);
    EXPECT_TRUE(modulo.EdEnabledField(QStringLiteral("DATAINICIAL")));
    EXPECT_FALSE(modulo.EdEnabledField(QStringLiteral("NATURACAOPROCREF")));
    EXPECT_EQ(TVorbDMProcesReferenc::NaturezasDaOrigem(1).first(),
              QStringLiteral("Decisão Judicial Transitada em Julgado, a Favor da Pessoa Jurídica=01"));
}

TEST_F(ProcessoReferenciado, TheValidityMustNotEndBeforeItStarts) {
    TnDMClientDataSet& modulo = processos();
    TnClientDataSet& cds = novo(modulo, QStringLiteral("0001234-56.2024.4.04"), 0);
    cds.FieldByName(u"DATAINICIAL").SetAsDate(QDate(2024, 3, 1));
    const QString mensagem = QStringLiteral("Data Final não pode ser menor que a Data Inicial");
    Erro erro = erroDe([&] { cds.Post(); });  // no end date
    EXPECT_EQ(erro.campo, QStringLiteral("DATAINICIAL"));
    EXPECT_EQ(erro.mensagem, mensagem);
    cds.FieldByName(u"DATAFINAL").SetAsDate(QDate(2024, 2, 29));
    EXPECT_EQ(erroDe([&] { cds.Post(); }).mensagem, mensagem);
    cds.FieldByName(u"DATAFINAL").SetAsDate(QDate(2024, 3, 1));
    cds.Post();
    EXPECT_EQ(gravado(QStringLiteral("PROCESREFERENC"), QStringLiteral("NATURACAOPROCREF"),
                      QStringLiteral("1 = 1")),
              QVariant(QStringLiteral("99")));
}

// In the cloud edition the decision's PIS/COFINS rows of exactly that number go with the process.
TEST_F(ProcessoReferenciado, DeletingInTheCloudTakesThePisCofinsRowsOfThatProcess) {
    // The detail table belongs to the PIS/COFINS setup; a database without it gets a table of the
    // columns the deletion reads.
    if (!EsquemaRegistrado().definicao(QStringLiteral("PROCESREFPRODUTOPISCOFINS")))
        executar(
            QStringLiteral("create table PROCESREFPRODUTOPISCOFINS (CODIGOEMPRESA smallint, NUMPROCREF "
                           "varchar(20))"));
    for (const char* numero : {"1.234-5/2024", "1.234-5"})
        nDMConexao().ExecuteCommand(
            QStringLiteral("insert into PROCESREFPRODUTOPISCOFINS (CODIGOEMPRESA, NUMPROCREF) "
                           "values (1, :pNumero)"),
            {QString::fromLatin1(numero)});
    TnDMClientDataSet& modulo = processos();
    for (const char* numero : {"1.234-5/2024", "1.234-5"}) {
        novo(modulo, QString::fromLatin1(numero), 9);
        modulo.nClientDataSet().Post();
    }
    edicaoNuvem();
    ASSERT_TRUE(modulo.nClientDataSet().Locate(QStringLiteral("NUMPROCREF"), QStringLiteral("1.234-5/2024")));
    modulo.nClientDataSet().Delete();
    EXPECT_EQ(gravado(QStringLiteral("PROCESREFPRODUTOPISCOFINS"), QStringLiteral("NUMPROCREF"),
                      QStringLiteral("1 = 1")),
              QVariant(QStringLiteral("1.234-5")));
    EXPECT_EQ(quantos(QStringLiteral("PROCESREFERENC"), QStringLiteral("NUMPROCREF")), 1);

    // A nature the declared list lacks is accepted on the web.
    TnClientDataSet& cds = novo(modulo, QStringLiteral("77"), 1);
    cds.FieldByName(u"NATURACAOPROCREF").SetAsString(QStringLiteral("12"));
    cds.Post();
    EXPECT_EQ(quantos(QStringLiteral("PROCESREFERENC"), QStringLiteral("NUMPROCREF")), 2);
}

}  // namespace
