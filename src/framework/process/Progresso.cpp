#include "framework/process/Progresso.h"

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>

#include "framework/core/Errors.h"

using Alteracao = ObservadorProgresso::Alteracao;

int TnFraProgresso::Barra::percentual() const {
    if (maximo <= 0) return 0;
    return static_cast<int>(static_cast<qint64>(posicao) * 100 / maximo);
}

TnFraProgresso::TnFraProgresso() = default;
TnFraProgresso::~TnFraProgresso() = default;

void TnFraProgresso::avisar(Alteracao alteracao) {
    if (observador_) observador_->alterado(*this, alteracao);
}

void TnFraProgresso::MostrarSimples() {
    visivel_ = true;
    multiplo_ = false;
    avisar(Alteracao::Modo);
}

void TnFraProgresso::MostrarMultiplo() {
    visivel_ = true;
    multiplo_ = true;
    avisar(Alteracao::Modo);
}

void TnFraProgresso::Esconder() {
    visivel_ = false;
    avisar(Alteracao::Modo);
}

void TnFraProgresso::configurar(Barra& barra, int maximo, const QString& texto, Alteracao alteracao) {
    barra.maximo = std::max(maximo, 0);
    barra.posicao = 0;
    barra.texto = texto;
    avisar(alteracao);
}

void TnFraProgresso::incrementar(Barra& barra, const QString& texto, int intervalo, Alteracao alteracao) {
    if (barra.maximo <= 0 || barra.posicao < barra.maximo) ++barra.posicao;
    if (!texto.isEmpty()) barra.texto = texto;
    const bool noFim = barra.maximo > 0 && barra.posicao == barra.maximo;
    if (intervalo <= 1 || barra.posicao % intervalo == 0 || noFim) avisar(alteracao);
}

void TnFraProgresso::ConfigurarProgressoTotal(int maximo, const QString& texto) {
    configurar(total_, maximo, texto, Alteracao::Total);
}

void TnFraProgresso::IncProgressoTotal(const QString& texto, int intervalo) {
    incrementar(total_, texto, intervalo, Alteracao::AvancoTotal);
}

void TnFraProgresso::LimparProgressoTotal() {
    total_ = Barra();
    avisar(Alteracao::Total);
}

void TnFraProgresso::SetTextoTotal(const QString& texto) {
    total_.texto = texto;
    avisar(Alteracao::Total);
}

void TnFraProgresso::SetEhCircular(bool circular) {
    total_.circular = circular;
    avisar(Alteracao::Total);
}

void TnFraProgresso::ConfigurarProgressoParcial(int maximo, const QString& texto) {
    configurar(parcial_, maximo, texto, Alteracao::Parcial);
}

void TnFraProgresso::IncProgressoParcial(const QString& texto, int intervalo) {
    incrementar(parcial_, texto, intervalo, Alteracao::AvancoParcial);
}

void TnFraProgresso::LimparProgressoParcial() {
    parcial_ = Barra();
    avisar(Alteracao::Parcial);
}

void TnFraProgresso::SetTextoParcial(const QString& texto) {
    parcial_.texto = texto;
    avisar(Alteracao::Parcial);
}

void TnFraProgresso::SetEhCircularParcial(bool circular) {
    parcial_.circular = circular;
    avisar(Alteracao::Parcial);
}

void TnFraProgresso::MostrarTexto(const QString& texto) {
    texto_ = texto;
    avisar(Alteracao::Texto);
}

void TnFraProgresso::ConfigurarBtnCancel(std::function<void()> aoCancelar) {
    aoCancelar_ = std::move(aoCancelar);
}

void TnFraProgresso::Cancelar() {
    cancelado_.store(true);
    if (aoCancelar_) aoCancelar_();
    avisar(Alteracao::Cancelamento);
}

void TnFraProgresso::ChecarCancelado() const {
    if (Cancelado()) throw EnOperacaoCancelada();
}

void TnFraProgresso::SetObservador(std::unique_ptr<ObservadorProgresso> observador) {
    observador_ = std::move(observador);
}

namespace Nfraprogresso_u {

namespace {

QMutex& mutexFabrica() {
    static QMutex mutex;
    return mutex;
}

FabricaObservador& fabricaAtual() {
    static FabricaObservador fabrica;
    return fabrica;
}

}  // namespace

std::unique_ptr<TnFraProgresso> CriarProgresso() {
    auto progresso = std::make_unique<TnFraProgresso>();
    FabricaObservador fabrica;
    {
        QMutexLocker lock(&mutexFabrica());
        fabrica = fabricaAtual();
    }
    if (fabrica) progresso->SetObservador(fabrica());
    return progresso;
}

void SetFabricaObservador(FabricaObservador fabrica) {
    QMutexLocker lock(&mutexFabrica());
    fabricaAtual() = std::move(fabrica);
}

}  // namespace Nfraprogresso_u
