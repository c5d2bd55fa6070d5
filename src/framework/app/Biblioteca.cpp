#include "framework/app/Biblioteca.h"

#include <algorithm>

#include "framework/core/Errors.h"
#include "framework/core/Log.h"

using namespace Qt::StringLiterals;

namespace {

struct Unidade {
    QString biblioteca;
    RegistrarBiblioteca registrar;
};

// Filled while the program's units initialise, before main.
std::vector<Unidade>& unidades() {
    static std::vector<Unidade> lista;
    return lista;
}

std::vector<std::unique_ptr<TnRegistrosBiblioteca>>& abertas() {
    static std::vector<std::unique_ptr<TnRegistrosBiblioteca>> lista;
    return lista;
}

bool mesmoNome(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

auto procurarAberta(const QString& nome) {
    auto& lista = abertas();
    return std::find_if(lista.begin(), lista.end(),
                        [&](const auto& b) { return mesmoNome(b->Nome(), nome); });
}

}  // namespace

TnRegistrosBiblioteca::TnRegistrosBiblioteca(const QString& nome) : nome_(nome) {}

TnRegistrosBiblioteca::~TnRegistrosBiblioteca() {
    while (!desfazer_.empty()) {
        const std::function<void()> desfazer = std::move(desfazer_.back());
        desfazer_.pop_back();
        try {
            desfazer();
        } catch (const std::exception& erro) {
            Nutil::LogarSumario(u"Biblioteca %1: falha ao desfazer um registro: %2"_s.arg(
                nome_, QString::fromUtf8(erro.what())));
        }
    }
}

void TnRegistrosBiblioteca::AoFechar(std::function<void()> desfazer) {
    if (desfazer) desfazer_.push_back(std::move(desfazer));
}

void TnRegistrosBiblioteca::manter(std::shared_ptr<void> registro) {
    desfazer_.push_back([registro = std::move(registro)]() mutable { registro.reset(); });
}

RegistroBiblioteca::RegistroBiblioteca(const char* biblioteca, RegistrarBiblioteca registrar) {
    unidades().push_back({QString::fromLatin1(biblioteca), std::move(registrar)});
}

namespace vorb::libraries {

const QStringList& BibliotecasSistema() {
    static const QStringList nomes{u"VorbPkPbCfg"_s, u"VorbPk"_s,     u"VorbPkEstadual"_s,
                                   u"VorbPkEfd5"_s,  u"VorbPkECF5"_s, u"VorbPkDevExpress"_s,
                                   u"VorbPkpbArq"_s, u"VorbPkPb"_s,   u"VorbPkPbDevExpress"_s};
    return nomes;
}

bool AbrirBiblioteca(const QString& nome) {
    if (BibliotecaAberta(nome)) return true;
    QString nomeConhecido;
    for (const QString& sistema : BibliotecasSistema()) {
        if (mesmoNome(sistema, nome)) nomeConhecido = sistema;
    }
    for (const Unidade& unidade : unidades()) {
        if (nomeConhecido.isEmpty() && mesmoNome(unidade.biblioteca, nome))
            nomeConhecido = unidade.biblioteca;
    }
    if (nomeConhecido.isEmpty()) return false;

    auto registros = std::make_unique<TnRegistrosBiblioteca>(nomeConhecido);
    try {
        for (const Unidade& unidade : unidades()) {
            if (mesmoNome(unidade.biblioteca, nomeConhecido)) unidade.registrar(*registros);
        }
    } catch (const std::exception& erro) {
        registros.reset();
        throw EnError(u"Não foi possível abrir a biblioteca %1: %2"_s.arg(nomeConhecido,
                                                                          QString::fromUtf8(erro.what())));
    }
    abertas().push_back(std::move(registros));
    Nutil::Logar(u"Biblioteca %1 aberta"_s.arg(nomeConhecido));
    return true;
}

void FecharBiblioteca(const QString& nome) {
    auto& lista = abertas();
    const auto it = procurarAberta(nome);
    if (it == lista.end()) return;
    std::unique_ptr<TnRegistrosBiblioteca> registros = std::move(*it);
    lista.erase(it);
}

bool BibliotecaAberta(const QString& nome) {
    return procurarAberta(nome) != abertas().end();
}

QStringList BibliotecasAbertas() {
    QStringList nomes;
    for (const auto& biblioteca : abertas()) nomes << biblioteca->Nome();
    return nomes;
}

QStringList AbrirBibliotecas(const std::function<bool(const QString& nome)>& podeAbrir) {
    QStringList abertasAgora;
    for (const QString& nome : BibliotecasSistema()) {
        if (podeAbrir && !podeAbrir(nome)) continue;
        if (AbrirBiblioteca(nome)) abertasAgora << nome;
    }
    return abertasAgora;
}

void FecharBibliotecas() {
    auto& lista = abertas();
    while (!lista.empty()) {
        std::unique_ptr<TnRegistrosBiblioteca> registros = std::move(lista.back());
        lista.pop_back();
    }
}

}  // namespace vorb::libraries
