// Header values of the entry or exit document that a detail record hangs off (fixed assets,
// duplicatas, SPED records, IBS/CBS and advance records): series, dates, person, model, the
// header columns by position and the values of a referenced advance document.

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/core/NumberText.h"
#include "framework/data/Selecao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace vorb::field_expressions_common;

namespace {

QString sufixoDirecao(int direcao) {
    return direcao == 1 ? QStringLiteral("ENT") : QStringLiteral("SAI");
}

QVariant campoDocumento(const QString& sufixo, const QString& coluna, const QStringList& argumentos) {
    const CondicaoSql condicao = condicaoChaveEmpresaEstab(sufixo, argumentos);
    return TnDMSQLDataSet::PegarValorCampo(QStringLiteral("LCTOFIS") + sufixo, coluna, condicao.texto(),
                                           condicao.valores());
}

// Key, company and establishment, all three required.
CondicaoSql condicaoChaveEmpresaEstabObrigatorio(const QString& sufixo, const QStringList& argumentos) {
    CondicaoSql condicao;
    condicao.e(QStringLiteral("CHAVELCTOFIS") + sufixo, numero(argumentos, 0))
        .e(QStringLiteral("CODIGOEMPRESA"), inteiro(argumentos, 1))
        .e(QStringLiteral("CODIGOESTAB"), inteiro(argumentos, 2));
    return condicao;
}

QString modeloDocumento(const QString& sufixo, const CondicaoSql& condicao) {
    return texto(TnDMSQLDataSet::PegarValorCampo(QStringLiteral("LCTOFIS") + sufixo,
                                                 QStringLiteral("CDMODELO"), condicao.texto(),
                                                 condicao.valores()));
}

// Company, establishment and key of a document (columns of `tabela.`, when given) from the
// arguments at `primeiro`, `primeiro` + 1 and `primeiro` + 2.
CondicaoSql condicaoEmpresaEstabChave(const QString& tabela, const QString& sufixo,
                                      const QStringList& argumentos, int primeiro) {
    CondicaoSql condicao;
    condicao.e(tabela + QStringLiteral("CODIGOEMPRESA"), inteiro(argumentos, primeiro))
        .e(tabela + QStringLiteral("CODIGOESTAB"), inteiro(argumentos, primeiro + 1))
        .e(tabela + QStringLiteral("CHAVELCTOFIS") + sufixo, inteiro64(argumentos, primeiro + 2));
    return condicao;
}

// Model 62 documents are validated only from 2025 on.
bool ehModelo62Desde2025(const QString& sufixo, const QStringList& argumentos) {
    CondicaoSql condicao = condicaoChaveEmpresaEstabObrigatorio(sufixo, argumentos);
    condicao.e(QStringLiteral("DATALCTOFIS"), QDate(2025, 1, 1), QStringLiteral(">="));
    return modeloDocumento(sufixo, condicao) == QLatin1String("62");
}

}  // namespace

QVariant TVorbFieldExpressions::PEGARSUBSERIEENTDOCUMENTO(const QStringList& _AParams) {
    return texto(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("LCTOFISENT"), QStringLiteral("SUBSERIENF"),
        QStringLiteral("CODIGOEMPRESA = :pEmpresa AND CHAVELCTOFISENT = :pChave"),
        {inteiro(_AParams, 0), inteiro64(_AParams, 1)}));
}

QVariant TVorbFieldExpressions::PEGARSERIESAIDOCUMENTO(const QStringList& _AParams) {
    return texto(campoDocumento(QStringLiteral("SAI"), QStringLiteral("SERIENF"), _AParams));
}

QVariant TVorbFieldExpressions::PEGARDATAENTDOCUMENTO(const QStringList& _AParams) {
    if (vazio(_AParams, 0) || vazio(_AParams, 1)) return QString();
    return valorData(campoDocumento(QStringLiteral("ENT"), QStringLiteral("DATALCTOFIS"), _AParams));
}

QVariant TVorbFieldExpressions::PEGARDATASAIDOCUMENTO(const QStringList& _AParams) {
    return valorData(campoDocumento(QStringLiteral("SAI"), QStringLiteral("DATALCTOFIS"), _AParams));
}

QVariant TVorbFieldExpressions::PEGARFORNECEDORDOCUMENTO(const QStringList& _AParams) {
    return Nutil::VarToIntDef(campoDocumento(QStringLiteral("ENT"), QStringLiteral("CODIGOPESSOA"), _AParams),
                              0);
}

QVariant TVorbFieldExpressions::PEGARCLIENTEDOCUMENTO(const QStringList& _AParams) {
    return Nutil::VarToIntDef(campoDocumento(QStringLiteral("SAI"), QStringLiteral("CODIGOPESSOA"), _AParams),
                              0);
}

QVariant TVorbFieldExpressions::PEGARDATALCTOFISMAIOR(const QStringList&) {
    const TnParamSelecao* inicio =
        nDMSelecao().GetParams().FindParam(QStringLiteral("DataLctoFis_MAIORIGUAL"));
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
    return modeloDocumento(QStringLiteral("ENT"), condicaoChaveEmpresaEstabObrigatorio(
                                                      QStringLiteral("ENT"), _AParams)) == QLatin1String("62")
               ? 1
               : 0;
}

QVariant TVorbFieldExpressions::PEGARCDMODELOSAI(const QStringList& _AParams) {
    return modeloDocumento(QStringLiteral("SAI"), condicaoChaveEmpresaEstabObrigatorio(
                                                      QStringLiteral("SAI"), _AParams)) == QLatin1String("62")
               ? 1
               : 0;
}

QVariant TVorbFieldExpressions::VALIDARCDMODELOFISCAL62ENT(const QStringList& _AParams) {
    return ehModelo62Desde2025(QStringLiteral("ENT"), _AParams);
}

QVariant TVorbFieldExpressions::VALIDARCDMODELOFISCAL62SAI(const QStringList& _AParams) {
    return ehModelo62Desde2025(QStringLiteral("SAI"), _AParams);
}

QVariant TVorbFieldExpressions::VALIDADATAVENDAINTERNASIMPLESNACIONAL(const QStringList& _AParams) {
    const QVariant data = TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("LCTOFISENT"), QStringLiteral("DATALCTOFIS"),
        QStringLiteral("CODIGOEMPRESA = :pEmpresa AND CHAVELCTOFISENT = :pChave"),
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
        QStringLiteral("LCTOFIS") + sufixo,
        entrada
            ? QStringLiteral(
                  "CODIGOPESSOA,NUMERONF,ESPECIENF,SERIENF,SUBSERIENF,DATALCTOFIS,DATAEMISSAO,VALORCONTABIL")
            : QStringLiteral(
                  "CODIGOPESSOA,NUMERONF,ESPECIENF,SERIENF,SUBSERIENF,DATALCTOFIS,DATAPRESTACAOSERVICO,"
                  "VALORCONTABIL,NUMERONFFINAL"),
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
    const QString sufixo = sufixoLivro(QString(_AParams.value(3)).remove(QLatin1Char('\'')));
    const int seletor = inteiro(_AParams, 4);
    if (seletor < 0 || seletor > 5) return QString();
    const CondicaoSql condicao = condicaoEmpresaEstabChave(QStringLiteral("LCTO."), sufixo, _AParams, 0);
    const QVariant linha = TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral(
            " LCTOFIS%0 LCTO JOIN LCTOFIS%0PRODUTOIVA IVA ON LCTO.CODIGOEMPRESA = IVA.CODIGOEMPRESA AND "
            "LCTO.CODIGOESTAB = IVA.CODIGOESTAB AND LCTO.CHAVELCTOFIS%0 = IVA.CHAVELCTOFIS%0 ")
            .replace(QStringLiteral("%0"), sufixo),
        QStringLiteral(" LCTO.CHAVENFE%0, LCTO.VALORCONTABIL, IVA.VALORIBS, IVA.VALORCBS, IVA.VALORIMPSEL, "
                       "LCTO.POSSUIANTECIPACAO ")
            .replace(QStringLiteral("%0"), sufixo),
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
        QStringLiteral("LCTOFIS") + sufixo, nomeColuna(_AParams.value(2)),
        QStringLiteral("CODIGOEMPRESA = :pEmpresa and CHAVELCTOFIS") + sufixo + QStringLiteral(" = :pChave"),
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
