#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QToolButton;

class TnDefinicao;
class TnField;
enum class TzvetTipoValor;

// The control of one field or process parameter on a generated screen. Whatever the control, its
// value travels as the text the data layer reads: "SP", "31/01/2024", "1"/"0" for flags, the
// value (not the label) of a list item, the values ticked in a multiple list joined by ";" in
// the list's order ("1;2;5"), "" for null.
class CampoEditor : public QWidget {
  public:
    enum class Tipo { Texto, Data, Marca, Lista, Link, ListaMultipla };

    CampoEditor(Tipo tipo, const TnDefinicao& definicao, const QString& rotulo, QWidget* parent = nullptr);
    ~CampoEditor() override;

    // The control a field asks for: its TipoControle (a multiple list with its values is a list
    // of ticks), else its link, value list (two items "1"/"0" make a flag) and type.
    static Tipo tipoDoCampo(const TnField& campo);
    static Tipo tipoDoParametro(TzvetTipoValor tipo, const TnDefinicao& definicao);

    Tipo tipo() const { return tipo_; }
    void setTexto(const QString& texto);
    QString texto() const;
    // The description of a link's record, shown beside the code.
    void setResultado(const QString& resultado);
    QString resultado() const;

    void setHabilitado(bool on);
    void setSomenteLeitura(bool on);
    void setObrigatorio(bool on);
    // The field's edit mask of the moment (ExpressaoMask; "999.999.999-99", "!99/99/9999;1;_"),
    // on text controls; empty: none. The value typed stays.
    void setMascara(const QString& mascara);
    // The field's style of the moment (ExpressaoStyle): style-sheet declarations
    // ("color: green; font-weight: bold"), or words: a colour name or "#rrggbb", "negrito",
    // "italico", "sublinhado", "erro", "aviso", "sucesso", "informacao". Empty: the default look.
    void setEstilo(const QString& estilo);
    // A list control's items of the moment ("caption=value" pairs); the value shown stays.
    void setItens(const QStringList& nomesValores);
    // The widget that takes the focus and the keys.
    QWidget& controle() const { return *controle_; }
    // The caption, shown by the form beside the control (null for a check box, which has its own).
    QLabel* rotulo() const { return rotulo_; }
    // For a control whose caption the screen shows elsewhere (a block's titles).
    void descartarRotulo();
    void focar();
    void selecionarConteudo();
    // The caret after the last character of an edit box's text.
    void cursorNoFim();
    // Commits what was typed and not yet committed (a toolbar click does not take the focus).
    void confirmar() { alterado(); }

    // The user committed a new text (left the control, pressed Enter, picked an item).
    std::function<void(const QString& texto)> aoAlterar;
    // The search button of a link control.
    std::function<void()> aoPesquisar;

    // The field's own button (its OnButtonClick), after the control; hidden until asked for.
    void setBotao(bool on);
    QToolButton* botao() const { return botao_; }
    std::function<void()> aoBotao;

  private:
    void alterado();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    Tipo tipo_;
    QStringList nomesValores_;
    QWidget* controle_ = nullptr;
    QPointer<QLabel> rotulo_;  // the form's layout may delete it first
    QLabel* resultado_ = nullptr;
    QToolButton* botao_ = nullptr;
    bool mostrando_ = false;
    bool somenteLeitura_ = false;
    QString ultimoTexto_;
};

// A field's edit mask, as declared ("!99/99/9999;1;_"), in the form a Qt line edit takes.
QString mascaraQt(const QString& editMask);
