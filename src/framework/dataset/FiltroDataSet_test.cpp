#include "framework/dataset/FiltroDataSet.h"

#include <gtest/gtest.h>

#include <QDate>

#include "framework/core/Errors.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlLiteral.h"

using namespace Qt::StringLiterals;

namespace {

using Nutil::ValorParaFiltro;

// Five rows with every kind of value, and some nulls.
std::unique_ptr<TnClientDataSet> dados() {
    auto ds = std::make_unique<TnClientDataSet>(u"cdsFiltro"_s);
    ds->AddField("CODIGO", ftInteger);
    ds->AddField("NOME", ftString, 30);
    ds->AddBcdField("VALOR", 15, 2);
    ds->AddField("TAXA", ftFloat);
    ds->AddField("DATA", ftDate);
    ds->AddField("MOMENTO", ftTimeStamp);
    ds->AddField("ATIVO", ftBoolean);
    ds->AddField("FLAG", ftString, 1);
    ds->AddField("GRANDE", ftLargeint);
    ds->AddField("QUANTIA", ftCurrency);
    ds->AddField("GRUPOTABSPED", ftString, 20);
    ds->CreateDataSet();
    const QVariant nulo;
    ds->LoadFromRows({
        {1, "Ana", "10.50", 0.1, QDate(2024, 1, 31), QDateTime(QDate(2024, 1, 31), QTime(13, 5, 9)), true,
         "1", 5000000000LL, "1.5", "4.3.05.01"},
        {2, "Bruno", "0", 2.5, QDate(2024, 2, 1), nulo, false, "0", 1, "0", "4.3.08"},
        {3, "O'Brien", nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo},
        {4, "ana maria", "100", 12.75, QDate(2023, 12, 31), QDateTime(QDate(2023, 12, 31), QTime(0, 0)), true,
         "1", -7, "100", "4.3.10.2"},
        {5, "", "-5.25", -1.0, QDate(2024, 1, 15), nulo, false, "0", 0, "-5.25", "4.3.050"},
    });
    return ds;
}

QList<int> filtrar(TnClientDataSet& ds, const QString& filtro, TFilterOptions opcoes = {}) {
    ds.SetFilterOptions(opcoes);
    ds.SetFilter(filtro);
    ds.SetFiltered(true);
    QList<int> codigos;
    for (ds.First(); !ds.Eof(); ds.Next()) codigos.append(ds.FieldByName("CODIGO").AsInteger());
    ds.SetFiltered(false);
    return codigos;
}

struct Caso {
    QString filtro;
    QList<int> codigos;
    TFilterOptions opcoes = {};
};

}  // namespace

TEST(FiltroDataSetCases, TextsAsTheLiteralHelpersWriteThem) {
    auto ds = dados();
    const QDate inicio(2024, 1, 1);
    const QDate fim(2024, 1, 31);
    const std::vector<Caso> casos = {
        {ValorParaFiltro("CODIGO", "=", 2), {2}},
        {ValorParaFiltro("NOME", "=", u"O'Brien"_s), {3}},
        {Nutilfiltro_u::FiltroIgual("NOME", u"Ana"_s, false), {1}},
        {ValorParaFiltro("DATA", "=", QDate(2024, 1, 31)), {1}},
        {ValorParaFiltro("DATA", "=", QVariant()), {3}},
        {ValorParaFiltro("DATA", "<>", QVariant()), {1, 2, 4, 5}},
        {ValorParaFiltro("DATA", "<>", QDate(2024, 1, 31)), {2, 4, 5}},  // null is not different
        {Nutilfiltro_u::FiltroEntre("DATA", inicio, fim, false), {1, 5}},
        {Nutilfiltro_u::FiltroMaiorIgual("DATA", inicio, false) + u" and "_s +
             Nutilfiltro_u::FiltroMenor("DATA", fim, false),
         {5}},
        {ValorParaFiltro("MOMENTO", "=", QDateTime(QDate(2024, 1, 31), QTime(13, 5, 9))), {1}},
        {ValorParaFiltro("MOMENTO", ">", QDate(2024, 1, 1)), {1}},
        {ValorParaFiltro("VALOR", ">", QVariant::fromValue(Bcd::fromString(u"10.5"))), {4}},
        {ValorParaFiltro("VALOR", ">=", 10.5), {1, 4}},
        {ValorParaFiltro("VALOR", "<", 0), {5}},
        {u"VALOR = -5.25"_s, {5}},
        {ValorParaFiltro("TAXA", "<", 0.1 + 0.2), {1, 5}},
        {ValorParaFiltro("TAXA", "=", 0.1), {1}},
        {ValorParaFiltro("QUANTIA", "=", QVariant::fromValue(Currency::fromString(u"1.5"))), {1}},
        {ValorParaFiltro("GRANDE", ">", 4000000000LL), {1}},
        {ValorParaFiltro("ATIVO", "=", true), {1, 4}},
        {ValorParaFiltro("FLAG", "=", true), {1, 4}},
        {u"ATIVO"_s, {1, 4}},
        {u"not ATIVO"_s, {2, 5}},
        {Nutilinclusao::FilterInterval("CODIGO", "1..2;4", Nutilinclusao::TipoInclusao::Numerico, false),
         {1, 2, 4}},
        {Nutilinclusao::FilterInterval("NOME", "Ana;Bruno", Nutilinclusao::TipoInclusao::Texto, false),
         {1, 2}},
        {u"CODIGO not in (1, 2)"_s, {3, 4, 5}},
        {u"CODIGO not between 2 and 4"_s, {1, 5}},
        {u"(GRUPOTABSPED like "_s + ValorParaFiltro(u"4.3.05%"_s) + u") or (GRUPOTABSPED like "_s +
             ValorParaFiltro(u"4.3.08%"_s) + u")"_s,
         {1, 2, 5}},
        {u"GRUPOTABSPED like '4.3._0%'"_s, {4}},
        {u"NOME not like '%a%'"_s, {2, 3, 5}},
        {u"codigo > 1 AND (nome = 'Bruno' OR Nome = 'ana maria')"_s, {2, 4}},
        {u"not (CODIGO = 1 or CODIGO = 2) and CODIGO <= 4"_s, {3, 4}},
        {u"NOME = 'an*'"_s, {4}},
        {u"NOME = 'an*'"_s, {1, 4}, foCaseInsensitive},
        {u"NOME = 'an*'"_s, {}, foNoPartialCompare},
        {u"NOME = 'ANA'"_s, {1}, foCaseInsensitive},
        {u"upper(NOME) = 'ANA MARIA'"_s, {4}},
        {u"trim(lower(NOME)) = 'bruno'"_s, {2}},
        {u"NOME = ''"_s, {5}},
        {u"NOME is not null and VALOR is null"_s, {3}},
        {u"[NOME] = 'Ana' or \"CODIGO\" = 5"_s, {1, 5}},
        {u"CODIGO = '3'"_s, {3}},
        {u"DATA = '31/01/2024'"_s, {1}},
        {u"FLAG = 1"_s, {1, 4}},
        {u"CODIGO <> TAXA"_s, {1, 2, 4, 5}},
        {u"CODIGO != 2 and CODIGO < 4"_s, {1, 3}},
        {u"1 = 1"_s, {1, 2, 3, 4, 5}},
        {u"CODIGO in (1, NULL)"_s, {1}},
        {u"not (CODIGO in (1, NULL))"_s, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.filtro.toStdString());
        EXPECT_EQ(filtrar(*ds, caso.filtro, caso.opcoes), caso.codigos);
    }
}

namespace {

QString erroDe(TnClientDataSet& ds, const QString& filtro) {
    try {
        ds.SetFilter(filtro);
    } catch (const EnError& e) {
        return e.message();
    }
    return QString();
}

}  // namespace

TEST(FiltroDataSetErrors, NameTheTextAndThePosition) {
    auto ds = dados();
    ds->SetFilter(u"CODIGO = 1"_s);
    const std::vector<std::pair<QString, QString>> casos = {
        {u"CODIGO = "_s, u"posição 10"_s},
        {u"NOME = 'abc"_s, u"posição 8"_s},
        {u"NAOEXISTE = 1"_s, u"posição 1: campo \"NAOEXISTE\" não encontrado"_s},
        {u"CODIGO = 'abc'"_s, u"posição 10: o valor 'abc' não combina com o campo CODIGO"_s},
        {u"DATA = '31/02/2024'"_s, u"posição 8"_s},
        {u"CODIGO >> 1"_s, u"posição 9"_s},
        {u"(CODIGO = 1"_s, u"posição 12: esperava \")\""_s},
        {u"CODIGO = 1 and"_s, u"posição 15"_s},
        {u"NOME"_s, u"posição 1: esperava um operador de comparação"_s},
        {u"CODIGO in (1, 2"_s, u"posição 16"_s},
        {u"CODIGO = 1 CODIGO"_s, u"posição 12: esperava o fim do filtro"_s},
        {u"soma(CODIGO) = 1"_s, u"posição 1: função desconhecida"_s},
        {u"CODIGO = 1 & 2"_s, u"posição 12: caractere inesperado"_s},
        {u"CODIGO is 1"_s, u"posição 11: esperava NULL"_s},
        {u"CODIGO not = 1"_s, u"posição 8"_s},
    };
    for (const auto& [filtro, esperado] : casos) {
        SCOPED_TRACE(filtro.toStdString());
        const QString erro = erroDe(*ds, filtro);
        EXPECT_TRUE(erro.contains(esperado)) << erro.toStdString();
        EXPECT_TRUE(erro.contains(u"\"%1\""_s.arg(filtro))) << erro.toStdString();
        EXPECT_EQ(ds->Filter(), u"CODIGO = 1"_s);  // the previous filter stays
    }
}

TEST(FiltroDataSetErrors, SyntaxIsCheckedAtOnceAndNamesWhenTheFieldsExist) {
    TnClientDataSet ds;
    EXPECT_THROW(ds.SetFilter(u"A = "_s), EnError);
    ds.SetFilter(u"A = 1"_s);  // no fields yet: names are bound at Open
    ds.AddField("B", ftInteger);
    ds.SetFiltered(true);
    EXPECT_THROW(ds.CreateDataSet(), EnError);
    EXPECT_FALSE(ds.Active());
    ds.SetFilter(u"B = 1"_s);
    ds.CreateDataSet();
    EXPECT_TRUE(ds.Active());
}

TEST(FiltroDataSetSearch, LocalizarTodosIgnoresTheViewAndUsesTheSameSyntax) {
    auto ds = dados();
    ds->SetFilter(u"CODIGO = 1"_s);
    ds->SetFiltered(true);
    const auto marcas = ds->LocalizarTodos(u"CODIGO = 2 or CODIGO >= 4"_s);
    ASSERT_EQ(marcas.size(), 3u);
    ds->SetFiltered(false);
    ds->GotoBookmark(marcas[1]);
    EXPECT_EQ(ds->FieldByName("CODIGO").AsInteger(), 4);
    ds->RemoverLinhas(marcas);
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->ChangeCount(), 0);
}

TEST(FiltroDataSetLike, Patterns) {
    EXPECT_TRUE(CasaPadraoLike(u"4.3.05.01", u"4.3.05%", Qt::CaseSensitive));
    EXPECT_TRUE(CasaPadraoLike(u"abc", u"a_c", Qt::CaseSensitive));
    EXPECT_TRUE(CasaPadraoLike(u"abc", u"%", Qt::CaseSensitive));
    EXPECT_TRUE(CasaPadraoLike(u"", u"%", Qt::CaseSensitive));
    EXPECT_TRUE(CasaPadraoLike(u"aXbXc", u"%b%c", Qt::CaseSensitive));
    EXPECT_TRUE(CasaPadraoLike(u"ABC", u"a%c", Qt::CaseInsensitive));
    EXPECT_FALSE(CasaPadraoLike(u"ABC", u"a%c", Qt::CaseSensitive));
    EXPECT_FALSE(CasaPadraoLike(u"abcd", u"a_c", Qt::CaseSensitive));
    EXPECT_FALSE(CasaPadraoLike(u"ab", u"a_c%", Qt::CaseSensitive));
}
