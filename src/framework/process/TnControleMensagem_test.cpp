#include "framework/process/TnControleMensagem.h"

#include <gtest/gtest.h>

namespace {

class MensagemControle : public ::testing::Test {
  protected:
    void SetUp() override {
        ControleMensagem().SetNomes(
            [](int empresa) { return empresa == 7 ? QStringLiteral("ALFA") : QString(); },
            [](int, int estab) { return QStringLiteral("Filial %1").arg(estab); });
    }
    void TearDown() override {
        ControleMensagem().SetFraListaMensagemTree(nullptr);
        ControleMensagem().SetNomes({}, {});
    }
};

TEST_F(MensagemControle, MessagesGoUnderTheNodeOfTheirParentKey) {
    auto lista = std::make_shared<TnListaMensagemTree>();
    lista->Adicionar(tmInformacao, QStringLiteral("mensagem anterior"));
    TnControleMensagem& controle = Ncontrolemensagem::ControleMensagem();
    controle.SetFraListaMensagemTree(lista);
    controle.Clear();
    EXPECT_TRUE(lista->Vazia());

    TnTreeNode* empresa = controle.CriarNoEmpresa(7);
    EXPECT_EQ(controle.CriarNoEmpresa(7), empresa);
    controle.AddConfirmacao(QStringLiteral("Gerado 3 lançamento's em \"Outras Operações\""),
                            QStringLiteral("7"));
    controle.CriarNoEstab(9, 2);
    controle.AddAviso(QStringLiteral("Estabelecimento 2 não configurado para fazer contabilização."),
                      TnControleMensagem::ChaveEstab(9, 2), QStringLiteral("aviso"));
    controle.AddErro(QStringLiteral("Mensagem original: falha."), QStringLiteral("aviso"));
    controle.AddInconsistencia(QStringLiteral("Sem configuração de CST"),
                               QStringLiteral("chave desconhecida"));
    controle.AddInformacao(QStringLiteral("Concluído"));
    controle.AddMesagemImageIndex(QStringLiteral("Filial: 3 - Centro"), QStringLiteral("7"),
                                  QStringLiteral("E3"), tmEmpresa);

    EXPECT_EQ(lista->Texto(),
              QStringLiteral("[EMPRESA] 0007 - ALFA\n"
                             "  [OK] Gerado 3 lançamento's em \"Outras Operações\"\n"
                             "  [EMPRESA] Filial: 3 - Centro\n"
                             "[EMPRESA] 0009\n"
                             "  [EMPRESA] 0002 - Filial 2\n"
                             "    [AVISO] Estabelecimento 2 não configurado para fazer contabilização.\n"
                             "      [ERRO] Mensagem original: falha.\n"
                             "[ATENÇÃO] Sem configuração de CST\n"
                             "[INFO] Concluído\n"));
    EXPECT_EQ(controle.EncontrarNode(QStringLiteral("E3"))->Pai(), empresa);
    EXPECT_TRUE(lista->TemErro());
}

TEST_F(MensagemControle, UnboundOrWithItsTreeGoneMessagesGoNowhere) {
    TnControleMensagem& controle = ControleMensagem();
    EXPECT_EQ(controle.AddErro(QStringLiteral("perdida")), nullptr);
    EXPECT_EQ(controle.CriarNoEstab(1, 1), nullptr);
    controle.Clear();
    controle.ExpandAll();

    auto lista = std::make_shared<TnListaMensagemTree>();
    controle.SetFraListaMensagemTree(lista);
    ASSERT_NE(controle.AddErro(QStringLiteral("entregue")), nullptr);
    lista.reset();  // the process ended without unbinding
    EXPECT_EQ(controle.GetFraListaMensagemTree(), nullptr);
    EXPECT_EQ(controle.AddErro(QStringLiteral("perdida")), nullptr);
    EXPECT_EQ(controle.EncontrarNode(QStringLiteral("1")), nullptr);
}

}  // namespace
