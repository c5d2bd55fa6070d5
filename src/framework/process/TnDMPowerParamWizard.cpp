#include "framework/process/TnDMPowerParamWizard.h"

#include "framework/data/Nutilform.h"
#include "framework/process/ExecucaoProcesso.h"

TnDMPowerParamWizard::TnDMPowerParamWizard() = default;

TnDMPowerParamWizard::~TnDMPowerParamWizard() = default;

void TnDMPowerParamWizard::DataModuleCreate() {
    TnDMPowerParam::DataModuleCreate();
    CriarListaDM();
}

void TnDMPowerParamWizard::DataModuleDestroy() {
    passos_.clear();
    atual_ = -1;
    TnDMPowerParam::DataModuleDestroy();
}

void TnDMPowerParamWizard::CriarListaDM() {
    passos_.clear();
    atual_ = -1;
}

void TnDMPowerParamWizard::AddDM(const QString& classe, const QString& caption, bool somenteConsulta,
                                 bool exibirNavegador) {
    PassoWizard passo{classe, caption, false, somenteConsulta, exibirNavegador, false};
    passos_.push_back({passo, nullptr, false});
}

void TnDMPowerParamWizard::AddDP(const QString& classe, const QString& caption, bool executarAoEntrar) {
    PassoWizard passo{classe, caption, true, false, true, executarAoEntrar};
    passos_.push_back({passo, nullptr, false});
}

QString TnDMPowerParamWizard::GetTituloWizard() const {
    return zvetPowerParam().Caption();
}

TnDM* TnDMPowerParamWizard::ModuloPasso(int indice) {
    if (indice < 0 || indice >= QtdPassos()) return nullptr;
    Entrada& entrada = passos_[static_cast<size_t>(indice)];
    if (!entrada.criado) {
        entrada.criado = true;
        entrada.modulo = Nutilform::CriarDMNovo(entrada.passo.classe);
        // A process step works as this wizard's worker: one tree, one progress.
        if (auto* processo = dynamic_cast<TnDMPowerParam*>(entrada.modulo.get()))
            PrepararTrabalhador(*processo, EmpItem());
    }
    return entrada.modulo.get();
}

bool TnDMPowerParamWizard::IrParaPasso(int indice) {
    if (indice < 0 || indice >= QtdPassos()) return false;
    atual_ = indice;
    TnDM* modulo = ModuloPasso(indice);
    const PassoWizard& passo = Passo(indice);
    if (passo.ehProcesso && passo.executarAoEntrar) {
        if (auto* processo = dynamic_cast<TnDMPowerParam*>(modulo))
            vorb::process_run::ExecutarProcesso(*processo,
                                                {.limparMensagens = false, .lembrarParametros = true});
    }
    return true;
}
