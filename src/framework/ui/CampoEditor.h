#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class TnDefinicao;
class TnField;
enum class TzvetTipoValor;

// The control of one field or process parameter on a generated screen. Whatever the control, its
// value travels as the text the data layer reads: "SP", "31/01/2024", "1"/"0" for flags, the
// value (not the label) of a list item, "" for null.
class CampoEditor : public QWidget {
  public:
    enum class Tipo { Texto, Data, Marca, Lista, Link };

    CampoEditor(Tipo tipo, const TnDefinicao& definicao, const QString& rotulo, QWidget* parent = nullptr);
    ~CampoEditor() override;

    // The control a field asks for: its TipoControle, else its link, value list (two items
    // "1"/"0" make a flag) and type.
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
    // The widget that takes the focus and the keys.
    QWidget& controle() const { return *controle_; }
    // The caption, shown by the form beside the control (null for a check box, which has its own).
    QLabel* rotulo() const { return rotulo_; }
    void focar();
    void selecionarConteudo();
    // Commits what was typed and not yet committed (a toolbar click does not take the focus).
    void confirmar() { alterado(); }

    // The user committed a new text (left the control, pressed Enter, picked an item).
    std::function<void(const QString& texto)> aoAlterar;
    // The search button of a link control.
    std::function<void()> aoPesquisar;

  private:
    void alterado();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    Tipo tipo_;
    QStringList nomesValores_;
    QWidget* controle_ = nullptr;
    QLabel* rotulo_ = nullptr;
    QLabel* resultado_ = nullptr;
    bool mostrando_ = false;
    bool somenteLeitura_ = false;
    QString ultimoTexto_;
};

// A field's edit mask, as declared ("!99/99/9999;1;_"), in the form a Qt line edit takes.
QString mascaraQt(const QString& editMask);
