#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated option of a company for the contribution on gross revenue (CPRB) in place of the
// payroll contribution: cash or accrual assessment, EFD-Reinf reporting, the main activity and the
// tax codes of services, commerce and other activities.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(
        esquema, {u"OPCAOCONTPATRONAL"_s, u"APURACONTPATRONAL"_s, u"DATACONTPATRONAL"_s, false})
        .caractere(u"APURAEFDREINF"_s, 1)
        .obrigatoria()
        .inteiroPequeno(u"TIPOAPURACAO"_s)
        .obrigatoria()
        .texto(u"TRIBUTAROUTRASATIVIDADES"_s, 1)
        .obrigatoria()
        .caractere(u"DEDUZIRDEVOLUCAORECEITA"_s, 1)
        .obrigatoria()
        .inteiroGrande(u"ATIVIDADEPRINCIPAL"_s)
        .obrigatoria()
        .caractere(u"AGRUPANCMCAPITULO"_s, 1)
        .obrigatoria()
        .impostoEVariacao(u"TIC"_s)
        .impostoEVariacao(u"COMERCIO"_s)
        .impostoEVariacao(u"OUTROS"_s)
        .texto(u"OBSERVACAO"_s, 100);
});
}  // namespace
