#include "framework/app/TnAction.h"

#include "framework/core/Crc32.h"

using namespace Qt::StringLiterals;

namespace {

QString chaveNome(const QString& nome) {
    return nome.trimmed().toUpper();
}

// The key text of a virtual-key code, as Qt names the key; empty for a code it does not know.
QString nomeTecla(int tecla) {
    if ((tecla >= '0' && tecla <= '9') || (tecla >= 'A' && tecla <= 'Z')) return QString(QChar(tecla));
    if (tecla >= 0x70 && tecla <= 0x87) return u"F%1"_s.arg(tecla - 0x70 + 1);
    switch (tecla) {
        case 0x08:
            return u"Backspace"_s;
        case 0x09:
            return u"Tab"_s;
        case 0x0D:
            return u"Return"_s;
        case 0x1B:
            return u"Esc"_s;
        case 0x20:
            return u"Space"_s;
        case 0x21:
            return u"PgUp"_s;
        case 0x22:
            return u"PgDown"_s;
        case 0x23:
            return u"End"_s;
        case 0x24:
            return u"Home"_s;
        case 0x25:
            return u"Left"_s;
        case 0x26:
            return u"Up"_s;
        case 0x27:
            return u"Right"_s;
        case 0x28:
            return u"Down"_s;
        case 0x2D:
            return u"Ins"_s;
        case 0x2E:
            return u"Del"_s;
        default:
            return QString();
    }
}

}  // namespace

quint32 TnHashComp::HashValue(const QString& texto) const {
    return Nutil::Crc32(texto.toUpper().toUtf8());
}

TnAction::TnAction(const Criacao& criacao) : lista_(criacao.lista) {}

TnAction::~TnAction() = default;

TnAction& TnAction::SetName(const QString& name) {
    const QString anterior = name_;
    name_ = name.trimmed();
    lista_.renomeada(*this, anterior);
    return *this;
}

TnAction& TnAction::SetCategory(const QString& category) {
    category_ = category;
    return *this;
}

TnAction& TnAction::SetCaption(const QString& caption) {
    caption_ = caption;
    return *this;
}

TnAction& TnAction::SetHint(const QString& hint) {
    hint_ = hint;
    return *this;
}

TnAction& TnAction::SetOnExecute(TnExecutarAcao handler) {
    onExecute_ = std::move(handler);
    return *this;
}

bool TnAction::Execute() {
    if (!onExecute_) return false;
    onExecute_(*this);
    return true;
}

TnAction& TnAction::SetMenuIndex(int index) {
    menuIndex_ = index;
    return *this;
}

TnAction& TnAction::SetMenuSeparador(bool on) {
    menuSeparador_ = on;
    return *this;
}

TnAction& TnAction::SetCriarMenu(bool on) {
    criarMenu_ = on;
    return *this;
}

TnAction& TnAction::SetCriarHTTP(bool on) {
    criarHTTP_ = on;
    return *this;
}

TnAction& TnAction::SetControlaDireito(bool on) {
    controlaDireito_ = on;
    return *this;
}

TnAction& TnAction::SetLogarDB(bool on) {
    logarDB_ = on;
    return *this;
}

TnAction& TnAction::SetOpcaoAdicional(bool on) {
    opcaoAdicional_ = on;
    return *this;
}

TnAction& TnAction::SetShortCut(const QString& shortCut) {
    shortCut_ = shortCut.trimmed();
    return *this;
}

TnAction& TnAction::SetShortCut(int codigo) {
    const QString tecla = nomeTecla(codigo & 0xFF);
    if (codigo <= 0 || tecla.isEmpty()) {
        shortCut_.clear();
        return *this;
    }
    QString text;
    if (codigo & 0x4000) text += u"Ctrl+"_s;
    if (codigo & 0x8000) text += u"Alt+"_s;
    if (codigo & 0x2000) text += u"Shift+"_s;
    shortCut_ = text + tecla;
    return *this;
}

TnAction& TnAction::SetImageIndex(int index) {
    imageIndex_ = index;
    return *this;
}

TnAction& TnAction::SetTag(int tag) {
    tag_ = tag;
    return *this;
}

TnAction& TnAction::SetDadoAdicional(const QString& dado) {
    dadoAdicional_ = dado;
    return *this;
}

TnAction& TnAction::SetAreaTrabalho(const QString& classe) {
    areaTrabalho_ = classe.trimmed();
    return *this;
}

TnAction& TnAction::SetVerificaSelecao(const QString& selecao) {
    verificaSelecao_ = selecao;
    return *this;
}

TnAction& TnAction::SetHashMestre(quint32 hash) {
    hashMestre_ = hash;
    return *this;
}

TnAction& TnAction::SetAcaoMestre(const QString& nomeAcaoMestre) {
    hashMestre_ = nomeAcaoMestre.trimmed().isEmpty()
                      ? 0
                      : TnActionList::GetHashComp().HashValue(nomeAcaoMestre.trimmed());
    return *this;
}

TnAction& TnAction::SetEnabled(bool on) {
    enabled_ = on;
    return *this;
}

TnAction& TnAction::SetVisible(bool on) {
    visible_ = on;
    return *this;
}

TnActionList::TnActionList() = default;

TnActionList::~TnActionList() = default;

const TnHashComp& TnActionList::GetHashComp() {
    static const TnHashComp hashComp;
    return hashComp;
}

void TnActionList::adicionar(std::unique_ptr<TnAction> action) {
    action->sequencia_ = proximaSequencia_++;
    acoes_.push_back(std::move(action));
}

void TnActionList::renomeada(TnAction& action, const QString& nomeAnterior) {
    if (!nomeAnterior.isEmpty()) {
        const QString chave = chaveNome(nomeAnterior);
        auto found = porNome_.find(chave);
        if (found != porNome_.end()) {
            found->removeOne(&action);
            if (found->isEmpty()) porNome_.erase(found);
        }
        const quint32 hash = GetHashComp().HashValue(nomeAnterior);
        auto foundHash = porHash_.find(hash);
        if (foundHash != porHash_.end()) {
            foundHash->removeOne(&action);
            if (foundHash->isEmpty()) porHash_.erase(foundHash);
        }
    }
    if (action.Name().isEmpty()) return;
    // Kept in creation order, so that the first action of a name stays the one found.
    const auto emOrdem = [](QList<TnAction*>& lista, TnAction* nova) {
        qsizetype i = lista.size();
        while (i > 0 && lista[i - 1]->sequencia_ > nova->sequencia_) --i;
        lista.insert(i, nova);
    };
    emOrdem(porNome_[chaveNome(action.Name())], &action);
    emOrdem(porHash_[GetHashComp().HashValue(action.Name())], &action);
}

TnAction& TnActionList::CriarAction(const TnClasseAcao& classe, const TnExecutarAcao& onExecute) {
    TnAction& action = Criar<TnAction>();
    action.SetName(classe.NomeAcao()).SetOnExecute(onExecute).SetVerificaSelecao(classe.verificaSelecao);
    return action;
}

TnAction* TnActionList::FindAction(const QString& nome) const {
    const auto found = porNome_.constFind(chaveNome(nome));
    return found == porNome_.constEnd() || found->isEmpty() ? nullptr : found->first();
}

TnAction* TnActionList::FindActionHash(quint32 hash) const {
    const auto found = porHash_.constFind(hash);
    return found == porHash_.constEnd() || found->isEmpty() ? nullptr : found->first();
}

QString TnActionList::NomeDireito(const TnAction& action) const {
    if (action.HashMestre() != 0) {
        if (const TnAction* mestre = FindActionHash(action.HashMestre())) return mestre->Name();
    }
    return action.Name();
}

void TnActionList::Clear() {
    porNome_.clear();
    porHash_.clear();
    acoes_.clear();
}
