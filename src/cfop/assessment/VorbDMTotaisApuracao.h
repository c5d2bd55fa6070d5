#pragma once

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;

// A table that the assessments, configurators and copiers fill by their own SQL: the module only
// describes its rows for the framework's screens, lookups and imports, and is reached by a hidden
// action (category "Outros", no menu entry, no rights control).
class TVorbDMTabelaApuracao : public TnDMClientDataSet {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
};

// Totals per fiscal-operation line and date of the IPI, ISSQN and other states' ICMS assessments,
// each with its detail per CFOP; the substitution totals per state and period; the totals per
// CFOP and tax kind (TIPOIMPOSTO: 2 ISSQN, 10 IPI ...).
class TVorbDMTotalIPI : public TVorbDMTabelaApuracao {};
class TVorbDMTotalIPIDet : public TVorbDMTabelaApuracao {};
class TVorbDMTotalISSQN : public TVorbDMTabelaApuracao {};
class TVorbDMTotalISSQNDet : public TVorbDMTabelaApuracao {};
class TVorbDMTotalICMSOutros : public TVorbDMTabelaApuracao {};
class TVorbDMTotalICMSOutrosDet : public TVorbDMTabelaApuracao {};
class TVorbDMTotalSubTribut : public TVorbDMTabelaApuracao {};
class TVorbDMTotalCFOP : public TVorbDMTabelaApuracao {};

// Fields shared by the modules of the assessment tables.
namespace vorb::assessment {
CampoDescrito& campoOperacao(DescricaoModulo& d);
// The CFOP of the row's establishment.
CampoDescrito& campoCFOP(DescricaoModulo& d);
CampoDescrito& campoData(DescricaoModulo& d, const QString& nome, const QString& rotulo);
CampoDescrito& campoValorTotal(DescricaoModulo& d, const QString& rotulo);
// "ORDER BY T_T.A, T_T.B" of a key written "A;B".
QString ordemDaChave(const QString& chave);
}  // namespace vorb::assessment
