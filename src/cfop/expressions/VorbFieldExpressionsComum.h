#pragma once

// What the function families share: reading argument texts, writing them into conditions as SQL
// literals, naming the entry or exit book, and the defaults the functions answer with.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "framework/db/CondicaoSql.h"

namespace vorb::field_expressions_common {

// Day zero of the platform's dates (30/12/1899): what a missing date reads as.
QDate dataZero();

// Argument readers (an argument the call leaves out is empty text). Integers give 0 and numbers
// 0 when the text does not read; dates give day zero. `inteiroEstrito` raises EnError instead.
bool vazio(const QStringList& argumentos, int indice);
int inteiro(const QStringList& argumentos, int indice);
qint64 inteiro64(const QStringList& argumentos, int indice);
double numero(const QStringList& argumentos, int indice);
QDate data(const QStringList& argumentos, int indice);
int inteiroEstrito(const QStringList& argumentos, int indice);

// SQL literals of numbers, dates and texts ("12", "12345", "'2024-01-31'", "'AB'").
QString literal(int valor);
QString literal(qint64 valor);
QString literalChave(double chave);  // document keys written as floating point
QString literal(const QDate& valor);
QString literalTexto(const QString& valor);

// The suffix of a book, "ENT" or "SAI", from a movement argument (case and blanks ignored);
// anything else raises EnError, so that an argument never names another table.
QString sufixoLivro(const QString& movimento);
// A column name an argument supplies: letters, digits and "_" only, else EnError.
QString nomeColuna(const QString& coluna);

// A value as text, the way the engine turns values into argument texts ("31/01/2024", "12,5");
// null gives empty text.
QString texto(const QVariant& valor);
// A value as a number: dates as their day number, texts as users write numbers; 0 otherwise.
double valorNumerico(const QVariant& valor);
// A date value, day zero when it is not one.
QDate valorData(const QVariant& valor);

// The condition on a document of the book: key, company and, when a third argument is present
// and not blank, establishment ("CHAVELCTOFISENT = 12 AND CODIGOEMPRESA = 1 AND CODIGOESTAB = 2").
CondicaoSql condicaoChaveEmpresaEstab(const QString& sufixo, const QStringList& argumentos);

}  // namespace vorb::field_expressions_common
