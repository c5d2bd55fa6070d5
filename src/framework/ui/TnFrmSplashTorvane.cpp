#include "framework/ui/TnFrmSplashTorvane.h"

#include <QLabel>
#include <QVBoxLayout>

#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TnFrmSplashTorvane)

namespace {

const QString NomeItem = u"lblItemSplash"_s;

}  // namespace

TnFrmSplashTorvane::TnFrmSplashTorvane(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(u"TnFrmSplashTorvane"_s);
    setFixedSize(700, 467);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0x1f, 0x3b, 0x5c));
    paleta.setColor(QPalette::WindowText, Qt::white);
    setPalette(paleta);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    titulo_ = new QLabel(this);
    titulo_->setObjectName(u"lblTitulo"_s);
    QFont fonte = titulo_->font();
    fonte.setPointSize(22);
    fonte.setBold(true);
    titulo_->setFont(fonte);
    layout->addWidget(titulo_);
    layout->addStretch(1);
    itens_ = new QVBoxLayout;
    layout->addLayout(itens_);
}

TnFrmSplashTorvane::~TnFrmSplashTorvane() = default;

QStringList TnFrmSplashTorvane::GetListaSplashItens() const {
    return {};
}

void TnFrmSplashTorvane::SetTitulo(const QString& titulo) {
    titulo_->setText(titulo);
}

QString TnFrmSplashTorvane::Titulo() const {
    return titulo_->text();
}

void TnFrmSplashTorvane::MostrarItens() {
    itensLidos_ = true;
    for (QLabel* antigo : findChildren<QLabel*>(NomeItem)) delete antigo;
    for (const QString& item : GetListaSplashItens()) {
        auto* rotulo = new QLabel(item, this);
        rotulo->setObjectName(NomeItem);
        itens_->addWidget(rotulo);
    }
}

QStringList TnFrmSplashTorvane::ItensMostrados() const {
    QStringList textos;
    for (int i = 0; i < itens_->count(); ++i)
        if (auto* rotulo = qobject_cast<QLabel*>(itens_->itemAt(i)->widget())) textos << rotulo->text();
    return textos;
}

void TnFrmSplashTorvane::showEvent(QShowEvent* evento) {
    if (!itensLidos_) MostrarItens();
    QWidget::showEvent(evento);
}
