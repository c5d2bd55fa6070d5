#include "cfop/assessment/VorbDMRegrasApuracao.h"

#include "cfop/assessment/ModuloApuracao.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

VORB_REGISTRAR_CLASSE(TVorbDMDIEFPARegra)
VORB_REGISTRAR_ACOES(TVorbDMDIEFPARegra)
VORB_REGISTRAR_CLASSE(TVorbDMDASNRegraCTB)
VORB_REGISTRAR_CLASSE(TVorbDMDASNRegraFIS)

void TVorbDMDIEFPARegra::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::assessment::criarAcao(
        lista, onExecute, modulos, classe,
        {.categoria = QStringLiteral("03 Impostos\\02 Estaduais\\04 ICMS/PA\\10 DIEF Anual"),
         .caption = QStringLiteral("Configurações"),
         .ordem = 2,
         .menu = false,
         .direito = false});
}

void TVorbDMDIEFPARegra::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::assessment::preencherSelecao(dataSet, QStringLiteral("CODIGOEMPRESA;CODIGOESTAB"));
}

namespace {

using namespace vorb::assessment;

const QString chaveRegra = QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS");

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
    declararRegra(d, QStringLiteral("DIEFPAREGRA"), chaveRegra,
                  QStringLiteral("Configurar Regras DIEF/PA Anual"));
    d.VerificaSelecao(QStringLiteral("CodigoEmpresa;CodigoEstab"))
        .CadCons(QStringLiteral("VorbDCDIEFPARegra"));
    d.memo(QStringLiteral("REGRAOPERACAOFIS")).Required(true).DisplayLabel(QStringLiteral("Regra"));
});

const RegistroDescricaoModulo dasnCTB("TVorbDMDASNRegraCTB", [](DescricaoModulo& d) {
    declararRegra(d, QStringLiteral("DASNREGRACTB"), chaveRegra, QStringLiteral("DEFIS Regra CTB"));
    d.Relatorios({QString()});
    d.memo(QStringLiteral("REGRABASECALCULO")).Required(true).DisplayLabel(QStringLiteral("Regra"));
});

const RegistroDescricaoModulo dasnFIS("TVorbDMDASNRegraFIS", [](DescricaoModulo& d) {
    declararRegra(d, QStringLiteral("DASNREGRAFIS"), chaveRegra + QStringLiteral(";CODIGOCFOP"),
                  QStringLiteral("DEFIS Regra FIS"));
    d.Relatorios({QString()});
    campoCFOP(d);
    d.texto(QStringLiteral("REGRABASECALCULO"), 100).Required(true).DisplayLabel(QStringLiteral("Regra"));
});

}  // namespace
