#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated ECF option of a company (establishment 1) or of an SCP establishment: the taxation
// form of the profit (1 Lucro Real, 5 Lucro Presumido, 9 Imunes e Isentas) that picks the ECF
// worker, the qualification of the legal person, the referential chart and the special situation
// of the year.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(esquema, {u"OPCAOECF"_s, u"APURAECF"_s, u"DATAECF"_s, true})
        .inteiroPequeno(u"FORMATRIBUTLUCRO"_s)
        .obrigatoria()
        .padrao(1)
        .inteiroPequeno(u"QUALIFICACAOPJ"_s)
        .inteiro(u"CODIGOPLANOREFER"_s)
        .inteiroPequeno(u"SITUACAOESPECIAL"_s)
        .obrigatoria()
        .data(u"DATASITUACAOESPECIAL"_s)
        .decimal(u"PATRIMONIOREMANESCENTE"_s, 18, 2);
});
}  // namespace
