#include "framework/data/ContextoRegistro.h"

#include "framework/data/Nutilform.h"
#include "framework/data/TnDMClientDataSet.h"

using namespace Qt::StringLiterals;

ContextoRegistro::ContextoRegistro(const TnClientDataSet& dataSet) : dataSet_(dataSet) {}

std::optional<QVariant> ContextoRegistro::valorDoNome(const QString& nome) const {
    const TnField* campo = dataSet_.FindField(nome);
    if (!campo) return std::nullopt;
    return campo->Value();
}

QString ContextoRegistro::estadoFormulario(const QString& nomeModulo) const {
    if (nomeModulo.trimmed().isEmpty()) return DataSetStateName(dataSet_.State());
    auto* modulo = dynamic_cast<TnDMClientDataSet*>(Nutilform::FindGlobalDataModule(nomeModulo));
    if (!modulo) {
        const std::vector<TnDM*> instancias = Nutilform::ModulosDaClasse(nomeModulo);
        for (TnDM* instancia : instancias)
            if ((modulo = dynamic_cast<TnDMClientDataSet*>(instancia))) break;
    }
    return modulo ? DataSetStateName(modulo->nClientDataSet().State()) : u"dsInactive"_s;
}
