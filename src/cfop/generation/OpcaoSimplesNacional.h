#pragma once

#include <QDate>

// Whether the company is a Simples Nacional taxpayer on the date: the row of OPCAOSSIMPLESFEDERAL
// in force then has its flag on.
bool EhOptanteSimplesNacional(int codigoEmpresa, const QDate& data);
