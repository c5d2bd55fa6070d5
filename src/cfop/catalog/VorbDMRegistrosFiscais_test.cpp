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

using namespace Qt::StringLiterals;

namespace {

// Company 1 with establishment 1 selected, in Santa Catarina.
class RegistrosFiscais : public CatalogoTeste {
  protected:
    void SetUp() override {
        CatalogoTeste::SetUp();
        inserirEmpresa(1, u"ALFA"_s);
        inserirEstab(1, 1, u"Matriz"_s);
        nDMSelecao().DefinirEmpresa(1);
        nDMSelecao().DefinirEstab(1);
    }

    static void inserirGraficaETipo() {
        inserirMunicipio(u"SC"_s, 1, u"Florianópolis"_s);
        executar(
            u"insert into GRAFICA (CODIGOGRAFICA, NOMEGRAFICA, INSCRFEDERAL, SIGLAESTADO, "
            "CODIGOMUNIC) values (1, 'Gráfica', '11.222.333/0001-81', 'SC', 1)"_s);
        executar(
            u"insert into TIPODCTOSINTEGRA (CODIGOTIPODCTOSINTEGRA, DESCRTIPODCTOSINTEGRA) "
            "values (1, 'Nota Fiscal')"_s);
    }

    static void preencherAIDF(TnClientDataSet& aidf, const QString& subSerie, int inicial, int final) {
        aidf.Append();
        aidf.FieldByName(u"ESPECIEDOCFISCAL").SetAsString(u"NF"_s);
        aidf.FieldByName(u"SERIEDOCFISCAL").SetAsString(u"1"_s);
        if (!subSerie.isEmpty()) aidf.FieldByName(u"SUBSERIEDOCFISCAL").SetAsString(subSerie);
        aidf.FieldByName(u"DATAINICIOUTILDOCFISCAL").SetAsDate(QDate(2024, 1, 1));
        aidf.FieldByName(u"NUMEROAIDF").SetAsString(u"123"_s);
        aidf.FieldByName(u"NUMEROINICIALDOCFISCAL").SetAsInteger(inicial);
        aidf.FieldByName(u"NUMEROFINALDOCFISCAL").SetAsInteger(final);
        aidf.FieldByName(u"CODIGOGRAFICA").SetAsInteger(1);
        aidf.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(1);
        aidf.FieldByName(u"CODIGODISPOSITIVO").SetAsString(u"04"_s);
        aidf.FieldByName(u"CDMODELO").SetAsString(u"01"_s);
    }
};

TEST_F(RegistrosFiscais, AidfKeysTheMissingSubSeriesAsDoubleZeroAndChecksItsRange) {
    inserirGraficaETipo();
    TnClientDataSet& aidf = abrir(u"TVorbDMAIDF"_s).nClientDataSet();

    preencherAIDF(aidf, QString(), 10, 9);
    const Erro erro = erroDe([&] { aidf.Post(); });
    EXPECT_EQ(erro.campo, u"NUMEROINICIALDOCFISCAL"_s);
    EXPECT_EQ(erro.mensagem,
              u"O numero do documento inicial NÃO pode ser superior ao número do documento final."_s);
    aidf.Cancel();

    preencherAIDF(aidf, QString(), 10, 10);
    aidf.Post();
    EXPECT_EQ(aidf.FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);
    EXPECT_EQ(aidf.FieldByName(u"CODIGOESTAB").AsInteger(), 1);
    preencherAIDF(aidf, u"A"_s, 1, 50);
    aidf.Post();
    EXPECT_EQ(gravado(u"AIDF"_s, u"SUBSERIEINTERNO"_s, u"NUMEROFINALDOCFISCAL = 10"_s), u"00"_s);
    EXPECT_EQ(gravado(u"AIDF"_s, u"SUBSERIEINTERNO"_s, u"NUMEROFINALDOCFISCAL = 50"_s), u"A"_s);

    // Clearing the sub-series of a stored row is refused: it would change the key.
    aidf.Edit();
    aidf.FieldByName(u"SUBSERIEDOCFISCAL").Clear();
    EXPECT_EQ(aidf.FieldByName(u"SUBSERIEINTERNO").AsString(), u"00"_s);
    EXPECT_THROW(aidf.Post(), EnError);
    aidf.Cancel();
}

TEST_F(RegistrosFiscais, PrintingShopChecksItsRegistrations) {
    inserirMunicipio(u"SC"_s, 1, u"Florianópolis"_s);
    executar(u"update MUNICIPIO set MASCINSCRMUNIC = '999.999-9' where CODIGOMUNIC = 1"_s);
    TnClientDataSet& grafica = abrir(u"TVorbDMGrafica"_s).nClientDataSet();
    struct Caso {
        int codigo;
        const char* cnpj;
        const char* inscrEstad;
        const char* inscrMunic;
        QString campo;  // empty: accepted
        QString mensagem;
    } casos[] = {
        {0, "11222333000181", "", "", u"CODIGOGRAFICA"_s, u"Código para gráfica inválido!"_s},
        {1, "11222333000182", "", "", u"INSCRFEDERAL"_s, Truskconsts::HaskSCNPJInvalido},
        {1, "11222333000181", "251040853", "", u"INSCRESTAD"_s,
         Truskconsts::HaskSInscrEstadualInvalidaSintegra},
        {1, "11222333000181", "", "12345", u"INSCRMUNIC"_s,
         u"Inscrição Municipal inválida! Informe o número conforme a máscara do município."_s},
        {1, "11222333000181", "251040852", "123.456-7", {}, {}},
    };
    for (const Caso& caso : casos) {
        grafica.Append();
        grafica.FieldByName(u"CODIGOGRAFICA").SetAsInteger(caso.codigo);
        grafica.FieldByName(u"NOMEGRAFICA").SetAsString(u"Gráfica Central"_s);
        grafica.FieldByName(u"INSCRFEDERAL").SetAsString(QString::fromLatin1(caso.cnpj));
        grafica.FieldByName(u"SIGLAESTADO").SetAsString(u"SC"_s);
        grafica.FieldByName(u"CODIGOMUNIC").SetAsInteger(1);
        grafica.FieldByName(u"INSCRESTAD").SetAsString(QString::fromLatin1(caso.inscrEstad));
        grafica.FieldByName(u"INSCRMUNIC").SetAsString(QString::fromLatin1(caso.inscrMunic));
        const Erro erro = erroDe([&] { grafica.Post(); });
        EXPECT_EQ(erro.campo, caso.campo) << caso.cnpj << " " << caso.inscrEstad << " " << caso.inscrMunic;
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.cnpj;
        if (!erro.mensagem.isEmpty()) grafica.Cancel();
    }
    EXPECT_EQ(quantos(u"GRAFICA"_s, u"CODIGOGRAFICA"_s), 1);
    EXPECT_EQ(gravado(u"GRAFICA"_s, u"INSCRFEDERAL"_s, u"CODIGOGRAFICA = 1"_s), u"11.222.333/0001-81"_s);
}

TEST_F(RegistrosFiscais, CodesAndQuantitiesOutOfRangeAreRefused) {
    executar(u"insert into PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO) values (1, 10, 'Caneta')"_s);
    struct Caso {
        const char* classe;
        const char* campo;
        double valor;
        QString mensagem;  // empty: accepted
    } casos[] = {
        {"TVorbDMTipoDctoSINTEGRA", "CODIGOTIPODCTOSINTEGRA", 0,
         u"Código para tipo documento do SINTEGRA inválido!"_s},
        {"TVorbDMTipoDctoSINTEGRA", "CODIGOTIPODCTOSINTEGRA", 9999, {}},
        {"TVorbDMImpressoraFiscal", "INCREMENTOREDUCAOZ", -1,
         u"O valor do incremento da redução Z deve ser igual ou superior a zero!"_s},
        {"TVorbDMImpressoraFiscal", "CODIGOIMPRESSORAFISCAL", 10000,
         u"Código para impressora fiscal inválido!"_s},
        {"TVorbDMImpressoraFiscal", "INCREMENTOREDUCAOZ", 0, {}},
        {"TVorbDMProdutoEstoque", "QTDEESTOQUEINICIAL", -1.5, u"Quantidade em Estoque Inválida!"_s},
        {"TVorbDMProdutoEstoque", "QTDEESTOQUEINICIAL", -1, {}},
    };
    for (const Caso& caso : casos) {
        TnClientDataSet& cds = abrir(QString::fromLatin1(caso.classe)).nClientDataSet();
        cds.Append();
        const QString classe = QString::fromLatin1(caso.classe);
        if (classe == u"TVorbDMTipoDctoSINTEGRA"_s) {
            cds.FieldByName(u"DESCRTIPODCTOSINTEGRA").SetAsString(u"Cupom"_s);
        } else if (classe == u"TVorbDMImpressoraFiscal"_s) {
            cds.FieldByName(u"DESCRIMPRESSORAFISCAL").SetAsString(u"Caixa 1"_s);
            cds.FieldByName(u"NUMEROSERIE").SetAsString(u"BE0123"_s);
            cds.FieldByName(u"TIPOIMPRESSORAFISCAL").SetAsString(u"2D"_s);
            cds.FieldByName(u"INCREMENTOREDUCAOZ").SetAsInteger(1);
            cds.FieldByName(u"CDMODELO").SetAsString(u"2D"_s);
            EXPECT_EQ(cds.FieldByName(u"DETALHAFORMAPGTO").AsString(), u"0"_s);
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
    EXPECT_EQ(gravado(u"PRODUTOESTOQUE"_s, u"QTDEESTOQUEINICIAL"_s, u"CODIGOPRODUTO = 10"_s).toDouble(),
              -1.0);
}

TEST_F(RegistrosFiscais, UserLimitsListTheEstablishmentsConfiguration) {
    executar(
        u"insert into CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, DATAINICIALLCTOUSU) "
        "values (1, 1, '2024-01-01')"_s);
    TnDMClientDataSet& limites = abrir(u"TVorbDCRelacaoLimiteUsuario"_s);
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
