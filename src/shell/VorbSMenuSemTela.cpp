#include "shell/VorbSMenuSemTela.h"

#include "framework/app/RegistroClasses.h"
#include "framework/core/TnConfig.h"

VORB_REGISTRAR_CLASSE(TVorbSMenuSemTela)

namespace VorbSMenuRegras {

bool PodeAbrirPacote(const QString& biblioteca) {
    return !(TnConfig::switchValue(QLatin1String(SwitchBloquearZorpPkPb)) &&
             biblioteca.compare(QLatin1String("ZorpPkPb"), Qt::CaseInsensitive) == 0);
}

}  // namespace VorbSMenuRegras

bool TVorbSMenuSemTela::PodeAbrirPacote(const QString& biblioteca) {
    return VorbSMenuRegras::PodeAbrirPacote(biblioteca) && TnFrmMenuBase::PodeAbrirPacote(biblioteca);
}
