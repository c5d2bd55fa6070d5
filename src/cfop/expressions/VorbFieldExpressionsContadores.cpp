// Counter, real-estate, DIMOB and withheld-tax lookups: the next counters of a fiscal printer's
// Reduction Z, the receipts of a real-estate unit sold, the values a DIMOB record takes from an
// exit document, and the INSS base withheld on an entry.

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace vorb::field_expressions_common;

namespace {

const QString TabelaReducaoZ = QStringLiteral("LCTOFISSAIREDUCAOZ");

bool algumVazio(const QStringList& argumentos, int quantos) {
    for (int i = 0; i < quantos; ++i)
        if (vazio(argumentos, i)) return true;
    return false;
}

QString condicaoImpressora(const QStringList& argumentos) {
    return QStringLiteral("CODIGOEMPRESA = ") + literal(inteiro(argumentos, 0)) +
           QStringLiteral(" and CODIGOIMPRESSORAFISCAL = ") + literal(inteiro(argumentos, 1)) +
           QStringLiteral(" and CODIGOESTAB = ") + literal(inteiro(argumentos, 2));
}

// The highest stored value plus one; 1 for the printer's first record.
int proximoDaImpressora(const QStringList& argumentos, const QString& coluna) {
    const int maior = Nutil::VarToIntDef(
        TnDMSQLDataSet::PegarValorCampo(TabelaReducaoZ, QStringLiteral("MAX(") + coluna + QStringLiteral(")"),
                                        condicaoImpressora(argumentos)));
    return maior == 0 ? 1 : maior + 1;
}

// The DIMOB functions put the argument texts themselves into the condition.
QString condicaoSaidaDimob(const QStringList& argumentos, const QString& alias) {
    return alias + QStringLiteral("CODIGOEMPRESA = ") + Nutil::ValorParaFiltro(argumentos.at(0)) +
           QStringLiteral(" AND ") + alias + QStringLiteral("CODIGOESTAB = ") +
           Nutil::ValorParaFiltro(argumentos.at(1)) + QStringLiteral(" AND ") + alias +
           QStringLiteral("CHAVELCTOFISSAI = ") + Nutil::ValorParaFiltro(argumentos.at(2));
}

}  // namespace

QVariant TVorbFieldExpressions::PEGARCONTADORREDUCAOZ(const QStringList& _AParams) {
    return proximoDaImpressora(_AParams, QStringLiteral("CONTADORREDUCAOZ"));
}

QVariant TVorbFieldExpressions::PEGARCUPOMINICIAL(const QStringList& _AParams) {
    return proximoDaImpressora(_AParams, QStringLiteral("CUPOMFINAL"));
}

QVariant TVorbFieldExpressions::PEGARCONTADORREINICIOOPERACAO(const QStringList& _AParams) {
    // The restart counter only changes when the printer restarts: the latest record's value
    // is proposed unchanged.
    const QString condicao = condicaoImpressora(_AParams);
    const int reinicio = Nutil::VarToIntDef(TnDMSQLDataSet::PegarValorCampo(
        TabelaReducaoZ, QStringLiteral("CONTADORREINICIOOPERACAO"),
        condicao +
            QStringLiteral(" and DATALCTOFIS = (Select Max(DATALCTOFIS) from LCTOFISSAIREDUCAOZ where ") +
            condicao + QStringLiteral(")")));
    return reinicio == 0 ? 1 : reinicio;
}

QVariant TVorbFieldExpressions::PEGARUNIDIMOBILIARIA(const QStringList& _AParams) {
    if (algumVazio(_AParams, 5)) return QString();
    const QString condicao = QStringLiteral("e.NUMCADIMOB = ") + literal(inteiro(_AParams, 0)) +
                             QStringLiteral(" and e.COMPRECEB = ") + literal(data(_AParams, 1)) +
                             QStringLiteral(" and e.CODIGOEMPRESA = ") + literal(inteiro(_AParams, 2)) +
                             QStringLiteral(" and e.CODIGOESTAB = ") + literal(inteiro(_AParams, 3));
    const QVariant valor = TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral(
            "EFDUNIDIMOBVENDIDA e join EFDUNIDIMOBILIARIA em on e.CODIGOEMPRESA = em.CODIGOEMPRESA "
            "and e.CODIGOESTAB = em.CODIGOESTAB and e.NUMCADIMOB = em.NUMCADIMOB "),
        nomeColuna(_AParams.at(4)), condicao);
    return valor.isNull() ? QVariant(QString()) : valor;
}

QVariant TVorbFieldExpressions::CALCULARVLRECACUM(const QStringList& _AParams) {
    auto cursor = nDMConexao().ExecuteQuery(
        QStringLiteral(
            "select V.VLRECACUM, V.VLTOTREC from EFDUNIDIMOBVENDIDA V where V.CODIGOEMPRESA = "
            ":pCodigoEmpresa and V.CODIGOESTAB = :pCodigoEstab and V.NUMCADIMOB = :pNumCadImob and "
            "V.COMPRECEB = ( select max(I.COMPRECEB) from EFDUNIDIMOBVENDIDA I where I.CODIGOEMPRESA = "
            ":pCodigoEmpresa and I.CODIGOESTAB = :pCodigoEstab and I.NUMCADIMOB = :pNumCadImob)"),
        ValoresSql({inteiro(_AParams, 0), inteiro(_AParams, 1), numero(_AParams, 2)}));
    if (!cursor->next()) return 0.0;
    return Nutil::VarToFloatDef(cursor->value(0), 0) + Nutil::VarToFloatDef(cursor->value(1), 0);
}

QVariant TVorbFieldExpressions::CALCULARPERCRECRECEB(const QStringList& _AParams) {
    if (algumVazio(_AParams, 3)) return 0;
    // A sale without total value has received nothing of it: 0 rather than a division by zero.
    return Nutil::RoundValor(
        Nutil::Dividir(numero(_AParams, 0) + numero(_AParams, 1), numero(_AParams, 2)) * 100, 2);
}

QVariant TVorbFieldExpressions::PEGARDATADEMAISDOC(const QStringList& _AParams) {
    if (vazio(_AParams, 0) || vazio(_AParams, 1)) return QString();
    QString condicao = QStringLiteral("SEQ = ") + literal(inteiro(_AParams, 0)) +
                       QStringLiteral(" and CODIGOEMPRESA = ") + literal(inteiro(_AParams, 1));
    if (_AParams.size() > 2 && !_AParams.at(2).trimmed().isEmpty())
        condicao += QStringLiteral(" and CODIGOESTAB = ") + literal(inteiro(_AParams, 2));
    return valorData(TnDMSQLDataSet::PegarValorCampo(QStringLiteral("EFDF100DEMAISDOC"),
                                                     QStringLiteral("DATALCTOFIS"), condicao));
}

QVariant TVorbFieldExpressions::PEGARALIQUOTAEMPREENDIMENTO(const QStringList& _AParams) {
    return Nutil::VarToIntDef(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("EFDRETINCORPIMOBIEMP"), QStringLiteral("ALIQRET"),
        QStringLiteral("CODIGOEMPRESA = ") + literal(inteiro(_AParams, 0)) +
            QStringLiteral(" and CODIGOEMPREENDIMENTO = ") + literal(inteiro(_AParams, 1))));
}

QVariant TVorbFieldExpressions::PEGARVALORLCTOFISSAIDIMOB(const QStringList& _AParams) {
    if (algumVazio(_AParams, 4)) return QString();
    const QString condicao = condicaoSaidaDimob(_AParams, QString());
    const QString tabela = QStringLiteral("LCTOFISSAI");
    if (_AParams.at(3) == QLatin1String("VALORCONTABIL"))
        return Nutil::VarToFloatDef(
            TnDMSQLDataSet::PegarValorCampo(tabela, QStringLiteral("VALORCONTABIL"), condicao), 0);
    return Nutil::VarToIntDef(
        TnDMSQLDataSet::PegarValorCampo(tabela, QStringLiteral("CODIGOPESSOA"), condicao));
}

QVariant TVorbFieldExpressions::PEGARVALORIRRFPJDIMOB(const QStringList& _AParams) {
    if (algumVazio(_AParams, 3)) return QString();
    // Only IRRF withheld by a legal entity (registration kind 2) goes to the DIMOB.
    return Nutil::VarToFloatDef(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral(
            "LCTOFISSAIRETIDO LR join LCTOFISSAI L on LR.CODIGOEMPRESA = L.CODIGOEMPRESA and "
            "LR.CODIGOESTAB = L.CODIGOESTAB and L.CHAVELCTOFISSAI = LR.CHAVELCTOFISSAI join PESSOA P on "
            "L.CODIGOPESSOA = P.CODIGOPESSOA "),
        QStringLiteral("LR.VALORIRRF"),
        condicaoSaidaDimob(_AParams, QStringLiteral("LR.")) + QStringLiteral(" AND P.TIPOINSCR = 2")));
}

QVariant TVorbFieldExpressions::PEGARTIPOINSCRPESSOA(const QStringList& _AParams) {
    if (vazio(_AParams, 0)) return QString();
    return Nutil::VarToIntDef(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("PESSOA"), QStringLiteral("TIPOINSCR"),
        QStringLiteral("CODIGOPESSOA = ") + Nutil::ValorParaFiltro(_AParams.at(0))));
}

QVariant TVorbFieldExpressions::PEGARBASEINSS(const QStringList& _AParams) {
    if (vazio(_AParams, 0) || vazio(_AParams, 1)) return 0;
    const QVariant base = TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("LCTOFISENTRETIDO"), QStringLiteral("BASECALCULOINSS"),
        QStringLiteral("CODIGOEMPRESA = ") + literal(inteiro(_AParams, 0)) +
            QStringLiteral(" AND CHAVELCTOFISENT = ") + literal(inteiro64(_AParams, 1)));
    if (base.isNull()) return 0;
    return Nutil::VarToFloatDef(base, 0);
}

namespace {
const int registradas = vorb::field_expressions_registry::registrar({
    {"CALCULARPERCRECRECEB", &TVorbFieldExpressions::CALCULARPERCRECRECEB},
    {"CALCULARVLRECACUM", &TVorbFieldExpressions::CALCULARVLRECACUM},
    {"PEGARCUPOMINICIAL", &TVorbFieldExpressions::PEGARCUPOMINICIAL},
    {"PEGARCONTADORREDUCAOZ", &TVorbFieldExpressions::PEGARCONTADORREDUCAOZ},
    {"PEGARCONTADORREINICIOOPERACAO", &TVorbFieldExpressions::PEGARCONTADORREINICIOOPERACAO},
    {"PEGARBASEINSS", &TVorbFieldExpressions::PEGARBASEINSS},
    {"PEGARALIQUOTAEMPREENDIMENTO", &TVorbFieldExpressions::PEGARALIQUOTAEMPREENDIMENTO},
    {"PEGARDATADEMAISDOC", &TVorbFieldExpressions::PEGARDATADEMAISDOC},
    {"PEGARUNIDIMOBILIARIA", &TVorbFieldExpressions::PEGARUNIDIMOBILIARIA},
    {"PEGARVALORLCTOFISSAIDIMOB", &TVorbFieldExpressions::PEGARVALORLCTOFISSAIDIMOB,
     "PEGARVALORLCTOFISSAIDIMOB"},
    {"PEGARTIPOINSCRPESSOA", &TVorbFieldExpressions::PEGARTIPOINSCRPESSOA, "PEGARTIPOINSCRPESSOA"},
    {"PEGARVALORIRRFPJDIMOB", &TVorbFieldExpressions::PEGARVALORIRRFPJDIMOB, "PEGARVALORIRRFPJDIMOB"},
});
}  // namespace
