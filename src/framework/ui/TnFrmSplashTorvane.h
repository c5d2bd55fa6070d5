#pragma once

#include <QStringList>
#include <QWidget>

#include "framework/app/TnObjetoRegistrado.h"

class QLabel;
class QVBoxLayout;

// The splash of the suite's programs, shown from the start until the main window shows: a
// frameless 700 x 467 window with the program's title over the backdrop and, below it, the items
// the program lists (GetListaSplashItens), one per line. A program derives from it, registers
// its class and names it to the desktop runner. The items are read when the splash is first
// shown (a constructor cannot ask the derived class), or on MostrarItens.
class TnFrmSplashTorvane : public QWidget, public TnObjetoRegistrado {
  public:
    explicit TnFrmSplashTorvane(QWidget* parent = nullptr);
    ~TnFrmSplashTorvane() override;

    // The items shown, in order; the base lists none.
    virtual QStringList GetListaSplashItens() const;

    void SetTitulo(const QString& titulo);
    QString Titulo() const;
    // Builds the item lines again from GetListaSplashItens.
    void MostrarItens();
    // The texts of the item lines on the splash, in order.
    QStringList ItensMostrados() const;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    QLabel* titulo_ = nullptr;
    QVBoxLayout* itens_ = nullptr;
    bool itensLidos_ = false;
};
