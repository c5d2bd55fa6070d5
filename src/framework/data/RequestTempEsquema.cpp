#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The web request store (TnUtilRequestTemp): one row per stored dataset, reached by its id only
// from the session and user that stored it. DADOS holds the dataset as JSON.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"REQUESTTEMP"_s)
        .inteiroGrande(u"IDREQUEST"_s)
        .texto(u"SESSAO"_s, 64)
        .obrigatoria()
        .inteiro(u"CODIGOUSUARIO"_s)
        .obrigatoria()
        .dataHora(u"DATAHORA"_s)
        .obrigatoria()
        .memo(u"DADOS"_s)
        .chavePrimaria({u"IDREQUEST"_s})
        .indice(u"IXREQUESTTEMPDATAHORA"_s, {u"DATAHORA"_s})
        .gerador(u"GENREQUESTTEMP"_s);
});
}  // namespace
