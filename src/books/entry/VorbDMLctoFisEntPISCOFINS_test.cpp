#include "books/entry/VorbDMLctoFisEntPISCOFINS.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/ControleOpcaoEFD.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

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
            u"update CFOP set APURAPISCOFINSOUTROS = '1' where CODIGOCFOP in (1102, 2102)"_s);
        produto(100);
        documento(Livro::Entrada, chave, data);
        ControleCFOP().Refresh();
    }

    TVorbDMLctoFisEntPISCOFINS& linhas(std::initializer_list<int> cfops = {1102}) {
        return abrirDetalheEnt<TVorbDMLctoFisEntPISCOFINS>(u"TVorbDMLctoFisEntPISCOFINS"_s, chave, data,
                                                           cfops);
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
        cds.FieldByName(u"TIPOCREDITOPIS").SetAsString(u"101"_s);
        cds.FieldByName(u"CDSITUATRIBUTCOFINS").SetAsInteger(50);
        cds.FieldByName(u"ALIQCOFINS").SetAsFloat(7.6);
        cds.FieldByName(u"VALORCOFINS").SetAsFloat(76);
        cds.FieldByName(u"TIPOCREDITO").SetAsString(u"101"_s);
        return cds;
    }
    static void apuracao(int tipoImposto) {
        nDMConexao().ExecuteCommand(
            u"insert into PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, "
            "DATAFINAL, CODIGOUSUARIO, DATAHORAUSUARIO) values (1, 1, :pTipo, :pInicio, :pFim, 1, "
            ":pAgora)"_s,
            {tipoImposto, QDate(2024, 3, 1), QDate(2024, 3, 31), QDateTime(QDate(2024, 4, 5), QTime(10, 0))});
    }
    static int gravadas() { return quantos(u"LCTOFISENTPISCOFINS"_s, u"SEQ"_s); }
};

TEST_F(LinhasPisCofins, DescriptionAndMenuAction) {
    conferirDescricoes({"TVorbDMLctoFisEntPISCOFINS", "TVorbDCLctoFisEntPISCOFINS"});
    if (HasFatalFailure()) return;
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    const TnAction* acao = lista.FindAction(u"actTVorbDMLctoFisEntPISCOFINS"_s);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), u"20 Movimentos\\10 Entradas"_s);
    EXPECT_EQ(acao->Caption(), u"PIS/COFINS/Outros"_s);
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
        nDMConexao().ExecuteCommand(u"delete from LCTOFISENTPISCOFINS"_s);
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
        nDMConexao().ExecuteCommand(u"delete from PERIODOAPURADOFIS"_s);
        for (int imposto : c.impostos) apuracao(imposto);
        TnClientDataSet& cds = m.nClientDataSet();
        cds.Edit();
        cds.FieldByName(u"VALORPIS").SetAsFloat(10);
        Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, u"DATALCTOFIS"_s);
        EXPECT_EQ(erro.mensagem,
                  u"Já foi efetuada a apuração %1 nesse período. Exclua a apuração "
                  "para poder lançar nessa data"_s.arg(QString::fromUtf8(c.qual)));
        cds.Cancel();
        erro = erroDe([&] { cds.Delete(); });
        EXPECT_TRUE(erro.mensagem.endsWith(u"para poder excluir nessa data"_s));
        EXPECT_EQ(gravadas(), 1);
    }
    nDMConexao().ExecuteCommand(u"delete from PERIODOAPURADOFIS"_s);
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
    EXPECT_EQ(erro.campo, u"CODIGOPRODUTO"_s);
    EXPECT_EQ(erro.mensagem, u"Produto inválido para PIS/COFINS/Outros, deve ser diferente de zero."_s);
    // Without a screen the line is dropped silently.
    EXPECT_THROW(cds.Post(), EnAbort);
    EXPECT_EQ(cds.State(), dsBrowse);
    EXPECT_EQ(gravadas(), 0);
}

TEST_F(LinhasPisCofins, AuditedLine) {
    TVorbDMLctoFisEntPISCOFINS& m = linhas();
    nova(m).Post();
    nDMConexao().ExecuteCommand(
        u"insert into AUDITORLCTOFISENTPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, "
        "AUDITADOPISCOFINS) values (1, 1, :pChave, 1, 1)"_s,
        {chave});
    TnClientDataSet& cds = m.nClientDataSet();
    RespostasDialogo respostas;
    respostas.responder(u"Sim"_s, u"já foi auditado"_s);
    cds.Edit();
    cds.FieldByName(u"ALIQPIS").SetAsFloat(0.65);
    cds.Post();
    EXPECT_EQ(gravado(u"AUDITORLCTOFISENTPISCOFINS"_s, u"AUDITADOPISCOFINS"_s, u"SEQ = 1"_s).toInt(), 0);
    EXPECT_DOUBLE_EQ(m.GetTotalBase(), 1000);
}

}  // namespace

namespace {

// The sales returns of a company under the cumulative regime reduce its contributions: the
// adjustments follow the document's return lines as stored.
class AjustesDevolucao : public LinhasPisCofins {
  protected:
    void SetUp() override {
        LinhasPisCofins::SetUp();
        natureza({.cfop = 1202});
        nDMConexao().ExecuteCommand(u"update CFOP set APURAPISCOFINSOUTROS = '1' where CODIGOCFOP = 1202"_s);
        ControleCFOP().Refresh();
        ControleOpcaoEFDDestroy();
    }
    void TearDown() override {
        ControleOpcaoEFDDestroy();
        LinhasPisCofins::TearDown();
    }
    static void opcaoEFD(int incidencia) {
        nDMConexao().ExecuteCommand(
            u"insert into OPCAOEFD (CODIGOEMPRESA, CODIGOESTAB, DATAEFD, APURAEFD, INDINCTRIB) "
            "values (1, 1, :pData, '1', :pInc)"_s,
            {QDate(2024, 1, 1), QString::number(incidencia)});
    }
    static TnClientDataSet& devolucao(TVorbDMLctoFisEntPISCOFINS& m, int seq, double base) {
        TnClientDataSet& cds = nova(m, 1202);
        cds.FieldByName(u"SEQ").SetAsInteger(seq);
        cds.FieldByName(u"BASECALCULOPISCOFINS").SetAsFloat(base);
        cds.FieldByName(u"ALIQPIS").SetAsFloat(0.65);
        cds.FieldByName(u"VALORPIS").SetAsFloat(base * 0.0065);
        cds.FieldByName(u"ALIQCOFINS").SetAsFloat(3);
        cds.FieldByName(u"VALORCOFINS").SetAsFloat(base * 0.03);
        cds.FieldByName(u"CONTACTBEFD").SetAsString(u"3101"_s);
        return cds;
    }
    // NATAJUSTE, CODIGOAJUSTE, sum of the details' base, PIS and COFINS, per adjustment of the document.
    static std::vector<QVariantList> ajustes() {
        const auto cursor = nDMConexao().ExecuteQuery(
            u"select A.NATAJUSTE, A.CODIGOAJUSTE, A.TIPOAJUSTE, A.INDAJUSTE, sum(D.BASECALCULOPISCOFINS), "
            "sum(D.VLRAJUSTEPIS), sum(D.VLRAJUSTECOFINS), count(D.SEQAJUSTE) from EFDAJUSTEPISCOFINS A "
            "join EFDAJUSTEPISCOFINSDET D on D.CODIGOEMPRESA = A.CODIGOEMPRESA and D.CODIGOESTAB = "
            "A.CODIGOESTAB and D.SEQ = A.SEQ where A.CHAVELCTOFISENT = :pChave group by A.NATAJUSTE, "
            "A.CODIGOAJUSTE, A.TIPOAJUSTE, A.INDAJUSTE"_s,
            {chave});
        std::vector<QVariantList> linhas;
        while (cursor->next()) {
            QVariantList l = cursor->row();
            for (int i = 4; i < 7; ++i) l[i] = Nutil::VarToFloatDef(l[i], 0);
            l[7] = l[7].toInt();
            l[2] = l[2].toInt();
            l[3] = l[3].toInt();
            linhas.push_back(l);
        }
        return linhas;
    }
};

TEST(FuncoesLctoFis, ReturnCfopsOfSalesAndPurchases) {
    const std::pair<int, bool> casos[] = {{1202, true},  {2201, true},  {3201, true},    {1411, true},
                                          {5202, true},  {6202, true},  {5411, true},    {1102, false},
                                          {5102, false}, {4202, false}, {1202001, true}, {0, false}};
    for (const auto& [cfop, devolucao] : casos)
        EXPECT_EQ(Vorbsfuncoes_u::EhCFOPDevolucaoComprasVendas(cfop), devolucao) << cfop;
}

TEST_F(AjustesDevolucao, FollowTheReturnLinesOfACumulativeCompany) {
    opcaoEFD(2);
    // A user's own adjustment of the period is never touched.
    nDMConexao().ExecuteCommand(
        u"insert into EFDAJUSTEPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, SEQ, DATALCTOFIS, TIPOAJUSTE, "
        "INDAJUSTE, NATAJUSTE, CODIGOAJUSTE, TIPOAPURACAO) values (1, 1, 1, :pData, 1, 0, "
        "'4.3.05.51', '4.3.08.06', 0)"_s,
        {data});
    TVorbDMLctoFisEntPISCOFINS& m = linhas({1202, 1102});
    devolucao(m, 1, 1000).Post();
    devolucao(m, 2, 500).Post();
    const QVariantList esperado = {u"4.3.05.51"_s, u"4.3.08.06"_s, 1, 0, 1500.0, 9.75, 45.0, 1};
    ASSERT_EQ(ajustes().size(), 1u);
    EXPECT_EQ(ajustes().front(), esperado);

    // A line that stops being a return takes its part away; the last one takes the adjustment.
    TnClientDataSet& cds = m.nClientDataSet();
    cds.First();
    cds.Edit();
    cds.FieldByName(u"CODIGOCFOP").SetAsInteger(1102);
    cds.Post();
    ASSERT_EQ(ajustes().size(), 1u);
    EXPECT_DOUBLE_EQ(ajustes().front().at(4).toDouble(), 500);
    cds.Last();
    cds.Delete();
    EXPECT_TRUE(ajustes().empty());
    EXPECT_EQ(quantos(u"EFDAJUSTEPISCOFINS"_s, u"SEQ"_s), 1);
}

TEST_F(AjustesDevolucao, NoneForANonCumulativeCompanyOrOneOutsideTheEfd) {
    for (int incidencia : {0, 1}) {
        SCOPED_TRACE(incidencia);
        nDMConexao().ExecuteCommand(u"delete from OPCAOEFD"_s);
        nDMConexao().ExecuteCommand(u"delete from LCTOFISENTPISCOFINS"_s);
        ControleOpcaoEFDDestroy();
        if (incidencia) opcaoEFD(incidencia);
        TVorbDMLctoFisEntPISCOFINS& m = linhas({1202});
        devolucao(m, 1, 1000).Post();
        EXPECT_TRUE(ajustes().empty());
    }
}

// A changed CST of a stored return line is confirmed; "Não" puts the stored one back.
TEST_F(AjustesDevolucao, ChangingTheCstOfAReturnIsConfirmed) {
    TVorbDMLctoFisEntPISCOFINS& m = linhas({1202});
    devolucao(m, 1, 1000).Post();
    for (const auto& [resposta, cst] : {std::pair{"Não", 50}, std::pair{"Sim", 51}}) {
        RespostasDialogo respostas;
        respostas.responder(QString::fromUtf8(resposta), u"Devolução de Venda"_s);
        TnClientDataSet& cds = m.nClientDataSet();
        cds.Edit();
        cds.FieldByName(u"CDSITUATRIBUTPIS").SetAsInteger(51);
        cds.Post();
        EXPECT_EQ(gravado(u"LCTOFISENTPISCOFINS"_s, u"CDSITUATRIBUTPIS"_s, u"SEQ = 1"_s).toInt(), cst);
    }
}

}  // namespace
