#pragma once

#include <QString>

// Whether a company or an establishment has its fiscal configuration row (CFGEMPRESAFIS,
// CFGESTABFIS): the fiscal module does not work for one without it.
namespace Vorbsfuncoes_u {

bool ChecarConfiguracaoEmpresaFis(int empresa);
bool ChecarConfiguracaoEstabFis(int empresa, int estab);

}  // namespace Vorbsfuncoes_u

// The checks of the main form around the fiscal configuration.
namespace vorb::fiscal_setup {

// Messages of a selection undone because the configuration is missing.
inline const QString VorbSCancelamentoSelecaoEmpresa = QStringLiteral(
    "A empresa não possui configuração fiscal e a seleção foi cancelada. Cadastre a configuração fiscal "
    "da empresa e selecione-a novamente.");
inline const QString VorbSCancelamentoSelecaoEstab = QStringLiteral(
    "O estabelecimento não possui configuração fiscal e a seleção foi cancelada. Cadastre a configuração "
    "fiscal do estabelecimento e selecione-o novamente.");

inline const QString PerguntaIntegracaoDos = QStringLiteral(
    "A base de dados está configurada para fazer a integração com o Fiscal DOS. É altamente recomendável "
    "corrigir esta configuração se o Fiscal já foi convertido para Windows. Deseja corrigir a configuração "
    "automaticamente?");
inline const QString ConfiguracaoAtualizada = QStringLiteral("Configuração atualizada com sucesso.");
inline const QString ConfiguracaoNaoAlterada = QStringLiteral(
    "Não foi possível alterar a configuração, assim consulte a documentação antes de utilizar a "
    "contabilização.");

// The start-up check of the old character-mode integration switch (OPCAOSISTEMA.USAINTEGRACAODOSWIN):
// when it is exactly '1' the user is asked whether to turn it off, and told how that went. A
// database whose schema does not declare the switch has nothing to check.
void VerificarConfigFiscalDos();

}  // namespace vorb::fiscal_setup
