#pragma once

#include <QString>

class DescricaoModulo;

// What the descriptions of an entry document's detail records (items, PIS/COFINS lines ...)
// declare alike: the table read by company, document key and SEQ, and the document's key, establishment and
// date fields.
namespace vorb::entry_detail_description {

struct Detalhe {
    QString tabela;    // "LCTOFISENTPRODUTO"
    QString classe;    // register name without the "T": "VorbDMLctoFisEntProduto"
    QString consulta;  // its lookup twin: "VorbDCLctoFisEntProduto"
    QString caption;   // of the module
    QString chavePrimaria = QStringLiteral("CODIGOEMPRESA;CHAVELCTOFISENT;DATALCTOFIS;SEQ");
};

// The table, order, caption, screen kind, twin, key and selection; `consulta`: the
// lookup twin's own.
void declararDetalhe(DescricaoModulo& d, const Detalhe& detalhe, bool consulta);
// CODIGOEMPRESA and CHAVELCTOFISENT, the key bound to `aoSairChave` when given.
void declararChaveDocumento(DescricaoModulo& d, const QString& aoSairChave);
// CODIGOESTAB and DATALCTOFIS, hidden.
void declararEstabData(DescricaoModulo& d, const QString& dicaData);

QString Selecao();

}  // namespace vorb::entry_detail_description
