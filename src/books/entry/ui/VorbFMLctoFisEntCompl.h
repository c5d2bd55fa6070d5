#pragma once

#include <QDialog>

#include "books/entry/VorbDMLctoFisEntCompl.h"

class QLineEdit;
class TnFrmCad;

// The Bahia anticipation calculator of a complementary line: base, internal rate, gross value
// (base x rate, filled on entering it), the document's ICMS credit and the value to pay (gross -
// credit, filled on entering it). OK hands the values back to the line.
class TVorbFMCalculoAntecipacaoBA : public QDialog {
  public:
    TVorbFMCalculoAntecipacaoBA(const TVorbDMLctoFisEntCompl::CalculoAntecipacaoBA& proposta,
                                QWidget* parent = nullptr);

    QLineEdit& Parametro(const QString& nome) const;
    // What the fields hold now.
    TVorbDMLctoFisEntCompl::CalculoAntecipacaoBA Calculo() const;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    double valor(const QString& nome) const;
    void mostrar(const QString& nome, double valor);

    QList<QLineEdit*> parametros_;
};

namespace vorb::entry_complementary_screen {
// What both books' lines offer (the ICMS rates register on the rate's button, the product lookup
// restricted to the document's items) and the entry's own buttons (the Bahia calculator, the
// complement-of-credit table), on the lines' register screen.
void Preparar(TVorbDMLctoFisEntCompl& complementares, TnFrmCad& tela);
// The screen is going: the lines no longer reach it.
void Soltar(TVorbDMLctoFisEntCompl& complementares);
}  // namespace vorb::entry_complementary_screen
