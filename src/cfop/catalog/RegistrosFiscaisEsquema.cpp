#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// Small registers the books and statements look up: the printing authorisations of fiscal
// document forms (AIDF/AUPD) with the printing shops and SINTEGRA document types they name, the
// fiscal printers, and the initial stock of products per establishment.
namespace {

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"GRAFICA"_s)
        .inteiroPequeno(u"CODIGOGRAFICA"_s)
        .texto(u"NOMEGRAFICA"_s, 50)
        .obrigatoria()
        .texto(u"INSCRFEDERAL"_s, 18)
        .obrigatoria()
        .texto(u"SIGLAESTADO"_s, 2)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOMUNIC"_s)
        .obrigatoria()
        .texto(u"INSCRESTAD"_s, 25)
        .texto(u"INSCRMUNIC"_s, 25)
        .chavePrimaria(QStringList{"CODIGOGRAFICA"})
        .chaveEstrangeira(u"FKGRAFICAMUNICIPIO"_s, QStringList{"SIGLAESTADO", "CODIGOMUNIC"}, u"MUNICIPIO"_s);

    esquema.tabela(u"TIPODCTOSINTEGRA"_s)
        .inteiroPequeno(u"CODIGOTIPODCTOSINTEGRA"_s)
        .texto(u"DESCRTIPODCTOSINTEGRA"_s, 100)
        .obrigatoria()
        .chavePrimaria(QStringList{"CODIGOTIPODCTOSINTEGRA"});

    // SUBSERIEINTERNO is the sub-series, or "00" without one, so that the key never holds a null.
    esquema.tabela(u"AIDF"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .texto(u"ESPECIEDOCFISCAL"_s, 4)
        .texto(u"SERIEDOCFISCAL"_s, 3)
        .texto(u"SUBSERIEINTERNO"_s, 2)
        .texto(u"SUBSERIEDOCFISCAL"_s, 2)
        .data(u"DATAINICIOUTILDOCFISCAL"_s)
        .texto(u"NUMEROAIDF"_s, 40)
        .obrigatoria()
        .inteiro(u"NUMEROINICIALDOCFISCAL"_s)
        .obrigatoria()
        .inteiro(u"NUMEROFINALDOCFISCAL"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOGRAFICA"_s)
        .obrigatoria()
        .inteiroPequeno(u"CODIGOTIPODCTOSINTEGRA"_s)
        .obrigatoria()
        .texto(u"OBSERVAIDF"_s, 100)
        .texto(u"CODIGODISPOSITIVO"_s, 2)
        .obrigatoria()
        .padrao(u"00"_s)
        .texto(u"CDMODELO"_s, 2)
        .obrigatoria()
        .padrao(u"01"_s)
        .chavePrimaria(QStringList{"CODIGOEMPRESA", "CODIGOESTAB", "ESPECIEDOCFISCAL", "SERIEDOCFISCAL",
                                   "SUBSERIEINTERNO", "DATAINICIOUTILDOCFISCAL"})
        .chaveEstrangeira(u"FKAIDFESTAB"_s, QStringList{"CODIGOEMPRESA", "CODIGOESTAB"}, u"ESTAB"_s, {},
                          AcaoExclusao::Cascata)
        .chaveEstrangeira(u"FKAIDFGRAFICA"_s, QStringList{"CODIGOGRAFICA"}, u"GRAFICA"_s)
        .chaveEstrangeira(u"FKAIDFTIPODCTOSINTEGRA"_s, QStringList{"CODIGOTIPODCTOSINTEGRA"},
                          u"TIPODCTOSINTEGRA"_s);

    esquema.tabela(u"IMPRESSORAFISCAL"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiroPequeno(u"CODIGOIMPRESSORAFISCAL"_s)
        .texto(u"DESCRIMPRESSORAFISCAL"_s, 50)
        .obrigatoria()
        .texto(u"NUMEROSERIE"_s, 21)
        .obrigatoria()
        .texto(u"TIPOIMPRESSORAFISCAL"_s, 2)
        .obrigatoria()
        .padrao(u"2D"_s)
        .inteiroPequeno(u"INCREMENTOREDUCAOZ"_s)
        .obrigatoria()
        .padrao(0)
        .caractere(u"DETALHAFORMAPGTO"_s, 1)
        .obrigatoria()
        .padrao(u"0"_s)
        .inteiro(u"NRCAIXA"_s)
        .texto(u"CDMODELO"_s, 2)
        .obrigatoria()
        .padrao(u"2D"_s)
        .chavePrimaria(QStringList{"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOIMPRESSORAFISCAL"})
        .chaveEstrangeira(u"FKIMPRESSORAFISCALESTAB"_s, QStringList{"CODIGOEMPRESA", "CODIGOESTAB"},
                          u"ESTAB"_s, {}, AcaoExclusao::Cascata);

    esquema.tabela(u"PRODUTOESTOQUE"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroPequeno(u"CODIGOESTAB"_s)
        .inteiroGrande(u"CODIGOPRODUTO"_s)
        .decimal(u"QTDEESTOQUEINICIAL"_s, 18, 6)
        .obrigatoria()
        .padrao(0)
        .chavePrimaria(QStringList{"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOPRODUTO"})
        .chaveEstrangeira(u"FKPRODUTOESTOQUEESTAB"_s, QStringList{"CODIGOEMPRESA", "CODIGOESTAB"}, u"ESTAB"_s,
                          {}, AcaoExclusao::Cascata)
        .chaveEstrangeira(u"FKPRODUTOESTOQUEPRODUTO"_s, QStringList{"CODIGOEMPRESA", "CODIGOPRODUTO"},
                          u"PRODUTO"_s, {}, AcaoExclusao::Cascata);
});

}  // namespace
