#pragma once

#include <QString>

// The settings of the web edition: the [Web] section of the program's settings file (vorb.ini).
//   Porta=8080           port on 127.0.0.1 (0: any free port)
//   Cloud=false          the cloud edition (EhCloud) inside the web executable
//   SessaoMinutos=60     a session ends after that many minutes without a request
//   LimiteCorpoKB=1024   larger request bodies are refused
// The server listens on the loopback address only: whoever publishes it puts a proxy in front.
struct ConfigWeb {
    int porta = 8080;
    bool cloud = false;
    int sessaoMinutos = 60;
    int limiteCorpoKB = 1024;

    static ConfigWeb lerDasConfiguracoes();
};
