#include "framework/registers/HaskDMEmpresa.h"

#include "testing/CadastroTeste_test.h"

namespace {

class CadastroEmpresa : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        empresas = &abrir(QStringLiteral("THaskDMEmpresa"));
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
    inserir(QVariant(), QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("11222333000181"));
    EXPECT_EQ(cds().FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);
    inserir(7, QStringLiteral("BETA SERVICOS"), QStringLiteral("52998224725"), 1);
    inserir(QVariant(), QStringLiteral("GAMA"));
    EXPECT_EQ(cds().FieldByName(u"CODIGOEMPRESA").AsInteger(), 8);

    EXPECT_EQ(gravado(QStringLiteral("EMPRESA"), QStringLiteral("NOMEEMPRESA;INSCRFEDERAL;TIPOINSCR"),
                      QStringLiteral("CODIGOEMPRESA = 1")),
              QVariant(QVariantList{QStringLiteral("ALFA COMERCIO LTDA"),
                                    QStringLiteral("11.222.333/0001-81"), 2}));
    EXPECT_EQ(gravado(QStringLiteral("EMPRESA"), QStringLiteral("INSCRFEDERAL"),
                      QStringLiteral("CODIGOEMPRESA = 7")),
              QVariant(QStringLiteral("529.982.247-25")));
    EXPECT_FALSE(gravado(QStringLiteral("EMPRESA"), QStringLiteral("DATACADASTRO"),
                         QStringLiteral("CODIGOEMPRESA = 8"))
                     .isNull());

    // A number typed for the wrong kind is formatted once the kind is corrected.
    cds().Append();
    cds().FieldByName(u"INSCRFEDERAL").SetText(QStringLiteral("123.456.789-09"));
    EXPECT_EQ(cds().FieldByName(u"INSCRFEDERAL").AsString(), QStringLiteral("123.456.789-09"));
    cds().FieldByName(u"TIPOINSCR").SetAsInteger(1);
    cds().FieldByName(u"INSCRFEDERAL").SetText(QStringLiteral("12345678909"));
    EXPECT_EQ(cds().FieldByName(u"INSCRFEDERAL").AsString(), QStringLiteral("123.456.789-09"));
    cds().Cancel();

    TnDMClientDataSet& consulta = abrir(QStringLiteral("HaskDCEmpresa"));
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
        {QStringLiteral("  "), 2, QString(), QStringLiteral("NOMEEMPRESA"), QStringLiteral("razão social")},
        {QStringLiteral("ALFA"), 2, QStringLiteral("11.222.333/0001-82"), QStringLiteral("INSCRFEDERAL"),
         QStringLiteral("dígitos verificadores")},
        {QStringLiteral("ALFA"), 1, QStringLiteral("11.222.333/0001-81"), QStringLiteral("INSCRFEDERAL"),
         QStringLiteral("O CPF deve ter 11 dígitos")},
        {QStringLiteral("ALFA"), 3, QString(), QStringLiteral("TIPOINSCR"),
         QStringLiteral("CPF (1) ou CNPJ (2)")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo.toStdString());
        const Erro erro = erroDe([&] { inserir(QVariant(), caso.nome, caso.inscricao, caso.tipo); });
        EXPECT_EQ(erro.campo, caso.campo);
        EXPECT_TRUE(erro.mensagem.contains(caso.trecho)) << erro.mensagem.toStdString();
        EXPECT_EQ(cds().State(), dsInsert);
        cds().Cancel();
    }
    EXPECT_EQ(quantos(QStringLiteral("EMPRESA"), QStringLiteral("CODIGOEMPRESA")), 0);
}

TEST_F(CadastroEmpresa, ACompanyWithEstablishmentsIsNotDeleted) {
    inserir(1, QStringLiteral("ALFA"));
    inserirEstab(1, 1, QStringLiteral("MATRIZ"));
    inserirEstab(1, 2, QStringLiteral("FILIAL"));
    ASSERT_TRUE(cds().Locate(QStringLiteral("CODIGOEMPRESA"), 1));
    const Erro erro = erroDe([&] { cds().Delete(); });
    EXPECT_EQ(erro.mensagem,
              QStringLiteral("Não é possível excluir a empresa 0001 - ALFA, que está em uso em: "
                             "Estabelecimentos (2 registros). Exclua ou altere esses registros antes."));
    EXPECT_EQ(quantos(QStringLiteral("EMPRESA"), QStringLiteral("CODIGOEMPRESA")), 1);

    nDMConexao().ExecuteCommand(QStringLiteral("delete from ESTAB"));
    cds().Delete();
    EXPECT_EQ(quantos(QStringLiteral("EMPRESA"), QStringLiteral("CODIGOEMPRESA")), 0);
}

}  // namespace
