// Defaults of the duplicata screens: the number and date of a title, the due date, value and date
// of an instalment, and the establishment's bank fee.

#include "cfop/expressoes/VorbFieldExpressions.h"
#include "cfop/expressoes/VorbFieldExpressionsComum.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleEstab.h"

using namespace VorbFieldExpressionsComum;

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

QVariant TVorbFieldExpressions::PEGARVALORTARIFAESTAB(const QStringList& _AParams) {
    return ControleEstab().AsFloat(inteiro(_AParams, 0), inteiro(_AParams, 1), QStringLiteral("ValorTarifa"));
}

namespace {
const int registradas = VorbFieldExpressionsRegistro::registrar({
    {"PEGARDADOSDUPLICATAENTENUM", &TVorbFieldExpressions::PEGARDADOSDUPLICATAENTENUM},
    {"PEGARDADOSDUPLICATASAIENUM", &TVorbFieldExpressions::PEGARDADOSDUPLICATASAIENUM},
    {"PEGARDADOSDUPLICATAENTPARCELAENUM", &TVorbFieldExpressions::PEGARDADOSDUPLICATAENTPARCELAENUM},
    {"PEGARDADOSDUPLICATASAIPARCELAENUM", &TVorbFieldExpressions::PEGARDADOSDUPLICATASAIPARCELAENUM,
     "PEGARDADOSDUPLICATASAIPARCELAENUM"},
    {"PEGARVALORTARIFAESTAB", &TVorbFieldExpressions::PEGARVALORTARIFAESTAB},
});
}  // namespace
