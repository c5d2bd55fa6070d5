#include "framework/registers/HaskDMEstab.h"

#include <QDate>

#include "framework/fiscal/ControleEstab.h"
#include "testing/CadastroTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class CadastroEstab : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        inserirEmpresa(1, u"ALFA COMERCIO LTDA"_s, u"11.222.333/0001-81"_s);
        inserirMunicipio(u"SC"_s, 1, u"Florianópolis"_s);
        inserirMunicipio(u"SC"_s, 2, u"Joinville"_s);
        nDMSelecao().DefinirEmpresa(1);
        estabs = &abrir(u"THaskDMEstab"_s);
    }
    TnClientDataSet& cds() { return estabs->nClientDataSet(); }
    TnField& campo(const char16_t* nome) { return cds().FieldByName(QStringView(nome)); }

    // A valid head office in Florianópolis, typed as a user would; not posted.
    void preencherMatriz() {
        cds().Append();
        campo(u"NOMEESTAB").SetAsString(u"ALFA COMERCIO LTDA - MATRIZ"_s);
        campo(u"INSCRFEDERAL").SetText(u"11222333000181"_s);
        campo(u"SIGLAESTADO").SetText(u"santa catarina"_s);
        campo(u"CODIGOMUNIC").SetText(u"flori"_s);
        campo(u"INSCRESTAD").SetText(u"251.040.852"_s);
        campo(u"CEPENDERESTAB").SetText(u"88010-000"_s);
    }

    TnDMClientDataSet* estabs = nullptr;
};

TEST_F(CadastroEstab, AnEstablishmentTakesTheSelectedCompanyItsNextCodeAndItsLinks) {
    preencherMatriz();
    EXPECT_EQ(campo(u"CODIGOEMPRESA").AsInteger(), 1);
    EXPECT_EQ(campo(u"SIGLAESTADO").AsString(), u"SC"_s);
    EXPECT_EQ(campo(u"CODIGOMUNIC").AsInteger(), 1);
    EXPECT_EQ(campo(u"INSCRFEDERAL").AsString(), u"11.222.333/0001-81"_s);
    EXPECT_EQ(campo(u"INSCRESTAD").AsString(), u"251040852"_s);
    cds().Post();
    EXPECT_EQ(campo(u"CODIGOESTAB").AsInteger(), 1);
    EXPECT_EQ(estabs->EdFindValueDataSetLookup(u"CODIGOEMPRESA"_s, u"NOMEEMPRESA"_s),
              QVariant(u"ALFA COMERCIO LTDA"_s));
    EXPECT_EQ(estabs->EdFindValueDataSetLookup(u"CODIGOMUNIC"_s, u"NOMEMUNIC"_s),
              QVariant(u"Florianópolis"_s));

    cds().Append();
    campo(u"NOMEESTAB").SetAsString(u"ALFA COMERCIO LTDA - FILIAL"_s);
    campo(u"APELIDOESTAB").SetAsString(u"Filial Joinville"_s);
    campo(u"INSCRFEDERAL").SetText(u"11.222.333/0002-62"_s);
    campo(u"SIGLAESTADO").SetText(u"SC"_s);
    campo(u"CODIGOMUNIC").SetText(u"Joinville"_s);
    campo(u"INSCRESTAD").SetText(u"isento"_s);
    cds().Post();
    EXPECT_EQ(
        gravado(u"ESTAB"_s, u"CODIGOESTAB;CODIGOMUNIC;INSCRESTAD;CEPENDERESTAB;SOCIEDADECONTAPARTICIPACAO"_s,
                u"NOMEESTAB like '%FILIAL'"_s),
        QVariant(QVariantList{2, 2, u"ISENTO"_s, QVariant(), u"0"_s}));
    EXPECT_EQ(gravado(u"ESTAB"_s, u"CEPENDERESTAB"_s, u"CODIGOESTAB = 1"_s), QVariant(u"88010000"_s));

    TnDMClientDataSet& consulta = abrir(u"HaskDCEstab"_s);
    EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 2);

    // The configuration cache read before an edit sees the stored row after it.
    EXPECT_EQ(ControleEstab().AsString(1, 2, u"APELIDOESTAB"_s), u"Filial Joinville"_s);
    cds().Edit();
    campo(u"APELIDOESTAB").SetAsString(u"Joinville Centro"_s);
    cds().Post();
    EXPECT_EQ(ControleEstab().AsString(1, 2, u"APELIDOESTAB"_s), u"Joinville Centro"_s);
}

TEST_F(CadastroEstab, BadInputIsRefusedNamingTheFieldAndNothingIsStored) {
    struct Caso {
        QString campo;
        std::function<void()> alterar;
        QString trecho;
    };
    const Caso casos[] = {
        {u"INSCRFEDERAL"_s, [this] { campo(u"INSCRFEDERAL").SetText(u"11.222.333/0001-82"_s); },
         u"dígitos verificadores não conferem"_s},
        {u"INSCRFEDERAL"_s, [this] { campo(u"INSCRFEDERAL").Clear(); }, u"Informe o CNPJ."_s},
        {u"INSCRFEDERAL"_s, [this] { campo(u"INSCRFEDERAL").SetText(u"33.000.167/0001-01"_s); },
         u"raiz do CNPJ da empresa (11.222.333)"_s},
        {u"INSCRESTAD"_s, [this] { campo(u"INSCRESTAD").SetText(u"251.040.853"_s); },
         u"não é válida para SC"_s},
        {u"INSCRESTAD"_s, [this] { campo(u"INSCRESTAD").SetText(u"1234"_s); }, u"deve ter 9 dígitos"_s},
        {u"CODIGOEMPRESA"_s, [this] { campo(u"CODIGOEMPRESA").SetAsInteger(5); },
         u"A empresa 5 não está cadastrada."_s},
        {u"SIGLAESTADO"_s, [this] { campo(u"SIGLAESTADO").SetAsString(u"ZZ"_s); },
         u"O estado \"ZZ\" não está cadastrado."_s},
        {u"CODIGOMUNIC"_s, [this] { campo(u"CODIGOMUNIC").SetAsInteger(99); },
         u"O município 99 não está cadastrado no estado SC."_s},
        {u"CEPENDERESTAB"_s, [this] { campo(u"CEPENDERESTAB").SetText(u"880-1"_s); },
         u"O CEP deve ter 8 dígitos"_s},
        {u"DATAENCERATIV"_s,
         [this] {
             campo(u"DATAINICIOATIV").SetAsDate(QDate(2024, 3, 1));
             campo(u"DATAENCERATIV").SetAsDate(QDate(2024, 2, 29));
         },
         u"anterior ao início"_s},
        {u"INSCRICAOSCP"_s, [this] { campo(u"SOCIEDADECONTAPARTICIPACAO").SetAsString(u"1"_s); },
         u"obrigatório"_s},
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
    EXPECT_EQ(quantos(u"ESTAB"_s, u"CODIGOESTAB"_s), 0);

    // What a user types into a link is refused at once when it matches nothing.
    cds().Append();
    const Erro erro = erroDe([&] { campo(u"SIGLAESTADO").SetText(u"Xanadu"_s); });
    EXPECT_EQ(erro.campo, u"SIGLAESTADO"_s);
    cds().Cancel();
}

}  // namespace
