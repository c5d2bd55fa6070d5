#pragma once

#include <QDate>
#include <QString>

// Option tests that are not one reader's: the ICMS option of the establishment's own state and
// the RET option of a company.
namespace Vorbsfuncoes_u {

// Whether the establishment assesses ICMS under the option of its own state (OPCAOICMS<UF>) on
// the date. False for a text that is not a Brazilian state code.
bool EhOptanteICMSProprio(const QString& siglaEstado, int codigoEmpresa, int codigoEstab, const QDate& data);

// The suffix of the ICMS option (and total) tables that apply to the establishment on the date:
// its state's code when it opts for its own state's ICMS, "OUTROS" otherwise.
QString PegarSufixoTabelaOpcaoICMS(const QString& siglaEstado, int codigoEmpresa, int codigoEstab,
                                   const QDate& data);

// Whether some establishment of the company has the RET option of real-estate incorporations
// (OPCAORET, EFD-Contribuicoes record 1800) in force on the date: the RET menus are shown then.
bool CriarMenuRET1800(int codigoEmpresa, const QDate& data);

}  // namespace Vorbsfuncoes_u
