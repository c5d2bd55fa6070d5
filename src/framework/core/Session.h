#pragma once

#include <QString>

// The user logged in to this program. The connection sets it after the login; until then the
// code is 0 and the name empty.
namespace Nutil {

void setUsuarioLogado(int codigo, const QString& nome);
int codigoUsuarioLogado();
QString nomeUsuarioLogado();

}  // namespace Nutil
