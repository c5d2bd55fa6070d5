#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "framework/db/DadosReferencia.h"

class EsquemaBanco;
class QObject;

// What a conversion did to the database.
struct ResultadoConversao {
    QString banco;   // the place converted, as messages name it
    int versao = 0;  // schema version the database is at after the run
    bool jaAtualizado =
        false;  // the schema recorded at the last conversion is the declared one: nothing was done
    QStringList tabelasCriadas;
    QStringList colunasAdicionadas;  // "TABELA.COLUNA"
    QStringList chavesPrimariasCriadas;
    QStringList indicesCriados;
    QStringList chavesEstrangeirasCriadas;
    QStringList geradoresCriados;
    std::vector<CargaDadosReferencia> dadosCarregados;
    // Declared columns whose stored type differs: reported, never altered.
    QStringList avisos;

    bool alterouEsquema() const;
    // The result in lines for a person to read.
    QStringList descricao() const;
};

// Brings the database of nDMConexao() to the program's declared schema (EsquemaRegistrado()):
// creates missing tables with their primary keys, adds missing columns, creates missing
// indexes, foreign keys and generators, loads the declared reference data, never drops or
// narrows anything. The version and a checksum of the schema converted are recorded in the
// table VORBVERSAOBANCO, so a start with nothing new only reads that checksum; verificarTudo
// compares the whole catalogue even then. DDL runs outside any transaction (each statement
// commits), so the connection must have none open.
//
// On a failure it raises EnError naming the table, column or object and the server's message;
// everything created before stays, and running again carries on from there. After a successful
// run (also one with nothing to do) it raises Nutil::FDepoisConverter once.
ResultadoConversao ConverterBanco(bool verificarTudo = false);
ResultadoConversao ConverterBanco(const EsquemaBanco& esquema, bool verificarTudo = false);

namespace Nutil {

// Raised once by every successful conversion run, after the database is at the current
// version; sender is null. A unit assigns it at start-up (the shell seeds its default jobs).
extern std::function<void(QObject* sender)> FDepoisConverter;

}  // namespace Nutil
