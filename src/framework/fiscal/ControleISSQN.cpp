#include "framework/fiscal/ControleISSQN.h"

TnUtilISSQN::TnUtilISSQN()
    : LeitorOpcao(
          {QStringLiteral("OPCAOISSQN"), QStringLiteral("APURAISSQN"), QStringLiteral("DATAISSQN"), true},
          {QStringLiteral("ALIQISSQN"), QStringLiteral("CODIGOIMPOSTO"), QStringLiteral("VARIACAOIMPOSTO"),
           QStringLiteral("CODIGOIMPOSTOUNIPROF"), QStringLiteral("VARIACAOIMPOSTOUNIPROF"),
           QStringLiteral("CODIGOIMPOSTOENTRET"), QStringLiteral("VARIACAOIMPOSTOENTRET"),
           QStringLiteral("ENTRADARETIDA"), QStringLiteral("CONTROLARECEBIMENTO"),
           QStringLiteral("CODIGOTABCTBFIS"), QStringLiteral("REGIMEESTIMAFIXA"),
           QStringLiteral("VALORREGIMEESTIMAFIXA"), QStringLiteral("PERIODOAPUISSQN"),
           QStringLiteral("DETALHARNF")}) {}

TnUtilISSQN& ControleISSQN() {
    return LeitorCompartilhado<TnUtilISSQN>::instancia();
}

void ControleISSQNDestroy() {
    LeitorCompartilhado<TnUtilISSQN>::destruir();
}
