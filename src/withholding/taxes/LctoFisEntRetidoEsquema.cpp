#include "framework/db/Esquema.h"
#include "withholding/taxes/RetidoEsquemaComum.h"

// The taxes withheld from a supplier's invoice: a document of its own, numbered per company, that
// may point at the fiscal entry it came from. The IRRF and the joint PIS/COFINS/CSLL assessments
// mark what they took in the APURADO* states.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    auto& t = esquema.tabela(QStringLiteral("LCTOFISENTRETIDO"));
    t.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CHAVELCTOFISENTRETIDO"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOPESSOA"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("NUMERONF"))
        .obrigatoria()
        .texto(QStringLiteral("ESPECIENF"), 8)
        .obrigatoria()
        .texto(QStringLiteral("SERIENF"), 4)
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        .data(QStringLiteral("DATAEMISSAO"))
        .obrigatoria()
        .decimal(QStringLiteral("VALORCONTABIL"), 18, 2)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CHAVELCTOFISENT"));
    // "0" not assessed, "1" assessed, "2" assessed on its own; PIS/COFINS/CSLL also "3", partly.
    for (const char* apurado : {"APURADOIRPJ", "APURADOIRRF", "APURADOPISCOFINSCSLL"})
        t.caractere(QLatin1String(apurado), 1).obrigatoria().padrao(QStringLiteral("0"));
    const auto imposto = [&t](const char* sigla, bool codigo) {
        vorb::withheld_schema::colunasImposto(t, sigla, codigo);
    };
    imposto("INSS", false);
    imposto("ISSQN", false);
    imposto("IRPJ", true);
    imposto("IRRF", true);
    t.data(QStringLiteral("DATAIRRF"))
        .decimal(QStringLiteral("TOTALPISCOFINSCSLL"), 18, 2)
        .obrigatoria()
        .padrao(0)
        // 1: the withholding is assessed; 2: it only informs the DIRF.
        .inteiroPequeno(QStringLiteral("TIPORETPISCOFINSCSLL"))
        .obrigatoria()
        .padrao(1);
    imposto("PIS", true);
    imposto("COFINS", true);
    imposto("CSLL", true);
    t.data(QStringLiteral("DATAPGTOPISCOFINSCSLL"))
        .inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .texto(QStringLiteral("ADICIONALISS"), 50)
        .caractere(QStringLiteral("CONCILIADA"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .inteiroPequeno(QStringLiteral("CODIGOUSUARIO"))
        .dataHora(QStringLiteral("DATAHORALCTOFIS"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("ORIGEMDADO"))
        .obrigatoria()
        .texto(QStringLiteral("CHAVEORIGEM"), 15)
        .inteiro(QStringLiteral("CODIGONATUREZARENDIMENTO"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CHAVELCTOFISENTRETIDO")})
        .indice(QStringLiteral("IXLCTOFISENTRETIDOENT"),
                {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CHAVELCTOFISENT")});
});
}  // namespace
