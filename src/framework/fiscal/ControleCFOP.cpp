#include "framework/fiscal/ControleCFOP.h"

#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/fiscal/DigitacaoCFOP.h"

TVorbDMDigitacaoCFOP& ControleCFOP() {
    const QString classe = QStringLiteral("TVorbDMDigitacaoCFOP");
    auto* modulo = dynamic_cast<TVorbDMDigitacaoCFOP*>(Nutilform::FindGlobalDataModule(classe));
    if (!modulo) modulo = Nutilform::CriarDM<TVorbDMDigitacaoCFOP>(classe);
    if (!modulo)
        throw EnError(
            QStringLiteral("Não foi possível criar a configuração das naturezas (%1).").arg(classe));
    return *modulo;
}
