#include "framework/process/TnDMPowerParam.h"

#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/process/Progresso.h"

TnDMPowerParam::TnDMPowerParam() : parametros_(std::make_unique<TzvetPowerParam>()) {
    parametros_->OnParamChange = [this](TzvetParamItem& item) { zvetPowerParamParamChange(item); };
    parametros_->OnParamEnter = [this](TzvetParamItem& item) { zvetPowerParamParamEnter(item); };
    parametros_->OnParamExit = [this](TzvetParamItem& item) { zvetPowerParamParamExit(item); };
    parametros_->OnConfigurarFieldDef = [this](TzvetParamItem& item) {
        zvetPowerParamConfigurarFieldDef(item);
    };
}

TnDMPowerParam::~TnDMPowerParam() = default;

void TnDMPowerParam::DataModuleCreate() {
    TnDM::DataModuleCreate();
    parametros_->CarregarValores(NomeParametrosINI());
    CarregarValoresSelecao();
}

void TnDMPowerParam::CarregarValoresSelecao() {
    const TnVariaveisExternas& variaveis = VariaveisExternas();
    for (int i = 0; i < parametros_->Count(); ++i) {
        TzvetParamItem& item = parametros_->Items(i);
        if (item.Kind() != zvetptUser) continue;
        const QString valor = variaveis.Valor(item.Alias());
        if (!valor.isEmpty()) item.SetAsString(valor);
    }
}

void TnDMPowerParam::ValidarDado() {
    TnDM::ValidarDado();
    parametros_->AvaliarExpressoes();
    parametros_->Validar();
}

void TnDMPowerParam::Configurar(TnFrm* form) {
    AntesConfigurar(form);
    parametros_->ConfigurarDefinicoes();
    parametros_->AvaliarExpressoes();
    DepoisConfigurar(form);
}

void TnDMPowerParam::AntesConfigurar(TnFrm*) {}

void TnDMPowerParam::DepoisConfigurar(TnFrm*) {}

void TnDMPowerParam::AntesExecutareAbrirTransacao() {
    transacaoPedida_ = true;
}

void TnDMPowerParam::Executar() {
    const bool validado = validadoNaExecucao_;
    validadoNaExecucao_ = false;
    if (!validado) ValidarDado();
}

void TnDMPowerParam::ExecutarExterno() {
    Executar();
}

void TnDMPowerParam::LimparParamsINI() {
    TzvetPowerParam::EsquecerValores(NomeParametrosINI());
    parametros_->RestaurarPadroes();
}

void TnDMPowerParam::zvetPowerParamParamChange(TzvetParamItem&) {}
void TnDMPowerParam::zvetPowerParamParamEnter(TzvetParamItem&) {}
void TnDMPowerParam::zvetPowerParamParamExit(TzvetParamItem&) {}
void TnDMPowerParam::zvetPowerParamConfigurarFieldDef(TzvetParamItem&) {}

TnFraProgresso& TnDMPowerParam::CriarProgresso() {
    if (progresso_) return *progresso_;
    progressoProprio_ = Nfraprogresso_u::CriarProgresso();
    progresso_ = progressoProprio_.get();
    return *progresso_;
}

void TnDMPowerParam::LiberarProgresso() {
    if (!progressoProprio_) return;
    if (progresso_ == progressoProprio_.get()) progresso_ = nullptr;
    progressoProprio_.reset();
}

bool TnDMPowerParam::Cancelado() const {
    return progresso_ && progresso_->Cancelado();
}

void TnDMPowerParam::ChecarCancelado() const {
    if (progresso_) progresso_->ChecarCancelado();
}

void TnDMPowerParam::PrepararTrabalhador(TnDMPowerParam& trabalhador, TnTreeNode* node) const {
    trabalhador.SetMsgTreeLista(GetMsgTreeLista());
    trabalhador.SetEmpItem(node);
    trabalhador.SetProgresso(progresso_);
}

TnDMPtr<TnDMPowerParam> TnDMPowerParam::CriarTrabalhador(const QString& classe, TnTreeNode* node) const {
    TnDMPtr<TnDMPowerParam> trabalhador = Nutilform::CriarDMNovo<TnDMPowerParam>(classe);
    if (trabalhador) PrepararTrabalhador(*trabalhador, node);
    return trabalhador;
}

bool TnDMPowerParam::ExecutarTrabalhador(TnDMPowerParam& trabalhador, TnTreeNode* node) {
    const auto relatar = [&](const QString& mensagem) {
        Trusksfuncoes_u::SetarIconErro(node);
        MsgTree(tmErro, mensagem, node);
    };
    try {
        trabalhador.Executar();
        return true;
    } catch (const EnAbort&) {
        return false;
    } catch (const EnError& erro) {
        relatar(erro.message());
    } catch (const std::exception& erro) {
        relatar(QString::fromUtf8(erro.what()));
    }
    return false;
}
