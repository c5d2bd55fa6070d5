#include "cfop/options/VorbDMOpcaoISSQN.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/DateText.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/ConsultasOpcoes.h"
#include "framework/fiscal/ControleISSQN.h"

VORB_REGISTRAR_CLASSE(TVorbDMOpcaoISSQN)
VORB_REGISTRAR_ACOES(TVorbDMOpcaoISSQN)

namespace {

const QString apuraSim = QStringLiteral("IGUAL(APURAISSQN, 1)");
const QString apuraNao = QStringLiteral("IGUAL(APURAISSQN, 0)");
const QString estimativaSim = QStringLiteral("AND([ IGUAL(APURAISSQN, 1) , IGUAL(REGIMEESTIMAFIXA, 1) ])");
const QString estimativaNao = QStringLiteral("OR([ IGUAL(APURAISSQN, 0) , IGUAL(REGIMEESTIMAFIXA, 0) ])");
const QString retidaSeparada = QStringLiteral("AND([ IGUAL(APURAISSQN, 1) , IGUAL(ENTRADARETIDA, 2) ])");
const QString retidaUnificada = QStringLiteral("OR([ IGUAL(APURAISSQN, 0) , IGUAL(ENTRADARETIDA, 1) ])");
const QStringList simNao{QStringLiteral("Sim=1"), QStringLiteral("Não=0")};
const QString camposRegra[] = {QStringLiteral("REGRAQTDEFUNC"), QStringLiteral("REGRATOTALFOLHAFUNC")};

void declarar(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("OPCAOISSQN"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.DATAISSQN"))
        .Caption(QStringLiteral("Optante pelo ISSQN"))
        .CadCons(QStringLiteral("VorbDCOpcaoISSQN"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;DATAISSQN"))
        .PodeAlterarChave(false)
        .VerificaSelecao(QStringLiteral("CodigoEmpresa;CodigoEstab"));
    d.inteiroPequeno(QStringLiteral("CODIGOEMPRESA"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Empresa"))
        .Dicionario(QStringLiteral("CODIGOEMPRESA"));
    d.inteiroPequeno(QStringLiteral("CODIGOESTAB"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Filial"))
        .Dicionario(QStringLiteral("CODIGOESTAB"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB"));
    d.data(QStringLiteral("DATAISSQN"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Data da opção"))
        .Hint(QStringLiteral("Informe a data de início ou término da opção pelo ISSQN."))
        .Dicionario(QStringLiteral("DICDATA"));
    d.caractere(QStringLiteral("APURAISSQN"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Apura ISSQN"))
        .DefaultExpression(QStringLiteral("'1'"))
        .NomesValores(simNao)
        .DefOnChange(QStringLiteral("nClientDataSetAPURAISSQNDefIntChange"));
    // The tax codes: the own one is required while the option is open, the others optional.
    const struct {
        const char* codigo;
        const char* variacao;
        const char* rotuloCodigo;
        const char* rotuloVariacao;
        bool obrigatorio;
    } impostos[] = {
        {"CODIGOIMPOSTO", "VARIACAOIMPOSTO", "ISSQN - Imposto", "ISSQN - Variação Imposto", true},
        {"CODIGOIMPOSTOUNIPROF", "VARIACAOIMPOSTOUNIPROF", "Imposto Uni-Profissional",
         "Uni-Profissional - Variação Imposto", false},
    };
    for (const auto& imposto : impostos) {
        auto& codigo = d.inteiro(QString::fromLatin1(imposto.codigo))
                           .DisplayLabel(QString::fromUtf8(imposto.rotuloCodigo))
                           .ExpressaoEnabled(apuraSim)
                           .ExpressaoClear(apuraNao);
        auto& variacao = d.inteiroPequeno(QString::fromLatin1(imposto.variacao))
                             .DisplayLabel(QString::fromUtf8(imposto.rotuloVariacao))
                             .LinkKeyFields(QString::fromLatin1(imposto.codigo) + QLatin1Char(';') +
                                            QString::fromLatin1(imposto.variacao))
                             .ExpressaoEnabled(apuraSim)
                             .ExpressaoClear(apuraNao);
        if (imposto.obrigatorio) {
            codigo.ExpressaoRequired(apuraSim);
            variacao.ExpressaoRequired(apuraSim);
        }
    }
    d.inteiroPequeno(QStringLiteral("PERIODOAPUISSQN"))
        .DisplayLabel(QStringLiteral("Período de apuração"))
        .DefaultExpression(QStringLiteral("3"))
        .NomesValores(
            {QStringLiteral("Decendial=1"), QStringLiteral("Quinzenal=2"), QStringLiteral("Mensal=3")})
        .ConstraintErrorMessage(QStringLiteral("Valor inválido para Período de apuração!"))
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.decimal(QStringLiteral("ALIQISSQN"), 18, 2)
        .DisplayLabel(QStringLiteral("Alíquota ISSQN"))
        .DefaultExpression(QStringLiteral("0"))
        .MinValue(0)
        .MaxValue(100)
        .DisplayFormat(QStringLiteral("0.00"))
        .Hint(QStringLiteral("Informe a alíquota de ISSQN, este valor é sugerido nas entradas e saídas"))
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.caractere(QStringLiteral("REGIMEESTIMAFIXA"), 1)
        .DisplayLabel(QStringLiteral("Regime de estimativa fixa"))
        .DefaultExpression(QStringLiteral("'0'"))
        .NomesValores(simNao)
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.decimal(QStringLiteral("VALORREGIMEESTIMAFIXA"), 18, 2)
        .DisplayLabel(QStringLiteral("Valor Regime Estimativa Fixa"))
        .DisplayFormat(QStringLiteral("#,##0.00"))
        .ExpressaoEnabled(estimativaSim)
        .ExpressaoRequired(estimativaSim)
        .ExpressaoClear(estimativaNao);
    d.inteiroPequeno(QStringLiteral("CODIGOMOEDA"))
        .DisplayLabel(QStringLiteral("Moeda/Indexador Estimativa Fixa"))
        .ExpressaoEnabled(estimativaSim)
        .ExpressaoClear(estimativaNao);
    d.inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .DisplayLabel(QStringLiteral("Tabela contábil Estimativa Fixa"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOTABCTBFIS"))
        .ExpressaoEnabled(estimativaSim)
        .ExpressaoClear(estimativaNao);
    d.caractere(QStringLiteral("DETALHARNF"), 1)
        .DisplayLabel(QStringLiteral("Detalhar itens da NF"))
        .DefaultExpression(QStringLiteral("'0'"))
        .NomesValores(simNao)
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.caractere(QStringLiteral("CONTROLARECEBIMENTO"), 1)
        .Required(true)
        .DisplayLabel(QStringLiteral("Controla Recebimento ISS"))
        .DefaultExpression(QStringLiteral("'0'"))
        .Dicionario(QStringLiteral("DICSIMNAO"));
    d.texto(QStringLiteral("OBSERVOPCAOISSQN"), 100).DisplayLabel(QStringLiteral("Observação"));
    d.inteiroPequeno(QStringLiteral("ENTRADARETIDA"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Apuração Entrada Retida"))
        .GrupoNome(QStringLiteral("Entrada Retida"))
        .NomesValores({QStringLiteral("Unificada=1"), QStringLiteral("Separada=2")});
    d.inteiro(QStringLiteral("CODIGOIMPOSTOENTRET"))
        .GrupoNome(QStringLiteral("Entrada Retida"))
        .ExpressaoEnabled(retidaSeparada)
        .ExpressaoRequired(retidaSeparada)
        .ExpressaoClear(retidaUnificada);
    d.inteiroPequeno(QStringLiteral("VARIACAOIMPOSTOENTRET"))
        .GrupoNome(QStringLiteral("Entrada Retida"))
        .LinkKeyFields(QStringLiteral("CODIGOIMPOSTOENTRET;VARIACAOIMPOSTOENTRET"))
        .ExpressaoEnabled(retidaSeparada)
        .ExpressaoRequired(retidaSeparada)
        .ExpressaoClear(retidaUnificada);
    d.texto(QStringLiteral("REGRAQTDEFUNC"), 100)
        .DisplayLabel(QStringLiteral("Quant. Trabalhadores na Atividade"))
        .GrupoNome(QStringLiteral("Regras"))
        .Hint(QStringLiteral(
            "Informe a regra para gerar a quantidade de trabalhadores na atividade automático na "
            "apuração"))
        .ExpressaoEnabled(apuraSim)
        .ExpressaoClear(apuraNao);
    d.texto(QStringLiteral("REGRATOTALFOLHAFUNC"), 100)
        .DisplayLabel(QStringLiteral("Total Folha de Salário"))
        .GrupoNome(QStringLiteral("Regras"))
        .Hint(
            QStringLiteral("Informe a regra para gerar o total da folha de salários automático na apuração"))
        .ExpressaoEnabled(apuraSim)
        .ExpressaoClear(apuraNao);
}

const RegistroDescricaoModulo descricao("TVorbDMOpcaoISSQN", declarar);

}  // namespace

TVorbDMOpcaoISSQN::TVorbDMOpcaoISSQN() = default;
TVorbDMOpcaoISSQN::~TVorbDMOpcaoISSQN() = default;

void TVorbDMOpcaoISSQN::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                         const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(QStringLiteral("30 Impostos\\30 Municipais"))
        .SetCaption(QStringLiteral("Optante pelo ISSQN"))
        .SetMenuIndex(10)
        .SetCriarHTTP(true);
}

QString TVorbDMOpcaoISSQN::PegarVerificaSelecao() {
    return QStringLiteral("CodigoEmpresa;CodigoEstab");
}

void TVorbDMOpcaoISSQN::DataModuleCreate() {
    TVorbDMOpcaoBase::DataModuleCreate();
    const QString grupoISSQN = QStringLiteral("3");
    FControleImposto = std::make_unique<TnControleImpostoGrupo>(grupoISSQN);
    FControleImpostoUniProf = std::make_unique<TnControleImpostoGrupo>(grupoISSQN);
    FControleImpostoEntRetida = std::make_unique<TnControleImpostoGrupo>(grupoISSQN);
    FControleImposto->SetCodigoImposto(QStringLiteral("CODIGOIMPOSTO"));
    FControleImposto->SetVariacaoImposto(QStringLiteral("VARIACAOIMPOSTO"));
    FControleImpostoUniProf->SetCodigoImposto(QStringLiteral("CODIGOIMPOSTOUNIPROF"));
    FControleImpostoUniProf->SetVariacaoImposto(QStringLiteral("VARIACAOIMPOSTOUNIPROF"));
    FControleImpostoEntRetida->SetCodigoImposto(QStringLiteral("CODIGOIMPOSTOENTRET"));
    FControleImpostoEntRetida->SetVariacaoImposto(QStringLiteral("VARIACAOIMPOSTOENTRET"));
    SetAutoInsert(false);
    RegistrarHandler(QStringLiteral("nClientDataSetAPURAISSQNDefIntChange"),
                     &TVorbDMOpcaoISSQN::nClientDataSetAPURAISSQNDefIntChange);
}

void TVorbDMOpcaoISSQN::AntesConfigurar(TnFrm* form) {
    TVorbDMOpcaoBase::AntesConfigurar(form);
    TnClientDataSet& cds = nClientDataSet();
    cds.FieldByName(u"CODIGOIMPOSTO").SetDisplayLabel(QStringLiteral("Imposto"));
    cds.FieldByName(u"VARIACAOIMPOSTO").SetDisplayLabel(QStringLiteral("Variação"));
    // In the cloud edition the payroll rules are picked from the dictionary of rule terms.
    if (Nutil::EhCloud()) {
        for (const QString& campo : camposRegra) {
            const auto& definicao = cds.FieldByName(campo).Definicao();
            if (!definicao) continue;
            definicao->SetTipoControle(TnTipoControle::ntcLink)
                .SetLinkLookupDataSetNome(QStringLiteral("VorbDCDicRegraMontarFormulaDribArq"))
                .SetLinkKeyFields(campo)
                .SetLinkLookupKeyFields(QStringLiteral("DICIONARIO"));
        }
    }
}

void TVorbDMOpcaoISSQN::DepoisConfigurar(TnFrm* form) {
    TVorbDMOpcaoBase::DepoisConfigurar(form);
    if (!Nutil::EhCloud()) return;
    // The web front end picks the codes from the municipal taxes of the tax register.
    for (const TnControleImpostoGrupo* controle :
         {FControleImposto.get(), FControleImpostoUniProf.get(), FControleImpostoEntRetida.get()})
        for (const QString& campo : {controle->CampoCodigo(), controle->CampoVariacao()}) {
            const auto& definicao = nClientDataSet().FieldByName(campo).Definicao();
            if (definicao) definicao->SetLinkLookupDataSetNome(QStringLiteral("HaskDCImpostoGrupoMunicipal"));
        }
}

void TVorbDMOpcaoISSQN::nClientDataSetAfterOpen(TnClientDataSet& dataSet) {
    TVorbDMOpcaoBase::nClientDataSetAfterOpen(dataSet);
    dataSet.FieldByName(u"CODIGOIMPOSTO").SetDisplayLabel(QStringLiteral("Código Recolhimento"));
}

void TVorbDMOpcaoISSQN::GetValorImposto(QString& valores) const {
    TVorbDMOpcaoBase::GetValorImposto(valores);
    for (const TnControleImpostoGrupo* controle :
         {FControleImposto.get(), FControleImpostoUniProf.get(), FControleImpostoEntRetida.get()})
        valores += QLatin1Char(';') + textoImposto(controle->CampoCodigo(), controle->CampoVariacao());
}

// The payroll rules are formulas of terms: blanks typed between them are not kept.
void TVorbDMOpcaoISSQN::ConfigurarAutoValor(const TnSender& sender) {
    TVorbDMOpcaoBase::ConfigurarAutoValor(sender);
    if (!sender.EhDataSet()) return;
    TnClientDataSet& cds = nClientDataSet();
    if (cds.State() != dsInsert && cds.State() != dsEdit) return;
    for (const QString& campo : camposRegra) {
        TnField& regra = cds.FieldByName(campo);
        if (regra.IsNull()) continue;
        QString texto = regra.AsString();
        texto.remove(QLatin1Char(' '));
        if (texto != regra.AsString()) regra.SetAsString(texto);
    }
}

// The rules are cleaned once more before the row is stored, whatever was typed after the insert.
void TVorbDMOpcaoISSQN::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TVorbDMOpcaoBase::nClientDataSetBeforePost(dataSet);
    ChecarConfigurarAutoValor(TnSender(dataSet));
}

void TVorbDMOpcaoISSQN::nClientDataSetAPURAISSQNDefIntChange(TnField& field) {
    if (nClientDataSet().State() != dsEdit) return;
    const QVariant armazenado = field.OldValue();
    if (field.AsString() == armazenado.toString()) return;
    field.SetValue(armazenado);
    throw EnField(
        QStringLiteral("APURAISSQN"),
        QStringLiteral("Não é possível alterar optante pelo ISSQN! Se necessário cadastre uma nova opção."));
}

bool TVorbDMOpcaoISSQN::EhExcecaoJoinville() const {
    const TnClientDataSet& cds = nClientDataSet();
    if (cds.FieldByName(u"ENTRADARETIDA").AsInteger() != 2 ||
        cds.FieldByName(u"PERIODOAPUISSQN").AsInteger() != 2)
        return false;
    auto cursor = nDMConexao().ExecuteQuery(
        QStringLiteral(
            "select M.CODIGORAIS from ESTAB E join MUNICIPIO M on M.SIGLAESTADO = E.SIGLAESTADO and "
            "M.CODIGOMUNIC = E.CODIGOMUNIC where E.CODIGOEMPRESA = :pEmpresa and E.CODIGOESTAB = :pEstab"),
        {empresaDaLinha(), estabDaLinha()});
    return cursor->next() && cursor->value(0).toInt() == CodigoRaisJoinville;
}

void TVorbDMOpcaoISSQN::ValidarDado() {
    TVorbDMOpcaoBase::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    const bool primeira = primeiraOpcao();
    const bool insercao = inserindo();
    const TnField& apura = cds.FieldByName(u"APURAISSQN");
    const QString flag = apura.AsString();
    const QString incorreto = QStringLiteral("Imposto (código de recolhimento e variação) incorreto para ");

    if (flag == QLatin1String("1") && !FControleImposto->ValidarImpostoGrupo(cds))
        throw EnField(QStringLiteral("CODIGOIMPOSTO"), incorreto + QStringLiteral("ISSQN!"));
    if (FControleImpostoUniProf->Preenchido(cds) && !FControleImpostoUniProf->ValidarImpostoGrupo(cds))
        throw EnField(QStringLiteral("CODIGOIMPOSTOUNIPROF"),
                      incorreto + QStringLiteral("Uni-Profissional!"));
    if (FControleImpostoEntRetida->Preenchido(cds) && !FControleImpostoEntRetida->ValidarImpostoGrupo(cds))
        throw EnField(QStringLiteral("CODIGOIMPOSTOENTRET"), incorreto + QStringLiteral("entrada retida!"));
    if (cds.State() == dsEdit && flag != apura.OldValue().toString())
        throw EnField(QStringLiteral("APURAISSQN"),
                      QStringLiteral("Não é possível alterar optante pelo ISSQN! Se "
                                     "necessário cadastre uma nova opção."));
    if (primeira && flag == QLatin1String("0"))
        throw EnField(
            QStringLiteral("APURAISSQN"),
            QStringLiteral("Esta empresa ainda não é optante pelo ISSQN. É necessário cadastrar o item com a "
                           "opção pelo ISSQN antes de continuar!"));
    const QDate data = dataDaLinha();
    if (insercao && !primeira && flag == QLatin1String("1") && existeOpcaoApuraNoMes(data))
        throw EnField(QStringLiteral("APURAISSQN"),
                      QStringLiteral("Já existe um registro optante pelo ISSQN no mês da data da opção."));
    if (insercao && flag == QLatin1String("0")) {
        // Only the newest row decides whether a closing row may follow.
        auto cursor =
            nDMConexao().ExecuteQuery(QStringLiteral("select DATAISSQN, APURAISSQN from OPCAOISSQN where ") +
                                      condicaoEstabDaLinha() + QStringLiteral(" order by DATAISSQN desc"));
        if (cursor->next()) {
            const QDate ultima = cursor->value(0).toDate();
            if (ultima > data)
                throw EnField(QStringLiteral("APURAISSQN"),
                              QStringLiteral("Não é possível inserir uma data menor que a última (") +
                                  Nutil::DateToStr(ultima) + QStringLiteral(") registrada."));
            if (cursor->value(1).toString().trimmed() == QLatin1String("0"))
                throw EnField(
                    QStringLiteral("APURAISSQN"),
                    QStringLiteral("Não é possível efetuar o encerramento, pois não existe nenhum registro "
                                   "para apuração do ISSQN em aberto."));
        }
    }
    if (!Supressao() && ValidarDataConvDOS(data)) {
        validarApuracaoPosterior(
            TipoImpostoISSQN, QStringLiteral("Existem apurações em períodos posteriores a data informada."));
        if (!EhExcecaoJoinville()) {
            const int periodo = cds.FieldByName(u"PERIODOAPUISSQN").AsInteger();
            validarPeriodoImposto(QStringLiteral("CODIGOIMPOSTO"), QStringLiteral("VARIACAOIMPOSTO"),
                                  periodo);
            validarPeriodoImposto(QStringLiteral("CODIGOIMPOSTOUNIPROF"),
                                  QStringLiteral("VARIACAOIMPOSTOUNIPROF"), periodo);
        }
    }
}

void TVorbDMOpcaoISSQN::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TVorbDMOpcaoBase::nClientDataSetBeforeDelete(dataSet);
    validarApuracaoPosterior(
        TipoImpostoISSQN,
        QStringLiteral(
            "Não é possível excluir esta opção, pois existem períodos posteriores com apurações."));
}

// Every stored change is read by the ISSQN option reader at its next question.
void TVorbDMOpcaoISSQN::nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender,
                                                          TnClientDataSet& sourceDS, TnDelta& deltaDS,
                                                          TUpdateKind updateKind) {
    TVorbDMOpcaoBase::nDataSetProviderAfterUpdateRecord(sender, sourceDS, deltaDS, updateKind);
    ControleISSQN().LimparChave();
}
