#include "framework/expr/ContextoExpressao.h"

#include "framework/expr/FieldExpressionFunctions.h"

using namespace Qt::StringLiterals;

QString ContextoExpressao::estadoFormulario(const QString&) const {
    return u"dsInactive"_s;
}

const TnFieldExpressionFunctions& ContextoExpressao::funcoes() const {
    return Nfieldexpressions_u::FieldExpressionFunctions();
}

ContextoValores::ContextoValores(std::initializer_list<std::pair<QString, QVariant>> valores) {
    for (const auto& [nome, valor] : valores) definir(nome, valor);
}

void ContextoValores::definir(const QString& nome, const QVariant& valor) {
    valores_.insert(nome.toUpper(), valor);
}

void ContextoValores::definirEstado(const QString& nomeModulo, const QString& estado) {
    estados_.insert(nomeModulo.toUpper(), estado);
}

std::optional<QVariant> ContextoValores::valorDoNome(const QString& nome) const {
    const auto valor = valores_.constFind(nome.toUpper());
    if (valor == valores_.constEnd()) return std::nullopt;
    return *valor;
}

QString ContextoValores::estadoFormulario(const QString& nomeModulo) const {
    return estados_.value(nomeModulo.toUpper(), ContextoExpressao::estadoFormulario(nomeModulo));
}

const TnFieldExpressionFunctions& ContextoValores::funcoes() const {
    return funcoes_ ? *funcoes_ : ContextoExpressao::funcoes();
}
