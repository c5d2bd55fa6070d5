#include "books/entry/VorbDCLctoFisEntProduto.h"

#include "books/entry/LctoFisEntDetalheDescricao.h"
#include "books/entry/VorbDMLctoFisEntProduto.h"
#include "framework/app/RegistroClasses.h"
#include "framework/data/DescricaoModulo.h"

VORB_REGISTRAR_CLASSE(TVorbDCLctoFisEntProduto)

namespace {

using vorb::entry_items::declarar;

const RegistroDescricaoModulo descricaoConsulta("TVorbDCLctoFisEntProduto",
                                                [](DescricaoModulo& d) { declarar(d, true); });

}  // namespace

QString TVorbDCLctoFisEntProduto::PegarVerificaSelecao() {
    return vorb::entry_detail_description::Selecao();
}
