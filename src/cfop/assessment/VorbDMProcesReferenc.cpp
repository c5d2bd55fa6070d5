#include "cfop/assessment/VorbDMProcesReferenc.h"

#include "cfop/assessment/ModuloApuracao.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/dataset/Delta.h"
#include "framework/db/Nutildb.h"
#include "framework/db/SqlLiteral.h"

VORB_REGISTRAR_CLASSE(TVorbDMProcesReferenc)
VORB_REGISTRAR_ACOES(TVorbDMProcesReferenc)
VORB_REGISTRAR_CLASSE(TVorbDCProcesReferenc)
VORB_REGISTRAR_ACOES(TVorbDCProcesReferenc)

namespace {

const QString detalhePisCofins = QStringLiteral("TVorbDMProcesRefProdutoPisCofinsDet");
const QString chaveProcesso = QStringLiteral("CODIGOEMPRESA;NUMPROCREF");
const QString caption = QStringLiteral("Processo Referenciado Judicial/Administrativo");

const QStringList naturezasJudiciais{
    QStringLiteral("Decisão Judicial Transitada em Julgado, a Favor da Pessoa Jurídica=01"),
    QStringLiteral("Decisão Judicial não Transitada em Julgado, a Favor da Pessoa Jurídica=02"),
    QStringLiteral("Decisão Judicial Oriunda de Liminar em Mandado de Segurança=03"),
    QStringLiteral("Decisão Judicial Oriunda de Liminar em Medida Cautelar=04"),
    QStringLiteral("Decisão Judicial Oriunda de Antecipação de Tutela=05"),
    QStringLiteral(
        "Decisão Judicial Vinculada a Depósito Administrativo ou Judicial em Montante Integral=06"),
    QStringLiteral("Medida Judicial em que a Pessoa Jurídica não é o Autor=07"),
    QStringLiteral("Súmula Vinculante Aprovada pelo STF=08"),
    QStringLiteral("Decisão judicial oriunda de liminar em mandado de segurança coletivo=09"),
    QStringLiteral(
        "Decisão judicial não transitada em julgado, a favor da pessoa jurídica - Exigibilidade suspensa "
        "de contribuição=12"),
    QStringLiteral("Decisão judicial oriunda de liminar em mandado de segurança - Exigibilidade suspensa de "
                   "contribuição=13"),
    QStringLiteral("Decisão judicial oriunda de liminar em medida cautelar - Exigibilidade suspensa de "
                   "contribuição=14"),
    QStringLiteral(
        "Decisão judicial oriunda de antecipação de tutela - Exigibilidade suspensa de contribuição=15"),
    QStringLiteral("Decisão judicial vinculada a depósito administrativo ou judicial em montante integral - "
                   "Exigibilidade suspensa de contribuição=16"),
    QStringLiteral("Medida judicial em que a pessoa jurídica não é o autor - Exigibilidade suspensa de "
                   "contribuição=17"),
    QStringLiteral(
        "Decisão judicial oriunda de liminar em mandado de segurança coletivo - Exigibilidade suspensa "
        "de contribuição=19")};
const QStringList naturezasAdministrativas{QStringLiteral("Processo Administrativo de Consulta=01"),
                                           QStringLiteral("Despacho Decisório=02"),
                                           QStringLiteral("Ato Declaratório Executivo=03"),
                                           QStringLiteral("Ato Declaratório Interpretativo=04"),
                                           QStringLiteral("Decisão Administrativa de DRJ ou do CARF=05"),
                                           QStringLiteral("Auto de Infração=06")};
const QString naturezaOutros = QStringLiteral("Outros=99");

// The natures of a suspended contribution, which the declared value list lacks.
bool naturezaSuspensa(const QString& natureza) {
    static const QStringList suspensas{QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),
                                       QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"),
                                       QStringLiteral("19")};
    return suspensas.contains(natureza.trimmed());
}

void declararProcesReferenc(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("PROCESREFERENC"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.NUMPROCREF"))
        .Caption(caption)
        .TipoForm(TnTipoForm::ntfCadPage)
        .CadCons(QStringLiteral("VorbDCProcesReferenc"))
        .PodeAlterarChave(false)
        .VerificaSelecao(QStringLiteral("CODIGOEMPRESA"))
        .Detalhe(detalhePisCofins, chaveProcesso, chaveProcesso);
    d.campoEmpresa();
    d.texto(QStringLiteral("NUMPROCREF"), 20).Required(true).DisplayLabel(QStringLiteral("Numero Processo"));
    d.inteiroPequeno(QStringLiteral("INDPROCREF"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Indicador Origem"))
        .DefaultExpression(QStringLiteral("9"))
        .NomesValores({QStringLiteral("SEFAZ=0"), QStringLiteral("Justiça Federal=1"),
                       QStringLiteral("Justiça Estadual=2"),
                       QStringLiteral("Secretaria da Receita Federal do Brasil=3"),
                       QStringLiteral("Ação Judicial=4"), QStringLiteral("Processo Administrativo=5"),
                       QStringLiteral("Outros=9")})
        .OnChange(QStringLiteral("nClientDataSetINDPROCREFChange"));
    for (const auto& [nome, rotulo] : {std::pair{"DATAINICIAL", "Data Inicial"}, {"DATAFINAL", "Data Final"}})
        d.data(QString::fromLatin1(nome))
            .DisplayLabel(QString::fromUtf8(rotulo))
            .Dicionario(QStringLiteral("DICDATA"))
            .ExpressaoEnabled(QStringLiteral("NOT(IN( INDPROCREF , [4, 5] ))"));
    d.texto(QStringLiteral("SECJUDPROCREF"), 50)
        .DisplayLabel(QStringLiteral("Seção"))
        .ExpressaoEnabled(QStringLiteral("IN( INDPROCREF , [1, 4, 5] )"));
    d.caractere(QStringLiteral("VARAJUDPROCREF"), 2)
        .DisplayLabel(QStringLiteral("Vara"))
        .ExpressaoEnabled(QStringLiteral("IN( INDPROCREF , [1, 4, 5] )"));
    QStringList declaradas = naturezasJudiciais.mid(0, 9);
    declaradas << naturezaOutros;
    d.caractere(QStringLiteral("NATURACAOPROCREF"), 2)
        .Required(true)
        .DisplayLabel(QStringLiteral("Natureza Ação"))
        .DefaultExpression(QStringLiteral("'99'"))
        .NomesValores(declaradas)
        .ExpressaoEnabled(QStringLiteral("IN( INDPROCREF , [1, 3, 4, 5] )"))
        .ExpressaoRequired(QStringLiteral("IN( INDPROCREF , [1, 3, 4, 5] )"));
    d.texto(QStringLiteral("DESCRJUDPROCREF"), 100)
        .DisplayLabel(QStringLiteral("Descrição Resumida"))
        .ExpressaoEnabled(QStringLiteral("IN( INDPROCREF , [1, 4, 5] )"));
    d.data(QStringLiteral("DATASENTDESPPROCREF"))
        .DisplayLabel(QStringLiteral("Data Sentença/Despacho"))
        .Dicionario(QStringLiteral("DICDATA"));
}

const RegistroDescricaoModulo cadastro("TVorbDMProcesReferenc", declararProcesReferenc);
const RegistroDescricaoModulo consulta("TVorbDCProcesReferenc", [](DescricaoModulo& d) {
    declararProcesReferenc(d);
    d.TipoForm(TnTipoForm::ntfConGrid).CadCons(QStringLiteral("VorbDMProcesReferenc"));
    d.OrdemCaption(QStringLiteral("Proc. Referenciado"));
    // The consultation shows the validity as stored, with no screen rule.
    for (const char* nome : {"DATAINICIAL", "DATAFINAL"})
        d.campo(QString::fromLatin1(nome)).Required(true).ExpressaoEnabled(QString());
    for (const char* nome : {"SECJUDPROCREF", "VARAJUDPROCREF", "DESCRJUDPROCREF"})
        d.campo(QString::fromLatin1(nome)).ExpressaoEnabled(QString());
    d.campo(QStringLiteral("NATURACAOPROCREF")).ExpressaoEnabled(QString()).ExpressaoRequired(QString());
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
    RegistrarHandler(QStringLiteral("nClientDataSetINDPROCREFChange"),
                     &TVorbDMProcesReferenc::nClientDataSetINDPROCREFChange);
}

void TVorbDMProcesReferenc::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::assessment::preencherSelecao(dataSet, QStringLiteral("CODIGOEMPRESA"));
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
        natureza.SetAsString(QStringLiteral("99"));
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
        throw EnField(QStringLiteral("DATAINICIAL"),
                      QStringLiteral("Data Final não pode ser menor que a Data Inicial"));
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
        QStringLiteral("DELETE FROM PROCESREFPRODUTOPISCOFINS WHERE CODIGOEMPRESA = %1 AND NUMPROCREF = %2")
            .arg(Nutil::ValorParaSQL(empresa), Nutil::ValorParaSQL(numero.toString())));
}

void TVorbDMProcesReferenc::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::assessment::criarAcao(lista, onExecute, modulos, classe,
                                {.categoria = QStringLiteral("10 Cadastros\\130 -SPED"),
                                 .caption = caption,
                                 .ordem = 110,
                                 .web = true,
                                 .separador = true});
}

void TVorbDCProcesReferenc::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::assessment::criarAcao(lista, onExecute, modulos, classe,
                                {.categoria = QStringLiteral("01 Cadastros\\35 -SPED"),
                                 .caption = caption,
                                 .ordem = 30,
                                 .menu = false,
                                 .direito = false});
}
