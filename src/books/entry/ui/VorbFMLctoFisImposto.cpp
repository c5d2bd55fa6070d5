#include "books/entry/ui/VorbFMLctoFisImposto.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollBar>
#include <QToolBar>

#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/data/Nutilform.h"
#include "framework/dataset/Definicao.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/dataset/TnField.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/GradeDataSet.h"
#include "framework/ui/TnFrmCons.h"
#include "framework/ui/TratamentoErros.h"

using namespace Qt::StringLiterals;

namespace {

// Columns whose texts are long descriptions keep this width, so the values stay in sight.
constexpr int LarguraDescricao = 110;

bool editavelNaTela(const TnField& campo) {
    if (campo.ReadOnly()) return false;
    const auto& definicao = campo.Definicao();
    return !definicao || (!definicao->ReadOnly() && definicao->Enabled());
}

}  // namespace

TVorbFMLctoFisImposto::TVorbFMLctoFisImposto(TVorbDMLctoFisImposto& grade, QWidget* parent)
    : TnFrmCadGrid(grade, parent), grade_(grade) {
    setObjectName(u"TVorbFMLctoFisImposto"_s);
    Grade()->setEditavel(true);

    gradeTotal_ = new TnGradeDataSet(grade.cdsTotal(), this);
    gradeTotal_->setObjectName(u"nDBGridTotal"_s);
    gradeTotal_->setFocusPolicy(Qt::NoFocus);
    gradeTotal_->horizontalHeader()->hide();
    gradeTotal_->setSelectionMode(QAbstractItemView::NoSelection);
    gradeTotal_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gradeTotal_->verticalHeader()->setDefaultSectionSize(22);
    gradeTotal_->setFixedHeight(24);
    // The totals scroll with the lines, whose scroll bar serves both.
    connect(Grade()->horizontalScrollBar(), &QScrollBar::valueChanged, gradeTotal_->horizontalScrollBar(),
            &QScrollBar::setValue);
    // The totals read as a note under the lines: the tooltip's colours, also on the current row.
    QPalette cores = gradeTotal_->palette();
    for (const QPalette::ColorRole papel : {QPalette::Base, QPalette::Highlight})
        cores.setColor(papel, cores.color(QPalette::ToolTipBase));
    for (const QPalette::ColorRole papel : {QPalette::Text, QPalette::HighlightedText})
        cores.setColor(papel, cores.color(QPalette::ToolTipText));
    gradeTotal_->setPalette(cores);
    layout()->addWidget(gradeTotal_);

    actAtualizarValor_ = BarraFerramentas().addAction(u"Recalcular"_s);
    actAtualizarValor_->setObjectName(u"actAtualizarValor"_s);
    actAtualizarValor_->setToolTip(u"Recalcular o valor do campo atual"_s);
    actAtualizarValor_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    actAtualizarValor_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(actAtualizarValor_, &QAction::triggered, this,
            [this] { Nutilform::executarTratandoErros([this] { actAtualizarValorExecute(); }); });

    actReiniciarValores_ = BarraFerramentas().addAction(u"Reiniciar"_s);
    actReiniciarValores_->setObjectName(u"actReiniciarValores"_s);
    actReiniciarValores_->setToolTip(u"Reiniciar digitação dos valores"_s);
    actReiniciarValores_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    actReiniciarValores_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(actReiniciarValores_, &QAction::triggered, this,
            [this] { Nutilform::executarTratandoErros([this] { actReiniciarValoresExecute(); }); });

    actPesquisarAliquota_ = BarraFerramentas().addAction(u"Alíquota ICMS"_s);
    actPesquisarAliquota_->setObjectName(u"actPesquisarAliquota"_s);
    actPesquisarAliquota_->setToolTip(u"Escolher a alíquota e a redução do ICMS no cadastro de alíquotas"_s);
    actPesquisarAliquota_->setShortcut(QKeySequence(Qt::Key_F2));
    actPesquisarAliquota_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(actPesquisarAliquota_, &QAction::triggered, this,
            [this] { Nutilform::executarTratandoErros([this] { actPesquisarAliquotaExecute(); }); });

    Grade()->installEventFilter(this);

    // The lookups of CFOP and accounting table offer only what the line may take.
    SetMontarFiltroLookup([&grade](const QString& campo, const QString& filtro) {
        return grade.MontarFiltroLookup(campo, filtro);
    });

    // The columns keep their order: the totals row stands under them.
    Grade()->horizontalHeader()->setSectionsMovable(false);
    connect(Grade()->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { SincroTamanhoColumn(); });
    connect(&Grade()->modelo(), &QAbstractItemModel::modelReset, this, [this] { SincroTamanhoColumn(); });
    for (int coluna = 0; coluna < Grade()->modelo().columnCount(); ++coluna) {
        const QString nome = Grade()->modelo().campoDaColuna(coluna).FieldName().toUpper();
        if (nome == u"DESCRCFOP"_s || nome == u"DESCRTABCTBFIS"_s)
            Grade()->setColumnWidth(coluna, LarguraDescricao);
    }
    SincroTamanhoColumn();
}

TVorbFMLctoFisImposto::~TVorbFMLctoFisImposto() = default;

QString TVorbFMLctoFisImposto::CampoAtivo() const {
    TnClientDataSet& ds = grade_.nClientDataSet();
    for (int i = 0; i < ds.FieldCount(); ++i) {
        CampoEditor* editor = Editor(ds.Fields(i).FieldName());
        if (editor && editor->controle().hasFocus()) return ds.Fields(i).FieldName();
    }
    const QModelIndex atual = Grade()->currentIndex();
    if (atual.isValid()) return Grade()->modelo().campoDaColuna(atual.column()).FieldName();
    return QString();
}

void TVorbFMLctoFisImposto::actAtualizarValorExecute() {
    // The field's Enter handler runs again over an empty value: the proposal is recomputed.
    TnClientDataSet& ds = grade_.nClientDataSet();
    TnField* campo = ds.FindField(CampoAtivo());
    if (!campo || !campo->OnEnter || campo->ReadOnly()) return;
    if (ds.State() == dsBrowse && !ds.IsEmpty()) ds.Edit();
    if (ds.State() != dsEdit && ds.State() != dsInsert) return;
    campo->Clear();
    campo->OnEnter(*campo);
}

void TVorbFMLctoFisImposto::actReiniciarValoresExecute() {
    TnClientDataSet& ds = grade_.nClientDataSet();
    if (ds.State() == dsBrowse) {
        if (ds.IsEmpty()) return;
        ds.Edit();
    }
    // The last editable field is the accounting table, which the user chose and keeps.
    QList<TnField*> campos;
    bool depoisCFOP = false;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TnField& campo = ds.Fields(i);
        if (depoisCFOP && editavelNaTela(campo)) campos << &campo;
        if (campo.FieldName().compare(u"CodigoCFOP"_s, Qt::CaseInsensitive) == 0) depoisCFOP = true;
    }
    if (!campos.isEmpty()) campos.removeLast();
    for (TnField* campo : campos) campo->SetText(QString());
    if (CampoEditor* cfop = Editor(u"CodigoCFOP"_s)) cfop->focar();
}

void TVorbFMLctoFisImposto::actPesquisarAliquotaExecute() {
    if (!grade_.PodePesquisarAliquota()) return;
    Nutilform::PesquisarClasse(
        u"TVorbDCAliquotaICMS"_s, this, QString(), {}, [this](const TnClientDataSet& escolhida) {
            grade_.AplicarAliquotaICMS(escolhida.FieldByName(u"PERCREDUCAOICMS").AsFloat(),
                                       escolhida.FieldByName(u"ALIQICMS").AsFloat(),
                                       escolhida.FieldByName(u"DESTINODIFERENCA").AsInteger());
        });
}

void TVorbFMLctoFisImposto::SincroTamanhoColumn() {
    // Each total stands under the column of its field; a column without a total stays blank.
    ModeloGradeDataSet& linhas = Grade()->modelo();
    ModeloGradeDataSet& totais = gradeTotal_->modelo();
    QHash<QString, int> colunaDoTotal;
    for (int coluna = 0; coluna < totais.columnCount(); ++coluna)
        colunaDoTotal.insert(totais.campoDaColuna(coluna).FieldName().toUpper(), coluna);
    QHeaderView& cabecalho = *gradeTotal_->horizontalHeader();
    int posicao = 0;
    for (int visual = 0; visual < Grade()->horizontalHeader()->count(); ++visual) {
        const int coluna = Grade()->horizontalHeader()->logicalIndex(visual);
        if (Grade()->isColumnHidden(coluna)) continue;
        const int largura = Grade()->columnWidth(coluna);
        const int total = colunaDoTotal.value(linhas.campoDaColuna(coluna).FieldName().toUpper(), -1);
        if (total < 0) continue;
        cabecalho.moveSection(cabecalho.visualIndex(total), posicao++);
        gradeTotal_->setColumnHidden(total, false);
        gradeTotal_->setColumnWidth(total, largura);
    }
    for (int coluna = 0; coluna < totais.columnCount(); ++coluna)
        if (cabecalho.visualIndex(coluna) >= posicao) gradeTotal_->setColumnHidden(coluna, true);
    gradeTotal_->verticalHeader()->setFixedWidth(Grade()->verticalHeader()->width());
}

bool TVorbFMLctoFisImposto::FocarControleAnterior() {
    for (QWidget* anterior = previousInFocusChain(); anterior && anterior != this;
         anterior = anterior->previousInFocusChain()) {
        if (isAncestorOf(anterior) || !anterior->isVisible() || !anterior->isEnabled() ||
            !(anterior->focusPolicy() & Qt::TabFocus))
            continue;
        anterior->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

bool TVorbFMLctoFisImposto::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Grade() && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool recuar = tecla->key() == Qt::Key_Backtab ||
                            (tecla->modifiers() == Qt::ShiftModifier &&
                             (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Return ||
                              tecla->key() == Qt::Key_Enter));
        const QModelIndex atual = Grade()->currentIndex();
        const bool primeiraLinha = !atual.isValid() || atual.row() == 0;
        if (recuar && primeiraLinha && CampoAtivo().compare(u"CodigoCFOP"_s, Qt::CaseInsensitive) == 0 &&
            FocarControleAnterior())
            return true;
    }
    return TnFrmCadGrid::eventFilter(objeto, evento);
}

void TVorbFMLctoFisImposto::resizeEvent(QResizeEvent* evento) {
    TnFrmCadGrid::resizeEvent(evento);
    SincroTamanhoColumn();
}
