#include "cfop/options/VorbDCOpcaoIPI.h"

#include "cfop/options/AcoesConsulta.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDCOpcaoIPI)
VORB_REGISTRAR_ACOES(TVorbDCOpcaoIPI)

namespace {
const RegistroDescricaoModulo descricao("TVorbDCOpcaoIPI", [](DescricaoModulo& d) {
    d.Tabela(u"OPCAOIPI"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.DATAIPI"_s)
        .Caption(u"Optante pelo IPI"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(u"VorbDMOpcaoIPI"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;DATAIPI"_s)
        .VerificaSelecao(u"CodigoEmpresa;CodigoEstab"_s);
    d.inteiroPequeno(u"CODIGOEMPRESA"_s).Dicionario(u"CODIGOEMPRESA"_s);
    d.inteiroPequeno(u"CODIGOESTAB"_s).Dicionario(u"CODIGOESTAB"_s);
    d.data(u"DATAIPI"_s).DisplayLabel(u"Data Opção"_s).Dicionario(u"DICDATA"_s);
    d.texto(u"APURAIPI"_s, 1).DisplayLabel(u"Optante do IPI"_s).NomesValores({u"Sim=1"_s, u"Não=0"_s});
    d.texto(u"OBSERVOPCAOIPI"_s, 100).DisplayLabel(u"Observação"_s);
});
}  // namespace

void TVorbDCOpcaoIPI::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                       const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::options::criarAcaoConsulta(lista, onExecute, modulos, classe,
                                     u"03 Impostos\\01 Federais\\05 IPI\\00 Consultas"_s,
                                     u"Optante pelo IPI"_s, 1);
}

QString TVorbDCOpcaoIPI::PegarVerificaSelecao() {
    return u"CodigoEmpresa;CodigoEstab"_s;
}
