#include "framework/data/EdEstado.h"

namespace {

QString chave(const QString& campo) {
    return campo.trimmed().toUpper();
}

}  // namespace

EdEstado::EdEstado() = default;
EdEstado::~EdEstado() = default;

void EdEstado::Iniciar(const QString& campo, const EstadoCampo& estado) {
    campos_.insert(chave(campo), estado);
}

const EdEstado::EstadoCampo* EdEstado::Campo(const QString& campo) const {
    const auto it = campos_.constFind(chave(campo));
    return it == campos_.constEnd() ? nullptr : &*it;
}

EdEstado::EstadoCampo& EdEstado::estado(const QString& campo) {
    return campos_[chave(campo)];
}

bool EdEstado::Enabled(const QString& campo) const {
    const EstadoCampo* e = Campo(campo);
    return e == nullptr || e->enabled;
}
bool EdEstado::Visible(const QString& campo) const {
    const EstadoCampo* e = Campo(campo);
    return e == nullptr || e->visible;
}
bool EdEstado::Required(const QString& campo) const {
    const EstadoCampo* e = Campo(campo);
    return e != nullptr && e->required;
}
bool EdEstado::ReadOnly(const QString& campo) const {
    const EstadoCampo* e = Campo(campo);
    return e != nullptr && e->readOnly;
}
bool EdEstado::Button(const QString& campo) const {
    const EstadoCampo* e = Campo(campo);
    return e != nullptr && e->button;
}
QString EdEstado::Mask(const QString& campo) const {
    const EstadoCampo* e = Campo(campo);
    return e == nullptr ? QString() : e->mask;
}
QString EdEstado::Style(const QString& campo) const {
    const EstadoCampo* e = Campo(campo);
    return e == nullptr ? QString() : e->style;
}

namespace {
template <class T>
bool trocar(T& atual, const T& novo) {
    if (atual == novo) return false;
    atual = novo;
    return true;
}
}  // namespace

void EdEstado::SetEnabled(const QString& campo, bool on) {
    if (trocar(estado(campo).enabled, on)) Notificar(campo, Aspecto::Enabled);
}
void EdEstado::SetVisible(const QString& campo, bool on) {
    if (trocar(estado(campo).visible, on)) Notificar(campo, Aspecto::Visible);
}
void EdEstado::SetRequired(const QString& campo, bool on) {
    if (trocar(estado(campo).required, on)) Notificar(campo, Aspecto::Required);
}
void EdEstado::SetReadOnly(const QString& campo, bool on) {
    if (trocar(estado(campo).readOnly, on)) Notificar(campo, Aspecto::ReadOnly);
}
void EdEstado::SetButton(const QString& campo, bool on) {
    if (trocar(estado(campo).button, on)) Notificar(campo, Aspecto::Button);
}
void EdEstado::SetMask(const QString& campo, const QString& mask) {
    if (trocar(estado(campo).mask, mask)) Notificar(campo, Aspecto::Mask);
}
void EdEstado::SetStyle(const QString& campo, const QString& style) {
    if (trocar(estado(campo).style, style)) Notificar(campo, Aspecto::Style);
}

void EdEstado::Focar(const QString& campo) {
    focado_ = campo.trimmed();
    Notificar(focado_, Aspecto::Focus);
}

void EdEstado::Notificar(const QString& campo, Aspecto aspecto) {
    if (observadores_.empty()) return;
    // A copy: an observer may subscribe or leave while it is told.
    const auto copia = observadores_;
    for (const auto& [handle, observador] : copia) observador(campo, aspecto);
}

void EdEstado::RegistrarControle(const QString& campo, QObject* controle) {
    if (controle == nullptr)
        controles_.remove(chave(campo));
    else
        controles_.insert(chave(campo), controle);
}

QObject* EdEstado::Controle(const QString& campo) const {
    return controles_.value(chave(campo), nullptr);
}

void EdEstado::LimparControles() {
    controles_.clear();
}

int EdEstado::AddObserver(Observador observador) {
    const int handle = proximoObservador_++;
    observadores_.emplace(handle, std::move(observador));
    return handle;
}

void EdEstado::RemoveObserver(int handle) {
    observadores_.erase(handle);
}
