#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "framework/dataset/Definicao.h"

// The data dictionary: named field definitions ("CODIGOEMPRESA", "DICSIMNAO", "DICVALOR" ...)
// whose settings a field takes when its definition names the entry. Entries are declared in code
// by the unit that owns what they describe, the way tables are (Esquema.h):
//   namespace {
//   const Nutildicionario::RegistroDicionario registro([](Nutildicionario::TnDicionario& d) {
//       d.entrada("DICSIMNAO").SetNomesValores({"Sim=1", "Não=0"}).SetMaxLength(1);
//   });
//   }
// Mistakes are collected and reported by validar, never raised while the program's units
// initialise.
namespace Nutildicionario {

class TnDicionario {
  public:
    TnDicionario();
    ~TnDicionario();
    TnDicionario(const TnDicionario&) = delete;
    TnDicionario& operator=(const TnDicionario&) = delete;

    // Declares an entry; its definition's Dicionario is the name. An entry is declared once: a
    // second declaration of the name (in any case) is reported by validar and changes nothing.
    TnDefinicao& entrada(const QString& nome);

    // The entry of that name, ignoring case; null when there is none.
    const TnDefinicao* procurar(const QString& nome) const;
    QStringList nomes() const;  // in declaration order

    // Gives the definition the settings of the entry it names, except those listed in its
    // DicListaProperty. False, with the definition untouched, when it names no entry or one that
    // is not declared.
    bool AplicarDicionario(TnDefinicao& definicao) const;

    // Entries declared twice and settings that cannot work together; empty when all is well.
    QStringList validar() const;

  private:
    struct Entrada;
    std::vector<std::unique_ptr<Entrada>> entradas_;
    QHash<QString, const Entrada*> porChave_;              // by the name in upper case
    std::vector<std::unique_ptr<TnDefinicao>> repetidas_;  // kept only so that their chains work
    QStringList problemas_;
};

// The program's dictionary, filled by the RegistroDicionario objects of every unit.
TnDicionario& Dicionario();

// Placed at namespace scope in the unit that declares entries, so that they are declared while
// the program starts.
class RegistroDicionario {
  public:
    explicit RegistroDicionario(void (*declarar)(TnDicionario& dicionario));
};

}  // namespace Nutildicionario
