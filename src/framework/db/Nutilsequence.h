#pragma once

#include <QList>

#include <QString>

// Generators: their values are taken outside the caller's transaction and never given back by
// a rollback, so two users never receive the same number.
namespace Nutilsequence {

// Next value of a named generator ("GEN_CONTABILIZACAOTEMP"); a generator that does not exist
// yet is created and starts at 1.
qint64 PegarProximaSequence(const QString& nome);

// Next value of a per-company generator named like "DYN_GENCHAVELCTOFISENT(CODIGOEMPRESA)".
// Created on first use for that company and seeded from the company's highest `campoChave`
// of `tabela`, so it continues where the stored keys end.
qint64 PegarProximaSequenceEmpresa(const QString& nomeSequence, int codigoEmpresa, const QString& tabela,
                                   const QString& campoChave);

// The database name of a per-company generator: "DYN_GENCHAVELCTOFISENT(CODIGOEMPRESA)" for
// company 15 is "GENCHAVELCTOFISENT_15".
QString NomeSequenceEmpresa(const QString& nomeSequence, int codigoEmpresa);

// `quantidade` numbers of a generator that the schema declares, taken on the process connection
// (nDMConexao) inside whatever transaction it holds: generators are outside transactions, so no
// commit of their own is needed and a rollback gives nothing back.
QList<qint64> PegarBlocoSequence(const QString& nome, int quantidade);

// Closes the generators' own connection (it reopens on the next use).
void FecharConexao();

}  // namespace Nutilsequence

// Next document key of a company: entries from "DYN_GENCHAVELCTOFISENT(CODIGOEMPRESA)" over
// LCTOFISENT.CHAVELCTOFISENT, exits from "DYN_GENCHAVELCTOFISSAI(CODIGOEMPRESA)" over
// LCTOFISSAI.CHAVELCTOFISSAI.
qint64 ProximaChaveLctoFis(int codigoEmpresa, bool entrada);
