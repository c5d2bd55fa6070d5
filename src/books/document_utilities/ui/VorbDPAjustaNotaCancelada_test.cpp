// The process screen of the correction of cancelled notes, as the menu opens it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "books/document_utilities/VorbDPAjustaNotaCancelada.h"
#include "books/entry/LctoFisTeste_test.h"
#include "framework/data/Nutilform.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TelaGerada.h"
#include "framework/ui/TnFraListaMensagemTree.h"
#include "framework/ui/TnFrmPowerParam.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

class TelaAjustaNotaCancelada : public LctoFisTeste {};

// The parameters typed on the screen, the movements ticked in a list; the run asks first and
// shows its summary in the message tree.
TEST_F(TelaAjustaNotaCancelada, TheScreenRunsTheCorrectionWithTheTypedParameters) {
    natureza({.cfop = 5102});
    documento(Livro::Saida, 1, QDate(2024, 3, 10));
    nDMConexao().ExecuteCommand(u"update LCTOFISSAI set CANCELADA = '1'"_s);

    Nutilform::InstalarTelasGeradas();
    PedidoAbrirClasse pedido;
    pedido.classe = u"TVorbDPAjustaNotaCancelada"_s;
    std::unique_ptr<QWidget> criada = Nutilform::CriarTela(pedido);
    auto* tela = dynamic_cast<TnFrmPowerParam*>(criada.get());
    ASSERT_NE(tela, nullptr);
    // Typed in the controls, as the user does.
    for (const auto& [alias, texto] :
         {std::pair{u"pCodigoEmpresa"_s, u"1"_s}, std::pair{u"pCodigoEstab"_s, u"1"_s}}) {
        auto& linha = dynamic_cast<QLineEdit&>(tela->Editor(alias)->controle());
        linha.setText(texto);
        emit linha.editingFinished();
    }
    dynamic_cast<QDateEdit&>(tela->Editor(u"pDataInicial"_s)->controle()).setDate(QDate(2024, 3, 1));
    dynamic_cast<QDateEdit&>(tela->Editor(u"pDataFinal"_s)->controle()).setDate(QDate(2024, 3, 31));
    auto& movimentos = dynamic_cast<QListWidget&>(tela->Editor(u"pMovimento"_s)->controle());
    ASSERT_EQ(movimentos.count(), 2);
    EXPECT_EQ(movimentos.item(1)->text(), u"Saídas"_s);
    for (int i = 0; i < movimentos.count(); ++i) movimentos.item(i)->setCheckState(Qt::Checked);
    EXPECT_FALSE(tela->Editor(u"pImportacao"_s)->isVisibleTo(tela));

    RespostasDialogo respostas;
    respostas.responder(u"Sim"_s, u"Deseja realmente continuar?"_s);
    tela->BotaoExecutar().click();
    EXPECT_EQ(gravado(u"LCTOFISSAI"_s, u"VALORCONTABIL"_s, u"CHAVELCTOFISSAI = 1"_s).toDouble(), 0);
    const QTreeWidget& arvore = tela->Mensagens();
    QStringList textos;
    for (int i = 0; i < arvore.topLevelItemCount(); ++i) textos << arvore.topLevelItem(i)->text(0);
    ASSERT_GE(textos.size(), 3) << textos.join(u'|').toStdString();
    EXPECT_EQ(textos.at(0), u"Não foi encontrado Notas Fiscais de Entradas a serem corrigidas."_s);
    EXPECT_EQ(textos.at(1), u"Saídas: Registros afetados: 1"_s);

    tela->resize(760, 560);
    const QString pasta = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_TRUE(tela->grab().save(pasta + u"/corrigir-notas-canceladas.png"_s));
}

}  // namespace
