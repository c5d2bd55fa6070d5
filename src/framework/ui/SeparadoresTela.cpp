#include "framework/ui/SeparadoresTela.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TnFraGrupoSeparador::TnFraGrupoSeparador(const QString& titulo, QWidget* parent) : QWidget(parent) {
    setObjectName(u"GrupoSeparador"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(2);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->setSpacing(6);
    marca_ = new QCheckBox(this);
    marca_->setChecked(true);
    marca_->hide();
    titulo_ = new QLabel(this);
    titulo_->setTextFormat(Qt::PlainText);
    QFont fonte = titulo_->font();
    fonte.setBold(true);
    titulo_->setFont(fonte);
    auto* regua = new QFrame(this);
    regua->setFrameShape(QFrame::HLine);
    regua->setFrameShadow(QFrame::Sunken);
    cabecalho->addWidget(marca_);
    cabecalho->addWidget(titulo_);
    cabecalho->addWidget(regua, 1);
    layout->addLayout(cabecalho);
    area_ = new QWidget(this);
    layout->addWidget(area_);
    connect(marca_, &QCheckBox::toggled, area_, &QWidget::setVisible);
    SetTitulo(titulo);
}

QString TnFraGrupoSeparador::Titulo() const {
    return titulo_->text();
}

void TnFraGrupoSeparador::SetTitulo(const QString& titulo) {
    titulo_->setText(titulo);
}

void TnFraGrupoSeparador::SetCheckBoxVisivel(bool visivel) {
    marca_->setVisible(visivel);
}

bool TnFraGrupoSeparador::CheckBoxVisivel() const {
    return !marca_->isHidden();
}

bool TnFraGrupoSeparador::Aberto() const {
    return marca_->isChecked();
}

void TnFraGrupoSeparador::SetAberto(bool aberto) {
    marca_->setChecked(aberto);
}

void TnFraGrupoSeparador::Atualizar() {
    bool algum = controles_.isEmpty();
    for (const QWidget* controle : std::as_const(controles_)) algum = algum || !controle->isHidden();
    setVisible(algum);
}

TnFieldSeparador::TnFieldSeparador(const QString& campo, const QString& titulo, QWidget* parent)
    : TnFraGrupoSeparador(titulo, parent) {
    setObjectName(u"Separador"_s + campo.toUpper());
    SetCampo(campo);
}

TnControleColuna::TnControleColuna(const QString& nome, QWidget* parent) : QWidget(parent), nome_(nome) {
    setObjectName(u"Bloco"_s + nome);
    grade_ = new QGridLayout(this);
    grade_->setContentsMargins(0, 2, 0, 2);
    grade_->setHorizontalSpacing(5);
    grade_->setVerticalSpacing(2);
}

int TnControleColuna::indice(QStringList& titulos, const QString& titulo, bool linha) {
    const int existente = static_cast<int>(titulos.indexOf(titulo));
    if (existente >= 0) return existente + 1;
    titulos.append(titulo);
    const int posicao = static_cast<int>(titulos.size());
    auto* rotulo = new QLabel(titulo, this);
    rotulo->setTextFormat(Qt::PlainText);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    if (linha) {
        grade_->addWidget(rotulo, posicao, 0, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        grade_->addWidget(rotulo, 0, posicao, Qt::AlignLeft | Qt::AlignBottom);
        grade_->setColumnStretch(posicao, 1);
        titulosColunas_.insert(titulo, rotulo);
    }
    return posicao;
}

void TnControleColuna::Adicionar(const QString& linha, const QString& coluna, QWidget* controle) {
    const int l = indice(linhas_, linha, true);
    const int c = indice(colunas_, coluna, false);
    controle->setParent(this);
    grade_->addWidget(controle, l, c);
    celulas_.insert(linha + u'\n' + coluna, controle);
}

QWidget* TnControleColuna::Controle(const QString& linha, const QString& coluna) const {
    return celulas_.value(linha + u'\n' + coluna);
}

void TnControleColuna::SetColunaNegrito(const QString& coluna, bool negrito) {
    if (QLabel* rotulo = titulosColunas_.value(coluna)) {
        QFont fonte = rotulo->font();
        fonte.setBold(negrito);
        rotulo->setFont(fonte);
    }
}
