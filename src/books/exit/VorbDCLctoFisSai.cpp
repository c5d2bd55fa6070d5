#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/app/RegistroClasses.h"
#include "framework/data/DescricaoModulo.h"

using namespace Qt::StringLiterals;

// The read-only twin of the exit book: its documents in a consultation grid.
class TVorbDCLctoFisSai : public TnDMLookup {};

VORB_REGISTRAR_CLASSE(TVorbDCLctoFisSai)

namespace {
const RegistroDescricaoModulo descricao("TVorbDCLctoFisSai", [](DescricaoModulo& d) {
    DeclararVorbDMLctoFisSai(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"VorbDMLctoFisSai"_s);
});
}  // namespace
