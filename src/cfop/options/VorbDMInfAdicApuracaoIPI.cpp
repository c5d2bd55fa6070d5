#include "cfop/options/VorbDMInfAdicApuracaoIPI.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

VORB_REGISTRAR_CLASSE(TVorbDMInfAdicApuracaoIPI)
VORB_REGISTRAR_ACOES(TVorbDMInfAdicApuracaoIPI)

void DeclararVorbDMInfAdicApuracaoIPI(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("INFADICAPURACAOIPI"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOOPERACAOFIS, "
                                "T_T.DATALCTOFIS, T_T.SEQ, T_T.SEQINFADIC"))
        .Caption(QStringLiteral("Informações Adicionais de Apuração - IPI"))
        .CadCons(QStringLiteral("VorbDCInfAdicApuracaoIPI"))
        .ChavePrimaria(
            QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS;DATALCTOFIS;SEQ;SEQINFADIC"))
        .PodeAlterarChave(false)
        .VerificaSelecao(TVorbDMInfAdicApuracaoIPI::PegarVerificaSelecao());
    d.campoEmpresa().Visible(false);
    d.campoEstab().Visible(false);
    d.inteiroGrande(QStringLiteral("CODIGOOPERACAOFIS"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOOPERACAOFIS"))
        .Visible(false);
    d.data(QStringLiteral("DATALCTOFIS")).Required(true).Visible(false);
    d.inteiroPequeno(QStringLiteral("SEQ")).Required(true).Visible(false);
    d.inteiroPequeno(QStringLiteral("SEQINFADIC")).Required(true).Dicionario(QStringLiteral("SEQSMALLINT"));
    d.inteiro(QStringLiteral("CODIGOPESSOA"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Cliente/Fornecedor"))
        .Dicionario(QStringLiteral("CODIGOPESSOA"));
    d.texto(QStringLiteral("CODIGOMODELO"), 2).Required(true).Dicionario(QStringLiteral("CDMODELOSPED"));
    d.texto(QStringLiteral("SERIE"), 4).Required(true).DisplayLabel(QStringLiteral("Série NF"));
    d.texto(QStringLiteral("SUBSERIE"), 2).DisplayLabel(QStringLiteral("SubSérie NF"));
    d.inteiro(QStringLiteral("NUMERONF")).Required(true).DisplayLabel(QStringLiteral("Número NF"));
    d.data(QStringLiteral("DATADOCUMENTO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Data do Documento"))
        .Dicionario(QStringLiteral("DICDATA"));
    d.inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .DisplayLabel(QStringLiteral("Código Produto"))
        .Dicionario(QStringLiteral("CODIGOPRODUTO"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOPRODUTO"));
    d.decimal(QStringLiteral("VALORAJUSTE"), 18, 2)
        .Required(true)
        .DisplayLabel(QStringLiteral("Valor Ajuste"))
        .Dicionario(QStringLiteral("DICVALOR"));
    d.texto(QStringLiteral("CHAVENFE"), 44).DisplayLabel(QStringLiteral("Chave Documento Fiscal Eletrônico"));
}

namespace {
const RegistroDescricaoModulo descricao("TVorbDMInfAdicApuracaoIPI", DeclararVorbDMInfAdicApuracaoIPI);
}  // namespace

// Opened from the IPI other operations, whose rights it follows; it has no menu entry of its own.
void TVorbDMInfAdicApuracaoIPI::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                 const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("03 Impostos\\02 Estaduais\\500 IPI"))
        .SetCaption(QStringLiteral("Informações Adicionais de Apuração - IPI"))
        .SetCriarMenu(false)
        .SetCriarHTTP(false)
        .SetControlaDireito(true)
        .SetAcaoMestre(QStringLiteral("actTVorbDMOutraOpeIPI"));
}

QString TVorbDMInfAdicApuracaoIPI::PegarVerificaSelecao() {
    return QStringLiteral("CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL");
}

void TVorbDMInfAdicApuracaoIPI::AtivarCadastro() {
    habilitarCampos(true);
}

void TVorbDMInfAdicApuracaoIPI::DesativarCadastro() {
    habilitarCampos(false);
}

void TVorbDMInfAdicApuracaoIPI::habilitarCampos(bool habilitar) {
    const TnClientDataSet& cds = nClientDataSet();
    for (int i = 0; i < cds.FieldCount(); ++i) EdEnabledField(cds.Fields(i).FieldName(), habilitar);
}
