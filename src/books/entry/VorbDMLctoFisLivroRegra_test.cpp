#include <gtest/gtest.h>

#include <vector>

#include "accounting/posting/VorbDMControleRegra.h"
#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"

using namespace Qt::StringLiterals;

namespace {

class LivroValorRegra : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        selecionarMarco2024();
        Vorbdmcontroleregra_u::ControleRegra().Limpar();
    }
    void TearDown() override {
        Vorbdmcontroleregra_u::ControleRegra().Limpar();
        LctoFisTeste::TearDown();
    }

    // Document 5 of 12/03/2024 worth 1,500.00 with IPI (and Funrural on an entry), a sale or
    // purchase line of ICMS and a service line of ISS.
    static void documentoComValores(Livro livro) {
        const QString s = sufixo(livro);
        const bool entrada = livro == Livro::Entrada;
        const QDate data(2024, 3, 12);
        documento(livro, 5, data);
        nDMConexao().ExecuteCommand(
            u"update LCTOFIS%1 set VALORCONTABIL = 1500, BASECALCULOIPI = 1000, VALORIPI = 100, "
            u"ISENTASIPI = 20, OUTRASIPI = 30"_s.arg(s));
        if (entrada)
            nDMConexao().ExecuteCommand(
                u"update LCTOFISENT set BASECALCULOFUNRURAL = 1500, VALORFUNRURAL = 34.5"_s);
        const int cfopIcms = entrada ? 1102 : 5102, cfopIss = entrada ? 1933 : 5933;
        natureza({.cfop = cfopIcms});
        natureza({.cfop = cfopIss, .icms = false, .iss = true});
        const QString insercao =
            u"insert into LCTOFIS%1CFOP (CODIGOEMPRESA, CHAVELCTOFIS%1, CODIGOESTAB, DATALCTOFIS, "
            u"CODIGOCFOP, "
            u"TIPOIMPOSTO, ALIQIMPOSTO, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, "
            u"ISENTASIMPOSTO, "
            u"OUTRASIMPOSTO, VALOREXVALORADICIONAL) values (1, 5, 1, :pData, :pCFOP, :pTipo, :pAliq, "
            u":pContabil, :pBase, :pImposto, :pIsentas, :pOutras, 0)"_s.arg(s);
        nDMConexao().ExecuteCommand(insercao, {data, cfopIcms, 1, 18, 1000, 800, 144, 120, 80});
        nDMConexao().ExecuteCommand(insercao, {data, cfopIss, 2, 5, 500, 500, 25, 0, 0});
    }
};

// Opened under an entry or an exit, a detail record's formulas read the document: its value, its
// lines' ICMS and ISS totals, its IPI and, on an entry only, its Funrural.
TEST_F(LivroValorRegra, ADetailsFormulasReadTheValuesOfItsDocument) {
    struct Caso {
        Livro livro;
        const char* livroClasse;
        const char* detalhe;
        double funRural;
    };
    const std::vector<std::pair<QString, double>> comuns = {
        {u"vlrContabil"_s, 1500}, {u"vlrContICMS"_s, 1000}, {u"vlrICMS"_s, 144},
        {u"iseICMS"_s, 120},      {u"outICMS"_s, 80},       {u"vlrContISS"_s, 500},
        {u"vlrISS"_s, 25},        {u"bsIPI"_s, 1000},       {u"vlrIPI"_s, 100},
        {u"iseIPI"_s, 20},        {u"outIPI"_s, 30},        {u"vlrContabil-vlrIPI"_s, 1400}};
    for (const Caso& c : {Caso{Livro::Entrada, "TVorbDMLctoFisEnt", "TVorbDMLctoFisEntCompl", 34.5},
                          Caso{Livro::Saida, "TVorbDMLctoFisSai", "TVorbDMLctoFisSaiSubTribut", 0}}) {
        SCOPED_TRACE(c.livroClasse);
        documentoComValores(c.livro);
        auto* livro = Nutilform::CriarDM<TVorbDMLctoFisLivro>(QLatin1String(c.livroClasse));
        ASSERT_NE(livro, nullptr);
        livro->Configurar();
        ASSERT_TRUE(livro->nClientDataSet().Locate(livro->GetFieldNameChaveLctoFis(), QVariant(5)));
        livro->PegarDMLctoFisImposto();
        livro->CarregarLctoFisCFOP(true);

        std::vector<double> lidos;
        double funRural = -1;
        bool mostrado = false;
        livro->SetExibirTelaDetalhe([&](TnDMClientDataSet& modulo) {
            mostrado = true;
            const TVorbDMControleRegra& regra = Vorbdmcontroleregra_u::ControleRegra();
            for (const auto& [formula, esperado] : comuns) lidos.push_back(regra.ExecutarFormula(formula));
            funRural = regra.ExecutarFormula(u"vlrFunRural"_s) + regra.ExecutarFormula(u"bsFunRural"_s);
            modulo.nClientDataSet().Cancel();
        });
        livro->ExibirDMAuxiliar(QLatin1String(c.detalhe), true);
        ASSERT_TRUE(mostrado);
        ASSERT_EQ(lidos.size(), comuns.size());
        for (std::size_t i = 0; i < comuns.size(); ++i)
            EXPECT_DOUBLE_EQ(lidos[i], comuns[i].second) << comuns[i].first.toStdString();
        EXPECT_DOUBLE_EQ(funRural, c.funRural == 0 ? 0 : 1500 + c.funRural);
    }
}

}  // namespace
