#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "framework/app/TnObjetoRegistrado.h"

// The class registry: every class that is created by name (from a menu action, a driver that
// runs a worker, a data module that opens another) is registered here by the unit that defines
// it. Lookups ignore case and reach every unit linked into the program.
namespace Nutilform {

using FabricaClasse = std::unique_ptr<TnObjetoRegistrado> (*)();
// Throws a null pointer of the registered class: a handler for a pointer to a base class catches
// it exactly when the class derives from that base, so its kind is known without building it.
using LancadorTipo = void (*)();

struct InfoClasse {
    QString nome;  // as registered
    std::type_index tipo;
    FabricaClasse fabrica;
    LancadorTipo lancarTipo = nullptr;
};

// Registers a class under its name. Counted: registering the same class again only counts, and
// it stays registered until it has been unregistered as many times. A different class under a
// name already taken (in any case) is refused, keeps nothing and answers false; the refusal is
// listed by ConflitosRegistro.
bool nRegisterClass(const QString& nome, std::type_index tipo, FabricaClasse fabrica,
                    LancadorTipo lancarTipo = nullptr);
template <class T>
bool nRegisterClass(const QString& nome) {
    static_assert(std::is_base_of_v<TnObjetoRegistrado, T>,
                  "registered classes derive from TnObjetoRegistrado");
    return nRegisterClass(
        nome, typeid(T), [] { return std::unique_ptr<TnObjetoRegistrado>(std::make_unique<T>()); },
        [] { throw static_cast<T*>(nullptr); });
}

// Undoes one registration of that class under that name; the last one removes it.
void nUnRegisterClass(const QString& nome, std::type_index tipo);
template <class T>
void nUnRegisterClass(const QString& nome) {
    nUnRegisterClass(nome, typeid(T));
}

std::optional<InfoClasse> PegarClasse(const QString& nome);
bool ClasseRegistrada(const QString& nome);
QStringList ClassesRegistradas();              // as registered, in name order
QStringList ConflitosRegistro();               // registrations refused because the name was taken
QString NomeRegistrado(std::type_index tipo);  // empty when that class is not registered

// Whether the class registered under nome is a Base (or derives from it), answered from the
// registry without building an instance; false for an unknown name.
template <class Base>
bool ClasseDerivaDe(const QString& nome) {
    const std::optional<InfoClasse> info = PegarClasse(nome);
    if (!info || !info->lancarTipo) return false;
    try {
        info->lancarTipo();
    } catch (Base*) {
        return true;
    } catch (...) {
    }
    return false;
}

// A new instance of the class registered under nome, owned by the caller; null when no class
// has that name.
std::unique_ptr<TnObjetoRegistrado> CriarClasse(const QString& nome);

// The same, typed: null also when the registered class is not a T.
template <class T>
std::unique_ptr<T> CriarClasse(const QString& nome) {
    std::unique_ptr<TnObjetoRegistrado> object = CriarClasse(nome);
    if (auto* typed = dynamic_cast<T*>(object.get())) {
        object.release();
        return std::unique_ptr<T>(typed);
    }
    return nullptr;
}

// Registers T for as long as the program (or the unit's library) is loaded. Use
// VORB_REGISTRAR_CLASSE in the .cpp that defines the class.
template <class T>
class RegistroClasse {
  public:
    explicit RegistroClasse(const char* nome) : nome_(QString::fromLatin1(nome)) { nRegisterClass<T>(nome_); }
    ~RegistroClasse() { nUnRegisterClass<T>(nome_); }
    RegistroClasse(const RegistroClasse&) = delete;
    RegistroClasse& operator=(const RegistroClasse&) = delete;

  private:
    QString nome_;
};

}  // namespace Nutilform

// Placed once, at namespace scope, in the unit that defines the class: the unit's static
// initialisation registers it and its finalisation unregisters it. Every unit is linked from
// an object library, so no registration is dropped by the linker.
#define VORB_REGISTRAR_CLASSE(Classe)                                               \
    namespace {                                                                     \
    const ::Nutilform::RegistroClasse<Classe> vorbRegistroClasse_##Classe(#Classe); \
    }
