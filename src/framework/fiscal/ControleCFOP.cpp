#include "framework/fiscal/ControleCFOP.h"

#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/fiscal/DigitacaoCFOP.h"

using namespace Qt::StringLiterals;

TVorbDMDigitacaoCFOP& ControleCFOP() {
    const QString classe = u"TVorbDMDigitacaoCFOP"_s;
    auto* modulo = dynamic_cast<TVorbDMDigitacaoCFOP*>(Nutilform::FindGlobalDataModule(classe));
    if (!modulo) modulo = Nutilform::CriarDM<TVorbDMDigitacaoCFOP>(classe);
    if (!modulo) throw EnError(u"Não foi possível criar a configuração das naturezas (%1)."_s.arg(classe));
    return *modulo;
}
