#pragma once

// Typing into a document's screen as a person types, for the screen tests of both books.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>
#include <stdexcept>

#include "books/entry/LctoFisTeste_test.h"
#include "books/entry/ui/VorbFMLctoFis.h"
#include "framework/app/Acoes.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/Nutilform.h"
#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFrmCad.h"
#include "framework/ui/TnFrmMenu.h"
#include "testing/RespostasDialogo.h"

namespace vorb::entry_screen_tests {

// Opens a book's screen from the main window's menu as the user does, waiting for it while the
// events that build it are still queued (a loaded machine may need more than one pass).
inline TVorbFMLctoFis& abrirPeloMenu(std::unique_ptr<TnFrmMenu>& menu, TnActionList& acoes,
                                     const QString& acao, const QString& classe, const char* titulo) {
    Nutilform::InstalarTelasGeradas();
    menu = std::make_unique<TnFrmMenu>(acoes);
    Nutilform::GerarPrincActions(acoes, menu->HandlerAcoes(), TnPerModulos{TnPerModulos::ModuloVorb});
    menu->Criar();
    menu->resize(1100, 900);
    menu->show();
    menu->activateWindow();
    QAction* qacao = menu->AcaoQt(acao);
    if (!qacao) throw std::runtime_error(std::string("sem a ação ") + titulo);
    qacao->trigger();
    const QDeadlineTimer prazo(10000);
    for (;;) {
        QApplication::processEvents();
        auto* tela = dynamic_cast<TVorbFMLctoFis*>(menu->TelaAberta(classe));
        if (tela && tela->TelaImposto()) return *tela;
        if (prazo.hasExpired()) throw std::runtime_error(std::string(titulo) + " não abriu sua tela");
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

// Types into the field's control as a person would: over what it shows, then Enter. A list
// takes the value picked.
inline void digitar(TnFrmCad& tela, const char* campo, const QString& texto) {
    CampoEditor* editor = tela.Editor(QLatin1String(campo));
    ASSERT_NE(editor, nullptr) << campo;
    QWidget& controle = editor->controle();
    controle.setFocus();
    QApplication::processEvents();
    if (auto* data = dynamic_cast<QDateEdit*>(&controle)) {
        data->setDate(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")));
        editor->confirmar();
        return;
    }
    if (auto* lista = dynamic_cast<QComboBox*>(&controle)) {
        lista->setCurrentIndex(lista->findData(texto));
        editor->confirmar();
        return;
    }
    auto* linha = dynamic_cast<QLineEdit*>(&controle);
    ASSERT_NE(linha, nullptr) << campo;
    linha->selectAll();
    for (QChar c : texto) {
        QKeyEvent pressionada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&controle, &pressionada);
    }
    vorb::screen_tests::teclar(controle, Qt::Key_Return);
}

// Passes through the field, keeping what the screen proposes there.
inline void passar(TnFrmCad& tela, const char* campo) {
    tela.Editor(QLatin1String(campo))->controle().setFocus();
    QApplication::processEvents();
}

}  // namespace vorb::entry_screen_tests

// A book's screen opened from the main window's menu, with the company, its head office and the
// year 2024 selected and the dialogs answered by the test.
class TelaLivroTeste : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        nDMSelecao().DefinirEmpresa(empresa);
        nDMSelecao().DefinirEstab(estab);
        nDMSelecao().DefinirPeriodo(QDate(2024, 1, 1), QDate(2024, 12, 31));
    }
    void TearDown() override {
        menu_.reset();
        Nutilform::DestruirTodosDM();
        LctoFisTeste::TearDown();
    }

    TVorbFMLctoFis& abrirLivro(const QString& acao, const QString& classe, const char* titulo) {
        return vorb::entry_screen_tests::abrirPeloMenu(menu_, acoes_, acao, classe, titulo);
    }
    static void digitar(TnFrmCad& tela, const char* campo, const QString& texto) {
        vorb::entry_screen_tests::digitar(tela, campo, texto);
    }
    static void passar(TnFrmCad& tela, const char* campo) { vorb::entry_screen_tests::passar(tela, campo); }

    RespostasDialogo respostas_;
    TnActionList acoes_;
    std::unique_ptr<TnFrmMenu> menu_;
};
