#include "framework/registers/HaskDCProduto.h"

#include "framework/app/RegistroClasses.h"
#include "framework/registers/HaskDMProduto.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDCProduto)

namespace {
const RegistroDescricaoModulo descricao("THaskDCProduto", [](DescricaoModulo& d) {
    DeclararHaskDMProduto(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"HaskDMProduto"_s);
});
}  // namespace
