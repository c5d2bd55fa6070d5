#include "cfop/options/VorbDMInfAdicApuracaoIPI.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMInfAdicApuracaoIPI)
VORB_REGISTRAR_ACOES(TVorbDMInfAdicApuracaoIPI)

void DeclararVorbDMInfAdicApuracaoIPI(DescricaoModulo& d) {
    d.Tabela(u"INFADICAPURACAOIPI"_s)
        .OrderBy(
            u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOOPERACAOFIS, "
            "T_T.DATALCTOFIS, T_T.SEQ, T_T.SEQINFADIC"_s)
        .Caption(u"Informações Adicionais de Apuração - IPI"_s)
        .CadCons(u"VorbDCInfAdicApuracaoIPI"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOOPERACAOFIS;DATALCTOFIS;SEQ;SEQINFADIC"_s)
        .PodeAlterarChave(false)
        .VerificaSelecao(TVorbDMInfAdicApuracaoIPI::PegarVerificaSelecao());
    d.campoEmpresa().Visible(false);
    d.campoEstab().Visible(false);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s).Required(true).Dicionario(u"CODIGOOPERACAOFIS"_s).Visible(false);
    d.data(u"DATALCTOFIS"_s).Required(true).Visible(false);
    d.inteiroPequeno(u"SEQ"_s).Required(true).Visible(false);
    d.inteiroPequeno(u"SEQINFADIC"_s).Required(true).Dicionario(u"SEQSMALLINT"_s);
    d.inteiro(u"CODIGOPESSOA"_s)
        .Required(true)
        .DisplayLabel(u"Cliente/Fornecedor"_s)
        .Dicionario(u"CODIGOPESSOA"_s);
    d.texto(u"CODIGOMODELO"_s, 2).Required(true).Dicionario(u"CDMODELOSPED"_s);
    d.texto(u"SERIE"_s, 4).Required(true).DisplayLabel(u"Série NF"_s);
    d.texto(u"SUBSERIE"_s, 2).DisplayLabel(u"SubSérie NF"_s);
    d.inteiro(u"NUMERONF"_s).Required(true).DisplayLabel(u"Número NF"_s);
    d.data(u"DATADOCUMENTO"_s).Required(true).DisplayLabel(u"Data do Documento"_s).Dicionario(u"DICDATA"_s);
    d.inteiroGrande(u"CODIGOPRODUTO"_s)
        .DisplayLabel(u"Código Produto"_s)
        .Dicionario(u"CODIGOPRODUTO"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOPRODUTO"_s);
    d.decimal(u"VALORAJUSTE"_s, 18, 2)
        .Required(true)
        .DisplayLabel(u"Valor Ajuste"_s)
        .Dicionario(u"DICVALOR"_s);
    d.texto(u"CHAVENFE"_s, 44).DisplayLabel(u"Chave Documento Fiscal Eletrônico"_s);
}

namespace {
const RegistroDescricaoModulo descricao("TVorbDMInfAdicApuracaoIPI", DeclararVorbDMInfAdicApuracaoIPI);
}  // namespace

// Opened from the IPI other operations, whose rights it follows; it has no menu entry of its own.
void TVorbDMInfAdicApuracaoIPI::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                 const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"03 Impostos\\02 Estaduais\\500 IPI"_s)
        .SetCaption(u"Informações Adicionais de Apuração - IPI"_s)
        .SetCriarMenu(false)
        .SetCriarHTTP(false)
        .SetControlaDireito(true)
        .SetAcaoMestre(u"actTVorbDMOutraOpeIPI"_s);
}

QString TVorbDMInfAdicApuracaoIPI::PegarVerificaSelecao() {
    return u"CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL"_s;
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
