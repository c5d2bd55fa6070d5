#include "cfop/options/VorbDCOutraOpeISSQN.h"

#include "cfop/options/AcoesConsulta.h"
#include "cfop/options/VorbDCOutraOpeIPI.h"
#include "cfop/options/VorbDMOutraOpeISSQN.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

VORB_REGISTRAR_CLASSE(TVorbDCOutraOpeISSQN)
VORB_REGISTRAR_ACOES(TVorbDCOutraOpeISSQN)

namespace {
const RegistroDescricaoModulo descricao("TVorbDCOutraOpeISSQN", [](DescricaoModulo& d) {
    DeclararConsultaOutraOperacaoFis(d, QStringLiteral("VorbDMOutraOpeISSQN"));
});
}  // namespace

void TVorbDCOutraOpeISSQN::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                            const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::options::criarAcaoConsulta(lista, onExecute, modulos, classe,
                                     QStringLiteral("03 Impostos\\03 Municipais\\00 Consultas"),
                                     QStringLiteral("Outras Operações"), 3);
}

QString TVorbDCOutraOpeISSQN::PegarVerificaSelecao() {
    return TVorbDMOutraOpeISSQN::PegarVerificaSelecao();
}

void TVorbDCOutraOpeISSQN::DataModuleCreate() {
    TnDMLookup::DataModuleCreate();
    PrepararConsultaOutraOperacao(*this, CondicaoFaixasOperacao(TVorbDMOutraOpeISSQN::Faixas()));
}

void TVorbDCOutraOpeISSQN::AntesConfigurar(TnFrm* form) {
    TnDMLookup::AntesConfigurar(form);
    nClientDataSet().FieldByName(u"DATALCTOFIS").SetDisplayLabel(QStringLiteral("Data"));
}

void TVorbDCOutraOpeISSQN::nClientDataSetAfterOpen(TnClientDataSet& dataSet) {
    TnDMLookup::nClientDataSetAfterOpen(dataSet);
    AbrirConsultaOutraOperacao(dataSet);
}
