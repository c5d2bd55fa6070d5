// The exit book opens in the document maintenance screen, as an exit, with its tax grid.

#include <memory>

#include "books/entry/ui/VorbFMLctoFis.h"
#include "books/entry/ui/VorbFMLctoFisImposto.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/data/Nutilform.h"
#include "framework/ui/RegistroTelas.h"

using namespace Qt::StringLiterals;

namespace {

const QString ClasseSaida = u"TVorbDMLctoFisSai"_s;

std::unique_ptr<QWidget> criarTelaSaida(const PedidoAbrirClasse& pedido) {
    auto* saidas = Nutilform::CriarDM<TVorbDMLctoFisSai>(pedido.classe, pedido.acao);
    if (!saidas) return nullptr;
    const QString classe = pedido.classe;
    std::unique_ptr<TVorbFMLctoFis> tela;
    try {
        tela = std::make_unique<TVorbFMLctoFis>(*saidas, TVorbFMLctoFis::Movimento::Saida);
        tela->SetTelaImposto(new TVorbFMLctoFisImposto(saidas->PegarDMLctoFisImposto()));
    } catch (...) {
        Nutilform::DestruirDM(classe);
        throw;
    }
    // The last coupon of a Reducao Z batch closes the screen once it is stored.
    QWidget* janela = tela.get();
    saidas->SetFecharTela([janela] { janela->close(); });
    tela->SetAoLiberar([classe] { Nutilform::DestruirDM(classe); });
    return tela;
}

const bool registrada = [] {
    Nutilform::RegistrarTela(ClasseSaida, &criarTelaSaida);
    return true;
}();

}  // namespace
