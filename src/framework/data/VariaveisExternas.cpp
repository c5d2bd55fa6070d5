#include "framework/data/VariaveisExternas.h"

#include <QMutexLocker>
#include <QSet>

#include "framework/core/DateText.h"
#include "framework/core/NumberText.h"

namespace {

QString chave(const QString& nome) {
    return nome.trimmed().toCaseFolded();
}

}  // namespace

std::optional<QString> TnVariaveisExternas::calculada(const QString& chave) const {
    for (const Calculadas& grupo : calculadas_) {
        const auto indice = grupo.indices.constFind(chave);
        if (indice != grupo.indices.cend()) return grupo.calcular(*indice);
    }
    return std::nullopt;
}

QString TnVariaveisExternas::Valor(const QString& nome) const {
    QMutexLocker trava(&mutex_);
    const QString k = chave(nome);
    const auto it = variaveis_.constFind(k);
    if (it != variaveis_.cend()) return it->valor;
    return calculada(k).value_or(QString());
}

bool TnVariaveisExternas::Existe(const QString& nome) const {
    QMutexLocker trava(&mutex_);
    const QString k = chave(nome);
    return variaveis_.contains(k) || calculada(k).has_value();
}

void TnVariaveisExternas::Definir(const QString& nome, const QString& valor) {
    QMutexLocker trava(&mutex_);
    auto it = variaveis_.find(chave(nome));
    if (it == variaveis_.end())
        variaveis_.insert(chave(nome), Variavel{nome.trimmed(), valor});
    else
        it->valor = valor;
}

bool TnVariaveisExternas::Remover(const QString& nome) {
    QMutexLocker trava(&mutex_);
    return variaveis_.remove(chave(nome)) > 0;
}

void TnVariaveisExternas::Limpar() {
    QMutexLocker trava(&mutex_);
    variaveis_.clear();
}

QStringList TnVariaveisExternas::Nomes() const {
    QMutexLocker trava(&mutex_);
    QStringList nomes;
    for (const Variavel& variavel : variaveis_) nomes.append(variavel.nome);
    QSet<QString> vistas(variaveis_.keyBegin(), variaveis_.keyEnd());
    for (const Calculadas& grupo : calculadas_)
        for (qsizetype i = 0; i < grupo.nomes.size(); ++i) {
            const QString k = chave(grupo.nomes[i]);
            if (vistas.contains(k)) continue;
            vistas.insert(k);
            if (grupo.calcular(i)) nomes.append(grupo.nomes[i]);
        }
    return nomes;
}

void TnVariaveisExternas::DefinirCalculadas(const void* dono, const QStringList& nomes, Calculo calcular) {
    QMutexLocker trava(&mutex_);
    Calculadas grupo{dono, nomes, {}, std::move(calcular)};
    for (qsizetype i = 0; i < nomes.size(); ++i) grupo.indices.insert(chave(nomes[i]), i);
    calculadas_.insert(calculadas_.begin(), std::move(grupo));
}

void TnVariaveisExternas::RemoverCalculadas(const void* dono) {
    QMutexLocker trava(&mutex_);
    std::erase_if(calculadas_, [dono](const Calculadas& grupo) { return grupo.dono == dono; });
}

int TnVariaveisExternas::Inteiro(const QString& nome, int padrao) const {
    return Nutil::StrToIntDef(Valor(nome), padrao);
}

QDate TnVariaveisExternas::Data(const QString& nome) const {
    return Nutil::StrToDateDef(Valor(nome));
}

TnVariaveisExternas& VariaveisExternas() {
    static TnVariaveisExternas variaveis;
    return variaveis;
}

QString TnDMDBXDataModel::ExternalVar(const QString& nome) {
    return VariaveisExternas().Valor(nome);
}

void TnDMDBXDataModel::SetExternalVar(const QString& nome, const QString& valor) {
    VariaveisExternas().Definir(nome, valor);
}

namespace Nutilutil {

QString PegarValorExternalVar(const QString& nome) {
    return VariaveisExternas().Valor(nome);
}

}  // namespace Nutilutil
