#pragma once

#include "cfop/assessment/VorbDMTotaisApuracao.h"

// The assessed periods: one row per company, establishment, tax kind and period, written by the
// assessments (who, when, the calculation memory) and marked out of date (ATUALIZADO '0') when
// documents of the period change afterwards.
class TVorbDMPeriodoApuradoFis : public TVorbDMTabelaApuracao {};
