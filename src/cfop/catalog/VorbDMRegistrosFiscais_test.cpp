#include "cfop/catalog/VorbDMRegistrosFiscais.h"

#include <QDate>
#include <QTemporaryDir>

#include "cfop/catalog/CatalogoTeste_test.h"
#include "framework/app/ControleUsuario.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/core/Pastas.h"
#include "framework/core/Session.h"
#include "framework/core/TnConfig.h"
#include "framework/registers/ValidacaoDocumento.h"

namespace {

// Company 1 with establishment 1 selected, in Santa Catarina.
class RegistrosFiscais : public CatalogoTeste {
  protected:
    void SetUp() override {
        CatalogoTeste::SetUp();
        inserirEmpresa(1, QStringLiteral("ALFA"));
        inserirEstab(1, 1, QStringLiteral("Matriz"));
        nDMSelecao().DefinirEmpresa(1);
        nDMSelecao().DefinirEstab(1);
    }

    static void inserirGraficaETipo() {
        inserirMunicipio(QStringLiteral("SC"), 1, QStringLiteral("Florianópolis"));
        executar(
            QStringLiteral("insert into GRAFICA (CODIGOGRAFICA, NOMEGRAFICA, INSCRFEDERAL, SIGLAESTADO, "
                           "CODIGOMUNIC) values (1, 'Gráfica', '11.222.333/0001-81', 'SC', 1)"));
        executar(
            QStringLiteral("insert into TIPODCTOSINTEGRA (CODIGOTIPODCTOSINTEGRA, DESCRTIPODCTOSINTEGRA) "
                           "values (1, 'Nota Fiscal')"));
    }

    static void preencherAIDF(TnClientDataSet& aidf, const QString& subSerie, int inicial, int final) {
        aidf.Append();
        aidf.FieldByName(u"ESPECIEDOCFISCAL").SetAsString(QStringLiteral("NF"));
        aidf.FieldByName(u"SERIEDOCFISCAL").SetAsString(QStringLiteral("1"));
        if (!subSerie.isEmpty()) aidf.FieldByName(u"SUBSERIEDOCFISCAL").SetAsString(subSerie);
        aidf.FieldByName(u"DATAINICIOUTILDOCFISCAL").SetAsDate(QDate(2024, 1, 1));
        aidf.FieldByName(u"NUMEROAIDF").SetAsString(QStringLiteral("123"));
        aidf.FieldByName(u"NUMEROINICIALDOCFISCAL").SetAsInteger(inicial);
        aidf.FieldByName(u"NUMEROFINALDOCFISCAL").SetAsInteger(final);
        aidf.FieldByName(u"CODIGOGRAFICA").SetAsInteger(1);
        aidf.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(1);
        aidf.FieldByName(u"CODIGODISPOSITIVO").SetAsString(QStringLiteral("04"));
        aidf.FieldByName(u"CDMODELO").SetAsString(QStringLiteral("01"));
    }
};

TEST_F(RegistrosFiscais, AidfKeysTheMissingSubSeriesAsDoubleZeroAndChecksItsRange) {
    inserirGraficaETipo();
    TnClientDataSet& aidf = abrir(QStringLiteral("TVorbDMAIDF")).nClientDataSet();

    preencherAIDF(aidf, QString(), 10, 9);
    const Erro erro = erroDe([&] { aidf.Post(); });
    EXPECT_EQ(erro.campo, QStringLiteral("NUMEROINICIALDOCFISCAL"));
    EXPECT_EQ(
        erro.mensagem,
        QStringLiteral("O numero do documento inicial NÃO pode ser superior ao número do documento final."));
    aidf.Cancel();

    preencherAIDF(aidf, QString(), 10, 10);
    aidf.Post();
    EXPECT_EQ(aidf.FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);
    EXPECT_EQ(aidf.FieldByName(u"CODIGOESTAB").AsInteger(), 1);
    preencherAIDF(aidf, QStringLiteral("A"), 1, 50);
    aidf.Post();
    EXPECT_EQ(gravado(QStringLiteral("AIDF"), QStringLiteral("SUBSERIEINTERNO"),
                      QStringLiteral("NUMEROFINALDOCFISCAL = 10")),
              QStringLiteral("00"));
    EXPECT_EQ(gravado(QStringLiteral("AIDF"), QStringLiteral("SUBSERIEINTERNO"),
                      QStringLiteral("NUMEROFINALDOCFISCAL = 50")),
              QStringLiteral("A"));

    // Clearing the sub-series of a stored row is refused: it would change the key.
    aidf.Edit();
    aidf.FieldByName(u"SUBSERIEDOCFISCAL").Clear();
    EXPECT_EQ(aidf.FieldByName(u"SUBSERIEINTERNO").AsString(), QStringLiteral("00"));
    EXPECT_THROW(aidf.Post(), EnError);
    aidf.Cancel();
}

TEST_F(RegistrosFiscais, PrintingShopChecksItsRegistrations) {
    inserirMunicipio(QStringLiteral("SC"), 1, QStringLiteral("Florianópolis"));
    executar(QStringLiteral("update MUNICIPIO set MASCINSCRMUNIC = '999.999-9' where CODIGOMUNIC = 1"));
    TnClientDataSet& grafica = abrir(QStringLiteral("TVorbDMGrafica")).nClientDataSet();
    struct Caso {
        int codigo;
        const char* cnpj;
        const char* inscrEstad;
        const char* inscrMunic;
        QString campo;  // empty: accepted
        QString mensagem;
    } casos[] = {
        {0, "11222333000181", "", "", QStringLiteral("CODIGOGRAFICA"),
         QStringLiteral("Código para gráfica inválido!")},
        {1, "11222333000182", "", "", QStringLiteral("INSCRFEDERAL"), Truskconsts::HaskSCNPJInvalido},
        {1, "11222333000181", "251040853", "", QStringLiteral("INSCRESTAD"),
         Truskconsts::HaskSInscrEstadualInvalidaSintegra},
        {1, "11222333000181", "", "12345", QStringLiteral("INSCRMUNIC"),
         QStringLiteral("Inscrição Municipal inválida! Informe o número conforme a máscara do município.")},
        {1, "11222333000181", "251040852", "123.456-7", {}, {}},
    };
    for (const Caso& caso : casos) {
        grafica.Append();
        grafica.FieldByName(u"CODIGOGRAFICA").SetAsInteger(caso.codigo);
        grafica.FieldByName(u"NOMEGRAFICA").SetAsString(QStringLiteral("Gráfica Central"));
        grafica.FieldByName(u"INSCRFEDERAL").SetAsString(QString::fromLatin1(caso.cnpj));
        grafica.FieldByName(u"SIGLAESTADO").SetAsString(QStringLiteral("SC"));
        grafica.FieldByName(u"CODIGOMUNIC").SetAsInteger(1);
        grafica.FieldByName(u"INSCRESTAD").SetAsString(QString::fromLatin1(caso.inscrEstad));
        grafica.FieldByName(u"INSCRMUNIC").SetAsString(QString::fromLatin1(caso.inscrMunic));
        const Erro erro = erroDe([&] { grafica.Post(); });
        EXPECT_EQ(erro.campo, caso.campo) << caso.cnpj << " " << caso.inscrEstad << " " << caso.inscrMunic;
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.cnpj;
        if (!erro.mensagem.isEmpty()) grafica.Cancel();
    }
    EXPECT_EQ(quantos(QStringLiteral("GRAFICA"), QStringLiteral("CODIGOGRAFICA")), 1);
    EXPECT_EQ(gravado(QStringLiteral("GRAFICA"), QStringLiteral("INSCRFEDERAL"),
                      QStringLiteral("CODIGOGRAFICA = 1")),
              QStringLiteral("11.222.333/0001-81"));
}

TEST_F(RegistrosFiscais, CodesAndQuantitiesOutOfRangeAreRefused) {
    executar(QStringLiteral(
        "insert into PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO) values (1, 10, 'Caneta')"));
    struct Caso {
        const char* classe;
        const char* campo;
        double valor;
        QString mensagem;  // empty: accepted
    } casos[] = {
        {"TVorbDMTipoDctoSINTEGRA", "CODIGOTIPODCTOSINTEGRA", 0,
         QStringLiteral("Código para tipo documento do SINTEGRA inválido!")},
        {"TVorbDMTipoDctoSINTEGRA", "CODIGOTIPODCTOSINTEGRA", 9999, {}},
        {"TVorbDMImpressoraFiscal", "INCREMENTOREDUCAOZ", -1,
         QStringLiteral("O valor do incremento da redução Z deve ser igual ou superior a zero!")},
        {"TVorbDMImpressoraFiscal", "CODIGOIMPRESSORAFISCAL", 10000,
         QStringLiteral("Código para impressora fiscal inválido!")},
        {"TVorbDMImpressoraFiscal", "INCREMENTOREDUCAOZ", 0, {}},
        {"TVorbDMProdutoEstoque", "QTDEESTOQUEINICIAL", -1.5,
         QStringLiteral("Quantidade em Estoque Inválida!")},
        {"TVorbDMProdutoEstoque", "QTDEESTOQUEINICIAL", -1, {}},
    };
    for (const Caso& caso : casos) {
        TnClientDataSet& cds = abrir(QString::fromLatin1(caso.classe)).nClientDataSet();
        cds.Append();
        const QString classe = QString::fromLatin1(caso.classe);
        if (classe == QLatin1String("TVorbDMTipoDctoSINTEGRA")) {
            cds.FieldByName(u"DESCRTIPODCTOSINTEGRA").SetAsString(QStringLiteral("Cupom"));
        } else if (classe == QLatin1String("TVorbDMImpressoraFiscal")) {
            cds.FieldByName(u"DESCRIMPRESSORAFISCAL").SetAsString(QStringLiteral("Caixa 1"));
            cds.FieldByName(u"NUMEROSERIE").SetAsString(QStringLiteral("BE0123"));
            cds.FieldByName(u"TIPOIMPRESSORAFISCAL").SetAsString(QStringLiteral("2D"));
            cds.FieldByName(u"INCREMENTOREDUCAOZ").SetAsInteger(1);
            cds.FieldByName(u"CDMODELO").SetAsString(QStringLiteral("2D"));
            EXPECT_EQ(cds.FieldByName(u"DETALHAFORMAPGTO").AsString(), QStringLiteral("0"));
        } else {
            cds.FieldByName(u"CODIGOPRODUTO").SetAsLargeInt(10);
        }
        cds.FieldByName(QString::fromLatin1(caso.campo)).SetAsFloat(caso.valor);
        const Erro erro = erroDe([&] { cds.Post(); });
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.classe << " " << caso.valor;
        if (!erro.mensagem.isEmpty()) {
            EXPECT_EQ(erro.campo, QString::fromLatin1(caso.campo)) << caso.classe;
            cds.Cancel();
        }
    }
    EXPECT_EQ(gravado(QStringLiteral("PRODUTOESTOQUE"), QStringLiteral("QTDEESTOQUEINICIAL"),
                      QStringLiteral("CODIGOPRODUTO = 10"))
                  .toDouble(),
              -1.0);
}

TEST_F(RegistrosFiscais, UserLimitsListTheEstablishmentsConfiguration) {
    executar(
        QStringLiteral("insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, DATAINICIALLCTOUSU) "
                       "values (1, 1, '2024-01-01')"));
    TnDMClientDataSet& limites = abrir(QStringLiteral("TVorbDCRelacaoLimiteUsuario"));
    ASSERT_EQ(limites.nClientDataSet().RecordCount(), 1);
    EXPECT_EQ(limites.nClientDataSet().FieldByName(u"DATAINICIALLCTOUSU").AsDate(), QDate(2024, 1, 1));
    EXPECT_TRUE(limites.nClientDataSet().FieldByName(u"DATAFINALLCTOUSU").IsNull());
    // The captions of the establishment configuration, where the limits are kept.
    const struct {
        const char16_t* campo;
        const char* rotulo;
    } rotulos[] = {{u"DATAINICIALLCTOUSU", "Data Inicial Lcto Entrada/Saída"},
                   {u"DATAFINALLCTOUSU", "Data Final Lcto Entrada/Saída"},
                   {u"DATAINICIALDUPUSU", "Data Inicial para Duplicatas"},
                   {u"DATAFINALDUPUSU", "Data Final para Duplicatas"}};
    for (const auto& rotulo : rotulos)
        EXPECT_EQ(limites.nClientDataSet().FieldByName(rotulo.campo).DisplayLabel(),
                  QString::fromUtf8(rotulo.rotulo));
    limites.Refresh();
    EXPECT_EQ(limites.nClientDataSet().RecordCount(), 1);
}

}  // namespace
