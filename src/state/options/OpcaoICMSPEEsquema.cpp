#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ICMS option rows of the establishments of Pernambuco: the statement kind (SEF I or SEF II), the
// item detail of the books and the PRODEPE benefit. The row in force at a date is the newest one not after
// it; APURAICMSPE '0' closes the option.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::PadroesOpcaoICMS padroes;
    padroes.regimeApuracao = 2;
    padroes.porteEmpresa = 3;
    vorb::fiscal::DeclararTabelaOpcaoICMS(esquema, u"PE"_s, padroes)
        .inteiroPequeno(u"TIPOAPURACAO"_s)
        .padrao(1)
        .texto(u"INFORMAITENS"_s, 1)
        .padrao(u"0"_s)
        .texto(u"BENEFPRODEPE"_s, 1)
        .padrao(u"0"_s)
        .impostoEVariacao(u"FECEP"_s);
});
}  // namespace
