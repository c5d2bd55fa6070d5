#include "framework/core/Sinais.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

namespace vorb::os_signals {

namespace {

int tubo[2] = {-1, -1};
std::atomic<int> recebido{0};
std::atomic<bool> instalado{false};

sigset_t sinaisTratados() {
    sigset_t conjunto;
    sigemptyset(&conjunto);
    sigaddset(&conjunto, SIGTERM);
    sigaddset(&conjunto, SIGINT);
    return conjunto;
}

// The one thread that takes the signals.
void esperarSinais() {
    const sigset_t conjunto = sinaisTratados();
    for (;;) {
        int sinal = 0;
        if (sigwait(&conjunto, &sinal) != 0) continue;
        if (recebido.exchange(sinal) != 0) _exit(128 + sinal);  // asked again: end now
        const char byte = static_cast<char>(sinal);
        [[maybe_unused]] const ssize_t escrito = ::write(tubo[1], &byte, 1);
    }
}

}  // namespace

void Instalar() {
    if (instalado.exchange(true)) return;
    if (::pipe2(tubo, O_CLOEXEC | O_NONBLOCK) != 0) {
        instalado = false;
        return;
    }
    // Threads started from here on inherit the blocked signals.
    const sigset_t conjunto = sinaisTratados();
    pthread_sigmask(SIG_BLOCK, &conjunto, nullptr);
    std::thread(esperarSinais).detach();
}

void EncerrarLacosAoReceber() {
    if (!instalado.load() || !QCoreApplication::instance()) return;
    auto* notificador = new QSocketNotifier(tubo[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notificador, &QSocketNotifier::activated, notificador, [] {
        char byte = 0;
        while (::read(tubo[0], &byte, 1) > 0) {
        }
        QCoreApplication::exit(CodigoSaidaSinal());
    });
}

bool Instalado() {
    return instalado.load();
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
        return recebido.load() == 0;
    }
}

}  // namespace vorb::os_signals
