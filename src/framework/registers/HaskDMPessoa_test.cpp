#include "framework/registers/HaskDMPessoa.h"

#include "framework/app/RegistroClasses.h"
#include "testing/CadastroTeste_test.h"
#include "testing/RespostasDialogo.h"

// A document's person field, typed as the books type it (the rows stay in memory).
class TTesteNotaPessoa : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        RegistrarHandler(QStringLiteral("nClientDataSetCODIGOPESSOASetText"),
                         TnHandlerSetText(Trusksfuncoes_u::CODIGOPESSOASetText));
    }
};
VORB_REGISTRAR_CLASSE(TTesteNotaPessoa)

namespace {

const RegistroDescricaoModulo descricaoNota("TTesteNotaPessoa", [](DescricaoModulo& d) {
    d.inteiro(QStringLiteral("CODIGOPESSOA"))
        .Dicionario(QStringLiteral("CODIGOPESSOA"))
        .OnSetText(QStringLiteral("nClientDataSetCODIGOPESSOASetText"));
});

class CadastroPessoa : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        pessoas = &abrir(QStringLiteral("THaskDMPessoa"));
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
    preencher(QStringLiteral("ALFA COMERCIO LTDA"), 2, QStringLiteral("11222333000181"), QStringLiteral("SP"),
              QStringLiteral("110.042.490.114"));
    cds().Post();
    preencher(QStringLiteral("JOSE DA SILVA"), 1, QStringLiteral("529.982.247-25"),
              QStringLiteral("rio de janeiro"), QStringLiteral("isento"));
    campo(u"PRODUTRURAL").SetAsString(QStringLiteral("1"));
    EXPECT_TRUE(pessoas->EdEnabledField(QStringLiteral("INSCRPROD")));
    campo(u"INSCRPROD").SetText(QStringLiteral("99.999.99-3"));
    campo(u"CEPENDERPESSOA").SetText(QStringLiteral("20040-002"));
    cds().Post();
    preencher(QStringLiteral("ACME INC"), 2, QStringLiteral("11222333000181"), QStringLiteral("EX"));
    campo(u"TIPOINSCR").SetAsInteger(4);
    EXPECT_FALSE(pessoas->EdEnabledField(QStringLiteral("INSCRFEDERAL")));
    EXPECT_TRUE(campo(u"INSCRFEDERAL").IsNull());
    cds().Post();

    const QString colunas = QStringLiteral("CODIGOPESSOA;INSCRFEDERAL;SIGLAESTADO;INSCRESTAD;INSCRPROD");
    EXPECT_EQ(gravado(QStringLiteral("PESSOA"), colunas, QStringLiteral("NOMEPESSOA = 'ALFA COMERCIO LTDA'")),
              QVariant(QVariantList{1, QStringLiteral("11.222.333/0001-81"), QStringLiteral("SP"),
                                    QStringLiteral("110042490114"), QVariant()}));
    EXPECT_EQ(gravado(QStringLiteral("PESSOA"), colunas, QStringLiteral("NOMEPESSOA = 'JOSE DA SILVA'")),
              QVariant(QVariantList{2, QStringLiteral("529.982.247-25"), QStringLiteral("RJ"),
                                    QStringLiteral("ISENTO"), QStringLiteral("99999993")}));
    EXPECT_EQ(gravado(QStringLiteral("PESSOA"), colunas, QStringLiteral("NOMEPESSOA = 'ACME INC'")),
              QVariant(QVariantList{3, QVariant(), QStringLiteral("EX"), QVariant(), QVariant()}));
    EXPECT_EQ(pessoas->EdFindValueDataSetLookup(QStringLiteral("SIGLAESTADO"), QStringLiteral("NOMEESTADO")),
              QVariant(QStringLiteral("Exterior")));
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
        {1,
         QStringLiteral("529.982.247-24"),
         QStringLiteral("SP"),
         {},
         QStringLiteral("INSCRFEDERAL"),
         QStringLiteral("O CPF 529.982.247-24 não é válido")},
        {2, {}, QStringLiteral("SP"), {}, QStringLiteral("INSCRFEDERAL"), QStringLiteral("Informe o CNPJ.")},
        {2, QStringLiteral("11222333000181"), QStringLiteral("MG"), QStringLiteral("062.307.904/0082"),
         QStringLiteral("INSCRESTAD"), QStringLiteral("não é válida para MG")},
        {2, QStringLiteral("11222333000181"), QStringLiteral("RS"), QStringLiteral("224365879"),
         QStringLiteral("INSCRESTAD"), QStringLiteral("de RS deve ter 10 dígitos")},
        {4,
         {},
         QStringLiteral("SP"),
         {},
         QStringLiteral("SIGLAESTADO"),
         QStringLiteral("estado estrangeiro")},
        {2,
         QStringLiteral("11222333000181"),
         QStringLiteral("EX"),
         {},
         QStringLiteral("SIGLAESTADO"),
         QStringLiteral("Outros (exterior)")},
        {5, {}, QStringLiteral("SP"), {}, QStringLiteral("TIPOINSCR"), QStringLiteral("tipo de inscrição")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.trecho.toStdString());
        preencher(QStringLiteral("PESSOA"), caso.tipo, caso.inscricao, caso.estado, caso.inscricaoEstadual);
        const Erro erro = erroDe([&] { cds().Post(); });
        EXPECT_EQ(erro.campo, caso.campo);
        EXPECT_TRUE(erro.mensagem.contains(caso.trecho)) << erro.mensagem.toStdString();
        cds().Cancel();
    }
    // A rural producer's registration follows the state's rule too.
    preencher(QStringLiteral("PRODUTOR"), 1, QStringLiteral("52998224725"), QStringLiteral("SP"));
    campo(u"PRODUTRURAL").SetAsString(QStringLiteral("1"));
    campo(u"INSCRPROD").SetText(QStringLiteral("P-01100424.4/002"));
    EXPECT_EQ(erroDe([&] { cds().Post(); }).campo, QStringLiteral("INSCRPROD"));
    cds().Cancel();
    EXPECT_EQ(quantos(QStringLiteral("PESSOA"), QStringLiteral("CODIGOPESSOA")), 0);
}

// A second person with a registration already stored is usually a mistake: the user decides;
// where nobody can be asked (an import) it is stored.
TEST_F(CadastroPessoa, ARepeatedTaxIdIsStoredOnlyAfterTheUserConfirms) {
    preencher(QStringLiteral("ALFA COMERCIO LTDA"), 2, QStringLiteral("11222333000181"),
              QStringLiteral("SP"));
    cds().Post();
    RespostasDialogo respostas;
    const QString pergunta = QStringLiteral(
        "A inscrição federal 11.222.333/0001-81 já está cadastrada para a pessoa 1 - ALFA COMERCIO LTDA.");
    respostas.responder(QStringLiteral("Não"), pergunta);
    preencher(QStringLiteral("ALFA FILIAL"), 2, QStringLiteral("11.222.333/0001-81"), QStringLiteral("SP"));
    EXPECT_THROW(cds().Post(), EnAbort);
    EXPECT_EQ(cds().State(), dsInsert);
    respostas.responder(QStringLiteral("Sim"), pergunta);
    cds().Post();
    EXPECT_EQ(quantos(QStringLiteral("PESSOA"), QStringLiteral("CODIGOPESSOA")), 2);

    pessoas->SetImportacao(true);
    preencher(QStringLiteral("ALFA IMPORTADA"), 2, QStringLiteral("11.222.333/0001-81"),
              QStringLiteral("SP"));
    cds().Post();
    EXPECT_EQ(quantos(QStringLiteral("PESSOA"), QStringLiteral("CODIGOPESSOA")), 3);
    EXPECT_EQ(respostas.perguntas().size(), 2);
}

TEST_F(CadastroPessoa, ADocumentsPersonIsFoundByItsTaxIdWithOrWithoutPunctuation) {
    preencher(QStringLiteral("ALFA COMERCIO LTDA"), 2, QStringLiteral("11222333000181"),
              QStringLiteral("SP"));
    cds().Post();
    preencher(QStringLiteral("JOSE DA SILVA"), 1, QStringLiteral("52998224725"), QStringLiteral("RJ"));
    cds().Post();
    pessoas->SetImportacao(true);  // the second ALFA is meant
    preencher(QStringLiteral("BETA LTDA"), 2, QStringLiteral("33000167000101"), QStringLiteral("SP"));
    cds().Post();
    preencher(QStringLiteral("BETA FILIAL"), 2, QStringLiteral("33000167000101"), QStringLiteral("SP"));
    cds().Post();

    TnDMClientDataSet& nota = abrir(QStringLiteral("TTesteNotaPessoa"));
    nota.nClientDataSet().Append();
    TnField& pessoa = nota.nClientDataSet().FieldByName(u"CODIGOPESSOA");
    struct Caso {
        QString digitado;
        int codigo;  // 0: refused
        QString trecho;
    };
    const Caso casos[] = {
        {QStringLiteral("52998224725"), 2, {}},
        {QStringLiteral("529.982.247-25"), 2, {}},
        {QStringLiteral("11.222.333/0001-81"), 1, {}},
        {QStringLiteral("jose"), 2, {}},
        {QStringLiteral("1"), 1, {}},
        {QStringLiteral("33000167000101"), 0,
         QStringLiteral("Há 2 pessoas com a inscrição federal 33.000.167/0001-01")},
        {QStringLiteral("111.444.777-35"), 0,
         QStringLiteral("Nenhuma pessoa com a inscrição federal 111.444.777-35")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        pessoa.Clear();
        const Erro erro = erroDe([&] { pessoa.SetText(caso.digitado); });
        if (caso.codigo) {
            EXPECT_EQ(erro.mensagem.toStdString(), "");
            EXPECT_EQ(pessoa.AsInteger(), caso.codigo);
        } else {
            EXPECT_EQ(erro.campo, QStringLiteral("CODIGOPESSOA"));
            EXPECT_TRUE(erro.mensagem.contains(caso.trecho)) << erro.mensagem.toStdString();
        }
    }
    pessoa.SetText(QStringLiteral("11222333000181"));
    EXPECT_EQ(nota.EdFindValueDataSetLookup(QStringLiteral("CODIGOPESSOA"), QStringLiteral("NOMEPESSOA")),
              QVariant(QStringLiteral("ALFA COMERCIO LTDA")));
    nota.nClientDataSet().Cancel();
}

}  // namespace
