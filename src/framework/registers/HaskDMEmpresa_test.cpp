#include "framework/registers/HaskDMEmpresa.h"

#include "testing/CadastroTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

class CadastroEmpresa : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        empresas = &abrir(u"THaskDMEmpresa"_s);
    }
    TnClientDataSet& cds() { return empresas->nClientDataSet(); }
    void inserir(const QVariant& codigo, const QString& nome, const QString& inscricao = QString(),
                 int tipo = 2) {
        cds().Append();
        cds().FieldByName(u"CODIGOEMPRESA").SetValue(codigo);
        cds().FieldByName(u"NOMEEMPRESA").SetAsString(nome);
        cds().FieldByName(u"TIPOINSCR").SetAsInteger(tipo);
        cds().FieldByName(u"INSCRFEDERAL").SetText(inscricao);
        cds().Post();
    }

    TnDMClientDataSet* empresas = nullptr;
};

TEST_F(CadastroEmpresa, AnEmptyCodeIsTheNextFreeOneAndTheTaxIdIsKeptFormatted) {
    inserir(QVariant(), u"ALFA COMERCIO LTDA"_s, u"11222333000181"_s);
    EXPECT_EQ(cds().FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);
    inserir(7, u"BETA SERVICOS"_s, u"52998224725"_s, 1);
    inserir(QVariant(), u"GAMA"_s);
    EXPECT_EQ(cds().FieldByName(u"CODIGOEMPRESA").AsInteger(), 8);

    EXPECT_EQ(gravado(u"EMPRESA"_s, u"NOMEEMPRESA;INSCRFEDERAL;TIPOINSCR"_s, u"CODIGOEMPRESA = 1"_s),
              QVariant(QVariantList{u"ALFA COMERCIO LTDA"_s, u"11.222.333/0001-81"_s, 2}));
    EXPECT_EQ(gravado(u"EMPRESA"_s, u"INSCRFEDERAL"_s, u"CODIGOEMPRESA = 7"_s),
              QVariant(u"529.982.247-25"_s));
    EXPECT_FALSE(gravado(u"EMPRESA"_s, u"DATACADASTRO"_s, u"CODIGOEMPRESA = 8"_s).isNull());

    // A number typed for the wrong kind is formatted once the kind is corrected.
    cds().Append();
    cds().FieldByName(u"INSCRFEDERAL").SetText(u"123.456.789-09"_s);
    EXPECT_EQ(cds().FieldByName(u"INSCRFEDERAL").AsString(), u"123.456.789-09"_s);
    cds().FieldByName(u"TIPOINSCR").SetAsInteger(1);
    cds().FieldByName(u"INSCRFEDERAL").SetText(u"12345678909"_s);
    EXPECT_EQ(cds().FieldByName(u"INSCRFEDERAL").AsString(), u"123.456.789-09"_s);
    cds().Cancel();

    TnDMClientDataSet& consulta = abrir(u"HaskDCEmpresa"_s);
    EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
    EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 3);
}

TEST_F(CadastroEmpresa, BadInputIsRefusedNamingTheFieldAndNothingIsStored) {
    struct Caso {
        QString nome;
        int tipo;
        QString inscricao;
        QString campo;
        QString trecho;
    };
    const Caso casos[] = {
        {u"  "_s, 2, QString(), u"NOMEEMPRESA"_s, u"razão social"_s},
        {u"ALFA"_s, 2, u"11.222.333/0001-82"_s, u"INSCRFEDERAL"_s, u"dígitos verificadores"_s},
        {u"ALFA"_s, 1, u"11.222.333/0001-81"_s, u"INSCRFEDERAL"_s, u"O CPF deve ter 11 dígitos"_s},
        {u"ALFA"_s, 3, QString(), u"TIPOINSCR"_s, u"CPF (1) ou CNPJ (2)"_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo.toStdString());
        const Erro erro = erroDe([&] { inserir(QVariant(), caso.nome, caso.inscricao, caso.tipo); });
        EXPECT_EQ(erro.campo, caso.campo);
        EXPECT_TRUE(erro.mensagem.contains(caso.trecho)) << erro.mensagem.toStdString();
        EXPECT_EQ(cds().State(), dsInsert);
        cds().Cancel();
    }
    EXPECT_EQ(quantos(u"EMPRESA"_s, u"CODIGOEMPRESA"_s), 0);
}

TEST_F(CadastroEmpresa, ACompanyWithEstablishmentsIsNotDeleted) {
    inserir(1, u"ALFA"_s);
    inserirEstab(1, 1, u"MATRIZ"_s);
    inserirEstab(1, 2, u"FILIAL"_s);
    ASSERT_TRUE(cds().Locate(u"CODIGOEMPRESA"_s, 1));
    const Erro erro = erroDe([&] { cds().Delete(); });
    EXPECT_EQ(erro.mensagem,
              u"Não é possível excluir a empresa 0001 - ALFA, que está em uso em: "
              "Estabelecimentos (2 registros). Exclua ou altere esses registros antes."_s);
    EXPECT_EQ(quantos(u"EMPRESA"_s, u"CODIGOEMPRESA"_s), 1);

    nDMConexao().ExecuteCommand(u"delete from ESTAB"_s);
    cds().Delete();
    EXPECT_EQ(quantos(u"EMPRESA"_s, u"CODIGOEMPRESA"_s), 0);
}

}  // namespace
