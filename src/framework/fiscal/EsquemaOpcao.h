#pragma once

#include <QString>

#include "framework/fiscal/OpcaoVigente.h"

class DefinicaoTabela;
class EsquemaBanco;

// Declarations shared by the dated option tables, so that every option keeps the same key,
// types and link to its company or establishment, and the option reader can rely on them.
namespace vorb::fiscal {

// Declares `tabela` with its key columns (CODIGOEMPRESA [, CODIGOESTAB]), its date and its flag
// (required, default '1'), the primary key (company [, establishment], date [, flag]) and the
// link to EMPRESA or ESTAB (rows go with their owner). The caller goes on declaring the
// option's own columns on the returned table.
DefinicaoTabela& DeclararTabelaOpcao(EsquemaBanco& esquema, const TabelaOpcao& tabela,
                                     bool flagNaChave = false);

// What differs between the states in the columns that every ICMS option table has.
struct PadroesOpcaoICMS {
    QVariant regimeApuracao;  // default of REGIMEAPURACAO; invalid: none
    QVariant porteEmpresa;    // default of PORTEEMPRESA; invalid: none
    bool observacao = true;   // OBSERVOPCAOICMS<UF>
};

// OPCAOICMS<UF> (UF "OUTROS" for the other-states option) with the columns that every state's
// table has: regime, company size, establishment kind, period, the ICMS, DIFA, ST, DIFAL and FCP
// tax codes with their variations, and the observation.
DefinicaoTabela& DeclararTabelaOpcaoICMS(EsquemaBanco& esquema, const QString& uf,
                                         const PadroesOpcaoICMS& padroes = {});

}  // namespace vorb::fiscal
