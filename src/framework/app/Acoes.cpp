#include "framework/app/Acoes.h"

#include <QHash>
#include <mutex>

#include "framework/app/Menu.h"
#include "framework/app/RegistroClasses.h"

namespace {

struct Gerador {
    Nutilform::GeradorAcoesClasse gerar;
    int contagem = 0;
};

// Built on first use, so units may register while the program's statics are initialised.
struct Geradores {
    std::mutex mutex;
    QHash<QString, Gerador> porClasse;  // key: class name upper case
};

Geradores& geradores() {
    static Geradores instance;
    return instance;
}

QString chave(const QString& nomeClasse) {
    return nomeClasse.trimmed().toUpper();
}

}  // namespace

namespace Nutilform {

void RegistrarGerarPrincAction(const QString& nomeClasse, GeradorAcoesClasse gerador) {
    Geradores& g = geradores();
    std::lock_guard lock(g.mutex);
    Gerador& entrada = g.porClasse[chave(nomeClasse)];
    entrada.gerar = std::move(gerador);
    ++entrada.contagem;
}

void DesregistrarGerarPrincAction(const QString& nomeClasse) {
    Geradores& g = geradores();
    std::lock_guard lock(g.mutex);
    auto found = g.porClasse.find(chave(nomeClasse));
    if (found == g.porClasse.end()) return;
    if (--found->contagem <= 0) g.porClasse.erase(found);
}

bool TemGerarPrincAction(const QString& nomeClasse) {
    Geradores& g = geradores();
    std::lock_guard lock(g.mutex);
    return g.porClasse.contains(chave(nomeClasse));
}

void GerarPrincActions(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos) {
    for (const QString& classe : ClassesRegistradas()) {
        GeradorAcoesClasse gerar;
        {
            Geradores& g = geradores();
            std::lock_guard lock(g.mutex);
            const auto found = g.porClasse.constFind(chave(classe));
            if (found == g.porClasse.constEnd()) continue;
            gerar = found->gerar;
        }
        gerar(lista, onExecute, modulos);
    }
}

TnActionList& ActionListSistema() {
    static TnActionList lista;
    return lista;
}

}  // namespace Nutilform

namespace Trusksfuncoes_u {

TnAction* GetActionSistema(const QString& nomeAcao) {
    return Nutilform::ActionListSistema().FindAction(nomeAcao);
}

QString GetMenuAction(const QString& nomeAcao) {
    const TnAction* acao = GetActionSistema(nomeAcao);
    return acao ? CaminhoMenu(*acao) : QString();
}

QString GetCaptionAction(const QString& nomeAcao) {
    const TnAction* acao = GetActionSistema(nomeAcao);
    return acao ? acao->Caption() : QString();
}

}  // namespace Trusksfuncoes_u
