#include "framework/data/TnDM.h"

#include <algorithm>

#include "framework/app/Ndialogs.h"
#include "framework/app/TnAction.h"
#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/data/WidgetContainer.h"

using namespace Qt::StringLiterals;

namespace {

std::vector<TnDM*>& vivos() {
    static std::vector<TnDM*> lista;
    return lista;
}

}  // namespace

TnDM::TnDM() = default;

TnWidgetContainerLayout* TnDM::WidgetContainer() {
    if (!widgetsLidos_) {
        widgets_ = Nutilwidget::CriarWidgetContainer(ClassName());
        widgetsLidos_ = true;
    }
    return widgets_.get();
}

TnDM::~TnDM() {
    auto& lista = vivos();
    lista.erase(std::remove(lista.begin(), lista.end(), this), lista.end());
}

void TnDM::Inicializar(const QString& sufixo, const TnAction* acao) {
    if (inicializado_) return;
    sufixo_ = sufixo;
    acao_ = acao;
    inicializado_ = true;
    // Opened from its own menu action ("act" + class name).
    if (acao && acao->Name().compare(u"act"_s + ClassName(), Qt::CaseInsensitive) == 0) acessoMenu_ = true;
    vivos().push_back(this);
    AntesDataModuleCreate();
    DataModuleCreate();
}

void TnDM::Finalizar() {
    if (!inicializado_ || finalizado_) return;
    finalizado_ = true;
    // The module leaves the live list first: nothing reaches it by name while it goes.
    auto& lista = vivos();
    lista.erase(std::remove(lista.begin(), lista.end(), this), lista.end());
    try {
        DataModuleDestroy();
    } catch (...) {
        DepoisDataModuleDestroy();
        throw;
    }
    DepoisDataModuleDestroy();
    semPerguntas_.reset();
}

QString TnDM::NomeModulo() const {
    const QString classe = ClassName().isEmpty() ? u"(módulo)"_s : ClassName();
    return sufixo_.isEmpty() ? classe : u"%1 (%2)"_s.arg(classe, sufixo_);
}

void TnDM::DataModuleCreate() {}
void TnDM::DataModuleDestroy() {}
void TnDM::ValidarDado() {}
void TnDM::Refresh() {}
void TnDM::LimparChaveConfig() {}

void TnDM::SetImportacao(bool on) {
    importacao_ = on;
    atualizarGuarda();
}

void TnDM::SetManutencaoTela(bool on) {
    const bool mudou = manutencaoTela_ != on;
    manutencaoTela_ = on;
    atualizarGuarda();
    if (mudou) OnSetManutencaoTela();
}

void TnDM::SetSupressao(bool on) {
    supressao_ = on;
    atualizarGuarda();
}

// One guard per module, held while any of its no-question modes is on.
void TnDM::atualizarGuarda() {
    const bool semPerguntas = importacao_ || manutencaoTela_ || supressao_;
    if (semPerguntas && !semPerguntas_)
        semPerguntas_ = std::make_unique<Ndialogs::SemPerguntas>(NomeModulo());
    else if (!semPerguntas)
        semPerguntas_.reset();
}

bool TnDM::PodeInteragir() const {
    return !importacao_ && !manutencaoTela_ && !supressao_ && Ndialogs::PodePerguntar();
}

const std::vector<TnDM*>& TnDM::ModulosVivos() {
    return vivos();
}

void DestruidorDM::operator()(TnDM* modulo) const {
    if (modulo == nullptr) return;
    std::unique_ptr<TnDM> dono(modulo);
    // Called from destructors: a failure of DataModuleDestroy is logged, the module freed anyway.
    try {
        modulo->Finalizar();
    } catch (const EnError& erro) {
        Nutil::LogarSumario(u"%1: erro ao destruir o módulo: %2"_s.arg(modulo->NomeModulo(), erro.message()));
    } catch (const std::exception& erro) {
        Nutil::LogarSumario(
            u"%1: erro ao destruir o módulo: %2"_s.arg(modulo->NomeModulo(), QString::fromUtf8(erro.what())));
    }
}
