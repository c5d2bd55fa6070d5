#pragma once

#include <QDate>
#include <QList>
#include <QString>

// One freight modality a document may declare: the value stored in MODALIDADEFRETE and the
// caption its combo shows.
struct TVorbModalidadeFrete {
    int valor = 0;
    QString descricao;
};
using TVorbListaModalidadeFrete = QList<TVorbModalidadeFrete>;

// The freight modalities of the EFD ICMS/IPI indicator of freight (IND_FRT) in force at a
// document's date. The stored value keeps one meaning whatever the date (0 third parties, 1 CIF,
// 2 FOB, 3 and 4 own transport, 9 none): the file writer translates it into the code of the
// layout of the document's date; only the captions and the modalities offered follow the date.
class TVorbControleModalidadeFrete {
  public:
    // In the order the layout of `data` lists them; a null date reads as today's layout.
    // Freight bills (`modelo` 07, 08, 8B, 09, 10, 11, 26, 27, 57, 67) never offer own transport:
    // they bill a hired transport, and their record in the file has no such codes.
    static TVorbListaModalidadeFrete GetListaModalidade(const QDate& data, const QString& modelo);
    // The model is a freight bill of a carrier (the same documents as their SINTEGRA types).
    static bool EhDocumentoTransporte(const QString& modelo);
};
