#include "framework/registers/HaskDMMunicipio.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"

namespace {

class CadastroMunicipios : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        auto* modulo = Nutilform::CriarDM<TnDMClientDataSet>(QStringLiteral("THaskDMMunicipio"));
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
        return TnDMSQLDataSet::PegarValorCampo(QStringLiteral("MUNICIPIO"), colunas, condicao);
    }

    TnDMClientDataSet* municipios = nullptr;
};

// The code is given when the row is stored: the next one within the state.
TEST_F(CadastroMunicipios, ANewMunicipalityTakesTheNextCodeOfItsState) {
    inserir(QStringLiteral("SC"), QStringLiteral("Florianópolis"), 4205407);
    EXPECT_EQ(cds().FieldByName(u"CODIGOMUNIC").AsInteger(), 1);
    inserir(QStringLiteral("SC"), QStringLiteral("Joinville"), 4209102);
    inserir(QStringLiteral("PR"), QStringLiteral("Curitiba"), 4106902);
    EXPECT_EQ(gravado(QStringLiteral("CODIGOMUNIC"), QStringLiteral("NOMEMUNIC = 'Joinville'")).toInt(), 2);
    EXPECT_EQ(gravado(QStringLiteral("CODIGOMUNIC"), QStringLiteral("NOMEMUNIC = 'Curitiba'")).toInt(), 1);
    EXPECT_EQ(cds().ChangeCount(), 0);

    cds().Delete();
    EXPECT_TRUE(gravado(QStringLiteral("NOMEMUNIC"), QStringLiteral("SIGLAESTADO = 'PR'")).isNull());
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
        {QStringLiteral("sc"), QStringLiteral("SC"), {}},
        {QStringLiteral("santa"), QStringLiteral("SC"), {}},
        {QStringLiteral("RIO DE JANEIRO"), QStringLiteral("RJ"), {}},
        {QStringLiteral("Rio"), {}, QStringLiteral("Há mais de um registro de Estado para \"RIO\"")},
        {QStringLiteral("Xanadu"), {}, QStringLiteral("Estado \"XANADU\" não encontrado.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        estado.Clear();
        if (caso.sigla.isEmpty()) {
            try {
                estado.SetText(caso.digitado);
                ADD_FAILURE() << "accepted";
            } catch (const EnField& erro) {
                EXPECT_EQ(erro.fieldName(), QStringLiteral("SIGLAESTADO"));
                EXPECT_TRUE(erro.message().contains(caso.trecho)) << erro.message().toStdString();
            }
            EXPECT_TRUE(estado.IsNull());
        } else {
            estado.SetText(caso.digitado);
            EXPECT_EQ(estado.AsString(), caso.sigla);
        }
    }
    estado.SetText(QStringLiteral("Santa Catarina"));
    EXPECT_EQ(municipios->EdFindValueDataSetLookup(QStringLiteral("SIGLAESTADO"),
                                                   QStringLiteral("NOMEESTADO;CODIGOIBGE")),
              QVariant(QVariantList{QStringLiteral("Santa Catarina"), 42}));
    cds().Cancel();
}

TEST_F(CadastroMunicipios, TheIbgeCodeBeginsWithTheStatesAndIssSettingsFollowTheSystem) {
    EXPECT_THROW(inserir(QStringLiteral("SC"), QStringLiteral("Curitiba"), 4106902), EnField);
    EXPECT_EQ(cds().State(), dsInsert);
    cds().FieldByName(u"CODIGOIBGE").SetAsInteger(42054);
    EXPECT_THROW(cds().Post(), EnField);  // too short
    cds().Cancel();
    EXPECT_TRUE(gravado(QStringLiteral("NOMEMUNIC"), QString()).isNull());

    cds().Append();
    cds().FieldByName(u"SIGLAESTADO").SetAsString(QStringLiteral("SC"));
    cds().FieldByName(u"NOMEMUNIC").SetAsString(QStringLiteral("Blumenau"));
    EXPECT_FALSE(municipios->EdEnabledField(QStringLiteral("VERSAOISS")));
    cds().FieldByName(u"SISTEMAISS").SetAsString(QStringLiteral("Nota Blu"));
    EXPECT_TRUE(municipios->EdEnabledField(QStringLiteral("VERSAOISS")));
    cds().FieldByName(u"VERSAOISS").SetAsString(QStringLiteral("2.04"));
    cds().FieldByName(u"SISTEMAISS").Clear();
    EXPECT_TRUE(cds().FieldByName(u"VERSAOISS").IsNull());
    cds().Post();

    // A state that is not registered is named.
    cds().Append();
    cds().FieldByName(u"SIGLAESTADO").SetAsString(QStringLiteral("ZZ"));
    cds().FieldByName(u"NOMEMUNIC").SetAsString(QStringLiteral("Lugar"));
    try {
        cds().Post();
        ADD_FAILURE() << "stored with an unknown state";
    } catch (const EnField& erro) {
        EXPECT_EQ(erro.fieldName(), QStringLiteral("SIGLAESTADO"));
        EXPECT_TRUE(erro.message().contains(QStringLiteral("\"ZZ\"")));
    }
    cds().Cancel();
}

}  // namespace
