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

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMGNREstadual)
VORB_REGISTRAR_ACOES(TVorbDMGNREstadual)

namespace {

using vorb::gnre_estadual::caption;
using vorb::gnre_estadual::declararGNRE;
using vorb::gnre_estadual::selecao;

// The group of the state taxes collected by GNRE; only its guides raise a debt.
const QString grupoGNRE = u"2.99"_s;

}  // namespace

void vorb::gnre_estadual::declararGNRE(DescricaoModulo& d, bool consulta) {
    d.Tabela(u"GNRESTADUAL"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA,T_T.CODIGOESTAB,T_T.SEQ"_s)
        .ChavePrimaria(u"CODIGOEMPRESA;CODIGOESTAB;SEQ"_s)
        .Caption(caption)
        .PodeAlterarChave(false)
        .VerificaSelecao(selecao)
        .Ordem(u"CODIGOEMPRESA, CODIGOESTAB, SEQ"_s)
        .Atributos(u"*"_s);
    d.campoEmpresa().LinkKeyFields(u"CODIGOEMPRESA"_s);
    d.campoEstab().LinkKeyFields(u"CODIGOEMPRESA;CODIGOESTAB"_s);
    d.inteiroPequeno(u"SEQ"_s).Required(true).Dicionario(u"SEQSMALLINT"_s);
    if (!consulta)
        d.texto(u"INSCRFEDERAL"_s, 18)
            .Required(true)
            .DisplayLabel(u"Inscrição Federal"_s)
            .Hint(u"Informe a inscrição federal (CNPJ) do contribuinte substituto tributário"_s)
            .ExpressaoMask(u"\"AA.AAA.AAA/AAAA-99\""_s)
            .DefOnEnter(u"nClientDataSetINSCRFEDERALDefIntEnter"_s)
            .DefOnExit(u"nClientDataSetINSCRFEDERALDefIntExit"_s);
    if (!consulta)
        d.caractere(u"SIGLAESTADO"_s, 2)
            .Required(true)
            .DisplayLabel(u"Estado Substituto"_s)
            .Hint(u"Informe a Unidade da Federação do contribuinte substituto tributário"_s)
            .Dicionario(u"SIGLAESTADO"_s)
            .LinkKeyFields(u"SIGLAESTADO"_s)
            .LinkDirecionaCadastro(false)
            .DefOnEnter(u"nClientDataSetSIGLAESTADODefIntEnter"_s);
    d.caractere(u"SIGLAESTADOFAVORECIDO"_s, 2)
        .Required(true)
        .DisplayLabel(u"Estado Favorecido"_s)
        .Hint(u"Informe a Unidade da Federação de destino (favorecido)"_s)
        .Dicionario(u"SIGLAESTADO"_s)
        .LinkKeyFields(u"SIGLAESTADOFAVORECIDO"_s)
        .LinkLookupKeyFields(u"SIGLAESTADO"_s)
        .LinkDirecionaCadastro(false)
        .OnChange(u"nClientDataSetSIGLAESTADOFAVORECIDOChange"_s);
    if (!consulta)
        d.texto(u"INSCRESTADUAL"_s, 18)
            .DisplayLabel(u"Inscrição Estadual"_s)
            .Hint(
                u"Informe a inscrição estadual na Unidade da Federação destinatária, contribuinte substituto "
                "tributário"_s)
            .DefOnEnter(u"nClientDataSetINSCRESTADUALDefIntEnter"_s);
    d.inteiro(u"CODIGOIMPOSTO"_s)
        .DisplayLabel(u"Imposto"_s)
        .MaxLength(9)
        .TipoControle(TnTipoControle::ntcLink)
        .LinkKeyFields(u"CODIGOIMPOSTO"_s)
        .LinkLookupDataSetNome(u"HaskDCImposto"_s)
        .LinkLookupCadastro(u"HaskDMImposto"_s)
        .LinkLookupResultField(u"DESCRIMPOSTO"_s);
    if (!consulta)
        d.inteiroPequeno(u"VARIACAOIMPOSTO"_s)
            .DisplayLabel(u"Variação"_s)
            .TipoControle(TnTipoControle::ntcLink)
            .LinkKeyFields(u"CODIGOIMPOSTO;VARIACAOIMPOSTO"_s)
            .LinkLookupDataSetNome(u"HaskDCImposto"_s)
            .LinkLookupCadastro(u"HaskDMImposto"_s)
            .LinkLookupResultField(u"DESCRIMPOSTO"_s);
    d.data(u"DATALCTOFIS"_s)
        .Required(true)
        .DisplayLabel(u"Data GNRE"_s)
        .Hint(u"Informe a data do pagamento do documento de arrecadação"_s)
        .Dicionario(u"DICDATA"_s)
        .DefOnEnter(u"nClientDataSetDATALCTOFISDefIntEnter"_s)
        .DefOnExit(u"nClientDataSetDATALCTOFISDefIntExit"_s);
    if (!consulta) {
        d.inteiroPequeno(u"CODIGOBANCO"_s).DisplayLabel(u"Banco"_s);
        d.inteiro(u"NUMEROAGENCIA"_s).DisplayLabel(u"Agência"_s);
        d.texto(u"NUMEROGNRE"_s, 20)
            .DisplayLabel(u"Número GNRE"_s)
            .Hint(u"Informe o número de autenticação bancária do documento de arrecadação "_s);
    }
    d.decimal(u"VALORGNRE"_s, 18, 2)
        .Required(true)
        .DisplayLabel(u"Valor GNRE"_s)
        .Hint(u"Informe o valor recolhido"_s)
        .DisplayFormat(u"#,##0.00"_s);
    if (consulta) return;
    d.data(u"DATAVENCIMENTO"_s)
        .Required(true)
        .DisplayLabel(u"Data Vencimento ICMS Substituído"_s)
        .Hint(u"Informe a data do vencimento do ICMS substituído"_s)
        .Dicionario(u"DICDATA"_s);
    d.data(u"COMPETFATOGERADOR"_s)
        .Required(true)
        .DisplayLabel(u"Mês e Ano Referência"_s)
        .Hint(u"Informe o mês e ano de referência à ocorrência do fato gerador"_s)
        .Dicionario(u"DICDATAMESANO"_s);
    d.texto(u"NUMEROCONVENIO"_s, 30)
        .DisplayLabel(u"Número do Convênio"_s)
        .Hint(u"Informe o número do convênio ou protocolo/mercadoria, conteúdo do campo 15 da GNRE"_s);
    d.inteiroPequeno(u"CODIGOTABCTBFIS"_s)
        .DisplayLabel(u"Tabela Contábil"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOTABCTBFIS"_s);
    d.texto(u"OBSERVACAO"_s, 50).DisplayLabel(u"Observação"_s).Hint(u"Observação"_s);
}

namespace {

const RegistroDescricaoModulo cadastro("TVorbDMGNREstadual", [](DescricaoModulo& d) {
    declararGNRE(d, false);
    d.CadCons(u"VorbDCGNREstadual"_s);
});

bool preenchido(const QVariant& valor) {
    if (valor.isNull() || !valor.isValid()) return false;
    if (valor.typeId() == QMetaType::QDate) return valor.toDate().isValid();
    if (valor.typeId() == QMetaType::QString) return !valor.toString().isEmpty();
    return valor.toDouble() != 0;
}

QString condicao(const QString& coluna, const QVariant& valor,
                 Nutil::SqlLiteralKind tipo = Nutil::SqlLiteralKind::Auto) {
    return Nutil::ValorParaSQL(coluna, u"="_s, valor, tipo);
}

}  // namespace

QString TVorbDMGNREstadual::PegarVerificaSelecao() {
    return selecao;
}

void TVorbDMGNREstadual::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    using M = TVorbDMGNREstadual;
    RegistrarHandler(u"nClientDataSetINSCRESTADUALDefIntEnter"_s, &M::nClientDataSetINSCRESTADUALDefIntEnter);
    RegistrarHandler(u"nClientDataSetINSCRFEDERALDefIntEnter"_s, &M::nClientDataSetINSCRFEDERALDefIntEnter);
    RegistrarHandler(u"nClientDataSetINSCRFEDERALDefIntExit"_s, &M::nClientDataSetINSCRFEDERALDefIntExit);
    RegistrarHandler(u"nClientDataSetSIGLAESTADODefIntEnter"_s, &M::nClientDataSetSIGLAESTADODefIntEnter);
    RegistrarHandler(u"nClientDataSetSIGLAESTADOFAVORECIDOChange"_s,
                     &M::nClientDataSetSIGLAESTADOFAVORECIDOChange);
    RegistrarHandler(u"nClientDataSetDATALCTOFISDefIntEnter"_s, &M::nClientDataSetDATALCTOFISDefIntEnter);
    RegistrarHandler(u"nClientDataSetDATALCTOFISDefIntExit"_s, &M::nClientDataSetDATALCTOFISDefIntExit);
}

void TVorbDMGNREstadual::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::assessment::preencherSelecao(dataSet, u"CODIGOEMPRESA;CODIGOESTAB"_s);
}

// The web screen picks the tax among those of group 2.99, without a jump to the tax register.
void TVorbDMGNREstadual::DepoisConfigurar(TnFrm* form) {
    TnDMClientDataSet::DepoisConfigurar(form);
    if (!Nutil::EhCloud()) return;
    for (const char* nome : {"CODIGOIMPOSTO", "VARIACAOIMPOSTO"}) {
        TnField& campo = nClientDataSet().FieldByName(QString::fromLatin1(nome));
        if (!campo.Definicao()) continue;
        campo.Definicao()
            ->SetLinkLookupDataSetNome(u"HaskDCImpostoGrupo299"_s)
            .SetLinkDirecionaCadastro(false);
        campo.Definicao()->DicListaProperty() << u"LinkLookupDataSetNome"_s << u"LinkDirecionaCadastro"_s;
    }
}

// The state registration takes the mask of the favoured state, set again only when that state
// changes.
void TVorbDMGNREstadual::ConfigurarCampo(const TnSender& sender) {
    TnDMClientDataSet::ConfigurarCampo(sender);
    if (!sender.Inclui(u"SIGLAESTADOFAVORECIDO")) return;
    const QString favorecido = nClientDataSet().FieldByName(u"SIGLAESTADOFAVORECIDO").AsString();
    if (favorecido == FChaveConfigEstado) return;
    Ed().SetMask(u"INSCRESTADUAL"_s, QString());
    const QString mascara =
        EdFindValueDataSetLookup(u"SIGLAESTADOFAVORECIDO"_s, u"MASCINSCRESTAD"_s).toString();
    if (!mascara.trimmed().isEmpty()) Ed().SetMask(u"INSCRESTADUAL"_s, mascara.trimmed());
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
        u"ESTAB"_s, coluna,
        condicao(u"CODIGOEMPRESA"_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) + u" and "_s +
            condicao(u"CODIGOESTAB"_s, cds.FieldByName(u"CODIGOESTAB").Value()));
}

void TVorbDMGNREstadual::nClientDataSetINSCRFEDERALDefIntEnter(TnField& field) {
    if (editando()) propor(field, valorEstab(u"INSCRFEDERAL"_s));
}

void TVorbDMGNREstadual::nClientDataSetSIGLAESTADODefIntEnter(TnField& field) {
    if (editando()) propor(field, valorEstab(u"SIGLAESTADO"_s));
}

// The establishment's registration as substitute in the favoured state, else its own.
void TVorbDMGNREstadual::nClientDataSetINSCRESTADUALDefIntEnter(TnField& field) {
    if (!editando() || !(field.IsNull() || field.AsString().isEmpty())) return;
    const TnClientDataSet& cds = nClientDataSet();
    QVariant inscricao;
    const auto substituto = EsquemaRegistrado().definicao(u"SUBTRIBUTINSCRESTAD"_s);
    if (substituto && substituto->procurarColuna(u"INSCRESTAD"_s))
        inscricao = TnDMSQLDataSet::PegarValorCampo(
            u"SUBTRIBUTINSCRESTAD"_s, u"INSCRESTAD"_s,
            condicao(u"CODIGOEMPRESA"_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) + u" and "_s +
                condicao(u"CODIGOESTAB"_s, cds.FieldByName(u"CODIGOESTAB").Value()) + u" and "_s +
                condicao(u"SIGLAESTADO"_s, cds.FieldByName(u"SIGLAESTADOFAVORECIDO").AsString()));
    if (inscricao.isNull() || inscricao.toString().isEmpty()) inscricao = valorEstab(u"INSCRESTAD"_s);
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
    const TnParamSelecao* inicio = nDMSelecao().GetParams().FindParam(u"DataLctoFis_MAIORIGUAL"_s);
    if (editando() && inicio) propor(field, inicio->Value());
}

void TVorbDMGNREstadual::nClientDataSetDATALCTOFISDefIntExit(TnField& field) {
    if (editando() && !field.IsNull()) verificarPeriodoSelecionado(field);
}

// A guide of the period being kept: its date within the selected first and last days.
void TVorbDMGNREstadual::verificarPeriodoSelecionado(const TnField& data) const {
    const TnParamsSelecao& params = nDMSelecao().GetParams();
    const TnParamSelecao* inicio = params.FindParam(u"DataLctoFis_MAIORIGUAL"_s);
    if (!inicio || inicio->IsNull()) return;
    const TnParamSelecao* fim = params.FindParam(u"DataLctoFis_MENORIGUAL"_s);
    const QDate primeiro = inicio->AsDate();
    const QDate ultimo = fim && !fim->IsNull() ? fim->AsDate() : QDate();
    const QDate dia = data.AsDate();
    if (dia >= primeiro && (!ultimo.isValid() || dia <= ultimo)) return;
    throw EnField(u"DATALCTOFIS"_s,
                  u"A data de lançamento está fora do período selecionado, para selecionar novo "
                  "período pressione F8!"_s +
                      u"\r\n"_s +
                      u"O mesmo compreende de %1 a %2."_s.arg(primeiro.toString(u"dd/MM/yyyy"_s),
                                                              ultimo.toString(u"dd/MM/yyyy"_s)));
}

void TVorbDMGNREstadual::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    const TnClientDataSet& cds = nClientDataSet();
    if (!Nutil::ValidarCNPJ(cds.FieldByName(u"INSCRFEDERAL").AsString()))
        throw EnField(u"INSCRFEDERAL"_s, Truskconsts::HaskSCNPJInvalido);
    const TnField& valor = cds.FieldByName(u"VALORGNRE");
    if (!valor.IsNull() && valor.AsFloat() <= 0)
        throw EnField(u"VALORGNRE"_s, u"O valor GNRE deve ser superior a zero."_s);
    if (!Importacao() && Visual()) verificarPeriodoSelecionado(cds.FieldByName(u"DATALCTOFIS"));
    const QString favorecido = cds.FieldByName(u"SIGLAESTADOFAVORECIDO").AsString();
    if (Trusksfuncoes_u::ValidarInscrEstSINTEGRA(cds.FieldByName(u"INSCRESTADUAL").AsString(),
                                                 Ed().Mask(u"INSCRESTADUAL"_s), favorecido) != 1)
        throw EnField(u"INSCRESTADUAL"_s, Truskconsts::HaskSInscrEstadualInvalidaSintegra);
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
        condicao(u"CODIGOEMPRESA"_s, empresa) + u" and "_s + condicao(u"CODIGOESTAB"_s, estab) + u" and "_s +
        condicao(u"CODIGOIMPOSTO"_s, imposto) + u" and "_s + condicao(u"VARIACAOIMPOSTO"_s, variacao) +
        u" and "_s + condicao(u"DATALCTOCTR"_s, data, Nutil::SqlLiteralKind::Date) + u" and "_s +
        condicao(u"VALORDEBITO"_s, valor) + u" and "_s +
        condicao(u"DATAVENCIMENTO"_s, vencimento, Nutil::SqlLiteralKind::Date) +
        u" and (CHAVEORIGEM is null or CHAVEORIGEM = '')"_s;
    try {
        Nutildb::ExecutarSQLDireto(u"delete from DEBITOESTADUAL where "_s + where);
    } catch (const EnError& erro) {
        throw EnError(u"Não foi possível excluir o lançamento, existem crédito(s) vinculado(s)."_s +
                      u"\r\n\r\n"_s + erro.message());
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
    if (!TnDMSQLDataSet::PegarTemRegistro(u"IMPOSTO"_s, u"CODIGOIMPOSTO"_s,
                                          condicao(u"CODIGOIMPOSTO"_s, imposto) + u" and "_s +
                                              condicao(u"VARIACAOIMPOSTO"_s, variacao) + u" and "_s +
                                              condicao(u"CODIGOGRUPOIMPOSTO"_s, grupoGNRE)))
        return;
    const qint64 chave =
        TnDMSQLDataSet::PegarProximoCodigo(u"DEBITOESTADUAL"_s, u"CHAVEDEBITOEST"_s, QString());
    Nutildb::ExecutarSQLDireto(
        u"insert into DEBITOESTADUAL (CHAVEDEBITOEST, CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPOSTO, "
        "VARIACAOIMPOSTO, DATALCTOCTR, DATAFINAL, VALORDEBITO, DATAVENCIMENTO, PREVVALORJUROS, "
        "PREVVALORMULTA, FORMADEBITO, SITUACAODEBITO, DATAHORADEBITO, ORIGEMDADO) values "
        "(:pChave, :pEmpresa, :pEstab, :pImposto, :pVariacao, :pData, :pData, :pValor, "
        ":pVencimento, 0, 0, 0, 1, CURRENT_TIMESTAMP, 1)"_s,
        ValoresSql::porNome({{u"pChave"_s, chave},
                             {u"pEmpresa"_s, valor("CODIGOEMPRESA")},
                             {u"pEstab"_s, valor("CODIGOESTAB")},
                             {u"pImposto"_s, imposto},
                             {u"pVariacao"_s, variacao},
                             {u"pData"_s, valor("DATALCTOFIS")},
                             {u"pValor"_s, valor("VALORGNRE")},
                             {u"pVencimento"_s, valor("DATAVENCIMENTO")}}));
}

void TVorbDMGNREstadual::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::assessment::criarAcao(lista, onExecute, modulos, classe,
                                {.categoria = u"30 Impostos\\20 Estaduais\\320 GNRE"_s,
                                 .caption = caption,
                                 .ordem = 10,
                                 .web = true});
}
