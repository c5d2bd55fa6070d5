#include "framework/db/Esquema.h"

using namespace Qt::StringLiterals;

// The products of each company and their groups. REFERENPRODUTO is the company's own code for a
// product (typed in its place where the company works by references); REFERDESCRPRODUTO, kept by
// the register, joins reference and description for the lookups. The DACON, credit and debit
// columns are the PIS/COFINS defaults of the product; BASESUBSTTRIBUTARIA and
// VALORSUBSTTRIBUTARIA hold formulas for the ICMS ST of its items.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(u"GRUPOPRODUTO"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiro(u"CODIGOGRUPOPRODUTO"_s)
        .texto(u"DESCRGRUPOPRODUTO"_s, 60)
        .obrigatoria()
        .inteiroPequeno(u"TIPOGRUPOPRODUTOSINCO"_s)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOGRUPOPRODUTO"_s})
        .chaveEstrangeira(u"FKGRUPOPRODUTOEMPRESA"_s, {u"CODIGOEMPRESA"_s}, u"EMPRESA"_s);

    esquema.tabela(u"PRODUTO"_s)
        .inteiroPequeno(u"CODIGOEMPRESA"_s)
        .inteiroGrande(u"CODIGOPRODUTO"_s)
        .texto(u"DESCRPRODUTO"_s, 120)
        .obrigatoria()
        .texto(u"REFERENPRODUTO"_s, 60)
        .texto(u"REFERDESCRPRODUTO"_s, 190)
        .inteiro(u"CODIGOGRUPOPRODUTO"_s)
        .texto(u"UNIDADEMEDIDA"_s, 10)
        .texto(u"CODIGONCM"_s, 8)
        .texto(u"CODIGOCEST"_s, 7)
        .texto(u"CODBARRA"_s, 14)
        .inteiroPequeno(u"DACONTIPORECEITA"_s)
        .decimal(u"DACONALIQPISENT"_s, 7, 4)
        .decimal(u"DACONALIQCOFINSENT"_s, 7, 4)
        .decimal(u"DACONALIQPISSAI"_s, 7, 4)
        .decimal(u"DACONALIQCOFINSSAI"_s, 7, 4)
        .texto(u"TIPOCREDITO"_s, 3)
        .texto(u"TIPOCREDITOCOFINS"_s, 3)
        .texto(u"TIPODEBITO"_s, 3)
        .texto(u"TIPODEBITOCOFINS"_s, 3)
        .texto(u"CONTACTBEFDDES"_s, 30)
        .texto(u"CONTACTBEFDREC"_s, 30)
        .texto(u"BASESUBSTTRIBUTARIA"_s, 500)
        .texto(u"VALORSUBSTTRIBUTARIA"_s, 500)
        .chavePrimaria({u"CODIGOEMPRESA"_s, u"CODIGOPRODUTO"_s})
        .indice(u"IXPRODUTODESCR"_s, {u"DESCRPRODUTO"_s})
        .indice(u"IXPRODUTOREFEREN"_s, {u"CODIGOEMPRESA"_s, u"REFERENPRODUTO"_s})
        .chaveEstrangeira(u"FKPRODUTOEMPRESA"_s, {u"CODIGOEMPRESA"_s}, u"EMPRESA"_s)
        .chaveEstrangeira(u"FKPRODUTOGRUPOPRODUTO"_s, {u"CODIGOEMPRESA"_s, u"CODIGOGRUPOPRODUTO"_s},
                          u"GRUPOPRODUTO"_s);
});
}  // namespace
