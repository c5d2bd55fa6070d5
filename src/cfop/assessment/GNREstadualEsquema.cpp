#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The state collection guides (GNRE) paid by an establishment, mostly ICMS withheld by
// substitution on behalf of another state.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"GNRESTADUAL"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiroPequeno(u"SEQ"_s)
        .texto(u"INSCRFEDERAL"_s, 18)
        .obrigatoria()
        .caractere(u"SIGLAESTADO"_s, 2)
        .obrigatoria()
        .caractere(u"SIGLAESTADOFAVORECIDO"_s, 2)
        .obrigatoria()
        .texto(u"INSCRESTADUAL"_s, 18)
        .impostoEVariacao()
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOBANCO"_s)
        .inteiro(u"NUMEROAGENCIA"_s)
        .texto(u"NUMEROGNRE"_s, 20)
        .decimal(u"VALORGNRE"_s, 18, 2)
        .obrigatoria()
        .data(u"DATAVENCIMENTO"_s)
        .obrigatoria()
        .data(u"COMPETFATOGERADOR"_s)
        .obrigatoria()
        .texto(u"NUMEROCONVENIO"_s, 30)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .texto(u"OBSERVACAO"_s, 50)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"SEQ"_s})
        .indice(u"IXGNRESTADUALDATA"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"DATALCTOFIS"_s})
        .chaveEstrangeira(u"FKGNRESTADUALESTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s}, u"ESTAB"_s);
});
}  // namespace
