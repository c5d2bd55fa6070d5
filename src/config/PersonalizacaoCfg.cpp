#include "config/PersonalizacaoCfg.h"

#include <atomic>

namespace {
std::atomic<bool> usaHask{false};
}

namespace Nutilpersonal {

bool IsUseHask() {
    return usaHask.load();
}
void SetUseHask(bool usa) {
    usaHask.store(usa);
}

}  // namespace Nutilpersonal
