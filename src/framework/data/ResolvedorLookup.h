#pragma once

#include <QString>
#include <QVariant>

class TnDMClientDataSet;
class TnField;

// A field's link to its lookup, followed without a screen. The link is the field's definition:
// LinkLookupDataSetNome names the lookup twin (its description gives the table),
// ChavesLigacao the module's fields that hold the key (LinkKeyFields, or the field itself) and
// ChavesLookup the matching columns of the lookup (LinkLookupKeyFields, or the same names).
//
// The lookup's data modules (and the lookup datasets of Nutildb::AddFieldLookup, which this unit
// supplies as the instance "Lookup" of each twin) are reached by name, so a lookup whose class is
// not in the program is simply absent.

// The values of the lookup record of the field's link in the module's current row: one value, or
// a list for several result columns ("NOMEPESSOA;INSCRFEDERAL"). Null when a link field is
// empty, no record matches or the lookup is absent. EnError when the field has no link.
QVariant ValorLookup(TnDMClientDataSet& modulo, const TnField& campo, const QString& camposResultado);

// What a user typed into a link field, turned into the key it stands for (the OnSetText of link
// fields): an empty text clears the field; a text that is a key of the lookup (within the other
// link fields' values) is stored as it is; otherwise the lookup's search columns
// (LinkLookupDescFindField, else LinkLookupResultField) are searched for a name beginning with the
// text, ignoring case, or for the text's digits (a tax id typed with its punctuation). One match
// is stored, an exact name wins over partial ones; no match or several raise EnField naming the
// field and the text. Without a lookup table the text is stored as typed.
void ResolverTextoLookup(TnDMClientDataSet& modulo, TnField& campo, const QString& texto);
