// Configuration questions of the form definitions: a CFOP's typing configuration (and whether an
// exit has a withheld-tax assessment on), activity codes, due dates, user rights, registration
// masks, the state of an establishment, IBS/CBS wording, EFD options and two text helpers.

#include <vector>

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/core/NumberText.h"
#include "framework/data/Selecao.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleCFOP.h"
#include "framework/fiscal/DigitacaoCFOP.h"

using namespace Qt::StringLiterals;

using namespace vorb::field_expressions_common;

namespace {

QString estadoEstab(int empresa, int estab) {
    if (empresa == 0 || estab == 0) return QString();
    return texto(TnDMSQLDataSet::PegarValorCampo(
        u"ESTAB"_s, u"SIGLAESTADO"_s,
        u"CODIGOEMPRESA = "_s + literal(empresa) + u" AND CODIGOESTAB = "_s + literal(estab)));
}

QVariant mascaraInscrEstad(const QString& estado) {
    const QVariant mascara = TnDMSQLDataSet::PegarValorCampo(u"ESTADO"_s, u"MASCINSCRESTAD"_s,
                                                             u"SIGLAESTADO = "_s + literalTexto(estado));
    return mascara.isNull() ? QVariant(QString()) : mascara;
}

int parametroSelecao(const QString& nome) {
    const TnParamSelecao* parametro = nDMSelecao().GetParams().FindParam(nome);
    return parametro ? Nutil::StrToIntDef(parametro->AsString(), 0) : 0;
}

}  // namespace

QVariant TVorbFieldExpressions::PEGARCONFIGCFOP(const QStringList& _AParams) {
    const int empresa = inteiro(_AParams, 0);
    const int estab = inteiro(_AParams, 1);
    const int cfop = inteiro(_AParams, 2);
    const QString nome = _AParams.value(3);
    if (empresa == 0 || estab == 0 || cfop == 0 || nome.trimmed().isEmpty()) return QString();
    return ControleCFOP().AsString(empresa, estab, cfop, nome);
}

QVariant TVorbFieldExpressions::PEGARDOCUMENTOLCTO(const QStringList& _AParams) {
    const int empresa = inteiro(_AParams, 0);
    const int estab = inteiro(_AParams, 1);
    const int cfop = inteiro(_AParams, 2);
    const QString nome = _AParams.value(3);
    QVariant resultado;
    if (empresa != 0 && estab != 0 && cfop != 0 && !nome.trimmed().isEmpty())
        resultado = ControleCFOP().AsVariant(empresa, estab, cfop, nome);
    Nfieldexpressions_u::LogarChamada(u"PegarConfigCFOP"_s, _AParams, resultado);
    return resultado;
}

QVariant TVorbFieldExpressions::lctoFisSaiApura(const QStringList& _AParams, const QString& configuracao) {
    const QString empresa = QString::number(inteiro(_AParams, 0));
    // The lines are read in full first: the configuration cache may query the connection, which
    // would end a cursor still open on some engines.
    std::vector<QStringList> linhas;
    {
        auto cursor = nDMConexao().ExecuteQuery(
            u"select CODIGOESTAB , CODIGOCFOP from LCTOFISSAICFOP where CODIGOEMPRESA = :pCodigoEmpresa "
            "and CHAVELCTOFISSAI = :pChaveLctoFis "_s,
            {inteiro(_AParams, 0), static_cast<qint64>(qRound64(numero(_AParams, 1)))});
        while (cursor->next())
            linhas.push_back({empresa, texto(cursor->value(0)), texto(cursor->value(1)), configuracao});
    }
    for (const QStringList& argumentos : linhas)
        if (PEGARCONFIGCFOP(argumentos).toString() == u"1"_s) return true;
    return false;
}

QVariant TVorbFieldExpressions::LCTOFISSAIAPURAIRPJ(const QStringList& _AParams) {
    return lctoFisSaiApura(_AParams, u"APURAIRPJRET"_s);
}

QVariant TVorbFieldExpressions::LCTOFISSAIAPURAIRRF(const QStringList& _AParams) {
    return lctoFisSaiApura(_AParams, u"APURAIRRFRET"_s);
}

QVariant TVorbFieldExpressions::LCTOFISSAIAPURAISSQN(const QStringList& _AParams) {
    return lctoFisSaiApura(_AParams, u"APURAISSQNRET"_s);
}

QVariant TVorbFieldExpressions::LCTOFISSAIAPURAINSS(const QStringList& _AParams) {
    return lctoFisSaiApura(_AParams, u"APURAINSSRET"_s);
}

QVariant TVorbFieldExpressions::LCTOFISSAIAPURAPISCOFINSCSLL(const QStringList& _AParams) {
    return lctoFisSaiApura(_AParams, u"APURAPISCOFINSCSLLRET"_s);
}

QVariant TVorbFieldExpressions::PEGARCODIGOATIVIDADE(const QStringList& _AParams) {
    if (vazio(_AParams, 0) || vazio(_AParams, 1)) return QString();
    // The date goes in as a date literal: a "dd/mm/yyyy" text is not read alike by every engine.
    const QString dia = literal(data(_AParams, 1));
    const QString codigo = texto(
        TnDMSQLDataSet::PegarValorCampo(u"CFGOPERACAOCONTRIBUICAOPREV"_s, u"CODIGOATIVIDADE"_s,
                                        u"CODIGOOPERACAOFIS = "_s + literalTexto(_AParams.value(0)) +
                                            u" AND DATAINICIAL <= "_s + dia + u" AND DATAFINAL >= "_s + dia));
    return Nutil::PreencherEsquerda(codigo, 8, QLatin1Char('0'));
}

QVariant TVorbFieldExpressions::PEGARDATAVENCIMENTOIMPOSTO(const QStringList& _AParams) {
    const QVariant vencimento =
        TnDMSQLDataSet::PegarValorCampo(u"IMPOSTOVENCIMENTO"_s, u"VENCIMENTOQUOTA1"_s,
                                        u"CODIGOIMPOSTO = "_s + literal(inteiro(_AParams, 0)) +
                                            u" AND VARIACAOIMPOSTO = "_s + literal(inteiro(_AParams, 1)));
    if (vencimento.isNull()) return QString();
    return valorData(vencimento);
}

QVariant TVorbFieldExpressions::PEGARDIREITO(const QStringList& _AParams) {
    const QString nome = _AParams.value(0).trimmed();
    if (nome.isEmpty()) return QString();
    return static_cast<uint>(Ndmdireitousuario_u::nDMDireitoUsuario().PegarDireito(nome).unicode());
}

QVariant TVorbFieldExpressions::PEGARMASCARAINSCRESTAD(const QStringList& _AParams) {
    return mascaraInscrEstad(_AParams.value(0));
}

QVariant TVorbFieldExpressions::PREENCHERMASCARAINSCRESTAD(const QStringList& _AParams) {
    return texto(mascaraInscrEstad(_AParams.value(0))).replace(u'9', u'0');
}

QVariant TVorbFieldExpressions::PEGARMASCARAINSCRMUNIC(const QStringList& _AParams) {
    const QVariant mascara =
        TnDMSQLDataSet::PegarValorCampo(u"MUNICIPIO"_s, u"MASCINSCRMUNIC"_s,
                                        u"SIGLAESTADO = "_s + literalTexto(_AParams.value(0)) +
                                            u" AND CODIGOMUNIC = "_s + literal(inteiro(_AParams, 1)));
    return mascara.isNull() ? QVariant(QString()) : mascara;
}

QVariant TVorbFieldExpressions::PEGARESTADOESTAB(const QStringList& _AParams) {
    return estadoEstab(inteiro(_AParams, 0), inteiro(_AParams, 1));
}

QVariant TVorbFieldExpressions::PEGARESTADOESTABSELECAO(const QStringList&) {
    return estadoEstab(parametroSelecao(u"CODIGOEMPRESA"_s), parametroSelecao(u"CODIGOESTAB"_s));
}

QVariant TVorbFieldExpressions::PEGAREMBASAMENTOLEGAL(const QStringList& _AParams) {
    if (vazio(_AParams, 0) || vazio(_AParams, 1)) return QString();
    return texto(TnDMSQLDataSet::PegarValorCampo(u"CSTIBSCBS"_s, u"REDACAO"_s,
                                                 u"CODIGOCST = "_s + literalTexto(_AParams.value(0)) +
                                                     u" AND CODIGOCLASSTRIB = "_s +
                                                     literalTexto(_AParams.value(1))));
}

QVariant TVorbFieldExpressions::VERSAOLEIAUTEEFDREINF(const QStringList&) {
    const QVariant versao =
        TnDMSQLDataSet::PegarValorCampo(u"OPCAOSISTEMA"_s, u"VERSAOLEIAUTEEFDREINF"_s, QString());
    return Nutil::StrToIntDef(texto(versao), 0);
}

QVariant TVorbFieldExpressions::GETDATAANTOPCAOEFD(const QStringList& _AParams) {
    const QVariant primeira = TnDMSQLDataSet::PegarValorCampo(
        u"OPCAOEFD"_s, u"min(DATAEFD)"_s,
        u"CODIGOEMPRESA = "_s + literal(inteiro(_AParams, 0)) + u" AND APURAEFD = '1'"_s);
    const QDate data = valorData(primeira);
    if (data == dataZero()) return QVariant();
    return data.addMonths(-1);  // a shorter month ends the date on its last day
}

QVariant TVorbFieldExpressions::VERIFICATABELACONTABILVALORADICIONAL(const QStringList& _AParams) {
    const QVariant grupo =
        TnDMSQLDataSet::PegarValorCampo(u"IMPOSTO"_s, u"CODIGOGRUPOIMPOSTO"_s,
                                        u"CODIGOIMPOSTO = "_s + literal(inteiro(_AParams, 0)) +
                                            u" AND VARIACAOIMPOSTO = "_s + literal(inteiro(_AParams, 1)));
    return texto(grupo) == u"1.01"_s;
}

QVariant TVorbFieldExpressions::TEMNCMRELACIMPSELETTIVO(const QStringList& _AParams) {
    if (vazio(_AParams, 0)) return false;
    return TnDMSQLDataSet::PegarTemRegistro(u"NCMRELACIMPSELETIVO"_s, u"CODIGONCM"_s,
                                            u"CODIGONCM = "_s + literalTexto(_AParams.value(0)));
}

QVariant TVorbFieldExpressions::PEGARCODIGOESTABSCP(const QStringList& _AParams) {
    const int empresa = inteiro(_AParams, 0);
    if (empresa == 0) return false;
    return TnDMSQLDataSet::PegarTemRegistro(
        u"ESTAB"_s, u"CODIGOESTAB"_s,
        u"CODIGOEMPRESA = "_s + literal(empresa) + u" AND SOCIEDADECONTAPARTICIPACAO = '1'"_s);
}

QVariant TVorbFieldExpressions::LIMPARSTRING(const QStringList& _AParams) {
    return QString(_AParams.value(0)).remove(u' ');
}

QVariant TVorbFieldExpressions::VERIFICARMULTIPLASELECAO(const QStringList& _AParams) {
    return inteiro(_AParams, 0);
}

namespace {
const int registradas = vorb::field_expressions_registry::registrar({
    {"PEGARCONFIGCFOP", &TVorbFieldExpressions::PEGARCONFIGCFOP},
    {"LCTOFISSAIAPURAIRPJ", &TVorbFieldExpressions::LCTOFISSAIAPURAIRPJ},
    {"LCTOFISSAIAPURAIRRF", &TVorbFieldExpressions::LCTOFISSAIAPURAIRRF},
    {"LCTOFISSAIAPURAISSQN", &TVorbFieldExpressions::LCTOFISSAIAPURAISSQN},
    {"LCTOFISSAIAPURAINSS", &TVorbFieldExpressions::LCTOFISSAIAPURAINSS},
    {"LCTOFISSAIAPURAPISCOFINSCSLL", &TVorbFieldExpressions::LCTOFISSAIAPURAPISCOFINSCSLL},
    {"PEGARCODIGOATIVIDADE", &TVorbFieldExpressions::PEGARCODIGOATIVIDADE},
    {"PEGARDATAVENCIMENTOIMPOSTO", &TVorbFieldExpressions::PEGARDATAVENCIMENTOIMPOSTO},
    {"PEGARDIREITO", &TVorbFieldExpressions::PEGARDIREITO, "PEGARDIREITO"},
    {"PEGARMASCARAINSCRESTAD", &TVorbFieldExpressions::PEGARMASCARAINSCRESTAD},
    {"PREENCHERMASCARAINSCRESTAD", &TVorbFieldExpressions::PREENCHERMASCARAINSCRESTAD},
    {"PEGARMASCARAINSCRMUNIC", &TVorbFieldExpressions::PEGARMASCARAINSCRMUNIC},
    {"PEGARESTADOESTAB", &TVorbFieldExpressions::PEGARESTADOESTAB, "PEGARESTADOESTAB"},
    {"PEGARESTADOESTABSELECAO", &TVorbFieldExpressions::PEGARESTADOESTABSELECAO, "PEGARESTADOESTABSELECAO"},
    {"PEGAREMBASAMENTOLEGAL", &TVorbFieldExpressions::PEGAREMBASAMENTOLEGAL},
    {"VERSAOLEIAUTEEFDREINF", &TVorbFieldExpressions::VERSAOLEIAUTEEFDREINF},
    {"GETDATAANTOPCAOEFD", &TVorbFieldExpressions::GETDATAANTOPCAOEFD},
    {"VERIFICATABELACONTABILVALORADICIONAL", &TVorbFieldExpressions::VERIFICATABELACONTABILVALORADICIONAL},
    {"TEMNCMRELACIMPSELETTIVO", &TVorbFieldExpressions::TEMNCMRELACIMPSELETTIVO},
    {"PEGARCODIGOESTABSCP", &TVorbFieldExpressions::PEGARCODIGOESTABSCP, "PEGARCODIGOESTABSCP"},
    {"LIMPARSTRING", &TVorbFieldExpressions::LIMPARSTRING},
    {"VERIFICARMULTIPLASELECAO", &TVorbFieldExpressions::VERIFICARMULTIPLASELECAO},
});
}  // namespace
