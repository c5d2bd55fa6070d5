#include "framework/fiscal/ControleISSQN.h"

using namespace Qt::StringLiterals;

TnUtilISSQN::TnUtilISSQN()
    : LeitorOpcao({u"OPCAOISSQN"_s, u"APURAISSQN"_s, u"DATAISSQN"_s, true},
                  {u"ALIQISSQN"_s, u"CODIGOIMPOSTO"_s, u"VARIACAOIMPOSTO"_s, u"CODIGOIMPOSTOUNIPROF"_s,
                   u"VARIACAOIMPOSTOUNIPROF"_s, u"CODIGOIMPOSTOENTRET"_s, u"VARIACAOIMPOSTOENTRET"_s,
                   u"ENTRADARETIDA"_s, u"CONTROLARECEBIMENTO"_s, u"CODIGOTABCTBFIS"_s, u"REGIMEESTIMAFIXA"_s,
                   u"VALORREGIMEESTIMAFIXA"_s, u"PERIODOAPUISSQN"_s, u"DETALHARNF"_s}) {}

TnUtilISSQN& ControleISSQN() {
    return LeitorCompartilhado<TnUtilISSQN>::instancia();
}

void ControleISSQNDestroy() {
    LeitorCompartilhado<TnUtilISSQN>::destruir();
}
