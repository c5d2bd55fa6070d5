#pragma once

namespace Nutil {

// Registers Currency and Bcd with Qt's type system, with converters so that a QVariant holding
// one of them answers toDouble() and toString() (canonical text), converts to and from each
// other and from double and QString. Idempotent and thread-safe; it also runs at start-up.
void registerValueTypes();

// Whether a Qt type holds a whole number (every signed and unsigned integer width).
bool ehTipoInteiro(int metaTypeId);

}  // namespace Nutil
