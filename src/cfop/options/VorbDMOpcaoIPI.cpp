#include "cfop/options/VorbDMOpcaoIPI.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/ConsultasOpcoes.h"
#include "framework/fiscal/ControleIPI.h"

VORB_REGISTRAR_CLASSE(TVorbDMOpcaoIPI)
VORB_REGISTRAR_ACOES(TVorbDMOpcaoIPI)

namespace {
const QString apuraSim = QStringLiteral("IGUAL( APURAIPI , 1 )");
const QString apuraNao = QStringLiteral("IGUAL( APURAIPI , 0 )");
}  // namespace

void DeclararVorbDMOpcaoIPI(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("OPCAOIPI"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.DATAIPI"))
        .Caption(QStringLiteral("Optante pelo IPI"))
        .CadCons(QStringLiteral("VorbDCOpcaoIPI"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;DATAIPI"))
        .PodeAlterarChave(false)
        .VerificaSelecao(QStringLiteral("CodigoEmpresa;CodigoEstab"));
    d.campoEmpresa();
    d.campoEstab().LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB"));
    d.data(QStringLiteral("DATAIPI"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Data Opção"))
        .Hint(QStringLiteral("Informe a data de início ou término da opção pelo IPI "))
        .Dicionario(QStringLiteral("DICDATA"));
    d.texto(QStringLiteral("APURAIPI"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Optante do IPI"))
        .DefaultExpression(QStringLiteral("'1'"))
        .NomesValores({QStringLiteral("Sim=1"), QStringLiteral("Não=0")})
        .Hint(QStringLiteral("Informe se nesta data a empresa está optando pela apuração do IPI"));
    d.inteiro(QStringLiteral("CODIGOIMPOSTO"))
        .DisplayLabel(QStringLiteral("IPI - Imposto"))
        .TipoControle(TnTipoControle::ntcLink)
        .LinkLookupDataSetNome(QStringLiteral("HaskDCImpostoGrupoFederaisIPI"))
        .LinkLookupKeyFields(QStringLiteral("CODIGOIMPOSTO"))
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.inteiroPequeno(QStringLiteral("VARIACAOIMPOSTO"))
        .DisplayLabel(QStringLiteral("IPI - Variação Imposto"))
        .LinkKeyFields(QStringLiteral("CODIGOIMPOSTO;VARIACAOIMPOSTO"))
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.inteiroPequeno(QStringLiteral("TIPOAPURACAO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Tipo Apuração"))
        .DefaultExpression(QStringLiteral("0"))
        .NomesValores({QStringLiteral("Documento Fiscal=0"),
                       QStringLiteral("Detalhamento de Itens(Produtos e Serviços)=1")})
        .ExpressaoEnabled(QStringLiteral(
            "IGUAL( EXTERNO(\"PEGARESTADOESTAB\" , [ CODIGOEMPRESA , CODIGOESTAB ]) , \"SP\" )"));
    d.inteiroPequeno(QStringLiteral("PERIODOAPUIPI"))
        .DisplayLabel(QStringLiteral("Período de apuração"))
        .DefaultExpression(QStringLiteral("3"))
        .NomesValores(
            {QStringLiteral("Decendial=1"), QStringLiteral("Quinzenal=2"), QStringLiteral("Mensal=3")})
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.inteiroPequeno(QStringLiteral("TIPOESTABELECIMENTO"))
        .DisplayLabel(QStringLiteral("Tipo do Estabelecimento"))
        .Visible(false)
        .DefaultExpression(QStringLiteral("0"))
        .NomesValores(
            {QStringLiteral("Único=0"), QStringLiteral("Centralizado=1"), QStringLiteral("Centralizador=2")})
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoValue(QStringLiteral("IF( IGUAL( APURAIPI , 0 ) , 0 , TIPOESTABELECIMENTO )"))
        .ForcarValor(true);
    d.inteiroPequeno(QStringLiteral("TIPOEMPDIPI"))
        .DisplayLabel(QStringLiteral("Tipo da Empresa na DIPI"))
        .DefaultExpression(QStringLiteral("1"))
        .NomesValores({QStringLiteral("Transformação=1"), QStringLiteral("Beneficiamento=2"),
                       QStringLiteral("Montagem=3"),
                       QStringLiteral("Acondicionamento ou recondicionamento=4"),
                       QStringLiteral("Renovação ou recondicionamento=5"),
                       QStringLiteral("Comerciantes e demais estabelecimentos equiparados=10"),
                       QStringLiteral("Por opção=11"), QStringLiteral("Importador direto=12"),
                       QStringLiteral("Equiparados por força da Lei 7.798/89=13")})
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim);
    d.texto(QStringLiteral("OBSERVOPCAOIPI"), 100).DisplayLabel(QStringLiteral("Observação"));
    d.inteiroPequeno(QStringLiteral("TIPOLIVRO"))
        .DisplayLabel(QStringLiteral("Tipo de Livro IPI"))
        .Visible(false)
        .NomesValores({QStringLiteral("Pelo Total =1"), QStringLiteral("Pelo Detalhamento=2")});
}

namespace {
const RegistroDescricaoModulo descricao("TVorbDMOpcaoIPI", DeclararVorbDMOpcaoIPI);
}  // namespace

TVorbDMOpcaoIPI::TVorbDMOpcaoIPI() = default;
TVorbDMOpcaoIPI::~TVorbDMOpcaoIPI() = default;

void TVorbDMOpcaoIPI::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                       const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("30 Impostos\\10 Federais\\60 IPI"))
        .SetCaption(QStringLiteral("Optante pelo IPI"))
        .SetMenuIndex(10)
        .SetCriarHTTP(true);
}

QString TVorbDMOpcaoIPI::PegarVerificaSelecao() {
    return QStringLiteral("CodigoEmpresa;CodigoEstab");
}

void TVorbDMOpcaoIPI::DataModuleCreate() {
    TVorbDMOpcaoBase::DataModuleCreate();
    FControleImposto = std::make_unique<TnControleImpostoGrupo>(QStringLiteral("1.03"));
    FControleImposto->SetCodigoImposto(QStringLiteral("CODIGOIMPOSTO"));
    FControleImposto->SetVariacaoImposto(QStringLiteral("VARIACAOIMPOSTO"));
    SetAutoInsert(false);
}

void TVorbDMOpcaoIPI::AntesConfigurar(TnFrm* form) {
    TVorbDMOpcaoBase::AntesConfigurar(form);
    nClientDataSet().FieldByName(u"CODIGOIMPOSTO").SetDisplayLabel(QStringLiteral("Imposto"));
    nClientDataSet().FieldByName(u"VARIACAOIMPOSTO").SetDisplayLabel(QStringLiteral("Variação"));
}

void TVorbDMOpcaoIPI::GetValorImposto(QString& valores) const {
    TVorbDMOpcaoBase::GetValorImposto(valores);
    valores +=
        QLatin1Char(';') + textoImposto(QStringLiteral("CODIGOIMPOSTO"), QStringLiteral("VARIACAOIMPOSTO"));
}

void TVorbDMOpcaoIPI::ValidarDado() {
    TVorbDMOpcaoBase::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    const bool primeira = primeiraOpcao();
    const bool insercao = inserindo();
    const TnField& apura = cds.FieldByName(u"APURAIPI");
    const QString flag = apura.AsString();

    if (flag == QLatin1String("1") && !FControleImposto->ValidarImpostoGrupo(cds))
        throw EnField(QStringLiteral("CODIGOIMPOSTO"),
                      QStringLiteral("Imposto (código de recolhimento e variação) incorreto para IPI."));
    if (!insercao && flag != apura.OldValue().toString())
        throw EnField(QStringLiteral("APURAIPI"),
                      QStringLiteral(
                          "Não é possível alterar optante pelo IPI. Se necessário cadastre uma nova opção."));
    if (primeira && flag != QLatin1String("1"))
        throw EnField(
            QStringLiteral("APURAIPI"),
            QStringLiteral("Esta empresa/filial ainda não é optante pelo IPI. É necessário cadastrar o item "
                           "com a opção pelo IPI antes de continuar!"));
    const QDate data = dataDaLinha();
    if (insercao && !primeira && flag == QLatin1String("0")) {
        // The flag of the newest row at or before the new date: closing needs an open option.
        auto cursor = nDMConexao().ExecuteQuery(
            QStringLiteral("select max(DataIPI), ApuraIPI from OPCAOIPI where ") + condicaoEstabDaLinha() +
            QStringLiteral(" and DATAIPI <= ") + Nutil::ValorParaSQL(data, Nutil::SqlLiteralKind::Date) +
            QStringLiteral(" group by ApuraIPI order by 1 desc, 2"));
        if (cursor->next() && cursor->value(1).toString().trimmed() == QLatin1String("0"))
            throw EnField(
                QStringLiteral("DATAIPI"),
                QStringLiteral("Esta empresa/filial não pode optar por não apurar o IPI, pois não existe "
                               "nenhuma opção para apuração do IPI em aberto."));
    }
    if (insercao && flag == QLatin1String("1") && existeOpcaoApuraNoMes(data))
        throw EnField(QStringLiteral("DATAIPI"),
                      QStringLiteral(
                          "Não é permitido inserir dois registros com Apura IPI = SIM dentro do mesmo mês."));
    if (!Supressao() && ValidarDataConvDOS(data)) {
        validarApuracaoPosterior(
            TipoImpostoIPI, QStringLiteral("Existem apurações em períodos posteriores a data informada."));
        validarPeriodoImposto(QStringLiteral("CODIGOIMPOSTO"), QStringLiteral("VARIACAOIMPOSTO"),
                              cds.FieldByName(u"PERIODOAPUIPI").AsInteger());
    }
}

void TVorbDMOpcaoIPI::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TVorbDMOpcaoBase::nClientDataSetBeforeDelete(dataSet);
    validarApuracaoPosterior(
        TipoImpostoIPI,
        QStringLiteral(
            "Não é possível excluir esta opção, pois existem períodos posteriores com apurações."));
}

// The next reading of the IPI option goes to the table.
void TVorbDMOpcaoIPI::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    TVorbDMOpcaoBase::nClientDataSetAfterPost(dataSet);
    ControleIPI().LimparChave();
}

void TVorbDMOpcaoIPI::nClientDataSetAfterDelete(TnClientDataSet& dataSet) {
    TVorbDMOpcaoBase::nClientDataSetAfterDelete(dataSet);
    ControleIPI().LimparChave();
}
