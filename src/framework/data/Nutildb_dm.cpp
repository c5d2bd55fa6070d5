#include "framework/data/Nutildb_dm.h"

#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/data/TnDMClientDataSet.h"

using namespace Qt::StringLiterals;

namespace Nutildb {

namespace {

// The open table modules of the class, of that instance (every instance when empty).
std::vector<TnDMClientDataSet*> abertos(const QString& classe, const QString& instancia) {
    std::vector<TnDMClientDataSet*> modulos;
    for (TnDM* modulo : Nutilform::ModulosDaClasse(classe)) {
        auto* tabela = dynamic_cast<TnDMClientDataSet*>(modulo);
        if (!tabela || !tabela->Aberto()) continue;
        if (!instancia.trimmed().isEmpty() &&
            modulo->Sufixo().compare(instancia.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        modulos.push_back(tabela);
    }
    return modulos;
}

// Whether the module's rows are of that company: it does not restrict by company, or the
// selection's company is that one.
bool leEmpresa(const TnDMClientDataSet& modulo, int codigoEmpresa) {
    if (codigoEmpresa == 0) return true;
    for (const ChaveSelecao& chave : LerVerificaSelecao(modulo.VerificaSelecao())) {
        if (chave.coluna != u"CODIGOEMPRESA"_s || chave.operador != u"="_s) continue;
        const TnParamSelecao* param = nDMSelecao().GetParams().FindParam(chave.nome);
        return !param || param->IsNull() || param->AsInteger() == codigoEmpresa;
    }
    return true;
}

}  // namespace

TnDM* PrepararDM(const QString& classe, const QString& instancia, const TnAction* acao) {
    TnDM* modulo = Nutilform::CriarDM(classe, acao, instancia);
    if (auto* tabela = dynamic_cast<TnDMClientDataSet*>(modulo)) tabela->Configurar();
    return modulo;
}

void AtualizarDM(const QString& classe, const QString& instancia, int codigoEmpresa) {
    for (TnDMClientDataSet* modulo : abertos(classe, instancia))
        if (!modulo->TemTrabalhoPendente() && leEmpresa(*modulo, codigoEmpresa)) modulo->Refresh();
}

void AtualizarDMRecord(const QString& classe, const QString& instancia, const QString& condicao) {
    for (TnDMClientDataSet* modulo : abertos(classe, instancia)) modulo->AtualizarRegistros(condicao);
}

void ExcluirDMRecord(const QString& classe, const QString& instancia, const QString& condicao) {
    for (TnDMClientDataSet* modulo : abertos(classe, instancia)) modulo->ExcluirRegistros(condicao);
}

}  // namespace Nutildb
