#include "framework/data/VariaveisExternas.h"

#include <QMutexLocker>

#include "framework/core/DateText.h"
#include "framework/core/NumberText.h"

namespace {

QString chave(const QString& nome) {
    return nome.trimmed().toCaseFolded();
}

}  // namespace

QString TnVariaveisExternas::Valor(const QString& nome) const {
    QMutexLocker trava(&mutex_);
    const auto it = variaveis_.constFind(chave(nome));
    return it == variaveis_.cend() ? QString() : it->valor;
}

bool TnVariaveisExternas::Existe(const QString& nome) const {
    QMutexLocker trava(&mutex_);
    return variaveis_.contains(chave(nome));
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
    return nomes;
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

namespace Ntipos {

QDate gDataInicialAtivo;

}  // namespace Ntipos
