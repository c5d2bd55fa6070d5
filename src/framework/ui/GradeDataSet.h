#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <vector>

class TnClientDataSet;
class TnField;

// The rows of a client dataset as a table model: one column per visible field, the display texts
// of every row of the current view, headed by the fields' labels. It follows the dataset's
// notifications (none arrive while the dataset's controls are disabled): a row being edited shows
// its typed values, every other change reads the rows again. Reading the rows walks the cursor,
// so it waits until no row is being edited. Over a module that reads its rows a packet at a time,
// the view asks for more as it scrolls (canFetchMore/fetchMore): the next packet is read and its
// rows added at the end, without reading the loaded rows again.
class ModeloGradeDataSet : public QAbstractTableModel {
  public:
    explicit ModeloGradeDataSet(TnClientDataSet& dataSet, QObject* parent = nullptr);
    ~ModeloGradeDataSet() override;

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    // Editing a cell (when editavel): the dataset goes to that row, into edit, and the field takes
    // the text; a value the field refuses shows its message and the row stays in edit.
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& pai) const override;
    void fetchMore(const QModelIndex& pai) override;

    TnClientDataSet* dataSet() const { return dataSet_; }
    TnField& campoDaColuna(int coluna) const;
    // The row of the dataset's cursor (0-based); -1 when empty or inserting.
    int linhaAtual() const;
    void recarregar();

    bool editavel() const { return editavel_; }
    void setEditavel(bool on) { editavel_ = on; }
    // Told after the user changed a cell.
    std::function<void()> aoEditar;

    // Reads the next packet of rows into the dataset and answers how many came (0: no more).
    // Unset: every row is loaded already.
    std::function<int()> buscarMais;

    // Told when the dataset's cursor moved to another row (or the rows were read again).
    std::function<void(int linha)> aoMoverCursor;

  private:
    void aoEvento(int evento);
    QStringList textosDaLinha() const;

    TnClientDataSet* dataSet_;
    int observador_ = 0;
    std::vector<TnField*> campos_;
    std::vector<QStringList> linhas_;
    bool recarregando_ = false;
    bool pendente_ = false;
    bool semMais_ = false;
    bool editavel_ = false;
};

// A grid over a client dataset, read-only unless made editable (setEditavel): selecting a row
// moves the dataset's cursor there and the selection follows the cursor.
class TnGradeDataSet : public QTableView {
  public:
    explicit TnGradeDataSet(TnClientDataSet& dataSet, QWidget* parent = nullptr);
    ModeloGradeDataSet& modelo() const { return *modelo_; }
    // Selects the row of the dataset's cursor.
    void seguirCursor();
    // Cells edited in place (F2, a double click or typing); read-only fields stay so.
    void setEditavel(bool on);

  private:
    void linhaEscolhida(int linha);
    void ajustarLarguras();

    ModeloGradeDataSet* modelo_;
    bool seguindo_ = false;
};
