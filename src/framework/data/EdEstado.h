#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <map>

class QObject;

// What a screen shows of each field of a data module: enabled, visible, required, read-only, edit
// mask and style, the field that should take the focus, and the controls the screen built. The
// data module keeps it, so that rules, imports, workers and tests work without a screen; a screen
// observes it and reflects every change.
//
// Field names ignore case. The state only remembers: the data module decides what it means (the
// required flag is also the field's Required, enforced at post; read-only is the screen's only,
// so that code still writes the field).
class EdEstado {
  public:
    enum class Aspecto {
        Enabled,
        Visible,
        Required,
        ReadOnly,
        Mask,
        Style,
        Focus,           // the screen moves the focus to the field
        Clear,           // the field was cleared
        SelectContents,  // the screen selects the text of the field's control
        NextControl,     // the screen moves on to the control after the field's
        CursorAtEnd,     // the screen puts the caret after the last character of the field's text
        Items,           // the field's list of values changed (its definition's NomesValores)
        Button,          // the button of the field's control shows or goes
    };
    using Observador = std::function<void(const QString& campo, Aspecto aspecto)>;

    struct EstadoCampo {
        bool enabled = true;
        bool visible = true;
        bool required = false;
        bool readOnly = false;
        bool button = false;  // the control shows the field's button
        QString mask;
        QString style;
    };

    EdEstado();
    ~EdEstado();
    EdEstado(const EdEstado&) = delete;
    EdEstado& operator=(const EdEstado&) = delete;

    // The starting state of a field, as its definition gives it; observers are not told.
    void Iniciar(const QString& campo, const EstadoCampo& estado);
    // Null for a field that was never started.
    const EstadoCampo* Campo(const QString& campo) const;

    bool Enabled(const QString& campo) const;
    bool Visible(const QString& campo) const;
    bool Required(const QString& campo) const;
    bool ReadOnly(const QString& campo) const;
    bool Button(const QString& campo) const;
    QString Mask(const QString& campo) const;
    QString Style(const QString& campo) const;

    // Each setter tells the observers only when the state changes.
    void SetEnabled(const QString& campo, bool on);
    void SetVisible(const QString& campo, bool on);
    void SetRequired(const QString& campo, bool on);
    void SetReadOnly(const QString& campo, bool on);
    void SetButton(const QString& campo, bool on);
    void SetMask(const QString& campo, const QString& mask);
    void SetStyle(const QString& campo, const QString& style);

    // The field that last asked for the focus (empty: none) and the requests screens act upon.
    const QString& Focado() const { return focado_; }
    void Focar(const QString& campo);
    void Notificar(const QString& campo, Aspecto aspecto);

    // The control a screen built for a field (not owned); null without a screen.
    void RegistrarControle(const QString& campo, QObject* controle);
    QObject* Controle(const QString& campo) const;
    void LimparControles();

    int AddObserver(Observador observador);
    void RemoveObserver(int handle);

  private:
    EstadoCampo& estado(const QString& campo);

    QHash<QString, EstadoCampo> campos_;  // by upper-case name
    QHash<QString, QObject*> controles_;
    QString focado_;
    std::map<int, Observador> observadores_;
    int proximoObservador_ = 1;
};
