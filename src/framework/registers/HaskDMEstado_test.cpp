#include "framework/registers/HaskDMEstado.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/RespostasDialogo.h"
#include "testing/TestDatabase.h"

namespace {

class CadastroEstados : public TestDatabase {
  protected:
    void TearDown() override {
        Nutilform::DestruirTodosDM();
        TestDatabase::TearDown();
    }
    static TnDMClientDataSet& abrir(const QString& classe) {
        auto* modulo = Nutilform::CriarDM<TnDMClientDataSet>(classe);
        if (!modulo) throw std::runtime_error("módulo não criado");
        modulo->Configurar();
        return *modulo;
    }
    static int quantos(const QString& tabela, const QString& condicao = QString()) {
        return TnDMSQLDataSet::PegarQtdRegistro(tabela, QStringLiteral("SIGLAESTADO"), condicao);
    }
};

TEST_F(CadastroEstados, TheTwentySevenStatesComeWithTheDatabaseAndTheLookupShowsThem) {
    EXPECT_EQ(quantos(QStringLiteral("ESTADO"), QStringLiteral("ESTADOBRASIL = '1'")), 27);
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(QStringLiteral("ESTADO"), QStringLiteral("NOMEESTADO;CODIGOIBGE"),
                                        QStringLiteral("SIGLAESTADO = 'SP'")),
        QVariant(QVariantList{QStringLiteral("São Paulo"), 35}));
    TnDMClientDataSet& consulta = abrir(QStringLiteral("HaskDCEstado"));
    EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
    EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 28);  // and the foreign place
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(QStringLiteral("ESTADO"),
                                              QStringLiteral("NOMEESTADO;CODIGOIBGE;ESTADOBRASIL"),
                                              QStringLiteral("SIGLAESTADO = 'EX'")),
              QVariant(QVariantList{QStringLiteral("Exterior"), QVariant(), QStringLiteral("0")}));
    EXPECT_EQ(consulta.nClientDataSet().FieldByName(u"SIGLAESTADO").AsString(), QStringLiteral("AC"));
    EXPECT_THROW(consulta.nClientDataSet().Append(), EnError);
}

TEST_F(CadastroEstados, AForeignPlaceHasNoIbgeCodeAndABrazilianStateNeedsOne) {
    TnDMClientDataSet& estados = abrir(QStringLiteral("THaskDMEstado"));
    TnClientDataSet& cds = estados.nClientDataSet();
    cds.Append();
    cds.FieldByName(u"SIGLAESTADO").SetText(QStringLiteral("zz"));
    cds.FieldByName(u"NOMEESTADO").SetAsString(QStringLiteral("Zona Estrangeira"));
    cds.FieldByName(u"CODIGOIBGE").SetAsInteger(99);
    EXPECT_TRUE(estados.EdEnabledField(QStringLiteral("CODIGOIBGE")));
    try {
        cds.Post();
        ADD_FAILURE() << "stored without a valid IBGE code";
    } catch (const EnField& erro) {
        EXPECT_EQ(erro.fieldName(), QStringLiteral("CODIGOIBGE"));
    }
    cds.FieldByName(u"ESTADOBRASIL").SetAsString(QStringLiteral("0"));
    EXPECT_FALSE(estados.EdEnabledField(QStringLiteral("CODIGOIBGE")));
    EXPECT_TRUE(cds.FieldByName(u"CODIGOIBGE").IsNull());
    cds.Post();
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(QStringLiteral("ESTADO"), QStringLiteral("NOMEESTADO;ESTADOBRASIL"),
                                        QStringLiteral("SIGLAESTADO = 'ZZ'")),
        QVariant(QVariantList{QStringLiteral("Zona Estrangeira"), QStringLiteral("0")}));

    // Bad input, each refused naming the field, nothing stored.
    cds.Append();
    cds.FieldByName(u"SIGLAESTADO").SetAsString(QStringLiteral("X1"));
    cds.FieldByName(u"NOMEESTADO").SetAsString(QStringLiteral("Errado"));
    cds.FieldByName(u"CODIGOIBGE").SetAsInteger(20);
    EXPECT_THROW(cds.FieldByName(u"ALIQICMSINTERNA").SetAsFloat(101), EnField);
    EXPECT_THROW(cds.FieldByName(u"SIGLAESTADO").SetAsString(QStringLiteral("ABC")), EnField);
    try {
        cds.Post();
        ADD_FAILURE() << "stored a bad code";
    } catch (const EnField& erro) {
        EXPECT_EQ(erro.fieldName(), QStringLiteral("SIGLAESTADO"));
    }
    cds.Cancel();
    EXPECT_EQ(quantos(QStringLiteral("ESTADO")), 29);

    // The key of a stored state does not change.
    ASSERT_TRUE(cds.Locate(QStringLiteral("SIGLAESTADO"), QStringLiteral("ZZ")));
    cds.Edit();
    cds.FieldByName(u"SIGLAESTADO").SetAsString(QStringLiteral("ZY"));
    EXPECT_THROW(cds.Post(), EnField);
    cds.Cancel();
}

// A state goes with its municipalities, once the user agrees; open registers drop them too.
TEST_F(CadastroEstados, DeletingAStateAsksAndTakesItsMunicipalities) {
    for (const auto& [codigo, nome] : {std::pair{1, "Florianópolis"}, {2, "Joinville"}})
        nDMConexao().ExecuteCommand(QStringLiteral("insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, "
                                                   "NOMEMUNIC) values ('SC', :pCodigo, :pNome)"),
                                    {codigo, QString::fromUtf8(nome)});
    TnDMClientDataSet& municipios = abrir(QStringLiteral("THaskDMMunicipio"));
    EXPECT_EQ(municipios.nClientDataSet().RecordCount(), 2);
    TnDMClientDataSet& estados = abrir(QStringLiteral("THaskDMEstado"));
    TnClientDataSet& cds = estados.nClientDataSet();
    ASSERT_TRUE(cds.Locate(QStringLiteral("SIGLAESTADO"), QStringLiteral("SC")));

    RespostasDialogo respostas;
    const QString pergunta = QStringLiteral("O estado SC tem 2 município(s) cadastrado(s)");
    respostas.responder(QStringLiteral("Não"), pergunta);
    EXPECT_THROW(cds.Delete(), EnAbort);
    EXPECT_EQ(quantos(QStringLiteral("MUNICIPIO")), 2);

    estados.SetImportacao(true);
    EXPECT_THROW(cds.Delete(), EnError);  // nobody to ask: refused, saying why
    estados.SetImportacao(false);
    EXPECT_EQ(quantos(QStringLiteral("ESTADO"), QStringLiteral("SIGLAESTADO = 'SC'")), 1);

    respostas.responder(QStringLiteral("Sim"), pergunta);
    cds.Delete();
    EXPECT_EQ(quantos(QStringLiteral("ESTADO"), QStringLiteral("SIGLAESTADO = 'SC'")), 0);
    EXPECT_EQ(quantos(QStringLiteral("MUNICIPIO")), 0);
    EXPECT_EQ(municipios.nClientDataSet().RecordCount(), 0);
    EXPECT_EQ(cds.RecordCount(), 27);  // 26 states and the foreign place
}

}  // namespace
