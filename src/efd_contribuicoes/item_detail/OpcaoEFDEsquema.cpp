#include "framework/db/Esquema.h"
#include "framework/fiscal/EsquemaOpcao.h"

// The dated EFD-Contribuicoes option of a company (establishment 1) or of its SCP partnership
// establishments: the nature and activity of the legal person, the incidence and regime of PIS
// and COFINS, their tax codes and how credits and withholdings are compensated. An opening and a
// closing row may share a date, so the flag is part of the key.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    vorb::fiscal::DeclararTabelaOpcao(
        esquema, {QStringLiteral("OPCAOEFD"), QStringLiteral("APURAEFD"), QStringLiteral("DATAEFD"), true},
        true)
        .caractere(QStringLiteral("INDNATPJ"), 2)
        .padrao(QStringLiteral("00"))
        .caractere(QStringLiteral("INDATIV"), 1)
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("INDINCTRIB"), 1)
        .caractere(QStringLiteral("REGIMEAPU"), 1)
        .padrao(QStringLiteral("2"))
        .inteiroPequeno(QStringLiteral("RECEITAENQUADEXCLUSAOBC"))
        .caractere(QStringLiteral("CONTROLADIFERIMENTO"), 1)
        .caractere(QStringLiteral("JURODUPLICATA"), 1)
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("DETALHAITEM"), 1)
        .caractere(QStringLiteral("GERARAJUSTESAUTO"), 1)
        .caractere(QStringLiteral("GERARAJUSTEDEBITOAUTOLC"), 1)
        .padrao(QStringLiteral("0"))
        .inteiroPequeno(QStringLiteral("GERACAOF500F525"))
        .texto(QStringLiteral("ORDEMCOMPENSACAO"), 10)
        .padrao(QStringLiteral("1;3;2"))
        .caractere(QStringLiteral("APURAPIS"), 1)
        .inteiro(QStringLiteral("CODIMPOSTOPISNC"))
        .inteiroPequeno(QStringLiteral("VARIMPOSTOPISNC"))
        .inteiro(QStringLiteral("CODIMPOSTOPISCUM"))
        .inteiroPequeno(QStringLiteral("VARIMPOSTOPISCUM"))
        .caractere(QStringLiteral("APURACOFINS"), 1)
        .inteiro(QStringLiteral("CODIMPOSTOCOFINSNC"))
        .inteiroPequeno(QStringLiteral("VARIMPOSTOCOFINSNC"))
        .inteiro(QStringLiteral("CODIMPOSTOCOFINSCUM"))
        .inteiroPequeno(QStringLiteral("VARIMPOSTOCOFINSCUM"))
        .inteiroPequeno(QStringLiteral("FORMARECDEBITOSCP"))
        .obrigatoria()
        .padrao(1)
        .caractere(QStringLiteral("ORDEMCOMPCRED"), 1)
        .padrao(QStringLiteral("1"))
        .caractere(QStringLiteral("INDCREDAGRO"), 1)
        .inteiroPequeno(QStringLiteral("CODTABCOMPCRED"))
        .inteiro(QStringLiteral("CSTAJUSTECREDITO"))
        .inteiroPequeno(QStringLiteral("PROPORCAORECCUM"))
        .padrao(2)
        .caractere(QStringLiteral("RATEIOCREDITOMANUAL"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("VALIDAORIGEMCOMPRET"), 1)
        .padrao(QStringLiteral("1"))
        .caractere(QStringLiteral("FORMACONTROLERET"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("1"))
        .inteiro(QStringLiteral("CODIGOPLANOREFER"));
});
}  // namespace
