#include "framework/process/MsgTree.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "framework/process/MsgTreeProcesso.h"

namespace {

using Trusksfuncoes_u::SetarIconAviso;
using Trusksfuncoes_u::SetarIconErro;

// A worker that reports under the node its driver gave it and fails on request.
class Trabalhador : public MsgTreeProcesso {
  public:
    void Executar(bool falhar) {
        MsgTree(tmSucesso, CaptionNoEmpresa(7, QStringLiteral("ALFA")), EmpItem());
        if (falhar) throw std::runtime_error("Período bloqueado.");
    }
};

TEST(MsgTree, DriverAndWorkersShareOneTreeAndAFailureIsReportedUnderItsGroup) {
    MsgTreeProcesso driver;
    for (const bool falhar : {false, true}) {
        TnTreeNode* grupo =
            driver.MsgTree(tmInformacao, falhar ? QStringLiteral("Apuração do IPI")
                                                : QStringLiteral("Apuração dos Impostos Federais"));
        Trabalhador trabalhador;
        trabalhador.SetMsgTreeLista(driver.GetMsgTreeLista());
        trabalhador.SetEmpItem(grupo);
        try {
            trabalhador.Executar(falhar);
        } catch (const std::exception& erro) {
            SetarIconErro(grupo);
            driver.MsgTree(tmErro, QString::fromUtf8(erro.what()), grupo);
        }
    }
    driver.MsgTree(tmLinha,
                   QStringLiteral("Operação concluída, verifique os avisos.\r\nTempo decorrido: 00:00:01"));

    const TnListaMensagemTree& lista = *driver.GetMsgTreeLista();
    EXPECT_EQ(lista.Texto(), QStringLiteral("[INFO] Apuração dos Impostos Federais\n"
                                            "  [OK] 0007 - ALFA\n"
                                            "[ERRO] Apuração do IPI\n"
                                            "  [OK] 0007 - ALFA\n"
                                            "  [ERRO] Período bloqueado.\n"
                                            "Operação concluída, verifique os avisos.\n"
                                            "Tempo decorrido: 00:00:01\n"));
    EXPECT_TRUE(lista.TemErro());
    EXPECT_EQ(lista.Quantidade(tmSucesso), 2);
    EXPECT_EQ(lista.Raiz(1)->Tipo(), tmInformacao);  // the icon changed, the kind did not
    EXPECT_EQ(lista.Raiz(1)->Filho(1)->Nivel(), 1);
}

TEST(MsgTree, IconsAreRaisedToTheParentsAndAnErrorIsNeverLowered) {
    TnListaMensagemTree lista;
    TnTreeNode* grupo = lista.Adicionar(tmInformacao, QStringLiteral("grupo"));
    TnTreeNode* empresa = lista.Adicionar(tmEmpresa, QStringLiteral("0001 - A"), grupo);
    TnTreeNode* irmao = lista.Adicionar(tmSucesso, QStringLiteral("0002 - B"), grupo);
    TnTreeNode* mensagem = lista.Adicionar(tmLinha, QStringLiteral("linha"), empresa);

    SetarIconAviso(mensagem);
    EXPECT_EQ(QList<int>({grupo->Icone(), empresa->Icone(), mensagem->Icone(), irmao->Icone()}),
              QList<int>({tmAviso, tmAviso, tmAviso, tmSucesso}));
    SetarIconErro(empresa);
    SetarIconAviso(mensagem);
    EXPECT_EQ(QList<int>({grupo->Icone(), empresa->Icone(), mensagem->Icone(), irmao->Icone()}),
              QList<int>({tmErro, tmErro, tmAviso, tmSucesso}));
    SetarIconErro(nullptr);
    SetarIconAviso(nullptr);
    EXPECT_FALSE(lista.TemErro());  // icons are not messages: no error message was added
}

// Records what a screen would be told.
class Tela : public ObservadorMsgTree {
  public:
    void noAdicionado(const TnTreeNode& node) override { eventos << QStringLiteral("+") + node.Texto(); }
    void iconeAlterado(const TnTreeNode& node) override { eventos << QStringLiteral("!") + node.Texto(); }
    void listaLimpa() override { eventos << QStringLiteral("limpa"); }
    void expandirTudo() override { eventos << QStringLiteral("expandir"); }
    QStringList eventos;
};

TEST(MsgTree, KeysCountsClearingAndTheScreenObserver) {
    TnListaMensagemTree lista;
    Tela tela;
    lista.SetObservador(&tela);
    TnTreeNode* primeiro = lista.Adicionar(tmAviso, QStringLiteral("a"), nullptr, QStringLiteral("K"));
    lista.Adicionar(tmAviso, QStringLiteral("b"), primeiro, QStringLiteral("K"));
    EXPECT_EQ(lista.EncontrarNode(QStringLiteral("K")), primeiro);
    EXPECT_EQ(lista.EncontrarNode(QString()), nullptr);
    EXPECT_EQ(lista.Quantidade(tmAviso), 2);
    SetarIconErro(primeiro);
    lista.ExpandAll();
    lista.Limpar();
    EXPECT_TRUE(lista.Vazia());
    EXPECT_EQ(lista.EncontrarNode(QStringLiteral("K")), nullptr);
    EXPECT_EQ(lista.Quantidade(tmAviso), 0);
    EXPECT_EQ(tela.eventos, (QStringList{QStringLiteral("+a"), QStringLiteral("+b"), QStringLiteral("!a"),
                                         QStringLiteral("expandir"), QStringLiteral("limpa")}));
}

TEST(MsgTree, AParentOfAnotherTreeTakesTheMessageIntoItsTree) {
    MsgTreeProcesso driver;
    MsgTreeProcesso trabalhador;  // the driver forgot to share its tree, but gave its node
    TnTreeNode* grupo = driver.MsgTree(tmInformacao, QStringLiteral("grupo"));
    trabalhador.SetEmpItem(grupo);
    TnTreeNode* node = trabalhador.MsgTree(tmErro, QStringLiteral("falhou"), trabalhador.EmpItem());
    EXPECT_EQ(node->Pai(), grupo);
    EXPECT_TRUE(driver.GetMsgTreeLista()->TemErro());
    EXPECT_TRUE(trabalhador.GetMsgTreeLista()->Vazia());

    trabalhador.SetMsgTreeLista(driver.GetMsgTreeLista());
    trabalhador.SetMsgTreeLista(nullptr);  // back to a fresh tree of its own
    EXPECT_NE(trabalhador.GetMsgTreeLista(), driver.GetMsgTreeLista());
    EXPECT_TRUE(trabalhador.GetMsgTreeLista()->Vazia());
}

TEST(MsgTree, TextOfSeveralLinesAndIconsWithoutTag) {
    TnListaMensagemTree lista;
    TnTreeNode* empresa = lista.Adicionar(tmEmpresa, CaptionNoEmpresa(12, QStringLiteral("BETA LTDA")));
    lista.Adicionar(tmAtencao, QStringLiteral("Vendas ignoradas: 2\nVenda: 10"), empresa);
    lista.Adicionar(tmDuplicado, QStringLiteral("Nota repetida"), empresa);
    lista.Adicionar(42, QStringLiteral("ícone próprio"), empresa);
    EXPECT_EQ(lista.Texto(), QStringLiteral("[EMPRESA] 0012 - BETA LTDA\n"
                                            "  [ATENÇÃO] Vendas ignoradas: 2\n"
                                            "            Venda: 10\n"
                                            "  [DUPLICADO] Nota repetida\n"
                                            "  ícone próprio\n"));
}

}  // namespace
