#include "books/entry/LctoFisEsquemaComum.h"
#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The monophasic fuel ICMS of each fuel item of a document: the quantities taxed, the ad rem
// rates and the values of the own, retained, deferred and previously retained ICMS, all typed.
// Entries and exits keep the same layout, each under its own document key.
namespace {

void declararIcmsMono(EsquemaBanco& esquema, const QString& livro) {
    auto& t = esquema.tabela(u"LCTOFIS%1PRODUTOICMSMONO"_s.arg(livro));
    vorb::entry_schema::colunasChaveItem(t, livro, false)
        .inteiro(u"CODIGOCFOP"_s)
        .obrigatoria()
        .inteiroPequeno(u"CST"_s)
        .obrigatoria();
    const auto quantidade = [&t](const char* nome) { t.decimal(QLatin1String(nome), 18, 4); };
    const auto valor = [&t](const char* nome) { t.decimal(QLatin1String(nome), 18, 2); };
    quantidade("QTDTRIBUTADA");
    quantidade("ALIQADREMICMS");
    valor("VALORICMSPROP");
    quantidade("QTDTRIBUTADARETENCAO");
    quantidade("ALIQADREMICMSRETENCAO");
    valor("VALORICMSRETENCAO");
    valor("PERCENTUALREDUCAOALIQADREMICMS");
    // 1 public passenger transport, 9 other
    t.texto(u"MOTIVOREDUCAOADREM"_s, 1);
    valor("VALORICMSOPERACAO");
    quantidade("PERCENTUALDIFERIMENTO");
    valor("VALORICMSDIFERIDO");
    valor("VALORICMSPROPDEVIDO");
    quantidade("QTDTRIBUTADARETIDAANT");
    quantidade("ALIQADREMICMSRETIDAANT");
    valor("VALORICMSRETIDOANT");
    t.chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVELCTOFIS"_s + livro, u"SEQ"_s});
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    declararIcmsMono(esquema, u"ENT"_s);
    declararIcmsMono(esquema, u"SAI"_s);
});

}  // namespace
