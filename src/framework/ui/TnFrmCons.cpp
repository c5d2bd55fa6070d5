#include "framework/ui/TnFrmCons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

#include "framework/data/DescricaoModulo.h"
#include "framework/data/Nutilform.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/TratamentoErros.h"

using namespace Qt::StringLiterals;

namespace {

// Enter in the search box chooses the first row left, Down goes to the grid.
class TeclasPesquisa : public QObject {
  public:
    TeclasPesquisa(TnFrmConsGrid& tela) : QObject(&tela), tela_(tela) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (tela_.Escolher() && tela_.aoEscolher) tela_.aoEscolher();
            return true;
        }
        if (tecla == Qt::Key_Down && objeto == &tela_.Pesquisa()) tela_.Grade().setFocus();
        return QObject::eventFilter(objeto, evento);
    }

  private:
    TnFrmConsGrid& tela_;
};

}  // namespace

TnFrmConsGrid::TnFrmConsGrid(TnDMClientDataSet& modulo, QWidget* parent) : QWidget(parent), modulo_(modulo) {
    const QString caption = modulo.Descricao().Caption();
    setWindowTitle(caption.isEmpty() ? modulo.ClassName() : caption);
    modulo.Configurar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* rotulo = new QLabel(u"Pesquisar:"_s, this);
    pesquisa_ = new QLineEdit(this);
    pesquisa_->setClearButtonEnabled(true);
    rotulo->setBuddy(pesquisa_);
    grade_ = new TnGradeDataSet(modulo.nClientDataSet(), this);
    filtro_ = new QSortFilterProxyModel(this);
    filtro_->setSourceModel(&grade_->modelo());
    filtro_->setFilterKeyColumn(-1);
    filtro_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The grid shows the search's rows; the cursor follows a choice, not each move.
    grade_->setModel(filtro_);
    grade_->modelo().aoMoverCursor = nullptr;
    layout->addWidget(rotulo);
    layout->addWidget(pesquisa_);
    layout->addWidget(grade_, 1);
    connect(pesquisa_, &QLineEdit::textChanged, this, [this](const QString& texto) {
        filtro_->setFilterFixedString(texto.trimmed());
        if (filtro_->rowCount() > 0) grade_->selectRow(0);
    });
    connect(grade_, &QAbstractItemView::doubleClicked, this, [this] {
        if (Escolher() && aoEscolher) aoEscolher();
    });
    auto* teclas = new TeclasPesquisa(*this);
    pesquisa_->installEventFilter(teclas);
    grade_->installEventFilter(teclas);
    if (filtro_->rowCount() > 0) grade_->selectRow(0);
    setFocusProxy(pesquisa_);
}

TnFrmConsGrid::~TnFrmConsGrid() {
    if (aoLiberar_) aoLiberar_();
}

int TnFrmConsGrid::LinhasVisiveis() const {
    return filtro_->rowCount();
}

bool TnFrmConsGrid::Escolher() {
    const QModelIndex atual = grade_->currentIndex();
    if (!atual.isValid()) return false;
    const int linha = filtro_->mapToSource(atual).row();
    return Nutilform::executarTratandoErros([&] { modulo_.nClientDataSet().SetRecNo(linha + 1); });
}

namespace Nutilform {

bool EscolherDaLista(const QString& titulo, const QStringList& textos, int largura, int altura, QWidget* pai,
                     QString& escolhido) {
    QDialog dialogo(pai);
    dialogo.setObjectName(u"EscolherDaLista"_s);
    dialogo.setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(&dialogo);
    auto* lista = new QListWidget(&dialogo);
    lista->addItems(textos);
    lista->setCurrentRow(0);
    layout->addWidget(lista, 1);
    auto* botoes = new QDialogButtonBox(&dialogo);
    QPushButton* ok = botoes->addButton(u"Ok"_s, QDialogButtonBox::AcceptRole);
    botoes->addButton(u"Cancelar"_s, QDialogButtonBox::RejectRole);
    layout->addWidget(botoes);
    const auto escolher = [&] {
        if (lista->currentItem()) dialogo.accept();
    };
    QObject::connect(ok, &QPushButton::clicked, &dialogo, escolher);
    QObject::connect(lista, &QListWidget::itemActivated, &dialogo, escolher);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    dialogo.resize(largura, altura);
    if (dialogo.exec() != QDialog::Accepted || !lista->currentItem()) return false;
    escolhido = lista->currentItem()->text();
    return true;
}

bool PesquisarConsulta(TnDMClientDataSet& consulta, QWidget* pai, const QString& texto) {
    QDialog dialogo(pai);
    auto* tela = new TnFrmConsGrid(consulta, &dialogo);
    dialogo.setWindowTitle(tela->windowTitle());
    auto* layout = new QVBoxLayout(&dialogo);
    layout->addWidget(tela, 1);
    auto* botoes = new QDialogButtonBox(&dialogo);
    QPushButton* ok = botoes->addButton(u"Ok"_s, QDialogButtonBox::AcceptRole);
    botoes->addButton(u"Cancelar"_s, QDialogButtonBox::RejectRole);
    layout->addWidget(botoes);
    QObject::connect(ok, &QPushButton::clicked, &dialogo, [&] {
        if (tela->Escolher()) dialogo.accept();
    });
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    tela->aoEscolher = [&] { dialogo.accept(); };
    tela->Pesquisa().setText(texto.trimmed());
    dialogo.resize(640, 420);
    return dialogo.exec() == QDialog::Accepted;
}

bool PesquisarClasse(const QString& classe, QWidget* pai, const QString& texto,
                     const std::function<void(TnDMClientDataSet&)>& preparar,
                     const std::function<void(const TnClientDataSet&)>& escolher) {
    auto* consulta = CriarDM<TnDMClientDataSet>(classe, nullptr, u"Pesquisa"_s);
    if (!consulta) return false;
    struct Liberar {
        QString classe;
        ~Liberar() { DestruirDM(classe, u"Pesquisa"_s); }
    } liberar{classe};
    consulta->Configurar();
    if (preparar) preparar(*consulta);
    if (!PesquisarConsulta(*consulta, pai, texto)) return false;
    escolher(consulta->nClientDataSet());
    return true;
}

}  // namespace Nutilform
