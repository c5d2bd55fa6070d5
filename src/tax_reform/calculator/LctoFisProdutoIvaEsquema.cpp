#include "framework/db/Esquema.h"

// The tax-reform detail of each item of a document (IBS of the state and of the municipality,
// CBS, selective tax and IPI), written by the calculator and typed on the item-detail screen;
// entries and exits share the layout under their own document key. A document paid in advance
// is marked by POSSUIANTECIPACAO = 1.
namespace {

void declararItemIva(EsquemaBanco& esquema, const QString& livro) {
    auto& t = esquema.tabela(QStringLiteral("LCTOFIS%1PRODUTOIVA").arg(livro));
    t.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiroGrande(QStringLiteral("CHAVELCTOFIS") + livro)
        .obrigatoria()
        .inteiro(QStringLiteral("SEQ"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .texto(QStringLiteral("UNIDADEMEDIDA"), 10)
        .obrigatoria()
        .decimal(QStringLiteral("QUANTIDADE"), 15, 6)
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
    t.texto(QStringLiteral("CSTIBSCBS"), 3)
        .obrigatoria()
        .texto(QStringLiteral("CLASSIFICACAOTRIBIBSCBS"), 6)
        .obrigatoria();
    obrigatorio("BASECALCULOIBSCBS", 14, 2);
    obrigatorio("ALIQIBS", 5, 2);
    obrigatorio("VALORIBS", 14, 2);
    obrigatorio("ALIQCBS", 5, 2);
    opcional("REDALIQCBS", 5, 2);
    opcional("ALIQEFETIVACBS", 5, 2);
    obrigatorio("VALORCBS", 14, 2);
    t.texto(QStringLiteral("CSTIMPSEL"), 3).texto(QStringLiteral("CLASSIFICACAOTRIBIMPSEL"), 6);
    opcional("BASECALCULOIMPSEL", 14, 2);
    opcional("ALIQIMPSEL", 5, 2);
    opcional("ALIQIMPSELESP", 5, 2);
    opcional("VALORIMPSEL", 14, 2);
    t.texto(QStringLiteral("CSTIPI"), 3);
    opcional("BASECALCULOIPI", 14, 2);
    opcional("ALIQIPI", 5, 2);
    opcional("VALORIPI", 14, 2);
    t.chavePrimaria(
        {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CHAVELCTOFIS") + livro, QStringLiteral("SEQ")});

    esquema.acrescentar(QStringLiteral("LCTOFIS") + livro)
        .inteiroPequeno(QStringLiteral("POSSUIANTECIPACAO"));
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    declararItemIva(esquema, QStringLiteral("ENT"));
    declararItemIva(esquema, QStringLiteral("SAI"));
});

}  // namespace
