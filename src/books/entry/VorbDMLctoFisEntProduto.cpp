#include "books/entry/VorbDMLctoFisEntProduto.h"

#include "books/entry/LctoFisEntDetalheDescricao.h"
#include "books/entry/LctoFisEntProdutoBlocos.h"
#include "books/entry/TnTotalizadorItensLctoNota.h"
#include "framework/app/Acoes.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Rounding.h"
#include "framework/core/RunMode.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleICMSPE.h"
#include "framework/fiscal/ControleSPEDFis.h"
#include "framework/fiscal/ControleSSIMPLESFederal.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/Vorbsconsts.h"
#include "framework/registers/HaskDMProduto.h"

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisEntProduto)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisEntProduto)

namespace {

const QString Caption = QString::fromUtf8("Entradas - Detalhamento de Itens (Produtos e Serviços)");

QString selecao() {
    return vorb::entry_detail_description::Selecao();
}

// Enabled while the item's CFOP assesses the tax.
QString seApura(const char* flag) {
    return QStringLiteral(
               "IGUAL( EXTERNO(\"PEGARCONFIGCFOP\" , [ CODIGOEMPRESA , CODIGOESTAB , CODIGOCFOP , \"%1\" ]) "
               ", 1 )")
        .arg(QLatin1String(flag));
}

using vorb::entry_product_blocks::Bloco;
using vorb::entry_product_blocks::blocos;

// A required amount starts at 0, as the table's column does.
CampoDescrito& valorZero(CampoDescrito& campo) {
    return campo.Required(true).DefaultExpression(QStringLiteral("0"));
}

CampoDescrito& dinheiro(DescricaoModulo& d, const QString& campo, const QString& rotulo) {
    return d.decimal(campo, 18, 2)
        .DisplayLabel(rotulo)
        .DisplayFormat(QStringLiteral("#,##0.00"))
        .DisplayWidth(15);
}

void declararCampos(DescricaoModulo& d, bool consulta) {
    const QString ev = QStringLiteral("nClientDataSet");
    vorb::entry_detail_description::declararChaveDocumento(d,
                                                           ev + QStringLiteral("CHAVELCTOFISENTDefIntExit"));
    d.inteiroPequeno(QStringLiteral("SEQ"))
        .Required(true)
        .Dicionario(QStringLiteral("SEQSMALLINT"))
        .AutoIncrementar(false)  // typed, or the next item number given before the store
        .MaxLength(3)
        .DisplayLabel(QStringLiteral("Seq."))
        .GrupoNome(QStringLiteral("Dados"))
        .GrupoLinha(QStringLiteral("Dados do Produto"))
        .GrupoColuna(QStringLiteral("Seq."));
    vorb::entry_detail_description::declararEstabData(d, QStringLiteral("Informe a data de entrada da NF"));
    d.inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOPRODUTO"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOPRODUTO"))
        .GrupoNome(QStringLiteral("Dados"))
        .GrupoLinha(QStringLiteral("Dados do Produto"))
        .GrupoColuna(QString::fromUtf8("Código"))
        .OnSetText(consulta ? QString() : ev + QStringLiteral("CODIGOPRODUTOSetText"))
        .OnChange(consulta ? QString() : ev + QStringLiteral("CODIGOPRODUTOChange"));
    d.inteiro(QStringLiteral("CODIGOCFOP"))
        .Required(true)
        .Dicionario(QStringLiteral("CODIGOCFOP"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"))
        .LinkLookupDataSetNome(QStringLiteral("VorbDCCFOPDetProdEnt"))
        .MaxLength(9)
        .OnSetText(consulta ? QString() : ev + QStringLiteral("CODIGOCFOPSetText"))
        .DefOnExit(ev + QStringLiteral("CODIGOCFOPDefIntExit"));
    d.texto(QStringLiteral("UNIDADEMEDIDA"), 10)
        .Required(true)
        .DisplayLabel(QStringLiteral("Unidade Medida"))
        .Hint(QStringLiteral("Sigla da unidade de medida para o produto"))
        .GrupoNome(QStringLiteral("Unidade"))
        .GrupoColuna(QStringLiteral("Unid. Medida"))
        .DisplayWidth(15)
        .ExpressaoValue(QStringLiteral("IF(VAZIO(CODIGOPRODUTO), \"\", EXTERNO(\"UNIDADEMEDIDAPRODUTO\", "
                                       "[CODIGOEMPRESA, CODIGOPRODUTO]))"));
    d.decimal(QStringLiteral("QUANTIDADE"), 18, 6)
        .Required(true)
        .DisplayLabel(QStringLiteral("Quantidade"))
        .DisplayFormat(QStringLiteral("#,##0.000000"))
        .DisplayWidth(15)
        .Hint(QStringLiteral("Informe a quantidade para este produto"))
        .GrupoNome(QStringLiteral("Unidade"))
        .GrupoColuna(QString::fromUtf8("Quantidade"))
        .OnChange(ev + QStringLiteral("QUANTIDADEChange"));
    dinheiro(d, QStringLiteral("VALORUNITARIO"), QString::fromUtf8("Valor Unitário"))
        .Required(true)
        .Hint(QStringLiteral("Informe o valor de unitário para este produto"))
        .GrupoNome(QStringLiteral("Unidade"))
        .GrupoColuna(QString::fromUtf8("Valor Unitário"))
        .OnChange(ev + QStringLiteral("VALORUNITARIOChange"))
        .DefOnExit(ev + QStringLiteral("VALORUNITARIODefIntExit"));
    dinheiro(d, QStringLiteral("VALORTOTAL"), QStringLiteral("Valor Total"))
        .Required(true)
        .Hint(QStringLiteral("Informe o valor de total para este produto"))
        .GrupoNome(QStringLiteral("Unidade"))
        .GrupoColuna(QString::fromUtf8("Valor Total"))
        .DefOnEnter(ev + QStringLiteral("VALORTOTALDefIntEnter"))
        .DefOnExit(ev + QStringLiteral("VALORTOTALDefIntExit"));
    d.inteiroPequeno(QStringLiteral("CODIGOORIGEMPRODUTO"))
        .DisplayLabel(QStringLiteral("Origem Produto"))
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(QStringLiteral("CODIGOORIGEMPRODUTO"))
        .LinkLookupDataSetNome(QStringLiteral("VorbDCOrigemProduto"))
        .LinkLookupCadastro(QStringLiteral("VorbDMOrigemProduto"))
        .LinkLookupResultField(QStringLiteral("DESCRICAO"))
        .CaptionSeparador(QStringLiteral("Simples Nacional"));

    bool primeiro = true;
    for (const Bloco& b : blocos) {
        const QString grupo = QString::fromUtf8(b.grupo);
        const QString nome = QString::fromUtf8(b.nome);
        const QString habilitado = seApura(b.flag);
        const bool st = b.ehST();
        const bool icms = b.ehICMS();
        const bool ipiOuIss = !st && !icms;
        CampoDescrito& cst = d.inteiroPequeno(QLatin1String(b.cst))
                                 .GrupoNome(QStringLiteral("Impostos"))
                                 .GrupoLinha(grupo)
                                 .GrupoColuna(QStringLiteral("CST"))
                                 .DisplayWidth(2)
                                 .ExpressaoEnabled(habilitado)
                                 .DefOnEnter(ev + QStringLiteral("CSTDefIntEnter"))
                                 .DefOnExit(ev + QStringLiteral("CSTDefIntExit"));
        if (icms)
            cst.Required(true)
                .DisplayLabel(QString::fromUtf8("Código Situação Tributária"))
                .Hint(QString::fromUtf8("Informe o código da situação tributária para este produto"));
        else if (st)
            cst.Hint(QString::fromUtf8("Informe o código da situação tributária para este produto"))
                .DisplayLabel(QStringLiteral("CST"));
        else
            cst.DisplayLabel(QStringLiteral("CST"))
                .Hint(QString::fromUtf8("Informe o código da situação tributária de ") + nome);
        // Each block's code has its dictionary entry: the ICMS and ST codes in three digits.
        cst.Dicionario(icms ? QStringLiteral("CODIGOCSTICMS")
                       : st ? QStringLiteral("CODIGOCSTSUBTRIBUT")
                       : QLatin1String(b.cst) == QLatin1String("CSTIPI") ? QStringLiteral("CODIGOCSTIPI")
                                                                         : QStringLiteral("CODIGOCSTISS"));
        if (primeiro) cst.CaptionSeparador(QStringLiteral("Impostos"));
        primeiro = false;
        const QString doProduto = st ? QString() : QStringLiteral(" para este produto");
        valorZero(dinheiro(d, QLatin1String(b.base), QString::fromUtf8("Base Cálculo ") + nome))
            .GrupoNome(QStringLiteral("Impostos"))
            .GrupoLinha(grupo)
            .GrupoColuna(QString::fromUtf8("Base Cálculo"))
            .Hint(QString::fromUtf8("Informe o valor para base de cálculo de ") + nome +
                  QStringLiteral(" para este produto"))
            .ExpressaoEnabled(habilitado)
            .DefOnEnter(ev + QStringLiteral("BaseDefIntEnter"))
            .DefOnExit(ev + QStringLiteral("BaseDefIntExit"));
        valorZero(d.decimal(QLatin1String(b.aliq), 18, 2))
            .DisplayLabel(QString::fromUtf8("Alíquota ") + nome)
            .DisplayFormat(QStringLiteral("#,##0.00"))
            .DisplayWidth(6)
            .MinValue(0)
            .MaxValue(100)
            .GrupoNome(QStringLiteral("Impostos"))
            .GrupoLinha(grupo)
            .GrupoColuna(QString::fromUtf8("Alíquota"))
            .Hint(QString::fromUtf8("Informe a alíquota de ") + nome + QStringLiteral(" para este produto"))
            .ExpressaoEnabled(habilitado)
            .OnChange(ev + QStringLiteral("AliqChange"));
        valorZero(dinheiro(d, QLatin1String(b.valor), QStringLiteral("Valor ") + nome))
            .GrupoNome(QStringLiteral("Impostos"))
            .GrupoLinha(grupo)
            .GrupoColuna(QStringLiteral("Valor"))
            .Hint(st ? QString::fromUtf8("Informe o valor de substituição tributária para este produto")
                     : QStringLiteral("Informe o valor de ") + nome + QStringLiteral(" para este produto"))
            .ExpressaoEnabled(habilitado)
            .DefOnEnter(ev + QStringLiteral("ValorDefIntEnter"));
        const QString sufixo = st ? QStringLiteral(" Sub.Tributária") : QLatin1Char(' ') + nome;
        CampoDescrito& isentas = dinheiro(d, QLatin1String(b.isentas), QStringLiteral("Isentas") + sufixo)
                                     .GrupoNome(QStringLiteral("Impostos"))
                                     .GrupoLinha(grupo)
                                     .GrupoColuna(QStringLiteral("Isentas"))
                                     .ExpressaoEnabled(habilitado)
                                     .DefOnEnter(ev + QStringLiteral("IsentasDefIntEnter"));
        CampoDescrito& outras = dinheiro(d, QLatin1String(b.outras), QStringLiteral("Outras") + sufixo)
                                    .GrupoNome(QStringLiteral("Impostos"))
                                    .GrupoLinha(grupo)
                                    .GrupoColuna(QStringLiteral("Outras"))
                                    .ExpressaoEnabled(habilitado)
                                    .DefOnEnter(ev + QStringLiteral("OutrasDefIntEnter"));
        if (!st) {
            valorZero(isentas).Hint(QStringLiteral("Informe o valor para isentas ") + nome + doProduto);
            valorZero(outras).Hint(QStringLiteral("Informe o valor para outras ") + nome + doProduto);
        }
        if (ipiOuIss) continue;
        CampoDescrito& reducao =
            d.decimal(QLatin1String(icms ? "REDUCAOBCICMS" : "REDUCAOBCICMSST"), 18, 2)
                .DisplayLabel(QString::fromUtf8(icms ? "% Redução Base Cálculo" : "% Redução Base Cálculo "))
                .DisplayFormat(QStringLiteral("#,##0.00"))
                .DefaultExpression(QStringLiteral("0"))
                .MinValue(0)
                .MaxValue(100)
                .GrupoNome(QStringLiteral("Impostos"))
                .GrupoLinha(grupo)
                .GrupoColuna(QString::fromUtf8("% Redução Base Cálculo"))
                .ExpressaoEnabled(habilitado);
        reducao.Hint(
            icms ? QString::fromUtf8("Informe a redução de base de ICMS para este produto")
                 : QString::fromUtf8("Informe a Redução de  Substituição Tributária para este produto"));
    }

    valorZero(dinheiro(d, QStringLiteral("VALORDESCONTO"), QStringLiteral("Valor Desconto")))
        .CaptionSeparador(QStringLiteral("Outros"))
        .Hint(QStringLiteral("Informe o valor de desconto para este produto"))
        .DefOnExit(ev + QStringLiteral("ZerarVazioDefIntExit"));
    valorZero(dinheiro(d, QStringLiteral("VALORDESPESA"), QString::fromUtf8("Valor Despesa Acessória")))
        .Hint(QString::fromUtf8("Informe o valor de despesa acessória para este produto"))
        .DefOnExit(ev + QStringLiteral("ZerarVazioDefIntExit"));
    d.inteiroPequeno(QStringLiteral("TIPOESTOQUE"))
        .DisplayLabel(QStringLiteral("Tipo Estoque"))
        .DefaultExpression(QStringLiteral("1"))
        .Hint(QString::fromUtf8("Informe o tipo do estoque para informação do SINCO"))
        .NomesValores({QString::fromUtf8("No próprio estabelecimento=1"),
                       QString::fromUtf8("Em outro estabelecimento=2"), QStringLiteral("Diversas=3")})
        .DefOnEnter(ev + QStringLiteral("TIPOESTOQUEDefIntEnter"));
    d.inteiro(QStringLiteral("QTDESELOIPI"))
        .DisplayLabel(QStringLiteral("Quantidade de selo de controle do IPI"));
    dinheiro(d, QStringLiteral("VLRFRETE"), QStringLiteral("Valor Frete"));
    dinheiro(d, QStringLiteral("VLRPEDAGIO"), QString::fromUtf8("Valor Pedágio"));
    dinheiro(d, QStringLiteral("VLRSEGURO"), QStringLiteral("Valor Seguro"));
    dinheiro(d, QStringLiteral("ABATNAOTRIB"), QString::fromUtf8("Abatimento não Tributado"));
    d.caractere(QStringLiteral("INDMOV"), 1)
        .Dicionario(QStringLiteral("DICSIMNAO"))
        .DisplayLabel(QStringLiteral("Movimenta Item/Produto"))
        .DefaultExpression(QStringLiteral("'0'"))
        .Hint(QString::fromUtf8(
            "Informe o tipo de movimentação item/produto, caso este lançamento possua movimentação física"));
    d.inteiroPequeno(QStringLiteral("INDNATFRT"))
        .DisplayLabel(QStringLiteral("Indicador Natureza Frete"))
        .DefaultExpression(QStringLiteral("9"))
        .Hint(QStringLiteral("Informe o indicador da natureza do frete contratado"))
        .NomesValores(
            {QString::fromUtf8("0 - Operações de Vendas, com Ônus Suportado pelo Estabelecimento Vendedor=0"),
             QString::fromUtf8("1 - Operações de Vendas, com Ônus Suportado pelo Adquirente=1"),
             QString::fromUtf8("2 - Operações de Compras (Bens para Revenda, Matérias-primas e Outros "
                               "Produtos, Geradores de Crédito)=2"),
             QString::fromUtf8("3 - Operações de Compras (Bens para Revenda, Matérias-primas e Outros "
                               "Produtos, não Geradores de Crédito)=3"),
             QString::fromUtf8("4 - Transferência de Produtos Acabados entre Estabelecimentos da Pessoa "
                               "Jurídica=4"),
             QString::fromUtf8("5 - Transferência de Produtos em Elaboração entre Estabelecimentos da "
                               "Pessoa Jurídica=5"),
             QStringLiteral("9 - Outras=9")});
    d.texto(QStringLiteral("DESCRICAOCOMPLREGC170"), 120)
        .DisplayLabel(QString::fromUtf8("Descrição Complementar"));
    dinheiro(d, QStringLiteral("ICMSDESTACADO"), QStringLiteral("ICMS Destacado"));
    dinheiro(d, QStringLiteral("FCPICMSDESTACADO"), QStringLiteral("FCP ICMS Destacado"));
    dinheiro(d, QStringLiteral("VALORIPIDEVOLVIDO"), QStringLiteral("IPI Devolvido"));
    d.caractere(QStringLiteral("INDICADORSITTRIBUT"), 1)
        .DisplayLabel(QString::fromUtf8("Indicador de Situação Tributária"))
        .Hint(QString::fromUtf8("Informe a Situação Tributária dos Itens (NFCom)"))
        .NomesValores(
            {QStringLiteral("Tributado=0"), QString::fromUtf8("Sem Situação Tributária para o ICMS=1")});
}

}  // namespace

void vorb::entry_items::declarar(DescricaoModulo& d, bool consulta) {
    vorb::entry_detail_description::Detalhe detalhe{QStringLiteral("LCTOFISENTPRODUTO"),
                                                    QStringLiteral("VorbDMLctoFisEntProduto"),
                                                    QStringLiteral("VorbDCLctoFisEntProduto"), Caption};
    if (consulta) detalhe.chavePrimaria = QStringLiteral("CODIGOEMPRESA;CHAVELCTOFISENT;SEQ");
    vorb::entry_detail_description::declararDetalhe(d, detalhe, consulta);
    declararCampos(d, consulta);
}

namespace {

using vorb::entry_items::declarar;

const RegistroDescricaoModulo descricao("TVorbDMLctoFisEntProduto",
                                        [](DescricaoModulo& d) { declarar(d, false); });

}  // namespace

void TVorbDMLctoFisEntProduto::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("20 Movimentos\\10 Entradas"))
        .SetCaption(QString::fromUtf8("Detalhamento de Itens (Produtos e Serviços)"))
        .SetMenuIndex(60)
        .SetVerificaSelecao(selecao());
}

QString TVorbDMLctoFisEntProduto::PegarVerificaSelecao() {
    return selecao();
}

TVorbDMLctoFisEntProduto::TVorbDMLctoFisEntProduto() = default;
TVorbDMLctoFisEntProduto::~TVorbDMLctoFisEntProduto() = default;

void TVorbDMLctoFisEntProduto::DataModuleCreate() {
    TVorbDMLctoFisEntCabecalho::DataModuleCreate();
    using M = TVorbDMLctoFisEntProduto;
    RegistrarHandler(QStringLiteral("nClientDataSetCODIGOPRODUTOSetText"),
                     &M::nClientDataSetCODIGOPRODUTOSetText);
    RegistrarHandler(QStringLiteral("nClientDataSetCODIGOPRODUTOChange"),
                     &M::nClientDataSetCODIGOPRODUTOChange);
    RegistrarHandler(QStringLiteral("nClientDataSetCODIGOCFOPSetText"), &M::nClientDataSetCODIGOCFOPSetText);
    RegistrarHandler(QStringLiteral("nClientDataSetCODIGOCFOPDefIntExit"),
                     &M::nClientDataSetCODIGOCFOPDefIntExit);
    RegistrarHandler(QStringLiteral("nClientDataSetCHAVELCTOFISENTDefIntExit"),
                     &M::nClientDataSetCHAVELCTOFISENTDefIntExit);
    RegistrarHandler(QStringLiteral("nClientDataSetQUANTIDADEChange"), &M::nClientDataSetQUANTIDADEChange);
    RegistrarHandler(QStringLiteral("nClientDataSetVALORUNITARIOChange"),
                     &M::nClientDataSetVALORUNITARIOChange);
    RegistrarHandler(QStringLiteral("nClientDataSetVALORUNITARIODefIntExit"),
                     &M::nClientDataSetVALORUNITARIODefIntExit);
    RegistrarHandler(QStringLiteral("nClientDataSetVALORTOTALDefIntEnter"),
                     &M::nClientDataSetVALORTOTALDefIntEnter);
    RegistrarHandler(QStringLiteral("nClientDataSetVALORTOTALDefIntExit"),
                     &M::nClientDataSetVALORTOTALDefIntExit);
    RegistrarHandler(QStringLiteral("nClientDataSetZerarVazioDefIntExit"),
                     &M::nClientDataSetZerarVazioDefIntExit);
    RegistrarHandler(QStringLiteral("nClientDataSetTIPOESTOQUEDefIntEnter"),
                     &M::nClientDataSetTIPOESTOQUEDefIntEnter);
    RegistrarHandler(QStringLiteral("nClientDataSetBaseDefIntEnter"), &M::nClientDataSetBaseDefIntEnter);
    RegistrarHandler(QStringLiteral("nClientDataSetBaseDefIntExit"), &M::nClientDataSetBaseDefIntExit);
    RegistrarHandler(QStringLiteral("nClientDataSetAliqChange"), &M::nClientDataSetAliqChange);
    RegistrarHandler(QStringLiteral("nClientDataSetValorDefIntEnter"), &M::nClientDataSetValorDefIntEnter);
    RegistrarHandler(QStringLiteral("nClientDataSetIsentasDefIntEnter"),
                     &M::nClientDataSetIsentasDefIntEnter);
    RegistrarHandler(QStringLiteral("nClientDataSetOutrasDefIntEnter"), &M::nClientDataSetOutrasDefIntEnter);
    RegistrarHandler(QStringLiteral("nClientDataSetCSTDefIntEnter"), &M::nClientDataSetCSTDefIntEnter);
    RegistrarHandler(QStringLiteral("nClientDataSetCSTDefIntExit"), &M::nClientDataSetCSTDefIntExit);

    FCdsTotal = std::make_unique<TnClientDataSet>(QStringLiteral("cdsTotal"));
    CriarDataSetTotaisItens(*FCdsTotal);
    for (const auto& [campo, rotulo] :
         {std::pair{"CodigoCFOP", "Código CFOP"}, std::pair{"ValorContabil", "Valor Contábil"},
          std::pair{"BaseCalculo", "Base Cálculo"}, std::pair{"ValorDesconto", "Desconto"},
          std::pair{"ValorDespesaAcessoria", "Despesas Acessórias"},
          std::pair{"SubTribut", "Substituição Tributária"},
          std::pair{"SaldoValorContabil", "Saldo Valor Contábil"}})
        FCdsTotal->FieldByName(QLatin1String(campo)).SetDisplayLabel(QString::fromUtf8(rotulo));
    FTotalizador = std::make_unique<TnTotalizadorItensLctoNota>(TTipoMovTotal::tmvEntrada, *FCdsTotal);
    FControleValorUnit = false;
    FFecharAutomatico = false;
}

void TVorbDMLctoFisEntProduto::DataModuleDestroy() {
    TVorbDMLctoFisEntCabecalho::DataModuleDestroy();
    FTotalizador.reset();
    FCdsTotal.reset();
}

void TVorbDMLctoFisEntProduto::Refresh() {
    FChaveTotais.clear();
    FChaveSimples.clear();
    TVorbDMLctoFisEntCabecalho::Refresh();
}

void TVorbDMLctoFisEntProduto::LimparChaveConfig() {
    TVorbDMLctoFisEntCabecalho::LimparChaveConfig();
    FChaveTotais.clear();
    FChaveSimples.clear();
}

void TVorbDMLctoFisEntProduto::AntesConfigurar(TnFrm* form) {
    TVorbDMLctoFisEntCabecalho::AntesConfigurar(form);
    if (Importacao()) return;
    TnClientDataSet& cds = nClientDataSet();
    cds.FieldByName(u"BASECALCULOSUBTRIBUT").SetDisplayLabel(QString::fromUtf8("Base Cálculo Sub. Tribut."));
    cds.FieldByName(u"ALIQSUBTRIBUT").SetDisplayLabel(QString::fromUtf8("Alíquota Sub. Tribut."));
    cds.FieldByName(u"VALORSUBTRIBUT").SetDisplayLabel(QStringLiteral("Valor Sub. Tribut."));
    cds.FieldByName(u"CODIGOPRODUTO").SetDisplayWidth(10);
    cds.FieldByName(u"UNIDADEMEDIDA").SetDisplayWidth(10);
}

void TVorbDMLctoFisEntProduto::DepoisConfigurar(TnFrm* form) {
    TnClientDataSet& cds = nClientDataSet();
    // The screen opens on the item a caller asked for.
    if (FFocarSeq != 0 && !cds.IsEmpty()) cds.Locate(QStringLiteral("SEQ"), FFocarSeq);
    TVorbDMLctoFisEntCabecalho::DepoisConfigurar(form);
    CalcularTotais();
    // The complementary description of register C170 belongs to SPED filers that report it.
    const bool c170 = EhOperanteSPED() && ControleSPEDFis().GetGeraC170();
    EdVisibleField(QStringLiteral("DESCRICAOCOMPLREGC170"), c170);
}

void TVorbDMLctoFisEntProduto::ConfigurarCampo(const TnSender& sender) {
    TVorbDMLctoFisEntCabecalho::ConfigurarCampo(sender);
    if (!sender.EhDataSet() && !sender.EhCampo(u"CODIGOCFOP")) return;
    EdEnabledField(QStringLiteral("TIPOESTOQUE"), Industria());
    // The product origin is typed by Simples Nacional opters only; the option is read again only
    // for another company, establishment or date.
    const int empresa = CodigoEmpresaDocumento();
    const int estab = CodigoEstabDocumento();
    const QDate data = DataLctoFis().isValid() ? DataLctoFis() : QDate::currentDate();
    const QString chave = QStringLiteral("%1;%2;%3").arg(empresa).arg(estab).arg(data.toJulianDay());
    if (chave != FChaveSimples) {
        FOptanteSimples = false;
        if (empresa != 0 && estab != 0) {
            TnUtilSSimplesFederal& simples = ControleSSIMPLESFederal();
            simples.SetCodigoEmpresa(empresa);
            simples.SetCodigoEstab(estab);
            simples.ProcurarDataOpcao(data, &FOptanteSimples);
        }
        FChaveSimples = chave;
    }
    EdVisibleField(QStringLiteral("CODIGOORIGEMPRODUTO"), FOptanteSimples);
    SetTextoSintegra();
}

void TVorbDMLctoFisEntProduto::ConfigurarAutoValor(const TnSender& sender) {
    TVorbDMLctoFisEntCabecalho::ConfigurarAutoValor(sender);
    if (!sender.EhDataSet()) return;
    TnClientDataSet& cds = nClientDataSet();
    if (cds.State() != dsInsert && cds.State() != dsEdit) return;
    TnField& total = cds.FieldByName(u"VALORTOTAL");
    TnField& unitario = cds.FieldByName(u"VALORUNITARIO");
    const TnField& quantidade = cds.FieldByName(u"QUANTIDADE");
    if (total.IsNull() && !unitario.IsNull() && !quantidade.IsNull())
        total.SetAsFloat(Nutil::RoundValor(unitario.AsFloat() * quantidade.AsFloat(), 2));
    else if (unitario.IsNull() && !total.IsNull() && !quantidade.IsNull())
        unitario.SetAsFloat(
            quantidade.AsFloat() == 0 ? 0 : Nutil::RoundValor(total.AsFloat() / quantidade.AsFloat(), 2));
    TnField& movimenta = cds.FieldByName(u"INDMOV");
    if (movimenta.AsString().isEmpty()) movimenta.SetAsString(QStringLiteral("1"));
}

QString TVorbDMLctoFisEntProduto::GetFieldNameCalculoClose() const {
    if (nClientDataSet().FindField(QStringLiteral("VALORTOTAL")))
        return QStringLiteral("VALORTOTAL;VALORIPI");
    return TVorbDMLctoFisEntCabecalho::GetFieldNameCalculoClose();
}

void TVorbDMLctoFisEntProduto::nClientDataSetBeforeOpen(TnClientDataSet& dataSet) {
    TVorbDMLctoFisEntCabecalho::nClientDataSetBeforeOpen(dataSet);
    dataSet.FieldByName(u"SEQ").SetDisplayWidth(2);
}

void TVorbDMLctoFisEntProduto::nClientDataSetAfterInsert(TnClientDataSet& dataSet) {
    TVorbDMLctoFisEntCabecalho::nClientDataSetAfterInsert(dataSet);
    TnField& cfop = dataSet.FieldByName(u"CODIGOCFOP");
    if (cfop.IsNull() || cfop.AsInteger() == 0) {
        if (const int primeiro = ProcurarCFOPConfig(QStringLiteral("DetalharItemNF")); primeiro != 0)
            cfop.SetAsInteger(primeiro);
    }
    if (Nutil::EhHttpExe()) {
        dataSet.FieldByName(u"VALORDESCONTO").SetAsFloat(0);
        dataSet.FieldByName(u"VALORDESPESA").SetAsFloat(0);
    }
}

int TVorbDMLctoFisEntProduto::proximaSeq() {
    const TnClientDataSet& cds = nClientDataSet();
    const QString condicao = Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="),
                                                 cds.FieldByName(u"CODIGOEMPRESA").Value()) +
                             QStringLiteral(" and ") +
                             Nutil::ValorParaSQL(QStringLiteral("CHAVELCTOFISENT"), QStringLiteral("="),
                                                 cds.FieldByName(u"CHAVELCTOFISENT").Value()) +
                             QStringLiteral(" and SEQ <= 990");
    return static_cast<int>(TnDMSQLDataSet::PegarValorCampo(QStringLiteral("LCTOFISENTPRODUTO"),
                                                            QStringLiteral("max(SEQ)"), condicao)
                                .toInt()) +
           1;
}

void TVorbDMLctoFisEntProduto::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TVorbDMLctoFisEntCabecalho::nClientDataSetBeforePost(dataSet);
    FNumeroRegistro = dataSet.RecNo();
    // An ordinary item without a number takes the next one of its document.
    TnField& seq = dataSet.FieldByName(u"SEQ");
    if (dataSet.State() == dsInsert && seq.IsNull() && !dataSet.FieldByName(u"CHAVELCTOFISENT").IsNull())
        seq.SetAsInteger(proximaSeq());
}

void TVorbDMLctoFisEntProduto::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TVorbDMLctoFisEntCabecalho::nClientDataSetAfterPost(dataSet);
    TnUtilICMSPE& pe = ControleICMSPE();
    pe.SetCodigoEmpresa(dataSet.FieldByName(u"CODIGOEMPRESA").AsInteger());
    pe.SetCodigoEstab(dataSet.FieldByName(u"CODIGOESTAB").AsInteger());
    pe.SetDataOpcao(dataSet.FieldByName(u"DATALCTOFIS").AsDate());
    if (Visual()) {
        FChaveTotais.clear();
        CalcularTotais();
        if (ValorContabil() > 0) FFecharAutomatico = true;
    }
    if (FNumeroRegistro > 0 && FNumeroRegistro != dataSet.RecNo() && FNumeroRegistro <= dataSet.RecordCount())
        dataSet.SetRecNo(FNumeroRegistro);
    // Items that reach the document's value end the typing of new items.
    if (Visual() && !FTotalizador->TemDiferencaComNota()) SetAutoInsert(false);
}

void TVorbDMLctoFisEntProduto::nClientDataSetAfterDelete(TnClientDataSet& dataSet) {
    TVorbDMLctoFisEntCabecalho::nClientDataSetAfterDelete(dataSet);
    if (!Visual()) return;
    FChaveTotais.clear();
    CalcularTotais();
}

void TVorbDMLctoFisEntProduto::nClientDataSetAfterScroll(TnClientDataSet& dataSet) {
    TVorbDMLctoFisEntCabecalho::nClientDataSetAfterScroll(dataSet);
    if (Visual() && !Importacao()) CalcularTotais();
}

// ---- Flags of the CFOP ----

void TVorbDMLctoFisEntProduto::GetApuracao(int _ACodigoEmpresa, int _ACodigoEstab, int _ACodigoCFOP) {
    if (_ACodigoEmpresa == 0 || _ACodigoEstab == 0 || _ACodigoCFOP == 0) return;
    TVorbDMDigitacaoCFOP& cfop = GetDigitacaoCFOP();
    const auto flag = [&](const char* nome) {
        return cfop.AsBoolean(_ACodigoEmpresa, _ACodigoEstab, _ACodigoCFOP, QLatin1String(nome));
    };
    FApuraICMS = flag("ApuraICMS");
    FApuraIPI = flag("ApuraIPI");
    FApuraISS = flag("ApuraISS");
    FApuraSubTribut = flag("ApuraSubTribut");
    FDetalharItemNF = flag("DetalharItemNF");
}

namespace {
void recarregar(TVorbDMLctoFisEntProduto& m) {
    const TnClientDataSet& cds = m.nClientDataSet();
    m.GetApuracao(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(), cds.FieldByName(u"CODIGOESTAB").AsInteger(),
                  cds.FieldByName(u"CODIGOCFOP").AsInteger());
}
}  // namespace

bool TVorbDMLctoFisEntProduto::ApuraICMS() {
    recarregar(*this);
    return FApuraICMS;
}
bool TVorbDMLctoFisEntProduto::ApuraIPI() {
    recarregar(*this);
    return FApuraIPI;
}
bool TVorbDMLctoFisEntProduto::ApuraISS() {
    recarregar(*this);
    return FApuraISS;
}
bool TVorbDMLctoFisEntProduto::ApuraSubTribut() {
    recarregar(*this);
    return FApuraSubTribut;
}
bool TVorbDMLctoFisEntProduto::DetalharItemNF() {
    recarregar(*this);
    return FDetalharItemNF;
}
bool TVorbDMLctoFisEntProduto::Industria() {
    return GetConfigEmpresa().industria;
}
bool TVorbDMLctoFisEntProduto::UsaReferencia() {
    return GetConfigEmpresa().usaReferencia;
}

// ---- Totals ----

void TVorbDMLctoFisEntProduto::CalcularTotais() {
    const TnClientDataSet& cds = nClientDataSet();
    int empresa = cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    qint64 chave = cds.FieldByName(u"CHAVELCTOFISENT").AsLargeInt();
    if (chave == 0 && TemDocumento()) {
        empresa = CodigoEmpresa();
        chave = ChaveLctoFis();
    }
    const QString chaveTotais = QString::number(empresa) + QLatin1Char(';') + QString::number(chave);
    if (chaveTotais == FChaveTotais) return;
    FTotalizador->CalcularTotais(empresa, chave);
    FChaveTotais = chaveTotais;
}

// ---- SINTEGRA codes ----

void TVorbDMLctoFisEntProduto::SetTextoSintegra() {
    const TnField& campo = nClientDataSet().FieldByName(u"SEQ");
    const int seq = campo.AsInteger();
    if (seq == 0) {
        FTextoSintegra.clear();
        return;
    }
    const QString inicio = QStringLiteral("Seq ") + QString::number(seq) + QStringLiteral(" -");
    if (seq > 990 || seq < 0)
        FTextoSintegra = inicio + TVorbFuncoes::TextoOpcaoSintegra(seq);
    else
        FTextoSintegra = inicio + QString::fromUtf8(" Número seqüencial do produto ou serviço");
}

void TVorbDMLctoFisEntProduto::EscolherOpcaoSintegra(const QString& opcao) {
    TnClientDataSet& cds = nClientDataSet();
    if (!opcao.isEmpty()) {
        if (cds.State() != dsEdit && cds.State() != dsInsert) cds.Edit();
        bool numero = false;
        const int codigo = opcao.left(3).toInt(&numero);
        cds.FieldByName(u"SEQ").SetAsInteger(numero ? codigo : 999);
        SetTextoSintegra();
    }
    EdFocusedField(QStringLiteral("CODIGOPRODUTO"));
}

// ---- Field handlers of typing ----

bool TVorbDMLctoFisEntProduto::editando() const {
    const TnClientDataSet& cds = nClientDataSet();
    return cds.State() == dsEdit || cds.State() == dsInsert;
}

void TVorbDMLctoFisEntProduto::nClientDataSetCODIGOPRODUTOSetText(TnField& field, const QString& texto) {
    Trusksfuncoes_u::CODIGOPRODUTOSetText(field, texto,
                                          nClientDataSet().FieldByName(u"CODIGOEMPRESA").AsInteger(),
                                          UsaReferencia(), Industria());
}

void TVorbDMLctoFisEntProduto::nClientDataSetCODIGOPRODUTOChange(TnField& field) {
    // An import brings the unit it stores.
    if (!editando() || Importacao()) return;
    TnClientDataSet& cds = nClientDataSet();
    TnField& unidade = cds.FieldByName(u"UNIDADEMEDIDA");
    unidade.Clear();
    if (field.IsNull()) return;
    const QVariant lida = TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("PRODUTO"), QStringLiteral("UNIDADEMEDIDA"),
        Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="),
                            cds.FieldByName(u"CODIGOEMPRESA").Value()) +
            QStringLiteral(" and ") +
            Nutil::ValorParaSQL(QStringLiteral("CODIGOPRODUTO"), QStringLiteral("="), field.Value()));
    if (!lida.toString().isEmpty()) unidade.SetAsString(lida.toString());
}

void TVorbDMLctoFisEntProduto::nClientDataSetCODIGOCFOPSetText(TnField& field, const QString& texto) {
    const TnClientDataSet& cds = nClientDataSet();
    CODIGOCFOPSetText(field, texto, cds.FieldByName(u"CODIGOEMPRESA").AsInteger(),
                      cds.FieldByName(u"CODIGOESTAB").AsInteger(), 1);
}

void TVorbDMLctoFisEntProduto::nClientDataSetCODIGOCFOPDefIntExit(TnField& field) {
    ChecarConfigurarCampo(TnSender(field));
}
