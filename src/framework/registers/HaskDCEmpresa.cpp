#include "framework/registers/HaskDCEmpresa.h"

#include "framework/app/RegistroClasses.h"
#include "framework/registers/HaskDMEmpresa.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDCEmpresa)

namespace {
const RegistroDescricaoModulo descricao("THaskDCEmpresa", [](DescricaoModulo& d) {
    DeclararHaskDMEmpresa(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"HaskDMEmpresa"_s);
});
}  // namespace
