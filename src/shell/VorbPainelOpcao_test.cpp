#include "shell/VorbPainelOpcao.h"

#include <gtest/gtest.h>

#include "testing/CadastroTeste_test.h"

using namespace Qt::StringLiterals;

namespace {

using vorb::option_panel::AbaDecidida;

TEST(AbaICMS, CaptionsByRegimeAndSize) {
    struct Caso {
        const char *uf, *regime, *porte, *tipo;
        const char *chave, *caption;  // null: no tab
    };
    const Caso casos[] = {
        {"SC", "7", "", "", "ICMS/SC", "ICMS/SC (Bar e Rest.)"},
        {"SC", "1", "2", "", "ICMS/SC", "ICMS/SC (EPP)"},
        {"SC", "1", "3", "", "ICMS/SC", "ICMS/SC"},  // neither ME nor EPP
        {"RS", "1", "2", "", "ICMS/RS", "ICMS/RS (ME Pord.)"},
        {"AL", "8", "", "", "ICMS/AL", "ICMS/AL (Simples)"},
        {"PA", "0", "", "", "ICMS/PA", "ICMS/PA (Outro)"},
        {"CE", "7", "", "", "ICMS/CE", "ICMS/CE (MicroEmpresa - Simples Nacional)"},
        {"MS", "2", "4", "", "ICMS/MS", "ICMS/MS (Estimativa)"},
        {"MS", "2", "1", "", "ICMS/MS", "ICMS/MS"},
        {"SP", "2", "", "", "ICMS/SP", "ICMS/SP"},
        {"MG", "", "", "", "ICMS/MG", "ICMS/MG (Débito/Crédito)"},
        {"BA", "", "", "", "ICMS/BA", "ICMS/BA (Normal)"},
        {"PE", "2", "", "1", "ICMS/PE", "ICMS/PE (SEF I)"},
        {"PE", "2", "", "2", "ICMS/PE SEF II", "ICMS/PE (SEF II)"},
        {"PE", "2", "", "3", nullptr, nullptr},
    };
    for (const Caso& caso : casos) {
        const auto aba = vorb::option_panel::AbaICMS(caso.uf, caso.regime, caso.porte, caso.tipo);
        const QString nome = u"%1 %2/%3/%4"_s.arg(caso.uf, caso.regime, caso.porte, caso.tipo);
        if (!caso.chave) {
            EXPECT_FALSE(aba.has_value()) << nome.toStdString();
            continue;
        }
        ASSERT_TRUE(aba.has_value()) << nome.toStdString();
        EXPECT_EQ(aba->chave, QLatin1String(caso.chave)) << nome.toStdString();
        EXPECT_EQ(aba->caption, QString::fromUtf8(caso.caption)) << nome.toStdString();
    }
}

class PainelOpcao : public CadastroTeste {
  protected:
    void SetUp() override {
        CadastroTeste::SetUp();
        inserirEmpresa(1, u"ALFA LTDA"_s);
        inserirEstab(1, 1, u"MATRIZ"_s, u"SC"_s);
        inserirEstab(1, 2, u"FILIAL CE"_s, u"CE"_s);
    }
    static void executar(const QString& sql) { nDMConexao().ExecuteCommand(sql); }
    static QList<AbaDecidida> abas(int estab, const QDate& inicio) {
        return vorb::option_panel::Decidir({1, estab, inicio, inicio.addMonths(1).addDays(-1)}).abas;
    }
    static QStringList captions(const QList<AbaDecidida>& lista) {
        QStringList texto;
        for (const AbaDecidida& aba : lista) texto << aba.caption;
        return texto;
    }
};

TEST_F(PainelOpcao, TheOptionInForceOnTheFirstDayDecides) {
    executar(
        "insert into OPCAOLUCROPRESUMIDO (CODIGOEMPRESA, DATALUCROPRESUMIDO, APURALUCROPRESUMIDO, "
        "TIPOEMPRESA) values (1, '2026-03-01', '1', 3)");
    executar(
        "insert into OPCAOLALUR (CODIGOEMPRESA, DATALALUR, APURALALUR, REGIMEAPURACAO) "
        "values (1, '2026-01-01', '1', 1)");
    // Dated on the first day: counts; any later day of the period: not yet.
    EXPECT_EQ(captions(abas(0, QDate(2026, 3, 1))), QStringList{"Lucro Presumido (Normal)"});
    EXPECT_EQ(captions(abas(0, QDate(2026, 2, 1))), QStringList{"Lucro Real (IRPJ e CSLL) Mensal"});

    // Simples Nacional in force hides Lucro Presumido and Lucro Real; a newer row with its flag
    // off ends it.
    executar(
        "insert into OPCAOSSIMPLESFEDERAL (CODIGOEMPRESA, DATASSIMPLESFEDERAL, APURASSIMPLESFEDERAL, "
        "TIPOEMPRESA) values (1, '2026-01-01', '1', 2)");
    EXPECT_EQ(captions(abas(0, QDate(2026, 3, 1))), QStringList{"Simples Nacional (EPP)"});
    executar(
        "insert into OPCAOSSIMPLESFEDERAL (CODIGOEMPRESA, DATASSIMPLESFEDERAL, APURASSIMPLESFEDERAL, "
        "TIPOEMPRESA) values (1, '2026-02-01', '0', 2)");
    EXPECT_EQ(captions(abas(0, QDate(2026, 3, 1))), QStringList{"Lucro Presumido (Normal)"});
}

TEST_F(PainelOpcao, EstablishmentTabsFollowTheStateAndTheCheckOrder) {
    executar(
        "insert into OPCAOICMSSC (CODIGOEMPRESA, CODIGOESTAB, DATAICMSSC, APURAICMSSC, REGIMEAPURACAO, "
        "PORTEEMPRESA) values (1, 1, '2026-01-01', '1', 7, 3)");
    executar(
        "insert into OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, REGIMEESTIMAFIXA) "
        "values (1, 1, '2026-01-01', '1', '1')");
    executar(
        "insert into OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI) values (1, 1, '2026-01-01', "
        "'1')");
    executar(
        "insert into OPCAOICMSOUTROS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS, APURAICMSOUTROS) "
        "values (1, 1, '2026-01-01', '1')");
    executar(
        "insert into OPCAOICMSOUTROS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS, APURAICMSOUTROS) "
        "values (1, 2, '2026-01-01', '1')");
    const QStringList esperado = {"IPI", "ICMS/SC (Bar e Rest.)", "ISSQN (Est. Fixa)"};
    EXPECT_EQ(captions(abas(1, QDate(2026, 3, 1))), esperado);  // SC never shows the other states' tab
    EXPECT_EQ(captions(abas(2, QDate(2026, 3, 1))), QStringList{"ICMS/Demais Estados"});
    // Without an establishment only the company's options count.
    EXPECT_TRUE(abas(0, QDate(2026, 3, 1)).isEmpty());

    const auto decisao = vorb::option_panel::Decidir({1, 1, QDate(2026, 3, 1), QDate(2026, 3, 31)});
    EXPECT_TRUE(decisao.exibir);
    EXPECT_EQ(decisao.abas.at(1).chave, u"ICMS/SC"_s);
    EXPECT_EQ(decisao.acaoDemonstrativoECF, u"actTVorbDPGerarECFLucroPres"_s);
    EXPECT_TRUE(decisao.acoesHabilitadas.contains(std::pair{u"TVorbDMCFGCredPresTransportes"_s, false}));
}

TEST_F(PainelOpcao, EcfAndRetFollowTheirReaders) {
    executar(
        "insert into OPCAOECF (CODIGOEMPRESA, CODIGOESTAB, DATAECF, APURAECF, FORMATRIBUTLUCRO, "
        "SITUACAOESPECIAL) values (1, 1, '2026-01-01', '1', 1, 0)");
    executar(
        "insert into OPCAORET (CODIGOEMPRESA, CODIGOESTAB, DATARET, OPTANTERET) values (1, 1, '2026-01-01', "
        "'1')");
    const auto decisao = vorb::option_panel::Decidir({1, 1, QDate(2026, 3, 1), QDate(2026, 3, 31)});
    EXPECT_EQ(captions(decisao.abas), (QStringList{"ECF - Lucro Real", "RET"}));
    EXPECT_EQ(decisao.acaoDemonstrativoECF, u"actTVorbDPGerarECFLucroReal"_s);
    EXPECT_TRUE(decisao.acoesVisiveis.contains(std::pair{u"TVorbDMEFDRETIncorpImobi"_s, true}));
    EXPECT_TRUE(decisao.acoesVisiveis.contains(std::pair{u"TVorbDMEFDIncorpImobRet"_s, false}));

    // Before the options: the default ECF statement, no tab, the RET screens hidden.
    const auto antes = vorb::option_panel::Decidir({1, 1, QDate(2025, 12, 1), QDate(2025, 12, 31)});
    EXPECT_TRUE(antes.abas.isEmpty());
    EXPECT_FALSE(antes.exibir);
    EXPECT_EQ(antes.acaoDemonstrativoECF, u"actTVorbDPGerarECFLucroPres"_s);
    EXPECT_TRUE(antes.acoesVisiveis.contains(std::pair{u"TVorbDMEFDRETIncorpImobi"_s, false}));
}

TEST_F(PainelOpcao, NoCompanyNoPanel) {
    const auto decisao = vorb::option_panel::Decidir({0, 1, QDate(2026, 3, 1), QDate(2026, 3, 31)});
    EXPECT_FALSE(decisao.exibir);
    EXPECT_TRUE(decisao.abas.isEmpty());
    EXPECT_TRUE(decisao.acaoDemonstrativoECF.isEmpty());
}

}  // namespace
