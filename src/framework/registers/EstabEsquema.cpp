#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The establishments (head office and branches) of each company, numbered within it: where the
// books are kept, with the registrations, state and municipality the tax rules depend on.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"ESTAB"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .texto(u"NOMEESTAB"_s, 100)
        .obrigatoria()
        .texto(u"APELIDOESTAB"_s, 40)
        .inteiroPequeno(u"TIPOINSCR"_s)
        .obrigatoria()
        .padrao(2)
        .texto(u"INSCRFEDERAL"_s, 18)
        .texto(u"INSCRESTAD"_s, 25)
        .texto(u"INSCRMUNIC"_s, 25)
        .texto(u"SUFRAMA"_s, 12)
        .texto(u"SIGLAESTADO"_s, 2)
        .obrigatoria()
        .inteiro(u"CODIGOMUNIC"_s)
        .texto(u"ENDERECOESTAB"_s, 60)
        .texto(u"NUMENDERESTAB"_s, 10)
        .texto(u"COMPLENDERESTAB"_s, 40)
        .texto(u"BAIRROENDERESTAB"_s, 40)
        .texto(u"CEPENDERESTAB"_s, 8)
        .texto(u"DDDFONE"_s, 4)
        .texto(u"NUMEROFONE"_s, 15)
        .texto(u"EMAIL"_s, 100)
        .texto(u"CODIGOATIVFEDERAL"_s, 9)
        .texto(u"CODIGONATURJURID"_s, 5)
        .data(u"DATAINICIOATIV"_s)
        .data(u"DATAENCERATIV"_s)
        .flag(u"SOCIEDADECONTAPARTICIPACAO"_s)
        .obrigatoria()
        .padrao(false)
        .texto(u"INSCRICAOSCP"_s, 18)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s})
        .indice(u"IXESTABINSCRFEDERAL"_s, {u"INSCRFEDERAL"_s})
        .chaveEstrangeira(u"FKESTABEMPRESA"_s, {u"CODIGOEMPRESA"_s}, u"EMPRESA"_s)
        .chaveEstrangeira(u"FKESTABESTADO"_s, {u"SIGLAESTADO"_s}, u"ESTADO"_s)
        .chaveEstrangeira(u"FKESTABMUNICIPIO"_s, {u"SIGLAESTADO"_s, u"CODIGOMUNIC"_s}, u"MUNICIPIO"_s);
});
}  // namespace
