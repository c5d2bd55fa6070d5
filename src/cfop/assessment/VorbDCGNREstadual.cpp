#include "cfop/assessment/VorbDCGNREstadual.h"

#include "cfop/assessment/ModuloApuracao.h"
#include "cfop/assessment/VorbDMGNREstadual.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/data/DescricaoModulo.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDCGNREstadual)
VORB_REGISTRAR_ACOES(TVorbDCGNREstadual)

using vorb::gnre_estadual::caption;
using vorb::gnre_estadual::declararGNRE;
using vorb::gnre_estadual::selecao;

namespace {

const RegistroDescricaoModulo consulta("TVorbDCGNREstadual", [](DescricaoModulo& d) {
    declararGNRE(d, true);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"VorbDMGNREstadual"_s).OrdemCaption(u"GNRE"_s);
});

}  // namespace

QString TVorbDCGNREstadual::PegarVerificaSelecao() {
    return selecao;
}

void TVorbDCGNREstadual::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::assessment::criarAcao(lista, onExecute, modulos, classe,
                                {.categoria = u"03 Impostos\\02 Estaduais\\900 GNRE\\00 Consultas"_s,
                                 .caption = caption,
                                 .ordem = 1,
                                 .menu = false,
                                 .direito = false});
}
