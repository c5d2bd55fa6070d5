#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "framework/dataset/Definicao.h"

class TzvetPowerParam;

// How the text of a parameter is read and checked. Every parameter keeps its value as the text
// of its control ("15", "01/02/2024", "7..11;26;27"); the kind decides what AsInteger, AsDate ...
// and the expressions read, and what ValidarDado accepts.
enum class TzvetTipoValor {
    Texto,
    Inteiro,
    Numero,        // decimal comma ("1.234,56")
    Data,          // "dd/mm/yyyy"
    SimNao,        // "1" yes, "0" no (the DICSIMNAO values)
    Selecao,       // several numbers in the interval syntax ("7..11;26;27"), or ticks of a list ("1;2")
    SelecaoTexto,  // several texts ("SC;PR") in the same syntax
};

// Who sets the parameter. A user parameter is shown (unless hidden), typed and remembered per user;
// a system parameter is a channel between code and screen ("pTeveAlteracao", "pFiltro"), set by
// code only, never shown nor remembered.
enum TzvetParamType { zvetptUser = 0, zvetptSistema = 1 };

// One parameter of a process: its alias ("pCodigoEmpresa"), its definition (caption, hint,
// required, visible, value list, control, dictionary entry and expressions, the same settings a
// field has) and its value as text. Created and owned by a TzvetPowerParam; the setters chain:
//   p.Add("pTipoApuracao", TzvetTipoValor::Inteiro).SetCaption("Tipo").SetNomesValores("Normal=1;Anual=4")
class TzvetParamItem {
  public:
    TzvetParamItem(TzvetPowerParam& owner, const QString& alias, TzvetTipoValor tipo);
    TzvetParamItem(const TzvetParamItem&) = delete;
    TzvetParamItem& operator=(const TzvetParamItem&) = delete;

    TzvetPowerParam& Owner() const { return owner_; }
    const QString& Alias() const { return alias_; }
    TzvetTipoValor TipoValor() const { return tipo_; }
    TzvetParamItem& SetTipoValor(TzvetTipoValor tipo);
    TzvetParamType Kind() const { return kind_; }
    TzvetParamItem& SetKind(TzvetParamType kind);

    // The definition, as a field's. Settings made through the item's setters are kept apart from
    // the dictionary entry (DicListaProperty), so they win whatever the order of the calls.
    TnDefinicao& Definicao() { return definicao_; }
    const TnDefinicao& Definicao() const { return definicao_; }
    // Takes the settings of a dictionary entry ("DICDATA", "CODIGOEMPRESA"); an unknown entry is
    // only named.
    TzvetParamItem& SetDicionario(const QString& entrada);

    // The label of the parameter; the alias when the definition has none.
    QString Caption() const;
    TzvetParamItem& SetCaption(const QString& caption);
    QString Hint() const { return definicao_.Hint(); }
    TzvetParamItem& SetHint(const QString& hint);
    // A value list "Decendial=1;Quinzenal=2;Mensal=3" (or one "label=value" per line); the value
    // kept is the part after "=".
    QStringList NomesValores() const { return definicao_.NomesValores(); }
    TzvetParamItem& SetNomesValores(const QString& lista);
    TzvetParamItem& SetNomesValores(const QStringList& lista);

    // The declared states, and the states in force: an expression of the definition, when it has
    // one, decides (see TzvetPowerParam::AvaliarExpressoes), else the declared value.
    TzvetParamItem& SetRequired(bool required);
    TzvetParamItem& SetVisible(bool visible);
    TzvetParamItem& SetEnabled(bool enabled);
    bool Required() const;
    bool Visible() const;
    bool Enabled() const;
    // The edit mask in force: ExpressaoMask when set, else the definition's EditMask.
    QString Mascara() const;

    // The expressions, as a field definition's (evaluated over the parameters by alias).
    TzvetParamItem& SetExpressaoEnabled(const QString& expressao);
    TzvetParamItem& SetExpressaoVisible(const QString& expressao);
    TzvetParamItem& SetExpressaoRequired(const QString& expressao);
    TzvetParamItem& SetExpressaoValue(const QString& expressao, bool forcarValor = false);
    TzvetParamItem& SetExpressaoClear(const QString& expressao);
    TzvetParamItem& SetExpressaoMask(const QString& expressao);

    // The declared default: the value the parameter starts with, and goes back to when the
    // remembered values are forgotten (LimparParamsINI). Setting it sets the value too.
    const QString& ValorPadrao() const { return padrao_; }
    TzvetParamItem& SetValorPadrao(const QString& padrao);

    // The value as text, as the control shows it. Setting a label of the value list stores its
    // value ("Mensal" -> "3") when no value of the list is written so.
    const QString& AsString() const { return texto_; }
    void SetAsString(const QString& texto);
    void SetValue(const QVariant& valor);  // dates as "dd/mm/yyyy", numbers with decimal comma
    // Typed reads never raise: 0, a null date or false when the text is not of that kind.
    int AsInteger() const;
    void SetAsInteger(int valor);
    qint64 AsLargeInt() const;
    double AsFloat() const;
    void SetAsFloat(double valor);
    QDate AsDate() const;
    void SetAsDate(const QDate& valor);
    // "1", "true", "sim", "s" (any case) are true.
    bool AsBoolean() const;
    void SetAsBoolean(bool valor);
    // Blank text.
    bool IsNull() const;
    void Clear() { SetAsString(QString()); }
    // The value as the expressions and typed readers see it: null when blank; an int, double or
    // QDate when the text is of the parameter's kind; else the text.
    QVariant Value() const;
    // The label of the value in the value list; the text itself when the list does not have it.
    QString DisplayText() const;

    // Selections: the condition on a column (Nutilinclusao::FilterInterval, " and (...)"; empty
    // when nothing is selected), and whether a value is selected (a blank selection holds every
    // value). Raise EnParam naming the parameter when the text is not a valid selection.
    QString FiltroSelecao(const QString& coluna, bool putAnd = true) const;
    bool Selecionado(const QVariant& valor) const;

    // Why the value cannot be used, or nothing: required and blank, not of its kind, not in its
    // value list. Only parameters in force (Enabled) are checked by ValidarDado.
    std::optional<QString> Problema() const;

  private:
    friend class TzvetPowerParam;
    TzvetParamItem& propria(const QString& propriedade);
    QString normalizarTexto(const QString& texto) const;
    QString mensagemSelecao(const QString& problema) const;

    TzvetPowerParam& owner_;
    QString alias_;
    TzvetTipoValor tipo_;
    TzvetParamType kind_ = zvetptUser;
    TnDefinicao definicao_;
    QString padrao_;
    QString texto_;
    // States set by the expressions at the last evaluation; nothing: no expression.
    std::optional<bool> enabledExpr_;
    std::optional<bool> visibleExpr_;
    std::optional<bool> requiredExpr_;
    std::optional<QString> mascaraExpr_;
};
