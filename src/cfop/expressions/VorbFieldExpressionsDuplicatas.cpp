// Defaults of the duplicata screens: the number and date of a title, the due date, value and date
// of an instalment, the value still open for a new instalment, and the establishment's bank fee.

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/core/Rounding.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/RetidoDuplicata.h"

using namespace Qt::StringLiterals;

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
        condicao << nomesChave.at(i) + u" = "_s + literalTexto(argumentos.at(i));
    const QVariant valor =
        TnDMSQLDataSet::PegarValorCampo(tabela, colunas.at(seletor), condicao.join(u" AND "_s));
    return valor.isNull() ? QVariant(QString()) : valor;
}

const QStringList chaveSai{u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CHAVEDUPLICATASAI"_s};
const QStringList chaveEnt{u"CODIGOEMPRESA"_s, u"CODIGOPESSOA"_s, u"CHAVEDUPLICATAENT"_s};

QStringList comParcela(QStringList chave) {
    chave << u"NUMEROPARCELA"_s;
    return chave;
}

// The title's columns equal to the arguments in the same order, each read as an integer.
QString condicaoTitulo(const QStringList& colunas, const QStringList& argumentos) {
    QStringList condicao;
    for (int i = 0; i < colunas.size(); ++i)
        condicao << colunas.at(i) + u" = "_s + literal(inteiro64(argumentos, i));
    return condicao.join(u" AND "_s);
}

struct TituloDocumento {
    qint64 chaveLcto = 0;  // the document the title was drawn from; 0 when none
    double parcelas = 0;   // the instalments already registered
};

TituloDocumento lerTitulo(const QString& sufixo, const QString& condicao) {
    TituloDocumento titulo;
    titulo.chaveLcto = static_cast<qint64>(valorNumerico(
        TnDMSQLDataSet::PegarValorCampo(u"DUPLICATA"_s + sufixo, u"CHAVELCTOFIS"_s + sufixo, condicao)));
    titulo.parcelas = valorNumerico(TnDMSQLDataSet::PegarValorCampo(u"DUPLICATA%1PARCELA"_s.arg(sufixo),
                                                                    u"SUM(VALORPARCELA)"_s, condicao));
    return titulo;
}

// One column of the title's document, 0 when there is none.
double valorDocumento(const QString& sufixo, int empresa, qint64 chave, const QString& coluna) {
    return valorNumerico(TnDMSQLDataSet::PegarValorCampo(u"LCTOFIS"_s + sufixo, coluna,
                                                         u"CODIGOEMPRESA = "_s + literal(empresa) +
                                                             u" AND CHAVELCTOFIS"_s + sufixo + u" = "_s +
                                                             literal(chave)));
}

// Commissions under IRRF code 8045 whose IRRF the company collects itself (any variation but
// 99): the customer pays them in full.
bool irrfRecolhidoPeloBeneficiario(int empresa, qint64 chaveLcto) {
    const QVariant linha = TnDMSQLDataSet::PegarValorCampo(
        u"LCTOFISSAIRETIDO"_s, u"CODIGOIMPOSTOIRRF,VARIACAOIMPOSTOIRRF"_s,
        u"CODIGOEMPRESA = "_s + literal(empresa) + u" AND CHAVELCTOFISSAI = "_s + literal(chaveLcto));
    if (linha.isNull()) return false;
    const QVariantList valores = linha.toList();
    return valorNumerico(valores.value(0)) == 8045 &&
           (valores.value(1).isNull() || valorNumerico(valores.value(1)) != 99);
}

}  // namespace

QVariant TVorbFieldExpressions::PEGARDADOSDUPLICATASAIENUM(const QStringList& _AParams) {
    return colunaPorSeletor(u"DUPLICATASAI"_s, chaveSai, {u"DATALCTOFIS"_s, u"NUMERODUPLICATASAI"_s},
                            _AParams);
}

QVariant TVorbFieldExpressions::PEGARDADOSDUPLICATASAIPARCELAENUM(const QStringList& _AParams) {
    return colunaPorSeletor(u"DUPLICATASAIPARCELA"_s, comParcela(chaveSai),
                            {u"DATAVENCIMENTO"_s, u"VALORPARCELA"_s, u"DATALCTOFIS"_s}, _AParams);
}

QVariant TVorbFieldExpressions::PEGARDADOSDUPLICATAENTENUM(const QStringList& _AParams) {
    return colunaPorSeletor(u"DUPLICATAENT"_s, chaveEnt,
                            {u"CODIGOPESSOA"_s, u"DATALCTOFIS"_s, u"CODIGOESTAB"_s, u"NUMERODUPLICATAENT"_s},
                            _AParams);
}

QVariant TVorbFieldExpressions::PEGARDADOSDUPLICATAENTPARCELAENUM(const QStringList& _AParams) {
    return colunaPorSeletor(u"DUPLICATAENTPARCELA"_s, comParcela(chaveEnt),
                            {u"DATAVENCIMENTO"_s, u"VALORPARCELA"_s}, _AParams);
}

QVariant TVorbFieldExpressions::PEGARVALORPARCELADUPLICATASAI(const QStringList& _AParams) {
    for (int i = 0; i < 3; ++i)
        if (vazio(_AParams, i)) return QString();
    const int empresa = inteiro(_AParams, 0);
    const TituloDocumento titulo = lerTitulo(u"SAI"_s, condicaoTitulo(chaveSai, _AParams));
    const double valorContabil = valorDocumento(u"SAI"_s, empresa, titulo.chaveLcto, u"VALORCONTABIL"_s);
    const double retido = Vorbsfuncoes_u::GetValorRetidoDeducaoDuplicata(
        empresa, titulo.chaveLcto, false, irrfRecolhidoPeloBeneficiario(empresa, titulo.chaveLcto));
    return Nutil::RoundValor(valorContabil - retido - titulo.parcelas, 2);
}

QVariant TVorbFieldExpressions::PEGARVALORPARCELADUPLICATAENT(const QStringList& _AParams) {
    for (int i = 0; i < 4; ++i)
        if (vazio(_AParams, i)) return QString();
    const int empresa = inteiro(_AParams, 0);
    const TituloDocumento titulo = lerTitulo(
        u"ENT"_s,
        condicaoTitulo({u"CODIGOEMPRESA"_s, u"CODIGOESTAB"_s, u"CHAVEDUPLICATAENT"_s, u"CODIGOPESSOA"_s},
                       _AParams));
    const QString sufixo = u"ENT"_s;
    const double valorContabil = valorDocumento(sufixo, empresa, titulo.chaveLcto, u"VALORCONTABIL"_s);
    const double funrural = valorDocumento(sufixo, empresa, titulo.chaveLcto, u"VALORFUNRURAL"_s);
    const double retido =
        Vorbsfuncoes_u::GetValorRetidoDeducaoDuplicata(empresa, titulo.chaveLcto, true, false);
    return Nutil::RoundValor(valorContabil - retido - funrural - titulo.parcelas, 2);
}

QVariant TVorbFieldExpressions::PEGARVALORTARIFAESTAB(const QStringList& _AParams) {
    return ControleEstab().AsFloat(inteiro(_AParams, 0), inteiro(_AParams, 1), u"ValorTarifa"_s);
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
