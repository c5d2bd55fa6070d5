#pragma once

#include <QString>

#include "framework/app/RegistroClasses.h"
#include "framework/data/TnDM.h"

class DescricaoModulo;
class TnAction;
class TnClientDataSet;
class TnDMClientDataSet;

// Data modules by class name. Names ignore case, and a data-set name (the class name without its
// leading "T", "HaskDCEstado") reaches the class too.
//
// Shared instances (CriarDM) belong to the framework and are kept by (class, instance name):
// every CriarDM that answers an instance counts one holder, DestruirDM releases one and frees the
// instance with its last holder, DestruirDMDefinitivo frees it at once, and DestruirTodosDM frees
// every one when the program ends. CriarDMNovo gives an instance its caller owns. Every
// initialised instance, shared or not, is live for FindGlobalDataModule and for AtualizarDM,
// AtualizarDMRecord and ExcluirDMRecord (Nutildb_dm.h).
namespace Nutilform {

// The live shared instance of the class and instance name, or a new one (DataModuleCreate run,
// not opened). Nothing when the class is not registered, or not allowed to the logged user
// (the right of `acao`, else of the class's own action). `criado` tells whether it is new. A
// class that is registered but is not a data module raises EnError.
TnDM* CriarDM(const QString& classe, const TnAction* acao = nullptr, const QString& instancia = QString(),
              bool* criado = nullptr);
template <class T>
T* CriarDM(const QString& classe, const TnAction* acao = nullptr, const QString& instancia = QString(),
           bool* criado = nullptr) {
    return dynamic_cast<T*>(CriarDM(classe, acao, instancia, criado));
}
// The same for the class T itself, by the name T is registered under (null when T is not
// registered).
template <class T>
T* CriarDM(const TnAction* acao = nullptr, const QString& instancia = QString(), bool* criado = nullptr) {
    return CriarDM<T>(NomeRegistrado(typeid(T)), acao, instancia, criado);
}

// A new instance owned by the caller (freed through its DestruidorDM); null as CriarDM.
TnDMPtr<TnDM> CriarDMNovo(const QString& classe, const TnAction* acao = nullptr);
template <class T>
TnDMPtr<T> CriarDMNovo(const QString& classe, const TnAction* acao = nullptr) {
    TnDMPtr<TnDM> modulo = CriarDMNovo(classe, acao);
    if (auto* tipado = dynamic_cast<T*>(modulo.get())) {
        modulo.release();
        return TnDMPtr<T>(tipado);
    }
    return TnDMPtr<T>();
}

// Releases one holder of the shared instance; the last one frees it. Nothing when there is none.
void DestruirDM(const QString& classe, const QString& instancia = QString());
// Frees the shared instance whatever its holders.
void DestruirDMDefinitivo(const QString& classe, const QString& instancia = QString());
// Frees every shared instance, the newest first (the program's end, a test's end).
void DestruirTodosDM();

// A live instance of the class and instance name (the shared one first); null when none.
TnDM* FindGlobalDataModule(const QString& classe, const QString& instancia = QString());
// Every live instance of the class (any instance name), oldest first.
std::vector<TnDM*> ModulosDaClasse(const QString& classe);
// Whether the module is an instance of that class (by class or data-set name, ignoring case).
bool EhDaClasse(const TnDM& modulo, const QString& classe);
// The registered name of a class named by class name or data-set name; empty when unknown.
QString NomeClasseRegistrada(const QString& nome);

// The instance name of a live module.
QString GetSufixo(const TnDM& modulo);

// Whether the screen of the module that holds the dataset was opened to insert rows only; the
// module is the dataset's owner, or else the live module of that name.
bool GetFormInsercao(const QString& nomeModulo, const TnClientDataSet& dataSet);

// A detail of a master by class name (see TnDMClientDataSet::CriarDetalhe).
TnDMClientDataSet* CriarDetalhe(TnDMClientDataSet& mestre, const QString& classe,
                                const QString& instancia = QString());

// Class operations, answered from the class's description before any instance exists.
// Key columns joined by ";" (the description's, else the primary key of its table).
QString ChavePrimaria(const QString& classe);
QString ChavePrimaria(const DescricaoModulo& descricao);
// The selection keys the class needs ("CodigoEmpresa;CodigoEstab").
QString PegarVerificaSelecao(const QString& classe);
// 1 table data module, 2 lookup twin, 0 a class without a module description.
int PegarTipoObjeto(const QString& classe);

}  // namespace Nutilform
