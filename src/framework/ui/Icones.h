#pragma once

#include <QIcon>
#include <QString>

// The images of actions, buttons and messages. Declarations name an image by its index in the
// program's image list ("image 100" for the entry book); the table in Icones.cpp maps each
// index in use to an icon of the desktop's icon theme, so a new index is one line there.
namespace vorb::icons {

// Points Qt at the icon theme the program ships with (Debian's breeze-icon-theme, with
// Adwaita and hicolor behind it). Called once, after the QApplication exists.
void configurarTemaIcones();

// The theme icon name of an image index; empty for an index without an image (negative, 0,
// separators, unknown indexes).
QString nomeIconeImagem(int indice);
// The icon of an image index; a null icon when the index has none.
QIcon iconeImagem(int indice);

// The icon of a message-tree node by its icon number (TipoMsg: error, warning, attention,
// duplicate, information, success, company); other numbers are taken as image indexes.
QString nomeIconeMensagem(int icone);
QIcon iconeMensagem(int icone);

}  // namespace vorb::icons
