#include "framework/data/Dicionario.h"

using namespace Qt::StringLiterals;

namespace Nutildicionario {

struct TnDicionario::Entrada {
    QString chave;  // the name in upper case
    TnDefinicao definicao;
};

TnDicionario::TnDicionario() = default;
TnDicionario::~TnDicionario() = default;

TnDefinicao& TnDicionario::entrada(const QString& nome) {
    const QString nomeLimpo = nome.trimmed();
    if (nomeLimpo.isEmpty()) {
        problemas_.append(u"Entrada do dicionário sem nome."_s);
        return *repetidas_.emplace_back(std::make_unique<TnDefinicao>());
    }
    if (procurar(nomeLimpo) != nullptr) {
        problemas_.append(
            u"A entrada %1 do dicionário foi declarada mais de uma vez; declare-a só "
            "na unidade que a possui."_s.arg(nomeLimpo));
        return *repetidas_.emplace_back(std::make_unique<TnDefinicao>());
    }
    auto nova = std::make_unique<Entrada>();
    nova->chave = nomeLimpo.toUpper();
    nova->definicao.SetDicionario(nomeLimpo);
    porChave_.insert(nova->chave, nova.get());
    return entradas_.emplace_back(std::move(nova))->definicao;
}

const TnDefinicao* TnDicionario::procurar(const QString& nome) const {
    const QString chave = nome.trimmed().toUpper();
    if (chave.isEmpty()) return nullptr;
    const Entrada* entrada = porChave_.value(chave);
    return entrada == nullptr ? nullptr : &entrada->definicao;
}

QStringList TnDicionario::nomes() const {
    QStringList lista;
    for (const auto& entrada : entradas_) lista.append(entrada->definicao.Dicionario());
    return lista;
}

bool TnDicionario::AplicarDicionario(TnDefinicao& definicao) const {
    const TnDefinicao* entrada = procurar(definicao.Dicionario());
    if (entrada == nullptr) return false;
    definicao.AplicarEntrada(*entrada);
    return true;
}

QStringList TnDicionario::validar() const {
    QStringList problemas = problemas_;
    for (const auto& entrada : entradas_)
        for (const QString& problema : entrada->definicao.Problemas())
            problemas.append(
                u"Entrada %1 do dicionário: %2"_s.arg(entrada->definicao.Dicionario(), problema));
    return problemas;
}

TnDicionario& Dicionario() {
    static TnDicionario dicionario;
    return dicionario;
}

RegistroDicionario::RegistroDicionario(void (*declarar)(TnDicionario& dicionario)) {
    declarar(Dicionario());
}

}  // namespace Nutildicionario
