#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Sergipe: the common columns and the presumed transport
// credit (no observation). The row in force at a date is the newest one not after it; APURAICMSSE '0' closes
// the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 4;
    padroes.observacao = false;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"SE"_s, padroes)
        .texto(u"CREDPRESTRANSPORTES"_s, 1)
        .padrao(u"0"_s);
});
}  // namespace
