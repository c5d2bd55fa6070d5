#pragma once

#include "framework/runner/Nutilprojeto.h"

// The rules of the program's main form that hold without a screen, shared by the desktop window
// (TVorbSMenu) and the main form of the headless runs (TVorbSMenuSemTela, "vorb processo").
namespace vorb::menu_rules {

// The configuration switch that keeps the library "ZorpPkPb" closed.
inline constexpr const char* SwitchBloquearZorpPkPb = "NaoAbrirZorpPkPb";

// False for a library the program keeps closed; true when the decision is the framework's.
bool PodeAbrirPacote(const QString& biblioteca);

}  // namespace vorb::menu_rules

// The main form of a run without a screen: the program's library gate, nothing else.
class TVorbSMenuSemTela : public TnFrmMenuBase {
  public:
    bool PodeAbrirPacote(const QString& biblioteca) override;
};
