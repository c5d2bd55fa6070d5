#include "framework/fiscal/UtilControlePatronal.h"

using namespace Qt::StringLiterals;

TnUtilContPatronal::TnUtilContPatronal()
    : LeitorOpcao({u"OPCAOCONTPATRONAL"_s, u"APURACONTPATRONAL"_s, u"DATACONTPATRONAL"_s, false},
                  {u"APURAEFDREINF"_s, u"TIPOAPURACAO"_s, u"TRIBUTAROUTRASATIVIDADES"_s,
                   u"DEDUZIRDEVOLUCAORECEITA"_s, u"AGRUPANCMCAPITULO"_s, u"CODIGOIMPOSTOTIC"_s,
                   u"VARIACAOIMPOSTOTIC"_s, u"CODIGOIMPOSTOCOMERCIO"_s, u"VARIACAOIMPOSTOCOMERCIO"_s,
                   u"CODIGOIMPOSTOOUTROS"_s, u"VARIACAOIMPOSTOOUTROS"_s, u"ATIVIDADEPRINCIPAL"_s}) {}

TnUtilContPatronal& UtilControlePatronal() {
    return LeitorCompartilhado<TnUtilContPatronal>::instancia();
}

void UtilControlePatronalDestroy() {
    LeitorCompartilhado<TnUtilContPatronal>::destruir();
}
