#include "framework/ui/CampoEditor.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "framework/dataset/Definicao.h"
#include "framework/dataset/TnField.h"
#include "framework/process/TzvetParamItem.h"

using namespace Qt::StringLiterals;

namespace {

// A date edit cannot be empty: its lowest date stands for "no date" and shows blank.
const QDate kSemData(1900, 1, 1);

bool ehListaSimNao(const QStringList& nomesValores) {
    const std::vector<ItemNomeValor> itens = LerNomesValores(nomesValores);
    if (itens.size() != 2) return false;
    QStringList valores{itens[0].valor, itens[1].valor};
    valores.sort();
    return valores == QStringList{u"0"_s, u"1"_s};
}

bool ehVerdadeiro(const QString& texto) {
    const QString t = texto.trimmed().toUpper();
    return t == u"1"_s || t == u"S"_s || t == u"T"_s || t == u"TRUE"_s || t == u"SIM"_s;
}

}  // namespace

QString mascaraQt(const QString& editMask) {
    if (editMask.isEmpty()) return {};
    QString formato = editMask.section(u';', 0, 0);
    if (formato.startsWith(u'!')) formato.remove(0, 1);
    // The declared masks use the classic letters (0 digit, 9 optional digit, A letter or digit,
    // L letter, C any character; lower case optional); Qt's letters differ.
    static const QHash<QChar, QChar> letras{
        {u'0', u'9'}, {u'9', u'0'}, {u'A', u'N'}, {u'a', u'n'},
        {u'L', u'A'}, {u'l', u'a'}, {u'C', u'X'}, {u'c', u'x'},
    };
    QString qt;
    for (int i = 0; i < formato.size(); ++i) {
        const QChar c = formato.at(i);
        if (c == u'\\' && i + 1 < formato.size()) {
            qt += c;
            qt += formato.at(++i);
        } else {
            qt += letras.value(c, c);
        }
    }
    return qt + u";_"_s;
}

CampoEditor::Tipo CampoEditor::tipoDoCampo(const TnField& campo) {
    const TnDefinicao* def = campo.Definicao().get();
    const TnTipoControle controle = def ? def->TipoControle() : TnTipoControle::ntcPadrao;
    if (controle == TnTipoControle::ntcListaMultipla && def && !def->NomesValores().isEmpty())
        return Tipo::ListaMultipla;
    if (controle == TnTipoControle::ntcEhLibCheckBox || campo.DataType() == ftBoolean) return Tipo::Marca;
    if (controle == TnTipoControle::ntcActData || campo.DataType() == ftDate) return Tipo::Data;
    if (def && (controle == TnTipoControle::ntcLink || !def->LinkLookupDataSetNome().isEmpty()))
        return Tipo::Link;
    if (def && !def->NomesValores().isEmpty())
        return ehListaSimNao(def->NomesValores()) ? Tipo::Marca : Tipo::Lista;
    return Tipo::Texto;
}

CampoEditor::Tipo CampoEditor::tipoDoParametro(TzvetTipoValor tipo, const TnDefinicao& definicao) {
    switch (tipo) {
        case TzvetTipoValor::Data:
            return Tipo::Data;
        case TzvetTipoValor::SimNao:
            return Tipo::Marca;
        case TzvetTipoValor::Selecao:
        case TzvetTipoValor::SelecaoTexto:
            // A list declared as such is ticked; intervals ("7..11;26") are typed as text.
            if (definicao.TipoControle() == TnTipoControle::ntcListaMultipla &&
                !definicao.NomesValores().isEmpty())
                return Tipo::ListaMultipla;
            return Tipo::Texto;
        default:
            return definicao.NomesValores().isEmpty() ? Tipo::Texto : Tipo::Lista;
    }
}

CampoEditor::CampoEditor(Tipo tipo, const TnDefinicao& definicao, const QString& rotulo, QWidget* parent)
    : QWidget(parent), tipo_(tipo), nomesValores_(definicao.NomesValores()) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    switch (tipo) {
        case Tipo::Marca: {
            auto* caixa = new QCheckBox(rotulo, this);
            connect(caixa, &QCheckBox::toggled, this, [this] { alterado(); });
            controle_ = caixa;
            break;
        }
        case Tipo::Data: {
            auto* data = new QDateEdit(this);
            data->setDisplayFormat(u"dd/MM/yyyy"_s);
            data->setCalendarPopup(true);
            data->setMinimumDate(kSemData);
            data->setSpecialValueText(u" "_s);
            data->setDate(kSemData);
            connect(data, &QDateEdit::editingFinished, this, [this] { alterado(); });
            controle_ = data;
            break;
        }
        case Tipo::Lista: {
            auto* lista = new QComboBox(this);
            lista->addItem(QString(), QString());
            for (const ItemNomeValor& item : LerNomesValores(nomesValores_))
                lista->addItem(item.nome, item.valor);
            connect(lista, &QComboBox::activated, this, [this] { alterado(); });
            controle_ = lista;
            break;
        }
        case Tipo::ListaMultipla: {
            auto* lista = new QListWidget(this);
            for (const ItemNomeValor& item : LerNomesValores(nomesValores_)) {
                auto* linha = new QListWidgetItem(item.nome, lista);
                linha->setData(Qt::UserRole, item.valor);
                linha->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                linha->setCheckState(Qt::Unchecked);
            }
            // Every item in sight, up to eight; more scroll.
            const int linhas = std::clamp(lista->count(), 1, 8);
            lista->setFixedHeight(lista->sizeHintForRow(0) * linhas + 2 * lista->frameWidth() + 2);
            connect(lista, &QListWidget::itemChanged, this, [this] { alterado(); });
            controle_ = lista;
            break;
        }
        case Tipo::Texto:
        case Tipo::Link: {
            auto* linha = new QLineEdit(this);
            if (definicao.MaxLength() > 0) linha->setMaxLength(definicao.MaxLength());
            if (!definicao.EditMask().isEmpty()) linha->setInputMask(mascaraQt(definicao.EditMask()));
            if (definicao.UpperCase())
                connect(linha, &QLineEdit::textEdited, linha, [linha](const QString& texto) {
                    const int posicao = linha->cursorPosition();
                    linha->setText(texto.toUpper());
                    linha->setCursorPosition(posicao);
                });
            if (definicao.Alignment() == TnAlinhamento::Direita) linha->setAlignment(Qt::AlignRight);
            connect(linha, &QLineEdit::editingFinished, this, [this] { alterado(); });
            controle_ = linha;
            break;
        }
    }
    layout->addWidget(controle_, tipo == Tipo::Link ? 0 : 1);
    if (tipo == Tipo::Link) {
        controle_->setMaximumWidth(120);
        auto* pesquisar = new QToolButton(this);
        pesquisar->setText(u"..."_s);
        pesquisar->setToolTip(u"Pesquisar"_s);
        pesquisar->setFocusPolicy(Qt::NoFocus);
        connect(pesquisar, &QToolButton::clicked, this, [this] {
            if (aoPesquisar && !somenteLeitura_) aoPesquisar();
        });
        layout->addWidget(pesquisar);
        resultado_ = new QLabel(this);
        resultado_->setObjectName(u"resultadoLink"_s);
        layout->addWidget(resultado_, 1);
        controle_->installEventFilter(this);
    }
    if (tipo != Tipo::Marca) {
        rotulo_ = new QLabel(rotulo);
        rotulo_->setBuddy(controle_);
    }
    controle_->setToolTip(definicao.Hint());
    setFocusProxy(controle_);
}

CampoEditor::~CampoEditor() {
    // The control loses the focus while the base class destroys it and then reports that its
    // editing finished: by then this editor is gone, so nothing of it may be called any more.
    if (controle_) {
        controle_->removeEventFilter(this);
        for (QObject* filho : children()) filho->disconnect(this);
    }
    // The caption lives in the form's layout; it goes with the control it names.
    if (rotulo_ && !rotulo_->parent()) delete rotulo_;
}

void CampoEditor::descartarRotulo() {
    delete rotulo_;
    rotulo_ = nullptr;
}

void CampoEditor::setTexto(const QString& texto) {
    mostrando_ = true;
    switch (tipo_) {
        case Tipo::Marca:
            static_cast<QCheckBox*>(controle_)->setChecked(ehVerdadeiro(texto));
            break;
        case Tipo::Data: {
            const QDate data = QDate::fromString(texto.left(10), u"dd/MM/yyyy"_s);
            static_cast<QDateEdit*>(controle_)->setDate(data.isValid() ? data : kSemData);
            break;
        }
        case Tipo::Lista: {
            auto* lista = static_cast<QComboBox*>(controle_);
            int indice = lista->findData(texto.trimmed());
            if (indice < 0 && !texto.isEmpty()) {
                lista->addItem(texto, texto);  // a value the list lacks is still shown
                indice = lista->count() - 1;
            }
            lista->setCurrentIndex(std::max(indice, 0));
            break;
        }
        case Tipo::ListaMultipla: {
            auto* lista = static_cast<QListWidget*>(controle_);
            QStringList marcados;
            for (const QString& valor : texto.split(u';', Qt::SkipEmptyParts)) marcados << valor.trimmed();
            for (int i = 0; i < lista->count(); ++i) {
                QListWidgetItem* item = lista->item(i);
                const bool marcado = marcados.removeAll(item->data(Qt::UserRole).toString()) > 0;
                item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
            }
            // A value the list lacks is still shown, ticked, so that storing keeps it.
            for (const QString& valor : std::as_const(marcados)) {
                auto* item = new QListWidgetItem(valor, lista);
                item->setData(Qt::UserRole, valor);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Checked);
            }
            break;
        }
        case Tipo::Texto:
        case Tipo::Link: {
            auto* linha = static_cast<QLineEdit*>(controle_);
            linha->setText(texto);
            linha->setModified(false);
            break;
        }
    }
    ultimoTexto_ = this->texto();
    mostrando_ = false;
}

QString CampoEditor::texto() const {
    switch (tipo_) {
        case Tipo::Marca:
            return static_cast<QCheckBox*>(controle_)->isChecked() ? u"1"_s : u"0"_s;
        case Tipo::Data: {
            const QDate data = static_cast<QDateEdit*>(controle_)->date();
            return data == kSemData ? QString() : data.toString(u"dd/MM/yyyy"_s);
        }
        case Tipo::Lista:
            return static_cast<QComboBox*>(controle_)->currentData().toString();
        case Tipo::ListaMultipla: {
            const auto* lista = static_cast<QListWidget*>(controle_);
            QStringList marcados;
            for (int i = 0; i < lista->count(); ++i)
                if (lista->item(i)->checkState() == Qt::Checked)
                    marcados << lista->item(i)->data(Qt::UserRole).toString();
            return marcados.join(u';');
        }
        case Tipo::Texto:
        case Tipo::Link: {
            auto* linha = static_cast<QLineEdit*>(controle_);
            // A mask with nothing typed is an empty value, not its literals.
            if (!linha->inputMask().isEmpty()) {
                QString digitado = linha->text();
                digitado.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
                if (digitado.isEmpty()) return {};
            }
            return linha->text();
        }
    }
    return {};
}

void CampoEditor::setItens(const QStringList& nomesValores) {
    if (tipo_ != Tipo::Lista || nomesValores == nomesValores_) return;
    nomesValores_ = nomesValores;
    auto* lista = static_cast<QComboBox*>(controle_);
    const QString atual = lista->currentData().toString();
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    lista->addItem(QString(), QString());
    for (const ItemNomeValor& item : LerNomesValores(nomesValores_)) lista->addItem(item.nome, item.valor);
    setTexto(atual);
}

void CampoEditor::setResultado(const QString& resultado) {
    if (resultado_) resultado_->setText(resultado);
}

QString CampoEditor::resultado() const {
    return resultado_ ? resultado_->text() : QString();
}

void CampoEditor::setHabilitado(bool on) {
    setEnabled(on);
    if (rotulo_) rotulo_->setEnabled(on);
}

void CampoEditor::setBotao(bool on) {
    if (!on && !botao_) return;
    if (!botao_) {
        botao_ = new QToolButton(this);
        botao_->setObjectName(u"botaoCampo"_s);
        botao_->setText(u"..."_s);
        botao_->setToolTip(controle_->toolTip());
        botao_->setFocusPolicy(Qt::NoFocus);
        connect(botao_, &QToolButton::clicked, this, [this] {
            if (aoBotao && !somenteLeitura_) aoBotao();
        });
        layout()->addWidget(botao_);
    }
    botao_->setVisible(on);
}

void CampoEditor::setSomenteLeitura(bool on) {
    somenteLeitura_ = on;
    if (auto* linha = qobject_cast<QLineEdit*>(controle_))
        linha->setReadOnly(on);
    else if (auto* data = qobject_cast<QDateEdit*>(controle_))
        data->setReadOnly(on);
    else
        controle_->setEnabled(!on && isEnabled());
}

void CampoEditor::setObrigatorio(bool on) {
    if (!rotulo_) return;
    QFont fonte = rotulo_->font();
    fonte.setBold(on);
    rotulo_->setFont(fonte);
}

void CampoEditor::setMascara(const QString& mascara) {
    auto* linha = qobject_cast<QLineEdit*>(controle_);
    if (!linha || mascaraQt(mascara) == linha->inputMask()) return;
    const QString valor = texto();
    mostrando_ = true;
    linha->setInputMask(mascaraQt(mascara));
    linha->setText(valor);
    linha->setModified(false);
    mostrando_ = false;
}

namespace {

QString declaracoesDoEstilo(const QString& estilo) {
    if (estilo.contains(u':')) return estilo.trimmed();
    static const QHash<QString, QString> nomes{
        {u"NEGRITO"_s, u"font-weight: bold"_s},  {u"ITALICO"_s, u"font-style: italic"_s},
        {u"ITÁLICO"_s, u"font-style: italic"_s}, {u"SUBLINHADO"_s, u"text-decoration: underline"_s},
        {u"ERRO"_s, u"color: #c62828"_s},        {u"AVISO"_s, u"color: #e65100"_s},
        {u"SUCESSO"_s, u"color: #2e7d32"_s},     {u"INFORMACAO"_s, u"color: #1565c0"_s},
        {u"INFORMAÇÃO"_s, u"color: #1565c0"_s},
    };
    QStringList declaracoes;
    for (const QString& palavra : estilo.split(QRegularExpression(u"[\\s,;]+"_s), Qt::SkipEmptyParts)) {
        if (const auto it = nomes.constFind(palavra.toUpper()); it != nomes.cend())
            declaracoes << it.value();
        else if (QColor::isValidColorName(palavra))
            declaracoes << u"color: %1"_s.arg(palavra);
    }
    return declaracoes.join(u"; "_s);
}

}  // namespace

void CampoEditor::setEstilo(const QString& estilo) {
    controle_->setStyleSheet(declaracoesDoEstilo(estilo));
}

void CampoEditor::focar() {
    controle_->setFocus(Qt::OtherFocusReason);
    selecionarConteudo();
}

void CampoEditor::selecionarConteudo() {
    if (auto* linha = qobject_cast<QLineEdit*>(controle_)) linha->selectAll();
}

void CampoEditor::cursorNoFim() {
    if (auto* linha = qobject_cast<QLineEdit*>(controle_)) {
        linha->deselect();
        linha->end(false);
    }
}

void CampoEditor::alterado() {
    if (mostrando_ || somenteLeitura_) return;
    const QString atual = texto();
    if (atual == ultimoTexto_) return;
    ultimoTexto_ = atual;
    if (aoAlterar) aoAlterar(atual);
}

bool CampoEditor::eventFilter(QObject* objeto, QEvent* evento) {
    // F2 in a link's code opens its search, as the button does.
    if (objeto == controle_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2 && aoPesquisar && !somenteLeitura_) {
        aoPesquisar();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
