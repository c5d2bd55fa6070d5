#pragma once

#include "framework/ui/TnFrmMenu.h"

class QToolButton;

// The main window of the suite's programs: the menu window with the user's selection of
// company, establishment and period. The selection shows in the title and the status bar
// (user, codes, names, period), its screen opens from the toolbar and whenever a screen needs
// keys that are not selected yet, and the main toolbar offers buttons for classes by name.
class TnFrmMenuTorvane : public TnFrmMenu {
  public:
    using TnFrmMenu::TnFrmMenu;
    ~TnFrmMenuTorvane() override;

    // A main toolbar button that runs the action of the class ("act" + classe) with its own
    // caption and hint, after a separator when asked, with the image given (0 or less: the
    // action's). Null, and nothing added, when the action does not exist.
    QToolButton* CriarToolButtonMain(const QString& classe, const QString& caption, bool separadorAntes,
                                     const QString& hint, int imagem);

    // Opens the selection screen; true when the user confirmed a selection.
    bool SelecionarEmpresaPeriodo();

    // "0001 - ALFA LTDA / 0001 - MATRIZ"; empty without a company.
    QString CaptionSelecao() const;
    // "Período: 01/01/2024 a 31/01/2024", "Não Definido" for a date not selected.
    static QString CaptionPeriodo();

    // The hooks: the selection screen becomes the one asked when a screen lacks selection keys,
    // the toolbar gets "Seleção", and the title and status bar show the selection.
    void FormCreate() override;
    void CriarBtnToolBar() override;
    void ConfigurarVisualMenu() override;
};
