#include "framework/process/TnDMPowerParamGrid.h"

#include <algorithm>

#include "framework/dataset/TnClientDataSet.h"
#include "framework/dataset/TnField.h"

using namespace Qt::StringLiterals;

void TnDMPowerParamGrid::SetDataSetGrid(TnClientDataSet* dataSet) {
    dataSetGrid_ = dataSet;
    if (dataSet)
        zvetPowerParam().SetObjeto(u"dataset"_s, dataSet);
    else
        zvetPowerParam().RemoverObjeto(u"dataset"_s);
}

bool TnDMPowerParamGrid::actPesquisar(const QString& texto) {
    textoPesquisa_ = texto.trimmed();
    return procurarDesde(1);
}

bool TnDMPowerParamGrid::actPesquisarNext() {
    if (!dataSetGrid_ || !dataSetGrid_->Active()) return false;
    return procurarDesde(dataSetGrid_->RecNo() + 1);
}

bool TnDMPowerParamGrid::procurarDesde(int registro) {
    TnClientDataSet* dataSet = dataSetGrid_;
    if (textoPesquisa_.isEmpty() || !dataSet || !dataSet->Active() || dataSet->IsEmpty()) return false;
    dataSet->CheckBrowseMode();
    const TnBookmark origem = dataSet->Bookmark();
    const int total = dataSet->RecordCount();
    for (int atual = std::max(registro, 1); atual <= total; ++atual) {
        dataSet->SetRecNo(atual);
        for (int i = 0; i < dataSet->FieldCount(); ++i) {
            const TnField& campo = dataSet->Fields(i);
            if (campo.Visible() && campo.DisplayText().contains(textoPesquisa_, Qt::CaseInsensitive))
                return true;
        }
    }
    if (dataSet->BookmarkValid(origem)) dataSet->GotoBookmark(origem);
    return false;
}
