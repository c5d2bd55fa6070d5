#include "books/entry/VorbDMLctoFisEntPISCOFINS.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/core/Errors.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "testing/RespostasDialogo.h"

namespace {

class LinhasPisCofins : public LctoFisTeste {
  protected:
    static constexpr qint64 chave = 30;
    const QDate data{2024, 3, 10};

    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 1102});
        natureza({.cfop = 2102});
        natureza({.cfop = 1556});
        nDMConexao().ExecuteCommand(
            QStringLiteral("update CFOP set APURAPISCOFINSOUTROS = '1' where CODIGOCFOP in (1102, 2102)"));
        produto(100);
        documento(Livro::Entrada, chave, data);
        ControleCFOP().Refresh();
    }

    TVorbDMLctoFisEntPISCOFINS& linhas(std::initializer_list<int> cfops = {1102}) {
        return abrirDetalheEnt<TVorbDMLctoFisEntPISCOFINS>(QStringLiteral("TVorbDMLctoFisEntPISCOFINS"),
                                                           chave, data, cfops);
    }
    static TnClientDataSet& nova(TVorbDMLctoFisEntPISCOFINS& m, int cfop = 1102) {
        TnClientDataSet& cds = m.nClientDataSet();
        cds.Append();
        cds.FieldByName(u"SEQ").SetAsInteger(1);
        cds.FieldByName(u"CODIGOPRODUTO").SetAsInteger(100);
        cds.FieldByName(u"CODIGOCFOP").SetAsInteger(cfop);
        cds.FieldByName(u"RECEITAPISCOFINS").SetAsFloat(1000);
        cds.FieldByName(u"BASECALCULOPISCOFINS").SetAsFloat(1000);
        cds.FieldByName(u"CDSITUATRIBUTPIS").SetAsInteger(50);
        cds.FieldByName(u"ALIQPIS").SetAsFloat(1.65);
        cds.FieldByName(u"VALORPIS").SetAsFloat(16.5);
        cds.FieldByName(u"TIPOCREDITOPIS").SetAsString(QStringLiteral("101"));
        cds.FieldByName(u"CDSITUATRIBUTCOFINS").SetAsInteger(50);
        cds.FieldByName(u"ALIQCOFINS").SetAsFloat(7.6);
        cds.FieldByName(u"VALORCOFINS").SetAsFloat(76);
        cds.FieldByName(u"TIPOCREDITO").SetAsString(QStringLiteral("101"));
        return cds;
    }
    static void apuracao(int tipoImposto) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, "
                "DATAFINAL, CODIGOUSUARIO, DATAHORAUSUARIO) values (1, 1, :pTipo, :pInicio, :pFim, 1, "
                ":pAgora)"),
            {tipoImposto, QDate(2024, 3, 1), QDate(2024, 3, 31), QDateTime(QDate(2024, 4, 5), QTime(10, 0))});
    }
    static int gravadas() { return quantos(QStringLiteral("LCTOFISENTPISCOFINS"), QStringLiteral("SEQ")); }
};

TEST_F(LinhasPisCofins, DescriptionAndMenuAction) {
    conferirDescricoes({"TVorbDMLctoFisEntPISCOFINS", "TVorbDCLctoFisEntPISCOFINS"});
    if (HasFatalFailure()) return;
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    const TnAction* acao = lista.FindAction(QStringLiteral("actTVorbDMLctoFisEntPISCOFINS"));
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), QStringLiteral("20 Movimentos\\10 Entradas"));
    EXPECT_EQ(acao->Caption(), QStringLiteral("PIS/COFINS/Outros"));
    EXPECT_EQ(acao->MenuIndex(), 40);
}

TEST_F(LinhasPisCofins, Validation) {
    struct Caso {
        const char* nome;
        std::initializer_list<int> cfopsDocumento;
        int cfop;
        const char* campo;  // a field changed before the post
        QVariant valor;
        const char* erroCampo;  // empty: stored
        const char* erro;
    };
    const Caso casos[] = {
        {"stored", {1102}, 1102, "CDSITUATRIBUTPIS", 5, "", ""},
        {"no PIS/COFINS nature",
         {1556},
         1556,
         "SEQ",
         1,
         "CHAVELCTOFISENT",
         "Este lançamento não possui nenhuma natureza que apure PIS/COFINS/Outros!"},
        {"CFOP of another document",
         {1102},
         2102,
         "SEQ",
         1,
         "CODIGOCFOP",
         "A natureza informada difere da natureza do lançamento!"},
        {"PIS CST",
         {1102},
         1102,
         "CDSITUATRIBUTPIS",
         10,
         "CDSITUATRIBUTPIS",
         "Código da situação tributária inválido para PIS!"},
        {"COFINS CST",
         {1102},
         1102,
         "CDSITUATRIBUTCOFINS",
         97,
         "CDSITUATRIBUTCOFINS",
         "Código da situação tributária inválido para COFINS!"},
        {"negative",
         {1102},
         1102,
         "VALORPIS",
         -1,
         "VALORPIS",
         "Valor menor que zero é inválido para este campo!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TVorbDMLctoFisEntPISCOFINS& m = linhas(c.cfopsDocumento);
        TnClientDataSet& cds = nova(m, c.cfop);
        cds.FieldByName(QLatin1String(c.campo)).SetValue(c.valor);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, QLatin1String(c.erroCampo));
        EXPECT_EQ(erro.mensagem, QString::fromUtf8(c.erro));
        EXPECT_EQ(gravadas(), *c.erroCampo ? 0 : 1);
        if (cds.State() != dsBrowse) cds.Cancel();
        nDMConexao().ExecuteCommand(QStringLiteral("delete from LCTOFISENTPISCOFINS"));
    }
}

// A line on an assessed period is refused, and so is its deletion; the presumed profit wins.
TEST_F(LinhasPisCofins, AssessedPeriods) {
    TVorbDMLctoFisEntPISCOFINS& m = linhas();
    nova(m).Post();
    struct Caso {
        std::initializer_list<int> impostos;
        const char* qual;
    };
    for (const Caso& c : {Caso{{39}, "do presumido"}, Caso{{32}, "do lucro real"},
                          Caso{{76}, "do EFD Contribuições"}, Caso{{76, 31}, "do presumido"}}) {
        nDMConexao().ExecuteCommand(QStringLiteral("delete from PERIODOAPURADOFIS"));
        for (int imposto : c.impostos) apuracao(imposto);
        TnClientDataSet& cds = m.nClientDataSet();
        cds.Edit();
        cds.FieldByName(u"VALORPIS").SetAsFloat(10);
        Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, QStringLiteral("DATALCTOFIS"));
        EXPECT_EQ(erro.mensagem,
                  QString::fromUtf8("Já foi efetuada a apuração %1 nesse período. Exclua a apuração "
                                    "para poder lançar nessa data")
                      .arg(QString::fromUtf8(c.qual)));
        cds.Cancel();
        erro = erroDe([&] { cds.Delete(); });
        EXPECT_TRUE(erro.mensagem.endsWith(QStringLiteral("para poder excluir nessa data")));
        EXPECT_EQ(gravadas(), 1);
    }
    nDMConexao().ExecuteCommand(QStringLiteral("delete from PERIODOAPURADOFIS"));
    m.nClientDataSet().Delete();
    EXPECT_EQ(gravadas(), 0);
}

TEST_F(LinhasPisCofins, LineWithoutProduct) {
    TVorbDMLctoFisEntPISCOFINS& m = linhas();
    TnClientDataSet& cds = nova(m);
    cds.FieldByName(u"CODIGOPRODUTO").SetAsInteger(0);
    m.SetVisual(true);
    const Erro erro = erroDe([&] { cds.Post(); });
    m.SetVisual(false);
    EXPECT_EQ(erro.campo, QStringLiteral("CODIGOPRODUTO"));
    EXPECT_EQ(erro.mensagem,
              QString::fromUtf8("Produto inválido para PIS/COFINS/Outros, deve ser diferente de zero."));
    // Without a screen the line is dropped silently.
    EXPECT_THROW(cds.Post(), EnAbort);
    EXPECT_EQ(cds.State(), dsBrowse);
    EXPECT_EQ(gravadas(), 0);
}

TEST_F(LinhasPisCofins, AuditedLine) {
    TVorbDMLctoFisEntPISCOFINS& m = linhas();
    nova(m).Post();
    nDMConexao().ExecuteCommand(
        QStringLiteral(
            "insert into AUDITORLCTOFISENTPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, "
            "AUDITADOPISCOFINS) values (1, 1, :pChave, 1, 1)"),
        {chave});
    TnClientDataSet& cds = m.nClientDataSet();
    RespostasDialogo respostas;
    respostas.responder(QStringLiteral("Sim"), QString::fromUtf8("já foi auditado"));
    cds.Edit();
    cds.FieldByName(u"ALIQPIS").SetAsFloat(0.65);
    cds.Post();
    EXPECT_EQ(gravado(QStringLiteral("AUDITORLCTOFISENTPISCOFINS"), QStringLiteral("AUDITADOPISCOFINS"),
                      QStringLiteral("SEQ = 1"))
                  .toInt(),
              0);
    EXPECT_DOUBLE_EQ(m.GetTotalBase(), 1000);
}

}  // namespace
