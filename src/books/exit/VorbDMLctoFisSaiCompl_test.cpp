#include "books/exit/VorbDMLctoFisSaiCompl.h"

#include <gtest/gtest.h>

#include "books/details/LctoFisWebTeste_test.h"
#include "books/entry/LctoFisTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"

using namespace Qt::StringLiterals;

namespace {

// Exit document 60 of CFOP 5102 at 12 %, whose CFOP calls for complementary operations 100, 200,
// 533, 537 and 11676.
class ComplementaresSaida : public LctoFisTeste {
  protected:
    static constexpr qint64 chave = 60;
    const QDate data{2024, 3, 10};

    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 5102});
        produto(100);
        documento(Livro::Saida, chave, data);
        operacoesComplementares(5102, {100, 200, 533, 537, 11676});
    }

    TVorbDMLctoFisSaiCompl& linhas(qint64 documento = chave) {
        auto& m =
            abrirDetalheEnt<TVorbDMLctoFisSaiCompl>(u"TVorbDMLctoFisSaiCompl"_s, documento, data, {5102});
        m.CarregarNF(documento);
        return m;
    }
    static TnClientDataSet& nova(TVorbDMLctoFisSaiCompl& m, qint64 operacao, double base = 100,
                                 double aliquota = 10) {
        return novaLinhaComplementar(m.nClientDataSet(), operacao, 5102, base, aliquota);
    }
    static int gravadas() { return quantos(u"LCTOFISSAICOMPL"_s, u"SEQ"_s); }
};

TEST_F(ComplementaresSaida, DescriptionAndMenuActions) {
    conferirDescricoes({"TVorbDMLctoFisSaiCompl", "TVorbDMLctoFisSaiComplCloud", "TVorbDCLctoFisSaiCompl"});
    if (HasFatalFailure()) return;
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    struct Caso {
        const char* acao;
        const char* categoria;
        int ordem;
        bool menu;
    };
    const Caso casos[] = {
        {"actTVorbDMLctoFisSaiCompl", "20 Movimentos\\20 Saídas", 30, true},
        {"actTVorbDMLctoFisSaiComplCloud", "02 Movimentos\\20 Saídas", 2, false},
        {"actTVorbDCLctoFisSaiCompl", "02 Movimentos\\20 Saídas\\00 Consultas", 2, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        const TnAction* acao = lista.FindAction(QLatin1String(c.acao));
        ASSERT_NE(acao, nullptr);
        EXPECT_EQ(acao->Category(), QString::fromUtf8(c.categoria));
        EXPECT_EQ(acao->Caption(), u"Complementares"_s);
        EXPECT_EQ(acao->MenuIndex(), c.ordem);
        EXPECT_EQ(acao->CriarMenu(), c.menu);
    }
    auto* cloud = Nutilform::CriarDM<TVorbDMLctoFisSaiCompl>(u"TVorbDMLctoFisSaiComplCloud"_s);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->nClientDataSet().FieldByName(u"CHAVELCTOFISSAI").FieldName(), u"CHAVELCTOFISSAI"_s);
}

// Opened by the document: each new line proposes the next operation the CFOP calls for; the
// screen ends once none is left. An old line saved again leaves the list as it is.
TEST_F(ComplementaresSaida, OperationsOfferedUntilNoneIsLeft) {
    nDMConexao().ExecuteCommand(u"delete from CFOPCOMPL where CODIGOOPERACAOFIS not in (100, 200)"_s);
    TVorbDMLctoFisSaiCompl& m = linhas();
    EXPECT_EQ(m.CodigosOperacaoDisponiveis(), (QList<qint64>{100, 200}));
    TnClientDataSet& cds = m.nClientDataSet();
    cds.Append();
    m.ConfigurarAutoValor(cds);
    EXPECT_EQ(cds.FieldByName(u"CODIGOOPERACAOFIS").AsLargeInt(), 100);
    EXPECT_EQ(cds.FieldByName(u"ORIGEM").AsInteger(), 2);
    EXPECT_EQ(cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt(), chave);
    cds.Cancel();
    nova(m, 100).Post();
    EXPECT_EQ(m.CodigosOperacaoDisponiveis(), (QList<qint64>{200}));
    cds.First();
    cds.Edit();
    cds.FieldByName(u"VALORCOMPL").SetAsFloat(11);
    cds.Post();
    EXPECT_EQ(m.CodigosOperacaoDisponiveis(), (QList<qint64>{200}));
    m.SetAutoInsert(true);
    EXPECT_FALSE(m.FimOperacoes());
    nova(m, 200).Post();
    EXPECT_TRUE(m.FimOperacoes());
    EXPECT_FALSE(m.AutoInsert());
    EXPECT_EQ(gravadas(), 2);
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select SEQ, CODIGOESTAB, DATALCTOFIS from LCTOFISSAICOMPL order by SEQ"_s, {});
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->value(0).toInt(), 1);
    EXPECT_EQ(cursor->value(1).toInt(), 1);
    EXPECT_EQ(cursor->value(2).toDate(), data);
}

TEST_F(ComplementaresSaida, Validation) {
    struct Caso {
        const char* nome;
        qint64 operacao;
        const char* campo;  // set before the post
        QVariant valor;
        const char* erroCampo;  // empty: stored
        const char* erro;
    };
    const Caso casos[] = {
        {"stored", 100, "DESCRICAOCOMPL", u"texto"_s, "", ""},
        {"operation the CFOP does not allow", 300, "DESCRICAOCOMPL", QVariant(), "CODIGOOPERACAOFIS",
         "Código de Operação Complementar inválido!"},
        {"11676 without a product", 11676, "DESCRICAOCOMPL", QVariant(), "CODIGOPRODUTO",
         "Produto obrigatório para tipo de operação 11676!"},
        {"11676 with its product", 11676, "CODIGOPRODUTO", 100, "", ""},
        {"negative other values", 100, "VALOROUTROS", -1, "VALOROUTROS",
         "Valor menor que zero é inválido para este campo!"},
        {"PA operation without PA ICMS", 4100, "DESCRICAOCOMPL", QVariant(), "CODIGOOPERACAOFIS",
         "Empresa não está configurada para apurar ICMS!"},
    };
    nDMConexao().ExecuteCommand(
        u"insert into CFOPCOMPL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS) values "
        u"(1, 1, 5102, 4100)"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        nDMConexao().ExecuteCommand(u"delete from LCTOFISSAICOMPL"_s);
        TVorbDMLctoFisSaiCompl& m = linhas();
        TnClientDataSet& cds = nova(m, c.operacao);
        cds.FieldByName(QLatin1String(c.campo)).SetValue(c.valor);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, QLatin1String(c.erroCampo));
        EXPECT_EQ(erro.mensagem, QString::fromUtf8(c.erro));
        EXPECT_EQ(gravadas(), *c.erroCampo ? 0 : 1);
        if (cds.State() != dsBrowse) cds.Cancel();
    }
    // A line left without an operation is dropped without a word.
    TVorbDMLctoFisSaiCompl& m = linhas();
    TnClientDataSet& cds = nova(m, 100);
    cds.FieldByName(u"CODIGOOPERACAOFIS").Clear();
    EXPECT_THROW(cds.Post(), EnAbort);
}

// Value and base suggested on entering them: truncated for 533, rounded for 537; a rule of the
// line's rate, else the rule for every rate; the base what the document's value leaves, never
// below 0.
TEST_F(ComplementaresSaida, ValueAndBaseSuggestions) {
    nDMConexao().ExecuteCommand(
        u"insert into LCTOFISSAICFOP (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
        u"CODIGOESTAB, DATALCTOFIS, VALORCONTABILIMPOSTO) values (1, :pChave, 5102, 1, 12, 1, :pData, 40)"_s,
        {chave, data});
    nDMConexao().ExecuteCommand(
        u"insert into CFOPCOMPLREGRA (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, SEQUENCIA, "
        u"ALIQUOTA, REGRAVALORCOMPL) values (1, 1, 5102, 200, 1, null, 'vlrContICMS * 3')"_s);
    struct Caso {
        qint64 operacao;
        double esperado;
    };
    TVorbDMLctoFisSaiCompl& m = linhas();
    for (const Caso& c : {Caso{533, 0.52}, Caso{537, 0.53}, Caso{200, 120}}) {
        SCOPED_TRACE(c.operacao);
        TnClientDataSet& cds = nova(m, c.operacao, 10.55, 5);
        cds.FieldByName(u"VALORCOMPL").SetAsFloat(0);
        entrar(cds, "VALORCOMPL");
        EXPECT_DOUBLE_EQ(cds.FieldByName(u"VALORCOMPL").AsFloat(), c.esperado);
        cds.Cancel();
    }
    nova(m, 100, 600).Post();
    nova(m, 200, 500).Post();
    TnClientDataSet& cds = m.nClientDataSet();
    cds.Append();
    cds.FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(533);
    entrar(cds, "BASECALCULOCOMPL");
    EXPECT_DOUBLE_EQ(cds.FieldByName(u"BASECALCULOCOMPL").AsFloat(), 0);
    cds.Cancel();
}

// Other values are typed outside RS, and in RS only for operation 122535; the description shows
// while the selected establishment is in SC.
TEST_F(ComplementaresSaida, OtherValuesAndDescriptionFollowTheState) {
    struct Caso {
        const char* estado;
        qint64 operacao;
        bool outros;
        bool descricao;
    };
    for (const Caso& c : {Caso{"SC", 100, true, true}, Caso{"RS", 100, false, false},
                          Caso{"RS", 122535, true, false}, Caso{"SP", 122535, true, false}}) {
        SCOPED_TRACE(c.estado);
        SCOPED_TRACE(c.operacao);
        nDMConexao().ExecuteCommand(u"update ESTAB set SIGLAESTADO = :pEstado"_s, {QLatin1String(c.estado)});
        TVorbDMLctoFisSaiCompl& m = linhas();
        TnClientDataSet& cds = nova(m, c.operacao);
        EXPECT_EQ(m.EdEnabledField(u"VALOROUTROS"_s), c.outros);
        EXPECT_EQ(m.EdVisibleField(u"DESCRICAOCOMPL"_s), c.descricao);
        cds.Cancel();
    }
}

// The browser's suggestions for a line of exit 60 (accounting value 1,000.00, a tax line 5102 at
// 12 % worth 40.00, a stored line of base 600.00), under the name it opens the lines by.
class ComplementaresSaidaWeb : public LctoFisWebTeste {
  protected:
    void SetUp() override {
        LctoFisWebTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 5102});
        documento(Livro::Saida, 60, QDate(2024, 3, 10));
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISSAICFOP (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
            u"ALIQIMPOSTO, "
            u"CODIGOESTAB, DATALCTOFIS, VALORCONTABILIMPOSTO) values (1, 60, 5102, 1, 12, 1, :pData, 40)"_s,
            {QDate(2024, 3, 10)});
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFISSAICOMPL (CODIGOEMPRESA, CHAVELCTOFISSAI, SEQ, CODIGOOPERACAOFIS, "
            u"CODIGOESTAB, "
            u"DATALCTOFIS, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) values (1, 60, 1, 100, 1, :pData, 600, "
            u"0, "
            u"0)"_s,
            {QDate(2024, 3, 10)});
        for (int operacao : {100, 200, 533, 537})
            nDMConexao().ExecuteCommand(
                u"insert into CFOPCOMPL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS) values "
                u"(1, 1, 5102, :pOperacao)"_s,
                {operacao});
        for (const auto& [operacao, coluna, formula] :
             {std::tuple{200, "REGRAVALORCOMPL", "vlrContICMS * 3"}, std::tuple{100, "REGRAALIQUOTA", "4.5"}})
            nDMConexao().ExecuteCommand(
                u"insert into CFOPCOMPLREGRA (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, "
                u"SEQUENCIA, ALIQUOTA, %1) values (1, 1, 5102, :pOperacao, 1, 12, :pFormula)"_s.arg(
                    QLatin1String(coluna)),
                {operacao, QLatin1String(formula)});
    }
};

TEST_F(ComplementaresSaidaWeb, TheBrowserGetsTheSuggestionsOfALine) {
    ClienteHttpLocal& web = cliente();
    const struct {
        const char* rotina;
        qint64 operacao;
        double base;
        double esperado;
    } casos[] = {
        {"GetBASECALCULOCOMPLCloud", 100, 0, 400},  // 1,000.00 less the stored 600.00
        {"GetVALORCOMPLCloud", 533, 10.55, 1.26},   // 10.55 x 12 %, truncated
        {"GetVALORCOMPLCloud", 537, 10.55, 1.27},   // rounded
        {"GetVALORCOMPLCloud", 200, 10.55, 120},    // the rule: 40.00 x 3
        {"GetAliquotaCloud", 100, 0, 4.5},         {"GetAliquotaCloud", 533, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rotina);
        SCOPED_TRACE(c.operacao);
        QJsonObject pedido{{"_ACodigoEmpresa", 1},
                           {"_ACodigoEstab", 1},
                           {"_ACodigoProduto", 0},
                           {"_ACodigoCFOP", 5102},
                           {"_ACodigoOperacaoFis", c.operacao},
                           {"_AAliqImposto", 12},
                           {"_AChaveLcto", 60}};
        if (QByteArray(c.rotina) == "GetVALORCOMPLCloud") pedido.insert(u"_ABaseCalculoCompl"_s, c.base);
        const RespostaHttp r =
            web.post(QByteArray("/rotina/TVorbDMLctoFisSaiComplCloud/") + c.rotina, pedido);
        ASSERT_EQ(r.status, 200) << r.corpo.toStdString();
        EXPECT_DOUBLE_EQ(QJsonDocument::fromJson("[" + r.corpo + "]").array().at(0).toDouble(), c.esperado)
            << r.corpo.toStdString();
    }
    const RespostaHttp definicoes = web.get("/api/modulo/TVorbDMLctoFisSaiComplCloud/definicoes");
    ASSERT_EQ(definicoes.status, 200) << definicoes.corpo.toStdString();
    const QJsonObject extra = definicoes.json().value("ConfigExtra").toObject();
    EXPECT_EQ(extra.value("UFEstab").toString(), u"SC"_s);
    EXPECT_FALSE(extra.value("EhOpetanteSPED").toBool(true));
    EXPECT_FALSE(extra.value("Habilita0450").toBool(true));
    const auto campo = [&](const char* nome) {
        for (const QJsonValue& c : definicoes.json().value("Campos").toArray())
            if (c.toObject().value("Nome").toString() == QLatin1String(nome)) return c.toObject();
        return QJsonObject();
    };
    EXPECT_TRUE(campo("VALORCOMPL").value("PermiteAlterarValor").toBool());
    EXPECT_FALSE(campo("CHAVELCTOFISSAI").value("Visivel").toBool(true));
}

}  // namespace
