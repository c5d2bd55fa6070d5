#include "cfop/assessment/VorbDMTotaisApuracao.h"

#include <gtest/gtest.h>

#include <QDate>

#include "cfop/assessment/ApuracaoTeste_test.h"
#include "framework/data/Dicionario.h"
#include "framework/data/Nutilform.h"

using namespace Qt::StringLiterals;

namespace {

class TabelasApuracao : public ApuracaoTeste {};

const QStringList classesDaPasta{"TVorbDMTotalIPI",
                                 "TVorbDMTotalIPIDet",
                                 "TVorbDMTotalISSQN",
                                 "TVorbDMTotalISSQNDet",
                                 "TVorbDMTotalICMSOutros",
                                 "TVorbDMTotalICMSOutrosDet",
                                 "TVorbDMTotalSubTribut",
                                 "TVorbDMTotalCFOP",
                                 "TVorbDMPeriodoApuradoFis",
                                 "TVorbDMDIEFPARegra",
                                 "TVorbDMDASNRegraCTB",
                                 "TVorbDMDASNRegraFIS",
                                 "TVorbDMAliquotaICMS",
                                 "TVorbDCAliquotaICMS",
                                 "TVorbDMProcesReferenc",
                                 "TVorbDCProcesReferenc",
                                 "TVorbDMRelacProcesReferencProduto",
                                 "TVorbDCRelacProcesReferencProduto",
                                 "TVorbDMHistoricoFis",
                                 "TVorbDCHistoricoFis",
                                 "TVorbDMMoedaExp",
                                 "TVorbDCMoedaExp",
                                 "TVorbDMGNREstadual",
                                 "TVorbDCGNREstadual"};

TEST_F(TabelasApuracao, EveryModuleIsRegisteredAndDescribedWithoutMistakes) {
    for (const QString& classe : classesDaPasta) {
        const DescricaoModulo* descricao = DescricoesRegistradas().procurar(classe);
        ASSERT_NE(descricao, nullptr) << classe.toStdString();
        EXPECT_EQ(descricao->validar(Nutildicionario::Dicionario()), QStringList()) << classe.toStdString();
        EXPECT_EQ(Nutilform::PegarTipoObjeto(classe), classe.startsWith(u"TVorbDC"_s) ? 2 : 1)
            << classe.toStdString();
        EXPECT_FALSE(descricao->PodeAlterarChave()) << classe.toStdString();
    }
    // Each opens on the selection of a company, an establishment and a period.
    inserirEmpresa(1, u"Alfa"_s);
    executar(u"insert into PROCESREFERENC (CODIGOEMPRESA, NUMPROCREF, INDPROCREF) values (1, '5', 4)"_s);
    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(1);
    nDMSelecao().DefinirPeriodo(QDate(2024, 3, 1), QDate(2024, 3, 31));
    for (const QString& classe : classesDaPasta) EXPECT_NO_THROW(abrir(classe)) << classe.toStdString();
    TnDMClientDataSet& consulta = abrir(u"TVorbDCProcesReferenc"_s);
    EXPECT_TRUE(consulta.EdEnabledField(u"DATAINICIAL"_s));
    EXPECT_TRUE(consulta.nClientDataSet().FieldByName(u"DATAINICIAL").Required());
}

// The IPI totals are keyed by establishment before company; both tables find one row by the same
// four columns, and each module reads its rows in its own key's order.
TEST_F(TabelasApuracao, TotalsAreReadInTheOrderOfTheirKeys) {
    EXPECT_EQ(Nutilform::ChavePrimaria(u"TVorbDMTotalIPI"_s),
              u"CODIGOESTAB;CODIGOEMPRESA;CODIGOOPERACAOFIS;DATATOTAL"_s);
    EXPECT_EQ(Nutilform::ChavePrimaria(u"TVorbDMTotalISSQN"_s),
              u"CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS;DATATOTAL"_s);
    for (const char* tabela : {"TOTALIPI", "TOTALISSQN"})
        for (const auto& [empresa, estab] : {std::pair{2, 1}, {1, 2}})
            nDMConexao().ExecuteCommand(
                u"insert into %1 (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, "
                "VALORTOTAL) values (:pEmpresa, :pEstab, 1598, :pData, 10.25)"_s.arg(QLatin1String(tabela)),
                {empresa, estab, QDate(2024, 1, 31)});
    TnClientDataSet& ipi = abrir(u"TVorbDMTotalIPI"_s).nClientDataSet();
    TnClientDataSet& issqn = abrir(u"TVorbDMTotalISSQN"_s).nClientDataSet();
    ASSERT_EQ(ipi.RecordCount(), 2);
    ASSERT_EQ(issqn.RecordCount(), 2);
    EXPECT_EQ(ipi.FieldByName(u"CODIGOESTAB").AsInteger(), 1);      // establishment first
    EXPECT_EQ(issqn.FieldByName(u"CODIGOEMPRESA").AsInteger(), 1);  // company first
    EXPECT_EQ(ipi.Fields(0).FieldName(), u"CODIGOEMPRESA"_s);
    EXPECT_EQ(ipi.FieldByName(u"VALORTOTAL").DisplayText(), u"10,25"_s);
}

TEST_F(TabelasApuracao, TheTablesFilledByOthersAreReachedByHiddenActions) {
    const auto lista = acoesDoPrograma();
    const QList<std::pair<const char*, const char*>> ocultas{
        {"TVorbDMTotalIPI", "Total IPI"},
        {"TVorbDMTotalIPIDet", "Total IPI Detalhe"},
        {"TVorbDMTotalISSQN", "Total ISSQN"},
        {"TVorbDMTotalISSQNDet", "Total ISSQN Detalhe"},
        {"TVorbDMTotalICMSOutros", "Total ICMS Outros Estados"},
        {"TVorbDMTotalICMSOutrosDet", "Total ICMS Outros Estados Detalhe"},
        {"TVorbDMTotalSubTribut", "Total Substituição Tributária"},
        {"TVorbDMTotalCFOP", "Total CFOP"},
        {"TVorbDMPeriodoApuradoFis", "Período Apurado"}};
    for (const auto& [classe, caption] : ocultas) {
        const TnAction* acao = lista->FindAction(u"act"_s + QLatin1String(classe));
        ASSERT_NE(acao, nullptr) << classe;
        EXPECT_EQ(acao->Category(), u"Outros"_s);
        EXPECT_EQ(acao->Caption(), QString::fromUtf8(caption));
        EXPECT_FALSE(acao->CriarMenu());
        EXPECT_FALSE(acao->ControlaDireito());
    }
    const TnAction* dief = lista->FindAction(u"actTVorbDMDIEFPARegra"_s);
    ASSERT_NE(dief, nullptr);
    EXPECT_EQ(dief->Category(), u"03 Impostos\\02 Estaduais\\04 ICMS/PA\\10 DIEF Anual"_s);
    EXPECT_EQ(dief->Caption(), u"Configurações"_s);
    EXPECT_EQ(dief->MenuIndex(), 2);
    EXPECT_EQ(dief->VerificaSelecao(), u"CodigoEmpresa;CodigoEstab"_s);
    EXPECT_FALSE(dief->CriarMenu());
    EXPECT_EQ(lista->FindAction(u"actTVorbDMDASNRegraCTB"_s), nullptr);
    EXPECT_EQ(lista->FindAction(u"actTVorbDMDASNRegraFIS"_s), nullptr);

    // Another program's module set gets none of them.
    TnActionList outro;
    Nutilform::GerarPrincActions(
        outro, [](TnAction&) {}, TnPerModulos{TnPerModulos::ModuloTolm});
    EXPECT_EQ(outro.FindAction(u"actTVorbDMTotalIPI"_s), nullptr);
}

// An assessed period is written by the assessment; the module shows it with its memory and keeps
// ATUALIZADO '1' unless told otherwise.
TEST_F(TabelasApuracao, AnAssessedPeriodIsUpToDateUntilMarkedOtherwise) {
    nDMConexao().ExecuteCommand(
        u"insert into PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, "
        "DATAFINAL, CODIGOUSUARIO, DATAHORAUSUARIO, MEMCALCULO) values (1, 1, 10, :pInicio, "
        ":pFim, 7, CURRENT_TIMESTAMP, :pMemoria)"_s,
        {QDate(2024, 2, 1), QDate(2024, 2, 29), u"Base 100,00 x 10% = 10,00"_s});
    TnDMClientDataSet& periodos = abrir(u"TVorbDMPeriodoApuradoFis"_s);
    TnClientDataSet& cds = periodos.nClientDataSet();
    ASSERT_EQ(cds.RecordCount(), 1);
    EXPECT_EQ(cds.FieldByName(u"ATUALIZADO").AsString(), u"1"_s);
    EXPECT_EQ(cds.FieldByName(u"MEMCALCULO").AsString(), u"Base 100,00 x 10% = 10,00"_s);

    // The maintenance editor marks it out of date; the memory is never written through the module.
    cds.Edit();
    cds.FieldByName(u"ATUALIZADO").SetAsString(u"0"_s);
    cds.FieldByName(u"MEMCALCULO").SetAsString(u"trocada"_s);
    cds.Post();
    EXPECT_EQ(gravado(u"PERIODOAPURADOFIS"_s, u"ATUALIZADO;MEMCALCULO"_s, u"TIPOIMPOSTO = 10"_s),
              QVariant(QVariantList{u"0"_s, u"Base 100,00 x 10% = 10,00"_s}));
}

TEST_F(TabelasApuracao, TheDiefRulesAreThoseOfTheSelectedEstablishment) {
    for (int estab : {1, 2})
        nDMConexao().ExecuteCommand(
            u"insert into DIEFPAREGRA (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, REGRAOPERACAOFIS) "
            "values (1, :pEstab, 5001, 'vlrContabil')"_s,
            {estab});
    nDMSelecao().DefinirEmpresa(1);
    nDMSelecao().DefinirEstab(2);
    TnClientDataSet& cds = abrir(u"TVorbDMDIEFPARegra"_s).nClientDataSet();
    ASSERT_EQ(cds.RecordCount(), 1);
    EXPECT_EQ(cds.FieldByName(u"CODIGOESTAB").AsInteger(), 2);
    EXPECT_EQ(cds.FieldByName(u"REGRAOPERACAOFIS").AsString(), u"vlrContabil"_s);
}

}  // namespace
