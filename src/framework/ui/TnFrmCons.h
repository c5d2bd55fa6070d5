#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QSortFilterProxyModel;
class TnClientDataSet;
class TnDMClientDataSet;
class TnGradeDataSet;

// The lookup screen of a lookup twin: its rows in a read-only grid and a search box that keeps
// the rows where any shown column contains the text typed, ignoring case. Enter or a double
// click chooses the row under the cursor.
class TnFrmConsGrid : public QWidget {
  public:
    explicit TnFrmConsGrid(TnDMClientDataSet& modulo, QWidget* parent = nullptr);
    ~TnFrmConsGrid() override;

    TnDMClientDataSet& Modulo() const { return modulo_; }
    QLineEdit& Pesquisa() const { return *pesquisa_; }
    TnGradeDataSet& Grade() const { return *grade_; }
    // Rows left by the search.
    int LinhasVisiveis() const;
    // Makes the row under the selection (in the search's order) the dataset's current row;
    // false when no row is selected.
    bool Escolher();

    // Told when the user chose a row (the dataset is on it).
    std::function<void()> aoEscolher;
    void SetAoLiberar(std::function<void()> aoLiberar) { aoLiberar_ = std::move(aoLiberar); }

  private:
    TnDMClientDataSet& modulo_;
    QLineEdit* pesquisa_;
    TnGradeDataSet* grade_;
    QSortFilterProxyModel* filtro_;
    std::function<void()> aoLiberar_;
};

namespace Nutilform {

// A list of texts to choose one from (a code table), modal, `largura` by `altura`; Enter or a
// double click chooses. True with the chosen text in `escolhido`; false on cancel.
bool EscolherDaLista(const QString& titulo, const QStringList& textos, int largura, int altura, QWidget* pai,
                     QString& escolhido);

// Shows the lookup modally with the search box holding `texto`; true when the user chose a row,
// which is then the lookup dataset's current row.
bool PesquisarConsulta(TnDMClientDataSet& consulta, QWidget* pai, const QString& texto = QString());

// Creates the lookup of that class (instance "Pesquisa"), lets `preparar` narrow its rows, shows
// it and hands the chosen row to `escolher`; the lookup is freed in every case. False when the
// class does not exist or the user chose nothing.
bool PesquisarClasse(const QString& classe, QWidget* pai, const QString& texto,
                     const std::function<void(TnDMClientDataSet&)>& preparar,
                     const std::function<void(const TnClientDataSet&)>& escolher);

}  // namespace Nutilform
