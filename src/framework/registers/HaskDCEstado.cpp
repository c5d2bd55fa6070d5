#include "framework/registers/HaskDCEstado.h"

#include "framework/app/RegistroClasses.h"
#include "framework/registers/HaskDMEstado.h"

VORB_REGISTRAR_CLASSE(THaskDCEstado)

namespace {
const RegistroDescricaoModulo descricao("THaskDCEstado", [](DescricaoModulo& d) {
    DeclararHaskDMEstado(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(QStringLiteral("HaskDMEstado"));
});
}  // namespace
