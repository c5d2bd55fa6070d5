#include "framework/fiscal/LctoFisDigCFOP.h"

#include "framework/data/Selecao.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/DigitacaoCFOP.h"

namespace {
int parametroSelecao(const QString& nome) {
    const TnParamSelecao* param = nDMSelecao().GetParams().FindParam(nome);
    return param ? param->AsInteger() : 0;
}

int campoOuSelecao(const TnClientDataSet& cds, QStringView campo, int selecao) {
    const TnField* field = cds.FindField(campo);
    return field && !field->IsNull() ? field->AsInteger() : selecao;
}
}  // namespace

TVorbDMDigitacaoCFOP& TVorbDMLctoFisDigCFOP::GetDigitacaoCFOP() const {
    return ControleCFOP();
}

int TVorbDMLctoFisDigCFOP::GetCodigoEmpresaSelecao() {
    return parametroSelecao(QStringLiteral("CodigoEmpresa"));
}

int TVorbDMLctoFisDigCFOP::GetCodigoEstabSelecao() {
    return parametroSelecao(QStringLiteral("CodigoEstab"));
}

int TVorbDMLctoFisDigCFOP::CodigoEmpresaDocumento() const {
    return campoOuSelecao(nClientDataSet(), u"CODIGOEMPRESA", GetCodigoEmpresaSelecao());
}

int TVorbDMLctoFisDigCFOP::CodigoEstabDocumento() const {
    return campoOuSelecao(nClientDataSet(), u"CODIGOESTAB", GetCodigoEstabSelecao());
}

int TVorbDMLctoFisDigCFOP::PegarConfigEstabInteger(const QString& nome) {
    return ControleEstab().AsInteger(CodigoEmpresaDocumento(), CodigoEstabDocumento(), nome);
}

bool TVorbDMLctoFisDigCFOP::PegarConfigEstabBoolean(const QString& nome) {
    return ControleEstab().AsBoolean(CodigoEmpresaDocumento(), CodigoEstabDocumento(), nome);
}

QDate TVorbDMLctoFisDigCFOP::PegarConfigEstabDateTime(const QString& nome) {
    return ControleEstab().AsDateTime(CodigoEmpresaDocumento(), CodigoEstabDocumento(), nome);
}

bool TVorbDMLctoFisDigCFOP::PegarConfigCFOPBoolean(int codigoCFOP, const QString& nome) {
    return GetDigitacaoCFOP().AsBoolean(CodigoEmpresaDocumento(), CodigoEstabDocumento(), codigoCFOP, nome);
}

int TVorbDMLctoFisDigCFOP::PegarConfigCFOPInteger(int codigoCFOP, const QString& nome) {
    return GetDigitacaoCFOP().AsInteger(CodigoEmpresaDocumento(), CodigoEstabDocumento(), codigoCFOP, nome);
}
