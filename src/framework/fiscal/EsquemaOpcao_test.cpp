#include "framework/fiscal/EsquemaOpcao.h"

#include <gtest/gtest.h>

#include "framework/db/Esquema.h"
#include "framework/fiscal/ControleCIAP.h"
#include "framework/fiscal/ControleICMSBA.h"
#include "framework/fiscal/ControleICMSDF.h"
#include "framework/fiscal/ControleICMSGO.h"
#include "framework/fiscal/ControleICMSMG.h"
#include "framework/fiscal/ControleICMSOutros.h"
#include "framework/fiscal/ControleICMSPA.h"
#include "framework/fiscal/ControleICMSPE.h"
#include "framework/fiscal/ControleICMSPR.h"
#include "framework/fiscal/ControleICMSRS.h"
#include "framework/fiscal/ControleICMSSC.h"
#include "framework/fiscal/ControleICMSSP.h"
#include "framework/fiscal/ControleIPI.h"
#include "framework/fiscal/ControleISSQN.h"
#include "framework/fiscal/ControleOpcaoECF.h"
#include "framework/fiscal/ControleOpcaoEFD.h"
#include "framework/fiscal/ControleSSIMPLESFederal.h"
#include "framework/fiscal/UtilControlePatronal.h"

using namespace Qt::StringLiterals;

namespace {

using vorb::fiscal::TabelaOpcao;

// What the in-force query needs of a table: its keys, date and flag, and the columns read.
void esperarTabela(const TabelaOpcao& opcao, const QStringList& colunas) {
    SCOPED_TRACE(opcao.tabela.toStdString());
    const auto definicao = EsquemaRegistrado().definicao(opcao.tabela);
    ASSERT_TRUE(definicao.has_value());
    QStringList chave{u"CODIGOEMPRESA"_s};
    if (opcao.porEstabelecimento) chave << u"CODIGOESTAB"_s;
    chave << opcao.colunaData;
    EXPECT_EQ(definicao->chave().mid(0, chave.size()), chave);
    for (const QString& coluna : colunas + QStringList{opcao.colunaFlag})
        EXPECT_NE(definicao->procurarColuna(coluna), nullptr) << coluna.toStdString();
}

TEST(EsquemaOpcaoTest, EveryStateHasItsIcmsOptionTable) {
    const QStringList estados =
        u"AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO OUTROS"_s.split(
            u' ');
    for (const QString& uf : estados)
        esperarTabela(vorb::fiscal::TabelaOpcaoICMS(uf),
                      {u"REGIMEAPURACAO"_s, u"PORTEEMPRESA"_s, u"TIPOESTABELECIMENTO"_s,
                       u"PERIODOAPUICMS"_s + uf, u"CODIGOIMPOSTOICMS"_s, u"VARIACAOIMPOSTOFCP"_s});
}

TEST(EsquemaOpcaoTest, TheRegimeTablesHoldWhatTheSidePanelReads) {
    const auto empresa = [](const char* tabela, const char* flag, const char* data) {
        return TabelaOpcao{QLatin1String(tabela), QLatin1String(flag), QLatin1String(data), false};
    };
    const auto estab = [](const char* tabela, const char* flag, const char* data) {
        return TabelaOpcao{QLatin1String(tabela), QLatin1String(flag), QLatin1String(data), true};
    };
    esperarTabela(empresa("OPCAOSIMPLESFEDERAL", "APURASIMPLESFEDERAL", "DATASIMPLESFEDERAL"),
                  {"TIPOEMPRESA"});
    esperarTabela(empresa("OPCAOSSIMPLESFEDERAL", "APURASSIMPLESFEDERAL", "DATASSIMPLESFEDERAL"),
                  {"TIPOEMPRESA"});
    esperarTabela(empresa("OPCAOLUCROPRESUMIDO", "APURALUCROPRESUMIDO", "DATALUCROPRESUMIDO"),
                  {"TIPOEMPRESA"});
    esperarTabela(empresa("OPCAOLUCROREAL", "APURALUCROREAL", "DATALUCROREAL"), {"REGIMEAPUPISCOFINS"});
    esperarTabela(empresa("OPCAOLALUR", "APURALALUR", "DATALALUR"), {"REGIMEAPURACAO"});
    esperarTabela(empresa("OPCAOCONTPATRONAL", "APURACONTPATRONAL", "DATACONTPATRONAL"), {});
    esperarTabela(estab("OPCAOEFD", "APURAEFD", "DATAEFD"), {});
    esperarTabela(estab("OPCAOCIAP", "OPTANTECIAP", "DATAOPCAO"), {});
    esperarTabela(estab("OPCAORET", "OPTANTERET", "DATARET"), {});
    esperarTabela(estab("OPCAOICMSPE", "APURAICMSPE", "DATAICMSPE"), {"TIPOAPURACAO"});
}

// A reader asking for a column its table lacks would fail only when the question is asked.
TEST(EsquemaOpcaoTest, EveryReaderReadsColumnsOfItsTable) {
    const std::vector<const LeitorOpcao*> leitores = {
        &ControleICMSSC(),          &ControleICMSOutros(),  &ControleICMSMG(),   &ControleICMSGO(),
        &ControleICMSPE(),          &ControleICMSRS(),      &ControleICMSSP(),   &ControleICMSPR(),
        &ControleICMSDF(),          &ControleICMSPA(),      &ControleICMSBA(),   &ControleIPI(),
        &ControleISSQN(),           &ControleCIAP(),        &ControleOpcaoECF(), &ControleOpcaoEFD(),
        &ControleSSIMPLESFederal(), &UtilControlePatronal()};
    for (const LeitorOpcao* leitor : leitores) esperarTabela(leitor->tabela(), leitor->colunas());
}

}  // namespace
