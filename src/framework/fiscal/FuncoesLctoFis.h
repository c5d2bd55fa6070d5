#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TnField;

// Routines of the fiscal documents shared by the entry and exit books and their records.
namespace TVorbFuncoes {

// The accounting origin key of a document: the origin ("ME" entry, "MS" exit, "RE" withheld)
// followed by the document key in 10 digits ("ME0000000123"). The posting engine and the
// clean-ups find a document's postings by it.
QString PegarChaveOrigem(const QString& origem, qint64 chave);

}  // namespace TVorbFuncoes

// CFOP lists of the official table (four-digit codes) that the books test.
namespace Vorbsconsts {

// Acquisitions of transport services (entries) and transport services rendered (exits).
const QList<int>& LstCFOPTransporteEnt();
const QList<int>& LstCFOPTransporteSai();
// Supplies of electric energy (exits).
const QList<int>& LstCFOPEnergiaEletrica();
// Communication services.
const QList<int>& LstCFOPComunicacao();

}  // namespace Vorbsconsts

namespace Vorbsfuncoes_u {

// A CFOP as the screens and messages show it: "1.102", with an extension "1.102.001". Only the
// digits of the value count; a value without digits gives an empty text.
QString FormatarCFOP(const QVariant& cfop);

// The tax of a base at a rate in percent, rounded to cents, written into `valor`.
void CalcularValorImposto(const TnField& base, const TnField& aliquota, TnField& valor);

// The tables whose rows hang on an entry (exit) document: every declared table, other than the
// document's own, that carries CODIGOEMPRESA, the document key, DATALCTOFIS and CODIGOESTAB.
// Read from the program's schema, so a subsystem that declares such a table is counted.
QStringList GetListaTabelasDependentesEntrada();
QStringList GetListaTabelasDependentesSaida();

}  // namespace Vorbsfuncoes_u
