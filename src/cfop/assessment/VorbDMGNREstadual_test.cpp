#include "cfop/assessment/VorbDMGNREstadual.h"

#include <gtest/gtest.h>

#include <QDate>

#include "cfop/assessment/ApuracaoTeste_test.h"
#include "framework/registers/ValidacaoDocumento.h"

using namespace Qt::StringLiterals;

namespace {

const QString cnpjEstab = u"11.222.333/0001-81"_s;
const int impostoGNRE = 100099;  // group 2.99
const int impostoIPI = 1000;     // group 1.03

class GuiaGNRE : public ApuracaoTeste {
  protected:
    void SetUp() override {
        ApuracaoTeste::SetUp();
        inserirEmpresa(1, u"Alfa"_s);
        inserirEstab(1, 1, u"Matriz"_s, u"SC"_s);
        executar(u"update ESTAB set INSCRFEDERAL = '%1', INSCRESTAD = 'ISENTO'"_s.arg(cnpjEstab));
        executar(
            u"insert into IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, "
            "CODIGOGRUPOIMPOSTO) values (%1, 1, 'ICMS ST outra UF', '2.99')"_s.arg(impostoGNRE));
        executar(
            u"insert into IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, "
            "CODIGOGRUPOIMPOSTO) values (%1, 1, 'IPI', '1.03')"_s.arg(impostoIPI));
        nDMSelecao().DefinirEmpresa(1);
        nDMSelecao().DefinirEstab(1);
        nDMSelecao().DefinirPeriodo(QDate(2024, 3, 1), QDate(2024, 3, 31));
    }

    TnDMClientDataSet& guias() { return abrir(u"TVorbDMGNREstadual"_s); }

    // A complete guide of that tax, in insert, not posted.
    static TnClientDataSet& nova(TnDMClientDataSet& modulo, int imposto, double valor = 150.75) {
        TnClientDataSet& cds = modulo.nClientDataSet();
        cds.Append();
        cds.FieldByName(u"INSCRFEDERAL").SetAsString(cnpjEstab);
        cds.FieldByName(u"SIGLAESTADO").SetAsString(u"SC"_s);
        cds.FieldByName(u"SIGLAESTADOFAVORECIDO").SetAsString(u"PR"_s);
        cds.FieldByName(u"INSCRESTADUAL").SetAsString(u"ISENTO"_s);
        cds.FieldByName(u"CODIGOIMPOSTO").SetAsInteger(imposto);
        cds.FieldByName(u"VARIACAOIMPOSTO").SetAsInteger(1);
        cds.FieldByName(u"DATALCTOFIS").SetAsDate(QDate(2024, 3, 10));
        cds.FieldByName(u"VALORGNRE").SetAsFloat(valor);
        cds.FieldByName(u"DATAVENCIMENTO").SetAsDate(QDate(2024, 4, 9));
        cds.FieldByName(u"COMPETFATOGERADOR").SetAsDate(QDate(2024, 3, 1));
        return cds;
    }

    static int quantosDebitos() { return quantos(u"DEBITOESTADUAL"_s, u"CHAVEDEBITOEST"_s); }
};

// A guide of group 2.99 records its open debt; a change replaces it with a new key, a delete
// removes it.
TEST_F(GuiaGNRE, AGuideOfTheStateGroupRecordsItsDebtAndReplacesItWhenChanged) {
    TnDMClientDataSet& modulo = guias();
    TnClientDataSet& cds = nova(modulo, impostoGNRE);
    cds.Post();
    EXPECT_EQ(cds.FieldByName(u"SEQ").AsInteger(), 1);
    ASSERT_EQ(quantosDebitos(), 1);
    EXPECT_EQ(gravado(u"DEBITOESTADUAL"_s,
                      u"CHAVEDEBITOEST;CODIGOEMPRESA;CODIGOESTAB;CODIGOIMPOSTO;VARIACAOIMPOSTO;"
                      "DATALCTOCTR;DATAFINAL;DATAVENCIMENTO;SITUACAODEBITO;FORMADEBITO;ORIGEMDADO;"
                      "CHAVEORIGEM"_s,
                      QString()),
              QVariant(QVariantList{1, 1, 1, impostoGNRE, 1, QDate(2024, 3, 10), QDate(2024, 3, 10),
                                    QDate(2024, 4, 9), 1, 0, 1, QVariant()}));
    EXPECT_DOUBLE_EQ(gravado(u"DEBITOESTADUAL"_s, u"VALORDEBITO"_s, QString()).toDouble(), 150.75);
    EXPECT_FALSE(gravado(u"DEBITOESTADUAL"_s, u"DATAHORADEBITO"_s, QString()).isNull());

    cds.Edit();
    cds.FieldByName(u"OBSERVACAO").SetAsString(u"Conferida"_s);
    cds.Post();
    ASSERT_EQ(quantosDebitos(), 1);
    EXPECT_EQ(gravado(u"DEBITOESTADUAL"_s, u"CODIGOIMPOSTO;DATALCTOCTR"_s, QString()),
              QVariant(QVariantList{impostoGNRE, QDate(2024, 3, 10)}));

    cds.Delete();
    EXPECT_EQ(quantosDebitos(), 0);
    EXPECT_EQ(quantos(u"GNRESTADUAL"_s, u"SEQ"_s), 0);
}

// Guides of other groups raise nothing, but still take away a debt that matches them and has no
// origin key; debts of assessments (with an origin key) stay, and an old zero value removes none.
TEST_F(GuiaGNRE, OnlyTheMatchingDebtWithoutOriginKeyGoes) {
    auto debito = [](int chave, double valor, const char* origem) {
        nDMConexao().ExecuteCommand(
            u"insert into DEBITOESTADUAL (CHAVEDEBITOEST, CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPOSTO, "
            "VARIACAOIMPOSTO, DATALCTOCTR, VALORDEBITO, DATAVENCIMENTO, SITUACAODEBITO, CHAVEORIGEM) "
            "values (:pChave, 1, 1, :pImposto, 1, :pData, :pValor, :pVencimento, 1, :pOrigem)"_s,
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
    EXPECT_EQ(gravado(u"DEBITOESTADUAL"_s, u"CHAVEORIGEM"_s, QString()), QVariant(u"FI-ICMSOE2006"_s));

    debito(3, 0, "");
    executar(
        u"insert into GNRESTADUAL (CODIGOEMPRESA, CODIGOESTAB, SEQ, INSCRFEDERAL, SIGLAESTADO, "
        "SIGLAESTADOFAVORECIDO, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOFIS, VALORGNRE, "
        "DATAVENCIMENTO, COMPETFATOGERADOR) values (1, 1, 5, '%1', 'SC', 'PR', %2, 1, "
        "'2024-03-10', 0, '2024-04-09', '2024-03-01')"_s.arg(cnpjEstab)
            .arg(impostoIPI));
    modulo.Refresh();
    ASSERT_TRUE(cds.Locate(u"SEQ"_s, 5));
    cds.Edit();
    cds.FieldByName(u"VALORGNRE").SetAsFloat(10);
    cds.Post();
    EXPECT_EQ(quantosDebitos(), 2);
}

TEST_F(GuiaGNRE, AGuideIsCheckedBeforeItIsStored) {
    const QString foraDoPeriodo =
        u"A data de lançamento está fora do período selecionado, para selecionar novo período "
        "pressione F8!\r\nO mesmo compreende de 01/03/2024 a 31/03/2024."_s;
    struct Caso {
        const char* nome;
        std::function<void(TnDMClientDataSet&, TnClientDataSet&)> alterar;
        QString campo;
        QString mensagem;
    };
    const std::vector<Caso> casos{
        {"valor zero", [](auto&, TnClientDataSet& c) { c.FieldByName(u"VALORGNRE").SetAsFloat(0); },
         u"VALORGNRE"_s, u"O valor GNRE deve ser superior a zero."_s},
        {"CNPJ",
         [](auto&, TnClientDataSet& c) { c.FieldByName(u"INSCRFEDERAL").SetAsString("11.222.333/0001-82"); },
         u"INSCRFEDERAL"_s, Truskconsts::HaskSCNPJInvalido},
        {"inscrição", [](auto&, TnClientDataSet& c) { c.FieldByName(u"INSCRESTADUAL").SetAsString("1234"); },
         u"INSCRESTADUAL"_s, Truskconsts::HaskSInscrEstadualInvalidaSintegra},
        {"fora do período na tela",
         [](TnDMClientDataSet& m, TnClientDataSet& c) {
             m.SetVisual(true);
             c.FieldByName(u"DATALCTOFIS").SetAsDate(QDate(2024, 4, 1));
         },
         u"DATALCTOFIS"_s, foraDoPeriodo},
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
    EXPECT_EQ(quantos(u"GNRESTADUAL"_s, u"SEQ"_s), 1);
}

// Entering an empty field proposes the establishment's data and the period's first day; leaving
// the CNPJ formats it and refuses a wrong one; the registration takes the favoured state's mask.
TEST_F(GuiaGNRE, TypingAssistanceProposesTheEstablishmentsData) {
    executar(u"update ESTADO set MASCINSCRESTAD = '99999999-99' where SIGLAESTADO = 'PR'"_s);
    TnDMClientDataSet& modulo = guias();
    auto& gnre = static_cast<TVorbDMGNREstadual&>(modulo);
    TnClientDataSet& cds = modulo.nClientDataSet();
    cds.Append();
    EXPECT_EQ(cds.FieldByName(u"CODIGOESTAB").AsInteger(), 1);
    for (const char* campo : {"INSCRFEDERAL", "SIGLAESTADO", "INSCRESTADUAL", "DATALCTOFIS"})
        cds.FieldByName(QString::fromLatin1(campo)).DoEnter();
    EXPECT_EQ(cds.FieldByName(u"INSCRFEDERAL").AsString(), cnpjEstab);
    EXPECT_EQ(cds.FieldByName(u"SIGLAESTADO").AsString(), u"SC"_s);
    EXPECT_EQ(cds.FieldByName(u"INSCRESTADUAL").AsString(), u"ISENTO"_s);
    EXPECT_EQ(cds.FieldByName(u"DATALCTOFIS").AsDate(), QDate(2024, 3, 1));

    // A typed value is kept.
    cds.FieldByName(u"SIGLAESTADO").SetAsString(u"PR"_s);
    cds.FieldByName(u"SIGLAESTADO").DoEnter();
    EXPECT_EQ(cds.FieldByName(u"SIGLAESTADO").AsString(), u"PR"_s);

    cds.FieldByName(u"INSCRFEDERAL").SetAsString(u"11222333000181"_s);
    cds.FieldByName(u"INSCRFEDERAL").DoExit();
    EXPECT_EQ(cds.FieldByName(u"INSCRFEDERAL").AsString(), cnpjEstab);
    cds.FieldByName(u"INSCRFEDERAL").SetAsString(u"11222333000182"_s);
    EXPECT_EQ(erroDe([&] { cds.FieldByName(u"INSCRFEDERAL").DoExit(); }).mensagem,
              Truskconsts::VorbSCNPJInvalido);

    EXPECT_EQ(modulo.Ed().Mask(u"INSCRFEDERAL"_s), u"AA.AAA.AAA/AAAA-99"_s);
    cds.FieldByName(u"SIGLAESTADOFAVORECIDO").SetAsString(u"PR"_s);
    EXPECT_EQ(modulo.Ed().Mask(u"INSCRESTADUAL"_s), u"99999999-99"_s);
    EXPECT_EQ(gnre.ChaveConfigEstado(), u"PR"_s);
    cds.FieldByName(u"SIGLAESTADOFAVORECIDO").SetAsString(u"SP"_s);
    EXPECT_EQ(modulo.Ed().Mask(u"INSCRESTADUAL"_s), QString());
    EXPECT_EQ(gnre.ChaveConfigEstado(), u"SP"_s);

    const auto lista = acoesDoPrograma();
    const TnAction* acao = lista->FindAction(u"actTVorbDMGNREstadual"_s);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), u"30 Impostos\\20 Estaduais\\320 GNRE"_s);
    EXPECT_EQ(acao->MenuIndex(), 10);
    EXPECT_TRUE(acao->CriarHTTP());
    EXPECT_EQ(acao->VerificaSelecao(),
              u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s);
    const TnAction* consulta = lista->FindAction(u"actTVorbDCGNREstadual"_s);
    ASSERT_NE(consulta, nullptr);
    EXPECT_FALSE(consulta->CriarMenu());
}

}  // namespace
