#include "framework/app/TnInserirOuAtualizarJobCadastroPadrao.h"

#include <QMap>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Semeadores {
    QMutex mutex;
    QMap<QString, TnInserirOuAtualizarJobCadastroPadrao::Semeador> porNome;  // key: upper-case name
};

Semeadores& semeadores() {
    static Semeadores instancia;
    return instancia;
}

}  // namespace

void TnInserirOuAtualizarJobCadastroPadrao::Registrar(const QString& nome, Semeador semeador) {
    Semeadores& s = semeadores();
    QMutexLocker lock(&s.mutex);
    s.porNome.insert(nome.toUpper(), std::move(semeador));
}

void TnInserirOuAtualizarJobCadastroPadrao::Desregistrar(const QString& nome) {
    Semeadores& s = semeadores();
    QMutexLocker lock(&s.mutex);
    s.porNome.remove(nome.toUpper());
}

void TnInserirOuAtualizarJobCadastroPadrao::Executar(QObject* sender) {
    QList<Semeador> lista;
    {
        Semeadores& s = semeadores();
        QMutexLocker lock(&s.mutex);
        lista = s.porNome.values();
    }
    // Run outside the lock: a seeding may register or remove another.
    for (const Semeador& semear : std::as_const(lista))
        if (semear) semear(sender);
}
