#include "framework/core/RunMode.h"

#include <atomic>

namespace Nutil {

namespace {

enum Flag : unsigned {
    HttpExe = 1U << 0,
    Cloud = 1U << 1,
    Http = 1U << 2,
    Web = 1U << 3,
    ExecutavelnWeb = 1U << 4,
    ExecutorJobs = 1U << 5,
    UsoInterno = 1U << 6,
    ModoTesteFlag = 1U << 7,
};

std::atomic<unsigned> flags{0};

bool has(unsigned flag) {
    return (flags.load(std::memory_order_relaxed) & flag) != 0;
}

}  // namespace

bool EhHttpExe() {
    return has(HttpExe);
}
bool EhCloud() {
    return has(Cloud);
}
bool EhHttp() {
    return has(Http);
}
bool EhWeb() {
    return has(Web);
}
bool EhExecutavelnWeb() {
    return has(ExecutavelnWeb);
}
bool EhWebOrHttp() {
    return EhWeb() || EhHttp();
}
bool EhWebOrWebExe() {
    return EhWeb() || EhExecutavelnWeb();
}
bool EhExecutorJobs() {
    return has(ExecutorJobs);
}
bool EhUsoInterno() {
    return has(UsoInterno);
}
bool ModoTeste() {
    return has(ModoTesteFlag);
}

RunMode runMode() {
    RunMode mode;
    mode.httpExe = has(HttpExe);
    mode.cloud = has(Cloud);
    mode.http = has(Http);
    mode.web = has(Web);
    mode.executavelnWeb = has(ExecutavelnWeb);
    mode.executorJobs = has(ExecutorJobs);
    mode.usoInterno = has(UsoInterno);
    mode.modoTeste = has(ModoTesteFlag);
    return mode;
}

void setRunMode(const RunMode& mode) {
    unsigned value = 0;
    if (mode.httpExe) value |= HttpExe;
    if (mode.cloud) value |= Cloud;
    if (mode.http) value |= Http;
    if (mode.web) value |= Web;
    if (mode.executavelnWeb) value |= ExecutavelnWeb;
    if (mode.executorJobs) value |= ExecutorJobs;
    if (mode.usoInterno) value |= UsoInterno;
    if (mode.modoTeste) value |= ModoTesteFlag;
    flags.store(value);
}

}  // namespace Nutil

namespace Nutilarquivo {
bool EhUsoInterno() {
    return Nutil::EhUsoInterno();
}
}  // namespace Nutilarquivo
