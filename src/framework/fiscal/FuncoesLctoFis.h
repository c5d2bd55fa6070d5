#pragma once

#include <QDate>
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

// The SINTEGRA document type of a fiscal document model, as text ("55" -> "55", "1B" -> "1",
// "2D" -> "60"; "01" reads as "1"); empty for an empty model or one without a type. An
// establishment that keeps the EFD ICMS/IPI types the model and its SINTEGRA type follows it.
QString PegarSintegraEquiModelo(const QString& modelo);
// The model of a SINTEGRA document type (1 -> "1", 60 -> "2D"); empty for a type without one.
// An establishment that sends SINTEGRA files types the type and its model follows it.
QString PegarModeloEquiSintegra(int tipoDctoSintegra);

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

// A CFOP of a return of sold goods (entries: 1.201, 2.202, 3.201 ...) or of bought goods (exits:
// 5.201, 6.202, 7.201 ...), by the four digits of its code (an extension "1.202.001" counts as
// 1.202).
bool EhCFOPDevolucaoComprasVendas(int codigoCFOP);

// The tax of a base at a rate in percent, rounded to cents, written into `valor`.
void CalcularValorImposto(const TnField& base, const TnField& aliquota, TnField& valor);

// The tables whose rows hang on an entry (exit) document: every declared table, other than the
// document's own, that carries CODIGOEMPRESA, the document key, DATALCTOFIS and CODIGOESTAB.
// Read from the program's schema, so a subsystem that declares such a table is counted.
QStringList GetListaTabelasDependentesEntrada();
QStringList GetListaTabelasDependentesSaida();

// The NF-e layout version in force at a date: "4.00" from 02/08/2018, when the authorities
// stopped accepting 3.10, and "3.10" before (older layouts are not typed); empty for a null date.
QString GetVersaoNFE(const QDate& data);

// The date falls in the period the user selected (the selection's "DataLctoFis_MAIORIGUAL" and
// "DataLctoFis_MENORIGUAL", else the variables "gDataLctoFis_MAIORIGUAL" / "_MENORIGUAL"): a
// date outside it is told to the user as a warning, which does not stop the typing (storing the
// document is refused later). True without a date or a selected start.
bool VerificarPeriodoSelecionado(const QDate& data);

}  // namespace Vorbsfuncoes_u
