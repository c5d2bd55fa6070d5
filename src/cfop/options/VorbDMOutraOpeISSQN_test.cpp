#include "cfop/options/VorbDMOutraOpeISSQN.h"

#include <gtest/gtest.h>

#include "cfop/options/OpcoesTeste_test.h"
#include "framework/core/Bcd.h"
#include "framework/fiscal/ControleEstab.h"

using namespace Qt::StringLiterals;

namespace {

class OutraOpeISSQNTeste : public OpcoesTeste {
  protected:
    void SetUp() override {
        OpcoesTeste::SetUp();
        ControleEstab().LimparChave();
        nDMSelecao().DefinirPeriodo(dia(2024, 1, 1), dia(2024, 12, 31));
    }

    static void inserirOperacao(qint64 operacao, const QDate& data) {
        nDMConexao().ExecuteCommand(
            u"insert into OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, "
            "SEQ) values (1, 1, :pOperacao, :pData, 1)"_s,
            {operacao, data});
    }

    // The module as its own screen runs it.
    static TVorbDMOutraOpeISSQN& naTela() {
        auto* modulo = Nutilform::CriarDM<TVorbDMOutraOpeISSQN>();
        if (!modulo) throw std::runtime_error("módulo não criado");
        modulo->SetVisual(true);
        modulo->Configurar();
        return *modulo;
    }

    static void novaLinha(TnClientDataSet& cds, qint64 operacao, int estab = 1) {
        cds.Append();
        cds.FieldByName(u"CODIGOEMPRESA").SetAsInteger(1);
        cds.FieldByName(u"CODIGOESTAB").SetAsInteger(estab);
        cds.FieldByName(u"DATALCTOFIS").SetAsDate(dia(2024, 3, 1));
        cds.FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(operacao);
    }
};

TEST_F(OutraOpeISSQNTeste, ListsOnlyTheIssqnOperations) {
    for (qint64 operacao : {439, 440, 475, 476, 420}) inserirOperacao(operacao, dia(2024, 3, 1));
    TnClientDataSet& cds = abrir(u"TVorbDMOutraOpeISSQN"_s).nClientDataSet();
    QList<qint64> listadas;
    for (cds.First(); !cds.Eof(); cds.Next()) listadas << cds.FieldByName(u"CODIGOOPERACAOFIS").AsLargeInt();
    EXPECT_EQ(listadas, (QList<qint64>{440, 475}));
    EXPECT_EQ(abrir(u"TVorbDCOutraOpeISSQN"_s).nClientDataSet().RecordCount(), 2);
}

TEST_F(OutraOpeISSQNTeste, ResultIsTheValueLessTheCompensationOnLeavingEitherField) {
    TnClientDataSet& cds = abrir(u"TVorbDMOutraOpeISSQN"_s).nClientDataSet();
    novaLinha(cds, 450);
    cds.FieldByName(u"VALOROUTRAOPERACAOFIS").SetAsString(u"1000,00"_s);
    cds.FieldByName(u"VALOROUTRAOPERACAOFIS").DoExit();
    EXPECT_EQ(cds.FieldByName(u"VALORRESULTANTE").AsFloat(), 1000.0);
    cds.FieldByName(u"VALORCOMPENSADO").SetAsString(u"250,00"_s);
    cds.FieldByName(u"VALORCOMPENSADO").DoExit();
    EXPECT_EQ(cds.FieldByName(u"VALORRESULTANTE").AsFloat(), 750.0);
    cds.Post();
    EXPECT_EQ(gravado(u"OUTRAOPERACAOFIS"_s, u"VALORRESULTANTE"_s, u"CODIGOOPERACAOFIS = 450"_s).toDouble(),
              750.0);
    // Leaving the fields while browsing changes nothing.
    nDMConexao().ExecuteCommand(u"update OUTRAOPERACAOFIS set VALORCOMPENSADO = 100"_s);
    cds.Refresh();
    cds.First();
    cds.FieldByName(u"VALORCOMPENSADO").DoExit();
    EXPECT_EQ(cds.FieldByName(u"VALORRESULTANTE").AsFloat(), 750.0);
}

TEST_F(OutraOpeISSQNTeste, DeductionAndCompensationRecordsOnlyForTheFederalDistrictOperations) {
    inserirEstab(1, 3, u"Brasília"_s, u"DF"_s);
    TnDMClientDataSet& dm = abrir(u"TVorbDMOutraOpeISSQN"_s);
    TnClientDataSet& cds = dm.nClientDataSet();
    struct Caso {
        int estab;
        qint64 operacao;
        bool b460;
        bool b465;
    };
    for (const Caso& caso : {Caso{3, 451, true, false}, Caso{3, 475, true, true}, Caso{3, 450, false, false},
                             Caso{1, 475, false, false}}) {
        novaLinha(cds, caso.operacao, caso.estab);
        EXPECT_EQ(dm.EdEnabledField(u"INDTIPODEDUCAO"_s), caso.b460) << caso.operacao;
        EXPECT_EQ(dm.EdEnabledField(u"INDOBRIGACAO"_s), caso.b460) << caso.operacao;
        EXPECT_EQ(dm.EdEnabledField(u"VALORCOMPENSADO"_s), caso.b465) << caso.operacao;
        cds.Cancel();
    }
}

TEST_F(OutraOpeISSQNTeste, ObservationHintOnlyForOperation445AtMunicipality88OfSantaCatarina) {
    inserirMunicipio(u"SC"_s, 88, u"Município 88"_s);
    nDMConexao().ExecuteCommand(
        u"update ESTAB set CODIGOMUNIC = 88 where CODIGOEMPRESA = 1 and CODIGOESTAB = 1"_s);
    TVorbDMOutraOpeISSQN& dm = naTela();
    ASSERT_TRUE(dm.TemDicaObservacao());
    TnClientDataSet& cds = dm.nClientDataSet();
    novaLinha(cds, 445);
    TnField& operacao = cds.FieldByName(u"CODIGOOPERACAOFIS");
    operacao.DoControlChange();
    EXPECT_TRUE(dm.DicaObservacaoVisivel());
    operacao.SetAsLargeInt(446);
    operacao.DoControlChange();
    EXPECT_FALSE(dm.DicaObservacaoVisivel());
    cds.Cancel();

    // Without its screen the module builds no hint.
    Nutilform::DestruirTodosDM();
    auto& semTela = dynamic_cast<TVorbDMOutraOpeISSQN&>(abrir(u"TVorbDMOutraOpeISSQN"_s));
    novaLinha(semTela.nClientDataSet(), 445);
    semTela.nClientDataSet().FieldByName(u"CODIGOOPERACAOFIS").DoControlChange();
    EXPECT_FALSE(semTela.TemDicaObservacao());
    EXPECT_FALSE(semTela.DicaObservacaoVisivel());
    semTela.nClientDataSet().Cancel();
}

}  // namespace
