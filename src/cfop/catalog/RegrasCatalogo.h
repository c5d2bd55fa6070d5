#pragma once

#include <QString>

class TnClientDataSet;
class TnField;

// Checks and fillings the registers of this folder share.
namespace vorb::catalog {

// A filled number outside [minimo, maximo] is refused with the register's message on the field.
void conferirFaixa(const TnField& campo, double minimo, double maximo, const QString& mensagem);

// A new row of an establishment's register takes the selected company and establishment.
void preencherEstabSelecionado(TnClientDataSet& dataSet);

// Whether a text fits an edit mask ("99.999.999-9", "!AAA-9999;1;_"): the letters and digits of
// the text, in order, one for each place of the mask, digits where the mask wants digits ('9',
// '0', '#') and letters where it wants letters ('L', 'l'); 'A', 'a', 'C' and 'c' take either.
// An empty mask takes anything.
bool cabeNaMascara(const QString& texto, const QString& mascara);

}  // namespace vorb::catalog
