#include "framework/db/Esquema.h"

// The suite's options that hold for the whole database, not per company: a single row whose key
// CHAVE is '1', created by the conversion so that every reader and writer may count on it.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("OPCAOSISTEMA"))
        .caractere(QStringLiteral("CHAVE"), 1)
        .obrigatoria()
        // '1': the database is still set up for the old character-mode fiscal program.
        .flag(QStringLiteral("USAINTEGRACAODOSWIN"))
        // Last day whose options came from the old program; later options only are checked.
        .data(QStringLiteral("DATALIMITECONVDOS"))
        .inteiro(QStringLiteral("VERSAOLEIAUTEEFDREINF"))
        // RS assessment: the currency carrying the state's fiscal unit (UPF) and the minimum
        // payable amount in UPF.
        .inteiroPequeno(QStringLiteral("ICMSRSCODIGOMOEDA"))
        .decimal(QStringLiteral("ICMSRSVALORMINREC"), 18, 4)
        .chavePrimaria({QStringLiteral("CHAVE")});
    esquema.dadosReferencia(QStringLiteral("OPCAOSISTEMA"),
                            QStringLiteral(":/framework/registers/data/OPCAOSISTEMA.csv"));
});
}  // namespace
