#include "framework/process/TnControleMensagem.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MensagemControle : public ::testing::Test {
  protected:
    void SetUp() override {
        ControleMensagem().SetNomes([](int empresa) { return empresa == 7 ? u"ALFA"_s : QString(); },
                                    [](int, int estab) { return u"Filial %1"_s.arg(estab); });
    }
    void TearDown() override {
        ControleMensagem().SetFraListaMensagemTree(nullptr);
        ControleMensagem().SetNomes({}, {});
    }
};

TEST_F(MensagemControle, MessagesGoUnderTheNodeOfTheirParentKey) {
    auto lista = std::make_shared<TnListaMensagemTree>();
    lista->Adicionar(tmInformacao, u"mensagem anterior"_s);
    TnControleMensagem& controle = Ncontrolemensagem::ControleMensagem();
    controle.SetFraListaMensagemTree(lista);
    controle.Clear();
    EXPECT_TRUE(lista->Vazia());

    TnTreeNode* empresa = controle.CriarNoEmpresa(7);
    EXPECT_EQ(controle.CriarNoEmpresa(7), empresa);
    controle.AddConfirmacao(u"Gerado 3 lançamento's em \"Outras Operações\""_s, u"7"_s);
    controle.CriarNoEstab(9, 2);
    controle.AddAviso(u"Estabelecimento 2 não configurado para fazer contabilização."_s,
                      TnControleMensagem::ChaveEstab(9, 2), u"aviso"_s);
    controle.AddErro(u"Mensagem original: falha."_s, u"aviso"_s);
    controle.AddInconsistencia(u"Sem configuração de CST"_s, u"chave desconhecida"_s);
    controle.AddInformacao(u"Concluído"_s);
    controle.AddMesagemImageIndex(u"Filial: 3 - Centro"_s, u"7"_s, u"E3"_s, tmEmpresa);

    EXPECT_EQ(lista->Texto(),
              u"[EMPRESA] 0007 - ALFA\n"
              "  [OK] Gerado 3 lançamento's em \"Outras Operações\"\n"
              "  [EMPRESA] Filial: 3 - Centro\n"
              "[EMPRESA] 0009\n"
              "  [EMPRESA] 0002 - Filial 2\n"
              "    [AVISO] Estabelecimento 2 não configurado para fazer contabilização.\n"
              "      [ERRO] Mensagem original: falha.\n"
              "[ATENÇÃO] Sem configuração de CST\n"
              "[INFO] Concluído\n"_s);
    EXPECT_EQ(controle.EncontrarNode(u"E3"_s)->Pai(), empresa);
    EXPECT_TRUE(lista->TemErro());
}

TEST_F(MensagemControle, UnboundOrWithItsTreeGoneMessagesGoNowhere) {
    TnControleMensagem& controle = ControleMensagem();
    EXPECT_EQ(controle.AddErro(u"perdida"_s), nullptr);
    EXPECT_EQ(controle.CriarNoEstab(1, 1), nullptr);
    controle.Clear();
    controle.ExpandAll();

    auto lista = std::make_shared<TnListaMensagemTree>();
    controle.SetFraListaMensagemTree(lista);
    ASSERT_NE(controle.AddErro(u"entregue"_s), nullptr);
    lista.reset();  // the process ended without unbinding
    EXPECT_EQ(controle.GetFraListaMensagemTree(), nullptr);
    EXPECT_EQ(controle.AddErro(u"perdida"_s), nullptr);
    EXPECT_EQ(controle.EncontrarNode(u"1"_s), nullptr);
}

}  // namespace
