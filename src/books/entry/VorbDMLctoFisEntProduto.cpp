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

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisEntProduto)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisEntProduto)

namespace {

const QString Caption = u"Entradas - Detalhamento de Itens (Produtos e Serviços)"_s;

QString selecao() {
    return vorb::entry_detail_description::Selecao();
}

// Enabled while the item's CFOP assesses the tax.
QString seApura(const char* flag) {
    return u"IGUAL( EXTERNO(\"PEGARCONFIGCFOP\" , [ CODIGOEMPRESA , CODIGOESTAB , CODIGOCFOP , \"%1\" ]) "
           ", 1 )"_s.arg(QLatin1String(flag));
}

using vorb::entry_product_blocks::Bloco;
using vorb::entry_product_blocks::blocos;

// A required amount starts at 0, as the table's column does.
CampoDescrito& valorZero(CampoDescrito& campo) {
    return campo.Required(true).DefaultExpression(u"0"_s);
}

CampoDescrito& dinheiro(DescricaoModulo& d, const QString& campo, const QString& rotulo) {
    return d.decimal(campo, 18, 2).DisplayLabel(rotulo).DisplayFormat(u"#,##0.00"_s).DisplayWidth(15);
}

void declararCampos(DescricaoModulo& d, bool consulta) {
    const QString ev = u"nClientDataSet"_s;
    vorb::entry_detail_description::declararChaveDocumento(d, ev + u"CHAVELCTOFISENTDefIntExit"_s);
    d.inteiroPequeno(u"SEQ"_s)
        .Required(true)
        .Dicionario(u"SEQSMALLINT"_s)
        .AutoIncrementar(false)  // typed, or the next item number given before the store
        .MaxLength(3)
        .DisplayLabel(u"Seq."_s)
        .GrupoNome(u"Dados"_s)
        .GrupoLinha(u"Dados do Produto"_s)
        .GrupoColuna(u"Seq."_s);
    vorb::entry_detail_description::declararEstabData(d, u"Informe a data de entrada da NF"_s);
    d.inteiroGrande(u"CODIGOPRODUTO"_s)
        .Required(true)
        .Dicionario(u"CODIGOPRODUTO"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOPRODUTO"_s)
        .GrupoNome(u"Dados"_s)
        .GrupoLinha(u"Dados do Produto"_s)
        .GrupoColuna(u"Código"_s)
        .OnSetText(consulta ? QString() : ev + u"CODIGOPRODUTOSetText"_s)
        .OnChange(consulta ? QString() : ev + u"CODIGOPRODUTOChange"_s);
    d.inteiro(u"CODIGOCFOP"_s)
        .Required(true)
        .Dicionario(u"CODIGOCFOP"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s)
        .LinkLookupDataSetNome(u"VorbDCCFOPDetProdEnt"_s)
        .MaxLength(9)
        .OnSetText(consulta ? QString() : ev + u"CODIGOCFOPSetText"_s)
        .DefOnExit(ev + u"CODIGOCFOPDefIntExit"_s);
    d.texto(u"UNIDADEMEDIDA"_s, 10)
        .Required(true)
        .DisplayLabel(u"Unidade Medida"_s)
        .Hint(u"Sigla da unidade de medida para o produto"_s)
        .GrupoNome(u"Unidade"_s)
        .GrupoColuna(u"Unid. Medida"_s)
        .DisplayWidth(15)
        .ExpressaoValue(
            u"IF(VAZIO(CODIGOPRODUTO), \"\", EXTERNO(\"UNIDADEMEDIDAPRODUTO\", "
            "[CODIGOEMPRESA, CODIGOPRODUTO]))"_s);
    d.decimal(u"QUANTIDADE"_s, 18, 6)
        .Required(true)
        .DisplayLabel(u"Quantidade"_s)
        .DisplayFormat(u"#,##0.000000"_s)
        .DisplayWidth(15)
        .Hint(u"Informe a quantidade para este produto"_s)
        .GrupoNome(u"Unidade"_s)
        .GrupoColuna(u"Quantidade"_s)
        .OnChange(ev + u"QUANTIDADEChange"_s);
    dinheiro(d, u"VALORUNITARIO"_s, u"Valor Unitário"_s)
        .Required(true)
        .Hint(u"Informe o valor de unitário para este produto"_s)
        .GrupoNome(u"Unidade"_s)
        .GrupoColuna(u"Valor Unitário"_s)
        .OnChange(ev + u"VALORUNITARIOChange"_s)
        .DefOnExit(ev + u"VALORUNITARIODefIntExit"_s);
    dinheiro(d, u"VALORTOTAL"_s, u"Valor Total"_s)
        .Required(true)
        .Hint(u"Informe o valor de total para este produto"_s)
        .GrupoNome(u"Unidade"_s)
        .GrupoColuna(u"Valor Total"_s)
        .DefOnEnter(ev + u"VALORTOTALDefIntEnter"_s)
        .DefOnExit(ev + u"VALORTOTALDefIntExit"_s);
    d.inteiroPequeno(u"CODIGOORIGEMPRODUTO"_s)
        .DisplayLabel(u"Origem Produto"_s)
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(u"CODIGOORIGEMPRODUTO"_s)
        .LinkLookupDataSetNome(u"VorbDCOrigemProduto"_s)
        .LinkLookupCadastro(u"VorbDMOrigemProduto"_s)
        .LinkLookupResultField(u"DESCRICAO"_s)
        .CaptionSeparador(u"Simples Nacional"_s);

    bool primeiro = true;
    for (const Bloco& b : blocos) {
        const QString grupo = QString::fromUtf8(b.grupo);
        const QString nome = QString::fromUtf8(b.nome);
        const QString habilitado = seApura(b.flag);
        const bool st = b.ehST();
        const bool icms = b.ehICMS();
        const bool ipiOuIss = !st && !icms;
        CampoDescrito& cst = d.inteiroPequeno(QLatin1String(b.cst))
                                 .GrupoNome(u"Impostos"_s)
                                 .GrupoLinha(grupo)
                                 .GrupoColuna(u"CST"_s)
                                 .DisplayWidth(2)
                                 .ExpressaoEnabled(habilitado)
                                 .DefOnEnter(ev + u"CSTDefIntEnter"_s)
                                 .DefOnExit(ev + u"CSTDefIntExit"_s);
        if (icms)
            cst.Required(true)
                .DisplayLabel(u"Código Situação Tributária"_s)
                .Hint(u"Informe o código da situação tributária para este produto"_s);
        else if (st)
            cst.Hint(u"Informe o código da situação tributária para este produto"_s).DisplayLabel(u"CST"_s);
        else
            cst.DisplayLabel(u"CST"_s).Hint(u"Informe o código da situação tributária de "_s + nome);
        // Each block's code has its dictionary entry: the ICMS and ST codes in three digits.
        cst.Dicionario(icms                                  ? u"CODIGOCSTICMS"_s
                       : st                                  ? u"CODIGOCSTSUBTRIBUT"_s
                       : QLatin1String(b.cst) == u"CSTIPI"_s ? u"CODIGOCSTIPI"_s
                                                             : u"CODIGOCSTISS"_s);
        if (primeiro) cst.CaptionSeparador(u"Impostos"_s);
        primeiro = false;
        const QString doProduto = st ? QString() : u" para este produto"_s;
        valorZero(dinheiro(d, QLatin1String(b.base), u"Base Cálculo "_s + nome))
            .GrupoNome(u"Impostos"_s)
            .GrupoLinha(grupo)
            .GrupoColuna(u"Base Cálculo"_s)
            .Hint(u"Informe o valor para base de cálculo de "_s + nome + u" para este produto"_s)
            .ExpressaoEnabled(habilitado)
            .DefOnEnter(ev + u"BaseDefIntEnter"_s)
            .DefOnExit(ev + u"BaseDefIntExit"_s);
        valorZero(d.decimal(QLatin1String(b.aliq), 18, 2))
            .DisplayLabel(u"Alíquota "_s + nome)
            .DisplayFormat(u"#,##0.00"_s)
            .DisplayWidth(6)
            .MinValue(0)
            .MaxValue(100)
            .GrupoNome(u"Impostos"_s)
            .GrupoLinha(grupo)
            .GrupoColuna(u"Alíquota"_s)
            .Hint(u"Informe a alíquota de "_s + nome + u" para este produto"_s)
            .ExpressaoEnabled(habilitado)
            .OnChange(ev + u"AliqChange"_s);
        valorZero(dinheiro(d, QLatin1String(b.valor), u"Valor "_s + nome))
            .GrupoNome(u"Impostos"_s)
            .GrupoLinha(grupo)
            .GrupoColuna(u"Valor"_s)
            .Hint(st ? u"Informe o valor de substituição tributária para este produto"_s
                     : u"Informe o valor de "_s + nome + u" para este produto"_s)
            .ExpressaoEnabled(habilitado)
            .DefOnEnter(ev + u"ValorDefIntEnter"_s);
        const QString sufixo = st ? u" Sub.Tributária"_s : QLatin1Char(' ') + nome;
        CampoDescrito& isentas = dinheiro(d, QLatin1String(b.isentas), u"Isentas"_s + sufixo)
                                     .GrupoNome(u"Impostos"_s)
                                     .GrupoLinha(grupo)
                                     .GrupoColuna(u"Isentas"_s)
                                     .ExpressaoEnabled(habilitado)
                                     .DefOnEnter(ev + u"IsentasDefIntEnter"_s);
        CampoDescrito& outras = dinheiro(d, QLatin1String(b.outras), u"Outras"_s + sufixo)
                                    .GrupoNome(u"Impostos"_s)
                                    .GrupoLinha(grupo)
                                    .GrupoColuna(u"Outras"_s)
                                    .ExpressaoEnabled(habilitado)
                                    .DefOnEnter(ev + u"OutrasDefIntEnter"_s);
        if (!st) {
            valorZero(isentas).Hint(u"Informe o valor para isentas "_s + nome + doProduto);
            valorZero(outras).Hint(u"Informe o valor para outras "_s + nome + doProduto);
        }
        if (ipiOuIss) continue;
        CampoDescrito& reducao =
            d.decimal(QLatin1String(icms ? "REDUCAOBCICMS" : "REDUCAOBCICMSST"), 18, 2)
                .DisplayLabel(QString::fromUtf8(icms ? "% Redução Base Cálculo" : "% Redução Base Cálculo "))
                .DisplayFormat(u"#,##0.00"_s)
                .DefaultExpression(u"0"_s)
                .MinValue(0)
                .MaxValue(100)
                .GrupoNome(u"Impostos"_s)
                .GrupoLinha(grupo)
                .GrupoColuna(u"% Redução Base Cálculo"_s)
                .ExpressaoEnabled(habilitado);
        reducao.Hint(icms ? u"Informe a redução de base de ICMS para este produto"_s
                          : u"Informe a Redução de  Substituição Tributária para este produto"_s);
    }

    valorZero(dinheiro(d, u"VALORDESCONTO"_s, u"Valor Desconto"_s))
        .CaptionSeparador(u"Outros"_s)
        .Hint(u"Informe o valor de desconto para este produto"_s)
        .DefOnExit(ev + u"ZerarVazioDefIntExit"_s);
    valorZero(dinheiro(d, u"VALORDESPESA"_s, u"Valor Despesa Acessória"_s))
        .Hint(u"Informe o valor de despesa acessória para este produto"_s)
        .DefOnExit(ev + u"ZerarVazioDefIntExit"_s);
    d.inteiroPequeno(u"TIPOESTOQUE"_s)
        .DisplayLabel(u"Tipo Estoque"_s)
        .DefaultExpression(u"1"_s)
        .Hint(u"Informe o tipo do estoque para informação do SINCO"_s)
        .NomesValores({u"No próprio estabelecimento=1"_s, u"Em outro estabelecimento=2"_s, u"Diversas=3"_s})
        .DefOnEnter(ev + u"TIPOESTOQUEDefIntEnter"_s);
    d.inteiro(u"QTDESELOIPI"_s).DisplayLabel(u"Quantidade de selo de controle do IPI"_s);
    dinheiro(d, u"VLRFRETE"_s, u"Valor Frete"_s);
    dinheiro(d, u"VLRPEDAGIO"_s, u"Valor Pedágio"_s);
    dinheiro(d, u"VLRSEGURO"_s, u"Valor Seguro"_s);
    dinheiro(d, u"ABATNAOTRIB"_s, u"Abatimento não Tributado"_s);
    d.caractere(u"INDMOV"_s, 1)
        .Dicionario(u"DICSIMNAO"_s)
        .DisplayLabel(u"Movimenta Item/Produto"_s)
        .DefaultExpression(u"'0'"_s)
        .Hint(
            u"Informe o tipo de movimentação item/produto, caso este lançamento possua movimentação física"_s);
    d.inteiroPequeno(u"INDNATFRT"_s)
        .DisplayLabel(u"Indicador Natureza Frete"_s)
        .DefaultExpression(u"9"_s)
        .Hint(u"Informe o indicador da natureza do frete contratado"_s)
        .NomesValores({u"0 - Operações de Vendas, com Ônus Suportado pelo Estabelecimento Vendedor=0"_s,
                       u"1 - Operações de Vendas, com Ônus Suportado pelo Adquirente=1"_s,
                       u"2 - Operações de Compras (Bens para Revenda, Matérias-primas e Outros "
                       "Produtos, Geradores de Crédito)=2"_s,
                       u"3 - Operações de Compras (Bens para Revenda, Matérias-primas e Outros "
                       "Produtos, não Geradores de Crédito)=3"_s,
                       u"4 - Transferência de Produtos Acabados entre Estabelecimentos da Pessoa "
                       "Jurídica=4"_s,
                       u"5 - Transferência de Produtos em Elaboração entre Estabelecimentos da "
                       "Pessoa Jurídica=5"_s,
                       u"9 - Outras=9"_s});
    d.texto(u"DESCRICAOCOMPLREGC170"_s, 120).DisplayLabel(u"Descrição Complementar"_s);
    dinheiro(d, u"ICMSDESTACADO"_s, u"ICMS Destacado"_s);
    dinheiro(d, u"FCPICMSDESTACADO"_s, u"FCP ICMS Destacado"_s);
    dinheiro(d, u"VALORIPIDEVOLVIDO"_s, u"IPI Devolvido"_s);
    d.caractere(u"INDICADORSITTRIBUT"_s, 1)
        .DisplayLabel(u"Indicador de Situação Tributária"_s)
        .Hint(u"Informe a Situação Tributária dos Itens (NFCom)"_s)
        .NomesValores({u"Tributado=0"_s, u"Sem Situação Tributária para o ICMS=1"_s});
}

}  // namespace

void vorb::entry_items::declarar(DescricaoModulo& d, bool consulta) {
    vorb::entry_detail_description::Detalhe detalhe{u"LCTOFISENTPRODUTO"_s, u"VorbDMLctoFisEntProduto"_s,
                                                    u"VorbDCLctoFisEntProduto"_s, Caption};
    if (consulta) detalhe.chavePrimaria = u"CODIGOEMPRESA;CHAVELCTOFISENT;SEQ"_s;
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
        .SetCategory(u"20 Movimentos\\10 Entradas"_s)
        .SetCaption(u"Detalhamento de Itens (Produtos e Serviços)"_s)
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
    RegistrarHandler(u"nClientDataSetCODIGOPRODUTOSetText"_s, &M::nClientDataSetCODIGOPRODUTOSetText);
    RegistrarHandler(u"nClientDataSetCODIGOPRODUTOChange"_s, &M::nClientDataSetCODIGOPRODUTOChange);
    RegistrarHandler(u"nClientDataSetCODIGOCFOPSetText"_s, &M::nClientDataSetCODIGOCFOPSetText);
    RegistrarHandler(u"nClientDataSetCODIGOCFOPDefIntExit"_s, &M::nClientDataSetCODIGOCFOPDefIntExit);
    RegistrarHandler(u"nClientDataSetCHAVELCTOFISENTDefIntExit"_s,
                     &M::nClientDataSetCHAVELCTOFISENTDefIntExit);
    RegistrarHandler(u"nClientDataSetQUANTIDADEChange"_s, &M::nClientDataSetQUANTIDADEChange);
    RegistrarHandler(u"nClientDataSetVALORUNITARIOChange"_s, &M::nClientDataSetVALORUNITARIOChange);
    RegistrarHandler(u"nClientDataSetVALORUNITARIODefIntExit"_s, &M::nClientDataSetVALORUNITARIODefIntExit);
    RegistrarHandler(u"nClientDataSetVALORTOTALDefIntEnter"_s, &M::nClientDataSetVALORTOTALDefIntEnter);
    RegistrarHandler(u"nClientDataSetVALORTOTALDefIntExit"_s, &M::nClientDataSetVALORTOTALDefIntExit);
    RegistrarHandler(u"nClientDataSetZerarVazioDefIntExit"_s, &M::nClientDataSetZerarVazioDefIntExit);
    RegistrarHandler(u"nClientDataSetTIPOESTOQUEDefIntEnter"_s, &M::nClientDataSetTIPOESTOQUEDefIntEnter);
    RegistrarHandler(u"nClientDataSetBaseDefIntEnter"_s, &M::nClientDataSetBaseDefIntEnter);
    RegistrarHandler(u"nClientDataSetBaseDefIntExit"_s, &M::nClientDataSetBaseDefIntExit);
    RegistrarHandler(u"nClientDataSetAliqChange"_s, &M::nClientDataSetAliqChange);
    RegistrarHandler(u"nClientDataSetValorDefIntEnter"_s, &M::nClientDataSetValorDefIntEnter);
    RegistrarHandler(u"nClientDataSetIsentasDefIntEnter"_s, &M::nClientDataSetIsentasDefIntEnter);
    RegistrarHandler(u"nClientDataSetOutrasDefIntEnter"_s, &M::nClientDataSetOutrasDefIntEnter);
    RegistrarHandler(u"nClientDataSetCSTDefIntEnter"_s, &M::nClientDataSetCSTDefIntEnter);
    RegistrarHandler(u"nClientDataSetCSTDefIntExit"_s, &M::nClientDataSetCSTDefIntExit);

    FCdsTotal = std::make_unique<TnClientDataSet>(u"cdsTotal"_s);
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
    cds.FieldByName(u"BASECALCULOSUBTRIBUT").SetDisplayLabel(u"Base Cálculo Sub. Tribut."_s);
    cds.FieldByName(u"ALIQSUBTRIBUT").SetDisplayLabel(u"Alíquota Sub. Tribut."_s);
    cds.FieldByName(u"VALORSUBTRIBUT").SetDisplayLabel(u"Valor Sub. Tribut."_s);
    cds.FieldByName(u"CODIGOPRODUTO").SetDisplayWidth(10);
    cds.FieldByName(u"UNIDADEMEDIDA").SetDisplayWidth(10);
}

void TVorbDMLctoFisEntProduto::DepoisConfigurar(TnFrm* form) {
    TnClientDataSet& cds = nClientDataSet();
    // The screen opens on the item a caller asked for.
    if (FFocarSeq != 0 && !cds.IsEmpty()) cds.Locate(u"SEQ"_s, FFocarSeq);
    TVorbDMLctoFisEntCabecalho::DepoisConfigurar(form);
    CalcularTotais();
    // The complementary description of register C170 belongs to SPED filers that report it.
    const bool c170 = EhOperanteSPED() && ControleSPEDFis().GetGeraC170();
    EdVisibleField(u"DESCRICAOCOMPLREGC170"_s, c170);
}

void TVorbDMLctoFisEntProduto::ConfigurarCampo(const TnSender& sender) {
    TVorbDMLctoFisEntCabecalho::ConfigurarCampo(sender);
    if (!sender.EhDataSet() && !sender.EhCampo(u"CODIGOCFOP")) return;
    EdEnabledField(u"TIPOESTOQUE"_s, Industria());
    // The product origin is typed by Simples Nacional opters only; the option is read again only
    // for another company, establishment or date.
    const int empresa = CodigoEmpresaDocumento();
    const int estab = CodigoEstabDocumento();
    const QDate data = DataLctoFis().isValid() ? DataLctoFis() : QDate::currentDate();
    const QString chave = u"%1;%2;%3"_s.arg(empresa).arg(estab).arg(data.toJulianDay());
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
    EdVisibleField(u"CODIGOORIGEMPRODUTO"_s, FOptanteSimples);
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
    if (movimenta.AsString().isEmpty()) movimenta.SetAsString(u"1"_s);
}

QString TVorbDMLctoFisEntProduto::GetFieldNameCalculoClose() const {
    if (nClientDataSet().FindField(u"VALORTOTAL"_s)) return u"VALORTOTAL;VALORIPI"_s;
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
        if (const int primeiro = ProcurarCFOPConfig(u"DetalharItemNF"_s); primeiro != 0)
            cfop.SetAsInteger(primeiro);
    }
    if (Nutil::EhHttpExe()) {
        dataSet.FieldByName(u"VALORDESCONTO").SetAsFloat(0);
        dataSet.FieldByName(u"VALORDESPESA").SetAsFloat(0);
    }
}

int TVorbDMLctoFisEntProduto::proximaSeq() {
    const TnClientDataSet& cds = nClientDataSet();
    const QString condicao =
        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
        u" and "_s +
        Nutil::ValorParaSQL(u"CHAVELCTOFISENT"_s, u"="_s, cds.FieldByName(u"CHAVELCTOFISENT").Value()) +
        u" and SEQ <= 990"_s;
    return static_cast<int>(
               TnDMSQLDataSet::PegarValorCampo(u"LCTOFISENTPRODUTO"_s, u"max(SEQ)"_s, condicao).toInt()) +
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
    const QString chaveTotais = QString::number(empresa) + u';' + QString::number(chave);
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
    const QString inicio = u"Seq "_s + QString::number(seq) + u" -"_s;
    if (seq > 990 || seq < 0)
        FTextoSintegra = inicio + TVorbFuncoes::TextoOpcaoSintegra(seq);
    else
        FTextoSintegra = inicio + u" Número seqüencial do produto ou serviço"_s;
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
    EdFocusedField(u"CODIGOPRODUTO"_s);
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
        u"PRODUTO"_s, u"UNIDADEMEDIDA"_s,
        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
            u" and "_s + Nutil::ValorParaSQL(u"CODIGOPRODUTO"_s, u"="_s, field.Value()));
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
