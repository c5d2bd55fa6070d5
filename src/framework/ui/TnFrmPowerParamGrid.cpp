#include "framework/ui/TnFrmPowerParamGrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "framework/app/Ndialogs.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/dataset/TnField.h"
#include "framework/process/TnDMPowerParamTab.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/TratamentoErros.h"

using namespace Qt::StringLiterals;

namespace {

// Every grid's pending row stored in its dataset, before a save or a close reads them.
bool confirmarLinhas(const QList<TnClientDataSet*>& dataSets) {
    return Nutilform::executarTratandoErros([&] {
        for (TnClientDataSet* dataSet : dataSets)
            if (dataSet->Active()) dataSet->CheckBrowseMode();
    });
}

}  // namespace

TnFrmPowerParamGrid::TnFrmPowerParamGrid(TnDMPowerParamGrid& processo, QWidget* parent)
    : TnFrmPowerParam(processo, parent), grid_(processo) {
    construir();
}

TnFrmPowerParamGrid::TnFrmPowerParamGrid(TnDMPtr<TnDMPowerParam> processo, QWidget* parent)
    : TnFrmPowerParam(std::move(processo), parent), grid_(dynamic_cast<TnDMPowerParamGrid&>(Processo())) {
    construir();
}

TnFrmPowerParamGrid::~TnFrmPowerParamGrid() = default;

void TnFrmPowerParamGrid::construir() {
    QWidget& area = AreaTrabalho();
    area.show();
    auto* layout = static_cast<QVBoxLayout*>(area.layout());
    auto* topo = new QHBoxLayout;
    barra_ = new QToolBar(&area);
    barra_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    topo->addWidget(barra_);
    topo->addStretch(1);
    pesquisa_ = new QLineEdit(&area);
    pesquisa_->setPlaceholderText(u"Pesquisar (Enter; F3: próximo)"_s);
    pesquisa_->setClearButtonEnabled(true);
    pesquisa_->setMaximumWidth(260);
    avisoPesquisa_ = new QLabel(&area);
    topo->addWidget(avisoPesquisa_);
    topo->addWidget(pesquisa_);
    pesquisa_->setVisible(grid_.Pesquisa());
    layout->addLayout(topo);
    areaGrades_ = new QWidget(&area);
    auto* layoutGrades = new QVBoxLayout(areaGrades_);
    layoutGrades->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(areaGrades_, 1);

    connect(pesquisa_, &QLineEdit::returnPressed, this, [this] { Pesquisar(); });
    auto* proximo = new QAction(this);
    proximo->setShortcut(QKeySequence(Qt::Key_F3));
    proximo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(proximo, &QAction::triggered, this, [this] { PesquisarProximo(); });
    addAction(proximo);
    if (!grid_.DBGridReadOnly()) {
        QAction* excluir = barra_->addAction(QIcon::fromTheme(u"edit-delete"_s), u"Excluir linha"_s);
        excluir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        excluir->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(excluir, &QAction::triggered, this, [this] { ExcluirLinha(); });
    }
    montarGrades();
}

TnGradeDataSet* TnFrmPowerParamGrid::criarGrade(TnClientDataSet& dataSet, QWidget* parent) {
    auto* grade = new TnGradeDataSet(dataSet, parent);
    grade->setEditavel(!grid_.DBGridReadOnly());
    grade->modelo().aoEditar = [this] { linhaEditada(); };
    if (grid_.DBGridOrdenar()) {
        // A click on a header orders the rows by that column.
        grade->horizontalHeader()->setSectionsClickable(true);
        connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, grade, [grade](int coluna) {
            TnClientDataSet* ds = grade->modelo().dataSet();
            if (!ds || coluna < 0 || coluna >= grade->modelo().columnCount()) return;
            const QString campo = grade->modelo().campoDaColuna(coluna).FieldName();
            Nutilform::executarTratandoErros([&] {
                ds->CheckBrowseMode();
                ds->SetIndexFieldNames(campo);
            });
        });
    }
    grades_.append(grade);
    dataSets_.append(&dataSet);
    return grade;
}

void TnFrmPowerParamGrid::limparGrades() {
    qDeleteAll(grades_);
    grades_.clear();
    dataSets_.clear();
}

void TnFrmPowerParamGrid::montarGrades() {
    TnClientDataSet* dataSet = grid_.DataSetGrid();
    if (dataSets_ == QList<TnClientDataSet*>{dataSet}) return;
    limparGrades();
    if (!dataSet) return;
    areaGrades_->layout()->addWidget(criarGrade(*dataSet, areaGrades_));
}

void TnFrmPowerParamGrid::depoisDeExecutar() {
    montarGrades();
}

bool TnFrmPowerParamGrid::Pesquisar() {
    const bool achou = grid_.actPesquisar(pesquisa_->text());
    avisoPesquisa_->setText(achou || pesquisa_->text().trimmed().isEmpty() ? QString()
                                                                           : u"Não encontrado."_s);
    return achou;
}

bool TnFrmPowerParamGrid::PesquisarProximo() {
    const bool achou = grid_.actPesquisarNext();
    avisoPesquisa_->setText(achou ? QString() : u"Não há outra linha com o texto."_s);
    return achou;
}

bool TnFrmPowerParamGrid::ExcluirLinha() {
    TnClientDataSet* dataSet = nullptr;
    for (TnGradeDataSet* grade : std::as_const(grades_))
        if (grade->isVisible() || grades_.size() == 1) dataSet = grade->modelo().dataSet();
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty() || grid_.DBGridReadOnly()) return false;
    if (grid_.DBGridConfirmaExclusao() &&
        Ndialogs::nMessageDlg(u"Deseja excluir o registro?"_s, Ndialogs::TipoDialogo::Confirmacao,
                              {Ndialogs::BotaoSim, Ndialogs::BotaoNao}, 1) != 0)
        return false;
    if (!Nutilform::executarTratandoErros([&] { dataSet->Delete(); })) return false;
    linhaEditada();
    return true;
}

TnFrmPowerParamTab::TnFrmPowerParamTab(TnDMPowerParamTab& processo, QWidget* parent)
    : TnFrmPowerParamGrid(processo, parent), tab_(processo) {
    construir();
}

TnFrmPowerParamTab::TnFrmPowerParamTab(TnDMPtr<TnDMPowerParam> processo, QWidget* parent)
    : TnFrmPowerParamGrid(std::move(processo), parent), tab_(dynamic_cast<TnDMPowerParamTab&>(Processo())) {
    construir();
}

void TnFrmPowerParamTab::construir() {
    QToolBar& barra = BarraFerramentas();
    QAction* primeira = barra.actions().value(0);
    if (tab_.ActionGravar()) {
        auto* gravar = new QAction(QIcon::fromTheme(u"document-save"_s), u"Gravar"_s, this);
        gravar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        gravar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(gravar, &QAction::triggered, this, [this] { Gravar(); });
        barra.insertAction(primeira, gravar);
        addAction(gravar);
    }
    if (tab_.ActionCancelar()) {
        auto* cancelar = new QAction(QIcon::fromTheme(u"edit-undo"_s), u"Cancelar"_s, this);
        connect(cancelar, &QAction::triggered, this, [this] { Cancelar(); });
        barra.insertAction(primeira, cancelar);
    }
    montarGrades();
}

void TnFrmPowerParamTab::montarGrades() {
    QList<TnClientDataSet*> dataSets;
    for (int i = 0; i < tab_.QtdTabs(); ++i)
        dataSets << (tab_.Tab(i).dataSet ? tab_.Tab(i).dataSet : tab_.DataSetGrid());
    if (tab_.QtdTabs() == 0) dataSets << tab_.DataSetGrid();
    if (abas_ && DataSetsGrades() == dataSets) return;
    limparGrades();
    delete abas_;
    abas_ = new QTabWidget(&AreaGrades());
    abas_->setDocumentMode(true);
    AreaGrades().layout()->addWidget(abas_);
    for (int i = 0; i < dataSets.size(); ++i) {
        auto* pagina = new QWidget;
        auto* layout = new QVBoxLayout(pagina);
        layout->setContentsMargins(0, 0, 0, 0);
        if (dataSets[i]) layout->addWidget(criarGrade(*dataSets[i], pagina));
        abas_->addTab(pagina, i < tab_.QtdTabs() ? tab_.Tab(i).caption : u"Registros"_s);
    }
}

void TnFrmPowerParamTab::linhaEditada() {
    tab_.SetTemAlteracao(true);
}

bool TnFrmPowerParamTab::Gravar() {
    if (!confirmarLinhas(DataSetsGrades())) return false;
    return Nutilform::executarTratandoErros([this] {
        tab_.actGravarExecute();
        tab_.SetTemAlteracao(false);
    });
}

bool TnFrmPowerParamTab::Cancelar() {
    return Nutilform::executarTratandoErros([this] {
        for (TnClientDataSet* ds : DataSetsGrades())
            if (ds->Active()) ds->Cancel();
        tab_.actCancelarExecute();
    });
}

void TnFrmPowerParamTab::closeEvent(QCloseEvent* evento) {
    bool pode = confirmarLinhas(DataSetsGrades());
    if (pode) Nutilform::executarTratandoErros([&] { pode = tab_.PodeFechar(); });
    if (!pode) {
        evento->ignore();
        return;
    }
    TnFrmPowerParamGrid::closeEvent(evento);
}
