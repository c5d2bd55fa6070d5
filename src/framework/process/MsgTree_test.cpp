#include "framework/process/MsgTree.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "framework/process/MsgTreeProcesso.h"

using namespace Qt::StringLiterals;

namespace {

using Trusksfuncoes_u::SetarIconAviso;
using Trusksfuncoes_u::SetarIconErro;

// A worker that reports under the node its driver gave it and fails on request.
class Trabalhador : public MsgTreeProcesso {
  public:
    void Executar(bool falhar) {
        MsgTree(tmSucesso, CaptionNoEmpresa(7, u"ALFA"_s), EmpItem());
        if (falhar) throw std::runtime_error("Período bloqueado.");
    }
};

TEST(MsgTree, DriverAndWorkersShareOneTreeAndAFailureIsReportedUnderItsGroup) {
    MsgTreeProcesso driver;
    for (const bool falhar : {false, true}) {
        TnTreeNode* grupo =
            driver.MsgTree(tmInformacao, falhar ? u"Apuração do IPI"_s : u"Apuração dos Impostos Federais"_s);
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
    driver.MsgTree(tmLinha, u"Operação concluída, verifique os avisos.\r\nTempo decorrido: 00:00:01"_s);

    const TnListaMensagemTree& lista = *driver.GetMsgTreeLista();
    EXPECT_EQ(lista.Texto(),
              u"[INFO] Apuração dos Impostos Federais\n"
              "  [OK] 0007 - ALFA\n"
              "[ERRO] Apuração do IPI\n"
              "  [OK] 0007 - ALFA\n"
              "  [ERRO] Período bloqueado.\n"
              "Operação concluída, verifique os avisos.\n"
              "Tempo decorrido: 00:00:01\n"_s);
    EXPECT_TRUE(lista.TemErro());
    EXPECT_EQ(lista.Quantidade(tmSucesso), 2);
    EXPECT_EQ(lista.Raiz(1)->Tipo(), tmInformacao);  // the icon changed, the kind did not
    EXPECT_EQ(lista.Raiz(1)->Filho(1)->Nivel(), 1);
}

TEST(MsgTree, IconsAreRaisedToTheParentsAndAnErrorIsNeverLowered) {
    TnListaMensagemTree lista;
    TnTreeNode* grupo = lista.Adicionar(tmInformacao, u"grupo"_s);
    TnTreeNode* empresa = lista.Adicionar(tmEmpresa, u"0001 - A"_s, grupo);
    TnTreeNode* irmao = lista.Adicionar(tmSucesso, u"0002 - B"_s, grupo);
    TnTreeNode* mensagem = lista.Adicionar(tmLinha, u"linha"_s, empresa);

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
    void noAdicionado(const TnTreeNode& node) override { eventos << u"+"_s + node.Texto(); }
    void iconeAlterado(const TnTreeNode& node) override { eventos << u"!"_s + node.Texto(); }
    void listaLimpa() override { eventos << u"limpa"_s; }
    void expandirTudo() override { eventos << u"expandir"_s; }
    QStringList eventos;
};

TEST(MsgTree, KeysCountsClearingAndTheScreenObserver) {
    TnListaMensagemTree lista;
    Tela tela;
    lista.SetObservador(&tela);
    TnTreeNode* primeiro = lista.Adicionar(tmAviso, u"a"_s, nullptr, u"K"_s);
    lista.Adicionar(tmAviso, u"b"_s, primeiro, u"K"_s);
    EXPECT_EQ(lista.EncontrarNode(u"K"_s), primeiro);
    EXPECT_EQ(lista.EncontrarNode(QString()), nullptr);
    EXPECT_EQ(lista.Quantidade(tmAviso), 2);
    SetarIconErro(primeiro);
    lista.ExpandAll();
    lista.Limpar();
    EXPECT_TRUE(lista.Vazia());
    EXPECT_EQ(lista.EncontrarNode(u"K"_s), nullptr);
    EXPECT_EQ(lista.Quantidade(tmAviso), 0);
    EXPECT_EQ(tela.eventos, (QStringList{u"+a"_s, u"+b"_s, u"!a"_s, u"expandir"_s, u"limpa"_s}));
}

TEST(MsgTree, AParentOfAnotherTreeTakesTheMessageIntoItsTree) {
    MsgTreeProcesso driver;
    MsgTreeProcesso trabalhador;  // the driver forgot to share its tree, but gave its node
    TnTreeNode* grupo = driver.MsgTree(tmInformacao, u"grupo"_s);
    trabalhador.SetEmpItem(grupo);
    TnTreeNode* node = trabalhador.MsgTree(tmErro, u"falhou"_s, trabalhador.EmpItem());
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
    TnTreeNode* empresa = lista.Adicionar(tmEmpresa, CaptionNoEmpresa(12, u"BETA LTDA"_s));
    lista.Adicionar(tmAtencao, u"Vendas ignoradas: 2\nVenda: 10"_s, empresa);
    lista.Adicionar(tmDuplicado, u"Nota repetida"_s, empresa);
    lista.Adicionar(42, u"ícone próprio"_s, empresa);
    EXPECT_EQ(lista.Texto(),
              u"[EMPRESA] 0012 - BETA LTDA\n"
              "  [ATENÇÃO] Vendas ignoradas: 2\n"
              "            Venda: 10\n"
              "  [DUPLICADO] Nota repetida\n"
              "  ícone próprio\n"_s);
}

}  // namespace
