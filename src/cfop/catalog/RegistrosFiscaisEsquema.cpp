#include "framework/db/Esquema.h"

// Small registers the books and statements look up: the printing authorisations of fiscal
// document forms (AIDF/AUPD) with the printing shops and SINTEGRA document types they name, the
// fiscal printers, and the initial stock of products per establishment.
namespace {

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("GRAFICA"))
        .inteiroPequeno(QStringLiteral("CODIGOGRAFICA"))
        .texto(QStringLiteral("NOMEGRAFICA"), 50)
        .obrigatoria()
        .texto(QStringLiteral("INSCRFEDERAL"), 18)
        .obrigatoria()
        .texto(QStringLiteral("SIGLAESTADO"), 2)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOMUNIC"))
        .obrigatoria()
        .texto(QStringLiteral("INSCRESTAD"), 25)
        .texto(QStringLiteral("INSCRMUNIC"), 25)
        .chavePrimaria(QStringList{"CODIGOGRAFICA"})
        .chaveEstrangeira(QStringLiteral("FKGRAFICAMUNICIPIO"), QStringList{"SIGLAESTADO", "CODIGOMUNIC"},
                          QStringLiteral("MUNICIPIO"));

    esquema.tabela(QStringLiteral("TIPODCTOSINTEGRA"))
        .inteiroPequeno(QStringLiteral("CODIGOTIPODCTOSINTEGRA"))
        .texto(QStringLiteral("DESCRTIPODCTOSINTEGRA"), 100)
        .obrigatoria()
        .chavePrimaria(QStringList{"CODIGOTIPODCTOSINTEGRA"});

    // SUBSERIEINTERNO is the sub-series, or "00" without one, so that the key never holds a null.
    esquema.tabela(QStringLiteral("AIDF"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .texto(QStringLiteral("ESPECIEDOCFISCAL"), 4)
        .texto(QStringLiteral("SERIEDOCFISCAL"), 3)
        .texto(QStringLiteral("SUBSERIEINTERNO"), 2)
        .texto(QStringLiteral("SUBSERIEDOCFISCAL"), 2)
        .data(QStringLiteral("DATAINICIOUTILDOCFISCAL"))
        .texto(QStringLiteral("NUMEROAIDF"), 40)
        .obrigatoria()
        .inteiro(QStringLiteral("NUMEROINICIALDOCFISCAL"))
        .obrigatoria()
        .inteiro(QStringLiteral("NUMEROFINALDOCFISCAL"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOGRAFICA"))
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("CODIGOTIPODCTOSINTEGRA"))
        .obrigatoria()
        .texto(QStringLiteral("OBSERVAIDF"), 100)
        .texto(QStringLiteral("CODIGODISPOSITIVO"), 2)
        .obrigatoria()
        .padrao(QStringLiteral("00"))
        .texto(QStringLiteral("CDMODELO"), 2)
        .obrigatoria()
        .padrao(QStringLiteral("01"))
        .chavePrimaria(QStringList{"CODIGOEMPRESA", "CODIGOESTAB", "ESPECIEDOCFISCAL", "SERIEDOCFISCAL",
                                   "SUBSERIEINTERNO", "DATAINICIOUTILDOCFISCAL"})
        .chaveEstrangeira(QStringLiteral("FKAIDFESTAB"), QStringList{"CODIGOEMPRESA", "CODIGOESTAB"},
                          QStringLiteral("ESTAB"), {}, AcaoExclusao::Cascata)
        .chaveEstrangeira(QStringLiteral("FKAIDFGRAFICA"), QStringList{"CODIGOGRAFICA"},
                          QStringLiteral("GRAFICA"))
        .chaveEstrangeira(QStringLiteral("FKAIDFTIPODCTOSINTEGRA"), QStringList{"CODIGOTIPODCTOSINTEGRA"},
                          QStringLiteral("TIPODCTOSINTEGRA"));

    esquema.tabela(QStringLiteral("IMPRESSORAFISCAL"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiroPequeno(QStringLiteral("CODIGOIMPRESSORAFISCAL"))
        .texto(QStringLiteral("DESCRIMPRESSORAFISCAL"), 50)
        .obrigatoria()
        .texto(QStringLiteral("NUMEROSERIE"), 21)
        .obrigatoria()
        .texto(QStringLiteral("TIPOIMPRESSORAFISCAL"), 2)
        .obrigatoria()
        .padrao(QStringLiteral("2D"))
        .inteiroPequeno(QStringLiteral("INCREMENTOREDUCAOZ"))
        .obrigatoria()
        .padrao(0)
        .caractere(QStringLiteral("DETALHAFORMAPGTO"), 1)
        .obrigatoria()
        .padrao(QStringLiteral("0"))
        .inteiro(QStringLiteral("NRCAIXA"))
        .texto(QStringLiteral("CDMODELO"), 2)
        .obrigatoria()
        .padrao(QStringLiteral("2D"))
        .chavePrimaria(QStringList{"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOIMPRESSORAFISCAL"})
        .chaveEstrangeira(QStringLiteral("FKIMPRESSORAFISCALESTAB"),
                          QStringList{"CODIGOEMPRESA", "CODIGOESTAB"}, QStringLiteral("ESTAB"), {},
                          AcaoExclusao::Cascata);

    esquema.tabela(QStringLiteral("PRODUTOESTOQUE"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .decimal(QStringLiteral("QTDEESTOQUEINICIAL"), 18, 6)
        .obrigatoria()
        .padrao(0)
        .chavePrimaria(QStringList{"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOPRODUTO"})
        .chaveEstrangeira(QStringLiteral("FKPRODUTOESTOQUEESTAB"),
                          QStringList{"CODIGOEMPRESA", "CODIGOESTAB"}, QStringLiteral("ESTAB"), {},
                          AcaoExclusao::Cascata)
        .chaveEstrangeira(QStringLiteral("FKPRODUTOESTOQUEPRODUTO"),
                          QStringList{"CODIGOEMPRESA", "CODIGOPRODUTO"}, QStringLiteral("PRODUTO"), {},
                          AcaoExclusao::Cascata);
});

}  // namespace
