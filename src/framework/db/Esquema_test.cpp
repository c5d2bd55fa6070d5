#include "framework/db/Esquema.h"

#include <gtest/gtest.h>

#include <QDate>
#include <functional>

#include "framework/core/Errors.h"
#include "framework/db/TipoCon.h"

using namespace Qt::StringLiterals;

namespace {

std::string text(const QStringList& lines) {
    return lines.join(u'\n').toStdString();
}

void pessoa(EsquemaBanco& esquema) {
    esquema.tabela(u"TSTPESSOA"_s)
        .inteiro(u"CODIGOPESSOA"_s)
        .texto(u"NOMEPESSOA"_s, 60)
        .chavePrimaria({u"CODIGOPESSOA"_s});
}

struct CasoInvalido {
    const char* nome;
    std::function<void(EsquemaBanco&)> declarar;
    const char* problema;  // a fragment of the expected message
};

class EsquemaInvalido : public ::testing::TestWithParam<CasoInvalido> {};

TEST_P(EsquemaInvalido, IsRefusedWithAMessageNamingTheFault) {
    EsquemaBanco esquema;
    pessoa(esquema);
    GetParam().declarar(esquema);
    const QStringList problems = esquema.validar();
    ASSERT_FALSE(problems.isEmpty());
    EXPECT_TRUE(problems.join(u'\n').contains(QString::fromUtf8(GetParam().problema))) << text(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EsquemaInvalido,
    ::testing::Values(
        CasoInvalido{"TableNameOver31",
                     [](EsquemaBanco& e) { e.tabela("TABELACOMNOMEMUITOLONGOPARAOFB32").inteiro("A"); },
                     "tem 32 caracteres; o Firebird aceita no máximo 31"},
        CasoInvalido{"PrimaryKeyNameOver31",
                     [](EsquemaBanco& e) {
                         e.tabela("TABELACOMTRINTACARACTERESXXXXX").inteiro("A").chavePrimaria({"A"});
                     },
                     "encurte o nome da tabela para até 29"},
        CasoInvalido{"ColumnNameWithAccent",
                     [](EsquemaBanco& e) { e.acrescentar("TSTPESSOA").texto("DESCRIÇÃO", 10); },
                     "use só letras sem acento"},
        CasoInvalido{"ReservedWordColumn",
                     [](EsquemaBanco& e) { e.acrescentar("TSTPESSOA").inteiro("VALUE"); },
                     "VALUE é uma palavra reservada"},
        CasoInvalido{"DecimalOverFirebirdPrecision",
                     [](EsquemaBanco& e) { e.acrescentar("TSTPESSOA").decimal("V", 19, 2); },
                     "decimal(19,2) inválido"},
        CasoInvalido{"TextWithoutSize", [](EsquemaBanco& e) { e.acrescentar("TSTPESSOA").texto("T", 0); },
                     "tamanho 0 fora do limite"},
        CasoInvalido{"TableDeclaredTwice", [](EsquemaBanco& e) { pessoa(e); },
                     "TSTPESSOA foi declarada mais de uma vez"},
        CasoInvalido{"AdditionToUndeclaredTable",
                     [](EsquemaBanco& e) { e.acrescentar("TSTNENHUMA").inteiro("A"); },
                     "tabela TSTNENHUMA, que não foi declarada"},
        CasoInvalido{"ColumnAddedTwice",
                     [](EsquemaBanco& e) { e.acrescentar("TSTPESSOA").inteiro("NOMEPESSOA"); },
                     "TSTPESSOA.NOMEPESSOA foi declarada mais de uma vez"},
        CasoInvalido{"KeyChangedByAnotherUnit",
                     [](EsquemaBanco& e) { e.acrescentar("TSTPESSOA").inteiro("B").chavePrimaria({"B"}); },
                     "só pode ser declarada pela unidade dona"},
        CasoInvalido{"ForeignKeyToUndeclaredTable",
                     [](EsquemaBanco& e) {
                         e.tabela("TSTFILHO").inteiro("A").chaveEstrangeira("FKTSTFILHOX", {"A"}, "TSTX");
                     },
                     "refere a tabela TSTX, que não foi declarada"},
        CasoInvalido{"ForeignKeyNotToThePrimaryKey",
                     [](EsquemaBanco& e) {
                         e.tabela("TSTFILHO")
                             .texto("N", 60)
                             .chaveEstrangeira("FKTSTFILHON", {"N"}, "TSTPESSOA", {"NOMEPESSOA"});
                     },
                     "deve referir a chave primária de TSTPESSOA"},
        CasoInvalido{"IndexOnUnknownColumn",
                     [](EsquemaBanco& e) { e.acrescentar("TSTPESSOA").indice("IXTSTPESSOA", {"X"}); },
                     "usa a coluna X, que a tabela TSTPESSOA não tem"},
        CasoInvalido{"IndexNamedLikeATable",
                     [](EsquemaBanco& e) { e.acrescentar("TSTPESSOA").indice("TSTPESSOA", {"NOMEPESSOA"}); },
                     "O nome TSTPESSOA é usado por"},
        CasoInvalido{"DefaultLongerThanTheColumn",
                     [](EsquemaBanco& e) { e.acrescentar("TSTPESSOA").caractere("UF", 2).padrao("SPX"); },
                     "tem mais de 2 caracteres"},
        CasoInvalido{"DefaultNotANumber",
                     [](EsquemaBanco& e) { e.acrescentar("TSTPESSOA").inteiro("N").padrao("um"); },
                     "deve ser um número inteiro"},
        CasoInvalido{"ModifierWithoutColumn",
                     [](EsquemaBanco& e) { e.tabela("TSTVAZIA").obrigatoria().inteiro("A"); },
                     "obrigatoria() sem uma coluna antes"},
        CasoInvalido{"ReferenceDataWithoutKey",
                     [](EsquemaBanco& e) {
                         e.tabela("TSTSEMCHAVE").inteiro("A");
                         e.dadosReferencia("TSTSEMCHAVE", ":/x/data/TSTSEMCHAVE.csv");
                     },
                     "precisa de chave primária"},
        CasoInvalido{
            "RowOverFirebirdLimit",
            [](EsquemaBanco& e) { e.tabela("TSTLARGA").texto("A", 8000).texto("B", 8000).texto("C", 8000); },
            "limite de 65535 bytes por registro"}),
    [](const ::testing::TestParamInfo<CasoInvalido>& info) { return info.param.nome; });

TEST(Esquema, AdditionsFromOtherUnitsMergeInAnyOrderAndKeyColumnsBecomeRequired) {
    auto declareBase = [](EsquemaBanco& e) {
        e.tabela(u"tstcfop"_s)
            .inteiro(u"codigocfop"_s)
            .texto(u"DESCRCFOP"_s, 100)
            .chavePrimaria({u"CODIGOCFOP"_s});
    };
    auto addFlags = [](EsquemaBanco& e) { e.acrescentar(u"TSTCFOP"_s).flag(u"ATIVO"_s).padrao(true); };
    auto addValue = [](EsquemaBanco& e) {
        e.acrescentar(u"TstCfop"_s).decimal(u"ALIQ"_s, 5, 2).indice(u"IXTSTCFOPALIQ"_s, {u"ALIQ"_s});
    };
    EsquemaBanco first, second;
    addFlags(first);
    declareBase(first);
    addValue(first);
    addValue(second);
    declareBase(second);
    addFlags(second);

    EXPECT_TRUE(first.validar().isEmpty()) << text(first.validar());
    const std::optional<DefinicaoTabela> cfop = first.definicao(u"TSTCFOP"_s);
    ASSERT_TRUE(cfop.has_value());
    ASSERT_EQ(cfop->colunas().size(), 4u);
    EXPECT_EQ(cfop->colunas().front().nome, u"CODIGOCFOP"_s);
    EXPECT_TRUE(cfop->procurarColuna(u"CodigoCfop"_s)->obrigatoria);
    EXPECT_EQ(cfop->procurarColuna(u"ATIVO"_s)->literalPadrao(), u"'1'"_s);
    EXPECT_EQ(cfop->indices().size(), 1u);
    EXPECT_EQ(first.textoCanonico(), second.textoCanonico());

    EsquemaBanco changed;
    declareBase(changed);
    addFlags(changed);
    EXPECT_NE(first.textoCanonico(), changed.textoCanonico());
}

TEST(Esquema, ATaxReferenceIsACodeAndASmallVariation) {
    EsquemaBanco esquema;
    esquema.tabela(u"TSTOPCAO"_s)
        .inteiro(u"CODIGOEMPRESA"_s)
        .impostoEVariacao()
        .impostoEVariacao(u"FCP"_s)
        .obrigatoria()
        .padrao(0)
        .chavePrimaria({u"CODIGOEMPRESA"_s});
    const std::optional<DefinicaoTabela> opcao = esquema.definicao(u"TSTOPCAO"_s);
    ASSERT_TRUE(opcao.has_value());
    QStringList nomes;
    for (const DefinicaoColuna& coluna : opcao->colunas()) nomes << coluna.nome;
    EXPECT_EQ(nomes, (QStringList{u"CODIGOEMPRESA"_s, u"CODIGOIMPOSTO"_s, u"VARIACAOIMPOSTO"_s,
                                  u"CODIGOIMPOSTOFCP"_s, u"VARIACAOIMPOSTOFCP"_s}));
    EXPECT_EQ(opcao->procurarColuna(u"CODIGOIMPOSTOFCP"_s)->tipo, TipoCampo::Integer);
    EXPECT_EQ(opcao->procurarColuna(u"VARIACAOIMPOSTOFCP"_s)->tipo, TipoCampo::SmallInt);
    EXPECT_FALSE(opcao->procurarColuna(u"CODIGOIMPOSTOFCP"_s)->obrigatoria);
    EXPECT_TRUE(opcao->procurarColuna(u"VARIACAOIMPOSTOFCP"_s)->obrigatoria);
}

TEST(Esquema, TypesAndDefaultsAreWrittenForEachEngine) {
    DefinicaoTabela tabela(u"TSTTIPOS"_s);
    tabela.memo(u"OBS"_s)
        .decimal(u"VALOR"_s, 18, 2)
        .padrao(u"0.5"_s)
        .texto(u"NOME"_s, 20)
        .padrao(u"d'água"_s)
        .data(u"DATA"_s)
        .padrao(QDate(2024, 2, 29))
        .flutuante(u"FATOR"_s)
        .decimal(u"PEQUENO"_s, 5, 2)
        .padrao(u"1234.5"_s);
    const auto& c = tabela.colunas();
    EXPECT_EQ(c[0].tipoSql(TipoCon::Firebird), u"BLOB SUB_TYPE TEXT"_s);
    EXPECT_EQ(c[0].tipoSql(TipoCon::PostgreSql), u"TEXT"_s);
    EXPECT_EQ(c[1].tipoSql(TipoCon::PostgreSql), u"NUMERIC(18,2)"_s);
    EXPECT_EQ(c[1].literalPadrao(), u"0.5"_s);
    EXPECT_EQ(c[2].literalPadrao(), u"'d''água'"_s);
    EXPECT_EQ(c[3].literalPadrao(), u"'2024-02-29'"_s);
    EXPECT_EQ(c[4].tipoSql(TipoCon::Firebird), u"DOUBLE PRECISION"_s);
    EXPECT_THROW(c[5].literalPadrao(), EnError);  // 4 integer digits do not fit NUMERIC(5,2)
}

}  // namespace
