#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

using namespace Qt::StringLiterals;

// The dated EFD-Contribuicoes option of a company (establishment 1) or of its SCP partnership
// establishments: the nature and activity of the legal person, the incidence and regime of PIS
// and COFINS, their tax codes and how credits and withholdings are compensated. An opening and a
// closing row may share a date, so the flag is part of the key.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(esquema, {u"OPCAOEFD"_s, u"APURAEFD"_s, u"DATAEFD"_s, true}, true)
        .caractere(u"INDNATPJ"_s, 2)
        .padrao(u"00"_s)
        .caractere(u"INDATIV"_s, 1)
        .padrao(u"0"_s)
        .caractere(u"INDINCTRIB"_s, 1)
        .caractere(u"REGIMEAPU"_s, 1)
        .padrao(u"2"_s)
        .inteiroPequeno(u"RECEITAENQUADEXCLUSAOBC"_s)
        .caractere(u"CONTROLADIFERIMENTO"_s, 1)
        .caractere(u"JURODUPLICATA"_s, 1)
        .padrao(u"0"_s)
        .caractere(u"DETALHAITEM"_s, 1)
        .caractere(u"GERARAJUSTESAUTO"_s, 1)
        .caractere(u"GERARAJUSTEDEBITOAUTOLC"_s, 1)
        .padrao(u"0"_s)
        .inteiroPequeno(u"GERACAOF500F525"_s)
        .texto(u"ORDEMCOMPENSACAO"_s, 10)
        .padrao(u"1;3;2"_s)
        .caractere(u"APURAPIS"_s, 1)
        .inteiro(u"CODIMPOSTOPISNC"_s)
        .inteiroPequeno(u"VARIMPOSTOPISNC"_s)
        .inteiro(u"CODIMPOSTOPISCUM"_s)
        .inteiroPequeno(u"VARIMPOSTOPISCUM"_s)
        .caractere(u"APURACOFINS"_s, 1)
        .inteiro(u"CODIMPOSTOCOFINSNC"_s)
        .inteiroPequeno(u"VARIMPOSTOCOFINSNC"_s)
        .inteiro(u"CODIMPOSTOCOFINSCUM"_s)
        .inteiroPequeno(u"VARIMPOSTOCOFINSCUM"_s)
        .inteiroPequeno(u"FORMARECDEBITOSCP"_s)
        .obrigatoria()
        .padrao(1)
        .caractere(u"ORDEMCOMPCRED"_s, 1)
        .padrao(u"1"_s)
        .caractere(u"INDCREDAGRO"_s, 1)
        .inteiroPequeno(u"CODTABCOMPCRED"_s)
        .inteiro(u"CSTAJUSTECREDITO"_s)
        .inteiroPequeno(u"PROPORCAORECCUM"_s)
        .padrao(2)
        .caractere(u"RATEIOCREDITOMANUAL"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .caractere(u"VALIDAORIGEMCOMPRET"_s, 1)
        .padrao(u"1"_s)
        .caractere(u"FORMACONTROLERET"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .inteiro(u"CODIGOPLANOREFER"_s);
});
}  // namespace
