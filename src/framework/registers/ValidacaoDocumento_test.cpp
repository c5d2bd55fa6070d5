#include "framework/registers/ValidacaoDocumento.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

struct CasoFederal {
    const char* numero;
    TipoInscricao tipo;
    bool valido;
};

TEST(InscricaoFederal, CheckDigitsOfCnpjCpfAndTheirShapes) {
    const CasoFederal casos[] = {
        {"11.222.333/0001-81", TipoInscricao::CNPJ, true},
        {"11222333000181", TipoInscricao::CNPJ, true},
        {"00.000.000/0001-91", TipoInscricao::CNPJ, true},
        {"33.000.167/0001-01", TipoInscricao::CNPJ, true},
        {"12.ABC.345/01DE-35", TipoInscricao::CNPJ, true},  // alphanumeric CNPJ
        {"12.abc.345/01de-35", TipoInscricao::CNPJ, true},
        {"11.222.333/0001-82", TipoInscricao::CNPJ, false},
        {"12.ABC.345/01DE-36", TipoInscricao::CNPJ, false},
        {"11.222.333/0001-8A", TipoInscricao::CNPJ, false},  // check digits are digits
        {"00.000.000/0000-00", TipoInscricao::CNPJ, false},
        {"1122233300018", TipoInscricao::CNPJ, false},
        {"", TipoInscricao::CNPJ, false},
        {"529.982.247-25", TipoInscricao::CPF, true},
        {"111.444.777-35", TipoInscricao::CPF, true},
        {"529.982.247-24", TipoInscricao::CPF, false},
        {"111.111.111-11", TipoInscricao::CPF, false},
        {"5299822472A", TipoInscricao::CPF, false},
        {"11222333000181", TipoInscricao::CPF, false},  // a CNPJ is not a CPF
        {"qualquer coisa", TipoInscricao::Exterior, true},
    };
    for (const CasoFederal& caso : casos) {
        SCOPED_TRACE(caso.numero);
        const QString numero = QString::fromLatin1(caso.numero);
        EXPECT_EQ(Nutil::ValidarInscrFederal(numero, caso.tipo), caso.valido);
        EXPECT_EQ(Nutil::problemaInscrFederal(numero, caso.tipo).isEmpty(), caso.valido);
    }
    EXPECT_TRUE(Nutil::ValidarCNPJ(u"11222333000181"_s));
    EXPECT_FALSE(Nutil::ValidarCPF(u"11222333000181"_s));
    EXPECT_THROW(Nutil::ValidarCPF(u"529.982.247-24"_s, true), EnError);
}

TEST(InscricaoFederal, CeiHasTwelveDigitsAndItsOwnCheckDigit) {
    // Every digit changes the weighted sum, so exactly one final digit is accepted.
    int aceitos = 0;
    for (int dv = 0; dv <= 9; ++dv)
        if (Nutil::ValidarCEI(u"11.222.33344/8"_s + QString::number(dv))) ++aceitos;
    EXPECT_EQ(aceitos, 1);
    EXPECT_FALSE(Nutil::ValidarCEI(u"1122233344"_s));
}

TEST(InscricaoFederal, MessagesTellWhatToCorrectAndFormattingFollowsTheKind) {
    EXPECT_EQ(Nutil::problemaInscrFederal(u"123"_s, TipoInscricao::CPF),
              u"O CPF deve ter 11 dígitos; foi informado \"123\"."_s);
    EXPECT_EQ(Nutil::problemaInscrFederal(u"11222333000182"_s, TipoInscricao::CNPJ),
              u"O CNPJ 11.222.333/0001-82 não é válido: os dígitos verificadores não conferem. "
              "Confira o número digitado."_s);
    EXPECT_EQ(Nutil::problemaInscrFederal(QString(), TipoInscricao::CNPJ), u"Informe o CNPJ."_s);

    EXPECT_EQ(Nutilmascara::FormatarInscrFederal(u"11222333000181"_s, TipoInscricao::CNPJ),
              u"11.222.333/0001-81"_s);
    EXPECT_EQ(Nutilmascara::FormatarInscrFederal(u" 12abc34501de35"_s, TipoInscricao::CNPJ),
              u"12.ABC.345/01DE-35"_s);
    EXPECT_EQ(Trusksfuncoes_u::FormatarInscrFederal(u"52998224725"_s, TipoInscricao::CPF),
              u"529.982.247-25"_s);
    EXPECT_EQ(Nutilmascara::FormatarInscrFederal(u"112223330001"_s, TipoInscricao::CEI),
              u"11.222.33300/01"_s);
    EXPECT_EQ(Nutilmascara::FormatarInscrFederal(u" 123 "_s, TipoInscricao::CPF), u"123"_s);
}

struct CasoEstadual {
    const char* estado;
    const char* numero;
    int recuo = 1;  // place of a check digit, counted from the end
};

// Published examples of each state's rule; changing the last digit must break each of them.
const CasoEstadual InscricoesValidas[] = {
    {"AC", "01.004.823/001-12"},   {"AL", "240000048"},          {"AP", "030123459"},
    {"AM", "999999990"},           {"BA", "123456-63"},          {"BA", "1000003-06"},
    {"CE", "06000001-5"},          {"DF", "07300001001-09"},     {"ES", "999999990"},
    {"GO", "10.987.654-7"},        {"MA", "12000038-5"},         {"MT", "0013000001-9"},
    {"MT", "130000019"},           {"MS", "28.312.345-1"},       {"MG", "062.307.904/0081"},
    {"PA", "15-999999-5"},         {"PB", "06000001-5"},         {"PR", "123.45678-50"},
    {"PE", "0321418-40"},          {"PE", "18.1.001.0000004-9"}, {"PI", "012345679"},
    {"RJ", "99.999.99-3"},         {"RN", "20.040.040-1"},       {"RN", "20.0.040.040-0"},
    {"RS", "224/3658792"},         {"RO", "101.62521-3"},        {"RO", "0000000062521-3"},
    {"RR", "24006628-1"},          {"SC", "251.040.852"},        {"SP", "110.042.490.114"},
    {"SP", "P-01100424.3/002", 5}, {"SE", "27123456-3"},         {"TO", "29.01.022783-6"},
};

TEST(InscricaoEstadual, EachStatesRuleAcceptsItsExampleAndRefusesAnotherCheckDigit) {
    QStringList estados;
    for (const CasoEstadual& caso : InscricoesValidas) {
        const QString estado = QString::fromLatin1(caso.estado);
        const QString numero = QString::fromLatin1(caso.numero);
        SCOPED_TRACE((estado + u' ' + numero).toStdString());
        EXPECT_EQ(Trusksfuncoes_u::problemaInscricaoEstadual(numero, estado), QString());
        EXPECT_EQ(Trusksfuncoes_u::ValidarInscrEstSINTEGRA(numero, QString(), estado), 1);
        QString trocado = numero;
        const int posicao = numero.size() - caso.recuo;
        trocado[posicao] = QChar(u'0' + (numero.at(posicao).digitValue() + 1) % 10);
        EXPECT_EQ(Trusksfuncoes_u::ValidarInscrEstSINTEGRA(trocado, QString(), estado), 0);
        if (!estados.contains(estado)) estados.append(estado);
    }
    estados.sort();
    QStringList comRegra = Trusksfuncoes_u::estadosComRegraInscricao();
    comRegra.sort();
    EXPECT_EQ(estados, comRegra);
    EXPECT_EQ(comRegra.size(), 27);
}

TEST(InscricaoEstadual, ShapesIsentoAndPlacesWithoutARule) {
    struct Caso {
        const char* estado;
        const char* numero;
        bool valido;
    };
    const Caso casos[] = {
        {"SP", "ISENTO", true},
        {"SP", "isento", true},
        {"RJ", "", true},
        {"SP", "11004249011", false},       // 11 digits
        {"AC", "0200482300112", false},     // must begin with 01
        {"TO", "29050227836", false},       // kind 05 does not exist
        {"MG", "062.307.904/008A", false},  // letters
        {"EX", "123456", true},             // a foreign place: digits of a plausible length
        {"EX", "1", false},
        {"", "123456789", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.numero);
        EXPECT_EQ(Trusksfuncoes_u::ValidarInscrEstSINTEGRA(QString::fromLatin1(caso.numero), QString(),
                                                           QString::fromLatin1(caso.estado)),
                  caso.valido ? 1 : 0);
    }
    EXPECT_EQ(Trusksfuncoes_u::ValidarInscrEstSINTEGRA(QString(), QString(), u"SP"_s, true), 0);
    EXPECT_EQ(Trusksfuncoes_u::problemaInscricaoEstadual(u"1234"_s, u"sp"_s),
              u"A inscrição estadual de SP deve ter 12 dígitos (produtor rural: P e 12 dígitos), ou "
              "ser ISENTO; foi informado \"1234\"."_s);
    EXPECT_EQ(Trusksfuncoes_u::problemaInscricaoEstadual(u"110042490115"_s, u"SP"_s),
              u"A inscrição estadual 110.042.490.115 não é válida para SP: o dígito verificador não "
              "confere. Confira o número digitado."_s);
}

TEST(InscricaoEstadual, StoredWithoutPunctuationAndShownInTheStatesForm) {
    EXPECT_EQ(Trusksfuncoes_u::limparInscricaoEstadual(u" p-01100424.3/002 "_s), u"P011004243002"_s);
    EXPECT_EQ(Trusksfuncoes_u::FormatarInscricaoEstadual(u"110042490114"_s, u"SP"_s), u"110.042.490.114"_s);
    EXPECT_EQ(Trusksfuncoes_u::FormatarInscricaoEstadual(u"P011004243002"_s, u"SP"_s), u"P-01100424.3/002"_s);
    EXPECT_EQ(Trusksfuncoes_u::FormatarInscricaoEstadual(u"100000306"_s, u"BA"_s), u"1000003-06"_s);
    EXPECT_EQ(Trusksfuncoes_u::FormatarInscricaoEstadual(u"2.243.658.792"_s), u"2243658792"_s);
    EXPECT_EQ(Trusksfuncoes_u::FormatarInscricaoEstadual(u"ISENTO"_s, u"RS"_s), u"ISENTO"_s);
}

}  // namespace
