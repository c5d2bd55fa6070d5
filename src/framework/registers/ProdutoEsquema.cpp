#include "framework/db/Esquema.h"

// The products of each company and their groups. REFERENPRODUTO is the company's own code for a
// product (typed in its place where the company works by references); REFERDESCRPRODUTO, kept by
// the register, joins reference and description for the lookups. The DACON, credit and debit
// columns are the PIS/COFINS defaults of the product; BASESUBSTTRIBUTARIA and
// VALORSUBSTTRIBUTARIA hold formulas for the ICMS ST of its items.
namespace {
const RegistroEsquema registro([](EsquemaBanco& esquema) {
    esquema.tabela(QStringLiteral("GRUPOPRODUTO"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiro(QStringLiteral("CODIGOGRUPOPRODUTO"))
        .texto(QStringLiteral("DESCRGRUPOPRODUTO"), 60)
        .obrigatoria()
        .inteiroPequeno(QStringLiteral("TIPOGRUPOPRODUTOSINCO"))
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOGRUPOPRODUTO")})
        .chaveEstrangeira(QStringLiteral("FKGRUPOPRODUTOEMPRESA"), {QStringLiteral("CODIGOEMPRESA")},
                          QStringLiteral("EMPRESA"));

    esquema.tabela(QStringLiteral("PRODUTO"))
        .inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .texto(QStringLiteral("DESCRPRODUTO"), 120)
        .obrigatoria()
        .texto(QStringLiteral("REFERENPRODUTO"), 60)
        .texto(QStringLiteral("REFERDESCRPRODUTO"), 190)
        .inteiro(QStringLiteral("CODIGOGRUPOPRODUTO"))
        .texto(QStringLiteral("UNIDADEMEDIDA"), 10)
        .texto(QStringLiteral("CODIGONCM"), 8)
        .texto(QStringLiteral("CODIGOCEST"), 7)
        .texto(QStringLiteral("CODBARRA"), 14)
        .inteiroPequeno(QStringLiteral("DACONTIPORECEITA"))
        .decimal(QStringLiteral("DACONALIQPISENT"), 7, 4)
        .decimal(QStringLiteral("DACONALIQCOFINSENT"), 7, 4)
        .decimal(QStringLiteral("DACONALIQPISSAI"), 7, 4)
        .decimal(QStringLiteral("DACONALIQCOFINSSAI"), 7, 4)
        .texto(QStringLiteral("TIPOCREDITO"), 3)
        .texto(QStringLiteral("TIPOCREDITOCOFINS"), 3)
        .texto(QStringLiteral("TIPODEBITO"), 3)
        .texto(QStringLiteral("TIPODEBITOCOFINS"), 3)
        .texto(QStringLiteral("CONTACTBEFDDES"), 30)
        .texto(QStringLiteral("CONTACTBEFDREC"), 30)
        .texto(QStringLiteral("BASESUBSTTRIBUTARIA"), 500)
        .texto(QStringLiteral("VALORSUBSTTRIBUTARIA"), 500)
        .chavePrimaria({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOPRODUTO")})
        .indice(QStringLiteral("IXPRODUTODESCR"), {QStringLiteral("DESCRPRODUTO")})
        .indice(QStringLiteral("IXPRODUTOREFEREN"),
                {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("REFERENPRODUTO")})
        .chaveEstrangeira(QStringLiteral("FKPRODUTOEMPRESA"), {QStringLiteral("CODIGOEMPRESA")},
                          QStringLiteral("EMPRESA"))
        .chaveEstrangeira(QStringLiteral("FKPRODUTOGRUPOPRODUTO"),
                          {QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOGRUPOPRODUTO")},
                          QStringLiteral("GRUPOPRODUTO"));
});
}  // namespace
