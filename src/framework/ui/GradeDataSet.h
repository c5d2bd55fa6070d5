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
// so it waits until no row is being edited.
class ModeloGradeDataSet : public QAbstractTableModel {
  public:
    explicit ModeloGradeDataSet(TnClientDataSet& dataSet, QObject* parent = nullptr);
    ~ModeloGradeDataSet() override;

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    TnClientDataSet* dataSet() const { return dataSet_; }
    TnField& campoDaColuna(int coluna) const;
    // The row of the dataset's cursor (0-based); -1 when empty or inserting.
    int linhaAtual() const;
    void recarregar();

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
};

// A read-only grid over a client dataset: selecting a row moves the dataset's cursor there and
// the selection follows the cursor.
class TnGradeDataSet : public QTableView {
  public:
    explicit TnGradeDataSet(TnClientDataSet& dataSet, QWidget* parent = nullptr);
    ModeloGradeDataSet& modelo() const { return *modelo_; }
    // Selects the row of the dataset's cursor.
    void seguirCursor();

  private:
    void linhaEscolhida(int linha);
    void ajustarLarguras();

    ModeloGradeDataSet* modelo_;
    bool seguindo_ = false;
};
