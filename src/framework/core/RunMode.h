#pragma once

// How this process runs. The desktop program answers false to every predicate; the HTTP
// service, the job runner and the tests set theirs at start-up. Thread-safe.
namespace Nutil {

bool EhHttpExe();         // the web executable (HTTP service)
bool EhCloud();           // the cloud edition
bool EhHttp();            // serving an HTTP request
bool EhWeb();             // the web edition
bool EhExecutavelnWeb();  // the web edition's own executable
bool EhWebOrHttp();       // EhWeb() or EhHttp()
bool EhWebOrWebExe();     // EhWeb() or EhExecutavelnWeb()
bool EhExecutorJobs();    // the headless job runner
bool EhUsoInterno();      // internal use: extra columns and work files are kept
bool ModoTeste();         // test mode: no confirmation questions

struct RunMode {
    bool httpExe = false;
    bool cloud = false;
    bool http = false;
    bool web = false;
    bool executavelnWeb = false;
    bool executorJobs = false;
    bool usoInterno = false;
    bool modoTeste = false;
};

RunMode runMode();
void setRunMode(const RunMode& mode);

}  // namespace Nutil

namespace Nutilarquivo {
bool EhUsoInterno();
}
