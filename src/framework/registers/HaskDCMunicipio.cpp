#include "framework/registers/HaskDCMunicipio.h"

#include "framework/app/RegistroClasses.h"
#include "framework/registers/HaskDMMunicipio.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDCMunicipio)

namespace {
const RegistroDescricaoModulo descricao("THaskDCMunicipio", [](DescricaoModulo& d) {
    DeclararHaskDMMunicipio(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"HaskDMMunicipio"_s);
});
}  // namespace
