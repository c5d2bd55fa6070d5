#include "framework/registers/HaskDCGrupoProduto.h"

#include "framework/app/RegistroClasses.h"
#include "framework/registers/HaskDMGrupoProduto.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDCGrupoProduto)

namespace {
const RegistroDescricaoModulo descricao("THaskDCGrupoProduto", [](DescricaoModulo& d) {
    DeclararHaskDMGrupoProduto(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"HaskDMGrupoProduto"_s);
});
}  // namespace
