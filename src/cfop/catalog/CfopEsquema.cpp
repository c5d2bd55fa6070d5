#include "framework/db/Esquema.h"

// The natures (CFOP) an establishment works with, each saying which taxes its documents assess,
// which accounting tables post them and which withheld taxes it carries; and the official list
// of fiscal operation codes that those rows, the relation tables and the imports refer to.
namespace {
void declararCfop(EsquemaBanco& esquema) {
    DefinicaoTabela& cfop = esquema.tabela(QStringLiteral("CFOP"));
    cfop.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .texto(QStringLiteral("DESCRCFOP"), 100)
        .obrigatoria();
    const auto flagSimNao = [&cfop](const char* coluna) {
        cfop.caractere(QString::fromLatin1(coluna), 1).obrigatoria().padrao(QStringLiteral("0"));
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
    cfop.inteiroPequeno(QStringLiteral("ENTRABASEVALORADICIONAL"))
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(QStringLiteral("EXVALORADICIONAL"))
        .obrigatoria()
        .padrao(0)
        .texto(QStringLiteral("REGRABASEEXVALORADICIONAL"), 100);
    tabelaContabil("CODIGOTABCTBFISVLRCONTABIL");
    flagSimNao("DETALHARITEMNF");
    cfop.caractere(QStringLiteral("CONSIDERARRATEIOOUTRASDESPESAS"), 1).padrao(QStringLiteral("1"));
    flagSimNao("DETALHARDUPLICATA");
    flagSimNao("DETALHARDMED");
    flagSimNao("DETALHARDIMOB");
    flagSimNao("DIFERIDA");
    cfop.inteiroPequeno(QStringLiteral("FINALIDADE"))
        .obrigatoria()
        .padrao(0)
        .inteiroPequeno(QStringLiteral("CALCULADIRBI"))
        .obrigatoria()
        .padrao(0)
        .inteiro(QStringLiteral("CSTPISCOFINS"))
        .texto(QStringLiteral("CONTACTBEFD"), 10)
        .inteiroGrande(QStringLiteral("CONTACTBLIVRO"))
        .memo(QStringLiteral("DESCRCOMPLCFOP"))
        .chavePrimaria(
            {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"), QStringLiteral("CODIGOCFOP")})
        .chaveEstrangeira(QStringLiteral("FKCFOPESTAB"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB")},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata);
}

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    declararCfop(esquema);

    // The official table of fiscal operation codes (four digits, first digit 1 to 3 for entries,
    // 5 to 7 for exits), as the tax authorities publish it.
    esquema.tabela(QStringLiteral("CFOPOFICIAL"))
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .texto(QStringLiteral("DESCRCFOP"), 400)
        .obrigatoria()
        .chavePrimaria({QStringLiteral("CODIGOCFOP")});
    esquema.dadosReferencia(QStringLiteral("CFOPOFICIAL"),
                            QStringLiteral(":/cfop/catalog/data/CFOPOFICIAL.csv"));

    // The official tax situation codes, one list per tax: IMPOSTOCST "ORIGEM" (origin of the
    // goods, first digit of the ICMS code), "ICMS" (ICMS taxation, last two digits), "CSOSN"
    // (ICMS under the Simples Nacional), "IPI" and "PISCOFINS". INDOPER tells whether a code
    // belongs to entries (0) or exits (1); empty when it serves both.
    esquema.tabela(QStringLiteral("CODIGOCST"))
        .texto(QStringLiteral("IMPOSTOCST"), 10)
        .inteiroPequeno(QStringLiteral("CODIGOCST"))
        .texto(QStringLiteral("DESCRICAOCST"), 300)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("INDOPER"))
        .chavePrimaria({QStringLiteral("IMPOSTOCST"), QStringLiteral("CODIGOCST")});
    for (const char* lista : {"ORIGEM", "ICMS", "CSOSN", "IPI", "PISCOFINS"})
        esquema.dadosReferencia(QStringLiteral("CODIGOCST"),
                                QStringLiteral(":/cfop/catalog/data/CST%1.csv").arg(QLatin1String(lista)));
});
}  // namespace
