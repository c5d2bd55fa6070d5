#pragma once

#include <functional>

namespace Nutilform {

// Runs work the user started (a menu action, a button, a dialog's confirmation) and tells the
// user what went wrong, since no exception may cross the event loop: an EnError shows its
// message, any other failure its text, a silent abort (EnAbort) nothing. Answers whether the
// work ended without an exception.
bool executarTratandoErros(const std::function<void()>& trabalho);

}  // namespace Nutilform
