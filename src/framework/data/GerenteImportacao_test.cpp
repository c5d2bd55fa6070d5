#include "framework/data/GerenteImportacao.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(GerenteImportacao, KeepsTheMessagesOfItsItemsInOrderAndTellsTheListener) {
    TnGerenteImportacao gerente;
    QStringList ouvidas;
    gerente.SetAoReceberMensagem([&](const TnGerenteImportacao::Mensagem& m) { ouvidas << m.texto; });
    const TnItemImportacao item(gerente, u"entradas.txt"_s);
    item.Gerente().DoMessage(&item, TnTipoMensagemImportacao::Erro, u"primeira"_s);
    gerente.DoMessage(nullptr, TnTipoMensagemImportacao::Aviso, u"segunda"_s);

    ASSERT_EQ(gerente.Mensagens().size(), 2);
    EXPECT_EQ(gerente.Mensagens()[0].item, u"entradas.txt"_s);
    EXPECT_EQ(gerente.Mensagens()[0].tipo, TnTipoMensagemImportacao::Erro);
    EXPECT_TRUE(gerente.Mensagens()[1].item.isEmpty());
    EXPECT_EQ(ouvidas, QStringList({u"primeira"_s, u"segunda"_s}));
    gerente.LimparMensagens();
    EXPECT_TRUE(gerente.Mensagens().isEmpty());
}

}  // namespace
