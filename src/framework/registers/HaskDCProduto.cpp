#include "framework/registers/HaskDCProduto.h"

#include "framework/app/RegistroClasses.h"
#include "framework/registers/HaskDMProduto.h"

VORB_REGISTRAR_CLASSE(THaskDCProduto)

namespace {
const RegistroDescricaoModulo descricao("THaskDCProduto", [](DescricaoModulo& d) {
    DeclararHaskDMProduto(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(QStringLiteral("HaskDMProduto"));
});
}  // namespace
