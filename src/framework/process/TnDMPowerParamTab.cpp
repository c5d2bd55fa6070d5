#include "framework/process/TnDMPowerParamTab.h"

#include "framework/app/Ndialogs.h"
#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

const QString TnDMPowerParamTab::PerguntaAlteracoesPendentes =
    u"Existem alterações pendentes. Deseja gravar as mesmas?"_s;

TnDMPowerParamTab::TabProcesso& TnDMPowerParamTab::CriarTab(const QString& caption) {
    tabs_.push_back({caption, static_cast<int>(tabs_.size())});
    return tabs_.back();
}

void TnDMPowerParamTab::actGravarExecute() {}

void TnDMPowerParamTab::actCancelarExecute() {
    temAlteracao_ = false;
}

bool TnDMPowerParamTab::resolverAlteracoesPendentes() {
    if (!temAlteracao_) return true;
    switch (Ndialogs::nMessageDlg(PerguntaAlteracoesPendentes, Ndialogs::TipoDialogo::Confirmacao,
                                  Ndialogs::BotoesSimNaoCancelar(), 0)) {
        case 0:
            actGravarExecute();
            temAlteracao_ = false;
            return true;
        case 1:
            actCancelarExecute();
            temAlteracao_ = false;
            return true;
        default:
            return false;
    }
}

bool TnDMPowerParamTab::PodeFechar() {
    return resolverAlteracoesPendentes();
}

void TnDMPowerParamTab::AntesExecutareAbrirTransacao() {
    TnDMPowerParamGrid::AntesExecutareAbrirTransacao();
    if (!resolverAlteracoesPendentes()) Abort();
}

void TnDMPowerParamTab::Executar() {
    TnDMPowerParamGrid::Executar();
    temAlteracao_ = false;
}
