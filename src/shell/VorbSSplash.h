#pragma once

#include "framework/ui/TnFrmSplashTorvane.h"

// The splash screen of the program: the framework's splash listing the other products of the
// suite. Created by name (TVorbSSplash).
class TVorbSSplash : public TnFrmSplashTorvane {
  public:
    using TnFrmSplashTorvane::TnFrmSplashTorvane;

    QStringList GetListaSplashItens() const override;
};
