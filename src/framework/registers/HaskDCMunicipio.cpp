#include "framework/registers/HaskDCMunicipio.h"

#include "framework/app/RegistroClasses.h"
#include "framework/registers/HaskDMMunicipio.h"

VORB_REGISTRAR_CLASSE(THaskDCMunicipio)

namespace {
const RegistroDescricaoModulo descricao("THaskDCMunicipio", [](DescricaoModulo& d) {
    DeclararHaskDMMunicipio(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(QStringLiteral("HaskDMMunicipio"));
});
}  // namespace
