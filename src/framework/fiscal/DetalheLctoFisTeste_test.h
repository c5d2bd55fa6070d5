#pragma once

#include <QString>

#include "framework/data/DescricaoModulo.h"

// The fields of a test detail record over the entry documents' tax lines (LCTOFISENTCFOP): a
// record that hangs on one document, as the real detail records do.
inline void DeclararDetalheLctoFisEntCFOPTeste(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("LCTOFISENTCFOP"));
    d.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"));
    d.inteiroGrande(QStringLiteral("CHAVELCTOFISENT"));
    d.inteiro(QStringLiteral("CODIGOCFOP"));
    d.inteiroPequeno(QStringLiteral("TIPOIMPOSTO"));
    d.flutuante(QStringLiteral("ALIQIMPOSTO"));
    d.data(QStringLiteral("DATALCTOFIS"));
    d.inteiroPequeno(QStringLiteral("CODIGOESTAB"));
    d.flutuante(QStringLiteral("VALORCONTABILIMPOSTO"));
}
