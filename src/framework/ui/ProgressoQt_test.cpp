#include "framework/ui/ProgressoQt.h"
#include "framework/ui/AjudaTestesTela.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

TEST(ProgressoQt, FrameShowsBothBarsAsTheProcessMovesThem) {
    TnFraProgresso progresso;
    TnFraProgressoQt frame;
    frame.ligar(progresso);
    EXPECT_TRUE(frame.isHidden());

    progresso.MostrarMultiplo();
    progresso.ConfigurarProgressoTotal(4, u"Empresas"_s);
    progresso.IncProgressoTotal(u"0001 - ALFA"_s);
    progresso.ConfigurarProgressoParcial(10, u"Documentos"_s);
    for (int i = 0; i < 3; ++i) progresso.IncProgressoParcial();
    progresso.MostrarTexto(u"Apurando"_s);

    EXPECT_FALSE(frame.isHidden());
    EXPECT_EQ(frame.BarraTotal().maximum(), 4);
    EXPECT_EQ(frame.BarraTotal().value(), 1);
    EXPECT_EQ(frame.TextoTotal().text(), u"0001 - ALFA"_s);
    EXPECT_FALSE(frame.BarraParcial().isHidden());
    EXPECT_EQ(frame.BarraParcial().maximum(), 10);
    EXPECT_EQ(frame.BarraParcial().value(), 3);
    EXPECT_EQ(frame.Texto().text(), u"Apurando"_s);

    progresso.MostrarSimples();
    EXPECT_TRUE(frame.BarraParcial().isHidden());
    progresso.SetEhCircular(true);
    EXPECT_EQ(frame.BarraTotal().maximum(), 0);  // busy, no known end
    progresso.Esconder();
    EXPECT_TRUE(frame.isHidden());
}

TEST(ProgressoQt, CancelButtonSetsTheFlagAndRunsTheProcessHandler) {
    TnFraProgresso progresso;
    bool avisado = false;
    progresso.ConfigurarBtnCancel([&] { avisado = true; });
    TnFraProgressoQt frame;
    frame.ligar(progresso);
    progresso.MostrarSimples();

    frame.BotaoCancelar().click();
    EXPECT_TRUE(progresso.Cancelado());
    EXPECT_TRUE(avisado);
    EXPECT_FALSE(frame.BotaoCancelar().isEnabled());
    EXPECT_EQ(frame.BotaoCancelar().text(), u"Cancelando..."_s);
}

TEST(ProgressoQt, ALongLoopIsCancelledFromTheScreenBetweenSteps) {
    TnFraProgresso progresso;
    TnFraProgressoQt frame;
    frame.ligar(progresso);
    progresso.MostrarSimples();
    constexpr int Passos = 3000;
    progresso.ConfigurarProgressoTotal(Passos);
    // The click arrives through the event loop, which only the progress's pumping serves here.
    QTimer::singleShot(20, &frame, [&frame] { frame.BotaoCancelar().click(); });

    int feitos = 0;
    while (feitos < Passos && !progresso.Cancelado()) {
        QThread::msleep(1);
        progresso.IncProgressoTotal();
        ++feitos;
    }
    EXPECT_TRUE(progresso.Cancelado());
    EXPECT_LT(feitos, Passos);
}

TEST(ProgressoQt, FrameAndProgressForgetEachOtherWhicheverGoesFirst) {
    auto progresso = std::make_unique<TnFraProgresso>();
    {
        TnFraProgressoQt frame;
        frame.ligar(*progresso);
        EXPECT_EQ(frame.progresso(), progresso.get());
    }
    EXPECT_EQ(progresso->Observador(), nullptr);
    progresso->MostrarSimples();  // nothing left to tell

    TnFraProgressoQt frame;
    frame.ligar(*progresso);
    progresso.reset();
    EXPECT_EQ(frame.progresso(), nullptr);
    frame.BotaoCancelar().click();  // bound to nothing: no effect
}

TEST(ProgressoQt, ProcessWithoutScreenShowsAModalProgressWindow) {
    Nfraprogresso_u::SetFabricaObservador([] { return Nfraprogresso_u::CriarObservadorDialogo(); });
    std::unique_ptr<TnFraProgresso> progresso = Nfraprogresso_u::CriarProgresso();
    Nfraprogresso_u::SetFabricaObservador({});

    auto janelaVisivel = []() -> QDialog* {
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (auto* dialogo = dynamic_cast<QDialog*>(janela); dialogo && dialogo->isVisible())
                return dialogo;
        return nullptr;
    };
    EXPECT_EQ(janelaVisivel(), nullptr);
    progresso->MostrarSimples();
    progresso->ConfigurarProgressoTotal(2, u"Lendo"_s);
    QDialog* janela = janelaVisivel();
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->windowModality(), Qt::ApplicationModal);
    auto* frame = vorb::screen_tests::filhoDaClasse<TnFraProgressoQt>(*janela);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->TextoTotal().text(), u"Lendo"_s);

    frame->BotaoCancelar().click();
    EXPECT_TRUE(progresso->Cancelado());
    progresso->Esconder();
    EXPECT_EQ(janelaVisivel(), nullptr);
}

}  // namespace
