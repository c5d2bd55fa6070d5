#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The natures (CFOP) an establishment works with, each saying which taxes its documents assess,
// which accounting tables post them and which withheld taxes it carries; and the official list
// of fiscal operation codes that those rows, the relation tables and the imports refer to.
namespace {
void declararCfop(EsquemaBanco& esquema) {
    DefinicaoTabela& cfop = esquema.tabela(u"CFOP"_s);
    cfop.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiro(u"CODIGOCFOP"_s)
        .texto(u"DESCRCFOP"_s, 100)
        .obrigatoria();
    const auto flagSimNao = [&cfop](const char* coluna) {
        cfop.caractere(QString::fromLatin1(coluna), 1).obrigatoria().padrao(u"0"_s);
    };
    const auto tabelaContabil = [&cfop](const char* coluna) {
        cfop.inteiroPequeno(QString::fromLatin1(coluna));
    };
    const auto aliquota = [&cfop](const char* coluna) {
        cfop.decimal(QString::fromLatin1(coluna), 18, 2).padrao(0);
    };
    for (const char* imposto : {"ICMS", "ISS", "IPI", "FUNRURAL", "SUBTRIBUT"}) {
        flagSimNao(QByteArray("APURA").append(imposto).constData());
        tabelaContabil(QByteArray("CODIGOTABCTBFIS").append(imposto).constData());
    }
    flagSimNao("DETALHARDIFALFCP");
    tabelaContabil("CODIGOTABCTBFISDIFALFCP");
    flagSimNao("APURAICMSMONOFASICO");
    tabelaContabil("CODIGOTABCTBFISMONOFASICO");
    flagSimNao("APURACREDITOPRESUMIDOSN");
    tabelaContabil("CODIGOTABCTBFISCREDPRESSN");
    flagSimNao("APURAPISCOFINSOUTROS");
    tabelaContabil("CODIGOTABCTBFISPIS");
    tabelaContabil("CODIGOTABCTBFISCOFINS");
    flagSimNao("APURACAOSSIMPLESFEDERAL");  // 0 exclusion, 1 revenue, 2 deduction
    for (const char* retido : {"IRRF", "IRPJ", "INSS", "ISSQN"}) {
        flagSimNao(QByteArray("APURA").append(retido).append("RET").constData());
        aliquota(QByteArray("ALIQ").append(retido).append("RET").constData());
        tabelaContabil(QByteArray("CODIGOTABCTBFIS").append(retido).append("RET").constData());
    }
    flagSimNao("APURAPISCOFINSCSLLRET");
    for (const char* retido : {"PIS", "COFINS", "CSLL"}) {
        aliquota(QByteArray("ALIQ").append(retido).append("RET").constData());
        tabelaContabil(QByteArray("CODIGOTABCTBFIS").append(retido).append("RET").constData());
    }
    cfop.inteiroPequeno(u"ENTRABASEVALORADICIONAL"_s)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(u"EXVALORADICIONAL"_s)
        .obrigatoria()
        .padrao(0)
        .texto(u"REGRABASEEXVALORADICIONAL"_s, 100);
    tabelaContabil("CODIGOTABCTBFISVLRCONTABIL");
    flagSimNao("DETALHARITEMNF");
    cfop.caractere(u"CONSIDERARRATEIOOUTRASDESPESAS"_s, 1).padrao(u"1"_s);
    flagSimNao("DETALHARDUPLICATA");
    flagSimNao("DETALHARDMED");
    flagSimNao("DETALHARDIMOB");
    flagSimNao("DIFERIDA");
    cfop.inteiroPequeno(u"FINALIDADE"_s)
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(u"CALCULADIRBI"_s)
        .obrigatoria()
        .padrao(0)
        .inteiro(u"CSTPISCOFINS"_s)
        .texto(u"CONTACTBEFD"_s, 10)
        .inteiroGrande(u"CONTACTBLIVRO"_s)
        .memo(u"DESCRCOMPLCFOP"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CODIGOCFOP"_s})
        .chaveEstrangeira(u"FKCFOPESTAB"_s, {u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s}, u"ESTAB"_s, {},
                          AcaoExclusao::Cascata);
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    declararCfop(esquema);

    // The official table of fiscal operation codes (four digits, first digit 1 to 3 for entries,
    // 5 to 7 for exits), as the tax authorities publish it.
    esquema.tabela(u"CFOPOFICIAL"_s)
        .inteiro(u"CODIGOCFOP"_s)
        .texto(u"DESCRCFOP"_s, 400)
        .obrigatoria()
        .chavePrimaria({u"CODIGOCFOP"_s});
    esquema.dadosReferencia(u"CFOPOFICIAL"_s, u":/cfop/catalog/data/CFOPOFICIAL.csv"_s);

    // The official tax situation codes, one list per tax: IMPOSTOCST "ORIGEM" (origin of the
    // goods, first digit of the ICMS code), "ICMS" (ICMS taxation, last two digits), "CSOSN"
    // (ICMS under the Simples Nacional), "IPI" and "PISCOFINS". INDOPER tells whether a code
    // belongs to entries (0) or exits (1); empty when it serves both.
    esquema.tabela(u"CODIGOCST"_s)
        .texto(u"IMPOSTOCST"_s, 10)
        .inteiroPequeno(u"CODIGOCST"_s)
        .texto(u"DESCRICAOCST"_s, 300)
        .obrigatoria()
        .inteiroPequeno(u"INDOPER"_s)
        .chavePrimaria({u"IMPOSTOCST"_s, u"CODIGOCST"_s});
    for (const char* lista : {"ORIGEM", "ICMS", "CSOSN", "IPI", "PISCOFINS"})
        esquema.dadosReferencia(u"CODIGOCST"_s, u":/cfop/catalog/data/CST%1.csv"_s.arg(QLatin1String(lista)));
});
}  // namespace
