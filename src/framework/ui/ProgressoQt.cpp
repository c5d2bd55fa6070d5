#include "framework/ui/ProgressoQt.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString TextoCancelar = u"Cancelar"_s;
const QString TextoCancelando = u"Cancelando..."_s;

void mostrarBarra(const TnFraProgresso::Barra& barra, QLabel& texto, QProgressBar& progresso) {
    texto.setText(barra.texto);
    texto.setVisible(!barra.texto.isEmpty());
    if (barra.circular) {
        progresso.setRange(0, 0);  // busy: no known end
        return;
    }
    progresso.setRange(0, qMax(barra.maximo, 1));
    progresso.setValue(qBound(0, barra.posicao, qMax(barra.maximo, 1)));
    progresso.setFormat(barra.maximo > 0 ? u"%v de %m (%p%)"_s : QString());
}

}  // namespace

// The observer that a bound frame installs in its progress. The progress owns it; whichever of
// the two goes first, the other is told.
class ObservadorFrameProgresso : public ObservadorProgresso {
  public:
    explicit ObservadorFrameProgresso(TnFraProgressoQt& frame) : frame_(&frame) {}
    ~ObservadorFrameProgresso() override {
        if (frame_) frame_->esquecer();
    }

    const TnFraProgressoQt* frame() const { return frame_; }

    void alterado(const TnFraProgresso& progresso, Alteracao alteracao) override {
        if (!frame_) return;
        frame_->mostrar(progresso);
        Nfraprogresso_u::BombearEventos(alteracao);
    }

  private:
    QPointer<TnFraProgressoQt> frame_;
};

TnFraProgressoQt::TnFraProgressoQt(QWidget* parent)
    : QFrame(parent),
      texto_(new QLabel(this)),
      textoTotal_(new QLabel(this)),
      barraTotal_(new QProgressBar(this)),
      textoParcial_(new QLabel(this)),
      barraParcial_(new QProgressBar(this)),
      botaoCancelar_(new QPushButton(TextoCancelar, this)) {
    setObjectName(u"nFraProgresso"_s);
    setFrameShape(QFrame::StyledPanel);
    texto_->setWordWrap(true);
    barraTotal_->setMinimumWidth(320);
    botaoCancelar_->setIcon(QIcon::fromTheme(u"process-stop"_s));
    QObject::connect(botaoCancelar_, &QPushButton::clicked, this, [this] {
        if (aoCancelar_) aoCancelar_();
    });

    auto* barras = new QVBoxLayout;
    barras->addWidget(texto_);
    barras->addWidget(textoTotal_);
    barras->addWidget(barraTotal_);
    barras->addWidget(textoParcial_);
    barras->addWidget(barraParcial_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(barras, 1);
    layout->addWidget(botaoCancelar_, 0, Qt::AlignBottom);

    for (QWidget* parte : {static_cast<QWidget*>(texto_), static_cast<QWidget*>(textoTotal_),
                           static_cast<QWidget*>(textoParcial_), static_cast<QWidget*>(barraParcial_)})
        parte->hide();
}

TnFraProgressoQt::~TnFraProgressoQt() {
    desligar();
}

void TnFraProgressoQt::ligar(TnFraProgresso& progresso) {
    desligar();
    progresso_ = &progresso;
    aoCancelar_ = [this] {
        if (progresso_) progresso_->Cancelar();
    };
    progresso.SetObservador(std::make_unique<ObservadorFrameProgresso>(*this));
    mostrar(progresso);
}

void TnFraProgressoQt::desligar() {
    if (!progresso_) return;
    TnFraProgresso* progresso = progresso_;
    progresso_ = nullptr;
    aoCancelar_ = nullptr;
    const auto* nosso = dynamic_cast<const ObservadorFrameProgresso*>(progresso->Observador());
    if (nosso && nosso->frame() == this) progresso->SetObservador(nullptr);
}

void TnFraProgressoQt::mostrar(const TnFraProgresso& progresso) {
    texto_->setText(progresso.Texto());
    texto_->setVisible(!progresso.Texto().isEmpty());
    mostrarBarra(progresso.Total(), *textoTotal_, *barraTotal_);
    mostrarBarra(progresso.Parcial(), *textoParcial_, *barraParcial_);
    if (!progresso.EhMultiplo()) {
        textoParcial_->hide();
        barraParcial_->hide();
    } else {
        barraParcial_->show();
    }
    const bool cancelado = progresso.Cancelado();
    botaoCancelar_->setEnabled(!cancelado);
    botaoCancelar_->setText(cancelado ? TextoCancelando : TextoCancelar);
    setVisible(progresso.Visivel());
}

namespace Nfraprogresso_u {

namespace {

// The stand-alone progress window of a process that has no screen of its own.
class ObservadorDialogo : public ObservadorProgresso {
  public:
    explicit ObservadorDialogo(QWidget* janela) : janela_(janela) {}

    void alterado(const TnFraProgresso& progresso, Alteracao alteracao) override {
        if (progresso.Visivel() && !dialogo_) criarDialogo(progresso);
        if (!dialogo_) return;
        frame_->mostrar(progresso);
        if (progresso.Visivel() && !dialogo_->isVisible()) {
            dialogo_->adjustSize();
            dialogo_->show();
        } else if (!progresso.Visivel() && dialogo_->isVisible()) {
            dialogo_->hide();
        }
        BombearEventos(alteracao);
    }

  private:
    void criarDialogo(const TnFraProgresso& progresso) {
        dialogo_ = std::make_unique<QDialog>(janela_ ? janela_.data() : QApplication::activeWindow(),
                                             Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        dialogo_->setWindowTitle(u"Processando"_s);
        // Modal so that, while events are pumped between steps, only the cancel button is served.
        dialogo_->setWindowModality(Qt::ApplicationModal);
        frame_ = new TnFraProgressoQt(dialogo_.get());
        // The progress owns this observer and is not const while it runs: only the notification
        // hands it over as const.
        auto* alvo = const_cast<TnFraProgresso*>(&progresso);
        frame_->setAoCancelar([alvo] { alvo->Cancelar(); });
        auto* layout = new QVBoxLayout(dialogo_.get());
        layout->addWidget(frame_);
    }

    QPointer<QWidget> janela_;
    std::unique_ptr<QDialog> dialogo_;
    TnFraProgressoQt* frame_ = nullptr;
};

}  // namespace

std::unique_ptr<ObservadorProgresso> CriarObservadorDialogo(QWidget* janela) {
    return std::make_unique<ObservadorDialogo>(janela);
}

void BombearEventos(ObservadorProgresso::Alteracao alteracao) {
    static QElapsedTimer ultimo;
    constexpr qint64 IntervaloPassosMs = 40;
    const bool passo = alteracao == ObservadorProgresso::Alteracao::AvancoTotal ||
                       alteracao == ObservadorProgresso::Alteracao::AvancoParcial;
    if (passo && ultimo.isValid() && ultimo.elapsed() < IntervaloPassosMs) return;
    ultimo.start();
    QApplication::processEvents();
}

}  // namespace Nfraprogresso_u
