#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated option of an establishment for the special taxation regime of real-estate
// incorporations (RET, EFD-Contribuicoes record 1800) and the tax code of its unified payment.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(esquema, {u"OPCAORET"_s, u"OPTANTERET"_s, u"DATARET"_s, true})
        .impostoEVariacao(u"RET"_s);
});
}  // namespace
