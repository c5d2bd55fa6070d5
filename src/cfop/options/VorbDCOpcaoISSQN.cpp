#include "cfop/options/VorbDCOpcaoISSQN.h"

#include "cfop/options/AcoesConsulta.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

VORB_REGISTRAR_CLASSE(TVorbDCOpcaoISSQN)
VORB_REGISTRAR_ACOES(TVorbDCOpcaoISSQN)

namespace {
const RegistroDescricaoModulo descricao("TVorbDCOpcaoISSQN", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("OPCAOISSQN"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.DATAISSQN"))
        .Caption(QStringLiteral("Optante pelo ISSQN"))
        .OrdemCaption(QStringLiteral("Vorb"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(QStringLiteral("VorbDMOpcaoISSQN"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;DATAISSQN"))
        .VerificaSelecao(QStringLiteral("CodigoEmpresa;CodigoEstab"));
    d.inteiroPequeno(QStringLiteral("CODIGOEMPRESA")).Dicionario(QStringLiteral("CODIGOEMPRESA"));
    d.inteiroPequeno(QStringLiteral("CODIGOESTAB")).Dicionario(QStringLiteral("CODIGOESTAB"));
    d.data(QStringLiteral("DATAISSQN"))
        .DisplayLabel(QStringLiteral("Data da opção"))
        .Dicionario(QStringLiteral("DICDATA"));
    d.caractere(QStringLiteral("APURAISSQN"), 1)
        .DisplayLabel(QStringLiteral("Apura ISSQN"))
        .NomesValores({QStringLiteral("Sim=1"), QStringLiteral("Não=0")});
    d.texto(QStringLiteral("OBSERVOPCAOISSQN"), 100).DisplayLabel(QStringLiteral("Observação"));
});
}  // namespace

void TVorbDCOpcaoISSQN::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                         const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::options::criarAcaoConsulta(lista, onExecute, modulos, classe,
                                     QStringLiteral("03 Impostos\\03 Municipais\\00 Consultas"),
                                     QStringLiteral("Optante pelo ISSQN"), 1);
}

QString TVorbDCOpcaoISSQN::PegarVerificaSelecao() {
    return QStringLiteral("CodigoEmpresa;CodigoEstab");
}

void TVorbDCOpcaoISSQN::nClientDataSetAfterOpen(TnClientDataSet& dataSet) {
    TnDMLookup::nClientDataSetAfterOpen(dataSet);
    if (!dataSet.IndexNames().contains(QStringLiteral("Data Opção")))
        dataSet.AddIndex(QStringLiteral("Data Opção"), QStringLiteral("DATAISSQN"));
}
