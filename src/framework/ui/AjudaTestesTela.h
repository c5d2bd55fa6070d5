#pragma once

// Driving screens from screen tests: the code under test sits in a dialog's exec() while the
// test acts on the dialog from the event loop, as a person would.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace vorb::screen_tests {

// The first child of `pai` of class T. The screens' classes carry no meta-object of their own, so
// QObject::findChild<T*> would take any widget of their Qt base class for a T.
template <class T>
T* filhoDaClasse(const QObject& pai) {
    for (QObject* filho : pai.findChildren<QObject*>())
        if (auto* procurado = dynamic_cast<T*>(filho)) return procurado;
    return nullptr;
}

// Runs `acao` on the next modal dialog as soon as it shows. When none shows in `limiteMs`
// the modal dialog then open, if any, is closed, so a failing test ends instead of waiting.
inline void aoAbrirModal(std::function<void(QWidget& dialogo)> acao, int limiteMs = 5000) {
    auto* timer = new QTimer;
    auto relogio = std::make_shared<QElapsedTimer>();
    relogio->start();
    QObject::connect(timer, &QTimer::timeout, [timer, acao = std::move(acao), relogio, limiteMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            acao(*modal);
        } else if (relogio->elapsed() > limiteMs) {
            timer->stop();
            timer->deleteLater();
            if (modal) modal->close();
        }
    });
    timer->start(5);
}

// The same, for the next modal dialog of type T: a dialog of another type is left alone.
template <class T>
void aoAbrir(std::function<void(T& dialogo)> acao, int limiteMs = 5000) {
    auto* timer = new QTimer;
    auto relogio = std::make_shared<QElapsedTimer>();
    relogio->start();
    QObject::connect(timer, &QTimer::timeout, [timer, acao = std::move(acao), relogio, limiteMs] {
        auto* modal = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            acao(*modal);
        } else if (relogio->elapsed() > limiteMs) {
            timer->stop();
            timer->deleteLater();
            if (QWidget* aberto = QApplication::activeModalWidget()) aberto->close();
        }
    });
    timer->start(5);
}

// The button of the widget whose caption, without accelerator marks, is `texto`; null when none.
inline QAbstractButton* botao(QWidget& janela, const QString& texto) {
    for (QAbstractButton* candidato : janela.findChildren<QAbstractButton*>()) {
        QString caption = candidato->text();
        caption.remove(QLatin1Char('&'));
        if (caption == texto) return candidato;
    }
    return nullptr;
}

inline void clicar(QWidget& janela, const QString& texto) {
    if (QAbstractButton* alvo = botao(janela, texto)) alvo->click();
}

// A key pressed and released on the widget.
inline void teclar(QWidget& alvo, int tecla) {
    QKeyEvent pressionada(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(&alvo, &pressionada);
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier);
    QApplication::sendEvent(&alvo, &solta);
}

}  // namespace vorb::screen_tests
