#pragma once

#include "framework/app/TnAction.h"
#include "framework/process/TnDMPowerParam.h"

class TnPerModulos;

// The parameter panel of the auxiliary ICMS substitution calculator: a DIFAL or an MVA/IVA
// calculation over the product value, MVA/IVA, reduction, own ICMS, internal rate, ST base,
// previous retention and ST value, with six hidden parameters naming the entry item the
// calculation belongs to. It computes nothing itself: the substitution lines compute from these
// values when the web front end asks them.
class TVorbDPCalculoAuxiliarSTCloud : public TnDMPowerParam {
  public:
    TVorbDPCalculoAuxiliarSTCloud();

    static QString PegarVerificaSelecao();
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};
