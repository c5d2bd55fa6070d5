#include "framework/process/ProgressoConsole.h"

#include <QElapsedTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

ProgressoConsole::ProgressoConsole(Saida saida, qint64 intervaloMs, Relogio relogio)
    : saida_(std::move(saida)), intervaloMs_(intervaloMs), relogio_(std::move(relogio)) {
    if (!saida_) {
        saida_ = [](const QString& linha) {
            std::fputs((linha + u'\n').toLocal8Bit().constData(), stderr);
            std::fflush(stderr);
        };
    }
    if (!relogio_) {
        auto inicio = std::make_shared<QElapsedTimer>();
        inicio->start();
        relogio_ = [inicio] { return inicio->elapsed(); };
    }
}

QString ProgressoConsole::linhaBarra(const TnFraProgresso::Barra& barra) {
    if (barra.circular) return u"... "_s + barra.texto;
    QString linha = barra.maximo > 0
                        ? u"%1/%2 (%3%)"_s.arg(barra.posicao).arg(barra.maximo).arg(barra.percentual())
                        : QString::number(barra.posicao);
    if (!barra.texto.isEmpty()) linha += u' ' + barra.texto;
    return linha;
}

void ProgressoConsole::escrever(const QString& linha) {
    ultimaLinha_ = relogio_();
    saida_(linha);
}

void ProgressoConsole::alterado(const TnFraProgresso& progresso, Alteracao alteracao) {
    const auto passo = [&](const TnFraProgresso::Barra& barra, const QString& recuo) {
        const bool noFim = barra.maximo > 0 && barra.posicao == barra.maximo;
        if (noFim || ultimaLinha_ < 0 || relogio_() - ultimaLinha_ >= intervaloMs_) {
            escrever(recuo + linhaBarra(barra));
        }
    };
    switch (alteracao) {
        case Alteracao::Modo:
            break;  // nothing to print: the bars print themselves
        case Alteracao::Total:
            if (!progresso.Total().texto.isEmpty()) escrever(linhaBarra(progresso.Total()));
            break;
        case Alteracao::AvancoTotal:
            passo(progresso.Total(), QString());
            break;
        case Alteracao::Parcial:
            if (!progresso.Parcial().texto.isEmpty()) escrever(u"  "_s + linhaBarra(progresso.Parcial()));
            break;
        case Alteracao::AvancoParcial:
            passo(progresso.Parcial(), u"  "_s);
            break;
        case Alteracao::Texto:
            if (!progresso.Texto().isEmpty()) escrever(progresso.Texto());
            break;
        case Alteracao::Cancelamento:
            escrever(u"Cancelamento solicitado."_s);
            break;
    }
}
