#include "cfop/generation/VorbDMCfgCFOP.h"

#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/core/RunMode.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/dataset/Definicao.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"

using namespace Qt::StringLiterals;

namespace {

class CfgCFOPTeste : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        natureza({.cfop = 5102});
        natureza({.cfop = 5933, .icms = false, .iss = true});
        nDMSelecao().DefinirEmpresa(empresa);
        nDMSelecao().DefinirEstab(estab);
    }
    TnClientDataSet& cds() { return abrir(u"TVorbDMCfgCFOP"_s).nClientDataSet(); }

    Erro gravar(int cfop, const QVariant& aliqIcms, const QVariant& aliqIss = {},
                const QString& regraIcms = QString()) {
        TnClientDataSet& dados = cds();
        return erroDe([&] {
            dados.Append();
            try {
                dados.FieldByName(u"CODIGOEMPRESA").SetAsInteger(empresa);
                dados.FieldByName(u"CODIGOESTAB").SetAsInteger(estab);
                dados.FieldByName(u"CODIGOCFOP").SetAsInteger(cfop);
                dados.FieldByName(u"ALIQICMS").SetValue(aliqIcms);
                dados.FieldByName(u"ALIQISS").SetValue(aliqIss);
                if (!regraIcms.isEmpty()) dados.FieldByName(u"REGRABASEICMS").SetAsString(regraIcms);
                dados.Post();
            } catch (...) {
                dados.Cancel();
                throw;
            }
        });
    }
};

TEST_F(CfgCFOPTeste, RatesAreAbove0UpTo100Or999_99) {
    for (double aceita : {0.01, 100.0, 999.99}) EXPECT_TRUE(AliquotaCfgCFOPValida(aceita)) << aceita;
    for (double recusada : {0.0, 100.01, 999.98, -1.0})
        EXPECT_FALSE(AliquotaCfgCFOPValida(recusada)) << recusada;

    const Erro icms = gravar(5102, 0.0);
    EXPECT_EQ(icms.campo, u"ALIQICMS"_s);
    EXPECT_EQ(icms.mensagem,
              u"A alíquota ICMS deve estar entre os valores 0,01 e 100,00 ou igual a 999,99"_s);
    const Erro iss = gravar(5102, 18.0, 100.01);
    EXPECT_EQ(iss.campo, u"ALIQISS"_s);
    EXPECT_EQ(iss.mensagem, u"A alíquota ISS deve estar entre os valores 0,00 e 100,00 ou igual a 999,99"_s);
    EXPECT_EQ(quantos(u"CFGCFOP"_s, u"CODIGOCFOP"_s), 0);
    EXPECT_EQ(gravar(5102, 999.99).mensagem, QString());
}

TEST_F(CfgCFOPTeste, RulesAreStoredWithoutBlanks) {
    EXPECT_EQ(gravar(5102, {}, {}, u" VLRCONTABIL -  VLRIPI "_s).mensagem, QString());
    EXPECT_EQ(gravado(u"CFGCFOP"_s, u"REGRABASEICMS"_s, u"CODIGOCFOP = 5102"_s),
              QVariant(u"VLRCONTABIL-VLRIPI"_s));
}

TEST_F(CfgCFOPTeste, RuleFormulasMustBeValidOverTheDocumentsFiscalValues) {
    const struct {
        const char* icms;
        const char* iss;
        const char* ipi;
        const char* campo;
        const char* mensagem;
    } casos[] = {
        {"vlrContabil-vlrIPI", "vlrContISS*0,5", "(bsIPI)", "", ""},
        {"vlrContabil-", "", "", "REGRABASEICMS", "Problema na fórmula do ICMS!"},
        {"vlrICMS", "vlrProduto", "", "REGRABASEISS", "Problema na fórmula do ISS!"},
        {"", "", "(vlrContabil", "REGRABASEIPI", "Problema na fórmula do IPI!"},
        // The first faulty one, in the order ICMS, ISS, IPI.
        {"", "1+", "x", "REGRABASEISS", "Problema na fórmula do ISS!"},
    };
    TnDMClientDataSet& modulo = abrir(u"TVorbDMCfgCFOP"_s);
    TnClientDataSet& dados = modulo.nClientDataSet();
    dados.Append();
    dados.FieldByName(u"CODIGOEMPRESA").SetAsInteger(empresa);
    dados.FieldByName(u"CODIGOESTAB").SetAsInteger(estab);
    dados.FieldByName(u"CODIGOCFOP").SetAsInteger(5102);
    for (const auto& caso : casos) {
        dados.FieldByName(u"REGRABASEICMS").SetAsString(QString::fromUtf8(caso.icms));
        dados.FieldByName(u"REGRABASEISS").SetAsString(QString::fromUtf8(caso.iss));
        dados.FieldByName(u"REGRABASEIPI").SetAsString(QString::fromUtf8(caso.ipi));
        const Erro erro = erroDe([&] { modulo.ValidarDado(); });
        EXPECT_EQ(erro.campo, QString::fromUtf8(caso.campo)) << caso.icms << caso.iss << caso.ipi;
        EXPECT_EQ(erro.mensagem, QString::fromUtf8(caso.mensagem)) << caso.icms << caso.iss << caso.ipi;
    }
    dados.Cancel();
}

TEST_F(CfgCFOPTeste, TaxFieldsAreEnabledOnlyForTheTaxesTheNatureAssesses) {
    TnDMClientDataSet& modulo = abrir(u"TVorbDMCfgCFOP"_s);
    TnClientDataSet& dados = modulo.nClientDataSet();
    dados.Append();
    dados.FieldByName(u"CODIGOEMPRESA").SetAsInteger(empresa);
    dados.FieldByName(u"CODIGOESTAB").SetAsInteger(estab);
    dados.FieldByName(u"CODIGOCFOP").SetAsInteger(5933);
    modulo.ConfigurarRegistro();
    EXPECT_FALSE(modulo.EdEnabledField(u"ALIQICMS"_s));
    EXPECT_FALSE(modulo.EdEnabledField(u"REGRABASEICMS"_s));
    EXPECT_TRUE(modulo.EdEnabledField(u"ALIQISS"_s));
    dados.FieldByName(u"CODIGOCFOP").SetAsInteger(5102);
    modulo.ConfigurarRegistro();
    EXPECT_TRUE(modulo.EdEnabledField(u"ALIQICMS"_s));
    EXPECT_FALSE(modulo.EdEnabledField(u"ALIQISS"_s));
    dados.Cancel();
}

TEST_F(CfgCFOPTeste, InTheCloudEditionRuleFieldsArePickedFromTheRuleDictionary) {
    for (const bool cloud : {false, true}) {
        Nutil::RunMode modo;
        modo.cloud = cloud;
        Nutil::setRunMode(modo);
        auto modulo = Nutilform::CriarDMNovo<TnDMClientDataSet>(u"TVorbDMCfgCFOP"_s);
        modulo->Configurar();
        for (const char* campo : {"REGRABASEICMS", "REGRABASEISS", "REGRABASEIPI"}) {
            const TnDefinicao& d = *modulo->nClientDataSet().FieldByName(QLatin1String(campo)).Definicao();
            EXPECT_EQ(d.LinkLookupDataSetNome(), cloud ? u"TVorbDCDicRegraBaseCalculo"_s : QString())
                << campo;
            EXPECT_EQ(d.LinkLookupKeyFields(), cloud ? u"DICIONARIO"_s : QString()) << campo;
            EXPECT_EQ(d.LinkKeyFields(), cloud ? QLatin1String(campo) : QString()) << campo;
            EXPECT_EQ(d.TipoControle(), cloud ? TnTipoControle::ntcLinkEdit : TnTipoControle::ntcPadrao)
                << campo;
        }
    }
    Nutil::setRunMode(Nutil::RunMode());
}

TEST_F(CfgCFOPTeste, TheSharedConfigurationSeesEveryStoredChange) {
    TVorbDMDigitacaoCFOP& configuracao = ControleCFOP();
    EXPECT_EQ(configuracao.AsString(empresa, estab, 5102, u"CfgAliqICMS"_s), QString());
    EXPECT_TRUE(configuracao.AsBoolean(empresa, estab, 5102, u"ApuraICMS"_s));
    EXPECT_FALSE(configuracao.AsBoolean(empresa, estab, 5102, u"ApuraISS"_s));

    ASSERT_EQ(gravar(5102, 18.0).mensagem, QString());
    EXPECT_DOUBLE_EQ(configuracao.AsFloat(empresa, estab, 5102, u"CfgAliqICMS"_s), 18.0);

    TnClientDataSet& dados = cds();
    dados.First();
    dados.Edit();
    dados.FieldByName(u"ALIQICMS").SetAsFloat(12);
    dados.Post();
    EXPECT_DOUBLE_EQ(configuracao.AsFloat(empresa, estab, 5102, u"CfgAliqICMS"_s), 12.0);

    dados.Delete();
    EXPECT_TRUE(configuracao.AsVariant(empresa, estab, 5102, u"CfgAliqICMS"_s).isNull());
    EXPECT_EQ(configuracao.AsString(empresa, estab, 5102, u"DESCRCFOP"_s), u"Natureza"_s);
}

}  // namespace

namespace {

TEST_F(CfgCFOPTeste, ActionsOfTheRegisterAndItsLookup) {
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    const TnAction* registro = lista.FindAction(u"actTVorbDMCfgCFOP"_s);
    ASSERT_NE(registro, nullptr);
    EXPECT_EQ(registro->Category(), u"10 Cadastros\\10 Naturezas"_s);
    EXPECT_EQ(registro->Caption(), u"Configurar Entradas e Saídas"_s);
    EXPECT_EQ(registro->MenuIndex(), 80);
    EXPECT_EQ(registro->VerificaSelecao(), u"CodigoEmpresa;CodigoEstab"_s);
    const TnAction* consulta = lista.FindAction(u"actTVorbDCCfgCFOP"_s);
    ASSERT_NE(consulta, nullptr);
    EXPECT_EQ(consulta->Category(), u"01 Cadastros\\01 Naturezas\\00 Consultas"_s);
    EXPECT_FALSE(consulta->CriarMenu());
    EXPECT_FALSE(consulta->ControlaDireito());

    TnActionList outroModulo;
    Nutilform::GerarPrincActions(outroModulo, {}, TnPerModulos{TnPerModulos::ModuloHask});
    EXPECT_EQ(outroModulo.FindAction(u"actTVorbDMCfgCFOP"_s), nullptr);

    for (const char* classe : {"TVorbDMCfgCFOP", "TVorbDCCfgCFOP"}) {
        const DescricaoModulo* descricao = DescricoesRegistradas().procurar(QLatin1String(classe));
        ASSERT_NE(descricao, nullptr) << classe;
        EXPECT_EQ(descricao->validar(Nutildicionario::Dicionario()), QStringList()) << classe;
    }
}

}  // namespace
