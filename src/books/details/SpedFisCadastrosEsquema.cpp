#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The master data the SPED EFD ICMS/IPI file reads beside the documents:
// - SPEDFIS0175: the history of changes of a person (register 0175), for every company;
// - UNIDMEDIDANOME: the names of the company's units of measure (0190);
// - SPEDFIS0205: the history of changes of a product (0205);
// - SPEDFIS0220: the conversion factors of a product's units (0220);
// - SPEDFIS0450: the complementary-information codes of documents (0450), listed by code;
// - SPEDFIS0460: the observation codes of fiscal entries (0460), listed by code.
namespace {

const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"SPEDFIS0175"_s)
        .inteiro(u"CODIGOPESSOA"_s)
        .obrigatoria()
        .data(u"DATAALTER"_s)
        .obrigatoria()
        .inteiro(u"NUMCAMPO"_s)
        .obrigatoria()
        .texto(u"VLRANTERIOR"_s, 100)
        .chavePrimaria({u"CODIGOPESSOA"_s, u"DATAALTER"_s, u"NUMCAMPO"_s});
    esquema.tabela(u"UNIDMEDIDANOME"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .texto(u"CODIGOUN"_s, 10)
        .obrigatoria()
        .texto(u"NOMEUN"_s, 100)
        .obrigatoria()
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOUN"_s});
    esquema.tabela(u"SPEDFIS0205"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOPRODUTO"_s)
        .obrigatoria()
        .data(u"DATAINI"_s)
        .data(u"DATAALTER"_s)
        .obrigatoria()
        .inteiro(u"NUMCAMPO"_s)
        .obrigatoria()
        .texto(u"VLRANTERIOR"_s, 120)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOPRODUTO"_s, u"DATAALTER"_s, u"NUMCAMPO"_s});
    esquema.tabela(u"SPEDFIS0220"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .inteiroGrande(u"CODIGOPRODUTO"_s)
        .obrigatoria()
        .texto(u"CODIGOUN"_s, 10)
        .obrigatoria()
        .decimal(u"FATOR"_s, 18, 6)
        .texto(u"CODIGOBARRAS"_s, 100)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOPRODUTO"_s, u"CODIGOUN"_s});
    esquema.tabela(u"SPEDFIS0450"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .texto(u"CODIGOINFCOMPL"_s, 6)
        .obrigatoria()
        .texto(u"DESCRINFCOMPL"_s, 300)
        .obrigatoria()
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOINFCOMPL"_s})
        .indice(u"SPEDFIS0450CODIGO"_s, {u"CODIGOINFCOMPL"_s});
    esquema.tabela(u"SPEDFIS0460"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .obrigatoria()
        .texto(u"CODIGOOBS"_s, 6)
        .obrigatoria()
        .texto(u"DESCROBS"_s, 300)
        .obrigatoria()
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOOBS"_s})
        .indice(u"SPEDFIS0460CODIGO"_s, {u"CODIGOOBS"_s});
});

}  // namespace
