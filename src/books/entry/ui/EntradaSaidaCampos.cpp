#include "books/entry/ui/EntradaSaidaCampos.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include "framework/data/TnClientDataSet.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/data/TnField.h"
#include "framework/ui/CampoEditor.h"
#include "framework/ui/TnFrmCad.h"
#include "framework/ui/TratamentoErros.h"

namespace {

bool digitando(const TnClientDataSet& ds) {
    return ds.State() == dsEdit || ds.State() == dsInsert;
}

class FiltroEntradaSaida : public QObject {
  public:
    FiltroEntradaSaida(CampoEditor& editor, TnField& campo)
        : QObject(&editor), editor_(&editor), campo_(campo) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn && campo_.OnEnter && digitando(campo_.DataSet())) {
            Nutilform::executarTratandoErros([this] { campo_.OnEnter(campo_); });
        } else if (evento->type() == QEvent::FocusOut && editor_) {
            editor_->confirmar();
            if (campo_.OnExit && digitando(campo_.DataSet()))
                Nutilform::executarTratandoErros([this] { campo_.OnExit(campo_); });
        }
        return QObject::eventFilter(objeto, evento);
    }

  private:
    QPointer<CampoEditor> editor_;
    TnField& campo_;
};

}  // namespace

void LigarEntradaSaidaCampos(TnFrmCad& tela) {
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TnField& campo = ds.Fields(i);
        CampoEditor* editor = tela.Editor(campo.FieldName());
        if (!editor || (!campo.OnEnter && !campo.OnExit)) continue;
        editor->controle().installEventFilter(new FiltroEntradaSaida(*editor, campo));
    }
}

bool RepetirEntradaCampo(TnFrmCad& tela, const QString& campo) {
    TnClientDataSet& ds = tela.Modulo().nClientDataSet();
    TnField* field = ds.FindField(campo);
    if (!field || !field->OnEnter || field->ReadOnly()) return false;
    if (ds.State() == dsBrowse && !ds.IsEmpty()) ds.Edit();
    if (!digitando(ds)) return false;
    field->Clear();
    field->OnEnter(*field);
    return true;
}
