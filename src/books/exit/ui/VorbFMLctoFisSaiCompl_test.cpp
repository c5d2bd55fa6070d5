#include <gtest/gtest.h>

#include "books/details/ui/TelaComplementaresTeste_test.h"
#include "books/exit/VorbDMLctoFisSaiCompl.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"

using namespace Qt::StringLiterals;

namespace {

// Exit document 60 of CFOP 5102 with items of products 100 and 102; product 101 is sold by exit 61
// and bought by entry 60 (the same key in the other book).
class TelaComplementaresSaida : public TelaComplementaresTeste<TVorbDMLctoFisSaiCompl> {
  protected:
    void SetUp() override {
        TelaComplementaresTeste::SetUp();
        selecionarMarco2024();
        natureza({.cfop = 5102});
        natureza({.cfop = 1102});
        for (qint64 codigo : {100, 101, 102}) produto(codigo);
        documento(Livro::Saida, chave, data);
        item(Livro::Saida, chave, 1, {.CodigoProduto = 100, .CodigoCFOP = 5102, .ValorTotal = 600}, data);
        item(Livro::Saida, chave, 2, {.CodigoProduto = 102, .CodigoCFOP = 5102, .ValorTotal = 400}, data);
        documento(Livro::Saida, 61, data);
        item(Livro::Saida, 61, 1, {.CodigoProduto = 101, .CodigoCFOP = 5102, .ValorTotal = 100}, data);
        documento(Livro::Entrada, chave, data);
        item(Livro::Entrada, chave, 1, {.CodigoProduto = 101, .CodigoCFOP = 1102, .ValorTotal = 100}, data);
        operacoesComplementares(5102, {100, 11676});
        ControleCFOP().Refresh();
    }
    TnFrmCad& abrir() { return TelaComplementaresTeste::abrir(u"TVorbDMLctoFisSaiCompl"_s, 5102); }
};

TEST_F(TelaComplementaresSaida, TheRateButtonTakesARowOfTheRatesRegister) {
    TnFrmCad& tela = abrir();
    fotografar(tela, u"complementares-saida-linha.png"_s);
    conferirBotaoAliquota(tela, 100, u"complementares-saida-aliquota.png"_s);
}

// The product lookup of a line offers only the products of the exit's own items: not those of
// another exit, nor those of the entry under the same key.
TEST_F(TelaComplementaresSaida, TheProductLookupOffersOnlyTheExitsItems) {
    operanteSPED();
    TnFrmCad& tela = abrir();
    EXPECT_EQ(produtosOferecidos(tela, 11676, u"complementares-saida-produto.png"_s),
              (QList<qint64>{100, 102}))
        << respostas_.textosAvisos().join(u'|').toStdString();
    EXPECT_EQ(cds().FieldByName(u"CODIGOPRODUTO").AsLargeInt(), 100);
    tela.Cancelar();
}

}  // namespace
