#pragma once

#include <QString>
#include <QStringList>

// Brazilian tax registrations: the federal ones (CPF of a person, CNPJ of a company, CEI/CNO of a
// building work) and the state ones (inscrição estadual, one rule per state). Every check accepts
// the number with or without punctuation; the registers store the federal number formatted
// ("12.345.678/0001-95") and the state one without punctuation ("110042490114").

// The kind of a federal registration, as the registers' TIPOINSCR column holds it.
enum class TipoInscricao : int { CPF = 1, CNPJ = 2, CEI = 3, Exterior = 4 };

namespace Nutil {

// Check digits of a CNPJ: 14 digits, or the alphanumeric form (12 letters or digits and two
// check digits). Of a CPF: 11 digits. Of a CEI or CNO: 12 digits. A number of one repeated digit
// is refused. With `gerarErro`, an invalid number raises EnError with the message of its kind.
bool ValidarCNPJ(const QString& cnpj, bool gerarErro = false);
bool ValidarCPF(const QString& cpf, bool gerarErro = false);
bool ValidarCEI(const QString& cei, bool gerarErro = false);
// By kind; a registration abroad (Exterior) has no rule and is always valid.
bool ValidarInscrFederal(const QString& inscricao, TipoInscricao tipo);

// What is wrong with a federal registration of that kind, telling what to correct ("O CNPJ deve
// ter 14 caracteres ..."); empty when it is valid.
QString problemaInscrFederal(const QString& inscricao, TipoInscricao tipo);

}  // namespace Nutil

namespace Nutilmascara {

// The registration in its usual form: CNPJ "12.345.678/0001-95", CPF "123.456.789-09", CEI
// "12.345.67890/12"; a text that has not the characters of its kind comes back trimmed.
QString FormatarInscrFederal(const QString& inscricao, TipoInscricao tipo);

}  // namespace Nutilmascara

namespace Trusksfuncoes_u {

using Nutilmascara::FormatarInscrFederal;

// Whether a state registration follows its state's rule (SINTEGRA): 1 valid, 0 invalid. The
// registration may carry punctuation; `mascara` (the state's edit mask) is accepted for the
// callers that pass it and not needed. "ISENTO" is valid for every state; an empty registration
// is valid unless `exigirPreenchida`.
int ValidarInscrEstSINTEGRA(const QString& inscricao, const QString& mascara, const QString& siglaEstado,
                            bool exigirPreenchida = false);

// The registration in the usual form of its state ("110.042.490.114" for SP); without a state,
// or when the number does not fit the state's form, the registration without punctuation.
QString FormatarInscricaoEstadual(const QString& inscricao, const QString& siglaEstado = QString());

// The registration as the registers store it: upper case, without punctuation ("P" of the rural
// producers of SP and "ISENTO" kept).
QString limparInscricaoEstadual(const QString& inscricao);

// What is wrong with a state registration for that state, telling what to correct; empty when it
// is valid (also for an empty registration and for "ISENTO"). A state with no rule of its own
// (a foreign place) accepts 2 to 14 digits.
QString problemaInscricaoEstadual(const QString& inscricao, const QString& siglaEstado);

// The states whose check digits are verified (all 27).
QStringList estadosComRegraInscricao();

}  // namespace Trusksfuncoes_u

// The framework's messages about registrations.
namespace Truskconsts {
inline const QString HaskSCNPJInvalido = QStringLiteral("CNPJ inválido! Confira o número digitado.");
inline const QString HaskSCPFInvalido = QStringLiteral("CPF inválido! Confira o número digitado.");
inline const QString HaskSCEIInvalido = QStringLiteral("CEI/CNO inválido! Confira o número digitado.");
inline const QString HaskSInscrEstadualInvalidaSintegra =
    QStringLiteral("Inscrição Estadual inválida de acordo com o Sintegra!");
inline const QString& VorbSCNPJInvalido = HaskSCNPJInvalido;
inline const QString& VorbSCPFInvalido = HaskSCPFInvalido;
inline const QString& VorbSCEIInvalido = HaskSCEIInvalido;
inline const QString& VorbSInscrEstadualInvalidaSintegra = HaskSInscrEstadualInvalidaSintegra;
}  // namespace Truskconsts
