// Defaults of the duplicata screens: the number and date of a title, the due date, value and date
// of an instalment, the value still open for a new instalment, and the establishment's bank fee.

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/core/Rounding.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/RetidoDuplicata.h"

using namespace vorb::field_expressions_common;

namespace {

// A column of a title or instalment chosen by the selector argument at `indiceSeletor`. The
// arguments before it are the key, each written into the condition as its own text; an empty
// one, a selector outside `colunas` or a null value gives empty text.
QVariant colunaPorSeletor(const QString& tabela, const QStringList& nomesChave, const QStringList& colunas,
                          const QStringList& argumentos) {
    const int indiceSeletor = static_cast<int>(nomesChave.size());
    for (int i = 0; i <= indiceSeletor; ++i)
        if (vazio(argumentos, i)) return QString();
    const int seletor = inteiro(argumentos, indiceSeletor);
    if (seletor < 0 || seletor >= colunas.size()) return QString();
    QStringList condicao;
    for (int i = 0; i < indiceSeletor; ++i)
        condicao << nomesChave.at(i) + QStringLiteral(" = ") + literalTexto(argumentos.at(i));
    const QVariant valor =
        TnDMSQLDataSet::PegarValorCampo(tabela, colunas.at(seletor), condicao.join(QStringLiteral(" AND ")));
    return valor.isNull() ? QVariant(QString()) : valor;
}

const QStringList chaveSai{QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                           QStringLiteral("CHAVEDUPLICATASAI")};
const QStringList chaveEnt{QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOPESSOA"),
                           QStringLiteral("CHAVEDUPLICATAENT")};

QStringList comParcela(QStringList chave) {
    chave << QStringLiteral("NUMEROPARCELA");
    return chave;
}

// The title's columns equal to the arguments in the same order, each read as an integer.
QString condicaoTitulo(const QStringList& colunas, const QStringList& argumentos) {
    QStringList condicao;
    for (int i = 0; i < colunas.size(); ++i)
        condicao << colunas.at(i) + QStringLiteral(" = ") + literal(inteiro64(argumentos, i));
    return condicao.join(QStringLiteral(" AND "));
}

struct TituloDocumento {
    qint64 chaveLcto = 0;  // the document the title was drawn from; 0 when none
    double parcelas = 0;   // the instalments already registered
};

TituloDocumento lerTitulo(const QString& sufixo, const QString& condicao) {
    TituloDocumento titulo;
    titulo.chaveLcto = static_cast<qint64>(valorNumerico(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("DUPLICATA") + sufixo, QStringLiteral("CHAVELCTOFIS") + sufixo, condicao)));
    titulo.parcelas = valorNumerico(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("DUPLICATA%1PARCELA").arg(sufixo), QStringLiteral("SUM(VALORPARCELA)"), condicao));
    return titulo;
}

// One column of the title's document, 0 when there is none.
double valorDocumento(const QString& sufixo, int empresa, qint64 chave, const QString& coluna) {
    return valorNumerico(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("LCTOFIS") + sufixo, coluna,
        QStringLiteral("CODIGOEMPRESA = ") + literal(empresa) + QStringLiteral(" AND CHAVELCTOFIS") + sufixo +
            QStringLiteral(" = ") + literal(chave)));
}

// Commissions under IRRF code 8045 whose IRRF the company collects itself (any variation but
// 99): the customer pays them in full.
bool irrfRecolhidoPeloBeneficiario(int empresa, qint64 chaveLcto) {
    const QVariant linha = TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("LCTOFISSAIRETIDO"), QStringLiteral("CODIGOIMPOSTOIRRF,VARIACAOIMPOSTOIRRF"),
        QStringLiteral("CODIGOEMPRESA = ") + literal(empresa) + QStringLiteral(" AND CHAVELCTOFISSAI = ") +
            literal(chaveLcto));
    if (linha.isNull()) return false;
    const QVariantList valores = linha.toList();
    return valorNumerico(valores.value(0)) == 8045 &&
           (valores.value(1).isNull() || valorNumerico(valores.value(1)) != 99);
}

}  // namespace

QVariant TVorbFieldExpressions::PEGARDADOSDUPLICATASAIENUM(const QStringList& _AParams) {
    return colunaPorSeletor(QStringLiteral("DUPLICATASAI"), chaveSai,
                            {QStringLiteral("DATALCTOFIS"), QStringLiteral("NUMERODUPLICATASAI")}, _AParams);
}

QVariant TVorbFieldExpressions::PEGARDADOSDUPLICATASAIPARCELAENUM(const QStringList& _AParams) {
    return colunaPorSeletor(
        QStringLiteral("DUPLICATASAIPARCELA"), comParcela(chaveSai),
        {QStringLiteral("DATAVENCIMENTO"), QStringLiteral("VALORPARCELA"), QStringLiteral("DATALCTOFIS")},
        _AParams);
}

QVariant TVorbFieldExpressions::PEGARDADOSDUPLICATAENTENUM(const QStringList& _AParams) {
    return colunaPorSeletor(QStringLiteral("DUPLICATAENT"), chaveEnt,
                            {QStringLiteral("CODIGOPESSOA"), QStringLiteral("DATALCTOFIS"),
                             QStringLiteral("CODIGOESTAB"), QStringLiteral("NUMERODUPLICATAENT")},
                            _AParams);
}

QVariant TVorbFieldExpressions::PEGARDADOSDUPLICATAENTPARCELAENUM(const QStringList& _AParams) {
    return colunaPorSeletor(QStringLiteral("DUPLICATAENTPARCELA"), comParcela(chaveEnt),
                            {QStringLiteral("DATAVENCIMENTO"), QStringLiteral("VALORPARCELA")}, _AParams);
}

QVariant TVorbFieldExpressions::PEGARVALORPARCELADUPLICATASAI(const QStringList& _AParams) {
    for (int i = 0; i < 3; ++i)
        if (vazio(_AParams, i)) return QString();
    const int empresa = inteiro(_AParams, 0);
    const TituloDocumento titulo = lerTitulo(QStringLiteral("SAI"), condicaoTitulo(chaveSai, _AParams));
    const double valorContabil =
        valorDocumento(QStringLiteral("SAI"), empresa, titulo.chaveLcto, QStringLiteral("VALORCONTABIL"));
    const double retido = Vorbsfuncoes_u::GetValorRetidoDeducaoDuplicata(
        empresa, titulo.chaveLcto, false, irrfRecolhidoPeloBeneficiario(empresa, titulo.chaveLcto));
    return Nutil::RoundValor(valorContabil - retido - titulo.parcelas, 2);
}

QVariant TVorbFieldExpressions::PEGARVALORPARCELADUPLICATAENT(const QStringList& _AParams) {
    for (int i = 0; i < 4; ++i)
        if (vazio(_AParams, i)) return QString();
    const int empresa = inteiro(_AParams, 0);
    const TituloDocumento titulo =
        lerTitulo(QStringLiteral("ENT"),
                  condicaoTitulo({QStringLiteral("CODIGOEMPRESA"), QStringLiteral("CODIGOESTAB"),
                                  QStringLiteral("CHAVEDUPLICATAENT"), QStringLiteral("CODIGOPESSOA")},
                                 _AParams));
    const QString sufixo = QStringLiteral("ENT");
    const double valorContabil =
        valorDocumento(sufixo, empresa, titulo.chaveLcto, QStringLiteral("VALORCONTABIL"));
    const double funrural =
        valorDocumento(sufixo, empresa, titulo.chaveLcto, QStringLiteral("VALORFUNRURAL"));
    const double retido =
        Vorbsfuncoes_u::GetValorRetidoDeducaoDuplicata(empresa, titulo.chaveLcto, true, false);
    return Nutil::RoundValor(valorContabil - retido - funrural - titulo.parcelas, 2);
}

QVariant TVorbFieldExpressions::PEGARVALORTARIFAESTAB(const QStringList& _AParams) {
    return ControleEstab().AsFloat(inteiro(_AParams, 0), inteiro(_AParams, 1), QStringLiteral("ValorTarifa"));
}

namespace {
const int registradas = vorb::field_expressions_registry::registrar({
    {"PEGARVALORPARCELADUPLICATAENT", &TVorbFieldExpressions::PEGARVALORPARCELADUPLICATAENT},
    {"PEGARVALORPARCELADUPLICATASAI", &TVorbFieldExpressions::PEGARVALORPARCELADUPLICATASAI},
    {"PEGARDADOSDUPLICATAENTENUM", &TVorbFieldExpressions::PEGARDADOSDUPLICATAENTENUM},
    {"PEGARDADOSDUPLICATASAIENUM", &TVorbFieldExpressions::PEGARDADOSDUPLICATASAIENUM},
    {"PEGARDADOSDUPLICATAENTPARCELAENUM", &TVorbFieldExpressions::PEGARDADOSDUPLICATAENTPARCELAENUM},
    {"PEGARDADOSDUPLICATASAIPARCELAENUM", &TVorbFieldExpressions::PEGARDADOSDUPLICATASAIPARCELAENUM,
     "PEGARDADOSDUPLICATASAIPARCELAENUM"},
    {"PEGARVALORTARIFAESTAB", &TVorbFieldExpressions::PEGARVALORTARIFAESTAB},
});
}  // namespace
