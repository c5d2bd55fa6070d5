#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

// The module libraries of the system ("VorbPk", "VorbPkEstadual" ...). Every library is linked
// into the program; what makes one "loaded" is its opening at start, which the main form allows
// or refuses per library (PodeAbrirPacote). A library's classes therefore register when the
// library opens, not when the program starts: a refused library registers nothing, and its
// classes are absent as a class that was never built is.
//
// A unit of a library declares what it registers with the library's name:
//   VORB_BIBLIOTECA_CLASSE("VorbPk", TVorbDPApurarImpGeral)           // class only
//   VORB_BIBLIOTECA_CLASSE_ACOES("VorbPk", TVorbDPApurarImpGeral)     // class and its menu actions
// or, for anything else a library sets up while open (dictionary entries, functions):
//   const RegistroBiblioteca registro("VorbPk", [](TnRegistrosBiblioteca& b) { ... b.AoFechar(...); });
// The framework's own classes register at once (VORB_REGISTRAR_CLASSE).

// What the units of one library registered while it is open; released when it closes.
class TnRegistrosBiblioteca {
  public:
    explicit TnRegistrosBiblioteca(const QString& nome);
    ~TnRegistrosBiblioteca();
    TnRegistrosBiblioteca(const TnRegistrosBiblioteca&) = delete;
    TnRegistrosBiblioteca& operator=(const TnRegistrosBiblioteca&) = delete;

    const QString& Nome() const { return nome_; }

    template <class T>
    void Classe(const char* nomeClasse) {
        manter(std::make_shared<Nutilform::RegistroClasse<T>>(nomeClasse));
    }
    template <class T>
    void Acoes(const char* nomeClasse) {
        manter(std::make_shared<Nutilform::RegistroGerarPrincAction<T>>(nomeClasse));
    }
    // Undone when the library closes, in the reverse order of registration.
    void AoFechar(std::function<void()> desfazer);

  private:
    void manter(std::shared_ptr<void> registro);

    QString nome_;
    std::vector<std::function<void()>> desfazer_;
};

using RegistrarBiblioteca = std::function<void(TnRegistrosBiblioteca& registros)>;

// Placed at namespace scope in a unit of the library: its function runs each time the library
// opens. Library names ignore case.
class RegistroBiblioteca {
  public:
    RegistroBiblioteca(const char* biblioteca, RegistrarBiblioteca registrar);
};

namespace vorb::libraries {

// The libraries of the system, in the order they are opened.
const QStringList& BibliotecasSistema();

// Runs the registrations of the library's units. True when it is open afterwards (also when it
// already was); false for a name that is neither a library of the system nor one that units
// register into. A registration that fails undoes the library's others and raises EnError.
bool AbrirBiblioteca(const QString& nome);
// Undoes the library's registrations; nothing when it is not open.
void FecharBiblioteca(const QString& nome);
bool BibliotecaAberta(const QString& nome);
QStringList BibliotecasAbertas();  // in opening order

// Opens, in order, every library of the system that `podeAbrir` accepts, and answers those
// opened.
QStringList AbrirBibliotecas(const std::function<bool(const QString& nome)>& podeAbrir);
// Closes every open library, the last opened first.
void FecharBibliotecas();

}  // namespace vorb::libraries

#define VORB_BIBLIOTECA_CONCAT2(a, b) a##b
#define VORB_BIBLIOTECA_CONCAT(a, b) VORB_BIBLIOTECA_CONCAT2(a, b)

#define VORB_BIBLIOTECA_CLASSE(Biblioteca, Tipo)                                                   \
    namespace {                                                                                    \
    const ::RegistroBiblioteca VORB_BIBLIOTECA_CONCAT(vorbRegistroBiblioteca_##Tipo##_, __LINE__)( \
        Biblioteca, [](::TnRegistrosBiblioteca& registros) { registros.Classe<Tipo>(#Tipo); });    \
    }

#define VORB_BIBLIOTECA_CLASSE_ACOES(Biblioteca, Tipo)                                                   \
    namespace {                                                                                          \
    const ::RegistroBiblioteca VORB_BIBLIOTECA_CONCAT(vorbRegistroBiblioteca_##Tipo##_,                  \
                                                      __LINE__)(Biblioteca,                              \
                                                                [](::TnRegistrosBiblioteca& registros) { \
                                                                    registros.Classe<Tipo>(#Tipo);       \
                                                                    registros.Acoes<Tipo>(#Tipo);        \
                                                                });                                      \
    }
