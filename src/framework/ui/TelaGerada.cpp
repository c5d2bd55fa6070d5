#include "framework/ui/TelaGerada.h"

#include <QPointer>
#include <QTimer>

#include "framework/data/Nutilform.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlLiteral.h"
#include "framework/process/TnDMPowerParamTab.h"
#include "framework/ui/RegistroTelas.h"
#include "framework/ui/TnFrmCad.h"
#include "framework/ui/TnFrmCons.h"
#include "framework/ui/TnFrmPowerParam.h"
#include "framework/ui/TnFrmPowerParamGrid.h"

using namespace Qt::StringLiterals;

namespace {

// The shared instance the screen holds until it goes; released at once when the screen cannot
// be built.
template <class Tela>
std::unique_ptr<QWidget> telaDeModulo(const PedidoAbrirClasse& pedido, TnDMClientDataSet& modulo) {
    const QString classe = pedido.classe;
    std::unique_ptr<Tela> tela;
    try {
        tela = std::make_unique<Tela>(modulo);
    } catch (...) {
        Nutilform::DestruirDM(classe);
        throw;
    }
    tela->SetAoLiberar([classe] { Nutilform::DestruirDM(classe); });
    if (!pedido.valores.isEmpty()) {
        QStringList campos;
        QVariantList valores;
        for (const auto& [campo, valor] : pedido.valores) {
            campos << campo;
            valores << valor;
        }
        TnClientDataSet& ds = modulo.nClientDataSet();
        // A screen that reads a packet at a time may not hold the row yet.
        if (!ds.Locate(campos.join(u';'), valores, {}) && modulo.PacketRecords() > 0) {
            QStringList condicao;
            for (int i = 0; i < campos.size(); ++i)  // the dataset's own field names only
                condicao << Nutil::ValorParaSQL(ds.FieldByName(campos[i]).FieldName(), u"="_s, valores[i]);
            modulo.FetchRegistros(condicao.join(u" and "_s));
            ds.Locate(campos.join(u';'), valores, {});
        }
    }
    return tela;
}

}  // namespace

namespace Nutilform {

std::unique_ptr<QWidget> CriarTelaGerada(const PedidoAbrirClasse& pedido) {
    if (PegarTipoObjeto(pedido.classe) == 0) {
        // A process: the screen owns its own instance.
        auto processo = CriarDMNovo<TnDMPowerParam>(pedido.classe, pedido.acao);
        if (!processo) return nullptr;
        for (const auto& [alias, valor] : pedido.valores)
            if (TzvetParamItem* item = processo->zvetPowerParam().FindParam(alias)) item->SetValue(valor);
        std::unique_ptr<TnFrmPowerParam> tela;
        if (dynamic_cast<TnDMPowerParamTab*>(processo.get()))
            tela = std::make_unique<TnFrmPowerParamTab>(std::move(processo));
        else if (dynamic_cast<TnDMPowerParamGrid*>(processo.get()))
            tela = std::make_unique<TnFrmPowerParamGrid>(std::move(processo));
        else
            tela = std::make_unique<TnFrmPowerParam>(std::move(processo));
        if (pedido.executar) {
            QPointer<TnFrmPowerParam> alvo(tela.get());
            QTimer::singleShot(0, tela.get(), [alvo] {
                if (alvo) alvo->Executar();
            });
        }
        return tela;
    }
    auto* tabela = CriarDM<TnDMClientDataSet>(pedido.classe, pedido.acao);
    if (!tabela) return nullptr;
    if (tabela->PegarTipoObjeto() == 2) return telaDeModulo<TnFrmConsGrid>(pedido, *tabela);
    return telaDeModulo<TnFrmCadGrid>(pedido, *tabela);
}

void InstalarTelasGeradas() {
    SetFabricaTelaGenerica(&CriarTelaGerada);
}

}  // namespace Nutilform
