#include "framework/ui/GradeDataSet.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include "framework/dataset/Definicao.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/dataset/TnField.h"
#include "framework/ui/TratamentoErros.h"

ModeloGradeDataSet::ModeloGradeDataSet(TnClientDataSet& dataSet, QObject* parent)
    : QAbstractTableModel(parent), dataSet_(&dataSet) {
    observador_ =
        dataSet.AddObserver([this](TnDataEvent evento, TnField*) { aoEvento(static_cast<int>(evento)); });
    recarregar();
}

ModeloGradeDataSet::~ModeloGradeDataSet() {
    if (dataSet_) dataSet_->RemoveObserver(observador_);
}

int ModeloGradeDataSet::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloGradeDataSet::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(campos_.size());
}

QVariant ModeloGradeDataSet::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnCount()) return {};
    if (papel == Qt::DisplayRole) return linhas_[static_cast<size_t>(indice.row())].value(indice.column());
    // The editor starts from the field's edit text on the row being edited.
    if (papel == Qt::EditRole)
        return indice.row() == linhaAtual()
                   ? campos_[static_cast<size_t>(indice.column())]->Text()
                   : linhas_[static_cast<size_t>(indice.row())].value(indice.column());
    if (papel == Qt::TextAlignmentRole && campos_[static_cast<size_t>(indice.column())]->IsNumeric())
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModeloGradeDataSet::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (papel != Qt::DisplayRole) return {};
    if (orientacao == Qt::Horizontal && secao >= 0 && secao < columnCount())
        return campos_[static_cast<size_t>(secao)]->DisplayLabel();
    if (orientacao == Qt::Vertical) return secao + 1;
    return {};
}

Qt::ItemFlags ModeloGradeDataSet::flags(const QModelIndex& indice) const {
    Qt::ItemFlags resultado = QAbstractTableModel::flags(indice);
    if (editavel_ && indice.isValid() && indice.column() < columnCount() &&
        !campos_[static_cast<size_t>(indice.column())]->ReadOnly())
        resultado |= Qt::ItemIsEditable;
    return resultado;
}

bool ModeloGradeDataSet::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
    if (papel != Qt::EditRole || !editavel_ || !dataSet_ || !indice.isValid() || indice.row() >= rowCount())
        return false;
    TnField* campo = campos_[static_cast<size_t>(indice.column())];
    const bool aceito = Nutilform::executarTratandoErros([&] {
        if (linhaAtual() != indice.row()) dataSet_->SetRecNo(indice.row() + 1);
        if (dataSet_->State() == dsBrowse) dataSet_->Edit();
        campo->SetText(valor.toString());
    });
    if (aceito && aoEditar) aoEditar();
    return aceito;
}

bool ModeloGradeDataSet::canFetchMore(const QModelIndex& pai) const {
    return !pai.isValid() && buscarMais && !semMais_ && dataSet_ && dataSet_->Active() &&
           dataSet_->State() == dsBrowse;
}

void ModeloGradeDataSet::fetchMore(const QModelIndex& pai) {
    if (!canFetchMore(pai)) return;
    const int atual = dataSet_->RecNo();
    const int antes = rowCount();
    int vieram = 0;
    recarregando_ = true;
    dataSet_->DisableControls();
    const bool lido = Nutilform::executarTratandoErros([&] {
        vieram = buscarMais();
        // Rows in the natural order arrive at the end of the view; under an index they may fall
        // anywhere, and the view is read again.
        if (vieram <= 0 || !dataSet_->IndexFieldNames().isEmpty() || dataSet_->RecordCount() < antes) return;
        const int depois = dataSet_->RecordCount();
        if (depois > antes) {
            std::vector<QStringList> novas;
            novas.reserve(static_cast<size_t>(depois - antes));
            dataSet_->SetRecNo(antes + 1);
            while (!dataSet_->Eof()) {
                novas.push_back(textosDaLinha());
                dataSet_->Next();
            }
            beginInsertRows(QModelIndex(), antes, antes + static_cast<int>(novas.size()) - 1);
            for (QStringList& linha : novas) linhas_.push_back(std::move(linha));
            endInsertRows();
        }
        vieram = -1;  // added here
    });
    if (!lido || vieram == 0) semMais_ = true;
    if (lido && atual > 0) dataSet_->SetRecNo(atual);
    dataSet_->EnableControls();
    recarregando_ = false;
    if (vieram > 0) Nutilform::executarTratandoErros([this] { recarregar(); });
}

TnField& ModeloGradeDataSet::campoDaColuna(int coluna) const {
    return *campos_.at(static_cast<size_t>(coluna));
}

int ModeloGradeDataSet::linhaAtual() const {
    if (!dataSet_ || !dataSet_->Active()) return -1;
    const int recNo = dataSet_->RecNo();
    return recNo > 0 ? recNo - 1 : -1;
}

QStringList ModeloGradeDataSet::textosDaLinha() const {
    QStringList textos;
    textos.reserve(static_cast<int>(campos_.size()));
    for (TnField* campo : campos_) {
        // A coded value shows its label ("Sim" for "1"), as the form's list or flag does.
        const TnDefinicao* def = campo->Definicao().get();
        const QString rotulo = def && !def->NomesValores().isEmpty() && !campo->IsNull()
                                   ? NomeDoValor(def->NomesValores(), campo->Value())
                                   : QString();
        textos << (rotulo.isEmpty() ? campo->DisplayText() : rotulo);
    }
    return textos;
}

void ModeloGradeDataSet::recarregar() {
    if (!dataSet_) return;
    if (dataSet_->State() == dsEdit || dataSet_->State() == dsInsert) {
        pendente_ = true;
        return;
    }
    recarregando_ = true;
    pendente_ = false;
    semMais_ = false;  // a module read again starts at its first packet
    beginResetModel();
    campos_.clear();
    linhas_.clear();
    for (int i = 0; i < dataSet_->FieldCount(); ++i)
        if (dataSet_->Fields(i).Visible()) campos_.push_back(&dataSet_->Fields(i));
    if (dataSet_->Active() && !dataSet_->IsEmpty()) {
        const int atual = dataSet_->RecNo();
        dataSet_->DisableControls();
        try {
            linhas_.reserve(static_cast<size_t>(dataSet_->RecordCount()));
            dataSet_->First();
            while (!dataSet_->Eof()) {
                linhas_.push_back(textosDaLinha());
                dataSet_->Next();
            }
            if (atual > 0) dataSet_->SetRecNo(atual);
        } catch (...) {
            dataSet_->EnableControls();
            endResetModel();
            recarregando_ = false;
            throw;
        }
        dataSet_->EnableControls();
    }
    endResetModel();
    recarregando_ = false;
    if (aoMoverCursor) aoMoverCursor(linhaAtual());
}

void ModeloGradeDataSet::aoEvento(int codigo) {
    if (recarregando_) return;
    switch (static_cast<TnDataEvent>(codigo)) {
        case TnDataEvent::Destroying:
            beginResetModel();
            dataSet_ = nullptr;
            campos_.clear();
            linhas_.clear();
            endResetModel();
            return;
        case TnDataEvent::FieldChanged:
        case TnDataEvent::RecordChanged: {
            const int linha = linhaAtual();
            if (dataSet_->State() == dsEdit && linha >= 0 && linha < rowCount()) {
                linhas_[static_cast<size_t>(linha)] = textosDaLinha();
                emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
                return;
            }
            if (dataSet_->State() == dsInsert) return;
            Nutilform::executarTratandoErros([this] { recarregar(); });
            return;
        }
        case TnDataEvent::Scrolled:
            if (pendente_) break;
            if (aoMoverCursor) aoMoverCursor(linhaAtual());
            return;
        case TnDataEvent::StateChanged:
            if (dataSet_->State() == dsEdit || dataSet_->State() == dsInsert) return;
            break;
        case TnDataEvent::DataSetChanged:
            break;
    }
    Nutilform::executarTratandoErros([this] { recarregar(); });
}

TnGradeDataSet::TnGradeDataSet(TnClientDataSet& dataSet, QWidget* parent)
    : QTableView(parent), modelo_(new ModeloGradeDataSet(dataSet, this)) {
    setModel(modelo_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    modelo_->aoMoverCursor = [this](int) { seguirCursor(); };
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { ajustarLarguras(); });
    ajustarLarguras();
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { linhaEscolhida(atual.row()); });
    seguirCursor();
}

void TnGradeDataSet::ajustarLarguras() {
    // From the fields' sizes, not the rows' texts, so a large dataset is not measured row by row.
    const QFontMetrics medida = fontMetrics();
    for (int coluna = 0; coluna < modelo_->columnCount(); ++coluna) {
        const TnField& campo = modelo_->campoDaColuna(coluna);
        int caracteres = campo.DisplayWidth() > 0 ? campo.DisplayWidth() : campo.IsText() ? campo.Size() : 10;
        caracteres = std::clamp(caracteres, 4, 40);
        const int cabecalho = medida.horizontalAdvance(campo.DisplayLabel()) + 16;
        setColumnWidth(coluna, std::max(cabecalho, medida.averageCharWidth() * caracteres + 12));
    }
}

void TnGradeDataSet::setEditavel(bool on) {
    modelo_->setEditavel(on);
    setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
}

void TnGradeDataSet::seguirCursor() {
    const int linha = modelo_->linhaAtual();
    seguindo_ = true;
    if (linha >= 0 && linha < modelo_->rowCount())
        selectionModel()->setCurrentIndex(modelo_->index(linha, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selectionModel()->clearSelection();
    seguindo_ = false;
}

void TnGradeDataSet::linhaEscolhida(int linha) {
    TnClientDataSet* dataSet = modelo_->dataSet();
    if (seguindo_ || !dataSet || linha < 0 || linha == modelo_->linhaAtual()) return;
    // Moving posts or cancels a pending row (CheckBrowseMode); a refusal keeps the cursor.
    if (!Nutilform::executarTratandoErros([&] { dataSet->SetRecNo(linha + 1); })) seguirCursor();
}
