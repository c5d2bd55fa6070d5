#include "framework/db/Esquema.h"
#include "withholding/taxes/RetidoEsquemaComum.h"

using namespace Qt::StringLiterals;

// The taxes a customer withheld on an exit document, at most one row per document, with the
// expected and actual receipt of each tax; the receipts themselves are rows of their own.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    auto& t = esquema.tabela(u"LCTOFISSAIRETIDO"_s);
    t.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroGrande(u"CHAVELCTOFISSAI"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .obrigatoria()
        .data(u"DATALCTOFIS"_s)
        .obrigatoria()
        // the kind of paying body that withheld, as the DACON groups it
        .inteiroPequeno(u"TIPORETENCAO"_s)
        .obrigatoria()
        .padrao(3);
    const auto imposto = [&t](const char* sigla, bool codigo) {
        vorb::withheld_schema::colunasImposto(t, sigla, codigo);
    };
    imposto("INSS", false);
    imposto("ISSQN", false);
    t.data(u"DATAPREVISSQN"_s).data(u"DATAPGTOISSQN"_s);
    imposto("IRPJ", true);
    imposto("IRRF", true);
    t.data(u"DATAPREVIRRFIRPJ"_s)
        .data(u"DATAPGTOIRRFIRPJ"_s)
        .decimal(u"TOTALPISCOFINSCSLL"_s, 18, 2)
        .obrigatoria()
        .padrao(0);
    imposto("PIS", true);
    imposto("COFINS", true);
    imposto("CSLL", true);
    t.data(u"DATAPREVPISCOFINSCSLL"_s).data(u"DATAPGTOPISCOFINSCSLL"_s);
    // 1 open, 2 partly received, 3 received
    for (const char* situacao :
         {"SITUACAOISSQN", "SITUACAOIRRF", "SITUACAOIRPJ", "SITUACAOPIS", "SITUACAOCOFINS", "SITUACAOCSLL"})
        t.inteiroPequeno(QLatin1String(situacao)).obrigatoria().padrao(1);
    t.caractere(u"CONCILIADA"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .inteiroPequeno(u"CODIGOUSUARIO"_s)
        .dataHora(u"DATAHORALCTOFIS"_s)
        .obrigatoria()
        .inteiro(u"CODIGONATUREZARENDIMENTO"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CHAVELCTOFISSAI"_s});
});
}  // namespace
