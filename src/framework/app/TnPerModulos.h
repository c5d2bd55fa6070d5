#pragma once

#include <bitset>
#include <initializer_list>

// The set of program modules of the suite (members 0 to 191) that a menu is built for. Each
// class's GerarPrincAction builds its actions only for the members of its own set that meet the
// set it is given, so one set of libraries fills the menus of several programs.
class TnPerModulos {
  public:
    static constexpr int Tamanho = 192;

    // Members in use; the others are sibling modules known by number only.
    static constexpr int ModuloHask = 0;  // general registers
    static constexpr int ModuloYumt = 1;  // accounting
    static constexpr int ModuloVorb = 4;  // this program
    static constexpr int ModuloTolm = 9;  // SPED files

    TnPerModulos() = default;
    // Members out of 0..191 are ignored, as a set type would refuse them.
    TnPerModulos(std::initializer_list<int> membros);

    bool Contem(int membro) const;
    // Whether the two sets share at least one member.
    bool Sobrepoe(const TnPerModulos& outro) const { return (membros_ & outro.membros_).any(); }
    bool Vazio() const { return membros_.none(); }
    TnPerModulos& Incluir(int membro);
    TnPerModulos& Excluir(int membro);

    TnPerModulos operator*(const TnPerModulos& outro) const;  // intersection
    TnPerModulos operator+(const TnPerModulos& outro) const;  // union
    bool operator==(const TnPerModulos& outro) const = default;

  private:
    std::bitset<Tamanho> membros_;
};
