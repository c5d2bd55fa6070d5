#include "cfop/assessment/VorbDMRegrasApuracao.h"

#include "cfop/assessment/ModuloApuracao.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMDIEFPARegra)
VORB_REGISTRAR_ACOES(TVorbDMDIEFPARegra)
VORB_REGISTRAR_CLASSE(TVorbDMDASNRegraCTB)
VORB_REGISTRAR_CLASSE(TVorbDMDASNRegraFIS)

void TVorbDMDIEFPARegra::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::assessment::criarAcao(lista, onExecute, modulos, classe,
                                {.categoria = u"03 Impostos\\02 Estaduais\\04 ICMS/PA\\10 DIEF Anual"_s,
                                 .caption = u"Configurações"_s,
                                 .ordem = 2,
                                 .menu = false,
                                 .direito = false});
}

void TVorbDMDIEFPARegra::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::assessment::preencherSelecao(dataSet, u"CODIGOEMPRESA;CODIGOESTAB"_s);
}

namespace {

using namespace vorb::assessment;

const QString chaveRegra = u"CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS"_s;

void declararRegra(DescricaoModulo& d, const QString& tabela, const QString& chave, const QString& caption) {
    d.Tabela(tabela)
        .ChavePrimaria(chave)
        .OrderBy(ordemDaChave(chave))
        .Caption(caption)
        .PodeAlterarChave(false);
    d.campoEmpresa();
    d.campoEstab();
    campoOperacao(d);
}

const RegistroDescricaoModulo diefPA("TVorbDMDIEFPARegra", [](DescricaoModulo& d) {
    declararRegra(d, u"DIEFPAREGRA"_s, chaveRegra, u"Configurar Regras DIEF/PA Anual"_s);
    d.VerificaSelecao(u"CodigoEmpresa;CodigoEstab"_s).CadCons(u"VorbDCDIEFPARegra"_s);
    d.memo(u"REGRAOPERACAOFIS"_s).Required(true).DisplayLabel(u"Regra"_s);
});

const RegistroDescricaoModulo dasnCTB("TVorbDMDASNRegraCTB", [](DescricaoModulo& d) {
    declararRegra(d, u"DASNREGRACTB"_s, chaveRegra, u"DEFIS Regra CTB"_s);
    d.Relatorios({QString()});
    d.memo(u"REGRABASECALCULO"_s).Required(true).DisplayLabel(u"Regra"_s);
});

const RegistroDescricaoModulo dasnFIS("TVorbDMDASNRegraFIS", [](DescricaoModulo& d) {
    declararRegra(d, u"DASNREGRAFIS"_s, chaveRegra + u";CODIGOCFOP"_s, u"DEFIS Regra FIS"_s);
    d.Relatorios({QString()});
    campoCFOP(d);
    d.texto(u"REGRABASECALCULO"_s, 100).Required(true).DisplayLabel(u"Regra"_s);
});

}  // namespace
