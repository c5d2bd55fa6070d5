#pragma once

#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>

class CampoEditor;
class QAction;
class QTabWidget;
class QToolBar;
class TnAction;
class TnDMClientDataSet;
class TnField;
class TnFraGrupoSeparador;
class TnGradeDataSet;

// The register screen generated from a table data module: the grid of its rows and the form of
// its fields (labels, hints, masks, lists, dates, flags and links from the definitions, laid out
// by Colunas on twelve columns), the toolbar to insert, edit, store, cancel, delete and read the
// rows again (insert and delete only when the module's TelaPermiteInserir/TelaPermiteExcluir
// allow them), then the module's own commands (AcoesTela). A field that declares a button
// (DefOnButtonClick) gets one beside its control while the module's EdButtonField says so. It reflects the
// module's field state (Ed...) and the dataset's changes, leads the user to the field an error names, and
// asks before closing over a row not stored. While the row is typed, a field's OnEnter runs as the focus
// enters its control and its OnExit as the focus leaves, after what was typed reached the field. The variants
// differ only in where the grid and the form go.
class TnFrmCad : public QWidget {
  public:
    enum class Disposicao {
        Grade,   // grid above, form below
        Pagina,  // grid and form on two pages
        Ficha,   // the form alone, with moves to the first, previous, next and last rows
    };

    TnFrmCad(TnDMClientDataSet& modulo, Disposicao disposicao, QWidget* parent = nullptr);
    ~TnFrmCad() override;

    TnDMClientDataSet& Modulo() const { return modulo_; }
    // Null for a field without a control (hidden fields).
    CampoEditor* Editor(const QString& campo) const;
    // Null in the form-only variant.
    TnGradeDataSet* Grade() const { return grade_; }
    QToolBar& BarraFerramentas() const { return *barra_; }
    // The toolbar's buttons of the module's own commands (AcoesTela), in the module's order.
    const QList<QAction*>& AcoesModulo() const { return acoesModulo_; }

    // The toolbar's work; each shows its failure and answers whether it ended well.
    bool Inserir();
    bool Alterar();
    bool Gravar();
    bool Cancelar();
    bool Excluir();
    bool Atualizar();
    // Asks about a row not stored (here and in the details) and acts on the answer: true when the
    // screen may go.
    bool PodeFechar();
    // The screens of the module's details (AddInfoDetalhe), each on a page of its own.
    const QList<TnFrmCad*>& Detalhes() const { return detalhes_; }

    // Called before a link field's lookup opens, with the field and the lookup's filter; the
    // filter it answers is applied to the lookup, so that a screen offers only what the row may
    // take. Default: none.
    using TnMontarFiltroLookup = std::function<QString(const QString& campo, const QString& filtro)>;
    void SetMontarFiltroLookup(TnMontarFiltroLookup montar) { montarFiltroLookup_ = std::move(montar); }

    // Runs when the screen goes (the holder of the module releases it).
    void SetAoLiberar(std::function<void()> aoLiberar) { aoLiberar_ = std::move(aoLiberar); }

  protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QWidget* criarFormulario();
    void criarDetalhes(QTabWidget& paginas);
    void criarAcoes(Disposicao disposicao);
    void criarAcoesModulo();
    void aplicarTexto(const QString& campo, const QString& texto);
    void pesquisarLink(const QString& campo);
    void clicarBotao(const QString& campo);
    void mostrarCampo(TnField& campo);
    void mostrarValores();
    void aplicarEstado(const QString& campo, int aspecto);
    void atualizarAcoes();
    bool executar(const std::function<void()>& trabalho);

    TnDMClientDataSet& modulo_;
    TnGradeDataSet* grade_ = nullptr;
    QToolBar* barra_ = nullptr;
    QHash<QString, CampoEditor*> editores_;     // by upper-case field name
    QHash<QObject*, QString> campoDoControle_;  // the field of each control
    QList<TnFraGrupoSeparador*> separadores_;
    QList<TnFrmCad*> detalhes_;
    QAction* actInserir_ = nullptr;
    QAction* actAlterar_ = nullptr;
    QAction* actGravar_ = nullptr;
    QAction* actCancelar_ = nullptr;
    QAction* actExcluir_ = nullptr;
    QAction* actAtualizar_ = nullptr;
    QList<QAction*> acoesModulo_;
    QList<TnAction*> origemAcoesModulo_;  // the module's action of each button
    int observadorDados_ = 0;
    int observadorEstado_ = 0;
    bool aplicando_ = false;
    std::function<void()> aoLiberar_;
    TnMontarFiltroLookup montarFiltroLookup_;
};

class TnFrmCadGrid : public TnFrmCad {
  public:
    explicit TnFrmCadGrid(TnDMClientDataSet& modulo, QWidget* parent = nullptr)
        : TnFrmCad(modulo, Disposicao::Grade, parent) {}
};

class TnFrmCadPage : public TnFrmCad {
  public:
    explicit TnFrmCadPage(TnDMClientDataSet& modulo, QWidget* parent = nullptr)
        : TnFrmCad(modulo, Disposicao::Pagina, parent) {}
};

class TnFrmCadScrollBox : public TnFrmCad {
  public:
    explicit TnFrmCadScrollBox(TnDMClientDataSet& modulo, QWidget* parent = nullptr)
        : TnFrmCad(modulo, Disposicao::Ficha, parent) {}
};
