#include "books/entry/LctoFisEsquemaComum.h"
#include "framework/db/Esquema.h"

// The monophasic fuel ICMS of each fuel item of a document: the quantities taxed, the ad rem
// rates and the values of the own, retained, deferred and previously retained ICMS, all typed.
// Entries and exits keep the same layout, each under its own document key.
namespace {

void declararIcmsMono(EsquemaBanco& esquema, const QString& livro) {
    auto& t = esquema.tabela(QStringLiteral("LCTOFIS%1PRODUTOICMSMONO").arg(livro));
    vorb::entry_schema::colunasChaveItem(t, livro, false)
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CST"))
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
    t.texto(QStringLiteral("MOTIVOREDUCAOADREM"), 1);
    valor("VALORICMSOPERACAO");
    quantidade("PERCENTUALDIFERIMENTO");
    valor("VALORICMSDIFERIDO");
    valor("VALORICMSPROPDEVIDO");
    quantidade("QTDTRIBUTADARETIDAANT");
    quantidade("ALIQADREMICMSRETIDAANT");
    valor("VALORICMSRETIDOANT");
    t.chavePrimaria(
        {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CHAVELCTOFIS") + livro, QStringLiteral("SEQ")});
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    declararIcmsMono(esquema, QStringLiteral("ENT"));
    declararIcmsMono(esquema, QStringLiteral("SAI"));
});

}  // namespace
