#include "cfop/catalog/VorbDMRegistrosFiscais.h"

#include "cfop/catalog/AcaoCatalogo.h"
#include "cfop/catalog/RegrasCatalogo.h"
#include "framework/app/Acoes.h"
#include "framework/app/ControleUsuario.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/dataset/Delta.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/registers/RegrasCadastro.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMAIDF)
VORB_REGISTRAR_ACOES(TVorbDMAIDF)
VORB_REGISTRAR_CLASSE(TVorbDCAIDF)
VORB_REGISTRAR_ACOES(TVorbDCAIDF)
VORB_REGISTRAR_CLASSE(TVorbDMGrafica)
VORB_REGISTRAR_ACOES(TVorbDMGrafica)
VORB_REGISTRAR_CLASSE(TVorbDCGrafica)
VORB_REGISTRAR_ACOES(TVorbDCGrafica)
VORB_REGISTRAR_CLASSE(TVorbDMTipoDctoSINTEGRA)
VORB_REGISTRAR_ACOES(TVorbDMTipoDctoSINTEGRA)
VORB_REGISTRAR_CLASSE(TVorbDCTipoDctoSINTEGRA)
VORB_REGISTRAR_CLASSE(TVorbDMImpressoraFiscal)
VORB_REGISTRAR_ACOES(TVorbDMImpressoraFiscal)
VORB_REGISTRAR_CLASSE(TVorbDCImpressoraFiscal)
VORB_REGISTRAR_ACOES(TVorbDCImpressoraFiscal)
VORB_REGISTRAR_CLASSE(TVorbDMProdutoEstoque)
VORB_REGISTRAR_ACOES(TVorbDMProdutoEstoque)
VORB_REGISTRAR_CLASSE(TVorbDCProdutoEstoque)
VORB_REGISTRAR_ACOES(TVorbDCProdutoEstoque)
VORB_REGISTRAR_CLASSE(TVorbDCRelacaoLimiteUsuario)
VORB_REGISTRAR_ACOES(TVorbDCRelacaoLimiteUsuario)

namespace {

using vorb::catalog::conferirFaixa;
using vorb::catalog::criarAcao;

const QString selecaoEstab = u"CodigoEmpresa;CodigoEstab"_s;
const QString categoriaDocumentosFiscais = u"10 Cadastros\\20 Documentos Fiscais"_s;
const QString consultasDocumentosFiscais = u"01 Cadastros\\03 Documentos Fiscais\\00 Consultas"_s;
const QStringList simNao{u"Sim=1"_s, u"Não=0"_s};

const QString inscrMunicInvalidaMascara =
    u"Inscrição Municipal inválida! Informe o número conforme a máscara do município."_s;

void declararEmpresaEstab(DescricaoModulo& d) {
    d.campoEmpresa();
    d.campoEstab();
}

void declararConsulta(DescricaoModulo& d, void (*declararCadastro)(DescricaoModulo&),
                      const QString& cadastro) {
    declararCadastro(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(cadastro);
}

void declararAIDF(DescricaoModulo& d) {
    d.Tabela(u"AIDF"_s)
        .OrderBy(
            u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.ESPECIEDOCFISCAL, T_T.SERIEDOCFISCAL, "
            "T_T.SUBSERIEINTERNO, T_T.DATAINICIOUTILDOCFISCAL"_s)
        .Caption(u"AIDF/AUPD"_s)
        .CadCons(u"VorbDCAIDF"_s)
        .ChavePrimaria(
            u"CODIGOEMPRESA;CODIGOESTAB;ESPECIEDOCFISCAL;SERIEDOCFISCAL;SUBSERIEINTERNO;"
            "DATAINICIOUTILDOCFISCAL"_s)
        .VerificaSelecao(selecaoEstab)
        .PodeAlterarChave(false);
    declararEmpresaEstab(d);
    d.texto(u"ESPECIEDOCFISCAL"_s, 4)
        .Required(true)
        .UpperCase(true)
        .DisplayLabel(u"Espécie"_s)
        .Hint(u"Informe a espécie para este documento fiscal"_s);
    d.texto(u"SERIEDOCFISCAL"_s, 3)
        .Required(true)
        .UpperCase(true)
        .DisplayLabel(u"Série"_s)
        .Hint(u"Informe a série deste documento fiscal"_s);
    d.texto(u"SUBSERIEINTERNO"_s, 2)
        .Required(true)
        .Visible(false)
        .Hint(u"Controle interno para aceitar null na SubSerie"_s);
    d.texto(u"SUBSERIEDOCFISCAL"_s, 2)
        .UpperCase(true)
        .DisplayLabel(u"Subsérie"_s)
        .Hint(u"Informe a subsérie deste documento fiscal"_s)
        .OnChange(u"nClientDataSetSUBSERIEDOCFISCALChange"_s);
    d.data(u"DATAINICIOUTILDOCFISCAL"_s)
        .Required(true)
        .DisplayLabel(u"Data Início Utilização"_s)
        .Hint(u"Informe a data de ínicio da utilização deste documento fiscal"_s);
    d.texto(u"NUMEROAIDF"_s, 40)
        .Required(true)
        .DisplayLabel(u"Número AUPD/AIDF"_s)
        .Hint(u"Informe o número da AIDF/AUPD para este documento fiscal"_s);
    d.inteiro(u"NUMEROINICIALDOCFISCAL"_s)
        .Required(true)
        .DisplayLabel(u"Número Inicial"_s)
        .Hint(u"Informe o número sequêncial inicial deste documento fiscal"_s);
    d.inteiro(u"NUMEROFINALDOCFISCAL"_s)
        .Required(true)
        .DisplayLabel(u"Número Final"_s)
        .Hint(u"Informe o número sequêncial final deste documento fiscal"_s);
    d.inteiroPequeno(u"CODIGOGRAFICA"_s).Required(true).Dicionario(u"CODIGOGRAFICA"_s);
    d.inteiroPequeno(u"CODIGOTIPODCTOSINTEGRA"_s).Required(true).Dicionario(u"CODIGOTIPODCTOSINTEGRA"_s);
    d.texto(u"OBSERVAIDF"_s, 100)
        .DisplayLabel(u"Observação"_s)
        .Hint(u"Descreva observações do documento fiscal quando necessário"_s);
    d.texto(u"CODIGODISPOSITIVO"_s, 2)
        .Required(true)
        .DisplayLabel(u"Código Dispositivo Autorizado"_s)
        .NomesValores({u"Formulário de Segurança=00"_s,
                       u"FS-DA - Formulário de Segurança para Impressão de DANFE=01"_s,
                       u"Formulário de segurança - NF-e=02"_s, u"Formulário Contínuo=03"_s, u"Blocos=04"_s,
                       u"Jogos Soltos=05"_s, u"Outros=99"_s});
    d.texto(u"CDMODELO"_s, 2)
        .Required(true)
        .DisplayLabel(u"Modelo Documento Fiscal"_s)
        .Dicionario(u"CDMODELOSPED"_s)
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkKeyFields(u"CDMODELO"_s)
        .LinkLookupKeyFields(u"CODIGOMODELO"_s)
        .LinkLookupDataSetNome(u"VorbDCModeloDocumentoSPED"_s)
        .LinkLookupResultField(u"Descricao"_s);
}

void declararGrafica(DescricaoModulo& d) {
    d.Tabela(u"GRAFICA"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOGRAFICA"_s)
        .Caption(u"Gráficas"_s)
        .CadCons(u"VorbDCGrafica"_s)
        .Relatorios({u"VorbRRGrafica"_s})
        .ChavePrimaria(u"CODIGOGRAFICA"_s)
        .PodeAlterarChave(false);
    d.inteiroPequeno(u"CODIGOGRAFICA"_s)
        .Required(true)
        .Dicionario(u"CODIGOGRAFICA"_s)
        .TipoControle(TnTipoControle::ntcPadrao)
        .AutoIncrementar(true)
        .DicListaProperty({u"TipoControle"_s});
    d.texto(u"NOMEGRAFICA"_s, 50)
        .Required(true)
        .DisplayLabel(u"Razão Social"_s)
        .Hint(u"Informe a razão social da gráfica"_s);
    d.texto(u"INSCRFEDERAL"_s, 18)
        .Required(true)
        .DisplayLabel(u"Inscrição Federal"_s)
        .Hint(u"Informe a inscrição federal (CNPJ) da gráfica"_s)
        .EditMask(u"99.999.999/9999-99;1;_"_s)
        .DefOnExit(u"nClientDataSetINSCRFEDERALDefIntExit"_s);
    d.texto(u"SIGLAESTADO"_s, 2)
        .Required(true)
        .Dicionario(u"SIGLAESTADO"_s)
        .OnChange(u"nClientDataSetSIGLAESTADOChange"_s);
    d.inteiroPequeno(u"CODIGOMUNIC"_s)
        .Required(true)
        .Dicionario(u"CODIGOMUNIC"_s)
        .LinkKeyFields(u"SIGLAESTADO;CODIGOMUNIC"_s)
        .DisplayWidth(20)
        .OnSetText(u"nClientDataSetCODIGOMUNICSetText"_s)
        .OnChange(u"nClientDataSetCODIGOMUNICChange"_s);
    d.texto(u"INSCRESTAD"_s, 25)
        .DisplayLabel(u"Inscrição Estadual"_s)
        .Hint(u"Informe a inscrição estadual da gráfica"_s)
        .OnSetText(u"nClientDataSetINSCRESTADSetText"_s);
    d.texto(u"INSCRMUNIC"_s, 25)
        .DisplayLabel(u"Inscrição Municipal"_s)
        .Hint(u"Informe a inscrição municipal da gráfica"_s);
}

void declararTipoDctoSintegra(DescricaoModulo& d) {
    d.Tabela(u"TIPODCTOSINTEGRA"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOTIPODCTOSINTEGRA"_s)
        .Caption(u"Tipo Documentos SINTEGRA"_s)
        .CadCons(u"VorbDCTipoDctoSINTEGRA"_s)
        .ChavePrimaria(u"CODIGOTIPODCTOSINTEGRA"_s)
        .PodeAlterarChave(false);
    d.inteiroPequeno(u"CODIGOTIPODCTOSINTEGRA"_s)
        .Required(true)
        .Dicionario(u"CODIGOTIPODCTOSINTEGRA"_s)
        .TipoControle(TnTipoControle::ntcPadrao)
        .AutoIncrementar(true)
        .DicListaProperty({u"TipoControle"_s});
    d.texto(u"DESCRTIPODCTOSINTEGRA"_s, 100)
        .Required(true)
        .DisplayLabel(u"Descrição"_s)
        .Hint(u"Informe a descrição do documento do SINTEGRA"_s);
}

void declararImpressoraFiscal(DescricaoModulo& d) {
    d.Tabela(u"IMPRESSORAFISCAL"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOIMPRESSORAFISCAL"_s)
        .Caption(u"Impressoras Fiscais"_s)
        .CadCons(u"VorbDCImpressoraFiscal"_s)
        .Relatorios({u"VorbRRImpressoraFiscal"_s})
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOIMPRESSORAFISCAL"_s)
        .VerificaSelecao(selecaoEstab)
        .PodeAlterarChave(false);
    declararEmpresaEstab(d);
    d.inteiroPequeno(u"CODIGOIMPRESSORAFISCAL"_s)
        .Required(true)
        .DisplayLabel(u"Código"_s)
        .AutoIncrementar(true);
    d.texto(u"DESCRIMPRESSORAFISCAL"_s, 50)
        .Required(true)
        .DisplayLabel(u"Descrição"_s)
        .Hint(
            u"Informe uma descrição para identificar a impressora fiscal "
            "(ECF/PDV/MáquinaRegistradora)"_s);
    d.texto(u"NUMEROSERIE"_s, 21)
        .Required(true)
        .DisplayLabel(u"Número Série"_s)
        .Hint(u"Informe o número de série do fabricante"_s);
    d.texto(u"TIPOIMPRESSORAFISCAL"_s, 2)
        .Required(true)
        .DisplayLabel(u"Tipo Impressora Fiscal"_s)
        .NomesValores({u"Máquina Registradora (2B)=2B"_s, u"PDV (2C)=2C"_s, u"ECF (2D)=2D"_s,
                       u"Bilhete de Passagem (2E)=2E"_s});
    d.inteiroPequeno(u"INCREMENTOREDUCAOZ"_s)
        .Required(true)
        .DisplayLabel(u"Incremento Redução Z"_s)
        .Hint(u"Informe o incremento para redução Z"_s);
    d.caractere(u"DETALHAFORMAPGTO"_s, 1)
        .Required(true)
        .DisplayLabel(u"Detalha Forma de Pagamento"_s)
        .DefaultExpression(u"'0'"_s)
        .NomesValores(simNao)
        .Hint(u"Informe se a impressora fiscal detalha as formas de pagamentos das mercadorias"_s);
    d.inteiro(u"NRCAIXA"_s).DisplayLabel(u"Número do caixa ECF"_s);
    d.texto(u"CDMODELO"_s, 2)
        .Required(true)
        .DisplayLabel(u"Código Modelo documento fiscal"_s)
        .NomesValores({u"Cupom Fiscal=2D"_s, u"Nota Fiscal de Venda a Consumidor=02"_s,
                       u"Fiscal Bilhete de Passagem=2E"_s, u"Bilhete de Passagem Rodoviário=13"_s,
                       u"Bilhete de Passagem Aquaviário=14"_s, u"Bilhete de Passagem e Nota de Bagagem=15"_s,
                       u"Bilhete de Passagem Ferroviário=16"_s});
}

void declararProdutoEstoque(DescricaoModulo& d) {
    d.Tabela(u"PRODUTOESTOQUE"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOPRODUTO"_s)
        .Caption(u"Produto - Implantação do Estoque Inicial"_s)
        .TipoForm(TnTipoForm::ntfCadGrid)
        .CadCons(u"VorbDCProdutoEstoque"_s)
        .Relatorios({u"VorbRRProdutoEstoque"_s})
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOPRODUTO"_s)
        .VerificaSelecao(selecaoEstab)
        .PodeAlterarChave(false);
    declararEmpresaEstab(d);
    d.inteiroGrande(u"CODIGOPRODUTO"_s)
        .Required(true)
        .Dicionario(u"CODIGOPRODUTO"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOPRODUTO"_s);
    d.decimal(u"QTDEESTOQUEINICIAL"_s, 18, 6)
        .Required(true)
        .DisplayLabel(u"Quantidade em Estoque"_s)
        .Hint(u"Informe a quantidade em estoque para o produto neste estabelecimento"_s);
}

// The establishment limits are hidden columns of the fiscal configuration; here they are the
// point of the list.
void declararRelacaoLimiteUsuario(DescricaoModulo& d) {
    d.Tabela(u"CFGESTABFIS"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB"_s)
        .Caption(u"Relação de Limites para Lançamentos Entradas e Saídas"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB"_s);
    d.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .Dicionario(u"CODIGOEMPRESA"_s)
        .LinkKeyFields(QString())
        .DicListaProperty({u"LinkKeyFields"_s});
    d.inteiroPequeno(u"CODIGOESTAB"_s).Dicionario(u"CODIGOESTAB"_s);
    // The same captions as the establishment configuration, where the limits are kept.
    d.data(u"DATAINICIALLCTOUSU"_s).DisplayLabel(u"Data Inicial Lcto Entrada/Saída"_s);
    d.data(u"DATAFINALLCTOUSU"_s).DisplayLabel(u"Data Final Lcto Entrada/Saída"_s);
    d.data(u"DATAINICIALDUPUSU"_s).DisplayLabel(u"Data Inicial para Duplicatas"_s);
    d.data(u"DATAFINALDUPUSU"_s).DisplayLabel(u"Data Final para Duplicatas"_s);
}

const RegistroDescricaoModulo aidf("TVorbDMAIDF", declararAIDF);
const RegistroDescricaoModulo aidfConsulta("TVorbDCAIDF", [](DescricaoModulo& d) {
    d.Tabela(u"AIDF"_s)
        .OrderBy(
            u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.ESPECIEDOCFISCAL, T_T.SERIEDOCFISCAL, "
            "T_T.SUBSERIEINTERNO, T_T.DATAINICIOUTILDOCFISCAL"_s)
        .Caption(u"AIDF/AUPD"_s)
        .OrdemCaption(u"Número AIDF"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(u"VorbDMAIDF"_s)
        .ChavePrimaria(
            u"CODIGOEMPRESA;CODIGOESTAB;ESPECIEDOCFISCAL;SERIEDOCFISCAL;SUBSERIEINTERNO;"
            "DATAINICIOUTILDOCFISCAL"_s)
        .VerificaSelecao(selecaoEstab);
    declararEmpresaEstab(d);
    d.texto(u"ESPECIEDOCFISCAL"_s, 4).DisplayLabel(u"Espécie"_s);
    d.texto(u"SERIEDOCFISCAL"_s, 3).DisplayLabel(u"Série"_s);
    d.texto(u"SUBSERIEINTERNO"_s, 2).Visible(false);
    d.data(u"DATAINICIOUTILDOCFISCAL"_s).DisplayLabel(u"Data Início Utilização"_s);
    d.texto(u"SUBSERIEDOCFISCAL"_s, 2).DisplayLabel(u"Subsérie"_s);
    d.texto(u"NUMEROAIDF"_s, 40).DisplayLabel(u"Número AUPD/AIDF"_s);
});
const RegistroDescricaoModulo grafica("TVorbDMGrafica", declararGrafica);
const RegistroDescricaoModulo graficaConsulta("TVorbDCGrafica", [](DescricaoModulo& d) {
    d.Tabela(u"GRAFICA"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOGRAFICA"_s)
        .Caption(u"Gráficas"_s)
        .OrdemCaption(u"Código Gráfica"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(u"VorbDMGrafica"_s)
        .ChavePrimaria(u"CODIGOGRAFICA"_s);
    d.inteiroPequeno(u"CODIGOGRAFICA"_s).DisplayLabel(u"Código"_s);
    d.texto(u"NOMEGRAFICA"_s, 50).DisplayLabel(u"Razão Social"_s);
    d.texto(u"INSCRFEDERAL"_s, 18).DisplayLabel(u"Inscrição Federal"_s);
});
const RegistroDescricaoModulo tipoDcto("TVorbDMTipoDctoSINTEGRA", declararTipoDctoSintegra);
const RegistroDescricaoModulo tipoDctoConsulta("TVorbDCTipoDctoSINTEGRA", [](DescricaoModulo& d) {
    declararConsulta(d, declararTipoDctoSintegra, u"VorbDMTipoDctoSINTEGRA"_s);
});
const RegistroDescricaoModulo impressora("TVorbDMImpressoraFiscal", declararImpressoraFiscal);
const RegistroDescricaoModulo impressoraConsulta("TVorbDCImpressoraFiscal", [](DescricaoModulo& d) {
    d.Tabela(u"IMPRESSORAFISCAL"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOIMPRESSORAFISCAL"_s)
        .Caption(u"Impressoras Fiscais"_s)
        .OrdemCaption(u"Descrição"_s)
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(u"VorbDMImpressoraFiscal"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOIMPRESSORAFISCAL"_s)
        .VerificaSelecao(selecaoEstab);
    declararEmpresaEstab(d);
    d.inteiroPequeno(u"CODIGOIMPRESSORAFISCAL"_s).DisplayLabel(u"Código"_s);
    d.texto(u"DESCRIMPRESSORAFISCAL"_s, 50).DisplayLabel(u"Descrição"_s);
    d.texto(u"NUMEROSERIE"_s, 21).DisplayLabel(u"Número Série"_s);
    d.inteiroPequeno(u"INCREMENTOREDUCAOZ"_s).DisplayLabel(u"Incremento Redução Z"_s);
    d.caractere(u"DETALHAFORMAPGTO"_s, 1).DisplayLabel(u"Detalha Forma de Pagamento"_s).NomesValores(simNao);
});
const RegistroDescricaoModulo estoque("TVorbDMProdutoEstoque", declararProdutoEstoque);
const RegistroDescricaoModulo estoqueConsulta("TVorbDCProdutoEstoque", [](DescricaoModulo& d) {
    declararConsulta(d, declararProdutoEstoque, u"VorbDMProdutoEstoque"_s);
    d.OrdemCaption(u"Produto"_s);
});
const RegistroDescricaoModulo limites("TVorbDCRelacaoLimiteUsuario", declararRelacaoLimiteUsuario);

// The mask a registration column of the printing shop follows: the state's, or the
// municipality's within its state; empty when the row has no place yet.
QString mascaraDoLocal(const TnClientDataSet& cds, bool municipal) {
    const QString estado = cds.FieldByName(u"SIGLAESTADO").AsString();
    if (estado.isEmpty()) return {};
    QString condicao = Nutil::ValorParaSQL(u"SIGLAESTADO"_s, u"="_s, estado);
    if (!municipal)
        return TnDMSQLDataSet::PegarValorCampo(u"ESTADO"_s, u"MASCINSCRESTAD"_s, condicao).toString();
    const TnField& municipio = cds.FieldByName(u"CODIGOMUNIC");
    if (municipio.IsNull()) return {};
    condicao += u" and "_s + Nutil::ValorParaSQL(u"CODIGOMUNIC"_s, u"="_s, municipio.AsInteger());
    return TnDMSQLDataSet::PegarValorCampo(u"MUNICIPIO"_s, u"MASCINSCRMUNIC"_s, condicao).toString();
}

bool editando(const TnClientDataSet& cds) {
    return cds.State() == TDataSetState::dsEdit || cds.State() == TDataSetState::dsInsert;
}

}  // namespace

// ---- AIDF ----

void TVorbDMAIDF::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    RegistrarHandler(u"nClientDataSetSUBSERIEDOCFISCALChange"_s,
                     TnHandlerCampo([this](TnField&) { ChecarConfigurarAutoValor(u"SUBSERIEDOCFISCAL"_s); }));
}

void TVorbDMAIDF::preencherSubSerieInterno(TnClientDataSet& dataSet) {
    const QString subSerie = dataSet.FieldByName(u"SUBSERIEDOCFISCAL").AsString().trimmed();
    TnField& interno = dataSet.FieldByName(u"SUBSERIEINTERNO");
    const QString valor = subSerie.isEmpty() ? u"00"_s : subSerie;
    if (interno.AsString() != valor) interno.SetAsString(valor);
}

void TVorbDMAIDF::ConfigurarAutoValor(const TnSender& sender) {
    TnDMClientDataSet::ConfigurarAutoValor(sender);
    if (sender.Inclui(u"SUBSERIEDOCFISCAL") && editando(sender.DataSet()))
        preencherSubSerieInterno(sender.DataSet());
}

void TVorbDMAIDF::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::catalog::preencherEstabSelecionado(dataSet);
}

// An import writes the sub-series without the screen's automatic values.
void TVorbDMAIDF::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    preencherSubSerieInterno(dataSet);
}

void TVorbDMAIDF::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    if (cds.FieldByName(u"NUMEROFINALDOCFISCAL").AsLargeInt() <
        cds.FieldByName(u"NUMEROINICIALDOCFISCAL").AsLargeInt())
        throw EnField(u"NUMEROINICIALDOCFISCAL"_s,
                      u"O numero do documento inicial NÃO pode ser superior ao número do documento final."_s);
}

void TVorbDMAIDF::atualizarCacheEstab(int empresa, int estab) {
    if (Visual() && !Importacao()) ControleEstab().Atualizar(empresa, estab);
}

void TVorbDMAIDF::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetAfterPost(dataSet);
    atualizarCacheEstab(dataSet.FieldByName(u"CODIGOEMPRESA").AsInteger(),
                        dataSet.FieldByName(u"CODIGOESTAB").AsInteger());
}

void TVorbDMAIDF::nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                                    TnDelta& deltaDS, TUpdateKind updateKind) {
    TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(sender, sourceDS, deltaDS, updateKind);
    if (updateKind == ukDelete)
        atualizarCacheEstab(PegarValorDelta(deltaDS, u"CODIGOEMPRESA").toInt(),
                            PegarValorDelta(deltaDS, u"CODIGOESTAB").toInt());
}

void TVorbDMAIDF::Refresh() {
    TnDMClientDataSet::Refresh();
    if (!Visual() || Importacao()) return;
    const TnClientDataSet& cds = nClientDataSet();
    if (!cds.IsEmpty())
        atualizarCacheEstab(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(),
                            cds.FieldByName(u"CODIGOESTAB").AsInteger());
}

void TVorbDMAIDF::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                   const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaDocumentosFiscais,
               .caption = u"AIDF/AUPD"_s,
               .ordem = 10,
               .opcaoAdicional = true});
}

void TVorbDCAIDF::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                   const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = consultasDocumentosFiscais,
               .caption = u"AIDF/AUPD"_s,
               .ordem = 1,
               .menu = false,
               .direito = false});
}

// ---- Printing shops ----

void TVorbDMGrafica::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    vorb::registers::registrarHandlersCadastro(*this);
    vorb::registers::registrarHandlerLigacao(*this, u"CODIGOMUNIC"_s);
    RegistrarHandler(u"nClientDataSetINSCRFEDERALDefIntExit"_s,
                     &TVorbDMGrafica::nClientDataSetINSCRFEDERALDefIntExit);
    RegistrarHandler(u"nClientDataSetSIGLAESTADOChange"_s, &TVorbDMGrafica::nClientDataSetLocalChange);
    RegistrarHandler(u"nClientDataSetCODIGOMUNICChange"_s, &TVorbDMGrafica::nClientDataSetLocalChange);
}

// The registrations' masks follow the place of the shop.
void TVorbDMGrafica::ConfigurarCampo(const TnSender& sender) {
    TnDMClientDataSet::ConfigurarCampo(sender);
    const TnClientDataSet& cds = sender.DataSet();
    if (sender.Inclui(u"SIGLAESTADO")) Ed().SetMask(u"INSCRESTAD"_s, mascaraDoLocal(cds, false));
    if (sender.Inclui(u"SIGLAESTADO") || sender.Inclui(u"CODIGOMUNIC"))
        Ed().SetMask(u"INSCRMUNIC"_s, mascaraDoLocal(cds, true));
}

void TVorbDMGrafica::nClientDataSetLocalChange(TnField& field) {
    ChecarConfigurarCampo(field);
}

void TVorbDMGrafica::nClientDataSetINSCRFEDERALDefIntExit(TnField& field) {
    if (!editando(field.DataSet())) return;
    vorb::registers::formatarInscricaoFederal(field, TipoInscricao::CNPJ);
    if (!Nutil::ValidarCNPJ(field.AsString())) throw EnError(Truskconsts::VorbSCNPJInvalido);
}

// A CNPJ written by an import is kept in the same form as one typed on the screen.
void TVorbDMGrafica::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    vorb::registers::formatarInscricaoFederal(dataSet.FieldByName(u"INSCRFEDERAL"), TipoInscricao::CNPJ);
}

void TVorbDMGrafica::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    TnClientDataSet& cds = nClientDataSet();
    conferirFaixa(cds.FieldByName(u"CODIGOGRAFICA"), 1, 9999, u"Código para gráfica inválido!"_s);
    if (!Nutil::ValidarCNPJ(cds.FieldByName(u"INSCRFEDERAL").AsString()))
        throw EnField(u"INSCRFEDERAL"_s, Truskconsts::HaskSCNPJInvalido);
    if (Trusksfuncoes_u::ValidarInscrEstSINTEGRA(cds.FieldByName(u"INSCRESTAD").AsString(),
                                                 Ed().Mask(u"INSCRESTAD"_s),
                                                 cds.FieldByName(u"SIGLAESTADO").AsString()) == 0)
        throw EnField(u"INSCRESTAD"_s, Truskconsts::HaskSInscrEstadualInvalidaSintegra);
    const QString inscrMunic = cds.FieldByName(u"INSCRMUNIC").AsString().trimmed();
    if (!inscrMunic.isEmpty() && !vorb::catalog::cabeNaMascara(inscrMunic, mascaraDoLocal(cds, true)))
        throw EnField(u"INSCRMUNIC"_s, inscrMunicInvalidaMascara);
}

void TVorbDMGrafica::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                      const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(
        lista, onExecute, modulos, classe,
        {.categoria = u"10 Cadastros"_s, .caption = u"Gráficas"_s, .ordem = 100, .opcaoAdicional = true});
}

void TVorbDCGrafica::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                      const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"01 Cadastros\\00 Consultas"_s,
               .caption = u"Gráficas"_s,
               .ordem = 23,
               .menu = false,
               .direito = false});
}

// ---- SINTEGRA document types ----

void TVorbDMTipoDctoSINTEGRA::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    conferirFaixa(nClientDataSet().FieldByName(u"CODIGOTIPODCTOSINTEGRA"), 1, 9999,
                  u"Código para tipo documento do SINTEGRA inválido!"_s);
}

void TVorbDMTipoDctoSINTEGRA::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"10 Configurações\\50 SINTEGRA"_s,
               .caption = u"Tipo Documentos SINTEGRA"_s,
               .ordem = 1,
               .menu = false,
               .direito = false});
}

// ---- Fiscal printers ----

void TVorbDMImpressoraFiscal::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::catalog::preencherEstabSelecionado(dataSet);
}

void TVorbDMImpressoraFiscal::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    conferirFaixa(cds.FieldByName(u"CODIGOIMPRESSORAFISCAL"), 1, 9999,
                  u"Código para impressora fiscal inválido!"_s);
    if (cds.FieldByName(u"INCREMENTOREDUCAOZ").AsInteger() < 0)
        throw EnField(u"INCREMENTOREDUCAOZ"_s,
                      u"O valor do incremento da redução Z deve ser igual ou superior a zero!"_s);
}

void TVorbDMImpressoraFiscal::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaDocumentosFiscais,
               .caption = u"Impressoras Fiscais"_s,
               .ordem = 20,
               .opcaoAdicional = true});
}

void TVorbDCImpressoraFiscal::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = consultasDocumentosFiscais,
               .caption = u"Impressoras Fiscais"_s,
               .ordem = 5,
               .menu = false,
               .direito = false});
}

// ---- Initial stock ----

namespace {
// The cloud edition shows a fixed format; the desktop the quantity's own decimals.
void formatarQuantidade(TnClientDataSet& cds, bool cadastro) {
    cds.FieldByName(u"QTDEESTOQUEINICIAL")
        .SetDisplayFormat(cadastro && Nutil::EhCloud() ? u"00,000,000,000.00"_s : u"#,##0.######"_s);
}
}  // namespace

void TVorbDMProdutoEstoque::ConfigurarTabela() {
    TnDMClientDataSet::ConfigurarTabela();
    formatarQuantidade(nClientDataSet(), true);
}

void TVorbDMProdutoEstoque::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::catalog::preencherEstabSelecionado(dataSet);
}

void TVorbDMProdutoEstoque::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    conferirFaixa(nClientDataSet().FieldByName(u"QTDEESTOQUEINICIAL"), -1, 999999999999.0,
                  u"Quantidade em Estoque Inválida!"_s);
}

void TVorbDMProdutoEstoque::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"10 Cadastros\\30 Produtos e Serviços"_s,
               .caption = u"Implantação do Estoque Inicial"_s,
               .ordem = 140,
               .opcaoAdicional = true});
}

void TVorbDCProdutoEstoque::ConfigurarTabela() {
    TnDMLookup::ConfigurarTabela();
    formatarQuantidade(nClientDataSet(), false);
}

void TVorbDCProdutoEstoque::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"01 Cadastros\\05 Produtos e Serviços\\00 Consultas"_s,
               .caption = u"Implantação do Estoque Inicial"_s,
               .ordem = 10,
               .menu = false,
               .direito = false});
}

// ---- Users' period limits ----

void TVorbDCRelacaoLimiteUsuario::Refresh() {
    Ndmcontroleusuario_u::ControleUsuario().LimparDatas();
    TnDMLookup::Refresh();
}

void TVorbDCRelacaoLimiteUsuario::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                   const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"50 Utilitários\\20 Usuários"_s,
               .caption = u"Relação de Limites para Lançamentos Entradas e Saídas"_s,
               .ordem = 20,
               .direito = false});
}
