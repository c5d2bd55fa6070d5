#include "books/entry/VorbDCLctoFisEnt.h"

#include "books/entry/VorbDMLctoFisEnt.h"
#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDCLctoFisEnt)

namespace {
const RegistroDescricaoModulo descricao("TVorbDCLctoFisEnt", [](DescricaoModulo& d) {
    DeclararVorbDMLctoFisEnt(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"VorbDMLctoFisEnt"_s);
});
}  // namespace
