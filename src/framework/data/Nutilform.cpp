#include "framework/data/Nutilform.h"

#include <optional>

#include "framework/app/DireitoUsuario.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

namespace Nutilform {

namespace {

struct InstanciaCompartilhada {
    QString classe;  // as registered
    QString instancia;
    int holders = 0;
    TnDMPtr<TnDM> modulo;
};

std::vector<InstanciaCompartilhada>& compartilhadas() {
    // At the program's end the instances still held are let go without running their hooks: by
    // then the services they would use may be gone. DestruirTodosDM is the orderly way.
    static struct Lista {
        std::vector<InstanciaCompartilhada> itens;
        ~Lista() {
            for (InstanciaCompartilhada& item : itens) static_cast<void>(item.modulo.release());
        }
    } lista;
    return lista.itens;
}

// The class as registered, by class name or data-set name.
std::optional<InfoClasse> classeRegistrada(const QString& nome) {
    const QString procurado = nome.trimmed();
    if (procurado.isEmpty()) return std::nullopt;
    if (auto info = PegarClasse(procurado)) return info;
    return PegarClasse(QLatin1Char('T') + procurado);
}

bool mesmoNome(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::vector<InstanciaCompartilhada>::iterator procurar(const QString& classe, const QString& instancia) {
    auto& lista = compartilhadas();
    for (auto it = lista.begin(); it != lista.end(); ++it)
        if (EhDaClasse(*it->modulo, classe) && mesmoNome(it->instancia, instancia)) return it;
    return lista.end();
}

TnDMPtr<TnDM> instanciar(const InfoClasse& info, const QString& instancia, const TnAction* acao) {
    std::unique_ptr<TnObjetoRegistrado> objeto = CriarClasse(info.nome);
    if (!dynamic_cast<TnDM*>(objeto.get()))
        throw EnError(u"A classe %1 não é um módulo de dados."_s.arg(info.nome));
    TnDMPtr<TnDM> modulo(static_cast<TnDM*>(objeto.release()));
    modulo->Inicializar(instancia, acao);
    return modulo;
}

bool permitido(const InfoClasse& info, const TnAction* acao) {
    return Ndmdireitousuario_u::nDMDireitoUsuario().PodeCriar(info.nome, acao);
}

const DescricaoModulo* descricaoDaClasse(const QString& classe) {
    return DescricoesRegistradas().procurar(classe);
}

}  // namespace

QString NomeClasseRegistrada(const QString& nome) {
    const std::optional<InfoClasse> info = classeRegistrada(nome);
    return info ? info->nome : QString();
}

bool EhDaClasse(const TnDM& modulo, const QString& classe) {
    const QString nome = modulo.ClassName();
    const QString procurado = classe.trimmed();
    return !nome.isEmpty() && (mesmoNome(nome, procurado) || mesmoNome(nome, QLatin1Char('T') + procurado));
}

TnDM* CriarDM(const QString& classe, const TnAction* acao, const QString& instancia, bool* criado) {
    if (criado) *criado = false;
    const std::optional<InfoClasse> info = classeRegistrada(classe);
    if (!info) return nullptr;
    const QString nomeInstancia = instancia.trimmed();
    if (auto it = procurar(info->nome, nomeInstancia); it != compartilhadas().end()) {
        ++it->holders;
        return it->modulo.get();
    }
    if (!permitido(*info, acao)) return nullptr;
    TnDMPtr<TnDM> modulo = instanciar(*info, nomeInstancia, acao);
    TnDM* resultado = modulo.get();
    compartilhadas().push_back({info->nome, nomeInstancia, 1, std::move(modulo)});
    if (criado) *criado = true;
    return resultado;
}

TnDMPtr<TnDM> CriarDMNovo(const QString& classe, const TnAction* acao) {
    const std::optional<InfoClasse> info = classeRegistrada(classe);
    if (!info || !permitido(*info, acao)) return TnDMPtr<TnDM>();
    return instanciar(*info, QString(), acao);
}

namespace {
// Takes the instance out of the list before it is freed: its DataModuleDestroy may free others.
void liberar(std::vector<InstanciaCompartilhada>::iterator it) {
    TnDMPtr<TnDM> modulo = std::move(it->modulo);
    compartilhadas().erase(it);
    modulo.reset();
}
}  // namespace

void DestruirDM(const QString& classe, const QString& instancia) {
    auto it = procurar(classe, instancia.trimmed());
    if (it == compartilhadas().end()) return;
    if (--it->holders > 0) return;
    liberar(it);
}

void DestruirDMDefinitivo(const QString& classe, const QString& instancia) {
    auto it = procurar(classe, instancia.trimmed());
    if (it != compartilhadas().end()) liberar(it);
}

void DestruirTodosDM() {
    while (!compartilhadas().empty()) liberar(std::prev(compartilhadas().end()));
}

TnDM* FindGlobalDataModule(const QString& classe, const QString& instancia) {
    if (auto it = procurar(classe, instancia.trimmed()); it != compartilhadas().end())
        return it->modulo.get();
    for (TnDM* modulo : TnDM::ModulosVivos())
        if (EhDaClasse(*modulo, classe) && mesmoNome(modulo->Sufixo(), instancia.trimmed())) return modulo;
    return nullptr;
}

std::vector<TnDM*> ModulosDaClasse(const QString& classe) {
    std::vector<TnDM*> modulos;
    for (TnDM* modulo : TnDM::ModulosVivos())
        if (EhDaClasse(*modulo, classe)) modulos.push_back(modulo);
    return modulos;
}

QString GetSufixo(const TnDM& modulo) {
    return modulo.Sufixo();
}

bool GetFormInsercao(const QString& nomeModulo, const TnClientDataSet& dataSet) {
    if (auto* modulo = dynamic_cast<TnDMClientDataSet*>(dataSet.Owner())) return modulo->GetFormInsercao();
    if (auto* modulo = dynamic_cast<TnDMClientDataSet*>(FindGlobalDataModule(nomeModulo)))
        return modulo->GetFormInsercao();
    return false;
}

TnDMClientDataSet* CriarDetalhe(TnDMClientDataSet& mestre, const QString& classe, const QString& instancia) {
    return mestre.CriarDetalhe(classe, instancia);
}

QString ChavePrimaria(const DescricaoModulo& descricao) {
    if (!descricao.ChavePrimaria().isEmpty()) return descricao.ChavePrimaria();
    if (descricao.Tabela().isEmpty()) return QString();
    const std::optional<DefinicaoTabela> tabela = EsquemaRegistrado().definicao(descricao.Tabela());
    return tabela ? tabela->chave().join(u';') : QString();
}

QString ChavePrimaria(const QString& classe) {
    const DescricaoModulo* descricao = descricaoDaClasse(classe);
    return descricao ? ChavePrimaria(*descricao) : QString();
}

QString PegarVerificaSelecao(const QString& classe) {
    const DescricaoModulo* descricao = descricaoDaClasse(classe);
    return descricao ? descricao->DefAdic().VerificaSelecao : QString();
}

int PegarTipoObjeto(const QString& classe) {
    const DescricaoModulo* descricao = descricaoDaClasse(classe);
    if (!descricao) return 0;
    const TnTipoForm tipo = descricao->TipoForm();
    return tipo == TnTipoForm::ntfConGrid || tipo == TnTipoForm::ntfConPersonalizado ? 2 : 1;
}

}  // namespace Nutilform
