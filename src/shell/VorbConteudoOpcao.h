#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What each tab of the regime side panel offers: its sections, each with the classes whose menu
// actions ("act" + class) it lists as shortcuts. A class whose action is not in the program
// gives no shortcut; the section titles stay.
// The table is the data file VorbConteudoOpcao.txt, compiled in as a resource and read once.
namespace vorb::option_content {

struct SecaoAba {
    QString titulo;
    QStringList classes;
};

struct ConteudoAba {
    QString aba;  // the tab's creation caption
    QList<SecaoAba> secoes;
};

const QList<ConteudoAba>& Conteudo();
// The image of a section title; -1 for an unknown title.
int ImagemSecao(const QString& secao);

}  // namespace vorb::option_content
