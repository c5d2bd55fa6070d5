#pragma once

#include <QDate>
#include <QDateTime>
#include <QFlags>
#include <QString>
#include <QTime>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "framework/core/Bcd.h"
#include "framework/core/Currency.h"

class TnClientDataSet;
// The data dictionary's definition of a field (screens, lookups, expressions). Declared by the
// dictionary; a field only carries it.
class TnDefinicao;

// Field types of a client dataset. Every value is held in one canonical Qt type per field type,
// so that comparisons, indexes and filters never guess:
//   ftSmallint, ftInteger -> int        ftLargeint -> qlonglong     ftFloat -> double
//   ftCurrency -> Currency               ftFMTBcd -> Bcd (at the field's scale)
//   ftString, ftFixedChar, ftMemo -> QString                        ftBoolean -> bool
//   ftDate -> QDate   ftTime -> QTime   ftTimeStamp -> QDateTime
// Null is an invalid QVariant. An empty text is a value, not null.
enum TFieldType : int {
    ftUnknown,
    ftSmallint,
    ftInteger,
    ftLargeint,
    ftFloat,
    ftCurrency,
    ftFMTBcd,
    ftString,
    ftFixedChar,
    ftMemo,
    ftDate,
    ftTime,
    ftTimeStamp,
    ftBoolean
};

// fkData: a stored column. fkInternalCalc: stored, computed by OnCalcFields when a row is posted
// (it can be indexed and filtered). fkCalculated: computed by OnCalcFields for the row being read,
// never stored. fkLookup: read from another dataset by key.
enum TFieldKind : int { fkData, fkCalculated, fkLookup, fkInternalCalc };

// What the provider does with a field: part of the UPDATE/INSERT, of the WHERE of an update, of
// the key, or left out of the packets altogether.
enum TProviderFlag { pfInUpdate = 1, pfInWhere = 2, pfInKey = 4, pfHidden = 8 };
Q_DECLARE_FLAGS(TProviderFlags, TProviderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TProviderFlags)

// The text of a type for messages and listings ("ftInteger").
QString FieldTypeName(TFieldType type);

// One field of a TnClientDataSet, created and owned by the dataset (AddField, CreateDataSet). The
// value accessors read the dataset's active row: the current row in browse, the edit buffer while
// editing or inserting, the row being filtered or calculated inside OnFilterRecord / OnCalcFields.
//
// Reading never raises for a null value: AsInteger, AsFloat ... give 0, AsString an empty text,
// AsDateTime an invalid date-time, AsBoolean false. A text that is not a number raises EnField
// when read as a number.
//
// Writing (SetValue, SetAsXxx, SetText, Clear) needs the dataset in edit or insert state (EnError
// otherwise). The value is converted to the field's type; a value of another kind that does not
// convert (a date into a number, "abc" into an integer), a number out of the type's or the field's
// range, or a text longer than Size raises EnField naming the field, and the field keeps its value.
// Then OnValidate runs (it sees the new value; raising restores the old one), then OnChange.
class TnField {
  public:
    using TFieldNotifyEvent = std::function<void(TnField& field)>;
    // `text` comes with the default text and may be replaced; `displayText` tells display from edit.
    using TFieldGetTextEvent = std::function<void(TnField& field, QString& text, bool displayText)>;
    using TFieldSetTextEvent = std::function<void(TnField& field, const QString& text)>;

    ~TnField();
    TnField(const TnField&) = delete;
    TnField& operator=(const TnField&) = delete;

    // Structure.
    TnClientDataSet& DataSet() const { return *dataSet_; }
    const QString& FieldName() const { return fieldName_; }
    TFieldType DataType() const { return dataType_; }
    TFieldKind FieldKind() const { return fieldKind_; }
    // Characters of a text field. For ftFMTBcd, as the platform has it, the scale.
    int Size() const { return size_; }
    // Digits and decimals of an ftFMTBcd field (precision 0: not checked).
    int Precision() const { return precision_; }
    int Scale() const { return dataType_ == ftFMTBcd ? size_ : 0; }
    // Only while the dataset is closed.
    void SetPrecision(int precision);
    void SetScale(int scale);
    // Position in the dataset's Fields.
    int Index() const { return index_; }
    // Position of the value in a stored row (fkData, fkInternalCalc); -1 for calculated and lookup
    // fields. The rows the provider reads (TnRegistroAlterado) are indexed by it.
    int StorageIndex() const { return storageIndex_; }
    bool IsStored() const { return storageIndex_ >= 0; }
    bool IsNumeric() const;
    bool IsText() const;

    // Properties kept for screens, the dictionary and the provider.
    QString DisplayLabel() const { return displayLabel_.isEmpty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(const QString& label) { displayLabel_ = label; }
    bool Required() const { return required_; }
    void SetRequired(bool required) { required_ = required; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    int DisplayWidth() const { return displayWidth_; }
    void SetDisplayWidth(int width) { displayWidth_ = width; }
    // Masks of the platform: numbers "#,##0.00" (Nutil::FormatFloat), dates "dd/mm/yyyy hh:nn".
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format) { displayFormat_ = format; }
    const QString& EditFormat() const { return editFormat_; }
    void SetEditFormat(const QString& format) { editFormat_ = format; }
    // Kept for screens only; the dataset does not apply it.
    const QString& EditMask() const { return editMask_; }
    void SetEditMask(const QString& mask) { editMask_ = mask; }
    // Default of a new row, applied when Insert/Append starts, before OnNewRecord: DefaultValue
    // when set, else DefaultExpression read as a literal ("0", "'S'", "1,5", "'31/01/2024'").
    const QString& DefaultExpression() const { return defaultExpression_; }
    void SetDefaultExpression(const QString& expression);
    const QVariant& DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(const QVariant& value);
    // Limits of numeric fields (null: none), checked when a value is set.
    const QVariant& MinValue() const { return minValue_; }
    const QVariant& MaxValue() const { return maxValue_; }
    void SetMinValue(const QVariant& value) { minValue_ = value; }
    void SetMaxValue(const QVariant& value) { maxValue_ = value; }
    // Column of the table behind the field ("LCTOFISENT.CODIGOPESSOA"; empty: the field name).
    const QString& Origin() const { return origin_; }
    void SetOrigin(const QString& origin) { origin_ = origin; }
    TProviderFlags ProviderFlags() const { return providerFlags_; }
    void SetProviderFlags(TProviderFlags flags) { providerFlags_ = flags; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    const std::shared_ptr<TnDefinicao>& Definicao() const { return definicao_; }
    void SetDefinicao(std::shared_ptr<TnDefinicao> definicao) { definicao_ = std::move(definicao); }

    // Lookup fields (fkLookup): the value is LookupResultField of the row of LookupDataSet whose
    // LookupKeyFields equal this dataset's KeyFields (names separated by ';'). Null when a key is
    // null, the lookup dataset is closed or absent, or no row matches. The lookup dataset is not
    // owned; when it is destroyed the field forgets it.
    const QString& KeyFields() const { return keyFields_; }
    TnClientDataSet* LookupDataSet() const { return lookupDataSet_; }
    const QString& LookupKeyFields() const { return lookupKeyFields_; }
    const QString& LookupResultField() const { return lookupResultField_; }
    void SetLookup(const QString& keyFields, TnClientDataSet* lookupDataSet, const QString& lookupKeyFields,
                   const QString& lookupResultField);

    // Value.
    bool IsNull() const;
    void Clear() { SetValue(QVariant()); }
    // The value in the field's canonical type (see TFieldType); an invalid QVariant when null.
    QVariant Value() const;
    QVariant AsVariant() const { return Value(); }
    void SetValue(const QVariant& value);
    void SetAsVariant(const QVariant& value) { SetValue(value); }

    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    Currency AsCurrency() const;
    Bcd AsBCD() const;
    QDateTime AsDateTime() const;
    QDate AsDate() const;
    QTime AsTime() const;
    bool AsBoolean() const;

    void SetAsString(const QString& value);
    void SetAsInteger(int value);
    void SetAsLargeInt(qint64 value);
    void SetAsFloat(double value);
    void SetAsCurrency(Currency value);
    void SetAsBCD(const Bcd& value);
    void SetAsDateTime(const QDateTime& value);
    void SetAsDate(const QDate& value);
    void SetAsTime(const QTime& value);
    void SetAsBoolean(bool value);

    // The value of the current row as loaded or as of the last merge of the change log: for a
    // changed row its original value, for an unchanged row (also while it is being edited) its
    // stored value, for a row being inserted or inserted since the merge null.
    QVariant OldValue() const;
    // The current value when it differs from OldValue (or the row is new); an invalid QVariant
    // when the field is unchanged.
    QVariant NewValue() const;
    // Whether the current value differs from OldValue (null and an empty text differ).
    bool Changed() const;

    // Edit text (Text) and display text (DisplayText): OnGetText when set, else EditFormat /
    // DisplayFormat when set, else the default text (AsString; amounts of ftCurrency and ftFMTBcd
    // grouped in the display: "1.234,56").
    QString Text() const;
    QString DisplayText() const;
    // What a user typed: OnSetText when set (the handler decides what is stored), else AsString.
    void SetText(const QString& text);

    // The value converted to this field's canonical type, as SetValue would store it (without
    // events and without the read-only and state checks). Raises EnField as SetValue does.
    QVariant ConverterValor(const QVariant& value) const;

    // Events (see TnClientDataSet.h for the order). OnEnter, OnExit and OnControlChange belong to
    // the field's screen control: screens raise them through DoEnter/DoExit/DoControlChange, and
    // code without a screen may call those directly.
    TFieldNotifyEvent OnChange;
    TFieldNotifyEvent OnValidate;
    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;
    TFieldNotifyEvent OnEnter;
    TFieldNotifyEvent OnExit;
    TFieldNotifyEvent OnControlChange;
    // The button of the field's control (a module routine: a picker, a calculator ...).
    TFieldNotifyEvent OnButtonClick;

    void DoEnter();
    void DoExit();
    void DoControlChange();
    void DoButtonClick();

  private:
    friend class TnClientDataSet;
    TnField(TnClientDataSet& dataSet, const QString& fieldName, TFieldType dataType, TFieldKind kind,
            int size);

    const QVariant& valorRef() const;
    QString textoPadrao(bool display) const;
    [[noreturn]] void erroValor(const QVariant& value, const QString& expected) const;
    QVariant converterNumero(const QVariant& value) const;
    void conferirLimites(const QVariant& canonical) const;

    TnClientDataSet* dataSet_;
    QString fieldName_;
    TFieldType dataType_;
    TFieldKind fieldKind_;
    int size_ = 0;
    int precision_ = 0;
    int index_ = -1;
    int storageIndex_ = -1;
    int calcIndex_ = -1;

    QString displayLabel_;
    bool required_ = false;
    bool readOnly_ = false;
    bool visible_ = true;
    int displayWidth_ = 0;
    QString displayFormat_;
    QString editFormat_;
    QString editMask_;
    QString defaultExpression_;
    QVariant defaultValue_;
    QVariant minValue_;
    QVariant maxValue_;
    QString origin_;
    TProviderFlags providerFlags_ = TProviderFlags(pfInUpdate) | pfInWhere;
    int tag_ = 0;
    std::shared_ptr<TnDefinicao> definicao_;

    QString keyFields_;
    TnClientDataSet* lookupDataSet_ = nullptr;
    QString lookupKeyFields_;
    QString lookupResultField_;
};

// Conversions of values to the canonical type of a field type (see TFieldType), shared by the
// fields, the filters, the searches and whoever loads rows.
namespace vorb::field_value {
// The value as `type` holds it, or nothing when it does not convert. Null, a null QVariant of any
// type, and (for every type but the texts) a blank text give null. Texts are read as users here
// write them ("1.234,56", "31/01/2024", "2024-01-31 13:05:09", flags "1"/"0"/"S"/"N"); numbers
// into integer types round half away from zero; a day number into a date counts from 30/12/1899
// (0 is no date); a Boolean into a text is "1"/"0". An ftFMTBcd is rounded to `scale` when it is
// 0 or more. No size, range or precision is checked here.
std::optional<QVariant> converter(const QVariant& value, TFieldType type, int scale = -1);
// Whether the value is null as the dataset holds it (invalid or a null QVariant).
inline bool nulo(const QVariant& value) {
    return !value.isValid() || value.isNull();
}
}  // namespace vorb::field_value

namespace Nutil {
// The platform's date mask ("dd/mm/yyyy hh:nn:ss", "mmm/yyyy") as a QDateTime format.
QString FormatoDataQt(const QString& mascara);
}  // namespace Nutil
