#include "framework/registers/HaskDMEstado.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/RespostasDialogo.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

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
        return TnDMSQLDataSet::PegarQtdRegistro(tabela, u"SIGLAESTADO"_s, condicao);
    }
};

TEST_F(CadastroEstados, TheTwentySevenStatesComeWithTheDatabaseAndTheLookupShowsThem) {
    EXPECT_EQ(quantos(u"ESTADO"_s, u"ESTADOBRASIL = '1'"_s), 27);
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(u"ESTADO"_s, u"NOMEESTADO;CODIGOIBGE"_s, u"SIGLAESTADO = 'SP'"_s),
        QVariant(QVariantList{u"São Paulo"_s, 35}));
    TnDMClientDataSet& consulta = abrir(u"HaskDCEstado"_s);
    EXPECT_EQ(consulta.PegarTipoObjeto(), 2);
    EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 28);  // and the foreign place
    EXPECT_EQ(TnDMSQLDataSet::PegarValorCampo(u"ESTADO"_s, u"NOMEESTADO;CODIGOIBGE;ESTADOBRASIL"_s,
                                              u"SIGLAESTADO = 'EX'"_s),
              QVariant(QVariantList{u"Exterior"_s, QVariant(), u"0"_s}));
    EXPECT_EQ(consulta.nClientDataSet().FieldByName(u"SIGLAESTADO").AsString(), u"AC"_s);
    EXPECT_THROW(consulta.nClientDataSet().Append(), EnError);
}

TEST_F(CadastroEstados, AForeignPlaceHasNoIbgeCodeAndABrazilianStateNeedsOne) {
    TnDMClientDataSet& estados = abrir(u"THaskDMEstado"_s);
    TnClientDataSet& cds = estados.nClientDataSet();
    cds.Append();
    cds.FieldByName(u"SIGLAESTADO").SetText(u"zz"_s);
    cds.FieldByName(u"NOMEESTADO").SetAsString(u"Zona Estrangeira"_s);
    cds.FieldByName(u"CODIGOIBGE").SetAsInteger(99);
    EXPECT_TRUE(estados.EdEnabledField(u"CODIGOIBGE"_s));
    try {
        cds.Post();
        ADD_FAILURE() << "stored without a valid IBGE code";
    } catch (const EnField& erro) {
        EXPECT_EQ(erro.fieldName(), u"CODIGOIBGE"_s);
    }
    cds.FieldByName(u"ESTADOBRASIL").SetAsString(u"0"_s);
    EXPECT_FALSE(estados.EdEnabledField(u"CODIGOIBGE"_s));
    EXPECT_TRUE(cds.FieldByName(u"CODIGOIBGE").IsNull());
    cds.Post();
    EXPECT_EQ(
        TnDMSQLDataSet::PegarValorCampo(u"ESTADO"_s, u"NOMEESTADO;ESTADOBRASIL"_s, u"SIGLAESTADO = 'ZZ'"_s),
        QVariant(QVariantList{u"Zona Estrangeira"_s, u"0"_s}));

    // Bad input, each refused naming the field, nothing stored.
    cds.Append();
    cds.FieldByName(u"SIGLAESTADO").SetAsString(u"X1"_s);
    cds.FieldByName(u"NOMEESTADO").SetAsString(u"Errado"_s);
    cds.FieldByName(u"CODIGOIBGE").SetAsInteger(20);
    EXPECT_THROW(cds.FieldByName(u"ALIQICMSINTERNA").SetAsFloat(101), EnField);
    EXPECT_THROW(cds.FieldByName(u"SIGLAESTADO").SetAsString(u"ABC"_s), EnField);
    try {
        cds.Post();
        ADD_FAILURE() << "stored a bad code";
    } catch (const EnField& erro) {
        EXPECT_EQ(erro.fieldName(), u"SIGLAESTADO"_s);
    }
    cds.Cancel();
    EXPECT_EQ(quantos(u"ESTADO"_s), 29);

    // The key of a stored state does not change.
    ASSERT_TRUE(cds.Locate(u"SIGLAESTADO"_s, u"ZZ"_s));
    cds.Edit();
    cds.FieldByName(u"SIGLAESTADO").SetAsString(u"ZY"_s);
    EXPECT_THROW(cds.Post(), EnField);
    cds.Cancel();
}

// A state goes with its municipalities, once the user agrees; open registers drop them too.
TEST_F(CadastroEstados, DeletingAStateAsksAndTakesItsMunicipalities) {
    for (const auto& [codigo, nome] : {std::pair{1, "Florianópolis"}, {2, "Joinville"}})
        nDMConexao().ExecuteCommand(
            u"insert into MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, "
            "NOMEMUNIC) values ('SC', :pCodigo, :pNome)"_s,
            {codigo, QString::fromUtf8(nome)});
    TnDMClientDataSet& municipios = abrir(u"THaskDMMunicipio"_s);
    EXPECT_EQ(municipios.nClientDataSet().RecordCount(), 2);
    TnDMClientDataSet& estados = abrir(u"THaskDMEstado"_s);
    TnClientDataSet& cds = estados.nClientDataSet();
    ASSERT_TRUE(cds.Locate(u"SIGLAESTADO"_s, u"SC"_s));

    RespostasDialogo respostas;
    const QString pergunta = u"O estado SC tem 2 município(s) cadastrado(s)"_s;
    respostas.responder(u"Não"_s, pergunta);
    EXPECT_THROW(cds.Delete(), EnAbort);
    EXPECT_EQ(quantos(u"MUNICIPIO"_s), 2);

    estados.SetImportacao(true);
    EXPECT_THROW(cds.Delete(), EnError);  // nobody to ask: refused, saying why
    estados.SetImportacao(false);
    EXPECT_EQ(quantos(u"ESTADO"_s, u"SIGLAESTADO = 'SC'"_s), 1);

    respostas.responder(u"Sim"_s, pergunta);
    cds.Delete();
    EXPECT_EQ(quantos(u"ESTADO"_s, u"SIGLAESTADO = 'SC'"_s), 0);
    EXPECT_EQ(quantos(u"MUNICIPIO"_s), 0);
    EXPECT_EQ(municipios.nClientDataSet().RecordCount(), 0);
    EXPECT_EQ(cds.RecordCount(), 27);  // 26 states and the foreign place
}

}  // namespace
