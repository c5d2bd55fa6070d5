#pragma once

// Whether the suite's general-registers module (Hask) owns the companies and establishments and
// hosts the fiscal configurations: then the configuration screens follow its selection, allow
// several rows and leave the configuration caches alone. This program keeps its own registers,
// so the switch is off unless an installation turns it on.
namespace Nutilpersonal {

bool IsUseHask();
void SetUseHask(bool usa);

}  // namespace Nutilpersonal
