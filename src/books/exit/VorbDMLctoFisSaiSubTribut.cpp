#include "books/exit/VorbDMLctoFisSaiSubTribut.h"

#include "books/details/LctoFisCompl.h"

#include "framework/app/Ndialogs.h"
#include "framework/app/RotinasPublicadas.h"
#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"
#include "framework/core/RunMode.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

namespace R = vorb::detail_record;

const QString SemNaturezaST =
    u"Este lançamento não possui nenhuma natureza que apure a Substituição Tributária!"_s;

CampoDescrito& valor(DescricaoModulo& d, const QString& campo, const QString& rotulo) {
    return R::DeclararValor(d, campo, rotulo);
}

CampoDescrito& valorObrigatorio(DescricaoModulo& d, const QString& campo, const QString& rotulo,
                                const QString& mensagem) {
    return R::DeclararValorObrigatorio(d, campo, rotulo, -1.01, 99999999999999LL, mensagem);
}

void campos(DescricaoModulo& d, bool consulta) {
    d.campo(u"CHAVELCTOFISSAI"_s)
        .DefOnExit(consulta ? QString() : u"nClientDataSetCHAVELCTOFISSAIDefIntExit"_s);
    d.campo(u"SEQ"_s).CaptionSeparador(u"Substituição Tributária (ICMS Retido)"_s);
    d.campo(u"DATALCTOFIS"_s).DisplayLabel(u"Data Emissão"_s).Hint(u"Informe a data de emissão da NF"_s);
    if (consulta) {
        d.inteiroGrande(u"CODIGOOPERACAOFIS"_s).Dicionario(u"CODIGOOPERACAOFIS"_s);
        valor(d, u"VALORSUBTRIBUT"_s, u"Valor ICMS Subs. Tributária"_s);
        d.texto(u"SIGLAESTADO"_s, 2).Dicionario(u"SIGLAESTADO"_s);
        return;
    }
    valorObrigatorio(d, u"VALORDESPESA"_s, u"Valor Despesa Acessória"_s,
                     u"Valor inválido para despesa acessória!"_s);
    d.inteiroPequeno(u"CODIGOANTECIPACAO"_s)
        .Required(true)
        .DisplayLabel(u"Código Antecipação"_s)
        .DefaultExpression(u"0"_s)
        .NomesValores({
            u"Substituição Tributária Informada pelo Substituto ou Pelo Substituído=0"_s,
            u"Pagamento de Substituição Efetuada pelo Destinatário, Quando não Efetuada ou Efetuada a Menor "
            u"pelo "
            u"Substituto=1"_s,
            u"Antecipação Tributária Efetuada pelo Destinatário Apenas com Complementação do Diferencial de "
            u"Alíquota=2"_s,
            u"Antecipação Tributária com MVA (Margem de Valor Agregado), Efetuada pelo Destinatário sem "
            u"Encerrar a "
            u"Fase de Tributação=3"_s,
            u"Antecipação Tributária com MVA (Margem de Valor Agregado), Efetuada pelo Destinatário "
            u"Encerrando a "
            u"Fase de Tributação=4"_s,
            u"Substituição Tributária Interna Motivada por Regime Especial de Tributação=5"_s,
            u"ICMS Pago na Importação=6"_s,
        });
    vorb::complementary_lines::DeclararProduto(d, consulta);
    d.inteiro(u"CODIGOCFOP"_s)
        .Required(true)
        .Dicionario(u"CODIGOCFOP"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB;CODIGOCFOP"_s)
        .OnChange(u"nClientDataSetCODIGOCFOPChange"_s);
    valor(d, u"ALIQIMPOSTOCFOP"_s, u"Alíquota"_s).Dicionario(u"ALIQIMPOSTOSAICFOPLCTO"_s).Required(true);
    d.inteiroGrande(u"CODIGOOPERACAOFIS"_s)
        .Required(true)
        .Dicionario(u"CODIGOOPERACAOFIS"_s)
        .LinkDirecionaCadastro(false);
    d.decimal(u"MVAST"_s, 18, 4).DisplayLabel(u"MVA (%)"_s).DisplayFormat(u"#,##0.00"_s);
    valorObrigatorio(d, u"BASECALCULOSUBTRIBUT"_s, u"Base de Cálculo ICMS Subst. Trib."_s,
                     u"Valor inválido para base de cálculo!"_s)
        .DefOnEnter(u"nClientDataSetBASECALCULOSUBTRIBUTDefIntEnter"_s);
    valorObrigatorio(d, u"VALORSUBTRIBUT"_s, u"Valor ICMS Subs. Tributária"_s,
                     u"Valor inválido para ICMS retido!"_s);
    valor(d, u"VALORFCPST"_s, u"Valor FCP Subs.Tributária"_s)
        .ExpressaoEnabled(u"IGUAL (EXTERNO(\"PEGARESTADOESTABSELECAO\",[]) ,  \"RJ\" )"_s)
        .Hint(
            u" Campo somente informativo, o mesmo somente será utilizado para o cálculo dos registros C180, "
            u"C181, C185 e C186 para o Estado do RJ"_s);
    valor(d, u"BASECALCICMSPROP"_s, u"Base de Cálculo ICMS Próprio"_s)
        .DefOnEnter(u"nClientDataSetBASECALCICMSPROPDefIntEnter"_s);
    valor(d, u"VALORICMSPROP"_s, u"Valor ICMS próprio"_s)
        .DefOnEnter(u"nClientDataSetVALORICMSPROPDefIntEnter"_s);
    d.texto(u"SIGLAESTADO"_s, 2)
        .Dicionario(u"SIGLAESTADO"_s)
        .Hint(
            u"Informe o estado a considerar o lançamento, deixe em branco para assumir o estado do cliente"_s);
    d.decimal(u"ALIQICMSSUPORT"_s, 18, 4)
        .DisplayLabel(u"Alíquota ICMS Suportada"_s)
        .DisplayFormat(u"#,##0.00"_s);
    valor(d, u"VALORICMSSUBSTITUIDO"_s, u"Valor ICMS Substituido"_s);
    valor(d, u"BCSTRETIDOANT"_s, u"Base Cálculo ICMS ST Retido Anterior"_s);
    valor(d, u"VALORSTRETIDOANT"_s, u"Valor ICMS ST Retido Anterior"_s);
    valor(d, u"VALORFCPSTRETIDOANT"_s, u"Valor FCPST Retido Anterior"_s);
    valor(d, u"ALIQICMSEFETIVO"_s, u"Alíquota ICMS Efetiva"_s);
    valor(d, u"REDUCAOBCICMSEFETIVO"_s, u"Redução Base Cálculo ICMS Efetiva"_s);
    valor(d, u"BCICMSEFETIVO"_s, u"Base Cálculo ICMS Efetiva"_s);
    valor(d, u"VALORICMSEFETIVO"_s, u"Valor ICMS Efetivo"_s);
    d.texto(u"CODIGOAJUSTE"_s, 20).Visible(false);
    d.texto(u"CODIGOOBS"_s, 6)
        .DisplayLabel(u"Observação 0460"_s)
        .CaptionSeparador(u"Obs. Lançamento Fiscal"_s)
        .TipoControle(TnTipoControle::ntcLinkEdit)
        .LinkKeyFields(u"CodigoEmpresa;CodigoObs"_s)
        .LinkLookupKeyFields(u"CodigoEmpresa;CodigoObs"_s)
        .LinkLookupCadastro(u"VorbDMSPEDFIS0460"_s)
        .LinkLookupDataSetNome(u"VorbDCSPEDFIS0460"_s)
        .LinkLookupResultField(u"DescrObs"_s);
    d.texto(u"COMPLOBS"_s, 300).DisplayLabel(u"Complemento"_s);
    d.Relatorios({u"VorbRRTotalSubsTributariaNatureza"_s, u"VorbRRTotalSubsTributariaEstado"_s});
}

const R::Declaracao SubTribut{
    .classe = u"TVorbDMLctoFisSaiSubTribut"_s,
    .consulta = u"TVorbDCLctoFisSaiSubTribut"_s,
    .livro = R::Livro::Saida,
    .tabela = u"LCTOFISSAISUBTRIBUT"_s,
    .caption = u"Saídas - Substituição Tributária"_s,
    .chave = {u"SEQ"_s},
    .acao = {.caption = u"Substituição Tributária"_s,
             .ordem = 50,
             .criarHTTP = true,
             .categoria = u"20 Movimentos\\20 Saídas"_s},
    .acaoConsulta = {.caption = u"Substituição Tributária"_s,
                     .ordem = 4,
                     .categoria = u"02 Movimentos\\20 Saídas\\00 Consultas"_s},
    .ordemCaption = u"Substituição Tributária"_s,
    .tipoForm = TnTipoForm::ntfCadPersonalizado,
    .campos = campos,
};

bool editando(const TnClientDataSet& cds) {
    return cds.State() == dsInsert || cds.State() == dsEdit;
}

QString condicaoLinha(const TnClientDataSet& cds) {
    QString condicao;
    for (const char16_t* campo : {u"CODIGOEMPRESA", u"CHAVELCTOFISSAI", u"CODIGOCFOP"}) {
        if (!condicao.isEmpty()) condicao += u" and "_s;
        condicao += Nutil::ValorParaSQL(QStringView(campo).toString(), u"="_s,
                                        cds.FieldByName(QStringView(campo)).Value());
    }
    return condicao;
}

}  // namespace

VORB_REGISTRAR_DETALHE(TVorbDMLctoFisSaiSubTribut, TVorbDCLctoFisSaiSubTribut, SubTribut)

namespace {
const vorb::routines::PublicacaoRotina rotinaValores(
    "TVorbDMLctoFisSaiSubTribut", "PreencherCampoValoresCloud",
    {ArgumentoRotina::inteiro("ACodigoEmpresa"), ArgumentoRotina::inteiro("ACodigoEstab"),
     ArgumentoRotina::inteiro64("AChaveLCto"), ArgumentoRotina::texto("ACodigoCFOP")},
    [](const ArgumentosRotina& a) {
        return QJsonValue(TVorbDMLctoFisSaiSubTribut::PreencherCampoValoresCloud(a.inteiro(0), a.inteiro(1),
                                                                                 a.inteiro64(2), a.texto(3)));
    });
}  // namespace

QJsonObject TVorbDMLctoFisSaiSubTribut::PreencherCampoValoresCloud(int _ACodigoEmpresa, int _ACodigoEstab,
                                                                   qint64 _AChaveLCto,
                                                                   const QString& _ACodigoCFOP) {
    const QString documento = Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, _ACodigoEmpresa) + u" and "_s +
                              Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, _ACodigoEstab) + u" and "_s +
                              Nutil::ValorParaSQL(u"CHAVELCTOFISSAI"_s, u"="_s, _AChaveLCto);
    QJsonObject resposta;
    const QVariant proprio =
        TnDMSQLDataSet::PegarValorCampo(u"LCTOFISSAICFOP"_s, u"sum(BASECALCULOIMPOSTO)"_s, documento);
    if (!proprio.isNull()) resposta.insert(u"BASECALCULOICMSPROPRIO"_s, proprio.toDouble());
    // A CFOP that is not a number is no line of the document.
    bool numero = false;
    const int cfop = _ACodigoCFOP.trimmed().toInt(&numero);
    const QVariant base =
        numero ? TnDMSQLDataSet::PegarValorCampo(
                     u"LCTOFISSAICFOP"_s, u"BASECALCULOIMPOSTO"_s,
                     documento + u" and "_s + Nutil::ValorParaSQL(u"CODIGOCFOP"_s, u"="_s, cfop))
               : QVariant();
    resposta.insert(u"BASECALCULOSUBSTRIBUTARIA"_s,
                    base.isNull() ? QString() : QString::number(base.toDouble(), 'f', 2));
    return resposta;
}

QJsonObject TVorbDMLctoFisSaiSubTribut::PegarJsonConfigExtra() {
    QJsonObject extra = TVorbDMLctoFisSaiDetalhe::PegarJsonConfigExtra();
    extra.insert(u"EhOpetanteSPED"_s, EhOperanteSPED());
    return extra;
}

bool TVorbDMLctoFisSaiSubTribut::VerificarApuracaoSubTributaria() {
    return Nutil::EhHttpExe() ? VerificarApuracaoSubTributariaCloud() : CFOPSubTributaria() != 0;
}

bool TVorbDMLctoFisSaiSubTribut::VerificarApuracaoSubTributariaCloud() {
    const TnClientDataSet& cds = nClientDataSet();
    const QVariant apura = TnDMSQLDataSet::PegarValorCampo(
        u"CFOP"_s, u"APURASUBTRIBUT"_s,
        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
            u" and "_s +
            Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, cds.FieldByName(u"CODIGOESTAB").Value()) +
            u" and "_s +
            Nutil::ValorParaSQL(u"CODIGOCFOP"_s, u"="_s, cds.FieldByName(u"CODIGOCFOP").Value()));
    return apura.toString().trimmed().toInt() == 1;
}

void TVorbDMLctoFisSaiSubTribut::DataModuleCreate() {
    TVorbDMLctoFisSaiDetalhe::DataModuleCreate();
    RegistrarHandler(u"nClientDataSetCODIGOPRODUTOSetText"_s, [this](TnField& field, const QString& texto) {
        vorb::complementary_lines::DigitarProduto(*this, field, texto);
    });
    RegistrarHandler(u"nClientDataSetCHAVELCTOFISSAIDefIntExit"_s,
                     &TVorbDMLctoFisSaiSubTribut::nClientDataSetCHAVELCTOFISSAIDefIntExit);
    RegistrarHandler(u"nClientDataSetCODIGOCFOPChange"_s,
                     &TVorbDMLctoFisSaiSubTribut::nClientDataSetCODIGOCFOPChange);
    RegistrarHandler(u"nClientDataSetBASECALCULOSUBTRIBUTDefIntEnter"_s,
                     &TVorbDMLctoFisSaiSubTribut::nClientDataSetBASECALCULOSUBTRIBUTDefIntEnter);
    RegistrarHandler(u"nClientDataSetBASECALCICMSPROPDefIntEnter"_s,
                     &TVorbDMLctoFisSaiSubTribut::nClientDataSetBASECALCICMSPROPDefIntEnter);
    RegistrarHandler(u"nClientDataSetVALORICMSPROPDefIntEnter"_s,
                     &TVorbDMLctoFisSaiSubTribut::nClientDataSetVALORICMSPROPDefIntEnter);
}

void TVorbDMLctoFisSaiSubTribut::PosicionarDocumento() {
    const qint64 chave = nClientDataSet().FieldByName(u"CHAVELCTOFISSAI").AsLargeInt();
    if (chave == 0 || chave == ChaveLctoFis()) return;
    CarregarNF(chave);
    CarregarCFOP();
}

int TVorbDMLctoFisSaiSubTribut::CFOPSubTributaria() {
    PosicionarDocumento();
    return ProcurarCFOPConfig(u"ApuraSubTribut"_s);
}

void TVorbDMLctoFisSaiSubTribut::nClientDataSetCHAVELCTOFISSAIDefIntExit(TnField&) {
    TnClientDataSet& cds = nClientDataSet();
    if (Importacao()) CarregarCFOP();
    const int cfop = CFOPSubTributaria();
    if (cds.State() == dsInsert && Visual() && cfop == 0)
        Ndialogs::nMessageDlg(SemNaturezaST, Ndialogs::TipoDialogo::Aviso, {u"Ok"_s});
    if (editando(cds) && cfop != 0) cds.FieldByName(u"CODIGOCFOP").SetAsInteger(cfop);
}

void TVorbDMLctoFisSaiSubTribut::nClientDataSetCODIGOCFOPChange(TnField& field) {
    ChecarConfigurarAutoValor(field.FieldName());
}

void TVorbDMLctoFisSaiSubTribut::ConfigurarCampo(const TnSender& sender) {
    TVorbDMLctoFisSaiDetalhe::ConfigurarCampo(sender);
    if (!sender.EhDataSet()) return;
    // The SPED observation and the product serve the EFD ICMS/IPI only.
    const bool sped = EhOperanteSPED();
    for (const QString& campo : {u"CODIGOOBS"_s, u"COMPLOBS"_s, u"CODIGOPRODUTO"_s})
        EdEnabledField(campo, sped);
}

void TVorbDMLctoFisSaiSubTribut::ConfigurarAutoValor(const TnSender& sender) {
    TVorbDMLctoFisSaiDetalhe::ConfigurarAutoValor(sender);
    TnClientDataSet& cds = nClientDataSet();
    if (!sender.Inclui(u"CODIGOCFOP") || !editando(cds) || !cds.FieldByName(u"CODIGOCFOP").IsNull()) return;
    if (Importacao()) CarregarCFOP();
    const int cfop = CFOPSubTributaria();
    if (cfop == 0) return;
    cds.FieldByName(u"CODIGOCFOP").SetAsInteger(cfop);
    const QVariant aliquota =
        TnDMSQLDataSet::PegarValorCampo(u"LCTOFISSAICFOP"_s, u"ALIQIMPOSTO"_s, condicaoLinha(cds));
    if (!aliquota.isNull()) cds.FieldByName(u"ALIQIMPOSTOCFOP").SetAsFloat(aliquota.toDouble());
}

void TVorbDMLctoFisSaiSubTribut::nClientDataSetBeforeInsert(TnClientDataSet& dataSet) {
    TVorbDMLctoFisSaiDetalhe::nClientDataSetBeforeInsert(dataSet);
    if (Importacao() || dataSet.IsEmpty()) return;
    // The ST base the document's rows already carry.
    FChaveLcto = dataSet.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt();
    const auto linhas = Nutildb::CloneCDS(dataSet);
    double total = 0;
    for (linhas->First(); !linhas->Eof(); linhas->Next())
        if (linhas->FieldByName(u"CHAVELCTOFISSAI").AsLargeInt() == FChaveLcto)
            total += linhas->FieldByName(u"BASECALCULOSUBTRIBUT").AsFloat();
    FTotalBase = Nutil::RoundValor(total, 2);
}

void TVorbDMLctoFisSaiSubTribut::nClientDataSetBASECALCULOSUBTRIBUTDefIntEnter(TnField& field) {
    TnClientDataSet& cds = nClientDataSet();
    if (!editando(cds) || (!field.IsNull() && field.AsFloat() != 0)) return;
    if (FChaveLcto != cds.FieldByName(u"CHAVELCTOFISSAI").AsLargeInt()) FTotalBase = 0;
    // The accounting value of the document's substitution lines not yet covered by its rows.
    const auto soma = nDMConexao().ExecuteQuery(
        u"select sum(L.VALORCONTABILIMPOSTO) from LCTOFISSAICFOP L join CFOP C on C.CODIGOEMPRESA = "
        u"L.CODIGOEMPRESA and C.CODIGOESTAB = L.CODIGOESTAB and C.CODIGOCFOP = L.CODIGOCFOP where "
        u"L.CODIGOEMPRESA = :pEmpresa and L.CODIGOESTAB = :pEstab and L.CHAVELCTOFISSAI = :pChave and "
        u"C.APURASUBTRIBUT = '1'"_s,
        {cds.FieldByName(u"CODIGOEMPRESA").Value(), cds.FieldByName(u"CODIGOESTAB").Value(),
         cds.FieldByName(u"CHAVELCTOFISSAI").Value()});
    const double total = soma->next() ? soma->value(0).toDouble() : 0;
    field.SetAsFloat(std::max(0.0, Nutil::RoundValor(total - FTotalBase, 2)));
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisSaiSubTribut::SugerirICMSProprio(TnField& field, const QString& colunaLinha) {
    const TnClientDataSet& cds = nClientDataSet();
    if (!editando(cds) || !field.IsNull()) return;
    const QVariant valor = TnDMSQLDataSet::PegarValorCampo(
        u"LCTOFISSAICFOP"_s, u"sum("_s + colunaLinha + u")"_s,
        condicaoLinha(cds) + u" and TIPOIMPOSTO = 1 and "_s +
            Nutil::ValorParaSQL(u"ALIQIMPOSTO"_s, u"="_s, cds.FieldByName(u"ALIQIMPOSTOCFOP").Value()));
    if (!valor.isNull()) field.SetAsFloat(valor.toDouble());
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisSaiSubTribut::nClientDataSetBASECALCICMSPROPDefIntEnter(TnField& field) {
    SugerirICMSProprio(field, u"BASECALCULOIMPOSTO"_s);
}

void TVorbDMLctoFisSaiSubTribut::nClientDataSetVALORICMSPROPDefIntEnter(TnField& field) {
    SugerirICMSProprio(field, u"VALORIMPOSTO"_s);
}

void TVorbDMLctoFisSaiSubTribut::ValidarDado() {
    TVorbDMLctoFisSaiDetalhe::ValidarDado();
    if (Importacao()) return;
    const TnClientDataSet& cds = nClientDataSet();
    const QString chave = cds.FieldByName(u"CHAVELCTOFISSAI").AsString();
    const bool linhaExiste = TnDMSQLDataSet::PegarTemRegistro(
        u"LCTOFISSAICFOP"_s, u"CODIGOCFOP"_s,
        condicaoLinha(cds) + u" and "_s +
            Nutil::ValorParaSQL(u"ALIQIMPOSTO"_s, u"="_s, cds.FieldByName(u"ALIQIMPOSTOCFOP").Value()));
    if (!linhaExiste)
        throw EnField(
            u"CODIGOCFOP"_s,
            u"A Natureza/Alíquota informada não existe ou difere da natureza do lançamento! Chave "
            u"Lançamento: %1 - Natureza: %2"_s.arg(chave, cds.FieldByName(u"CODIGOCFOP").AsString()));
    if (!VerificarApuracaoSubTributaria())
        throw EnField(u"CHAVELCTOFISSAI"_s, SemNaturezaST + u" Chave Lançamento: %1"_s.arg(chave));
}
