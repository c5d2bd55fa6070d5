#include "framework/registers/HaskDCEmpresa.h"

#include "framework/app/RegistroClasses.h"
#include "framework/registers/HaskDMEmpresa.h"

VORB_REGISTRAR_CLASSE(THaskDCEmpresa)

namespace {
const RegistroDescricaoModulo descricao("THaskDCEmpresa", [](DescricaoModulo& d) {
    DeclararHaskDMEmpresa(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(QStringLiteral("HaskDMEmpresa"));
});
}  // namespace
