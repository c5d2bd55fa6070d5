#include "framework/app/RegistroClasses.h"

#include <QHash>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

struct Entrada {
    Nutilform::InfoClasse info;
    int contagem = 0;
};

// Built on first use, so units may register while the program's statics are still being
// initialised, in whatever order the linker put them.
struct Registro {
    std::shared_mutex mutex;
    QHash<QString, Entrada> porNome;  // key: name upper case
    std::unordered_map<std::type_index, QString> nomePorTipo;
    QStringList conflitos;
};

Registro& registro() {
    static Registro instance;
    return instance;
}

QString chave(const QString& nome) {
    return nome.trimmed().toUpper();
}

}  // namespace

namespace Nutilform {

bool nRegisterClass(const QString& nome, std::type_index tipo, FabricaClasse fabrica,
                    LancadorTipo lancarTipo) {
    Registro& r = registro();
    std::unique_lock lock(r.mutex);
    const QString key = chave(nome);
    auto found = r.porNome.find(key);
    if (found == r.porNome.end()) {
        r.porNome.insert(key, Entrada{InfoClasse{nome.trimmed(), tipo, fabrica, lancarTipo}, 1});
        r.nomePorTipo[tipo] = nome.trimmed();
        return true;
    }
    if (found->info.tipo != tipo) {
        r.conflitos.append(
            u"A classe %1 já está registrada; um segundo registro com o nome %2 foi recusado."_s.arg(
                found->info.nome, nome.trimmed()));
        return false;
    }
    ++found->contagem;
    return true;
}

void nUnRegisterClass(const QString& nome, std::type_index tipo) {
    Registro& r = registro();
    std::unique_lock lock(r.mutex);
    auto found = r.porNome.find(chave(nome));
    if (found == r.porNome.end() || found->info.tipo != tipo) return;
    if (--found->contagem > 0) return;
    r.nomePorTipo.erase(tipo);
    r.porNome.erase(found);
}

std::optional<InfoClasse> PegarClasse(const QString& nome) {
    Registro& r = registro();
    std::shared_lock lock(r.mutex);
    const auto found = r.porNome.constFind(chave(nome));
    if (found == r.porNome.constEnd()) return std::nullopt;
    return found->info;
}

bool ClasseRegistrada(const QString& nome) {
    return PegarClasse(nome).has_value();
}

QStringList ClassesRegistradas() {
    Registro& r = registro();
    std::shared_lock lock(r.mutex);
    std::map<QString, QString> sorted;
    for (auto it = r.porNome.constBegin(); it != r.porNome.constEnd(); ++it)
        sorted.emplace(it.key(), it->info.nome);
    QStringList result;
    for (const auto& [key, name] : sorted) result.append(name);
    return result;
}

QStringList ConflitosRegistro() {
    Registro& r = registro();
    std::shared_lock lock(r.mutex);
    return r.conflitos;
}

QString NomeRegistrado(std::type_index tipo) {
    Registro& r = registro();
    std::shared_lock lock(r.mutex);
    const auto found = r.nomePorTipo.find(tipo);
    return found == r.nomePorTipo.end() ? QString() : found->second;
}

std::unique_ptr<TnObjetoRegistrado> CriarClasse(const QString& nome) {
    const std::optional<InfoClasse> info = PegarClasse(nome);
    if (!info) return nullptr;
    return info->fabrica();
}

}  // namespace Nutilform
