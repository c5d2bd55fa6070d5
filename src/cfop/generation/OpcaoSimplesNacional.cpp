#include "cfop/generation/OpcaoSimplesNacional.h"

#include "framework/fiscal/ControleSSIMPLESFederal.h"

bool EhOptanteSimplesNacional(int codigoEmpresa, const QDate& data) {
    TnUtilSSimplesFederal& opcao = ControleSSIMPLESFederal();
    opcao.SetCodigoEmpresa(codigoEmpresa);
    opcao.SetDataOpcao(data);
    return opcao.EhOptanteSSimplesFederal();
}
