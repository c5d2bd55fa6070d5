#include "shell/VorbSMenuSemTela.h"

#include "framework/app/RegistroClasses.h"
#include "framework/core/TnConfig.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbSMenuSemTela)

namespace vorb::menu_rules {

bool PodeAbrirPacote(const QString& biblioteca) {
    return !(TnConfig::switchValue(QLatin1String(SwitchBloquearZorpPkPb)) &&
             biblioteca.compare(u"ZorpPkPb"_s, Qt::CaseInsensitive) == 0);
}

}  // namespace vorb::menu_rules

bool TVorbSMenuSemTela::PodeAbrirPacote(const QString& biblioteca) {
    return vorb::menu_rules::PodeAbrirPacote(biblioteca) && TnFrmMenuBase::PodeAbrirPacote(biblioteca);
}
