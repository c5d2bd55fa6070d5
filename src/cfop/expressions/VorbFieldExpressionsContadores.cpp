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

using namespace Qt::StringLiterals;

using namespace vorb::field_expressions_common;

namespace {

const QString TabelaReducaoZ = u"LCTOFISSAIREDUCAOZ"_s;

bool algumVazio(const QStringList& argumentos, int quantos) {
    for (int i = 0; i < quantos; ++i)
        if (vazio(argumentos, i)) return true;
    return false;
}

QString condicaoImpressora(const QStringList& argumentos) {
    return u"CODIGOEMPRESA = "_s + literal(inteiro(argumentos, 0)) + u" and CODIGOIMPRESSORAFISCAL = "_s +
           literal(inteiro(argumentos, 1)) + u" and CODIGOESTAB = "_s + literal(inteiro(argumentos, 2));
}

// The highest stored value plus one; 1 for the printer's first record.
int proximoDaImpressora(const QStringList& argumentos, const QString& coluna) {
    const int maior = Nutil::VarToIntDef(TnDMSQLDataSet::PegarValorCampo(
        TabelaReducaoZ, u"MAX("_s + coluna + u")"_s, condicaoImpressora(argumentos)));
    return maior == 0 ? 1 : maior + 1;
}

// The DIMOB functions put the argument texts themselves into the condition.
QString condicaoSaidaDimob(const QStringList& argumentos, const QString& alias) {
    return alias + u"CODIGOEMPRESA = "_s + Nutil::ValorParaFiltro(argumentos.at(0)) + u" AND "_s + alias +
           u"CODIGOESTAB = "_s + Nutil::ValorParaFiltro(argumentos.at(1)) + u" AND "_s + alias +
           u"CHAVELCTOFISSAI = "_s + Nutil::ValorParaFiltro(argumentos.at(2));
}

}  // namespace

QVariant TVorbFieldExpressions::PEGARCONTADORREDUCAOZ(const QStringList& _AParams) {
    return proximoDaImpressora(_AParams, u"CONTADORREDUCAOZ"_s);
}

QVariant TVorbFieldExpressions::PEGARCUPOMINICIAL(const QStringList& _AParams) {
    return proximoDaImpressora(_AParams, u"CUPOMFINAL"_s);
}

QVariant TVorbFieldExpressions::PEGARCONTADORREINICIOOPERACAO(const QStringList& _AParams) {
    // The restart counter only changes when the printer restarts: the latest record's value
    // is proposed unchanged.
    const QString condicao = condicaoImpressora(_AParams);
    const int reinicio = Nutil::VarToIntDef(TnDMSQLDataSet::PegarValorCampo(
        TabelaReducaoZ, u"CONTADORREINICIOOPERACAO"_s,
        condicao + u" and DATALCTOFIS = (Select Max(DATALCTOFIS) from LCTOFISSAIREDUCAOZ where "_s +
            condicao + u")"_s));
    return reinicio == 0 ? 1 : reinicio;
}

QVariant TVorbFieldExpressions::PEGARUNIDIMOBILIARIA(const QStringList& _AParams) {
    if (algumVazio(_AParams, 5)) return QString();
    const QString condicao = u"e.NUMCADIMOB = "_s + literal(inteiro(_AParams, 0)) + u" and e.COMPRECEB = "_s +
                             literal(data(_AParams, 1)) + u" and e.CODIGOEMPRESA = "_s +
                             literal(inteiro(_AParams, 2)) + u" and e.CODIGOESTAB = "_s +
                             literal(inteiro(_AParams, 3));
    const QVariant valor = TnDMSQLDataSet::PegarValorCampo(
        u"EFDUNIDIMOBVENDIDA e join EFDUNIDIMOBILIARIA em on e.CODIGOEMPRESA = em.CODIGOEMPRESA "
        "and e.CODIGOESTAB = em.CODIGOESTAB and e.NUMCADIMOB = em.NUMCADIMOB "_s,
        nomeColuna(_AParams.at(4)), condicao);
    return valor.isNull() ? QVariant(QString()) : valor;
}

QVariant TVorbFieldExpressions::CALCULARVLRECACUM(const QStringList& _AParams) {
    auto cursor = nDMConexao().ExecuteQuery(
        u"select V.VLRECACUM, V.VLTOTREC from EFDUNIDIMOBVENDIDA V where V.CODIGOEMPRESA = "
        ":pCodigoEmpresa and V.CODIGOESTAB = :pCodigoEstab and V.NUMCADIMOB = :pNumCadImob and "
        "V.COMPRECEB = ( select max(I.COMPRECEB) from EFDUNIDIMOBVENDIDA I where I.CODIGOEMPRESA = "
        ":pCodigoEmpresa and I.CODIGOESTAB = :pCodigoEstab and I.NUMCADIMOB = :pNumCadImob)"_s,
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
    QString condicao = u"SEQ = "_s + literal(inteiro(_AParams, 0)) + u" and CODIGOEMPRESA = "_s +
                       literal(inteiro(_AParams, 1));
    if (_AParams.size() > 2 && !_AParams.at(2).trimmed().isEmpty())
        condicao += u" and CODIGOESTAB = "_s + literal(inteiro(_AParams, 2));
    return valorData(TnDMSQLDataSet::PegarValorCampo(u"EFDF100DEMAISDOC"_s, u"DATALCTOFIS"_s, condicao));
}

QVariant TVorbFieldExpressions::PEGARALIQUOTAEMPREENDIMENTO(const QStringList& _AParams) {
    return Nutil::VarToIntDef(TnDMSQLDataSet::PegarValorCampo(
        u"EFDRETINCORPIMOBIEMP"_s, u"ALIQRET"_s,
        u"CODIGOEMPRESA = "_s + literal(inteiro(_AParams, 0)) + u" and CODIGOEMPREENDIMENTO = "_s +
            literal(inteiro(_AParams, 1))));
}

QVariant TVorbFieldExpressions::PEGARVALORLCTOFISSAIDIMOB(const QStringList& _AParams) {
    if (algumVazio(_AParams, 4)) return QString();
    const QString condicao = condicaoSaidaDimob(_AParams, QString());
    const QString tabela = u"LCTOFISSAI"_s;
    if (_AParams.at(3) == u"VALORCONTABIL"_s)
        return Nutil::VarToFloatDef(TnDMSQLDataSet::PegarValorCampo(tabela, u"VALORCONTABIL"_s, condicao), 0);
    return Nutil::VarToIntDef(TnDMSQLDataSet::PegarValorCampo(tabela, u"CODIGOPESSOA"_s, condicao));
}

QVariant TVorbFieldExpressions::PEGARVALORIRRFPJDIMOB(const QStringList& _AParams) {
    if (algumVazio(_AParams, 3)) return QString();
    // Only IRRF withheld by a legal entity (registration kind 2) goes to the DIMOB.
    return Nutil::VarToFloatDef(TnDMSQLDataSet::PegarValorCampo(
        u"LCTOFISSAIRETIDO LR join LCTOFISSAI L on LR.CODIGOEMPRESA = L.CODIGOEMPRESA and "
        "LR.CODIGOESTAB = L.CODIGOESTAB and L.CHAVELCTOFISSAI = LR.CHAVELCTOFISSAI join PESSOA P on "
        "L.CODIGOPESSOA = P.CODIGOPESSOA "_s,
        u"LR.VALORIRRF"_s, condicaoSaidaDimob(_AParams, u"LR."_s) + u" AND P.TIPOINSCR = 2"_s));
}

QVariant TVorbFieldExpressions::PEGARTIPOINSCRPESSOA(const QStringList& _AParams) {
    if (vazio(_AParams, 0)) return QString();
    return Nutil::VarToIntDef(TnDMSQLDataSet::PegarValorCampo(
        u"PESSOA"_s, u"TIPOINSCR"_s, u"CODIGOPESSOA = "_s + Nutil::ValorParaFiltro(_AParams.at(0))));
}

QVariant TVorbFieldExpressions::PEGARBASEINSS(const QStringList& _AParams) {
    if (vazio(_AParams, 0) || vazio(_AParams, 1)) return 0;
    const QVariant base =
        TnDMSQLDataSet::PegarValorCampo(u"LCTOFISENTRETIDO"_s, u"BASECALCULOINSS"_s,
                                        u"CODIGOEMPRESA = "_s + literal(inteiro(_AParams, 0)) +
                                            u" AND CHAVELCTOFISENT = "_s + literal(inteiro64(_AParams, 1)));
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
