#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;

// A titled group of controls on a screen: the title with a rule beside it, and under it the
// group's area, where the screen puts the controls. The group hides itself when every control
// it was given is hidden (Atualizar). Its check box, hidden unless asked for, folds the area
// away and opens it again. Bound to a field (SetCampo), it is the group that field begins.
class TnFraGrupoSeparador : public QWidget {
  public:
    explicit TnFraGrupoSeparador(const QString& titulo, QWidget* parent = nullptr);

    QString Titulo() const;
    void SetTitulo(const QString& titulo);
    const QString& Campo() const { return campo_; }
    void SetCampo(const QString& campo) { campo_ = campo.toUpper(); }

    void SetCheckBoxVisivel(bool visivel);
    bool CheckBoxVisivel() const;
    // Whether the area is open (the check box ticked); open by default.
    bool Aberto() const;
    void SetAberto(bool aberto);

    // Where the group's controls go.
    QWidget& Area() const { return *area_; }
    // A control whose visibility counts for the group's.
    void AdicionarControle(QWidget* controle) { controles_.append(controle); }
    // Visible while any of its controls is (a group without controls stays visible).
    void Atualizar();

  private:
    QLabel* titulo_;
    QCheckBox* marca_;
    QWidget* area_;
    QString campo_;
    QList<QWidget*> controles_;
};

// The group a field's definition begins (CaptionSeparador): its title, bound to that field.
class TnFieldSeparador : public TnFraGrupoSeparador {
  public:
    TnFieldSeparador(const QString& campo, const QString& titulo, QWidget* parent = nullptr);
};

// A block of field controls laid out as a matrix: titles of the columns above, titles of the
// rows at the left, each control in the cell of its row and column (fields with the same
// GrupoNome, placed by GrupoLinha and GrupoColuna, in the order they first appear). A title
// can be shown in normal weight to mark optional fields.
class TnControleColuna : public QWidget {
  public:
    explicit TnControleColuna(const QString& nome, QWidget* parent = nullptr);

    const QString& Nome() const { return nome_; }
    void Adicionar(const QString& linha, const QString& coluna, QWidget* controle);
    QStringList Linhas() const { return linhas_; }
    QStringList Colunas() const { return colunas_; }
    // The control in a cell; null when the cell is empty.
    QWidget* Controle(const QString& linha, const QString& coluna) const;
    void SetColunaNegrito(const QString& coluna, bool negrito);

  private:
    int indice(QStringList& titulos, const QString& titulo, bool linha);

    QString nome_;
    QGridLayout* grade_;
    QStringList linhas_;
    QStringList colunas_;
    QHash<QString, QLabel*> titulosColunas_;
    QHash<QString, QWidget*> celulas_;  // "linha\ncoluna"
};
