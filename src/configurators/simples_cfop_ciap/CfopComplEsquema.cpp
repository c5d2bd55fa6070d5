#include "framework/db/Esquema.h"

// The complementary natures of a CFOP in an establishment: each fiscal operation that a document
// of the CFOP generates as a complementary line, with the accounting table it posts to.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("CFOPCOMPL"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                        QStringLiteral("CODIGOCFOP"), QStringLiteral("CODIGOOPERACAOFIS")})
        .chaveEstrangeira(QStringLiteral("FKCFOPCOMPLESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);
});
}  // namespace
