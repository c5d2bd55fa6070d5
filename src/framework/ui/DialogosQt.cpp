#include "framework/ui/DialogosQt.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using Ndialogs::Pergunta;
using Ndialogs::TipoDialogo;

const QString ServicoDialogosQt::BotaoAbrir = u"Abrir"_s;

namespace {

QMessageBox::Icon iconeTipo(TipoDialogo tipo) {
    switch (tipo) {
        case TipoDialogo::Confirmacao:
            return QMessageBox::Question;
        case TipoDialogo::Aviso:
            return QMessageBox::Warning;
        case TipoDialogo::Informacao:
            return QMessageBox::Information;
        case TipoDialogo::Erro:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The buttons of a message, in the order they were added.
const char* const PropriedadeBotoes = "vorbBotoes";

}  // namespace

ServicoDialogosQt::ServicoDialogosQt() = default;
ServicoDialogosQt::~ServicoDialogosQt() = default;

QString ServicoDialogosQt::tituloTipo(TipoDialogo tipo) {
    switch (tipo) {
        case TipoDialogo::Confirmacao:
            return u"Confirmação"_s;
        case TipoDialogo::Aviso:
            return u"Atenção"_s;
        case TipoDialogo::Informacao:
            return u"Informação"_s;
        case TipoDialogo::Erro:
            return u"Erro"_s;
    }
    return QString();
}

QWidget* ServicoDialogosQt::pai() const {
    if (janela_) return janela_;
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

std::unique_ptr<QMessageBox> ServicoDialogosQt::criarMensagem(const Pergunta& pergunta, QWidget* pai) {
    auto caixa = std::make_unique<QMessageBox>(pai);
    caixa->setIcon(iconeTipo(pergunta.tipo));
    caixa->setWindowTitle(pergunta.titulo.isEmpty() ? tituloTipo(pergunta.tipo) : pergunta.titulo);
    caixa->setText(pergunta.texto);
    caixa->setTextFormat(Qt::PlainText);
    const QStringList botoes = pergunta.botoes.isEmpty() ? QStringList{Ndialogs::BotaoOk} : pergunta.botoes;
    QList<QPushButton*> criados;
    for (const QString& texto : botoes) {
        // One role for all keeps the buttons in the order asked, whatever the platform's
        // convention for Yes/No.
        criados.append(caixa->addButton(texto, QMessageBox::ActionRole));
    }
    const int padrao = (pergunta.padrao >= 0 && pergunta.padrao < criados.size()) ? pergunta.padrao : 0;
    caixa->setDefaultButton(criados.at(padrao));
    caixa->setEscapeButton(criados.last());
    QVariantList enderecos;
    for (QPushButton* botao : criados) enderecos.append(QVariant::fromValue(static_cast<QObject*>(botao)));
    caixa->setProperty(PropriedadeBotoes, enderecos);
    return caixa;
}

int ServicoDialogosQt::respostaMensagem(const QMessageBox& caixa) {
    const QVariantList botoes = caixa.property(PropriedadeBotoes).toList();
    const QObject* clicado = caixa.clickedButton();
    for (int i = 0; i < botoes.size(); ++i)
        if (botoes.at(i).value<QObject*>() == clicado) return i;
    return static_cast<int>(botoes.size()) - 1;
}

std::unique_ptr<QInputDialog> ServicoDialogosQt::criarEntrada(const Pergunta& pergunta, QWidget* pai) {
    auto entrada = std::make_unique<QInputDialog>(pai);
    entrada->setInputMode(QInputDialog::TextInput);
    entrada->setWindowTitle(pergunta.titulo);
    entrada->setLabelText(pergunta.texto);
    entrada->setTextValue(pergunta.valor);
    entrada->setOkButtonText(Ndialogs::BotaoOk);
    entrada->setCancelButtonText(Ndialogs::BotaoCancelar);
    return entrada;
}

int ServicoDialogosQt::perguntar(const Pergunta& pergunta) {
    std::unique_ptr<QMessageBox> caixa = criarMensagem(pergunta, pai());
    caixa->exec();
    return respostaMensagem(*caixa);
}

bool ServicoDialogosQt::pedirTexto(const Pergunta& pergunta, QString& valor) {
    std::unique_ptr<QInputDialog> entrada = criarEntrada(pergunta, pai());
    if (entrada->exec() != QDialog::Accepted) return false;
    valor = entrada->textValue();
    return true;
}

void ServicoDialogosQt::mostrar(const Pergunta& pergunta) {
    switch (pergunta.forma) {
        case Pergunta::Forma::TextoLongo: {
            TnFrmDlgScrollBox dialogo(pergunta.titulo.isEmpty() ? tituloTipo(pergunta.tipo) : pergunta.titulo,
                                      pergunta.texto, pai());
            dialogo.exec();
            return;
        }
        case Pergunta::Forma::AvisoConfig: {
            Pergunta aviso = pergunta;
            const bool podeAbrir = abrirClasse_ && !pergunta.classe.isEmpty();
            aviso.botoes =
                podeAbrir ? QStringList{Ndialogs::BotaoOk, BotaoAbrir} : QStringList{Ndialogs::BotaoOk};
            aviso.padrao = 0;
            std::unique_ptr<QMessageBox> caixa = criarMensagem(aviso, pai());
            caixa->setEscapeButton(caixa->defaultButton());
            caixa->exec();
            if (podeAbrir && respostaMensagem(*caixa) == 1) abrirClasse_(pergunta.classe);
            return;
        }
        default: {
            Pergunta aviso = pergunta;
            aviso.botoes = QStringList{Ndialogs::BotaoOk};
            aviso.padrao = 0;
            std::unique_ptr<QMessageBox> caixa = criarMensagem(aviso, pai());
            caixa->exec();
            return;
        }
    }
}

TnFrmDlgScrollBox::TnFrmDlgScrollBox(const QString& titulo, const QString& texto, QWidget* pai)
    : QDialog(pai), texto_(new QPlainTextEdit(this)) {
    setWindowTitle(titulo);
    texto_->setReadOnly(true);
    texto_->setPlainText(texto);
    texto_->setLineWrapMode(QPlainTextEdit::NoWrap);
    texto_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* botoes = new QDialogButtonBox(this);
    QPushButton* copiar = botoes->addButton(u"Copiar"_s, QDialogButtonBox::ActionRole);
    QPushButton* ok = botoes->addButton(Ndialogs::BotaoOk, QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QObject::connect(copiar, &QPushButton::clicked, this,
                     [this] { QApplication::clipboard()->setText(texto_->toPlainText()); });
    QObject::connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto_);
    layout->addWidget(botoes);
    resize(720, 480);
}
