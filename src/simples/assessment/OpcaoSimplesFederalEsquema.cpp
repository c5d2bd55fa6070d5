#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated option of a company for the old Simples Federal (ended on 1 July 2007): the tax code
// of its payment, its size class and the facts that raise its rates.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(
        esquema, {u"OPCAOSIMPLESFEDERAL"_s, u"APURASIMPLESFEDERAL"_s, u"DATASIMPLESFEDERAL"_s, false})
        .impostoEVariacao()
        .inteiroPequeno(u"TIPOEMPRESA"_s)
        .padrao(1)
        .caractere(u"CONTRIBIPI"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .caractere(u"CONTRIBISS"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .caractere(u"CONTRIBALIQDIFERENCIADA"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .texto(u"OBSERVOPCAOSIMPLESFEDERAL"_s, 100);
});
}  // namespace
