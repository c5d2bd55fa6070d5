#pragma once

#include <QString>

class TnAction;
class TnDM;

// Data modules reached by class name from code that changed their table (a provider hook, a
// process): the live instances re-read or drop rows. Classes are named as in Nutilform (class
// or data-set name, ignoring case); an empty instance name means every instance of the class.
// Instances that are editing a row or hold changes not stored yet are left alone, so that
// nothing the user typed is lost or stored by someone else's refresh.
namespace Nutildb {

// A module ready for use without a screen: CriarDM, then (table modules) opened and configured.
// Null as CriarDM.
TnDM* PrepararDM(const QString& classe, const QString& instancia = QString(), const TnAction* acao = nullptr);

// Re-reads every open instance of the class that reads the company (0: whatever company).
void AtualizarDM(const QString& classe, const QString& instancia = QString(), int codigoEmpresa = 0);

// Re-reads the rows of the condition in every open instance: the loaded rows that meet it are
// dropped and the stored rows that meet it (within each instance's selection) are read again.
// The condition is the common part of SQL and filter texts, as Nutil::ValorParaSQL writes it
// ("CODIGOEMPRESA = 1 and CHAVELCTOFISENT = 5"); a text that cannot be read raises EnError.
void AtualizarDMRecord(const QString& classe, const QString& instancia, const QString& condicao);

// Drops the rows of the condition from every open instance without touching the database (a row
// being edited among them is cancelled first).
void ExcluirDMRecord(const QString& classe, const QString& instancia, const QString& condicao);

}  // namespace Nutildb
