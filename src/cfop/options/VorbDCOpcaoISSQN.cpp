#include "cfop/options/VorbDCOpcaoISSQN.h"

#include "cfop/options/AcoesConsulta.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDCOpcaoISSQN)
VORB_REGISTRAR_ACOES(TVorbDCOpcaoISSQN)

namespace {
const RegistroDescricaoModulo descricao("TVorbDCOpcaoISSQN", [](DescricaoModulo& d) {
    d.Tabela(u"OPCAOISSQN"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.DATAISSQN"_s)
        .Caption(u"Optante pelo ISSQN"_s)
        .OrdemCaption(u"Vorb"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(u"VorbDMOpcaoISSQN"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;DATAISSQN"_s)
        .VerificaSelecao(u"CodigoEmpresa;CodigoEstab"_s);
    d.inteiroPequeno(u"CODIGOEMPRESA"_s).Dicionario(u"CODIGOEMPRESA"_s);
    d.inteiroPequeno(u"CODIGOESTAB"_s).Dicionario(u"CODIGOESTAB"_s);
    d.data(u"DATAISSQN"_s).DisplayLabel(u"Data da opção"_s).Dicionario(u"DICDATA"_s);
    d.caractere(u"APURAISSQN"_s, 1).DisplayLabel(u"Apura ISSQN"_s).NomesValores({u"Sim=1"_s, u"Não=0"_s});
    d.texto(u"OBSERVOPCAOISSQN"_s, 100).DisplayLabel(u"Observação"_s);
});
}  // namespace

void TVorbDCOpcaoISSQN::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                         const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::options::criarAcaoConsulta(lista, onExecute, modulos, classe,
                                     u"03 Impostos\\03 Municipais\\00 Consultas"_s, u"Optante pelo ISSQN"_s,
                                     1);
}

QString TVorbDCOpcaoISSQN::PegarVerificaSelecao() {
    return u"CodigoEmpresa;CodigoEstab"_s;
}

void TVorbDCOpcaoISSQN::nClientDataSetAfterOpen(TnClientDataSet& dataSet) {
    TnDMLookup::nClientDataSetAfterOpen(dataSet);
    if (!dataSet.IndexNames().contains(u"Data Opção"_s)) dataSet.AddIndex(u"Data Opção"_s, u"DATAISSQN"_s);
}
