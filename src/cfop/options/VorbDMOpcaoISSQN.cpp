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

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMOpcaoISSQN)
VORB_REGISTRAR_ACOES(TVorbDMOpcaoISSQN)

namespace {

const QString apuraSim = u"IGUAL(APURAISSQN, 1)"_s;
const QString apuraNao = u"IGUAL(APURAISSQN, 0)"_s;
const QString estimativaSim = u"AND([ IGUAL(APURAISSQN, 1) , IGUAL(REGIMEESTIMAFIXA, 1) ])"_s;
const QString estimativaNao = u"OR([ IGUAL(APURAISSQN, 0) , IGUAL(REGIMEESTIMAFIXA, 0) ])"_s;
const QString retidaSeparada = u"AND([ IGUAL(APURAISSQN, 1) , IGUAL(ENTRADARETIDA, 2) ])"_s;
const QString retidaUnificada = u"OR([ IGUAL(APURAISSQN, 0) , IGUAL(ENTRADARETIDA, 1) ])"_s;
const QStringList simNao{u"Sim=1"_s, u"Não=0"_s};
const QString camposRegra[] = {u"REGRAQTDEFUNC"_s, u"REGRATOTALFOLHAFUNC"_s};

void declarar(DescricaoModulo& d) {
    d.Tabela(u"OPCAOISSQN"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOESTAB, T_T.DATAISSQN"_s)
        .Caption(u"Optante pelo ISSQN"_s)
        .CadCons(u"VorbDCOpcaoISSQN"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;DATAISSQN"_s)
        .PodeAlterarChave(false)
        .VerificaSelecao(u"CodigoEmpresa;CodigoEstab"_s);
    d.inteiroPequeno(u"CODIGOEMPRESA"_s)
        .Required(true)
        .DisplayLabel(u"Empresa"_s)
        .Dicionario(u"CODIGOEMPRESA"_s);
    d.inteiroPequeno(u"CODIGOESTAB"_s)
        .Required(true)
        .DisplayLabel(u"Filial"_s)
        .Dicionario(u"CODIGOESTAB"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB"_s);
    d.data(u"DATAISSQN"_s)
        .Required(true)
        .DisplayLabel(u"Data da opção"_s)
        .Hint(u"Informe a data de início ou término da opção pelo ISSQN."_s)
        .Dicionario(u"DICDATA"_s);
    d.caractere(u"APURAISSQN"_s, 1)
        .Required(true)
        .DisplayLabel(u"Apura ISSQN"_s)
        .DefaultExpression(u"'1'"_s)
        .NomesValores(simNao)
        .DefOnChange(u"nClientDataSetAPURAISSQNDefIntChange"_s);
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
                             .LinkKeyFields(QString::fromLatin1(imposto.codigo) + u';' +
                                            QString::fromLatin1(imposto.variacao))
                             .ExpressaoEnabled(apuraSim)
                             .ExpressaoClear(apuraNao);
        if (imposto.obrigatorio) {
            codigo.ExpressaoRequired(apuraSim);
            variacao.ExpressaoRequired(apuraSim);
        }
    }
    d.inteiroPequeno(u"PERIODOAPUISSQN"_s)
        .DisplayLabel(u"Período de apuração"_s)
        .DefaultExpression(u"3"_s)
        .NomesValores({u"Decendial=1"_s, u"Quinzenal=2"_s, u"Mensal=3"_s})
        .ConstraintErrorMessage(u"Valor inválido para Período de apuração!"_s)
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.decimal(u"ALIQISSQN"_s, 18, 2)
        .DisplayLabel(u"Alíquota ISSQN"_s)
        .DefaultExpression(u"0"_s)
        .MinValue(0)
        .MaxValue(100)
        .DisplayFormat(u"0.00"_s)
        .Hint(u"Informe a alíquota de ISSQN, este valor é sugerido nas entradas e saídas"_s)
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.caractere(u"REGIMEESTIMAFIXA"_s, 1)
        .DisplayLabel(u"Regime de estimativa fixa"_s)
        .DefaultExpression(u"'0'"_s)
        .NomesValores(simNao)
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.decimal(u"VALORREGIMEESTIMAFIXA"_s, 18, 2)
        .DisplayLabel(u"Valor Regime Estimativa Fixa"_s)
        .DisplayFormat(u"#,##0.00"_s)
        .ExpressaoEnabled(estimativaSim)
        .ExpressaoRequired(estimativaSim)
        .ExpressaoClear(estimativaNao);
    d.inteiroPequeno(u"CODIGOMOEDA"_s)
        .DisplayLabel(u"Moeda/Indexador Estimativa Fixa"_s)
        .ExpressaoEnabled(estimativaSim)
        .ExpressaoClear(estimativaNao);
    d.inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .DisplayLabel(u"Tabela contábil Estimativa Fixa"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOTABCTBFIS"_s)
        .ExpressaoEnabled(estimativaSim)
        .ExpressaoClear(estimativaNao);
    d.caractere(u"DETALHARNF"_s, 1)
        .DisplayLabel(u"Detalhar itens da NF"_s)
        .DefaultExpression(u"'0'"_s)
        .NomesValores(simNao)
        .ExpressaoEnabled(apuraSim)
        .ExpressaoRequired(apuraSim)
        .ExpressaoClear(apuraNao);
    d.caractere(u"CONTROLARECEBIMENTO"_s, 1)
        .Required(true)
        .DisplayLabel(u"Controla Recebimento ISS"_s)
        .DefaultExpression(u"'0'"_s)
        .Dicionario(u"DICSIMNAO"_s);
    d.texto(u"OBSERVOPCAOISSQN"_s, 100).DisplayLabel(u"Observação"_s);
    d.inteiroPequeno(u"ENTRADARETIDA"_s)
        .Required(true)
        .DisplayLabel(u"Apuração Entrada Retida"_s)
        .GrupoNome(u"Entrada Retida"_s)
        .NomesValores({u"Unificada=1"_s, u"Separada=2"_s});
    d.inteiro(u"CODIGOIMPOSTOENTRET"_s)
        .GrupoNome(u"Entrada Retida"_s)
        .ExpressaoEnabled(retidaSeparada)
        .ExpressaoRequired(retidaSeparada)
        .ExpressaoClear(retidaUnificada);
    d.inteiroPequeno(u"VARIACAOIMPOSTOENTRET"_s)
        .GrupoNome(u"Entrada Retida"_s)
        .LinkKeyFields(u"CODIGOIMPOSTOENTRET;VARIACAOIMPOSTOENTRET"_s)
        .ExpressaoEnabled(retidaSeparada)
        .ExpressaoRequired(retidaSeparada)
        .ExpressaoClear(retidaUnificada);
    d.texto(u"REGRAQTDEFUNC"_s, 100)
        .DisplayLabel(u"Quant. Trabalhadores na Atividade"_s)
        .GrupoNome(u"Regras"_s)
        .Hint(
            u"Informe a regra para gerar a quantidade de trabalhadores na atividade automático na "
            "apuração"_s)
        .ExpressaoEnabled(apuraSim)
        .ExpressaoClear(apuraNao);
    d.texto(u"REGRATOTALFOLHAFUNC"_s, 100)
        .DisplayLabel(u"Total Folha de Salário"_s)
        .GrupoNome(u"Regras"_s)
        .Hint(u"Informe a regra para gerar o total da folha de salários automático na apuração"_s)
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
        .SetCategory(u"30 Impostos\\30 Municipais"_s)
        .SetCaption(u"Optante pelo ISSQN"_s)
        .SetMenuIndex(10)
        .SetCriarHTTP(true);
}

QString TVorbDMOpcaoISSQN::PegarVerificaSelecao() {
    return u"CodigoEmpresa;CodigoEstab"_s;
}

void TVorbDMOpcaoISSQN::DataModuleCreate() {
    TVorbDMOpcaoBase::DataModuleCreate();
    const QString grupoISSQN = u"3"_s;
    FControleImposto = std::make_unique<TnControleImpostoGrupo>(grupoISSQN);
    FControleImpostoUniProf = std::make_unique<TnControleImpostoGrupo>(grupoISSQN);
    FControleImpostoEntRetida = std::make_unique<TnControleImpostoGrupo>(grupoISSQN);
    FControleImposto->SetCodigoImposto(u"CODIGOIMPOSTO"_s);
    FControleImposto->SetVariacaoImposto(u"VARIACAOIMPOSTO"_s);
    FControleImpostoUniProf->SetCodigoImposto(u"CODIGOIMPOSTOUNIPROF"_s);
    FControleImpostoUniProf->SetVariacaoImposto(u"VARIACAOIMPOSTOUNIPROF"_s);
    FControleImpostoEntRetida->SetCodigoImposto(u"CODIGOIMPOSTOENTRET"_s);
    FControleImpostoEntRetida->SetVariacaoImposto(u"VARIACAOIMPOSTOENTRET"_s);
    SetAutoInsert(false);
    RegistrarHandler(u"nClientDataSetAPURAISSQNDefIntChange"_s,
                     &TVorbDMOpcaoISSQN::nClientDataSetAPURAISSQNDefIntChange);
}

void TVorbDMOpcaoISSQN::AntesConfigurar(TnFrm* form) {
    TVorbDMOpcaoBase::AntesConfigurar(form);
    TnClientDataSet& cds = nClientDataSet();
    cds.FieldByName(u"CODIGOIMPOSTO").SetDisplayLabel(u"Imposto"_s);
    cds.FieldByName(u"VARIACAOIMPOSTO").SetDisplayLabel(u"Variação"_s);
    // In the cloud edition the payroll rules are picked from the dictionary of rule terms.
    if (Nutil::EhCloud()) {
        for (const QString& campo : camposRegra) {
            const auto& definicao = cds.FieldByName(campo).Definicao();
            if (!definicao) continue;
            definicao->SetTipoControle(TnTipoControle::ntcLink)
                .SetLinkLookupDataSetNome(u"VorbDCDicRegraMontarFormulaDribArq"_s)
                .SetLinkKeyFields(campo)
                .SetLinkLookupKeyFields(u"DICIONARIO"_s);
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
            if (definicao) definicao->SetLinkLookupDataSetNome(u"HaskDCImpostoGrupoMunicipal"_s);
        }
}

void TVorbDMOpcaoISSQN::nClientDataSetAfterOpen(TnClientDataSet& dataSet) {
    TVorbDMOpcaoBase::nClientDataSetAfterOpen(dataSet);
    dataSet.FieldByName(u"CODIGOIMPOSTO").SetDisplayLabel(u"Código Recolhimento"_s);
}

void TVorbDMOpcaoISSQN::GetValorImposto(QString& valores) const {
    TVorbDMOpcaoBase::GetValorImposto(valores);
    for (const TnControleImpostoGrupo* controle :
         {FControleImposto.get(), FControleImpostoUniProf.get(), FControleImpostoEntRetida.get()})
        valores += u';' + textoImposto(controle->CampoCodigo(), controle->CampoVariacao());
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
        texto.remove(u' ');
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
    throw EnField(u"APURAISSQN"_s,
                  u"Não é possível alterar optante pelo ISSQN! Se necessário cadastre uma nova opção."_s);
}

bool TVorbDMOpcaoISSQN::EhExcecaoJoinville() const {
    const TnClientDataSet& cds = nClientDataSet();
    if (cds.FieldByName(u"ENTRADARETIDA").AsInteger() != 2 ||
        cds.FieldByName(u"PERIODOAPUISSQN").AsInteger() != 2)
        return false;
    auto cursor = nDMConexao().ExecuteQuery(
        u"select M.CODIGORAIS from ESTAB E join MUNICIPIO M on M.SIGLAESTADO = E.SIGLAESTADO and "
        "M.CODIGOMUNIC = E.CODIGOMUNIC where E.CODIGOEMPRESA = :pEmpresa and E.CODIGOESTAB = :pEstab"_s,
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
    const QString incorreto = u"Imposto (código de recolhimento e variação) incorreto para "_s;

    if (flag == u"1"_s && !FControleImposto->ValidarImpostoGrupo(cds))
        throw EnField(u"CODIGOIMPOSTO"_s, incorreto + u"ISSQN!"_s);
    if (FControleImpostoUniProf->Preenchido(cds) && !FControleImpostoUniProf->ValidarImpostoGrupo(cds))
        throw EnField(u"CODIGOIMPOSTOUNIPROF"_s, incorreto + u"Uni-Profissional!"_s);
    if (FControleImpostoEntRetida->Preenchido(cds) && !FControleImpostoEntRetida->ValidarImpostoGrupo(cds))
        throw EnField(u"CODIGOIMPOSTOENTRET"_s, incorreto + u"entrada retida!"_s);
    if (cds.State() == dsEdit && flag != apura.OldValue().toString())
        throw EnField(u"APURAISSQN"_s,
                      u"Não é possível alterar optante pelo ISSQN! Se "
                      "necessário cadastre uma nova opção."_s);
    if (primeira && flag == u"0"_s)
        throw EnField(u"APURAISSQN"_s,
                      u"Esta empresa ainda não é optante pelo ISSQN. É necessário cadastrar o item com a "
                      "opção pelo ISSQN antes de continuar!"_s);
    const QDate data = dataDaLinha();
    if (insercao && !primeira && flag == u"1"_s && existeOpcaoApuraNoMes(data))
        throw EnField(u"APURAISSQN"_s,
                      u"Já existe um registro optante pelo ISSQN no mês da data da opção."_s);
    if (insercao && flag == u"0"_s) {
        // Only the newest row decides whether a closing row may follow.
        auto cursor = nDMConexao().ExecuteQuery(u"select DATAISSQN, APURAISSQN from OPCAOISSQN where "_s +
                                                condicaoEstabDaLinha() + u" order by DATAISSQN desc"_s);
        if (cursor->next()) {
            const QDate ultima = cursor->value(0).toDate();
            if (ultima > data)
                throw EnField(u"APURAISSQN"_s, u"Não é possível inserir uma data menor que a última ("_s +
                                                   Nutil::DateToStr(ultima) + u") registrada."_s);
            if (cursor->value(1).toString().trimmed() == u"0"_s)
                throw EnField(u"APURAISSQN"_s,
                              u"Não é possível efetuar o encerramento, pois não existe nenhum registro "
                              "para apuração do ISSQN em aberto."_s);
        }
    }
    if (!Supressao() && ValidarDataConvDOS(data)) {
        validarApuracaoPosterior(TipoImpostoISSQN,
                                 u"Existem apurações em períodos posteriores a data informada."_s);
        if (!EhExcecaoJoinville()) {
            const int periodo = cds.FieldByName(u"PERIODOAPUISSQN").AsInteger();
            validarPeriodoImposto(u"CODIGOIMPOSTO"_s, u"VARIACAOIMPOSTO"_s, periodo);
            validarPeriodoImposto(u"CODIGOIMPOSTOUNIPROF"_s, u"VARIACAOIMPOSTOUNIPROF"_s, periodo);
        }
    }
}

void TVorbDMOpcaoISSQN::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TVorbDMOpcaoBase::nClientDataSetBeforeDelete(dataSet);
    validarApuracaoPosterior(
        TipoImpostoISSQN,
        u"Não é possível excluir esta opção, pois existem períodos posteriores com apurações."_s);
}

// Every stored change is read by the ISSQN option reader at its next question.
void TVorbDMOpcaoISSQN::nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender,
                                                          TnClientDataSet& sourceDS, TnDelta& deltaDS,
                                                          TUpdateKind updateKind) {
    TVorbDMOpcaoBase::nDataSetProviderAfterUpdateRecord(sender, sourceDS, deltaDS, updateKind);
    ControleISSQN().LimparChave();
}
