#pragma once

// Typing into a document's screen as a person types, for the screen tests of both books.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

#include "framework/ui/AjudaTestesTela.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/TnFrmCad.h"

namespace TelaLctoFisTeste {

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
    AjudaTestesTela::teclar(controle, Qt::Key_Return);
}

// Passes through the field, keeping what the screen proposes there.
inline void passar(TnFrmCad& tela, const char* campo) {
    tela.Editor(QLatin1String(campo))->controle().setFocus();
    QApplication::processEvents();
}

}  // namespace TelaLctoFisTeste
