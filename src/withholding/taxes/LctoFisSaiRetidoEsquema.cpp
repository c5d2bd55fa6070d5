#include "framework/db/Esquema.h"
#include "withholding/taxes/RetidoEsquemaComum.h"

// The taxes a customer withheld on an exit document, at most one row per document, with the
// expected and actual receipt of each tax; the receipts themselves are rows of their own.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    auto& t = esquema.tabela(QStringLiteral("LCTOFISSAIRETIDO"));
    t.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .obrigatoria()
        .inteiroGrande(QStringLiteral("CHAVELCTOFISSAI"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .obrigatoria()
        .data(QStringLiteral("DATALCTOFIS"))
        .obrigatoria()
        // the kind of paying body that withheld, as the DACON groups it
        .inteiroPequeno(QStringLiteral("TIPORETENCAO"))
        .obrigatoria()
        .padrao(3);
    const auto imposto = [&t](const char* sigla, bool codigo) {
        vorb::withheld_schema::colunasImposto(t, sigla, codigo);
    };
    imposto("INSS", false);
    imposto("ISSQN", false);
    t.data(QStringLiteral("DATAPREVISSQN")).data(QStringLiteral("DATAPGTOISSQN"));
    imposto("IRPJ", true);
    imposto("IRRF", true);
    t.data(QStringLiteral("DATAPREVIRRFIRPJ"))
        .data(QStringLiteral("DATAPGTOIRRFIRPJ"))
        .decimal(QStringLiteral("TOTALPISCOFINSCSLL"), 18, 2)
        .obrigatoria()
        .padrao(0);
    imposto("PIS", true);
    imposto("COFINS", true);
    imposto("CSLL", true);
    t.data(QStringLiteral("DATAPREVPISCOFINSCSLL")).data(QStringLiteral("DATAPGTOPISCOFINSCSLL"));
    // 1 open, 2 partly received, 3 received
    for (const char* situacao :
         {"SITUACAOISSQN", "SITUACAOIRRF", "SITUACAOIRPJ", "SITUACAOPIS", "SITUACAOCOFINS", "SITUACAOCSLL"})
        t.inteiroPequeno(QLatin1String(situacao)).obrigatoria().padrao(1);
    t.caractere(QStringLiteral("CONCILIADA"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .inteiroPequeno(QStringLiteral("CODIGOUSUARIO"))
        .dataHora(QStringLiteral("DATAHORALCTOFIS"))
        .obrigatoria()
        .inteiro(QStringLiteral("CODIGONATUREZARENDIMENTO"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CHAVELCTOFISSAI")});
});
}  // namespace
