#include "cfop/options/VorbDCOutraOpeISSQN.h"

#include "cfop/options/AcoesConsulta.h"
#include "cfop/options/VorbDCOutraOpeIPI.h"
#include "cfop/options/VorbDMOutraOpeISSQN.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDCOutraOpeISSQN)
VORB_REGISTRAR_ACOES(TVorbDCOutraOpeISSQN)

namespace {
const RegistroDescricaoModulo descricao("TVorbDCOutraOpeISSQN", [](DescricaoModulo& d) {
    DeclararConsultaOutraOperacaoFis(d, u"VorbDMOutraOpeISSQN"_s);
});
}  // namespace

void TVorbDCOutraOpeISSQN::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                            const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::options::criarAcaoConsulta(lista, onExecute, modulos, classe,
                                     u"03 Impostos\\03 Municipais\\00 Consultas"_s, u"Outras Operações"_s, 3);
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
    nClientDataSet().FieldByName(u"DATALCTOFIS").SetDisplayLabel(u"Data"_s);
}

void TVorbDCOutraOpeISSQN::nClientDataSetAfterOpen(TnClientDataSet& dataSet) {
    TnDMLookup::nClientDataSetAfterOpen(dataSet);
    AbrirConsultaOutraOperacao(dataSet);
}
