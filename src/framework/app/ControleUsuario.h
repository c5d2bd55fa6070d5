#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

// The periods within which a user may write, per company and establishment.
//
// A limit binds a user who does not hold the right to work outside it: "DireitoLctoFis" for
// fiscal documents, "DireitoDuplicata" for duplicatas, "DireitoLctoCtr" for debts; the
// accounting module's limit binds every user to whom that module gives one. Nobody is limited
// while the rights control is off, and an administrator never is. An establishment without a
// limit (or an open bound) does not limit.
//
// The Verificar... operations answer an empty text or the reason, one sentence ending in ".";
// the Checar... operations raise EnError with that reason. The last argument, true, applies the
// limit even to a user who holds the right.

enum class TipoLimiteUsuario { LctoFis, Duplicata, LctoCtr, Ctb };

struct PeriodoLimiteUsuario {
    QDate inicial;  // null: no lower bound
    QDate final;    // null: no upper bound
};

// Where the limits come from: the period of that kind for the user, company and establishment,
// or nothing. The default reads the fiscal and duplicata limits of the establishment's fiscal
// configuration (CFGESTABFIS, once that table is part of the program) and knows no debt or
// accounting limit until those modules exist.
using LeitorLimitesUsuario = std::function<std::optional<PeriodoLimiteUsuario>(
    TipoLimiteUsuario tipo, int codigoUsuario, int codigoEmpresa, int codigoEstab)>;

// The value of a field of a row, by name (see AcoesPadrao.h).
using LeitorCampos = std::function<QVariant(const QString& nomeCampo)>;

class TnDMControleUsuario {
  public:
    TnDMControleUsuario();
    ~TnDMControleUsuario();
    TnDMControleUsuario(const TnDMControleUsuario&) = delete;
    TnDMControleUsuario& operator=(const TnDMControleUsuario&) = delete;

    QString VerificarLimiteUsuario(TipoLimiteUsuario tipo, int codigoEmpresa, int codigoEstab,
                                   const QDate& inicial, const QDate& final,
                                   bool desconsiderarDireito = false);

    QString VerificarLimiteUsuarioLctoFis(int codigoEmpresa, int codigoEstab, const QDate& inicial,
                                          const QDate& final, bool desconsiderarDireito = false);
    void ChecarLimiteUsuarioLctoFis(int codigoEmpresa, int codigoEstab, const QDate& inicial,
                                    const QDate& final, bool desconsiderarDireito = false);
    QString VerificarLimiteUsuarioDuplicata(int codigoEmpresa, int codigoEstab, const QDate& inicial,
                                            const QDate& final, bool desconsiderarDireito = false);
    void ChecarLimiteUsuarioDuplicata(int codigoEmpresa, int codigoEstab, const QDate& inicial,
                                      const QDate& final, bool desconsiderarDireito = false);
    QString VerificarLimiteUsuarioLctoCtr(int codigoEmpresa, int codigoEstab, const QDate& inicial,
                                          const QDate& final, bool desconsiderarDireito = false);
    QString VerificarLimiteUsuarioCtb(int codigoEmpresa, int codigoEstab, const QDate& inicial,
                                      const QDate& final, bool desconsiderarDireito = false);

    // The fiscal limit at the row's date (field campoData) for its CODIGOEMPRESA and its
    // CODIGOESTAB, or codigoEstab when that is given (> 0). A row without a date is not checked.
    // With levantarExcecao a refusal raises instead of being answered.
    QString ValidarAcaoUsuarioFis(const LeitorCampos& campos, bool levantarExcecao, const QString& campoData,
                                  int codigoEstab = 0);
    // The accounting limit at the row's date, answered as a text (empty: not limited).
    QString ValidarAcaoUsuarioContabil(const LeitorCampos& campos, const QString& campoData,
                                       int codigoEstab = 0);

    // Forgets the periods read, so that changed limits apply at once.
    void LimparDatas();
    // Replaces where the limits come from (an empty reader restores the default).
    void SetLeitorLimites(LeitorLimitesUsuario leitor);

  private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

namespace Ndmcontroleusuario_u {
// The user control of the process.
TnDMControleUsuario& ControleUsuario();
}  // namespace Ndmcontroleusuario_u
