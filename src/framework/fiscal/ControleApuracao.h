#pragma once

#include <QDate>

// The assessed-period tests that option and document modules ask before they change what an
// assessment already used. They read PERIODOAPURADOFIS (one row per company, establishment, tax
// kind and assessed period); tax kinds: 2 ISSQN, 10 IPI, 29 IRRF on exits ...
class TVorbDMControleApuracao {
  public:
    // With `noPeriodo`, whether an assessed period of that tax contains the date; without it,
    // whether the tax is assessed from that date on (a period ending on or after it).
    bool ProcurarApuracao(int empresa, int estab, int tipoImposto, const QDate& data, bool noPeriodo) const;
    // Whether the tax was ever assessed for the company and establishment.
    bool TemAlgumaApuracao(int empresa, int estab, int tipoImposto) const;
};

// The shared instance.
TVorbDMControleApuracao& ControleApuracao();

namespace Vorbsfuncoes_u {

// Whether an assessed period of that tax covers the date, or, with a last date, meets the days
// from `data` to `dataFinal`.
bool ExisteApuracaoPeriodo(int empresa, int estab, int tipoImposto, const QDate& data,
                           const QDate& dataFinal = QDate());

}  // namespace Vorbsfuncoes_u
