#include "cfop/assessment/VorbDMGNREstadual.h"

#include <gtest/gtest.h>

#include <QDate>

#include "cfop/assessment/ApuracaoTeste_test.h"
#include "framework/registers/ValidacaoDocumento.h"

namespace {

const QString cnpjEstab = QStringLiteral("11.222.333/0001-81");
const int impostoGNRE = 100099;  // group 2.99
const int impostoIPI = 1000;     // group 1.03

class GuiaGNRE : public ApuracaoTeste {
  protected:
    void SetUp() override {
        ApuracaoTeste::SetUp();
        inserirEmpresa(1, QStringLiteral("Alfa"));
        inserirEstab(1, 1, QStringLiteral("Matriz"), QStringLiteral("SC"));
        executar(
            QStringLiteral("update ESTAB set INSCRFEDERAL = '%1', INSCRESTAD = 'ISENTO'").arg(cnpjEstab));
        executar(QStringLiteral("insert into IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, "
                                "CODIGOGRUPOIMPOSTO) values (%1, 1, 'ICMS ST outra UF', '2.99')")
                     .arg(impostoGNRE));
        executar(QStringLiteral("insert into IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, "
                                "CODIGOGRUPOIMPOSTO) values (%1, 1, 'IPI', '1.03')")
                     .arg(impostoIPI));
        nDMSelecao().DefinirEmpresa(1);
        nDMSelecao().DefinirEstab(1);
        nDMSelecao().DefinirPeriodo(QDate(2024, 3, 1), QDate(2024, 3, 31));
    }

    TnDMClientDataSet& guias() { return abrir(QStringLiteral("TVorbDMGNREstadual")); }

    // A complete guide of that tax, in insert, not posted.
    static TnClientDataSet& nova(TnDMClientDataSet& modulo, int imposto, double valor = 150.75) {
        TnClientDataSet& cds = modulo.nClientDataSet();
        cds.Append();
        cds.FieldByName(u"INSCRFEDERAL").SetAsString(cnpjEstab);
        cds.FieldByName(u"SIGLAESTADO").SetAsString(QStringLiteral("SC"));
        cds.FieldByName(u"SIGLAESTADOFAVORECIDO").SetAsString(QStringLiteral("PR"));
        cds.FieldByName(u"INSCRESTADUAL").SetAsString(QStringLiteral("ISENTO"));
        cds.FieldByName(u"CODIGOIMPOSTO").SetAsInteger(imposto);
        cds.FieldByName(u"VARIACAOIMPOSTO").SetAsInteger(1);
        cds.FieldByName(u"DATALCTOFIS").SetAsDate(QDate(2024, 3, 10));
        cds.FieldByName(u"VALORGNRE").SetAsFloat(valor);
        cds.FieldByName(u"DATAVENCIMENTO").SetAsDate(QDate(2024, 4, 9));
        cds.FieldByName(u"COMPETFATOGERADOR").SetAsDate(QDate(2024, 3, 1));
        return cds;
    }

    static int quantosDebitos() {
        return quantos(QStringLiteral("DEBITOESTADUAL"), QStringLiteral("CHAVEDEBITOEST"));
    }
};

// A guide of group 2.99 records its open debt; a change replaces it with a new key, a delete
// removes it.
TEST_F(GuiaGNRE, AGuideOfTheStateGroupRecordsItsDebtAndReplacesItWhenChanged) {
    TnDMClientDataSet& modulo = guias();
    TnClientDataSet& cds = nova(modulo, impostoGNRE);
    cds.Post();
    EXPECT_EQ(cds.FieldByName(u"SEQ").AsInteger(), 1);
    ASSERT_EQ(quantosDebitos(), 1);
    EXPECT_EQ(
        gravado(QStringLiteral("DEBITOESTADUAL"),
                QStringLiteral("CHAVEDEBITOEST;CODIGOEMPRESA;CODIGOESTAB;CODIGOIMPOSTO;VARIACAOIMPOSTO;"
                               "DATALCTOCTR;DATAFINAL;DATAVENCIMENTO;SITUACAODEBITO;FORMADEBITO;ORIGEMDADO;"
                               "CHAVEORIGEM"),
                QString()),
        QVariant(QVariantList{1, 1, 1, impostoGNRE, 1, QDate(2024, 3, 10), QDate(2024, 3, 10),
                              QDate(2024, 4, 9), 1, 0, 1, QVariant()}));
    EXPECT_DOUBLE_EQ(
        gravado(QStringLiteral("DEBITOESTADUAL"), QStringLiteral("VALORDEBITO"), QString()).toDouble(),
        150.75);
    EXPECT_FALSE(
        gravado(QStringLiteral("DEBITOESTADUAL"), QStringLiteral("DATAHORADEBITO"), QString()).isNull());

    cds.Edit();
    cds.FieldByName(u"OBSERVACAO").SetAsString(QStringLiteral("Conferida"));
    cds.Post();
    ASSERT_EQ(quantosDebitos(), 1);
    EXPECT_EQ(
        gravado(QStringLiteral("DEBITOESTADUAL"), QStringLiteral("CODIGOIMPOSTO;DATALCTOCTR"), QString()),
        QVariant(QVariantList{impostoGNRE, QDate(2024, 3, 10)}));

    cds.Delete();
    EXPECT_EQ(quantosDebitos(), 0);
    EXPECT_EQ(quantos(QStringLiteral("GNRESTADUAL"), QStringLiteral("SEQ")), 0);
}

// Guides of other groups raise nothing, but still take away a debt that matches them and has no
// origin key; debts of assessments (with an origin key) stay, and an old zero value removes none.
TEST_F(GuiaGNRE, OnlyTheMatchingDebtWithoutOriginKeyGoes) {
    auto debito = [](int chave, double valor, const char* origem) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into DEBITOESTADUAL (CHAVEDEBITOEST, CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPOSTO, "
                "VARIACAOIMPOSTO, DATALCTOCTR, VALORDEBITO, DATAVENCIMENTO, SITUACAODEBITO, CHAVEORIGEM) "
                "values (:pChave, 1, 1, :pImposto, 1, :pData, :pValor, :pVencimento, 1, :pOrigem)"),
            {chave, impostoIPI, QDate(2024, 3, 10), valor, QDate(2024, 4, 9),
             *origem ? QVariant(QString::fromLatin1(origem)) : QVariant()});
    };
    debito(1, 150.75, "");
    debito(2, 150.75, "FI-ICMSOE2006");
    TnDMClientDataSet& modulo = guias();
    TnClientDataSet& cds = nova(modulo, impostoIPI);
    cds.Post();
    EXPECT_EQ(quantosDebitos(), 2);  // no debt of its own
    cds.Delete();
    EXPECT_EQ(quantosDebitos(), 1);
    EXPECT_EQ(gravado(QStringLiteral("DEBITOESTADUAL"), QStringLiteral("CHAVEORIGEM"), QString()),
              QVariant(QStringLiteral("FI-ICMSOE2006")));

    debito(3, 0, "");
    executar(
        QStringLiteral("insert into GNRESTADUAL (CODIGOEMPRESA, CODIGOESTAB, SEQ, INSCRFEDERAL, SIGLAESTADO, "
                       "SIGLAESTADOFAVORECIDO, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOFIS, VALORGNRE, "
                       "DATAVENCIMENTO, COMPETFATOGERADOR) values (1, 1, 5, '%1', 'SC', 'PR', %2, 1, "
                       "'2024-03-10', 0, '2024-04-09', '2024-03-01')")
            .arg(cnpjEstab)
            .arg(impostoIPI));
    modulo.Refresh();
    ASSERT_TRUE(cds.Locate(QStringLiteral("SEQ"), 5));
    cds.Edit();
    cds.FieldByName(u"VALORGNRE").SetAsFloat(10);
    cds.Post();
    EXPECT_EQ(quantosDebitos(), 2);
}

TEST_F(GuiaGNRE, AGuideIsCheckedBeforeItIsStored) {
    const QString foraDoPeriodo = QStringLiteral(
        "A data de lançamento está fora do período selecionado, para selecionar novo período "
        "pressione F8!\r\nO mesmo compreende de 01/03/2024 a 31/03/2024.");
    struct Caso {
        const char* nome;
        std::function<void(TnDMClientDataSet&, TnClientDataSet&)> alterar;
        QString campo;
        QString mensagem;
    };
    const std::vector<Caso> casos{
        {"valor zero", [](auto&, TnClientDataSet& c) { c.FieldByName(u"VALORGNRE").SetAsFloat(0); },
         QStringLiteral("VALORGNRE"), QStringLiteral("O valor GNRE deve ser superior a zero.")},
        {"CNPJ",
         [](auto&, TnClientDataSet& c) { c.FieldByName(u"INSCRFEDERAL").SetAsString("11.222.333/0001-82"); },
         QStringLiteral("INSCRFEDERAL"), Truskconsts::HaskSCNPJInvalido},
        {"inscrição", [](auto&, TnClientDataSet& c) { c.FieldByName(u"INSCRESTADUAL").SetAsString("1234"); },
         QStringLiteral("INSCRESTADUAL"), Truskconsts::HaskSInscrEstadualInvalidaSintegra},
        {"fora do período na tela",
         [](TnDMClientDataSet& m, TnClientDataSet& c) {
             m.SetVisual(true);
             c.FieldByName(u"DATALCTOFIS").SetAsDate(QDate(2024, 4, 1));
         },
         QStringLiteral("DATALCTOFIS"), foraDoPeriodo},
        {"fora do período importando",
         [](TnDMClientDataSet& m, TnClientDataSet& c) {
             m.SetVisual(true);
             m.SetImportacao(true);
             c.FieldByName(u"DATALCTOFIS").SetAsDate(QDate(2024, 4, 1));
         },
         QString(), QString()},
    };
    for (const Caso& caso : casos) {
        TnDMClientDataSet& modulo = guias();
        TnClientDataSet& cds = nova(modulo, impostoGNRE);
        caso.alterar(modulo, cds);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.campo, caso.campo) << caso.nome;
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.nome;
        Nutilform::DestruirTodosDM();
    }
    EXPECT_EQ(quantos(QStringLiteral("GNRESTADUAL"), QStringLiteral("SEQ")), 1);
}

// Entering an empty field proposes the establishment's data and the period's first day; leaving
// the CNPJ formats it and refuses a wrong one; the registration takes the favoured state's mask.
TEST_F(GuiaGNRE, TypingAssistanceProposesTheEstablishmentsData) {
    executar(QStringLiteral("update ESTADO set MASCINSCRESTAD = '99999999-99' where SIGLAESTADO = 'PR'"));
    TnDMClientDataSet& modulo = guias();
    auto& gnre = static_cast<TVorbDMGNREstadual&>(modulo);
    TnClientDataSet& cds = modulo.nClientDataSet();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CODIGOESTAB").AsInteger(), 1);
    for (const char* campo : {"INSCRFEDERAL", "SIGLAESTADO", "INSCRESTADUAL", "DATALCTOFIS"})
        cds.FieldByName(QString::fromLatin1(campo)).DoEnter();
    EXPECT_EQ(cds.FieldByName(u"INSCRFEDERAL").AsString(), cnpjEstab);
    EXPECT_EQ(cds.FieldByName(u"SIGLAESTADO").AsString(), QStringLiteral("SC"));
    EXPECT_EQ(cds.FieldByName(u"INSCRESTADUAL").AsString(), QStringLiteral("ISENTO"));
    EXPECT_EQ(cds.FieldByName(u"DATALCTOFIS").AsDate(), QDate(2024, 3, 1));

    // A typed value is kept.
    cds.FieldByName(u"SIGLAESTADO").SetAsString(QStringLiteral("PR"));
    cds.FieldByName(u"SIGLAESTADO").DoEnter();
    EXPECT_EQ(cds.FieldByName(u"SIGLAESTADO").AsString(), QStringLiteral("PR"));

    cds.FieldByName(u"INSCRFEDERAL").SetAsString(QStringLiteral("11222333000181"));
    cds.FieldByName(u"INSCRFEDERAL").DoExit();
    EXPECT_EQ(cds.FieldByName(u"INSCRFEDERAL").AsString(), cnpjEstab);
    cds.FieldByName(u"INSCRFEDERAL").SetAsString(QStringLiteral("11222333000182"));
    EXPECT_EQ(erroDe([&] { cds.FieldByName(u"INSCRFEDERAL").DoExit(); }).mensagem,
              Truskconsts::VorbSCNPJInvalido);

    EXPECT_EQ(modulo.Ed().Mask(QStringLiteral("INSCRFEDERAL")), QStringLiteral("AA.AAA.AAA/AAAA-99"));
    cds.FieldByName(u"SIGLAESTADOFAVORECIDO").SetAsString(QStringLiteral("PR"));
    EXPECT_EQ(modulo.Ed().Mask(QStringLiteral("INSCRESTADUAL")), QStringLiteral("99999999-99"));
    EXPECT_EQ(gnre.ChaveConfigEstado(), QStringLiteral("PR"));
    cds.FieldByName(u"SIGLAESTADOFAVORECIDO").SetAsString(QStringLiteral("SP"));
    EXPECT_EQ(modulo.Ed().Mask(QStringLiteral("INSCRESTADUAL")), QString());
    EXPECT_EQ(gnre.ChaveConfigEstado(), QStringLiteral("SP"));

    const auto lista = acoesDoPrograma();
    const TnAction* acao = lista->FindAction(QStringLiteral("actTVorbDMGNREstadual"));
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), QStringLiteral("30 Impostos\\20 Estaduais\\320 GNRE"));
    EXPECT_EQ(acao->MenuIndex(), 10);
    EXPECT_TRUE(acao->CriarHTTP());
    EXPECT_EQ(acao->VerificaSelecao(),
              QStringLiteral("CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"));
    const TnAction* consulta = lista->FindAction(QStringLiteral("actTVorbDCGNREstadual"));
    ASSERT_NE(consulta, nullptr);
    EXPECT_FALSE(consulta->CriarMenu());
}

}  // namespace
