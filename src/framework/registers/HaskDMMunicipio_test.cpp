#include "framework/registers/HaskDMMunicipio.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

class CadastroMunicipios : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        auto* modulo = Nutilform::CriarDM<TnDMClientDataSet>(u"THaskDMMunicipio"_s);
        ASSERT_NE(modulo, nullptr);
        modulo->Configurar();
        municipios = modulo;
    }
    void TearDown() override {
        Nutilform::DestruirTodosDM();
        TestDatabase::TearDown();
    }
    TnClientDataSet& cds() { return municipios->nClientDataSet(); }
    void inserir(const QString& estado, const QString& nome, const QVariant& ibge = QVariant()) {
        cds().Append();
        cds().FieldByName(u"SIGLAESTADO").SetText(estado);
        cds().FieldByName(u"NOMEMUNIC").SetAsString(nome);
        cds().FieldByName(u"CODIGOIBGE").SetValue(ibge);
        cds().Post();
    }
    static QVariant gravado(const QString& colunas, const QString& condicao) {
        return TnDMSQLDataSet::PegarValorCampo(u"MUNICIPIO"_s, colunas, condicao);
    }

    TnDMClientDataSet* municipios = nullptr;
};

// The code is given when the row is stored: the next one within the state.
TEST_F(CadastroMunicipios, ANewMunicipalityTakesTheNextCodeOfItsState) {
    inserir(u"SC"_s, u"Florianópolis"_s, 4205407);
    EXPECT_EQ(cds().FieldByName(u"CODIGOMUNIC").AsInteger(), 1);
    inserir(u"SC"_s, u"Joinville"_s, 4209102);
    inserir(u"PR"_s, u"Curitiba"_s, 4106902);
    EXPECT_EQ(gravado(u"CODIGOMUNIC"_s, u"NOMEMUNIC = 'Joinville'"_s).toInt(), 2);
    EXPECT_EQ(gravado(u"CODIGOMUNIC"_s, u"NOMEMUNIC = 'Curitiba'"_s).toInt(), 1);
    EXPECT_EQ(cds().ChangeCount(), 0);

    cds().Delete();
    EXPECT_TRUE(gravado(u"NOMEMUNIC"_s, u"SIGLAESTADO = 'PR'"_s).isNull());
}

// The state is typed by its code or its name and read back through the link, without a screen.
TEST_F(CadastroMunicipios, TheStateIsResolvedThroughItsLinkFromWhatWasTyped) {
    cds().Append();
    TnField& estado = cds().FieldByName(u"SIGLAESTADO");
    struct Caso {
        QString digitado;
        QString sigla;  // empty: refused
        QString trecho;
    };
    const std::vector<Caso> casos = {
        {u"sc"_s, u"SC"_s, {}},
        {u"santa"_s, u"SC"_s, {}},
        {u"RIO DE JANEIRO"_s, u"RJ"_s, {}},
        {u"Rio"_s, {}, u"Há mais de um registro de Estado para \"RIO\""_s},
        {u"Xanadu"_s, {}, u"Estado \"XANADU\" não encontrado."_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        estado.Clear();
        if (caso.sigla.isEmpty()) {
            try {
                estado.SetText(caso.digitado);
                ADD_FAILURE() << "accepted";
            } catch (const EnField& erro) {
                EXPECT_EQ(erro.fieldName(), u"SIGLAESTADO"_s);
                EXPECT_TRUE(erro.message().contains(caso.trecho)) << erro.message().toStdString();
            }
            EXPECT_TRUE(estado.IsNull());
        } else {
            estado.SetText(caso.digitado);
            EXPECT_EQ(estado.AsString(), caso.sigla);
        }
    }
    estado.SetText(u"Santa Catarina"_s);
    EXPECT_EQ(municipios->EdFindValueDataSetLookup(u"SIGLAESTADO"_s, u"NOMEESTADO;CODIGOIBGE"_s),
              QVariant(QVariantList{u"Santa Catarina"_s, 42}));
    cds().Cancel();
}

TEST_F(CadastroMunicipios, TheIbgeCodeBeginsWithTheStatesAndIssSettingsFollowTheSystem) {
    EXPECT_THROW(inserir(u"SC"_s, u"Curitiba"_s, 4106902), EnField);
    EXPECT_EQ(cds().State(), dsInsert);
    cds().FieldByName(u"CODIGOIBGE").SetAsInteger(42054);
    EXPECT_THROW(cds().Post(), EnField);  // too short
    cds().Cancel();
    EXPECT_TRUE(gravado(u"NOMEMUNIC"_s, QString()).isNull());

    cds().Append();
    cds().FieldByName(u"SIGLAESTADO").SetAsString(u"SC"_s);
    cds().FieldByName(u"NOMEMUNIC").SetAsString(u"Blumenau"_s);
    EXPECT_FALSE(municipios->EdEnabledField(u"VERSAOISS"_s));
    cds().FieldByName(u"SISTEMAISS").SetAsString(u"Nota Blu"_s);
    EXPECT_TRUE(municipios->EdEnabledField(u"VERSAOISS"_s));
    cds().FieldByName(u"VERSAOISS").SetAsString(u"2.04"_s);
    cds().FieldByName(u"SISTEMAISS").Clear();
    EXPECT_TRUE(cds().FieldByName(u"VERSAOISS").IsNull());
    cds().Post();

    // A state that is not registered is named.
    cds().Append();
    cds().FieldByName(u"SIGLAESTADO").SetAsString(u"ZZ"_s);
    cds().FieldByName(u"NOMEMUNIC").SetAsString(u"Lugar"_s);
    try {
        cds().Post();
        ADD_FAILURE() << "stored with an unknown state";
    } catch (const EnField& erro) {
        EXPECT_EQ(erro.fieldName(), u"SIGLAESTADO"_s);
        EXPECT_TRUE(erro.message().contains(u"\"ZZ\""_s));
    }
    cds().Cancel();
}

}  // namespace
