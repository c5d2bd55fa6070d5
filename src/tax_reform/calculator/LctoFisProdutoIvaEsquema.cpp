#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The tax-reform detail of each item of a document (IBS of the state and of the municipality,
// CBS, selective tax and IPI), written by the calculator and typed on the item-detail screen;
// entries and exits share the layout under their own document key. A document paid in advance
// is marked by POSSUIANTECIPACAO = 1.
namespace {

void declararItemIva(EsquemaBanco& esquema, const QString& livro) {
    auto& t = esquema.tabela(u"LCTOFIS%1PRODUTOIVA"_s.arg(livro));
    t.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiroGrande(u"CHAVELCTOFIS"_s + livro)
        .obrigatoria()
        .inteiro(u"SEQ"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOPRODUTO"_s)
        .obrigatoria()
        .data(u"DATALCTOFIS"_s)
        .texto(u"UNIDADEMEDIDA"_s, 10)
        .obrigatoria()
        .decimal(u"QUANTIDADE"_s, 15, 6)
        .obrigatoria()
        .padrao(0);
    const auto obrigatorio = [&t](const char* nome, int precisao, int escala) {
        t.decimal(QLatin1String(nome), precisao, escala).obrigatoria().padrao(0);
    };
    const auto opcional = [&t](const char* nome, int precisao, int escala) {
        t.decimal(QLatin1String(nome), precisao, escala);
    };
    obrigatorio("VALORUNITARIO", 14, 2);
    obrigatorio("VALORTOTAL", 14, 2);
    opcional("ALIQIBSUF", 10, 2);
    opcional("REDALIQIBSUF", 10, 2);
    opcional("ALIQEFETIVAIBSUF", 10, 4);
    opcional("VALORIBSUF", 10, 2);
    opcional("ALIQIBSMUN", 10, 2);
    opcional("REDALIQIBSMUN", 10, 2);
    opcional("ALIQEFETIVAIBSMUN", 10, 2);
    opcional("VALORIBSMUN", 10, 4);
    t.texto(u"CSTIBSCBS"_s, 3).obrigatoria().texto(u"CLASSIFICACAOTRIBIBSCBS"_s, 6).obrigatoria();
    obrigatorio("BASECALCULOIBSCBS", 14, 2);
    obrigatorio("ALIQIBS", 5, 2);
    obrigatorio("VALORIBS", 14, 2);
    obrigatorio("ALIQCBS", 5, 2);
    opcional("REDALIQCBS", 5, 2);
    opcional("ALIQEFETIVACBS", 5, 2);
    obrigatorio("VALORCBS", 14, 2);
    t.texto(u"CSTIMPSEL"_s, 3).texto(u"CLASSIFICACAOTRIBIMPSEL"_s, 6);
    opcional("BASECALCULOIMPSEL", 14, 2);
    opcional("ALIQIMPSEL", 5, 2);
    opcional("ALIQIMPSELESP", 5, 2);
    opcional("VALORIMPSEL", 14, 2);
    t.texto(u"CSTIPI"_s, 3);
    opcional("BASECALCULOIPI", 14, 2);
    opcional("ALIQIPI", 5, 2);
    opcional("VALORIPI", 14, 2);
    t.chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVELCTOFIS"_s + livro, u"SEQ"_s});

    esquema.acrescentar(u"LCTOFIS"_s + livro).inteiroPequeno(u"POSSUIANTECIPACAO"_s);
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    declararItemIva(esquema, u"ENT"_s);
    declararItemIva(esquema, u"SAI"_s);
});

}  // namespace
