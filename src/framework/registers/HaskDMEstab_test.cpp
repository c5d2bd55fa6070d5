#include "framework/registers/HaskDMEstab.h"

#include <QDate>

#include "framework/fiscal/ControleEstab.h"
#include "testing/CadastroTeste_test.h"

namespace {

class CadastroEstab : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        inserirEmpresa(1, QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("11.222.333/0001-81"));
        inserirMunicipio(QStringLiteral("SC"), 1, QStringLiteral("Florianópolis"));
        inserirMunicipio(QStringLiteral("SC"), 2, QStringLiteral("Joinville"));
        nDMSelecao().DefinirEmpresa(1);
        estabs = &abrir(QStringLiteral("THaskDMEstab"));
    }
    TnClientDataSet& cds() { return estabs->nClientDataSet(); }
    TnField& campo(const char16_t* nome) { return cds().FieldByName(QStringView(nome)); }

    // A valid head office in Florianópolis, typed as a user would; not posted.
    void preencherMatriz() {
        cds().Append();
        campo(u"NOMEESTAB").SetAsString(QStringLiteral("ALFA COMERCIO LTDA - MATRIZ"));
        campo(u"INSCRFEDERAL").SetText(QStringLiteral("11222333000181"));
        campo(u"SIGLAESTADO").SetText(QStringLiteral("santa catarina"));
        campo(u"CODIGOMUNIC").SetText(QStringLiteral("flori"));
        campo(u"INSCRESTAD").SetText(QStringLiteral("251.040.852"));
        campo(u"CEPENDERESTAB").SetText(QStringLiteral("88010-000"));
    }

    TnDMClientDataSet* estabs = nullptr;
};

TEST_F(CadastroEstab, AnEstablishmentTakesTheSelectedCompanyItsNextCodeAndItsLinks) {
    preencherMatriz();
    EXPECT_EQ(campo(u"CODIGOEMPRESA").AsInteger(), 1);
    EXPECT_EQ(campo(u"SIGLAESTADO").AsString(), QStringLiteral("SC"));
    EXPECT_EQ(campo(u"CODIGOMUNIC").AsInteger(), 1);
    EXPECT_EQ(campo(u"INSCRFEDERAL").AsString(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(campo(u"INSCRESTAD").AsString(), QStringLiteral("251040852"));
    cds().Post();
    EXPECT_EQ(campo(u"CODIGOESTAB").AsInteger(), 1);
    EXPECT_EQ(
        estabs->EdFindValueDataSetLookup(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("NOMEEMPRESA")),
        QVariant(QStringLiteral("ALFA COMERCIO LTDA")));
    EXPECT_EQ(estabs->EdFindValueDataSetLookup(QStringLiteral("CODIGOMUNIC"), QStringLiteral("NOMEMUNIC")),
              QVariant(QStringLiteral("Florianópolis")));

    cds().Append();
    campo(u"NOMEESTAB").SetAsString(QStringLiteral("ALFA COMERCIO LTDA - FILIAL"));
    campo(u"APELIDOESTAB").SetAsString(QStringLiteral("Filial Joinville"));
    campo(u"INSCRFEDERAL").SetText(QStringLiteral("11.222.333/0002-62"));
    campo(u"SIGLAESTADO").SetText(QStringLiteral("SC"));
    campo(u"CODIGOMUNIC").SetText(QStringLiteral("Joinville"));
    campo(u"INSCRESTAD").SetText(QStringLiteral("isento"));
    cds().Post();
    EXPECT_EQ(
        gravado(QStringLiteral("ESTAB"),
                QStringLiteral("CODIGOESTAB;CODIGOMUNIC;INSCRESTAD;CEPENDERESTAB;SOCIEDADECONTAPARTICIPACAO"),
                QStringLiteral("NOMEESTAB like '%FILIAL'")),
        QVariant(QVariantList{2, 2, QStringLiteral("ISENTO"), QVariant(), QStringLiteral("0")}));
    EXPECT_EQ(
        gravado(QStringLiteral("ESTAB"), QStringLiteral("CEPENDERESTAB"), QStringLiteral("CODIGOESTAB = 1")),
        QVariant(QStringLiteral("88010000")));

    TnDMClientDataSet& consulta = abrir(QStringLiteral("HaskDCEstab"));
    EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 2);

    // The configuration cache read before an edit sees the stored row after it.
    EXPECT_EQ(ControleEstab().AsString(1, 2, QStringLiteral("APELIDOESTAB")),
              QStringLiteral("Filial Joinville"));
    cds().Edit();
    campo(u"APELIDOESTAB").SetAsString(QStringLiteral("Joinville Centro"));
    cds().Post();
    EXPECT_EQ(ControleEstab().AsString(1, 2, QStringLiteral("APELIDOESTAB")),
              QStringLiteral("Joinville Centro"));
}

TEST_F(CadastroEstab, BadInputIsRefusedNamingTheFieldAndNothingIsStored) {
    struct Caso {
        QString campo;
        std::function<void()> alterar;
        QString trecho;
    };
    const Caso casos[] = {
        {QStringLiteral("INSCRFEDERAL"),
         [this] { campo(u"INSCRFEDERAL").SetText(QStringLiteral("11.222.333/0001-82")); },
         QStringLiteral("dígitos verificadores não conferem")},
        {QStringLiteral("INSCRFEDERAL"), [this] { campo(u"INSCRFEDERAL").Clear(); },
         QStringLiteral("Informe o CNPJ.")},
        {QStringLiteral("INSCRFEDERAL"),
         [this] { campo(u"INSCRFEDERAL").SetText(QStringLiteral("33.000.167/0001-01")); },
         QStringLiteral("raiz do CNPJ da empresa (11.222.333)")},
        {QStringLiteral("INSCRESTAD"),
         [this] { campo(u"INSCRESTAD").SetText(QStringLiteral("251.040.853")); },
         QStringLiteral("não é válida para SC")},
        {QStringLiteral("INSCRESTAD"), [this] { campo(u"INSCRESTAD").SetText(QStringLiteral("1234")); },
         QStringLiteral("deve ter 9 dígitos")},
        {QStringLiteral("CODIGOEMPRESA"), [this] { campo(u"CODIGOEMPRESA").SetAsInteger(5); },
         QStringLiteral("A empresa 5 não está cadastrada.")},
        {QStringLiteral("SIGLAESTADO"), [this] { campo(u"SIGLAESTADO").SetAsString(QStringLiteral("ZZ")); },
         QStringLiteral("O estado \"ZZ\" não está cadastrado.")},
        {QStringLiteral("CODIGOMUNIC"), [this] { campo(u"CODIGOMUNIC").SetAsInteger(99); },
         QStringLiteral("O município 99 não está cadastrado no estado SC.")},
        {QStringLiteral("CEPENDERESTAB"),
         [this] { campo(u"CEPENDERESTAB").SetText(QStringLiteral("880-1")); },
         QStringLiteral("O CEP deve ter 8 dígitos")},
        {QStringLiteral("DATAENCERATIV"),
         [this] {
             campo(u"DATAINICIOATIV").SetAsDate(QDate(2024, 3, 1));
             campo(u"DATAENCERATIV").SetAsDate(QDate(2024, 2, 29));
         },
         QStringLiteral("anterior ao início")},
        {QStringLiteral("INSCRICAOSCP"),
         [this] { campo(u"SOCIEDADECONTAPARTICIPACAO").SetAsString(QStringLiteral("1")); },
         QStringLiteral("obrigatório")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.trecho.toStdString());
        preencherMatriz();
        caso.alterar();
        const Erro erro = erroDe([&] { cds().Post(); });
        EXPECT_EQ(erro.campo, caso.campo);
        EXPECT_TRUE(erro.mensagem.contains(caso.trecho)) << erro.mensagem.toStdString();
        cds().Cancel();
    }
    EXPECT_EQ(quantos(QStringLiteral("ESTAB"), QStringLiteral("CODIGOESTAB")), 0);

    // What a user types into a link is refused at once when it matches nothing.
    cds().Append();
    const Erro erro = erroDe([&] { campo(u"SIGLAESTADO").SetText(QStringLiteral("Xanadu")); });
    EXPECT_EQ(erro.campo, QStringLiteral("SIGLAESTADO"));
    cds().Cancel();
}

}  // namespace
