#include "framework/registers/HaskDCEstado.h"

#include "framework/app/RegistroClasses.h"
#include "framework/data/UtilWeb.h"
#include "framework/registers/HaskDMEstado.h"

VORB_REGISTRAR_CLASSE(THaskDCEstado)

namespace {
const RegistroDescricaoModulo descricao("THaskDCEstado", [](DescricaoModulo& d) {
    DeclararHaskDMEstado(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(QStringLiteral("HaskDMEstado"));
});
// Web screens pick a state from this list by the source's name.
const bool fonteEstados =
    (RegistrarFonteLookupCloud(QStringLiteral("estados"),
                               {QStringLiteral("THaskDCEstado"), QStringLiteral("SIGLAESTADO")}),
     true);
}  // namespace
