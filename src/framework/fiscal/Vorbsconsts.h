#pragma once

#include <QDate>
#include <QStringList>

// The tax situation codes an item may carry, as texts with their leading zeros ("010", "00"),
// and the SINTEGRA special item codes.
namespace Vorbsconsts {

// ICMS (and ICMS substitution) CSTs of documents before 2013-01-01: origins 0 to 2 with the
// ICMS situations, and the Simples Nacional codes (CSOSN).
const QStringList& LstCSTValICMS();
// ICMS CSTs from 2013-01-01, when the origins 3 to 8 came in.
const QStringList& LstCSTValICMS_2013();
// The date from which LstCSTValICMS_2013 applies.
QDate DataCSTICMS2013();
const QStringList& LstCSTValIPI();
const QStringList& LstCSTValISS();

}  // namespace Vorbsconsts

namespace TVorbFuncoes {
// The SINTEGRA codes of the items numbered above 990, each as the code, a blank and its text
// ("991 Frete").
const QStringList& PegarOpcoesSintegra();
// The text of a SINTEGRA code in that list, starting at the blank after the code; empty when
// the list has none.
QString TextoOpcaoSintegra(int codigo);
}  // namespace TVorbFuncoes

namespace Vorbsconsts {
// The PIS and COFINS CSTs ("01" .. "99"); the two lists are the same codes.
const QStringList& LstCSTValPIS();
const QStringList& LstCSTValCOFINS();
}  // namespace Vorbsconsts
