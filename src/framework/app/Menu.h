#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TnAction;
class TnActionList;

// The main menu as a tree built from the categories of the actions, for a screen to draw.
//
// - An action gets an entry when CriarMenu is on and its category begins with a numbered
//   segment ("20 Movimentos\10 Entradas"); actions without a category, or under an unnumbered
//   one such as "Processos", are reached by name only.
// - Folders are merged by caption, ignoring case, so "20 Movimentos" and "02 Movimentos" make
//   one "Movimentos". A folder's order is the number most of its entries give it (the smaller
//   on a tie), because both numbering schemes occur in one menu.
// - Inside a folder, sub-folders (by number) and actions (by MenuIndex) are merged into one
//   order; on equal numbers folders come first, then creation order. Actions without a
//   MenuIndex follow the numbered entries in creation order.
// - MenuSeparador puts a separator before its action, never at the top of a folder nor twice in
//   a row.
struct TnItemMenu {
    enum class Tipo { Pasta, Acao, Separador };

    Tipo tipo = Tipo::Pasta;
    QString caption;  // without the sort number
    int ordem = -1;   // folder number or MenuIndex; -1: none
    TnAction* acao = nullptr;
    std::vector<TnItemMenu> itens;
};

// The root (a folder without caption) of the menu of the list's actions.
TnItemMenu MontarMenu(const TnActionList& lista);

// A category segment without its sort number ("20 Movimentos" -> "Movimentos"); ordem is -1 when
// the segment has no number.
struct SegmentoCategoria {
    int ordem = -1;
    QString caption;
};
SegmentoCategoria SepararSegmento(const QString& segmento);
// The segments of a category path, trimmed, empty ones dropped.
QStringList SegmentosCategoria(const QString& categoria);

// Where the action is in the menu, for messages: its folders' captions and its own caption
// joined by " > " ("Movimentos > Entradas > Lançamentos de Entradas").
QString CaminhoMenu(const TnAction& acao);
