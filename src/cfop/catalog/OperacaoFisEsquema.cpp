#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The catalogue of fiscal operations that gives every line of an assessment or statement its
// code, with its groups and the numbered sub-items of the LALUR; the tables that translate the
// codes of another system into this system's when documents are imported; and the rules of a
// nature for an operation.
namespace {

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"GRUOPERACAOFIS"_s)
        .inteiroPequeno(u"CODIGOGRUOPERACAOFIS"_s)
        .texto(u"DESCRGRUOPERACAOFIS"_s, 50)
        .obrigatoria()
        .texto(u"SIGLAESTADO"_s, 2)
        .inteiroPequeno(u"CODIGOMUNIC"_s)
        .chavePrimaria(QStringList{"CODIGOGRUOPERACAOFIS"});

    esquema.tabela(u"OPERACAOFIS"_s)
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .texto(u"DESCROPERACAOFIS"_s, 255)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOGRUOPERACAOFIS"_s)
        .obrigatoria()
        .caractere(u"LANCACFOP"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .caractere(u"LANCAOPECOMPL"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .caractere(u"LANCAOUTRAOPE"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .texto(u"CLASSIFOPERACAOFIS"_s, 30)
        .texto(u"CLASSIFDESCRI"_s, 300)
        .obrigatoria()
        .chavePrimaria(QStringList{"CODIGOOPERACAOFIS"})
        .chaveEstrangeira(u"FKOPERACAOFISGRUPO"_s, QStringList{"CODIGOGRUOPERACAOFIS"}, u"GRUOPERACAOFIS"_s);

    esquema.tabela(u"OPERACAOFISITEM"_s)
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .inteiroPequeno(u"CODIGOITEM"_s)
        .texto(u"DESCRITEM"_s, 150)
        .obrigatoria()
        .inteiroPequeno(u"OPERACAO"_s)
        .obrigatoria()
        .padrao(1)
        .chavePrimaria(QStringList{"CODIGOOPERACAOFIS", "CODIGOITEM"})
        .chaveEstrangeira(u"FKOPERACAOFISITEMOPERACAO"_s, QStringList{"CODIGOOPERACAOFIS"}, u"OPERACAOFIS"_s);

    esquema.tabela(u"CFOPRELAC"_s)
        .inteiro(u"CODIGOCFOPOUTRO"_s)
        .texto(u"DESCRCFOPOUTRO"_s, 100)
        .inteiro(u"CODIGOCFOP"_s)
        .obrigatoria()
        .chavePrimaria(QStringList{"CODIGOCFOPOUTRO"});

    esquema.tabela(u"OPERACAOFISRELAC"_s)
        .inteiroGrande(u"CODIGOOPERACAOFISOUTRO"_s)
        .texto(u"DESCROPERACAOFISOUTRO"_s, 100)
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .obrigatoria()
        .chavePrimaria(QStringList{"CODIGOOPERACAOFISOUTRO"})
        .chaveEstrangeira(u"FKOPERACAOFISRELACOPERACAO"_s, QStringList{"CODIGOOPERACAOFIS"},
                          u"OPERACAOFIS"_s);

    esquema.tabela(u"TABELARELACCFOP"_s)
        .inteiro(u"CODIGOTABRELACCFOP"_s)
        .texto(u"DESCRTABRELACCFOP"_s, 100)
        .obrigatoria()
        .chavePrimaria(QStringList{"CODIGOTABRELACCFOP"});

    esquema.tabela(u"TABELARELACCFOPDET"_s)
        .inteiro(u"CODIGOTABRELACCFOP"_s)
        .inteiro(u"CODIGOCFOPOUTRO"_s)
        .texto(u"DESCRCFOPOUTRO"_s, 100)
        .inteiro(u"CODIGOCFOP"_s)
        .obrigatoria()
        .chavePrimaria(QStringList{"CODIGOTABRELACCFOP", "CODIGOCFOPOUTRO"})
        .chaveEstrangeira(u"FKTABELARELACCFOPDETTABELA"_s, QStringList{"CODIGOTABRELACCFOP"},
                          u"TABELARELACCFOP"_s, {}, AcaoExclusao::Cascata);

    esquema.tabela(u"CFOPREGRA"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiro(u"CODIGOCFOP"_s)
        .inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .texto(u"REGRAOPERACAOFIS"_s, 100)
        .chavePrimaria(QStringList{"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOCFOP", "CODIGOOPERACAOFIS"})
        .chaveEstrangeira(u"FKCFOPREGRACFOP"_s, QStringList{"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOCFOP"},
                          u"CFOP"_s, {}, AcaoExclusao::Cascata)
        .chaveEstrangeira(u"FKCFOPREGRAOPERACAOFIS"_s, QStringList{"CODIGOOPERACAOFIS"}, u"OPERACAOFIS"_s);
});

}  // namespace
