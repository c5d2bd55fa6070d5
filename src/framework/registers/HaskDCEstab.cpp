#include "framework/registers/HaskDCEstab.h"

#include "framework/app/RegistroClasses.h"
#include "framework/registers/HaskDMEstab.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDCEstab)

namespace {
const RegistroDescricaoModulo descricao("THaskDCEstab", [](DescricaoModulo& d) {
    DeclararHaskDMEstab(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"HaskDMEstab"_s);
});
}  // namespace
