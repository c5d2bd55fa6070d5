#include "cfop/options/VorbDCOutraOpeIPI.h"

#include "cfop/options/AcoesConsulta.h"
#include "cfop/options/VorbDMInfAdicApuracaoIPI.h"
#include "cfop/options/VorbDMOutraOpeIPI.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

VORB_REGISTRAR_CLASSE(TVorbDCOutraOpeIPI)
VORB_REGISTRAR_ACOES(TVorbDCOutraOpeIPI)
VORB_REGISTRAR_CLASSE(TVorbDCInfAdicApuracaoIPI)
VORB_REGISTRAR_ACOES(TVorbDCInfAdicApuracaoIPI)

namespace {

const QString selecao =
    QStringLiteral("CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL");

const RegistroDescricaoModulo descricaoOutraOpe("TVorbDCOutraOpeIPI", [](DescricaoModulo& d) {
    DeclararConsultaOutraOperacaoFis(d, QStringLiteral("VorbDMOutraOpeIPI"));
});

const RegistroDescricaoModulo descricaoInfAdic("TVorbDCInfAdicApuracaoIPI", [](DescricaoModulo& d) {
    DeclararVorbDMInfAdicApuracaoIPI(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(QStringLiteral("VorbDMInfAdicApuracaoIPI"));
    d.campo(QStringLiteral("CHAVENFE")).Required(true);
});

}  // namespace

void PrepararConsultaOutraOperacao(TnDMLookup& consulta, const QString& condicaoOperacoes) {
    consulta.SetFiltroSQL(QLatin1Char('(') + condicaoOperacoes + QLatin1Char(')'));
}

void AbrirConsultaOutraOperacao(TnClientDataSet& dataSet) {
    UsarDataCompleta(dataSet);
    if (!dataSet.IndexNames().contains(QStringLiteral("Data")))
        dataSet.AddIndex(QStringLiteral("Data"), QStringLiteral("DATALCTOFIS"));
}

void TVorbDCOutraOpeIPI::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::options::criarAcaoConsulta(lista, onExecute, modulos, classe,
                                     QStringLiteral("03 Impostos\\01 Federais\\05 IPI\\00 Consultas"),
                                     QStringLiteral("Outras Operações"), 3);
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
    nClientDataSet().FieldByName(u"DATALCTOFIS").SetDisplayLabel(QStringLiteral("Data"));
}

void TVorbDCOutraOpeIPI::nClientDataSetAfterOpen(TnClientDataSet& dataSet) {
    TnDMLookup::nClientDataSetAfterOpen(dataSet);
    AbrirConsultaOutraOperacao(dataSet);
}

void TVorbDCInfAdicApuracaoIPI::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                 const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::options::criarAcaoConsulta(lista, onExecute, modulos, classe,
                                     QStringLiteral("03 Impostos\\02 Estaduais\\500 IPI\\00 Consultas"),
                                     QStringLiteral("Informações Adicionais de Apuração - IPI"), -1);
}

QString TVorbDCInfAdicApuracaoIPI::PegarVerificaSelecao() {
    return selecao;
}
