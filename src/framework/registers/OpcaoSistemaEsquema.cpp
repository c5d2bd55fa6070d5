#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The suite's options that hold for the whole database, not per company: a single row whose key
// CHAVE is '1', created by the conversion so that every reader and writer may count on it.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"OPCAOSISTEMA"_s)
        .caractere(u"CHAVE"_s, 1)
        .obrigatoria()
        // '1': the database is still set up for the old character-mode fiscal program.
        .flag(u"USAINTEGRACAODOSWIN"_s)
        // Last day whose options came from the old program; later options only are checked.
        .data(u"DATALIMITECONVDOS"_s)
        .inteiro(u"VERSAOLEIAUTEEFDREINF"_s)
        // RS assessment: the currency carrying the state's fiscal unit (UPF) and the minimum
        // payable amount in UPF.
        .inteiroPequeno(u"ICMSRSCODIGOMOEDA"_s)
        .decimal(u"ICMSRSVALORMINREC"_s, 18, 4)
        .chavePrimaria({u"CHAVE"_s});
    esquema.dadosReferencia(u"OPCAOSISTEMA"_s, u":/framework/registers/data/OPCAOSISTEMA.csv"_s);
});
}  // namespace
