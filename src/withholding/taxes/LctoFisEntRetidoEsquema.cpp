#include "framework/db/Esquema.h"
#include "withholding/taxes/RetidoEsquemaComum.h"

using namespace Qt::StringLiterals;

// The taxes withheld from a supplier's invoice: a document of its own, numbered per company, that
// may point at the fiscal entry it came from. The IRRF and the joint PIS/COFINS/CSLL assessments
// mark what they took in the APURADO* states.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    auto& t = esquema.tabela(u"LCTOFISENTRETIDO"_s);
    t.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroGrande(u"CHAVELCTOFISENTRETIDO"_s)
        .obrigatoria()
        .inteiro(u"CODIGOPESSOA"_s)
        .obrigatoria()
        .inteiroGrande(u"NUMERONF"_s)
        .obrigatoria()
        .texto(u"ESPECIENF"_s, 8)
        .obrigatoria()
        .texto(u"SERIENF"_s, 4)
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        .data(u"DATAEMISSAO"_s)
        .obrigatoria()
        .decimal(u"VALORCONTABIL"_s, 18, 2)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .inteiro(u"CODIGOCFOP"_s)
        .obrigatoria()
        .inteiroGrande(u"CHAVELCTOFISENT"_s);
    // "0" not assessed, "1" assessed, "2" assessed on its own; PIS/COFINS/CSLL also "3", partly.
    for (const char* apurado : {"APURADOIRPJ", "APURADOIRRF", "APURADOPISCOFINSCSLL"})
        t.caractere(QLatin1String(apurado), 1).obrigatoria().padrao(u"0"_s);
    const auto imposto = [&t](const char* sigla, bool codigo) {
        vorb::withheld_schema::colunasImposto(t, sigla, codigo);
    };
    imposto("INSS", false);
    imposto("ISSQN", false);
    imposto("IRPJ", true);
    imposto("IRRF", true);
    t.data(u"DATAIRRF"_s)
        .decimal(u"TOTALPISCOFINSCSLL"_s, 18, 2)
        .obrigatoria()
        .padrao(0)
        // 1: the withholding is assessed; 2: it only informs the DIRF.
        .inteiroPequeno(u"TIPORETPISCOFINSCSLL"_s)
        .obrigatoria()
        .padrao(1);
    imposto("PIS", true);
    imposto("COFINS", true);
    imposto("CSLL", true);
    t.data(u"DATAPGTOPISCOFINSCSLL"_s)
        .inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .texto(u"ADICIONALISS"_s, 50)
        .caractere(u"CONCILIADA"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .inteiroPequeno(u"CODIGOUSUARIO"_s)
        .dataHora(u"DATAHORALCTOFIS"_s)
        .obrigatoria()
        .inteiroPequeno(u"ORIGEMDADO"_s)
        .obrigatoria()
        .texto(u"CHAVEORIGEM"_s, 15)
        .inteiro(u"CODIGONATUREZARENDIMENTO"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVELCTOFISENTRETIDO"_s})
        .indice(u"IXLCTOFISENTRETIDOENT"_s, {u"CODIGOEMPRESA"_s, u"CHAVELCTOFISENT"_s});
});
}  // namespace
