#pragma once

#include "framework/app/TnAction.h"
#include "framework/process/TnDMPowerParam.h"

class TnPerModulos;

// The movement period that the books, the processes and the main window work on. The run checks
// that a company and an establishment are active, that the dates are valid and in order and that
// the establishment has its fiscal configuration (CFGESTABFIS); only then does it write the period
// into the selection and the external variables (TnDMSelecao::DefinirPeriodo) and ask the open
// modules that depend on the period to read their rows again. A refusal writes nothing.
class TVorbDPPeriodoMovimento : public TnDMPowerParam {
  public:
    TVorbDPPeriodoMovimento();

    static QString PegarVerificaSelecao();
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

    void Executar() override;
};

// The texts of the refusals; the screen names the parameter each one belongs to.
namespace Truskconsts {
inline const QString YumtSEmpresaFilialNaoSelecionado = QStringLiteral(
    "Empresa/Estabelecimento não selecionado! Selecione a empresa e o estabelecimento antes de escolher o "
    "período.");
inline const QString YumtSPeriodoCtbInicialInvalido =
    QStringLiteral("Data inicial do período inválida! Informe a data no formato dd/mm/aaaa.");
inline const QString YumtSPeriodoCtbFinalInvalido =
    QStringLiteral("Data final do período inválida! Informe a data no formato dd/mm/aaaa.");
inline const QString YumtSPeriodoCtbFinalMenor = QStringLiteral(
    "A data final do período é anterior à data inicial! Informe uma data final igual ou "
    "posterior à inicial.");
inline const QString YumtSEmpresaSemConfiguracao = QStringLiteral(
    "O estabelecimento não possui configuração fiscal! Cadastre a configuração fiscal do estabelecimento "
    "antes de selecionar o período.");
}  // namespace Truskconsts
