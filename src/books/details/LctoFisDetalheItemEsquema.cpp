#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// Detail records of a document's items that the state statements and the item totals read, the
// same on entries and exits (each under its own document key):
// - DIFAL: the interstate rate difference and poverty fund of an item, by destination state;
// - SPEDC191: the poverty fund (FCP) of an item as the SPED C191 record reports it.
namespace {

DefinicaoTabela& chaveDoItem(DefinicaoTabela& t, const QString& livro) {
    return t.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroGrande(u"CHAVELCTOFIS"_s + livro)
        .obrigatoria()
        .inteiroPequeno(u"SEQ"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOPRODUTO"_s);
}

QStringList chavePrimaria(const QString& livro) {
    return {u"CODIGOEMPRESA"_s, u"CHAVELCTOFIS"_s + livro, u"SEQ"_s};
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    for (const QString& livro : {u"ENT"_s, u"SAI"_s}) {
        chaveDoItem(esquema.tabela(u"LCTOFIS%1DIFAL"_s.arg(livro)), livro)
            .texto(u"SIGLAESTADODEST"_s, 2)
            .decimal(u"VLRICMSINTUFDEST"_s, 18, 2)
            .decimal(u"VLRICMSINTUFREM"_s, 18, 2)
            .decimal(u"VLRICMSFCPUFDEST"_s, 18, 2)
            .chavePrimaria(chavePrimaria(livro));
        chaveDoItem(esquema.tabela(u"LCTOFIS%1SPEDC191"_s.arg(livro)), livro)
            .decimal(u"VALORFCPICMS"_s, 18, 2)
            .decimal(u"VALORFCPST"_s, 18, 2)
            .chavePrimaria(chavePrimaria(livro));
    }
});

}  // namespace
