#include "framework/process/ExecucaoProcesso.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"
#include "framework/data/Nutilform.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/process/Progresso.h"
#include "framework/process/TnDMPowerParam.h"
#include "testing/RespostasDialogo.h"
#include "testing/TestDatabase.h"
#include "testing/TestTables.h"

using namespace Qt::StringLiterals;

namespace {

bool emTransacao() {
    return nDMConexao().InTransaction();
}

QList<int> codigosGravados() {
    QList<int> codigos;
    auto cursor = nDMConexao().ExecuteQuery(u"select CODIGO from TESTEITEM order by CODIGO"_s);
    while (cursor->next()) codigos << cursor->value(0).toInt();
    return codigos;
}

// Writes one row, after asking, and fails or cancels on request; records what the framework
// called and whether a write transaction was open at that moment.
class TTesteProcessoGravacao : public TnDMPowerParam {
  public:
    enum class Fim { Normal, Falha, Cancelamento };

    TTesteProcessoGravacao() {
        zvetPowerParam().Add(u"pCodigo"_s, TzvetTipoValor::Inteiro).SetCaption(u"Código"_s).SetRequired(true);
    }

    void ValidarDado() override {
        TnDMPowerParam::ValidarDado();
        chamadas << u"ValidarDado"_s;
    }
    void AntesExecutareAbrirTransacao() override {
        TnDMPowerParam::AntesExecutareAbrirTransacao();
        chamadas << u"Antes transação=%1"_s.arg(emTransacao());
        if (Ndialogs::nMessageDlg(u"Deseja realmente gravar o item?"_s, Ndialogs::TipoDialogo::Confirmacao,
                                  Ndialogs::BotoesSimNao(), 1) != 0)
            Abort();
    }
    void Executar() override {
        TnDMPowerParam::Executar();
        chamadas << u"Executar transação=%1"_s.arg(emTransacao());
        inserirItemDeTeste(Param(u"pCodigo"_s).AsInteger());
        if (fim == Fim::Falha) throw EnError(u"Falha no cálculo."_s);
        if (fim == Fim::Cancelamento) {
            CriarProgresso().Cancelar();
            ChecarCancelado();
        }
    }

    QStringList chamadas;
    Fim fim = Fim::Normal;
};
VORB_REGISTRAR_CLASSE(TTesteProcessoGravacao)

class ExecucaoProcesso : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        ASSERT_TRUE(pasta_.isValid());
        Nutil::setFolderRoot(pasta_.path());
        criarTabelasDeTeste();
    }
    void TearDown() override {
        Nutil::setFolderRoot(QString());
        TestDatabase::TearDown();
    }

    QTemporaryDir pasta_;
};

TEST_F(ExecucaoProcesso, QuestionsComeBeforeTheBracketAndTheOutcomeDecidesWhatStays) {
    using Fim = TTesteProcessoGravacao::Fim;
    using vorb::process_run::SituacaoExecucao;
    struct Caso {
        const char* resposta;
        Fim fim;
        SituacaoExecucao situacao;
        QList<int> gravados;
        const char* arvore;
    };
    const Caso casos[] = {
        {"Sim", Fim::Normal, SituacaoExecucao::Concluida, {5}, "[INFO] Gravação\n"},
        {"Não", Fim::Normal, SituacaoExecucao::Abortada, {}, "[INFO] Gravação\n"},
        {"Sim", Fim::Falha, SituacaoExecucao::Falhou, {}, "[ERRO] Gravação\n  [ERRO] Falha no cálculo.\n"},
        {"Sim",
         Fim::Cancelamento,
         SituacaoExecucao::Cancelada,
         {},
         "[AVISO] Gravação\n  [AVISO] Operação cancelada pelo usuário.\n"},
    };
    for (const Caso& caso : casos) {
        nDMConexao().ExecuteCommand(u"delete from TESTEITEM"_s);
        auto processo = Nutilform::CriarDMNovo<TnDMPowerParam>(u"ttesteprocessogravacao"_s);
        ASSERT_TRUE(processo);
        auto& gravacao = dynamic_cast<TTesteProcessoGravacao&>(*processo);
        gravacao.fim = caso.fim;
        gravacao.Param(u"pCodigo"_s).SetAsInteger(5);
        // A screen whose driver placed it under a node of a shared tree.
        gravacao.SetEmpItem(gravacao.MsgTree(tmInformacao, u"Gravação"_s));

        RespostasDialogo respostas;
        respostas.responder(QString::fromUtf8(caso.resposta), u"Deseja realmente gravar"_s);
        const auto resultado = vorb::process_run::ExecutarProcesso(
            gravacao, {.limparMensagens = false, .lembrarParametros = false});

        EXPECT_EQ(resultado.situacao, caso.situacao) << caso.resposta << resultado.mensagem.toStdString();
        EXPECT_EQ(gravacao.chamadas.mid(0, 2), QStringList({u"ValidarDado"_s, u"Antes transação=0"_s}));
        const QStringList executou{u"Executar transação=1"_s};
        EXPECT_EQ(gravacao.chamadas.mid(2),
                  caso.situacao == SituacaoExecucao::Abortada ? QStringList() : executou);
        EXPECT_FALSE(emTransacao());
        EXPECT_EQ(codigosGravados(), caso.gravados);
        EXPECT_EQ(gravacao.GetMsgTreeLista()->Texto(), QString::fromUtf8(caso.arvore));
    }
}

TEST_F(ExecucaoProcesso, AParameterProblemStopsTheRunBeforeAnyQuestionAndNamesTheParameter) {
    auto processo = Nutilform::CriarDMNovo<TnDMPowerParam>(u"TTesteProcessoGravacao"_s);
    RespostasDialogo respostas;  // no question may come
    const auto resultado = vorb::process_run::ExecutarProcesso(*processo);
    EXPECT_EQ(resultado.situacao, vorb::process_run::SituacaoExecucao::Falhou);
    EXPECT_EQ(resultado.parametro, u"pCodigo"_s);
    EXPECT_EQ(processo->GetMsgTreeLista()->Texto(), u"[ERRO] Informe o parâmetro \"Código\".\n"_s);
    EXPECT_TRUE(codigosGravados().isEmpty());
}

TEST_F(ExecucaoProcesso, ADriverRunsExecutarAloneAndTheInheritedStepValidatesFirst) {
    auto processo = Nutilform::CriarDMNovo<TnDMPowerParam>(u"TTesteProcessoGravacao"_s);
    auto& gravacao = dynamic_cast<TTesteProcessoGravacao&>(*processo);
    EXPECT_THROW(gravacao.Executar(), EnParam);
    gravacao.Param(u"pCodigo"_s).SetAsString(u"9"_s);
    nDMConexao().StartTransaction(1);  // the driver's boundaries
    gravacao.Executar();
    nDMConexao().Commit(1);
    // The failed validation raised before the override's own step.
    EXPECT_EQ(gravacao.chamadas, QStringList({u"ValidarDado"_s, u"Executar transação=1"_s}));
    EXPECT_EQ(codigosGravados(), QList<int>{9});
}

// A worker: assesses one company, reporting under the node its driver gave it. Company 2 has a
// locked period; while company 3 runs, the user presses the cancel button.
class TTesteTrabalhador : public TnDMPowerParam {
  public:
    TTesteTrabalhador() {
        zvetPowerParam().Add(u"pCodigoEmpresa"_s, TzvetTipoValor::Inteiro).SetRequired(true);
    }
    void Executar() override {
        TnDMPowerParam::Executar();
        const int empresa = Param(u"pCodigoEmpresa"_s).AsInteger();
        if (empresa == 2) throw EnError(u"Período bloqueado."_s);
        inserirItemDeTeste(empresa);
        MsgTree(tmSucesso, u"Apurado"_s, EmpItem());
        if (empresa == 3) GetProgresso()->Cancelar();
    }
};
VORB_REGISTRAR_CLASSE(TTesteTrabalhador)

// A driver: one worker per selected company, created by class name, all in one tree and one
// progress; the cancel is checked between companies.
class TTesteDriver : public TnDMPowerParam {
  public:
    TTesteDriver() {
        zvetPowerParam()
            .Add(u"pCodigoEmpresa"_s, TzvetTipoValor::Selecao)
            .SetCaption(u"Empresas"_s)
            .SetRequired(true);
    }
    void AntesExecutareAbrirTransacao() override {
        TnDMPowerParam::AntesExecutareAbrirTransacao();
        if (Ndialogs::nMessageDlg(u"Deseja realmente efetuar a apuração das empresas selecionadas?"_s,
                                  Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) != 0)
            Abort();
    }
    void Executar() override {
        TnDMPowerParam::Executar();
        TnFraProgresso& progresso = CriarProgresso();
        progresso.ConfigurarProgressoTotal(4);
        for (int empresa = 1; empresa <= 4; ++empresa) {
            if (!Param(u"pCodigoEmpresa"_s).Selecionado(empresa)) continue;
            if (Cancelado()) {
                MsgTree(tmAviso, u"Apuração interrompida pelo usuário."_s);
                break;
            }
            TnTreeNode* node = MsgTree(tmEmpresa, CaptionNoEmpresa(empresa, u"Empresa %1"_s.arg(empresa)));
            TnDMPtr<TnDMPowerParam> trabalhador = CriarTrabalhador(u"TTesteTrabalhador"_s, node);
            trabalhador->LimparParamsINI();
            trabalhador->Param(u"pCodigoEmpresa"_s).SetAsString(QString::number(empresa));
            ExecutarTrabalhador(*trabalhador, node);
            progresso.IncProgressoTotal();
        }
        MsgTree(tmLinha, u"Operação Concluída!"_s);
        LiberarProgresso();
    }
};
VORB_REGISTRAR_CLASSE(TTesteDriver)

TEST_F(ExecucaoProcesso, ADriverAndItsWorkersShareOneTreeWithTheQuestionAnsweredAndTheCancelHonoured) {
    auto driver = Nutilform::CriarDMNovo<TnDMPowerParam>(u"TTesteDriver"_s);
    driver->Param(u"pCodigoEmpresa"_s).SetAsString(u"1..4"_s);
    RespostasDialogo respostas;
    respostas.responder(u"Sim"_s, u"empresas selecionadas"_s);

    const auto resultado = vorb::process_run::ExecutarProcesso(*driver);

    EXPECT_EQ(resultado.situacao, vorb::process_run::SituacaoExecucao::Concluida);
    EXPECT_EQ(respostas.perguntas().size(), 1);
    EXPECT_EQ(driver->GetMsgTreeLista()->Texto(),
              u"[EMPRESA] 0001 - Empresa 1\n"
              "  [OK] Apurado\n"
              "[ERRO] 0002 - Empresa 2\n"
              "  [ERRO] Período bloqueado.\n"
              "[EMPRESA] 0003 - Empresa 3\n"
              "  [OK] Apurado\n"
              "[AVISO] Apuração interrompida pelo usuário.\n"
              "Operação Concluída!\n"_s);
    EXPECT_TRUE(driver->GetMsgTreeLista()->TemErro());
    // The workers wrote inside the driver's bracket, which was committed: company 4 never ran.
    EXPECT_EQ(codigosGravados(), QList<int>({1, 3}));
}

}  // namespace
