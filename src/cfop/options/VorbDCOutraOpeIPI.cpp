#include "cfop/options/VorbDCOutraOpeIPI.h"

#include "cfop/options/AcoesConsulta.h"
#include "cfop/options/VorbDMInfAdicApuracaoIPI.h"
#include "cfop/options/VorbDMOutraOpeIPI.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDCOutraOpeIPI)
VORB_REGISTRAR_ACOES(TVorbDCOutraOpeIPI)
VORB_REGISTRAR_CLASSE(TVorbDCInfAdicApuracaoIPI)
VORB_REGISTRAR_ACOES(TVorbDCInfAdicApuracaoIPI)

namespace {

const QString selecao = u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s;

const RegistroDescricaoModulo descricaoOutraOpe("TVorbDCOutraOpeIPI", [](DescricaoModulo& d) {
    DeclararConsultaOutraOperacaoFis(d, u"VorbDMOutraOpeIPI"_s);
});

const RegistroDescricaoModulo descricaoInfAdic("TVorbDCInfAdicApuracaoIPI", [](DescricaoModulo& d) {
    DeclararVorbDMInfAdicApuracaoIPI(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"VorbDMInfAdicApuracaoIPI"_s);
    d.campo(u"CHAVENFE"_s).Required(true);
});

}  // namespace

void PrepararConsultaOutraOperacao(TnDMLookup& consulta, const QString& condicaoOperacoes) {
    consulta.SetFiltroSQL(QLatin1Char('(') + condicaoOperacoes + u')');
}

void AbrirConsultaOutraOperacao(TnClientDataSet& dataSet) {
    UsarDataCompleta(dataSet);
    if (!dataSet.IndexNames().contains(u"Data"_s)) dataSet.AddIndex(u"Data"_s, u"DATALCTOFIS"_s);
}

void TVorbDCOutraOpeIPI::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::options::criarAcaoConsulta(lista, onExecute, modulos, classe,
                                     u"03 Impostos\\01 Federais\\05 IPI\\00 Consultas"_s,
                                     u"Outras Operações"_s, 3);
}

QString TVorbDCOutraOpeIPI::PegarVerificaSelecao() {
    return selecao;
}

void TVorbDCOutraOpeIPI::DataModuleCreate() {
    TnDMLookup::DataModuleCreate();
    PrepararConsultaOutraOperacao(*this, CondicaoFaixasOperacao(TVorbDMOutraOpeIPI::Faixas()));
}

void TVorbDCOutraOpeIPI::AntesConfigurar(TnFrm* form) {
    TnDMLookup::AntesConfigurar(form);
    nClientDataSet().FieldByName(u"DATALCTOFIS").SetDisplayLabel(u"Data"_s);
}

void TVorbDCOutraOpeIPI::nClientDataSetAfterOpen(TnClientDataSet& dataSet) {
    TnDMLookup::nClientDataSetAfterOpen(dataSet);
    AbrirConsultaOutraOperacao(dataSet);
}

void TVorbDCInfAdicApuracaoIPI::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                 const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::options::criarAcaoConsulta(lista, onExecute, modulos, classe,
                                     u"03 Impostos\\02 Estaduais\\500 IPI\\00 Consultas"_s,
                                     u"Informações Adicionais de Apuração - IPI"_s, -1);
}

QString TVorbDCInfAdicApuracaoIPI::PegarVerificaSelecao() {
    return selecao;
}
