#include "framework/registers/HaskDCEstado.h"

#include "framework/app/RegistroClasses.h"
#include "framework/data/UtilWeb.h"
#include "framework/registers/HaskDMEstado.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDCEstado)

namespace {
const RegistroDescricaoModulo descricao("THaskDCEstado", [](DescricaoModulo& d) {
    DeclararHaskDMEstado(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"HaskDMEstado"_s);
});
// Web screens pick a state from this list by the source's name.
const bool fonteEstados =
    (RegistrarFonteLookupCloud(u"estados"_s, {u"THaskDCEstado"_s, u"SIGLAESTADO"_s}), true);
}  // namespace
