#include "cfop/assessment/VorbDMGNREstadual.h"

#include <QDate>

#include "cfop/assessment/ModuloApuracao.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/data/Selecao.h"
#include "framework/dataset/Delta.h"
#include "framework/db/Esquema.h"
#include "framework/db/Nutildb.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/registers/ValidacaoDocumento.h"

VORB_REGISTRAR_CLASSE(TVorbDMGNREstadual)
VORB_REGISTRAR_ACOES(TVorbDMGNREstadual)

namespace {

using vorb::gnre_estadual::caption;
using vorb::gnre_estadual::declararGNRE;
using vorb::gnre_estadual::selecao;

// The group of the state taxes collected by GNRE; only its guides raise a debt.
const QString grupoGNRE = QStringLiteral("2.99");

}  // namespace

void vorb::gnre_estadual::declararGNRE(DescricaoModulo& d, bool consulta) {
    d.Tabela(QStringLiteral("GNRESTADUAL"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA,T_T.CODIGOESTAB,T_T.SEQ"))
        .ChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;SEQ"))
        .Caption(caption)
        .PodeAlterarChave(false)
        .VerificaSelecao(selecao)
        .Ordem(QStringLiteral("CODIGOEMPRESA, CODIGOESTAB, SEQ"))
        .Atributos(QStringLiteral("*"));
    d.campoEmpresa().LinkKeyFields(QStringLiteral("CODIGOEMPRESA"));
    d.campoEstab().LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOESTAB"));
    d.inteiroPequeno(QStringLiteral("SEQ")).Required(true).Dicionario(QStringLiteral("SEQSMALLINT"));
    if (!consulta)
        d.texto(QStringLiteral("INSCRFEDERAL"), 18)
            .Required(true)
            .DisplayLabel(QStringLiteral("Inscrição Federal"))
            .Hint(QStringLiteral("Informe a inscrição federal (CNPJ) do contribuinte substituto tributário"))
            .ExpressaoMask(QStringLiteral("\"AA.AAA.AAA/AAAA-99\""))
            .DefOnEnter(QStringLiteral("nClientDataSetINSCRFEDERALDefIntEnter"))
            .DefOnExit(QStringLiteral("nClientDataSetINSCRFEDERALDefIntExit"));
    if (!consulta)
        d.caractere(QStringLiteral("SIGLAESTADO"), 2)
            .Required(true)
            .DisplayLabel(QStringLiteral("Estado Substituto"))
            .Hint(QStringLiteral("Informe a Unidade da Federação do contribuinte substituto tributário"))
            .Dicionario(QStringLiteral("SIGLAESTADO"))
            .LinkKeyFields(QStringLiteral("SIGLAESTADO"))
            .LinkDirecionaCadastro(false)
            .DefOnEnter(QStringLiteral("nClientDataSetSIGLAESTADODefIntEnter"));
    d.caractere(QStringLiteral("SIGLAESTADOFAVORECIDO"), 2)
        .Required(true)
        .DisplayLabel(QStringLiteral("Estado Favorecido"))
        .Hint(QStringLiteral("Informe a Unidade da Federação de destino (favorecido)"))
        .Dicionario(QStringLiteral("SIGLAESTADO"))
        .LinkKeyFields(QStringLiteral("SIGLAESTADOFAVORECIDO"))
        .LinkLookupKeyFields(QStringLiteral("SIGLAESTADO"))
        .LinkDirecionaCadastro(false)
        .OnChange(QStringLiteral("nClientDataSetSIGLAESTADOFAVORECIDOChange"));
    if (!consulta)
        d.texto(QStringLiteral("INSCRESTADUAL"), 18)
            .DisplayLabel(QStringLiteral("Inscrição Estadual"))
            .Hint(QStringLiteral(
                "Informe a inscrição estadual na Unidade da Federação destinatária, contribuinte substituto "
                "tributário"))
            .DefOnEnter(QStringLiteral("nClientDataSetINSCRESTADUALDefIntEnter"));
    d.inteiro(QStringLiteral("CODIGOIMPOSTO"))
        .DisplayLabel(QStringLiteral("Imposto"))
        .MaxLength(9)
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(QStringLiteral("CODIGOIMPOSTO"))
        .LinkLookupDataSetNome(QStringLiteral("HaskDCImposto"))
        .LinkLookupCadastro(QStringLiteral("HaskDMImposto"))
        .LinkLookupResultField(QStringLiteral("DESCRIMPOSTO"));
    if (!consulta)
        d.inteiroPequeno(QStringLiteral("VARIACAOIMPOSTO"))
            .DisplayLabel(QStringLiteral("Variação"))
            .TipoControle(TnTipoControle::ntcLink)
            .LinkKeyFields(QStringLiteral("CODIGOIMPOSTO;VARIACAOIMPOSTO"))
            .LinkLookupDataSetNome(QStringLiteral("HaskDCImposto"))
            .LinkLookupCadastro(QStringLiteral("HaskDMImposto"))
            .LinkLookupResultField(QStringLiteral("DESCRIMPOSTO"));
    d.data(QStringLiteral("DATALCTOFIS"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Data GNRE"))
        .Hint(QStringLiteral("Informe a data do pagamento do documento de arrecadação"))
        .Dicionario(QStringLiteral("DICDATA"))
        .DefOnEnter(QStringLiteral("nClientDataSetDATALCTOFISDefIntEnter"))
        .DefOnExit(QStringLiteral("nClientDataSetDATALCTOFISDefIntExit"));
    if (!consulta) {
        d.inteiroPequeno(QStringLiteral("CODIGOBANCO")).DisplayLabel(QStringLiteral("Banco"));
        d.inteiro(QStringLiteral("NUMEROAGENCIA")).DisplayLabel(QStringLiteral("Agência"));
        d.texto(QStringLiteral("NUMEROGNRE"), 20)
            .DisplayLabel(QStringLiteral("Número GNRE"))
            .Hint(QStringLiteral("Informe o número de autenticação bancária do documento de arrecadação "));
    }
    d.decimal(QStringLiteral("VALORGNRE"), 18, 2)
        .Required(true)
        .DisplayLabel(QStringLiteral("Valor GNRE"))
        .Hint(QStringLiteral("Informe o valor recolhido"))
        .DisplayFormat(QStringLiteral("#,##0.00"));
    if (consulta) return;
    d.data(QStringLiteral("DATAVENCIMENTO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Data Vencimento ICMS Substituído"))
        .Hint(QStringLiteral("Informe a data do vencimento do ICMS substituído"))
        .Dicionario(QStringLiteral("DICDATA"));
    d.data(QStringLiteral("COMPETFATOGERADOR"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Mês e Ano Referência"))
        .Hint(QStringLiteral("Informe o mês e ano de referência à ocorrência do fato gerador"))
        .Dicionario(QStringLiteral("DICDATAMESANO"));
    d.texto(QStringLiteral("NUMEROCONVENIO"), 30)
        .DisplayLabel(QStringLiteral("Número do Convênio"))
        .Hint(QStringLiteral(
            "Informe o número do convênio ou protocolo/mercadoria, conteúdo do campo 15 da GNRE"));
    d.inteiroPequeno(QStringLiteral("CODIGOTABCTBFIS"))
        .DisplayLabel(QStringLiteral("Tabela Contábil"))
        .LinkKeyFields(QStringLiteral("CODIGOEMPRESA;CODIGOTABCTBFIS"));
    d.texto(QStringLiteral("OBSERVACAO"), 50)
        .DisplayLabel(QStringLiteral("Observação"))
        .Hint(QStringLiteral("Observação"));
}

namespace {

const RegistroDescricaoModulo cadastro("TVorbDMGNREstadual", [](DescricaoModulo& d) {
    declararGNRE(d, false);
    d.CadCons(QStringLiteral("VorbDCGNREstadual"));
});

bool preenchido(const QVariant& valor) {
    if (valor.isNull() || !valor.isValid()) return false;
    if (valor.typeId() == QMetaType::QDate) return valor.toDate().isValid();
    if (valor.typeId() == QMetaType::QString) return !valor.toString().isEmpty();
    return valor.toDouble() != 0;
}

QString condicao(const QString& coluna, const QVariant& valor,
                 Nutil::SqlLiteralKind tipo = Nutil::SqlLiteralKind::Auto) {
    return Nutil::ValorParaSQL(coluna, QStringLiteral("="), valor, tipo);
}

}  // namespace

QString TVorbDMGNREstadual::PegarVerificaSelecao() {
    return selecao;
}

void TVorbDMGNREstadual::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    using M = TVorbDMGNREstadual;
    RegistrarHandler(QStringLiteral("nClientDataSetINSCRESTADUALDefIntEnter"),
                     &M::nClientDataSetINSCRESTADUALDefIntEnter);
    RegistrarHandler(QStringLiteral("nClientDataSetINSCRFEDERALDefIntEnter"),
                     &M::nClientDataSetINSCRFEDERALDefIntEnter);
    RegistrarHandler(QStringLiteral("nClientDataSetINSCRFEDERALDefIntExit"),
                     &M::nClientDataSetINSCRFEDERALDefIntExit);
    RegistrarHandler(QStringLiteral("nClientDataSetSIGLAESTADODefIntEnter"),
                     &M::nClientDataSetSIGLAESTADODefIntEnter);
    RegistrarHandler(QStringLiteral("nClientDataSetSIGLAESTADOFAVORECIDOChange"),
                     &M::nClientDataSetSIGLAESTADOFAVORECIDOChange);
    RegistrarHandler(QStringLiteral("nClientDataSetDATALCTOFISDefIntEnter"),
                     &M::nClientDataSetDATALCTOFISDefIntEnter);
    RegistrarHandler(QStringLiteral("nClientDataSetDATALCTOFISDefIntExit"),
                     &M::nClientDataSetDATALCTOFISDefIntExit);
}

void TVorbDMGNREstadual::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::assessment::preencherSelecao(dataSet, QStringLiteral("CODIGOEMPRESA;CODIGOESTAB"));
}

// The web screen picks the tax among those of group 2.99, without a jump to the tax register.
void TVorbDMGNREstadual::DepoisConfigurar(TnFrm* form) {
    TnDMClientDataSet::DepoisConfigurar(form);
    if (!Nutil::EhCloud()) return;
    for (const char* nome : {"CODIGOIMPOSTO", "VARIACAOIMPOSTO"}) {
        TnField& campo = nClientDataSet().FieldByName(QString::fromLatin1(nome));
        if (!campo.Definicao()) continue;
        campo.Definicao()
            ->SetLinkLookupDataSetNome(QStringLiteral("HaskDCImpostoGrupo299"))
            .SetLinkDirecionaCadastro(false);
        campo.Definicao()->DicListaProperty()
            << QStringLiteral("LinkLookupDataSetNome") << QStringLiteral("LinkDirecionaCadastro");
    }
}

// The state registration takes the mask of the favoured state, set again only when that state
// changes.
void TVorbDMGNREstadual::ConfigurarCampo(const TnSender& sender) {
    TnDMClientDataSet::ConfigurarCampo(sender);
    if (!sender.Inclui(u"SIGLAESTADOFAVORECIDO")) return;
    const QString favorecido = nClientDataSet().FieldByName(u"SIGLAESTADOFAVORECIDO").AsString();
    if (favorecido == FChaveConfigEstado) return;
    Ed().SetMask(QStringLiteral("INSCRESTADUAL"), QString());
    const QString mascara =
        EdFindValueDataSetLookup(QStringLiteral("SIGLAESTADOFAVORECIDO"), QStringLiteral("MASCINSCRESTAD"))
            .toString();
    if (!mascara.trimmed().isEmpty()) Ed().SetMask(QStringLiteral("INSCRESTADUAL"), mascara.trimmed());
    FChaveConfigEstado = favorecido;
}

// The registration is kept in the usual form of the favoured state.
void TVorbDMGNREstadual::ConfigurarAutoValor(const TnSender& sender) {
    TnDMClientDataSet::ConfigurarAutoValor(sender);
    if (!sender.Inclui(u"INSCRESTADUAL") || !editando()) return;
    TnField& inscricao = nClientDataSet().FieldByName(u"INSCRESTADUAL");
    if (inscricao.IsNull() || inscricao.AsString().isEmpty()) return;
    const QString formatada = Trusksfuncoes_u::FormatarInscricaoEstadual(
        inscricao.AsString(), nClientDataSet().FieldByName(u"SIGLAESTADOFAVORECIDO").AsString());
    if (formatada != inscricao.AsString()) inscricao.SetAsString(formatada);
}

void TVorbDMGNREstadual::LimparChaveConfig() {
    TnDMClientDataSet::LimparChaveConfig();
    FChaveConfigEstado.clear();
}

bool TVorbDMGNREstadual::editando() const {
    const TDataSetState estado = nClientDataSet().State();
    return estado == dsEdit || estado == dsInsert;
}

void TVorbDMGNREstadual::propor(TnField& field, const QVariant& valor) {
    if (!editando() || !(field.IsNull() || field.AsString().isEmpty())) return;
    if (valor.isNull() || !valor.isValid()) return;
    field.SetValue(valor);
    SelecionarConteudo(field.FieldName());
}

QVariant TVorbDMGNREstadual::valorEstab(const QString& coluna) const {
    const TnClientDataSet& cds = nClientDataSet();
    return TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("ESTAB"), coluna,
        condicao(QStringLiteral("CODIGOEMPRESA"), cds.FieldByName(u"CODIGOEMPRESA").Value()) +
            QStringLiteral(" and ") +
            condicao(QStringLiteral("CODIGOESTAB"), cds.FieldByName(u"CODIGOESTAB").Value()));
}

void TVorbDMGNREstadual::nClientDataSetINSCRFEDERALDefIntEnter(TnField& field) {
    if (editando()) propor(field, valorEstab(QStringLiteral("INSCRFEDERAL")));
}

void TVorbDMGNREstadual::nClientDataSetSIGLAESTADODefIntEnter(TnField& field) {
    if (editando()) propor(field, valorEstab(QStringLiteral("SIGLAESTADO")));
}

// The establishment's registration as substitute in the favoured state, else its own.
void TVorbDMGNREstadual::nClientDataSetINSCRESTADUALDefIntEnter(TnField& field) {
    if (!editando() || !(field.IsNull() || field.AsString().isEmpty())) return;
    const TnClientDataSet& cds = nClientDataSet();
    QVariant inscricao;
    const auto substituto = EsquemaRegistrado().definicao(QStringLiteral("SUBTRIBUTINSCRESTAD"));
    if (substituto && substituto->procurarColuna(QStringLiteral("INSCRESTAD")))
        inscricao = TnDMSQLDataSet::PegarValorCampo(
            QStringLiteral("SUBTRIBUTINSCRESTAD"), QStringLiteral("INSCRESTAD"),
            condicao(QStringLiteral("CODIGOEMPRESA"), cds.FieldByName(u"CODIGOEMPRESA").Value()) +
                QStringLiteral(" and ") +
                condicao(QStringLiteral("CODIGOESTAB"), cds.FieldByName(u"CODIGOESTAB").Value()) +
                QStringLiteral(" and ") +
                condicao(QStringLiteral("SIGLAESTADO"),
                         cds.FieldByName(u"SIGLAESTADOFAVORECIDO").AsString()));
    if (inscricao.isNull() || inscricao.toString().isEmpty())
        inscricao = valorEstab(QStringLiteral("INSCRESTAD"));
    propor(field, inscricao);
}

void TVorbDMGNREstadual::nClientDataSetINSCRFEDERALDefIntExit(TnField& field) {
    if (!editando() || field.IsNull() || field.AsString().isEmpty()) return;
    const QString formatada = Nutilmascara::FormatarInscrFederal(field.AsString(), TipoInscricao::CNPJ);
    if (formatada != field.AsString()) field.SetAsString(formatada);
    if (!Nutil::ValidarCNPJ(formatada)) throw EnError(Truskconsts::VorbSCNPJInvalido);
}

void TVorbDMGNREstadual::nClientDataSetSIGLAESTADOFAVORECIDOChange(TnField& field) {
    ChecarConfigurarCampo(field);
}

void TVorbDMGNREstadual::nClientDataSetDATALCTOFISDefIntEnter(TnField& field) {
    const TnParamSelecao* inicio =
        nDMSelecao().GetParams().FindParam(QStringLiteral("DataLctoFis_MAIORIGUAL"));
    if (editando() && inicio) propor(field, inicio->Value());
}

void TVorbDMGNREstadual::nClientDataSetDATALCTOFISDefIntExit(TnField& field) {
    if (editando() && !field.IsNull()) verificarPeriodoSelecionado(field);
}

// A guide of the period being kept: its date within the selected first and last days.
void TVorbDMGNREstadual::verificarPeriodoSelecionado(const TnField& data) const {
    const TnParamsSelecao& params = nDMSelecao().GetParams();
    const TnParamSelecao* inicio = params.FindParam(QStringLiteral("DataLctoFis_MAIORIGUAL"));
    if (!inicio || inicio->IsNull()) return;
    const TnParamSelecao* fim = params.FindParam(QStringLiteral("DataLctoFis_MENORIGUAL"));
    const QDate primeiro = inicio->AsDate();
    const QDate ultimo = fim && !fim->IsNull() ? fim->AsDate() : QDate();
    const QDate dia = data.AsDate();
    if (dia >= primeiro && (!ultimo.isValid() || dia <= ultimo)) return;
    throw EnField(
        QStringLiteral("DATALCTOFIS"),
        QStringLiteral("A data de lançamento está fora do período selecionado, para selecionar novo "
                       "período pressione F8!") +
            QStringLiteral("\r\n") +
            QStringLiteral("O mesmo compreende de %1 a %2.")
                .arg(primeiro.toString(QStringLiteral("dd/MM/yyyy")),
                     ultimo.toString(QStringLiteral("dd/MM/yyyy"))));
}

void TVorbDMGNREstadual::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    if (!Nutil::ValidarCNPJ(cds.FieldByName(u"INSCRFEDERAL").AsString()))
        throw EnField(QStringLiteral("INSCRFEDERAL"), Truskconsts::HaskSCNPJInvalido);
    const TnField& valor = cds.FieldByName(u"VALORGNRE");
    if (!valor.IsNull() && valor.AsFloat() <= 0)
        throw EnField(QStringLiteral("VALORGNRE"), QStringLiteral("O valor GNRE deve ser superior a zero."));
    if (!Importacao() && Visual()) verificarPeriodoSelecionado(cds.FieldByName(u"DATALCTOFIS"));
    const QString favorecido = cds.FieldByName(u"SIGLAESTADOFAVORECIDO").AsString();
    if (Trusksfuncoes_u::ValidarInscrEstSINTEGRA(cds.FieldByName(u"INSCRESTADUAL").AsString(),
                                                 Ed().Mask(QStringLiteral("INSCRESTADUAL")), favorecido) != 1)
        throw EnField(QStringLiteral("INSCRESTADUAL"), Truskconsts::HaskSInscrEstadualInvalidaSintegra);
}

// The debt the guide recorded (same company, establishment, tax, date, value and due date, and no
// origin key) goes before the guide changes or leaves.
void TVorbDMGNREstadual::nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender,
                                                            TnClientDataSet& sourceDS, TnDelta& deltaDS,
                                                            TUpdateKind updateKind, bool& applied) {
    TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(sender, sourceDS, deltaDS, updateKind, applied);
    if (updateKind != ukDelete && updateKind != ukModify) return;
    auto antigo = [&](const char* campo) { return deltaDS.FieldByName(QLatin1String(campo)).OldValue(); };
    const QVariant empresa = antigo("CODIGOEMPRESA"), estab = antigo("CODIGOESTAB"),
                   imposto = antigo("CODIGOIMPOSTO"), variacao = antigo("VARIACAOIMPOSTO"),
                   data = antigo("DATALCTOFIS"), vencimento = antigo("DATAVENCIMENTO"),
                   valor = antigo("VALORGNRE");
    if (!preenchido(empresa) || !preenchido(estab) || !preenchido(imposto) || variacao.isNull() ||
        !preenchido(data) || !preenchido(vencimento) || !preenchido(valor))
        return;
    const QString where =
        condicao(QStringLiteral("CODIGOEMPRESA"), empresa) + QStringLiteral(" and ") +
        condicao(QStringLiteral("CODIGOESTAB"), estab) + QStringLiteral(" and ") +
        condicao(QStringLiteral("CODIGOIMPOSTO"), imposto) + QStringLiteral(" and ") +
        condicao(QStringLiteral("VARIACAOIMPOSTO"), variacao) + QStringLiteral(" and ") +
        condicao(QStringLiteral("DATALCTOCTR"), data, Nutil::SqlLiteralKind::Date) + QStringLiteral(" and ") +
        condicao(QStringLiteral("VALORDEBITO"), valor) + QStringLiteral(" and ") +
        condicao(QStringLiteral("DATAVENCIMENTO"), vencimento, Nutil::SqlLiteralKind::Date) +
        QStringLiteral(" and (CHAVEORIGEM is null or CHAVEORIGEM = '')");
    try {
        Nutildb::ExecutarSQLDireto(QStringLiteral("delete from DEBITOESTADUAL where ") + where);
    } catch (const EnError& erro) {
        throw EnError(
            QStringLiteral("Não foi possível excluir o lançamento, existem crédito(s) vinculado(s).") +
            QStringLiteral("\r\n\r\n") + erro.message());
    }
}

// A guide of a tax of group 2.99 records its state debt, open, with no origin key.
void TVorbDMGNREstadual::nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender,
                                                           TnClientDataSet& sourceDS, TnDelta& deltaDS,
                                                           TUpdateKind updateKind) {
    TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(sender, sourceDS, deltaDS, updateKind);
    if (updateKind != ukInsert && updateKind != ukModify) return;
    auto valor = [&](const char* campo) { return PegarValorDelta(deltaDS, QLatin1String(campo)); };
    const QVariant imposto = valor("CODIGOIMPOSTO"), variacao = valor("VARIACAOIMPOSTO");
    if (imposto.isNull() || variacao.isNull()) return;
    if (!TnDMSQLDataSet::PegarTemRegistro(
            QStringLiteral("IMPOSTO"), QStringLiteral("CODIGOIMPOSTO"),
            condicao(QStringLiteral("CODIGOIMPOSTO"), imposto) + QStringLiteral(" and ") +
                condicao(QStringLiteral("VARIACAOIMPOSTO"), variacao) + QStringLiteral(" and ") +
                condicao(QStringLiteral("CODIGOGRUPOIMPOSTO"), grupoGNRE)))
        return;
    const qint64 chave = TnDMSQLDataSet::PegarProximoCodigo(QStringLiteral("DEBITOESTADUAL"),
                                                            QStringLiteral("CHAVEDEBITOEST"), QString());
    Nutildb::ExecutarSQLDireto(
        QStringLiteral(
            "insert into DEBITOESTADUAL (CHAVEDEBITOEST, CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPOSTO, "
            "VARIACAOIMPOSTO, DATALCTOCTR, DATAFINAL, VALORDEBITO, DATAVENCIMENTO, PREVVALORJUROS, "
            "PREVVALORMULTA, FORMADEBITO, SITUACAODEBITO, DATAHORADEBITO, ORIGEMDADO) values "
            "(:pChave, :pEmpresa, :pEstab, :pImposto, :pVariacao, :pData, :pData, :pValor, "
            ":pVencimento, 0, 0, 0, 1, CURRENT_TIMESTAMP, 1)"),
        ValoresSql::porNome({{QStringLiteral("pChave"), chave},
                             {QStringLiteral("pEmpresa"), valor("CODIGOEMPRESA")},
                             {QStringLiteral("pEstab"), valor("CODIGOESTAB")},
                             {QStringLiteral("pImposto"), imposto},
                             {QStringLiteral("pVariacao"), variacao},
                             {QStringLiteral("pData"), valor("DATALCTOFIS")},
                             {QStringLiteral("pValor"), valor("VALORGNRE")},
                             {QStringLiteral("pVencimento"), valor("DATAVENCIMENTO")}}));
}

void TVorbDMGNREstadual::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::assessment::criarAcao(lista, onExecute, modulos, classe,
                                {.categoria = QStringLiteral("30 Impostos\\20 Estaduais\\320 GNRE"),
                                 .caption = caption,
                                 .ordem = 10,
                                 .web = true});
}
