#include "framework/db/Esquema.h"

// Detail records of a document's items that the state statements and the item totals read, the
// same on entries and exits (each under its own document key):
// - DIFAL: the interstate rate difference and poverty fund of an item, by destination state;
// - SPEDC191: the poverty fund (FCP) of an item as the SPED C191 record reports it.
namespace {

DefinicaoTabela& chaveDoItem(DefinicaoTabela& t, const QString& livro) {
    return t.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CHAVELCTOFIS") + livro)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("SEQ"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CODIGOPRODUTO"));
}

QStringList chavePrimaria(const QString& livro) {
    return {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CHAVELCTOFIS") + livro, QStringLiteral("SEQ")};
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    for (const QString& livro : {QStringLiteral("ENT"), QStringLiteral("SAI")}) {
        chaveDoItem(esquema.tabela(QStringLiteral("LCTOFIS%1DIFAL").arg(livro)), livro)
            .texto(QStringLiteral("SIGLAESTADODEST"), 2)
            .decimal(QStringLiteral("VLRICMSINTUFDEST"), 18, 2)
            .decimal(QStringLiteral("VLRICMSINTUFREM"), 18, 2)
            .decimal(QStringLiteral("VLRICMSFCPUFDEST"), 18, 2)
            .chavePrimaria(chavePrimaria(livro));
        chaveDoItem(esquema.tabela(QStringLiteral("LCTOFIS%1SPEDC191").arg(livro)), livro)
            .decimal(QStringLiteral("VALORFCPICMS"), 18, 2)
            .decimal(QStringLiteral("VALORFCPST"), 18, 2)
            .chavePrimaria(chavePrimaria(livro));
    }
});

}  // namespace
