#include "cfop/options/VorbDCOpcaoIPI.h"

#include "cfop/options/AcoesConsulta.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

VORB_REGISTRAR_CLASSE(TVorbDCOpcaoIPI)
VORB_REGISTRAR_ACOES(TVorbDCOpcaoIPI)

namespace {
const RegistroDescricaoModulo descricao("TVorbDCOpcaoIPI", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("OPCAOIPI"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.DATAIPI"))
        .Caption(QStringLiteral("Optante pelo IPI"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(QStringLiteral("VorbDMOpcaoIPI"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;DATAIPI"))
        .VerificaSelecao(QStringLiteral("CodigoEmpresa;CodigoEstab"));
    d.inteiroPequeno(QStringLiteral("CODIGOEMPRESA")).Dicionario(QStringLiteral("CODIGOEMPRESA"));
    d.inteiroPequeno(QStringLiteral("CODIGOESTAB")).Dicionario(QStringLiteral("CODIGOESTAB"));
    d.data(QStringLiteral("DATAIPI"))
        .DisplayLabel(QStringLiteral("Data Opção"))
        .Dicionario(QStringLiteral("DICDATA"));
    d.texto(QStringLiteral("APURAIPI"), 1)
        .DisplayLabel(QStringLiteral("Optante do IPI"))
        .NomesValores({QStringLiteral("Sim=1"), QStringLiteral("Não=0")});
    d.texto(QStringLiteral("OBSERVOPCAOIPI"), 100).DisplayLabel(QStringLiteral("Observação"));
});
}  // namespace

void TVorbDCOpcaoIPI::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                       const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::options::criarAcaoConsulta(lista, onExecute, modulos, classe,
                                     QStringLiteral("03 Impostos\\01 Federais\\05 IPI\\00 Consultas"),
                                     QStringLiteral("Optante pelo IPI"), 1);
}

QString TVorbDCOpcaoIPI::PegarVerificaSelecao() {
    return QStringLiteral("CodigoEmpresa;CodigoEstab");
}
