#include "framework/db/Esquema.h"

// The catalogue of fiscal operations that gives every line of an assessment or statement its
// code, with its groups and the numbered sub-items of the LALUR; the tables that translate the
// codes of another system into this system's when documents are imported; and the rules of a
// nature for an operation.
namespace {

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("GRUOPERACAOFIS"))
        .inteiroPequeno(QStringLiteral("CODIGOGRUOPERACAOFIS"))
        .texto(QStringLiteral("DESCRGRUOPERACAOFIS"), 50)
        .obrigatoria()
        .texto(QStringLiteral("SIGLAESTADO"), 2)
        .inteiroPequeno(QStringLiteral("CODIGOMUNIC"))
        .chavePrimaria(QStringList{"CODIGOGRUOPERACAOFIS"});

    esquema.tabela(QStringLiteral("OPERACAOFIS"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .texto(QStringLiteral("DESCROPERACAOFIS"), 255)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOGRUOPERACAOFIS"))
        .obrigatoria()
        .caractere(QStringLiteral("LANCACFOP"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("LANCAOPECOMPL"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .caractere(QStringLiteral("LANCAOUTRAOPE"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .texto(QStringLiteral("CLASSIFOPERACAOFIS"), 30)
        .texto(QStringLiteral("CLASSIFDESCRI"), 300)
        .obrigatoria()
        .chavePrimaria(QStringList{"CODIGOOPERACAOFIS"})
        .chaveEstrangeira(QStringLiteral("FKOPERACAOFISGRUPO"), QStringList{"CODIGOGRUOPERACAOFIS"},
                          QStringLiteral("GRUOPERACAOFIS"));

    esquema.tabela(QStringLiteral("OPERACAOFISITEM"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .inteiroPequeno(QStringLiteral("CODIGOITEM"))
        .texto(QStringLiteral("DESCRITEM"), 150)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("OPERACAO"))
        .obrigatoria()
        .padrao(1)
        .chavePrimaria(QStringList{"CODIGOOPERACAOFIS", "CODIGOITEM"})
        .chaveEstrangeira(QStringLiteral("FKOPERACAOFISITEMOPERACAO"), QStringList{"CODIGOOPERACAOFIS"},
                          QStringLiteral("OPERACAOFIS"));

    esquema.tabela(QStringLiteral("CFOPRELAC"))
        .inteiro(QStringLiteral("CODIGOCFOPOUTRO"))
        .texto(QStringLiteral("DESCRCFOPOUTRO"), 100)
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .obrigatoria()
        .chavePrimaria(QStringList{"CODIGOCFOPOUTRO"});

    esquema.tabela(QStringLiteral("OPERACAOFISRELAC"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFISOUTRO"))
        .texto(QStringLiteral("DESCROPERACAOFISOUTRO"), 100)
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .obrigatoria()
        .chavePrimaria(QStringList{"CODIGOOPERACAOFISOUTRO"})
        .chaveEstrangeira(QStringLiteral("FKOPERACAOFISRELACOPERACAO"), QStringList{"CODIGOOPERACAOFIS"},
                          QStringLiteral("OPERACAOFIS"));

    esquema.tabela(QStringLiteral("TABELARELACCFOP"))
        .inteiro(QStringLiteral("CODIGOTABRELACCFOP"))
        .texto(QStringLiteral("DESCRTABRELACCFOP"), 100)
        .obrigatoria()
        .chavePrimaria(QStringList{"CODIGOTABRELACCFOP"});

    esquema.tabela(QStringLiteral("TABELARELACCFOPDET"))
        .inteiro(QStringLiteral("CODIGOTABRELACCFOP"))
        .inteiro(QStringLiteral("CODIGOCFOPOUTRO"))
        .texto(QStringLiteral("DESCRCFOPOUTRO"), 100)
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .obrigatoria()
        .chavePrimaria(QStringList{"CODIGOTABRELACCFOP", "CODIGOCFOPOUTRO"})
        .chaveEstrangeira(QStringLiteral("FKTABELARELACCFOPDETTABELA"), QStringList{"CODIGOTABRELACCFOP"},
                          QStringLiteral("TABELARELACCFOP"), {}, AcaoExclusao::Cascata);

    esquema.tabela(QStringLiteral("CFOPREGRA"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiro(QStringLiteral("CODIGOCFOP"))
        .inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .texto(QStringLiteral("REGRAOPERACAOFIS"), 100)
        .chavePrimaria(QStringList{"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOCFOP", "CODIGOOPERACAOFIS"})
        .chaveEstrangeira(QStringLiteral("FKCFOPREGRACFOP"),
                          QStringList{"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOCFOP"}, QStringLiteral("CFOP"),
                          {}, AcaoExclusao::Cascata)
        .chaveEstrangeira(QStringLiteral("FKCFOPREGRAOPERACAOFIS"), QStringList{"CODIGOOPERACAOFIS"},
                          QStringLiteral("OPERACAOFIS"));
});

}  // namespace
