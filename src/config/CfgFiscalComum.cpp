#include "config/CfgFiscalComum.h"

#include "config/PersonalizacaoCfg.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/data/Selecao.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/dataset/TnClientDataSet.h"

using namespace Qt::StringLiterals;

namespace vorb::fiscal_config {

void recusarSegundaLinha(const TnClientDataSet& dataSet) {
    if (!Nutilpersonal::IsUseHask() && !dataSet.IsEmpty()) Abort();
}

void recusarExclusao() {
    Abort();
}

void posicionarNaSelecao(TnDMClientDataSet& modulo, const QStringList& variaveis) {
    if (!Nutilpersonal::IsUseHask()) return;
    QVariantList chave;
    for (const QString& variavel : variaveis) {
        const int valor = VariaveisExternas().Inteiro(variavel);
        if (valor == 0) return;
        chave.append(valor);
    }
    TnClientDataSet& dataSet = modulo.nClientDataSet();
    if (dataSet.State() == dsEdit || dataSet.State() == dsInsert) return;
    dataSet.FindKey(chave);
}

void preencherChavesDaSelecao(TnClientDataSet& dataSet, const QStringList& campos,
                              const QStringList& variaveis) {
    for (qsizetype i = 0; i < campos.size() && i < variaveis.size(); ++i) {
        const int valor = VariaveisExternas().Inteiro(variaveis.at(i));
        if (valor != 0) dataSet.FieldByName(campos.at(i)).SetAsInteger(valor);
    }
}

void reconfigurarModulosDaEmpresa(const TnDMClientDataSet& modulo) {
    if (modulo.Importacao() || Nutil::EhCloud()) return;
    nDMSelecao().ReconfigurarDM(u"CodigoEmpresa"_s);
}

}  // namespace vorb::fiscal_config
