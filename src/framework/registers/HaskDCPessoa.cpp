#include "framework/registers/HaskDCPessoa.h"

#include "framework/app/RegistroClasses.h"
#include "framework/registers/HaskDMPessoa.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDCPessoa)

namespace {
const RegistroDescricaoModulo descricao("THaskDCPessoa", [](DescricaoModulo& d) {
    DeclararHaskDMPessoa(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"HaskDMPessoa"_s);
});
}  // namespace
