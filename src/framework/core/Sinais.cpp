#include "framework/core/Sinais.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace Nsinais {

namespace {

int tubo[2] = {-1, -1};
std::atomic<int> recebido{0};
std::atomic<bool> instalado{false};

void tratar(int sinal) {
    if (recebido.exchange(sinal) != 0) {
        // Asked again while the first one is still being handled: end now.
        ::signal(sinal, SIG_DFL);
        ::raise(sinal);
        return;
    }
    const int salvo = errno;
    const char byte = static_cast<char>(sinal);
    [[maybe_unused]] const ssize_t escrito = ::write(tubo[1], &byte, 1);
    errno = salvo;
}

void instalarTratadores() {
    struct sigaction acao {};
    acao.sa_handler = tratar;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &acao, nullptr);
    ::sigaction(SIGINT, &acao, nullptr);
}

}  // namespace

void Instalar() {
    if (instalado.exchange(true)) return;
    if (::pipe2(tubo, O_CLOEXEC | O_NONBLOCK) != 0) {
        instalado = false;
        return;
    }
    auto* notificador = new QSocketNotifier(tubo[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notificador, &QSocketNotifier::activated, notificador, [] {
        char byte = 0;
        while (::read(tubo[0], &byte, 1) > 0) {
        }
        QCoreApplication::exit(CodigoSaidaSinal());
    });
    instalarTratadores();
}

void Reinstalar() {
    if (instalado.load()) instalarTratadores();
}

int SinalRecebido() {
    return recebido.load();
}

int CodigoSaidaSinal() {
    const int sinal = recebido.load();
    return sinal == 0 ? 0 : 128 + sinal;
}

bool AguardarEntrada(int descritor) {
    pollfd esperas[2] = {{descritor, POLLIN, 0}, {tubo[0], POLLIN, 0}};
    const nfds_t quantas = tubo[0] >= 0 ? 2 : 1;
    for (;;) {
        if (recebido.load() != 0) return false;
        const int pronto = ::poll(esperas, quantas, -1);
        if (pronto < 0 && errno == EINTR) continue;
        if (recebido.load() != 0) return false;
        return true;
    }
}

}  // namespace Nsinais
