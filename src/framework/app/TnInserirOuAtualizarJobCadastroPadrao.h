#pragma once

#include <QString>
#include <functional>

class QObject;

// The default job entries of the program, seeded after every database conversion: the entries
// that are missing are inserted and those present are updated. The part of the framework that
// owns a kind of job registers its seeding under a name; Executar runs them all, in name order.
class TnInserirOuAtualizarJobCadastroPadrao {
  public:
    using Semeador = std::function<void(QObject* sender)>;

    // Registering a name again replaces its seeding.
    static void Registrar(const QString& nome, Semeador semeador);
    static void Desregistrar(const QString& nome);
    static void Executar(QObject* sender);
};
