// Header values of the entry or exit document that a detail record hangs off (fixed assets,
// duplicatas, SPED records, IBS/CBS and advance records): series, dates, person, model, the
// header columns by position and the values of a referenced advance document.

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/core/NumberText.h"
#include "framework/data/Selecao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

using namespace vorb::field_expressions_common;

namespace {

QString sufixoDirecao(int direcao) {
    return direcao == 1 ? u"ENT"_s : u"SAI"_s;
}

QVariant campoDocumento(const QString& sufixo, const QString& coluna, const QStringList& argumentos) {
    const CondicaoSql condicao = condicaoChaveEmpresaEstab(sufixo, argumentos);
    return TnDMSQLDataSet::PegarValorCampo(u"LCTOFIS"_s + sufixo, coluna, condicao.texto(),
                                           condicao.valores());
}

// Key, company and establishment, all three required.
CondicaoSql condicaoChaveEmpresaEstabObrigatorio(const QString& sufixo, const QStringList& argumentos) {
    CondicaoSql condicao;
    condicao.e(u"CHAVELCTOFIS"_s + sufixo, numero(argumentos, 0))
        .e(u"CODIGOEMPRESA"_s, inteiro(argumentos, 1))
        .e(u"CODIGOESTAB"_s, inteiro(argumentos, 2));
    return condicao;
}

QString modeloDocumento(const QString& sufixo, const CondicaoSql& condicao) {
    return texto(TnDMSQLDataSet::PegarValorCampo(u"LCTOFIS"_s + sufixo, u"CDMODELO"_s, condicao.texto(),
                                                 condicao.valores()));
}

// Company, establishment and key of a document (columns of `tabela.`, when given) from the
// arguments at `primeiro`, `primeiro` + 1 and `primeiro` + 2.
CondicaoSql condicaoEmpresaEstabChave(const QString& tabela, const QString& sufixo,
                                      const QStringList& argumentos, int primeiro) {
    CondicaoSql condicao;
    condicao.e(tabela + u"CODIGOEMPRESA"_s, inteiro(argumentos, primeiro))
        .e(tabela + u"CODIGOESTAB"_s, inteiro(argumentos, primeiro + 1))
        .e(tabela + u"CHAVELCTOFIS"_s + sufixo, inteiro64(argumentos, primeiro + 2));
    return condicao;
}

// Model 62 documents are validated only from 2025 on.
bool ehModelo62Desde2025(const QString& sufixo, const QStringList& argumentos) {
    CondicaoSql condicao = condicaoChaveEmpresaEstabObrigatorio(sufixo, argumentos);
    condicao.e(u"DATALCTOFIS"_s, QDate(2025, 1, 1), u">="_s);
    return modeloDocumento(sufixo, condicao) == u"62"_s;
}

}  // namespace

QVariant TVorbFieldExpressions::PEGARSUBSERIEENTDOCUMENTO(const QStringList& _AParams) {
    return texto(TnDMSQLDataSet::PegarValorCampo(u"LCTOFISENT"_s, u"SUBSERIENF"_s,
                                                 u"CODIGOEMPRESA = :pEmpresa AND CHAVELCTOFISENT = :pChave"_s,
                                                 {inteiro(_AParams, 0), inteiro64(_AParams, 1)}));
}

QVariant TVorbFieldExpressions::PEGARSERIESAIDOCUMENTO(const QStringList& _AParams) {
    return texto(campoDocumento(u"SAI"_s, u"SERIENF"_s, _AParams));
}

QVariant TVorbFieldExpressions::PEGARDATAENTDOCUMENTO(const QStringList& _AParams) {
    if (vazio(_AParams, 0) || vazio(_AParams, 1)) return QString();
    return valorData(campoDocumento(u"ENT"_s, u"DATALCTOFIS"_s, _AParams));
}

QVariant TVorbFieldExpressions::PEGARDATASAIDOCUMENTO(const QStringList& _AParams) {
    return valorData(campoDocumento(u"SAI"_s, u"DATALCTOFIS"_s, _AParams));
}

QVariant TVorbFieldExpressions::PEGARFORNECEDORDOCUMENTO(const QStringList& _AParams) {
    return Nutil::VarToIntDef(campoDocumento(u"ENT"_s, u"CODIGOPESSOA"_s, _AParams), 0);
}

QVariant TVorbFieldExpressions::PEGARCLIENTEDOCUMENTO(const QStringList& _AParams) {
    return Nutil::VarToIntDef(campoDocumento(u"SAI"_s, u"CODIGOPESSOA"_s, _AParams), 0);
}

QVariant TVorbFieldExpressions::PEGARDATALCTOFISMAIOR(const QStringList&) {
    const TnParamSelecao* inicio = nDMSelecao().GetParams().FindParam(u"DataLctoFis_MAIORIGUAL"_s);
    if (!inicio || inicio->IsNull()) return QVariant();
    return inicio->AsDate();
}

QVariant TVorbFieldExpressions::PEGARCDMODELO(const QStringList& _AParams) {
    const int direcao = inteiroEstrito(_AParams, 0);
    for (int i = 0; i < 4; ++i)
        if (vazio(_AParams, i)) return 0;
    const QString sufixo = sufixoDirecao(direcao);
    return modeloDocumento(sufixo, condicaoEmpresaEstabChave({}, sufixo, _AParams, 1));
}

QVariant TVorbFieldExpressions::PEGARCDMODELOENT(const QStringList& _AParams) {
    return modeloDocumento(u"ENT"_s, condicaoChaveEmpresaEstabObrigatorio(u"ENT"_s, _AParams)) == u"62"_s ? 1
                                                                                                          : 0;
}

QVariant TVorbFieldExpressions::PEGARCDMODELOSAI(const QStringList& _AParams) {
    return modeloDocumento(u"SAI"_s, condicaoChaveEmpresaEstabObrigatorio(u"SAI"_s, _AParams)) == u"62"_s ? 1
                                                                                                          : 0;
}

QVariant TVorbFieldExpressions::VALIDARCDMODELOFISCAL62ENT(const QStringList& _AParams) {
    return ehModelo62Desde2025(u"ENT"_s, _AParams);
}

QVariant TVorbFieldExpressions::VALIDARCDMODELOFISCAL62SAI(const QStringList& _AParams) {
    return ehModelo62Desde2025(u"SAI"_s, _AParams);
}

QVariant TVorbFieldExpressions::VALIDADATAVENDAINTERNASIMPLESNACIONAL(const QStringList& _AParams) {
    const QVariant data = TnDMSQLDataSet::PegarValorCampo(
        u"LCTOFISENT"_s, u"DATALCTOFIS"_s, u"CODIGOEMPRESA = :pEmpresa AND CHAVELCTOFISENT = :pChave"_s,
        {inteiro(_AParams, 0), inteiro64(_AParams, 1)});
    return valorData(data) >= QDate(2019, 1, 1);
}

QVariant TVorbFieldExpressions::PEGARCAMPOSCABECALHO(const QStringList& _AParams) {
    const int direcao = inteiroEstrito(_AParams, 4);
    for (int i = 0; i < 4; ++i)
        if (vazio(_AParams, i)) return QString();
    const bool entrada = direcao == 1;
    const QString sufixo = sufixoDirecao(direcao);
    const int seletor = inteiro(_AParams, 3);
    if (seletor < 0 || seletor > 8 || (entrada && seletor == 8)) return QString();

    const CondicaoSql condicao = condicaoEmpresaEstabChave({}, sufixo, _AParams, 0);
    const QVariant linha = TnDMSQLDataSet::PegarValorCampo(
        u"LCTOFIS"_s + sufixo,
        entrada
            ? u"CODIGOPESSOA,NUMERONF,ESPECIENF,SERIENF,SUBSERIENF,DATALCTOFIS,DATAEMISSAO,VALORCONTABIL"_s
            : u"CODIGOPESSOA,NUMERONF,ESPECIENF,SERIENF,SUBSERIENF,DATALCTOFIS,DATAPRESTACAOSERVICO,"
              "VALORCONTABIL,NUMERONFFINAL"_s,
        condicao.texto(), condicao.valores());
    if (linha.isNull()) return QString();
    const QVariant valor = linha.toList().value(seletor);
    switch (seletor) {
        case 0:
        case 1:
        case 8:
            return static_cast<qint64>(valorNumerico(valor));
        case 7:
            return valorNumerico(valor);
        default:  // texts, and the dates as their text
            return texto(valor);
    }
}

QVariant TVorbFieldExpressions::PEGARCAMPOSADIANTAMENTO(const QStringList& _AParams) {
    // The form definitions pass the suffix with its quotes ('SAI').
    const QString sufixo = sufixoLivro(QString(_AParams.value(3)).remove(u'\''));
    const int seletor = inteiro(_AParams, 4);
    if (seletor < 0 || seletor > 5) return QString();
    const CondicaoSql condicao = condicaoEmpresaEstabChave(u"LCTO."_s, sufixo, _AParams, 0);
    const QVariant linha = TnDMSQLDataSet::PegarValorCampo(
        u" LCTOFIS%0 LCTO JOIN LCTOFIS%0PRODUTOIVA IVA ON LCTO.CODIGOEMPRESA = IVA.CODIGOEMPRESA AND "
        "LCTO.CODIGOESTAB = IVA.CODIGOESTAB AND LCTO.CHAVELCTOFIS%0 = IVA.CHAVELCTOFIS%0 "_s.replace(u"%0"_s,
                                                                                                     sufixo),
        u" LCTO.CHAVENFE%0, LCTO.VALORCONTABIL, IVA.VALORIBS, IVA.VALORCBS, IVA.VALORIMPSEL, "
        "LCTO.POSSUIANTECIPACAO "_s.replace(u"%0"_s, sufixo),
        condicao.texto(), condicao.valores());
    if (linha.isNull()) return QString();
    const QVariant valor = linha.toList().value(seletor);
    if (seletor == 0) return texto(valor);
    if (seletor == 5) return Nutil::VarToIntDef(valor, 0);
    return valorNumerico(valor);
}

QVariant TVorbFieldExpressions::CARREGARCAPANOTAISS(const QStringList& _AParams) {
    const QString sufixo = sufixoLivro(_AParams.value(3));
    return texto(TnDMSQLDataSet::PegarValorCampo(
        u"LCTOFIS"_s + sufixo, nomeColuna(_AParams.value(2)),
        u"CODIGOEMPRESA = :pEmpresa and CHAVELCTOFIS"_s + sufixo + u" = :pChave"_s,
        {inteiro(_AParams, 0), inteiro64(_AParams, 1)}));
}

namespace {
const int registradas = vorb::field_expressions_registry::registrar({
    {"PEGARFORNECEDORDOCUMENTO", &TVorbFieldExpressions::PEGARFORNECEDORDOCUMENTO},
    {"PEGARSUBSERIEENTDOCUMENTO", &TVorbFieldExpressions::PEGARSUBSERIEENTDOCUMENTO},
    {"PEGARDATAENTDOCUMENTO", &TVorbFieldExpressions::PEGARDATAENTDOCUMENTO},
    {"PEGARCLIENTEDOCUMENTO", &TVorbFieldExpressions::PEGARCLIENTEDOCUMENTO},
    {"PEGARSERIESAIDOCUMENTO", &TVorbFieldExpressions::PEGARSERIESAIDOCUMENTO},
    {"PEGARDATASAIDOCUMENTO", &TVorbFieldExpressions::PEGARDATASAIDOCUMENTO},
    {"VALIDARCDMODELOFISCAL62ENT", &TVorbFieldExpressions::VALIDARCDMODELOFISCAL62ENT},
    {"VALIDARCDMODELOFISCAL62SAI", &TVorbFieldExpressions::VALIDARCDMODELOFISCAL62SAI},
    {"PEGARCDMODELOENT", &TVorbFieldExpressions::PEGARCDMODELOENT},
    {"PEGARCDMODELOSAI", &TVorbFieldExpressions::PEGARCDMODELOSAI},
    {"CARREGARCAPANOTAISS", &TVorbFieldExpressions::CARREGARCAPANOTAISS},
    {"PEGARCDMODELO", &TVorbFieldExpressions::PEGARCDMODELO},
    {"PEGARCAMPOSCABECALHO", &TVorbFieldExpressions::PEGARCAMPOSCABECALHO},
    {"VALIDADATAVENDAINTERNASIMPLESNACIONAL", &TVorbFieldExpressions::VALIDADATAVENDAINTERNASIMPLESNACIONAL},
    {"PEGARCAMPOSADIANTAMENTO", &TVorbFieldExpressions::PEGARCAMPOSADIANTAMENTO},
    {"PEGARDATALCTOFISMAIOR", &TVorbFieldExpressions::PEGARDATALCTOFISMAIOR},
});
}  // namespace
