#pragma once

#include <QAnyStringView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

#include "framework/dataset/TnClientDataSet.h"

// One field of the row a provider is applying, as its hooks read it.
//
// Values: OldValue is the value as loaded (or last merged), null for an insert. NewValue is
// *unassigned* (an invalid QVariant) when the row did not change the field, and the new value
// when it did; a field changed to null gives a valid null QVariant (NuloAtribuido), so that
// "unchanged" and "cleared" can be told apart. "Changed" compares as the dataset does: null and
// an empty text differ, a value set to what it was is unchanged. For an insert every non-null
// field counts as changed; for a delete none does.
class TnCampoDelta {
  public:
    TnCampoDelta(const TnRegistroAlterado& registro, const TnField& campo)
        : registro_(&registro), campo_(&campo) {}

    const TnField& Field() const { return *campo_; }
    const QString& FieldName() const { return campo_->FieldName(); }
    TUpdateKind UpdateKind() const { return registro_->updateKind; }

    QVariant OldValue() const;
    QVariant NewValue() const;
    QVariant GetNewValue() const { return NewValue(); }
    bool Changed() const;
    // The new value when the row changed the field, else the old one (PegarValorDelta).
    QVariant Value() const;
    bool IsNull() const;

    // Value() in the usual types: null gives 0, an empty text, an invalid date.
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    QDate AsDate() const;
    QDateTime AsDateTime() const;

    // What NewValue gives for a field changed to null.
    static QVariant NuloAtribuido();
    // Whether a NewValue means "the row did not change the field".
    static bool NaoAtribuido(const QVariant& novoValor) { return !novoValor.isValid(); }

  private:
    const TnRegistroAlterado* registro_;
    const TnField* campo_;
};

// The row a provider is applying (the "delta"), handed to its hooks with the update kind.
class TnDelta {
  public:
    using TDefinirValor = std::function<void(const TnField& campo, const QVariant& valor)>;

    TnDelta(TnClientDataSet& dataSet, const TnRegistroAlterado& registro, TDefinirValor definir = {});

    TUpdateKind UpdateKind() const { return registro_.updateKind; }
    TnClientDataSet& DataSet() const { return dataSet_; }
    TnBookmark Bookmark() const { return registro_.bookmark; }
    const TnRegistroAlterado& Registro() const { return registro_; }

    // A stored field of the dataset, ignoring case; EnError naming it when there is none.
    TnCampoDelta FieldByName(QAnyStringView nome) const;
    bool TemCampo(QAnyStringView nome) const;

    // Sets the value the row is stored with (a hook completing an insert or a modify); the
    // dataset's row takes it too, without logging. A failed apply gives the row its value back.
    // EnError for a deletion.
    void SetNewValue(QAnyStringView nome, const QVariant& valor);

  private:
    TnClientDataSet& dataSet_;
    const TnRegistroAlterado& registro_;
    TDefinirValor definir_;
};

// The field's new value when the row changed it, else its old value.
QVariant PegarValorDelta(const TnDelta& delta, QAnyStringView campo);
