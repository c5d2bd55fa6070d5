#pragma once

#include <QString>

namespace Nutilprojeto {
struct SelecaoProjeto;
}

// What the general registers tell the rest of the program, installed when the program starts:
// the check of the company and establishment the user chooses (Nutilprojeto::SetVerificadorSelecao)
// and the names in the company and establishment nodes of the message trees
// (ControleMensagem().SetNomes).
namespace vorb::registers {

// Empty when the selection may be taken, else what to correct: the company must be registered,
// and the establishment registered in it and active at the start of the period. While no company
// is registered at all (a new database) any company passes, and while the company has no
// establishment any establishment passes, so that the first ones can be registered from inside
// the program.
QString verificarSelecao(const Nutilprojeto::SelecaoProjeto& selecao);

// The company's name; empty when it is not registered or there is no database.
QString nomeEmpresa(int codigoEmpresa);
// The establishment's nickname, else its name; empty as above.
QString nomeEstab(int codigoEmpresa, int codigoEstab);

}  // namespace vorb::registers
