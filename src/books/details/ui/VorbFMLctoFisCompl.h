#pragma once

class TnComplementares;
class TnFrmCad;

namespace vorb::complementary_screen {
// What the register screen of either book's complementary lines offers: the rate's button picks a
// row of the ICMS rates register, and the product lookup offers only the document's items.
void Preparar(TnComplementares& complementares, TnFrmCad& tela);
// The screen is going: the lines no longer reach it.
void Soltar(TnComplementares& complementares);
}  // namespace vorb::complementary_screen
