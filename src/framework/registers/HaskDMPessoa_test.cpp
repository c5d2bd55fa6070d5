#include "framework/registers/HaskDMPessoa.h"

#include "framework/app/RegistroClasses.h"
#include "testing/CadastroTeste_test.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

// A document's person field, typed as the books type it (the rows stay in memory).
class TTesteNotaPessoa : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        RegistrarHandler(u"nClientDataSetCODIGOPESSOASetText"_s,
                         TnHandlerSetText(Trusksfuncoes_u::CODIGOPESSOASetText));
    }
};
VORB_REGISTRAR_CLASSE(TTesteNotaPessoa)

namespace {

const RegistroDescricaoModulo descricaoNota("TTesteNotaPessoa", [](DescricaoModulo& d) {
    d.inteiro(u"CODIGOPESSOA"_s)
        .Dicionario(u"CODIGOPESSOA"_s)
        .OnSetText(u"nClientDataSetCODIGOPESSOASetText"_s);
});

class CadastroPessoa : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        pessoas = &abrir(u"THaskDMPessoa"_s);
    }
    TnClientDataSet& cds() { return pessoas->nClientDataSet(); }
    TnField& campo(const char16_t* nome) { return cds().FieldByName(QStringView(nome)); }

    // A person typed as a user would; not posted.
    void preencher(const QString& nome, int tipo, const QString& inscricao, const QString& estado,
                   const QString& inscricaoEstadual = QString()) {
        cds().Append();
        campo(u"NOMEPESSOA").SetAsString(nome);
        campo(u"TIPOINSCR").SetAsInteger(tipo);
        campo(u"INSCRFEDERAL").SetText(inscricao);
        campo(u"SIGLAESTADO").SetText(estado);
        campo(u"INSCRESTAD").SetText(inscricaoEstadual);
    }

    TnDMClientDataSet* pessoas = nullptr;
};

TEST_F(CadastroPessoa, EachKindOfPersonIsKeptWithItsRegistrationsInTheirForm) {
    preencher(u"ALFA COMERCIO LTDA"_s, 2, u"11222333000181"_s, u"SP"_s, u"110.042.490.114"_s);
    cds().Post();
    preencher(u"JOSE DA SILVA"_s, 1, u"529.982.247-25"_s, u"rio de janeiro"_s, u"isento"_s);
    campo(u"PRODUTRURAL").SetAsString(u"1"_s);
    EXPECT_TRUE(pessoas->EdEnabledField(u"INSCRPROD"_s));
    campo(u"INSCRPROD").SetText(u"99.999.99-3"_s);
    campo(u"CEPENDERPESSOA").SetText(u"20040-002"_s);
    cds().Post();
    preencher(u"ACME INC"_s, 2, u"11222333000181"_s, u"EX"_s);
    campo(u"TIPOINSCR").SetAsInteger(4);
    EXPECT_FALSE(pessoas->EdEnabledField(u"INSCRFEDERAL"_s));
    EXPECT_TRUE(campo(u"INSCRFEDERAL").IsNull());
    cds().Post();

    const QString colunas = u"CODIGOPESSOA;INSCRFEDERAL;SIGLAESTADO;INSCRESTAD;INSCRPROD"_s;
    EXPECT_EQ(gravado(u"PESSOA"_s, colunas, u"NOMEPESSOA = 'ALFA COMERCIO LTDA'"_s),
              QVariant(QVariantList{1, u"11.222.333/0001-81"_s, u"SP"_s, u"110042490114"_s, QVariant()}));
    EXPECT_EQ(gravado(u"PESSOA"_s, colunas, u"NOMEPESSOA = 'JOSE DA SILVA'"_s),
              QVariant(QVariantList{2, u"529.982.247-25"_s, u"RJ"_s, u"ISENTO"_s, u"99999993"_s}));
    EXPECT_EQ(gravado(u"PESSOA"_s, colunas, u"NOMEPESSOA = 'ACME INC'"_s),
              QVariant(QVariantList{3, QVariant(), u"EX"_s, QVariant(), QVariant()}));
    EXPECT_EQ(pessoas->EdFindValueDataSetLookup(u"SIGLAESTADO"_s, u"NOMEESTADO"_s), QVariant(u"Exterior"_s));
}

TEST_F(CadastroPessoa, BadInputIsRefusedNamingTheFieldAndNothingIsStored) {
    struct Caso {
        int tipo;
        QString inscricao;
        QString estado;
        QString inscricaoEstadual;
        QString campo;
        QString trecho;
    };
    const Caso casos[] = {
        {1, u"529.982.247-24"_s, u"SP"_s, {}, u"INSCRFEDERAL"_s, u"O CPF 529.982.247-24 não é válido"_s},
        {2, {}, u"SP"_s, {}, u"INSCRFEDERAL"_s, u"Informe o CNPJ."_s},
        {2, u"11222333000181"_s, u"MG"_s, u"062.307.904/0082"_s, u"INSCRESTAD"_s, u"não é válida para MG"_s},
        {2, u"11222333000181"_s, u"RS"_s, u"224365879"_s, u"INSCRESTAD"_s, u"de RS deve ter 10 dígitos"_s},
        {4, {}, u"SP"_s, {}, u"SIGLAESTADO"_s, u"estado estrangeiro"_s},
        {2, u"11222333000181"_s, u"EX"_s, {}, u"SIGLAESTADO"_s, u"Outros (exterior)"_s},
        {5, {}, u"SP"_s, {}, u"TIPOINSCR"_s, u"tipo de inscrição"_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.trecho.toStdString());
        preencher(u"PESSOA"_s, caso.tipo, caso.inscricao, caso.estado, caso.inscricaoEstadual);
        const Erro erro = erroDe([&] { cds().Post(); });
        EXPECT_EQ(erro.campo, caso.campo);
        EXPECT_TRUE(erro.mensagem.contains(caso.trecho)) << erro.mensagem.toStdString();
        cds().Cancel();
    }
    // A rural producer's registration follows the state's rule too.
    preencher(u"PRODUTOR"_s, 1, u"52998224725"_s, u"SP"_s);
    campo(u"PRODUTRURAL").SetAsString(u"1"_s);
    campo(u"INSCRPROD").SetText(u"P-01100424.4/002"_s);
    EXPECT_EQ(erroDe([&] { cds().Post(); }).campo, u"INSCRPROD"_s);
    cds().Cancel();
    EXPECT_EQ(quantos(u"PESSOA"_s, u"CODIGOPESSOA"_s), 0);
}

// A second person with a registration already stored is usually a mistake: the user decides;
// where nobody can be asked (an import) it is stored.
TEST_F(CadastroPessoa, ARepeatedTaxIdIsStoredOnlyAfterTheUserConfirms) {
    preencher(u"ALFA COMERCIO LTDA"_s, 2, u"11222333000181"_s, u"SP"_s);
    cds().Post();
    RespostasDialogo respostas;
    const QString pergunta =
        u"A inscrição federal 11.222.333/0001-81 já está cadastrada para a pessoa 1 - ALFA COMERCIO LTDA."_s;
    respostas.responder(u"Não"_s, pergunta);
    preencher(u"ALFA FILIAL"_s, 2, u"11.222.333/0001-81"_s, u"SP"_s);
    EXPECT_THROW(cds().Post(), EnAbort);
    EXPECT_EQ(cds().State(), dsInsert);
    respostas.responder(u"Sim"_s, pergunta);
    cds().Post();
    EXPECT_EQ(quantos(u"PESSOA"_s, u"CODIGOPESSOA"_s), 2);

    pessoas->SetImportacao(true);
    preencher(u"ALFA IMPORTADA"_s, 2, u"11.222.333/0001-81"_s, u"SP"_s);
    cds().Post();
    EXPECT_EQ(quantos(u"PESSOA"_s, u"CODIGOPESSOA"_s), 3);
    EXPECT_EQ(respostas.perguntas().size(), 2);
}

TEST_F(CadastroPessoa, ADocumentsPersonIsFoundByItsTaxIdWithOrWithoutPunctuation) {
    preencher(u"ALFA COMERCIO LTDA"_s, 2, u"11222333000181"_s, u"SP"_s);
    cds().Post();
    preencher(u"JOSE DA SILVA"_s, 1, u"52998224725"_s, u"RJ"_s);
    cds().Post();
    pessoas->SetImportacao(true);  // the second ALFA is meant
    preencher(u"BETA LTDA"_s, 2, u"33000167000101"_s, u"SP"_s);
    cds().Post();
    preencher(u"BETA FILIAL"_s, 2, u"33000167000101"_s, u"SP"_s);
    cds().Post();

    TnDMClientDataSet& nota = abrir(u"TTesteNotaPessoa"_s);
    nota.nClientDataSet().Append();
    TnField& pessoa = nota.nClientDataSet().FieldByName(u"CODIGOPESSOA");
    struct Caso {
        QString digitado;
        int codigo;  // 0: refused
        QString trecho;
    };
    const Caso casos[] = {
        {u"52998224725"_s, 2, {}},
        {u"529.982.247-25"_s, 2, {}},
        {u"11.222.333/0001-81"_s, 1, {}},
        {u"jose"_s, 2, {}},
        {u"1"_s, 1, {}},
        {u"33000167000101"_s, 0, u"Há 2 pessoas com a inscrição federal 33.000.167/0001-01"_s},
        {u"111.444.777-35"_s, 0, u"Nenhuma pessoa com a inscrição federal 111.444.777-35"_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        pessoa.Clear();
        const Erro erro = erroDe([&] { pessoa.SetText(caso.digitado); });
        if (caso.codigo) {
            EXPECT_EQ(erro.mensagem.toStdString(), "");
            EXPECT_EQ(pessoa.AsInteger(), caso.codigo);
        } else {
            EXPECT_EQ(erro.campo, u"CODIGOPESSOA"_s);
            EXPECT_TRUE(erro.mensagem.contains(caso.trecho)) << erro.mensagem.toStdString();
        }
    }
    pessoa.SetText(u"11222333000181"_s);
    EXPECT_EQ(nota.EdFindValueDataSetLookup(u"CODIGOPESSOA"_s, u"NOMEPESSOA"_s),
              QVariant(u"ALFA COMERCIO LTDA"_s));
    nota.nClientDataSet().Cancel();
}

}  // namespace
