#include "framework/db/Esquema.h"

// The monthly receipts of a real-estate unit sold (EFD-Contribuicoes record F200): the month is
// held as its first day; the accumulated receipts of earlier months and those of the month give
// the percentage received and the PIS/COFINS base.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    const auto valor = [](DefinicaoTabela& tabela, const char* coluna) -> DefinicaoTabela& {
        return tabela.decimal(QLatin1String(coluna), 18, 2).obrigatoria();
    };
    DefinicaoTabela& tabela = esquema.tabela(QStringLiteral("EFDUNIDIMOBVENDIDA"));
    tabela.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("NUMCADIMOB"))
        .obrigatoria()
        .data(QStringLiteral("COMPRECEB"))
        .obrigatoria();
    valor(tabela, "VLTOTVEND");
    valor(tabela, "VLRECACUM");
    valor(tabela, "VLTOTREC");
    tabela.decimal(QStringLiteral("PERCRECRECEB"), 6, 2).obrigatoria();
    valor(tabela, "VLBC");
    tabela.inteiro(QStringLiteral("CSTPIS"))
        .obrigatoria()
        .inteiro(QStringLiteral("CSTCOFINS"))
        .obrigatoria()
        .decimal(QStringLiteral("ALIQPIS"), 18, 4)
        .decimal(QStringLiteral("ALIQCOFINS"), 18, 4)
        .decimal(QStringLiteral("VLPIS"), 18, 2)
        .decimal(QStringLiteral("VLCOFINS"), 18, 2)
        .texto(QStringLiteral("TIPODEBITO"), 20)
        .obrigatoria()
        .texto(QStringLiteral("FORMAFATURAMENTO"), 10)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("CONSIDERAPROPORC"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("1"))
        .caractere(QStringLiteral("APURAECF"), 1)
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFISIRPJ"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFISCSLL"))
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .inteiroPequeno(QStringLiteral("ORIGEMDADO"))
        .obrigatoria()
        .padrao(2)
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                        QStringLiteral("NUMCADIMOB"), QStringLiteral("COMPRECEB")})
        .chaveEstrangeira(
            QStringLiteral("FKEFDUNIDIMOBVENDIDAUNIDADE"),
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("NUMCADIMOB")},
            QStringLiteral("EFDUNIDIMOBILIARIA"), {}, AcaoExclusao::Cascata);
});
}  // namespace
