#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "framework/db/DadosReferencia.h"

class EsquemaBanco;
class QObject;
struct ConexaoConfig;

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
//
// A database that is neither empty nor ours (tables of its own and no VORBVERSAOBANCO) is
// refused before anything is written. On PostgreSQL an empty database is converted in one
// transaction, so a failure or a kill leaves it empty. bancoNovo: the database was just created
// under a temporary name (AbrirBanco); its statements are committed a few at a time.
ResultadoConversao ConverterBanco(bool verificarTudo = false);
ResultadoConversao ConverterBanco(const EsquemaBanco& esquema, bool verificarTudo = false,
                                  bool bancoNovo = false);

// Connects nDMConexao() to the database of config and converts it; the program's start. A
// missing embedded Firebird file is created only when config.podeCriar (otherwise EnError names
// the path and where it was configured). A new file is built under a temporary name in its
// folder, converted there and moved into place when whole, so a failure or a kill leaves either
// no database or a complete one; files left by a killed run are removed at the next creation.
// Two programs creating the same file at once both end on the one that got there first.
ResultadoConversao AbrirBanco(const ConexaoConfig& config, bool verificarTudo = false);

namespace Nutil {

// Raised once by every successful conversion run, after the database is at the current
// version; sender is null. A unit assigns it at start-up (the shell seeds its default jobs).
extern std::function<void(QObject* sender)> FDepoisConverter;

// Called before every statement and commit of a conversion with what it is about to do; a test
// raises from it to stop a conversion at a chosen step, as a kill would.
extern std::function<void(const QString& etapa)> FAntesEtapaConversao;

}  // namespace Nutil
