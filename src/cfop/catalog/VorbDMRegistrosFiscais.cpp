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

const QString selecaoEstab = QStringLiteral("CodigoEmpresa;CodigoEstab");
const QString categoriaDocumentosFiscais = QStringLiteral("10 Cadastros\\20 Documentos Fiscais");
const QString consultasDocumentosFiscais =
    QStringLiteral("01 Cadastros\\03 Documentos Fiscais\\00 Consultas");
const QStringList simNao{QStringLiteral("Sim=1"), QStringLiteral("Não=0")};

const QString inscrMunicInvalidaMascara =
    QStringLiteral("Inscrição Municipal inválida! Informe o número conforme a máscara do município.");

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
    d.Tabela(QStringLiteral("AIDF"))
        .OrderBy(QStringLiteral(
            "ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.ESPECIEDOCFISCAL, T_T.SERIEDOCFISCAL, "
            "T_T.SUBSERIEINTERNO, T_T.DATAINICIOUTILDOCFISCAL"))
        .Caption(QStringLiteral("AIDF/AUPD"))
        .CadCons(QStringLiteral("VorbDCAIDF"))
        .ChavePrimaria(
            QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;ESPECIEDOCFISCAL;SERIEDOCFISCAL;SUBSERIEINTERNO;"
                           "DATAINICIOUTILDOCFISCAL"))
        .VerificaSelecao(selecaoEstab)
        .PodeAlterarChave(false);
    declararEmpresaEstab(d);
    d.texto(QStringLiteral("ESPECIEDOCFISCAL"), 4)
        .Required(true)
        .UpperCase(true)
        .DisplayLabel(QStringLiteral("Espécie"))
        .Hint(QStringLiteral("Informe a espécie para este documento fiscal"));
    d.texto(QStringLiteral("SERIEDOCFISCAL"), 3)
        .Required(true)
        .UpperCase(true)
        .DisplayLabel(QStringLiteral("Série"))
        .Hint(QStringLiteral("Informe a série deste documento fiscal"));
    d.texto(QStringLiteral("SUBSERIEINTERNO"), 2)
        .Required(true)
        .Visible(false)
        .Hint(QStringLiteral("Controle interno para aceitar null na SubSerie"));
    d.texto(QStringLiteral("SUBSERIEDOCFISCAL"), 2)
        .UpperCase(true)
        .DisplayLabel(QStringLiteral("Subsérie"))
        .Hint(QStringLiteral("Informe a subsérie deste documento fiscal"))
        .OnChange(QStringLiteral("nClientDataSetSUBSERIEDOCFISCALChange"));
    d.data(QStringLiteral("DATAINICIOUTILDOCFISCAL"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Data Início Utilização"))
        .Hint(QStringLiteral("Informe a data de ínicio da utilização deste documento fiscal"));
    d.texto(QStringLiteral("NUMEROAIDF"), 40)
        .Required(true)
        .DisplayLabel(QStringLiteral("Número AUPD/AIDF"))
        .Hint(QStringLiteral("Informe o número da AIDF/AUPD para este documento fiscal"));
    d.inteiro(QStringLiteral("NUMEROINICIALDOCFISCAL"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Número Inicial"))
        .Hint(QStringLiteral("Informe o número sequêncial inicial deste documento fiscal"));
    d.inteiro(QStringLiteral("NUMEROFINALDOCFISCAL"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Número Final"))
        .Hint(QStringLiteral("Informe o número sequêncial final deste documento fiscal"));
    d.inteiroPequeno(QStringLiteral("CODIGOGRAFICA"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOGRAFICA"));
    d.inteiroPequeno(QStringLiteral("CODIGOTIPODCTOSINTEGRA"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOTIPODCTOSINTEGRA"));
    d.texto(QStringLiteral("OBSERVAIDF"), 100)
        .DisplayLabel(QStringLiteral("Observação"))
        .Hint(QStringLiteral("Descreva observações do documento fiscal quando necessário"));
    d.texto(QStringLiteral("CODIGODISPOSITIVO"), 2)
        .Required(true)
        .DisplayLabel(QStringLiteral("Código Dispositivo Autorizado"))
        .NomesValores({QStringLiteral("Formulário de Segurança=00"),
                       QStringLiteral("FS-DA - Formulário de Segurança para Impressão de DANFE=01"),
                       QStringLiteral("Formulário de segurança - NF-e=02"),
                       QStringLiteral("Formulário Contínuo=03"), QStringLiteral("Blocos=04"),
                       QStringLiteral("Jogos Soltos=05"), QStringLiteral("Outros=99")});
    d.texto(QStringLiteral("CDMODELO"), 2)
        .Required(true)
        .DisplayLabel(QStringLiteral("Modelo Documento Fiscal"))
        .Dicionario(QStringLiteral("CDMODELOSPED"))
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkKeyFields(QStringLiteral("CDMODELO"))
        .LinkLookupKeyFields(QStringLiteral("CODIGOMODELO"))
        .LinkLookupDataSetNome(QStringLiteral("VorbDCModeloDocumentoSPED"))
        .LinkLookupResultField(QStringLiteral("Descricao"));
}

void declararGrafica(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("GRAFICA"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOGRAFICA"))
        .Caption(QStringLiteral("Gráficas"))
        .CadCons(QStringLiteral("VorbDCGrafica"))
        .Relatorios({QStringLiteral("VorbRRGrafica")})
        .ChavePrimaria(QStringLiteral("CODIGOGRAFICA"))
        .PodeAlterarChave(false);
    d.inteiroPequeno(QStringLiteral("CODIGOGRAFICA"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOGRAFICA"))
        .TipoControle(TnTipoControle::ntcPadrao)
        .AutoIncrementar(true)
        .DicListaProperty({QStringLiteral("TipoControle")});
    d.texto(QStringLiteral("NOMEGRAFICA"), 50)
        .Required(true)
        .DisplayLabel(QStringLiteral("Razão Social"))
        .Hint(QStringLiteral("Informe a razão social da gráfica"));
    d.texto(QStringLiteral("INSCRFEDERAL"), 18)
        .Required(true)
        .DisplayLabel(QStringLiteral("Inscrição Federal"))
        .Hint(QStringLiteral("Informe a inscrição federal (CNPJ) da gráfica"))
        .EditMask(QStringLiteral("99.999.999/9999-99;1;_"))
        .DefOnExit(QStringLiteral("nClientDataSetINSCRFEDERALDefIntExit"));
    d.texto(QStringLiteral("SIGLAESTADO"), 2)
        .Required(true)
        .Dicionario(QStringLiteral("SIGLAESTADO"))
        .OnChange(QStringLiteral("nClientDataSetSIGLAESTADOChange"));
    d.inteiroPequeno(QStringLiteral("CODIGOMUNIC"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOMUNIC"))
        .LinkKeyFields(QStringLiteral("SIGLAESTADO;CODIGOMUNIC"))
        .DisplayWidth(20)
        .OnSetText(QStringLiteral("nClientDataSetCODIGOMUNICSetText"))
        .OnChange(QStringLiteral("nClientDataSetCODIGOMUNICChange"));
    d.texto(QStringLiteral("INSCRESTAD"), 25)
        .DisplayLabel(QStringLiteral("Inscrição Estadual"))
        .Hint(QStringLiteral("Informe a inscrição estadual da gráfica"))
        .OnSetText(QStringLiteral("nClientDataSetINSCRESTADSetText"));
    d.texto(QStringLiteral("INSCRMUNIC"), 25)
        .DisplayLabel(QStringLiteral("Inscrição Municipal"))
        .Hint(QStringLiteral("Informe a inscrição municipal da gráfica"));
}

void declararTipoDctoSintegra(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("TIPODCTOSINTEGRA"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOTIPODCTOSINTEGRA"))
        .Caption(QStringLiteral("Tipo Documentos SINTEGRA"))
        .CadCons(QStringLiteral("VorbDCTipoDctoSINTEGRA"))
        .ChavePrimaria(QStringLiteral("CODIGOTIPODCTOSINTEGRA"))
        .PodeAlterarChave(false);
    d.inteiroPequeno(QStringLiteral("CODIGOTIPODCTOSINTEGRA"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOTIPODCTOSINTEGRA"))
        .TipoControle(TnTipoControle::ntcPadrao)
        .AutoIncrementar(true)
        .DicListaProperty({QStringLiteral("TipoControle")});
    d.texto(QStringLiteral("DESCRTIPODCTOSINTEGRA"), 100)
        .Required(true)
        .DisplayLabel(QStringLiteral("Descrição"))
        .Hint(QStringLiteral("Informe a descrição do documento do SINTEGRA"));
}

void declararImpressoraFiscal(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("IMPRESSORAFISCAL"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOIMPRESSORAFISCAL"))
        .Caption(QStringLiteral("Impressoras Fiscais"))
        .CadCons(QStringLiteral("VorbDCImpressoraFiscal"))
        .Relatorios({QStringLiteral("VorbRRImpressoraFiscal")})
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOIMPRESSORAFISCAL"))
        .VerificaSelecao(selecaoEstab)
        .PodeAlterarChave(false);
    declararEmpresaEstab(d);
    d.inteiroPequeno(QStringLiteral("CODIGOIMPRESSORAFISCAL"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Código"))
        .AutoIncrementar(true);
    d.texto(QStringLiteral("DESCRIMPRESSORAFISCAL"), 50)
        .Required(true)
        .DisplayLabel(QStringLiteral("Descrição"))
        .Hint(QStringLiteral("Informe uma descrição para identificar a impressora fiscal "
                             "(ECF/PDV/MáquinaRegistradora)"));
    d.texto(QStringLiteral("NUMEROSERIE"), 21)
        .Required(true)
        .DisplayLabel(QStringLiteral("Número Série"))
        .Hint(QStringLiteral("Informe o número de série do fabricante"));
    d.texto(QStringLiteral("TIPOIMPRESSORAFISCAL"), 2)
        .Required(true)
        .DisplayLabel(QStringLiteral("Tipo Impressora Fiscal"))
        .NomesValores({QStringLiteral("Máquina Registradora (2B)=2B"), QStringLiteral("PDV (2C)=2C"),
                       QStringLiteral("ECF (2D)=2D"), QStringLiteral("Bilhete de Passagem (2E)=2E")});
    d.inteiroPequeno(QStringLiteral("INCREMENTOREDUCAOZ"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Incremento Redução Z"))
        .Hint(QStringLiteral("Informe o incremento para redução Z"));
    d.caractere(QStringLiteral("DETALHAFORMAPGTO"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Detalha Forma de Pagamento"))
        .DefaultExpression(QStringLiteral("'0'"))
        .NomesValores(simNao)
        .Hint(
            QStringLiteral("Informe se a impressora fiscal detalha as formas de pagamentos das mercadorias"));
    d.inteiro(QStringLiteral("NRCAIXA")).DisplayLabel(QStringLiteral("Número do caixa ECF"));
    d.texto(QStringLiteral("CDMODELO"), 2)
        .Required(true)
        .DisplayLabel(QStringLiteral("Código Modelo documento fiscal"))
        .NomesValores({QStringLiteral("Cupom Fiscal=2D"),
                       QStringLiteral("Nota Fiscal de Venda a Consumidor=02"),
                       QStringLiteral("Fiscal Bilhete de Passagem=2E"),
                       QStringLiteral("Bilhete de Passagem Rodoviário=13"),
                       QStringLiteral("Bilhete de Passagem Aquaviário=14"),
                       QStringLiteral("Bilhete de Passagem e Nota de Bagagem=15"),
                       QStringLiteral("Bilhete de Passagem Ferroviário=16")});
}

void declararProdutoEstoque(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("PRODUTOESTOQUE"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOPRODUTO"))
        .Caption(QStringLiteral("Produto - Implantação do Estoque Inicial"))
        .TipoForm(TnTipoForm::ntfCadGrid)
        .CadCons(QStringLiteral("VorbDCProdutoEstoque"))
        .Relatorios({QStringLiteral("VorbRRProdutoEstoque")})
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOPRODUTO"))
        .VerificaSelecao(selecaoEstab)
        .PodeAlterarChave(false);
    declararEmpresaEstab(d);
    d.inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOPRODUTO"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOPRODUTO"));
    d.decimal(QStringLiteral("QTDEESTOQUEINICIAL"), 18, 6)
        .Required(true)
        .DisplayLabel(QStringLiteral("Quantidade em Estoque"))
        .Hint(QStringLiteral("Informe a quantidade em estoque para o produto neste estabelecimento"));
}

// The establishment limits are hidden columns of the fiscal configuration; here they are the
// point of the list.
void declararRelacaoLimiteUsuario(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("CFGESTABFIS"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB"))
        .Caption(QStringLiteral("Relação de Limites para Lançamentos Entradas e Saídas"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB"));
    d.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .Dicionario(QStringLiteral("CODIGOEMPRESA"))
        .LinkKeyFields(QString())
        .DicListaProperty({QStringLiteral("LinkKeyFields")});
    d.inteiroPequeno(QStringLiteral("CODIGOESTAB")).Dicionario(QStringLiteral("CODIGOESTAB"));
    // The same captions as the establishment configuration, where the limits are kept.
    d.data(QStringLiteral("DATAINICIALLCTOUSU"))
        .DisplayLabel(QStringLiteral("Data Inicial Lcto Entrada/Saída"));
    d.data(QStringLiteral("DATAFINALLCTOUSU")).DisplayLabel(QStringLiteral("Data Final Lcto Entrada/Saída"));
    d.data(QStringLiteral("DATAINICIALDUPUSU")).DisplayLabel(QStringLiteral("Data Inicial para Duplicatas"));
    d.data(QStringLiteral("DATAFINALDUPUSU")).DisplayLabel(QStringLiteral("Data Final para Duplicatas"));
}

const RegistroDescricaoModulo aidf("TVorbDMAIDF", declararAIDF);
const RegistroDescricaoModulo aidfConsulta("TVorbDCAIDF", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("AIDF"))
        .OrderBy(QStringLiteral(
            "ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.ESPECIEDOCFISCAL, T_T.SERIEDOCFISCAL, "
            "T_T.SUBSERIEINTERNO, T_T.DATAINICIOUTILDOCFISCAL"))
        .Caption(QStringLiteral("AIDF/AUPD"))
        .OrdemCaption(QStringLiteral("Número AIDF"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(QStringLiteral("VorbDMAIDF"))
        .ChavePrimaria(
            QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;ESPECIEDOCFISCAL;SERIEDOCFISCAL;SUBSERIEINTERNO;"
                           "DATAINICIOUTILDOCFISCAL"))
        .VerificaSelecao(selecaoEstab);
    declararEmpresaEstab(d);
    d.texto(QStringLiteral("ESPECIEDOCFISCAL"), 4).DisplayLabel(QStringLiteral("Espécie"));
    d.texto(QStringLiteral("SERIEDOCFISCAL"), 3).DisplayLabel(QStringLiteral("Série"));
    d.texto(QStringLiteral("SUBSERIEINTERNO"), 2).Visible(false);
    d.data(QStringLiteral("DATAINICIOUTILDOCFISCAL")).DisplayLabel(QStringLiteral("Data Início Utilização"));
    d.texto(QStringLiteral("SUBSERIEDOCFISCAL"), 2).DisplayLabel(QStringLiteral("Subsérie"));
    d.texto(QStringLiteral("NUMEROAIDF"), 40).DisplayLabel(QStringLiteral("Número AUPD/AIDF"));
});
const RegistroDescricaoModulo grafica("TVorbDMGrafica", declararGrafica);
const RegistroDescricaoModulo graficaConsulta("TVorbDCGrafica", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("GRAFICA"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOGRAFICA"))
        .Caption(QStringLiteral("Gráficas"))
        .OrdemCaption(QStringLiteral("Código Gráfica"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(QStringLiteral("VorbDMGrafica"))
        .ChavePrimaria(QStringLiteral("CODIGOGRAFICA"));
    d.inteiroPequeno(QStringLiteral("CODIGOGRAFICA")).DisplayLabel(QStringLiteral("Código"));
    d.texto(QStringLiteral("NOMEGRAFICA"), 50).DisplayLabel(QStringLiteral("Razão Social"));
    d.texto(QStringLiteral("INSCRFEDERAL"), 18).DisplayLabel(QStringLiteral("Inscrição Federal"));
});
const RegistroDescricaoModulo tipoDcto("TVorbDMTipoDctoSINTEGRA", declararTipoDctoSintegra);
const RegistroDescricaoModulo tipoDctoConsulta("TVorbDCTipoDctoSINTEGRA", [](DescricaoModulo& d) {
    declararConsulta(d, declararTipoDctoSintegra, QStringLiteral("VorbDMTipoDctoSINTEGRA"));
});
const RegistroDescricaoModulo impressora("TVorbDMImpressoraFiscal", declararImpressoraFiscal);
const RegistroDescricaoModulo impressoraConsulta("TVorbDCImpressoraFiscal", [](DescricaoModulo& d) {
    d.Tabela(QStringLiteral("IMPRESSORAFISCAL"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.CODIGOIMPRESSORAFISCAL"))
        .Caption(QStringLiteral("Impressoras Fiscais"))
        .OrdemCaption(QStringLiteral("Descrição"))
        .TipoForm(TnTipoForm::ntfConGrid)
        .CadCons(QStringLiteral("VorbDMImpressoraFiscal"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOIMPRESSORAFISCAL"))
        .VerificaSelecao(selecaoEstab);
    declararEmpresaEstab(d);
    d.inteiroPequeno(QStringLiteral("CODIGOIMPRESSORAFISCAL")).DisplayLabel(QStringLiteral("Código"));
    d.texto(QStringLiteral("DESCRIMPRESSORAFISCAL"), 50).DisplayLabel(QStringLiteral("Descrição"));
    d.texto(QStringLiteral("NUMEROSERIE"), 21).DisplayLabel(QStringLiteral("Número Série"));
    d.inteiroPequeno(QStringLiteral("INCREMENTOREDUCAOZ"))
        .DisplayLabel(QStringLiteral("Incremento Redução Z"));
    d.caractere(QStringLiteral("DETALHAFORMAPGTO"), 1)
        .DisplayLabel(QStringLiteral("Detalha Forma de Pagamento"))
        .NomesValores(simNao);
});
const RegistroDescricaoModulo estoque("TVorbDMProdutoEstoque", declararProdutoEstoque);
const RegistroDescricaoModulo estoqueConsulta("TVorbDCProdutoEstoque", [](DescricaoModulo& d) {
    declararConsulta(d, declararProdutoEstoque, QStringLiteral("VorbDMProdutoEstoque"));
    d.OrdemCaption(QStringLiteral("Produto"));
});
const RegistroDescricaoModulo limites("TVorbDCRelacaoLimiteUsuario", declararRelacaoLimiteUsuario);

// The mask a registration column of the printing shop follows: the state's, or the
// municipality's within its state; empty when the row has no place yet.
QString mascaraDoLocal(const TnClientDataSet& cds, bool municipal) {
    const QString estado = cds.FieldByName(u"SIGLAESTADO").AsString();
    if (estado.isEmpty()) return {};
    QString condicao = Nutil::ValorParaSQL(QStringLiteral("SIGLAESTADO"), QStringLiteral("="), estado);
    if (!municipal)
        return TnDMSQLDataSet::PegarValorCampo(QStringLiteral("ESTADO"), QStringLiteral("MASCINSCRESTAD"),
                                               condicao)
            .toString();
    const TnField& municipio = cds.FieldByName(u"CODIGOMUNIC");
    if (municipio.IsNull()) return {};
    condicao += QStringLiteral(" and ") + Nutil::ValorParaSQL(QStringLiteral("CODIGOMUNIC"),
                                                              QStringLiteral("="), municipio.AsInteger());
    return TnDMSQLDataSet::PegarValorCampo(QStringLiteral("MUNICIPIO"), QStringLiteral("MASCINSCRMUNIC"),
                                           condicao)
        .toString();
}

bool editando(const TnClientDataSet& cds) {
    return cds.State() == TDataSetState::dsEdit || cds.State() == TDataSetState::dsInsert;
}

}  // namespace

// ---- AIDF ----

void TVorbDMAIDF::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    RegistrarHandler(
        QStringLiteral("nClientDataSetSUBSERIEDOCFISCALChange"),
        TnHandlerCampo([this](TnField&) { ChecarConfigurarAutoValor(QStringLiteral("SUBSERIEDOCFISCAL")); }));
}

void TVorbDMAIDF::preencherSubSerieInterno(TnClientDataSet& dataSet) {
    const QString subSerie = dataSet.FieldByName(u"SUBSERIEDOCFISCAL").AsString().trimmed();
    TnField& interno = dataSet.FieldByName(u"SUBSERIEINTERNO");
    const QString valor = subSerie.isEmpty() ? QStringLiteral("00") : subSerie;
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
        throw EnField(
            QStringLiteral("NUMEROINICIALDOCFISCAL"),
            QStringLiteral(
                "O numero do documento inicial NÃO pode ser superior ao número do documento final."));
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
               .caption = QStringLiteral("AIDF/AUPD"),
               .ordem = 10,
               .opcaoAdicional = true});
}

void TVorbDCAIDF::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                   const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = consultasDocumentosFiscais,
               .caption = QStringLiteral("AIDF/AUPD"),
               .ordem = 1,
               .menu = false,
               .direito = false});
}

// ---- Printing shops ----

void TVorbDMGrafica::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    vorb::registers::registrarHandlersCadastro(*this);
    vorb::registers::registrarHandlerLigacao(*this, QStringLiteral("CODIGOMUNIC"));
    RegistrarHandler(QStringLiteral("nClientDataSetINSCRFEDERALDefIntExit"),
                     &TVorbDMGrafica::nClientDataSetINSCRFEDERALDefIntExit);
    RegistrarHandler(QStringLiteral("nClientDataSetSIGLAESTADOChange"),
                     &TVorbDMGrafica::nClientDataSetLocalChange);
    RegistrarHandler(QStringLiteral("nClientDataSetCODIGOMUNICChange"),
                     &TVorbDMGrafica::nClientDataSetLocalChange);
}

// The registrations' masks follow the place of the shop.
void TVorbDMGrafica::ConfigurarCampo(const TnSender& sender) {
    TnDMClientDataSet::ConfigurarCampo(sender);
    const TnClientDataSet& cds = sender.DataSet();
    if (sender.Inclui(u"SIGLAESTADO")) Ed().SetMask(QStringLiteral("INSCRESTAD"), mascaraDoLocal(cds, false));
    if (sender.Inclui(u"SIGLAESTADO") || sender.Inclui(u"CODIGOMUNIC"))
        Ed().SetMask(QStringLiteral("INSCRMUNIC"), mascaraDoLocal(cds, true));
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
    conferirFaixa(cds.FieldByName(u"CODIGOGRAFICA"), 1, 9999,
                  QStringLiteral("Código para gráfica inválido!"));
    if (!Nutil::ValidarCNPJ(cds.FieldByName(u"INSCRFEDERAL").AsString()))
        throw EnField(QStringLiteral("INSCRFEDERAL"), Truskconsts::HaskSCNPJInvalido);
    if (Trusksfuncoes_u::ValidarInscrEstSINTEGRA(cds.FieldByName(u"INSCRESTAD").AsString(),
                                                 Ed().Mask(QStringLiteral("INSCRESTAD")),
                                                 cds.FieldByName(u"SIGLAESTADO").AsString()) == 0)
        throw EnField(QStringLiteral("INSCRESTAD"), Truskconsts::HaskSInscrEstadualInvalidaSintegra);
    const QString inscrMunic = cds.FieldByName(u"INSCRMUNIC").AsString().trimmed();
    if (!inscrMunic.isEmpty() && !vorb::catalog::cabeNaMascara(inscrMunic, mascaraDoLocal(cds, true)))
        throw EnField(QStringLiteral("INSCRMUNIC"), inscrMunicInvalidaMascara);
}

void TVorbDMGrafica::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                      const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("10 Cadastros"),
               .caption = QStringLiteral("Gráficas"),
               .ordem = 100,
               .opcaoAdicional = true});
}

void TVorbDCGrafica::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                      const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("01 Cadastros\\00 Consultas"),
               .caption = QStringLiteral("Gráficas"),
               .ordem = 23,
               .menu = false,
               .direito = false});
}

// ---- SINTEGRA document types ----

void TVorbDMTipoDctoSINTEGRA::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    conferirFaixa(nClientDataSet().FieldByName(u"CODIGOTIPODCTOSINTEGRA"), 1, 9999,
                  QStringLiteral("Código para tipo documento do SINTEGRA inválido!"));
}

void TVorbDMTipoDctoSINTEGRA::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("10 Configurações\\50 SINTEGRA"),
               .caption = QStringLiteral("Tipo Documentos SINTEGRA"),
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
                  QStringLiteral("Código para impressora fiscal inválido!"));
    if (cds.FieldByName(u"INCREMENTOREDUCAOZ").AsInteger() < 0)
        throw EnField(
            QStringLiteral("INCREMENTOREDUCAOZ"),
            QStringLiteral("O valor do incremento da redução Z deve ser igual ou superior a zero!"));
}

void TVorbDMImpressoraFiscal::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = categoriaDocumentosFiscais,
               .caption = QStringLiteral("Impressoras Fiscais"),
               .ordem = 20,
               .opcaoAdicional = true});
}

void TVorbDCImpressoraFiscal::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = consultasDocumentosFiscais,
               .caption = QStringLiteral("Impressoras Fiscais"),
               .ordem = 5,
               .menu = false,
               .direito = false});
}

// ---- Initial stock ----

namespace {
// The cloud edition shows a fixed format; the desktop the quantity's own decimals.
void formatarQuantidade(TnClientDataSet& cds, bool cadastro) {
    cds.FieldByName(u"QTDEESTOQUEINICIAL")
        .SetDisplayFormat(cadastro && Nutil::EhCloud() ? QStringLiteral("00,000,000,000.00")
                                                       : QStringLiteral("#,##0.######"));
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
                  QStringLiteral("Quantidade em Estoque Inválida!"));
}

void TVorbDMProdutoEstoque::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = QStringLiteral("10 Cadastros\\30 Produtos e Serviços"),
               .caption = QStringLiteral("Implantação do Estoque Inicial"),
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
              {.categoria = QStringLiteral("01 Cadastros\\05 Produtos e Serviços\\00 Consultas"),
               .caption = QStringLiteral("Implantação do Estoque Inicial"),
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
              {.categoria = QStringLiteral("50 Utilitários\\20 Usuários"),
               .caption = QStringLiteral("Relação de Limites para Lançamentos Entradas e Saídas"),
               .ordem = 20,
               .direito = false});
}
