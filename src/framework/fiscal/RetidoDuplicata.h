#pragma once

#include <QtGlobal>

namespace Vorbsfuncoes_u {

// The withheld taxes that reduce what is paid on the titles of a fiscal document: what the
// payer keeps back from the invoice to collect itself. Read from the withheld records of the
// entry (LCTOFISENTRETIDO rows linked by CHAVELCTOFISENT, all of them summed) or of the exit
// (its LCTOFISSAIRETIDO row): INSS, ISSQN, IRPJ, IRRF, PIS, COFINS and CSLL. On entries the
// PIS/COFINS/CSLL of a row that only informs the annual return (TIPORETPISCOFINSCSLL 2) is left
// out: nobody kept it back. With `irrf8045` the IRRF is left out too: commissions whose IRRF the
// beneficiary collects itself (code 8045), so the customer pays it in full. 0 when the document
// has no withheld record or the key is not above 0; rounded to cents.
double GetValorRetidoDeducaoDuplicata(int empresa, qint64 chave, bool entrada, bool irrf8045);

}  // namespace Vorbsfuncoes_u
