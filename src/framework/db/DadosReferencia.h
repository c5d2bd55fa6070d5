#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class DefinicaoTabela;

// Reference data (CFOP, CST, states ...) ships as files beside the code of the subsystem that
// owns the table, in its data/ folder, compiled into the program as Qt resources
// (":/<subsystem>/data/<TABELA>.csv") and declared with EsquemaBanco::dadosReferencia.
//
// Format: UTF-8 text; the first line names the columns; one row per line after it; values
// separated by ';'. A value holding ';', '"' or a line break is written between double quotes,
// with '"' doubled inside. An empty value is NULL, "" is the empty text. Numbers use '.' for
// decimals, dates are AAAA-MM-DD, timestamps AAAA-MM-DD HH:MM:SS. Blank lines are skipped.
struct ArquivoReferencia {
    struct Linha {
        int numero = 0;                               // line of the file where the row starts
        std::vector<std::optional<QString>> valores;  // nullopt: NULL
    };
    QString caminho;
    QStringList colunas;  // upper case
    std::vector<Linha> linhas;
};

// Reads and splits a file; raises EnError naming the file and line of a malformed row.
ArquivoReferencia LerArquivoReferencia(const QString& caminho);

struct CargaDadosReferencia {
    QString arquivo;
    QString tabela;
    int inseridos = 0;
    int existentes = 0;  // rows whose key the table already held: left as they are
};

// Inserts into the table the rows of the file whose key it does not hold yet, so loading twice
// inserts once and a row the user changed is never overwritten. One transaction per file: on
// any failure nothing of the file stays and EnError names the file, the line and the server's
// message.
CargaDadosReferencia CarregarDadosReferencia(const DefinicaoTabela& tabela, const QString& arquivo);
