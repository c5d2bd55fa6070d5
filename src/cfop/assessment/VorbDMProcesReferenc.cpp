#include "cfop/assessment/VorbDMProcesReferenc.h"

#include "cfop/assessment/ModuloApuracao.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/dataset/Delta.h"
#include "framework/db/Nutildb.h"
#include "framework/db/SqlLiteral.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMProcesReferenc)
VORB_REGISTRAR_ACOES(TVorbDMProcesReferenc)
VORB_REGISTRAR_CLASSE(TVorbDCProcesReferenc)
VORB_REGISTRAR_ACOES(TVorbDCProcesReferenc)

namespace {

const QString detalhePisCofins = u"TVorbDMProcesRefProdutoPisCofinsDet"_s;
const QString chaveProcesso = u"CODIGOEMPRESA;NUMPROCREF"_s;
const QString caption = u"Processo Referenciado Judicial/Administrativo"_s;

const QStringList naturezasJudiciais{
    u"Decisão Judicial Transitada em Julgado, a Favor da Pessoa Jurídica=01"_s,
    u"Decisão Judicial não Transitada em Julgado, a Favor da Pessoa Jurídica=02"_s,
    u"Decisão Judicial Oriunda de Liminar em Mandado de Segurança=03"_s,
    u"Decisão Judicial Oriunda de Liminar em Medida Cautelar=04"_s,
    u"Decisão Judicial Oriunda de Antecipação de Tutela=05"_s,
    u"Decisão Judicial Vinculada a Depósito Administrativo ou Judicial em Montante Integral=06"_s,
    u"Medida Judicial em que a Pessoa Jurídica não é o Autor=07"_s,
    u"Súmula Vinculante Aprovada pelo STF=08"_s,
    u"Decisão judicial oriunda de liminar em mandado de segurança coletivo=09"_s,
    u"Decisão judicial não transitada em julgado, a favor da pessoa jurídica - Exigibilidade suspensa "
    "de contribuição=12"_s,
    u"Decisão judicial oriunda de liminar em mandado de segurança - Exigibilidade suspensa de "
    "contribuição=13"_s,
    u"Decisão judicial oriunda de liminar em medida cautelar - Exigibilidade suspensa de "
    "contribuição=14"_s,
    u"Decisão judicial oriunda de antecipação de tutela - Exigibilidade suspensa de contribuição=15"_s,
    u"Decisão judicial vinculada a depósito administrativo ou judicial em montante integral - "
    "Exigibilidade suspensa de contribuição=16"_s,
    u"Medida judicial em que a pessoa jurídica não é o autor - Exigibilidade suspensa de "
    "contribuição=17"_s,
    u"Decisão judicial oriunda de liminar em mandado de segurança coletivo - Exigibilidade suspensa "
    "de contribuição=19"_s};
const QStringList naturezasAdministrativas{u"Processo Administrativo de Consulta=01"_s,
                                           u"Despacho Decisório=02"_s,
                                           u"Ato Declaratório Executivo=03"_s,
                                           u"Ato Declaratório Interpretativo=04"_s,
                                           u"Decisão Administrativa de DRJ ou do CARF=05"_s,
                                           u"Auto de Infração=06"_s};
const QString naturezaOutros = u"Outros=99"_s;

// The natures of a suspended contribution, which the declared value list lacks.
bool naturezaSuspensa(const QString& natureza) {
    static const QStringList suspensas{u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"16"_s, u"17"_s, u"19"_s};
    return suspensas.contains(natureza.trimmed());
}

void declararProcesReferenc(DescricaoModulo& d) {
    d.Tabela(u"PROCESREFERENC"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.NUMPROCREF"_s)
        .Caption(caption)
        .TipoForm(TnTipoForm::ntfCadPage)
        .CadCons(u"VorbDCProcesReferenc"_s)
        .PodeAlterarChave(false)
        .VerificaSelecao(u"CODIGOEMPRESA"_s)
        .Detalhe(detalhePisCofins, chaveProcesso, chaveProcesso);
    d.campoEmpresa();
    d.texto(u"NUMPROCREF"_s, 20).Required(true).DisplayLabel(u"Numero Processo"_s);
    d.inteiroPequeno(u"INDPROCREF"_s)
        .Required(true)
        .DisplayLabel(u"Indicador Origem"_s)
        .DefaultExpression(u"9"_s)
        .NomesValores({u"SEFAZ=0"_s, u"Justiça Federal=1"_s, u"Justiça Estadual=2"_s,
                       u"Secretaria da Receita Federal do Brasil=3"_s, u"Ação Judicial=4"_s,
                       u"Processo Administrativo=5"_s, u"Outros=9"_s})
        .OnChange(u"nClientDataSetINDPROCREFChange"_s);
    for (const auto& [nome, rotulo] : {std::pair{"DATAINICIAL", "Data Inicial"}, {"DATAFINAL", "Data Final"}})
        d.data(QString::fromLatin1(nome))
            .DisplayLabel(QString::fromUtf8(rotulo))
            .Dicionario(u"DICDATA"_s)
            .ExpressaoEnabled(u"NOT(IN( INDPROCREF , [4, 5] ))"_s);
    d.texto(u"SECJUDPROCREF"_s, 50)
        .DisplayLabel(u"Seção"_s)
        .ExpressaoEnabled(u"IN( INDPROCREF , [1, 4, 5] )"_s);
    d.caractere(u"VARAJUDPROCREF"_s, 2)
        .DisplayLabel(u"Vara"_s)
        .ExpressaoEnabled(u"IN( INDPROCREF , [1, 4, 5] )"_s);
    QStringList declaradas = naturezasJudiciais.mid(0, 9);
    declaradas << naturezaOutros;
    d.caractere(u"NATURACAOPROCREF"_s, 2)
        .Required(true)
        .DisplayLabel(u"Natureza Ação"_s)
        .DefaultExpression(u"'99'"_s)
        .NomesValores(declaradas)
        .ExpressaoEnabled(u"IN( INDPROCREF , [1, 3, 4, 5] )"_s)
        .ExpressaoRequired(u"IN( INDPROCREF , [1, 3, 4, 5] )"_s);
    d.texto(u"DESCRJUDPROCREF"_s, 100)
        .DisplayLabel(u"Descrição Resumida"_s)
        .ExpressaoEnabled(u"IN( INDPROCREF , [1, 4, 5] )"_s);
    d.data(u"DATASENTDESPPROCREF"_s).DisplayLabel(u"Data Sentença/Despacho"_s).Dicionario(u"DICDATA"_s);
}

const RegistroDescricaoModulo cadastro("TVorbDMProcesReferenc", declararProcesReferenc);
const RegistroDescricaoModulo consulta("TVorbDCProcesReferenc", [](DescricaoModulo& d) {
    declararProcesReferenc(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(u"VorbDMProcesReferenc"_s);
    d.OrdemCaption(u"Proc. Referenciado"_s);
    // The consultation shows the validity as stored, with no screen rule.
    for (const char* nome : {"DATAINICIAL", "DATAFINAL"})
        d.campo(QString::fromLatin1(nome)).Required(true).ExpressaoEnabled(QString());
    for (const char* nome : {"SECJUDPROCREF", "VARAJUDPROCREF", "DESCRJUDPROCREF"})
        d.campo(QString::fromLatin1(nome)).ExpressaoEnabled(QString());
    d.campo(u"NATURACAOPROCREF"_s).ExpressaoEnabled(QString()).ExpressaoRequired(QString());
});

}  // namespace

QStringList TVorbDMProcesReferenc::NaturezasDaOrigem(int origem) {
    QStringList naturezas;
    if (origem == 1 || origem == 4) naturezas = naturezasJudiciais;
    if (origem == 3 || origem == 5) naturezas = naturezasAdministrativas;
    naturezas << naturezaOutros;
    return naturezas;
}

void TVorbDMProcesReferenc::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    RegistrarHandler(u"nClientDataSetINDPROCREFChange"_s,
                     &TVorbDMProcesReferenc::nClientDataSetINDPROCREFChange);
}

void TVorbDMProcesReferenc::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::assessment::preencherSelecao(dataSet, u"CODIGOEMPRESA"_s);
}

// The PIS/COFINS configuration of the decision, when its module is present.
void TVorbDMProcesReferenc::DepoisConfigurar(TnFrm* form) {
    TnDMClientDataSet::DepoisConfigurar(form);
    CriarDetalhe(detalhePisCofins);
    SetAutoInsert(false);
}

void TVorbDMProcesReferenc::MontarComboBoxNat() {
    TnField& natureza = nClientDataSet().FieldByName(u"NATURACAOPROCREF");
    if (natureza.Definicao())
        natureza.Definicao()->SetNomesValores(
            NaturezasDaOrigem(nClientDataSet().FieldByName(u"INDPROCREF").AsInteger()));
}

void TVorbDMProcesReferenc::ConfigurarCampo(const TnSender& sender) {
    TnDMClientDataSet::ConfigurarCampo(sender);
    if (sender.Inclui(u"INDPROCREF")) MontarComboBoxNat();
}

// A judicial or federal-revenue origin asks the user to choose the nature; the others are "99".
void TVorbDMProcesReferenc::ConfigurarAutoValor(const TnSender& sender) {
    TnDMClientDataSet::ConfigurarAutoValor(sender);
    TnClientDataSet& cds = nClientDataSet();
    if (!sender.Inclui(u"INDPROCREF") || !(cds.State() == dsEdit || cds.State() == dsInsert)) return;
    const int origem = cds.FieldByName(u"INDPROCREF").AsInteger();
    TnField& natureza = cds.FieldByName(u"NATURACAOPROCREF");
    if (origem == 1 || origem == 3)
        natureza.Clear();
    else
        natureza.SetAsString(u"99"_s);
}

void TVorbDMProcesReferenc::nClientDataSetINDPROCREFChange(TnField& field) {
    ChecarConfigurarCampo(field);
    ChecarConfigurarAutoValor(field);
}

void TVorbDMProcesReferenc::ValidarDado() {
    const TnClientDataSet& cds = nClientDataSet();
    // The web screen offers the suspended-contribution natures that the declared list lacks.
    if (!(Nutil::EhCloud() && naturezaSuspensa(cds.FieldByName(u"NATURACAOPROCREF").AsString())))
        TnDMClientDataSet::ValidarDado();
    const TnField& inicial = cds.FieldByName(u"DATAINICIAL");
    const TnField& final = cds.FieldByName(u"DATAFINAL");
    // An empty date counts as the earliest.
    const QDate dataInicial = inicial.IsNull() ? QDate() : inicial.AsDate();
    const QDate dataFinal = final.IsNull() ? QDate() : final.AsDate();
    if (dataInicial.isValid() && (!dataFinal.isValid() || dataInicial > dataFinal))
        throw EnField(u"DATAINICIAL"_s, u"Data Final não pode ser menor que a Data Inicial"_s);
}

// In the cloud edition the decision's PIS/COFINS rows go with the process, in the same store;
// on the desktop the detail page removes them.
void TVorbDMProcesReferenc::nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender,
                                                               TnClientDataSet& sourceDS, TnDelta& deltaDS,
                                                               TUpdateKind updateKind, bool& applied) {
    TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(sender, sourceDS, deltaDS, updateKind, applied);
    if (updateKind != ukDelete || !Nutil::EhCloud()) return;
    const QVariant empresa = PegarValorDelta(deltaDS, u"CODIGOEMPRESA");
    const QVariant numero = PegarValorDelta(deltaDS, u"NUMPROCREF");
    if (empresa.isNull() || numero.toString().isEmpty()) return;
    Nutildb::ExecutarSQLDireto(
        u"DELETE FROM PROCESREFPRODUTOPISCOFINS WHERE CODIGOEMPRESA = %1 AND NUMPROCREF = %2"_s.arg(
            Nutil::ValorParaSQL(empresa), Nutil::ValorParaSQL(numero.toString())));
}

void TVorbDMProcesReferenc::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::assessment::criarAcao(lista, onExecute, modulos, classe,
                                {.categoria = u"10 Cadastros\\130 -SPED"_s,
                                 .caption = caption,
                                 .ordem = 110,
                                 .web = true,
                                 .separador = true});
}

void TVorbDCProcesReferenc::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::assessment::criarAcao(lista, onExecute, modulos, classe,
                                {.categoria = u"01 Cadastros\\35 -SPED"_s,
                                 .caption = caption,
                                 .ordem = 30,
                                 .menu = false,
                                 .direito = false});
}
