#pragma once

class QString;
class TnFrmCad;

// The fields' Enter and Exit handlers (their definitions' OnEnter/OnExit) run as the user moves
// between the screen's editors: entering proposes a value while the row is being typed, leaving
// commits what was typed first, so the handler sees it. The books' typing lives in these handlers.
void LigarEntradaSaidaCampos(TnFrmCad& tela);

// Runs the field's Enter handler again over an empty value (the proposal is recomputed); false
// when the field has none or the row is not being typed.
bool RepetirEntradaCampo(TnFrmCad& tela, const QString& campo);
