#include "framework/db/Esquema.h"

// The establishments (head office and branches) of each company, numbered within it: where the
// books are kept, with the registrations, state and municipality the tax rules depend on.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("ESTAB"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .texto(QStringLiteral("NOMEESTAB"), 100)
        .obrigatoria()
        .texto(QStringLiteral("APELIDOESTAB"), 40)
        .inteiroPequeno(QStringLiteral("TIPOINSCR"))
        .obrigatoria()
        .padrao(2)
        .texto(QStringLiteral("INSCRFEDERAL"), 18)
        .texto(QStringLiteral("INSCRESTAD"), 25)
        .texto(QStringLiteral("INSCRMUNIC"), 25)
        .texto(QStringLiteral("SUFRAMA"), 12)
        .texto(QStringLiteral("SIGLAESTADO"), 2)
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOMUNIC"))
        .texto(QStringLiteral("ENDERECOESTAB"), 60)
        .texto(QStringLiteral("NUMENDERESTAB"), 10)
        .texto(QStringLiteral("COMPLENDERESTAB"), 40)
        .texto(QStringLiteral("BAIRROENDERESTAB"), 40)
        .texto(QStringLiteral("CEPENDERESTAB"), 8)
        .texto(QStringLiteral("DDDFONE"), 4)
        .texto(QStringLiteral("NUMEROFONE"), 15)
        .texto(QStringLiteral("EMAIL"), 100)
        .texto(QStringLiteral("CODIGOATIVFEDERAL"), 9)
        .texto(QStringLiteral("CODIGONATURJURID"), 5)
        .data(QStringLiteral("DATAINICIOATIV"))
        .data(QStringLiteral("DATAENCERATIV"))
        .flag(QStringLiteral("SOCIEDADECONTAPARTICIPACAO"))
        .obrigatoria()
        .padrao(false)
        .texto(QStringLiteral("INSCRICAOSCP"), 18)
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")})
        .indice(QStringLiteral("IXESTABINSCRFEDERAL"), {QStringLiteral("INSCRFEDERAL")})
        .chaveEstrangeira(QStringLiteral("FKESTABEMPRESA"), {QStringLiteral("CODIGOEMPRESA")},
                          QStringLiteral("EMPRESA"))
        .chaveEstrangeira(QStringLiteral("FKESTABESTADO"), {QStringLiteral("SIGLAESTADO")},
                          QStringLiteral("ESTADO"))
        .chaveEstrangeira(QStringLiteral("FKESTABMUNICIPIO"),
                          {QStringLiteral("SIGLAESTADO"), QStringLiteral("CODIGOMUNIC")},
                          QStringLiteral("MUNICIPIO"));
});
}  // namespace
