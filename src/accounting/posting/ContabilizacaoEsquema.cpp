#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The accounting tables of fiscal records, their lines and the allowed accounts of a line; the
// chart of accounts and the histories of the accounting module that the posting checks; the
// postings (LCTOCTB) and the temporary postings of rows typed by the user (LCTOTMPCTB); the
// cost-centre apportionment of a whole entry or exit.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"TABELACTBFIS"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .texto(u"DESCRTABCTBFIS"_s, 60)
        .inteiroPequeno(u"FORMATABCTBFIS"_s)
        .obrigatoria()
        .padrao(1)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOTABCTBFIS"_s});

    esquema.tabela(u"TABELACTBFISLCTOCTB"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .inteiroPequeno(u"SEQ"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .padrao(0)
        .inteiroPequeno(u"ORIGEMCONTACTB"_s)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(u"NATURLCTOCTB"_s)
        .obrigatoria()
        .inteiroGrande(u"CONTACTB"_s)
        .inteiroPequeno(u"CODIGOHISTCTB"_s)
        .texto(u"COMPLHISTCTB"_s, 300)
        .flag(u"COMPLHISTCTBINFORMAR"_s)
        .obrigatoria()
        .padrao(false)
        .texto(u"REGRAVALORLCTOCTB"_s, 200)
        .caractere(u"MODOINFORMARGERENCIAL"_s, 1)
        .obrigatoria()
        .padrao(u"1"_s)
        .flag(u"EXIGERATEIO"_s)
        .obrigatoria()
        .padrao(false)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOTABCTBFIS"_s, u"SEQ"_s})
        .chaveEstrangeira(u"FKTABELACTBFISLCTOCTBTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOTABCTBFIS"_s},
                          u"TABELACTBFIS"_s, {}, AcaoExclusao::Cascata);

    esquema.tabela(u"TABELACTBFISLCTOCTBCONTA"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .inteiroPequeno(u"SEQ"_s)
        .inteiroGrande(u"CONTACTB"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOTABCTBFIS"_s, u"SEQ"_s, u"CONTACTB"_s})
        .chaveEstrangeira(u"FKTABELACTBFISLCTOCTBCONTA"_s,
                          {u"CODIGOEMPRESA"_s, u"CODIGOTABCTBFIS"_s, u"SEQ"_s}, u"TABELACTBFISLCTOCTB"_s, {},
                          AcaoExclusao::Cascata);

    // TIPOCONTA "A" analytic (takes postings), "S" synthetic.
    esquema.tabela(u"PLANOESPEC"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroGrande(u"CONTACTB"_s)
        .texto(u"CLASSIFCONTA"_s, 30)
        .texto(u"DESCRCONTA"_s, 100)
        .caractere(u"TIPOCONTA"_s, 1)
        .obrigatoria()
        .padrao(u"A"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CONTACTB"_s});

    esquema.tabela(u"HISTCTB"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOHISTCTB"_s)
        .texto(u"DESCRHISTCTB"_s, 100)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOHISTCTB"_s});

    esquema.tabela(u"LCTOCTB"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroGrande(u"CHAVELCTOCTB"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .data(u"DATALCTOCTB"_s)
        .obrigatoria()
        .texto(u"CODIGOORIGLCTOCTB"_s, 2)
        .inteiroGrande(u"CONTACTBDEB"_s)
        .inteiroGrande(u"CONTACTBCRED"_s)
        .inteiroPequeno(u"CODIGOHISTCTB"_s)
        .texto(u"COMPLHIST"_s, 300)
        .decimal(u"VALORLCTOCTB"_s, 14, 2)
        .obrigatoria()
        .texto(u"CHAVEORIGEM"_s, 30)
        .texto(u"NUMERODCTO"_s, 10)
        .inteiroPequeno(u"CODIGOESTABORI"_s)
        .inteiroPequeno(u"ORIGEMDADO"_s)
        .inteiroPequeno(u"CODIGOTABELACTB"_s)
        .inteiroPequeno(u"SEQTABELACTB"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVELCTOCTB"_s})
        .indice(u"IXLCTOCTBCHAVEORIGEM"_s, {u"CODIGOEMPRESA"_s, u"CHAVEORIGEM"_s})
        .gerador(u"GEN_LCTOCTB"_s);

    esquema.tabela(u"LCTOTMPCTB"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .texto(u"CHAVEORIGEM"_s, 30)
        .inteiroPequeno(u"SEQ"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiroGrande(u"CONTACTBDEB"_s)
        .inteiroGrande(u"CONTACTBCRED"_s)
        .inteiroPequeno(u"CODIGOHISTCTB"_s)
        .texto(u"COMPLHIST"_s, 300)
        .decimal(u"VALORLCTOCTB"_s, 14, 2)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVEORIGEM"_s, u"SEQ"_s});

    // Managerial (cost-centre) postings of a posting, one per side and cost centre.
    esquema.tabela(u"LCTOCTBGER"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroGrande(u"CHAVELCTOCTB"_s)
        .inteiroPequeno(u"NATURLCTOCTB"_s)
        .inteiroGrande(u"CODIGOCENTROCUSTO"_s)
        .decimal(u"VALORLCTOGER"_s, 14, 2)
        .obrigatoria()
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVELCTOCTB"_s, u"NATURLCTOCTB"_s, u"CODIGOCENTROCUSTO"_s})
        .chaveEstrangeira(u"FKLCTOCTBGERLCTOCTB"_s, {u"CODIGOEMPRESA"_s, u"CHAVELCTOCTB"_s}, u"LCTOCTB"_s, {},
                          AcaoExclusao::Cascata);

    // Apportionment of a document to cost centres: of the whole document, and per line of an
    // accounting table.
    for (const QString& livro : {u"ENT"_s, u"SAI"_s, u"ENTRETIDO"_s}) {
        const QString chave = u"CHAVELCTOFIS"_s + livro;
        esquema.tabela(u"LCTOFIS"_s + livro + u"CCUSTO"_s)
            .inteiroPequeno(u"CODIGOEMPRESA"_s)
            .inteiroGrande(chave)
            .inteiroGrande(u"CODIGOCENTROCUSTO"_s)
            .decimal(u"PERCENTUAL"_s, 18, 2)
            .obrigatoria()
            .inteiroPequeno(u"ORIGEMDADO"_s)
            .chavePrimaria({u"CODIGOEMPRESA"_s, chave, u"CODIGOCENTROCUSTO"_s});
        esquema.tabela(u"LCTOFIS"_s + livro + u"CCUSTOTABCTB"_s)
            .inteiroPequeno(u"CODIGOEMPRESA"_s)
            .inteiroGrande(chave)
            .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
            .inteiroPequeno(u"SEQ"_s)
            .inteiroGrande(u"CODIGOCENTROCUSTO"_s)
            .decimal(u"PERCENTUAL"_s, 18, 7)
            .obrigatoria()
            .inteiroPequeno(u"ORIGEMDADO"_s)
            .chavePrimaria(
                {u"CODIGOEMPRESA"_s, chave, u"CODIGOTABCTBFIS"_s, u"SEQ"_s, u"CODIGOCENTROCUSTO"_s});
    }
});
}  // namespace
