#include "framework/data/GerenteImportacao.h"

#include <gtest/gtest.h>

namespace {

TEST(GerenteImportacao, KeepsTheMessagesOfItsItemsInOrderAndTellsTheListener) {
    TnGerenteImportacao gerente;
    QStringList ouvidas;
    gerente.SetAoReceberMensagem([&](const TnGerenteImportacao::Mensagem& m) { ouvidas << m.texto; });
    const TnItemImportacao item(gerente, QStringLiteral("entradas.txt"));
    item.Gerente().DoMessage(&item, TnTipoMensagemImportacao::Erro, QStringLiteral("primeira"));
    gerente.DoMessage(nullptr, TnTipoMensagemImportacao::Aviso, QStringLiteral("segunda"));

    ASSERT_EQ(gerente.Mensagens().size(), 2);
    EXPECT_EQ(gerente.Mensagens()[0].item, QStringLiteral("entradas.txt"));
    EXPECT_EQ(gerente.Mensagens()[0].tipo, TnTipoMensagemImportacao::Erro);
    EXPECT_TRUE(gerente.Mensagens()[1].item.isEmpty());
    EXPECT_EQ(ouvidas, QStringList({QStringLiteral("primeira"), QStringLiteral("segunda")}));
    gerente.LimparMensagens();
    EXPECT_TRUE(gerente.Mensagens().isEmpty());
}

}  // namespace
