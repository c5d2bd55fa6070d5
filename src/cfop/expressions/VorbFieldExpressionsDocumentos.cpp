// Values of a fiscal document or of its items that detail records show or default: number,
// series, person, dates and model of the referenced entry or exit, the product of an item, the
// unit of a product, the first CFOP that details items, the other-company record of an entry's
// supplier, and the posting status of a document.

#include <QSet>

#include "cfop/expressions/VorbFieldExpressions.h"
#include "cfop/expressions/VorbFieldExpressionsComum.h"
#include "framework/core/NumberText.h"
#include "framework/core/RunMode.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/TnOutraEmpresa.h"

using namespace vorb::field_expressions_common;

namespace {

bool algumVazio(const QStringList& argumentos, int quantos) {
    for (int i = 0; i < quantos; ++i)
        if (vazio(argumentos, i)) return true;
    return false;
}

// Company, establishment and key given as the arguments' own texts.
CondicaoSql condicaoTextos(const QString& sufixo, const QStringList& argumentos) {
    CondicaoSql condicao;
    condicao.e(QStringLiteral("CODIGOEMPRESA"), argumentos.value(0))
        .e(QStringLiteral("CODIGOESTAB"), argumentos.value(1))
        .e(QStringLiteral("CHAVELCTOFIS") + sufixo, argumentos.value(2));
    return condicao;
}

QVariant valorLctoFis(const QString& sufixo, const QString& coluna, const CondicaoSql& condicao) {
    return TnDMSQLDataSet::PegarValorCampo(QStringLiteral("LCTOFIS") + sufixo, coluna, condicao.texto(),
                                           condicao.valores());
}

// One column of a document named by the expression: the listed text columns answer text,
// CODIGOPESSOA an integer, any other column the value as read.
QVariant valorDocumento(const QString& sufixo, const QStringList& argumentos) {
    if (algumVazio(argumentos, 4)) return QString();
    const QString coluna = argumentos.value(3);
    static const QSet<QString> colunasTexto{
        QStringLiteral("ESPECIENF"),   QStringLiteral("SERIENF"),     QStringLiteral("SUBSERIENF"),
        QStringLiteral("NUMERONF"),    QStringLiteral("CDMODELO"),    QStringLiteral("EMITENTENF"),
        QStringLiteral("DATALCTOFIS"), QStringLiteral("DATAEMISSAO"), QStringLiteral("DATAPRESTACAOSERVICO")};
    const QVariant valor = valorLctoFis(sufixo, nomeColuna(coluna), condicaoTextos(sufixo, argumentos));
    if (colunasTexto.contains(coluna) || coluna == QStringLiteral("CHAVENFE") + sufixo) return texto(valor);
    if (coluna == QLatin1String("CODIGOPESSOA")) return Nutil::VarToIntDef(valor, 0);
    return valor;
}

// CODIGOPRODUTO of an item given by company, key and SEQ as the arguments' texts.
QVariant produtoDoItem(const QString& sufixo, const QStringList& argumentos) {
    if (algumVazio(argumentos, 3)) return QString();
    CondicaoSql condicao;
    condicao.e(QStringLiteral("CODIGOEMPRESA"), argumentos.value(0))
        .e(QStringLiteral("CHAVELCTOFIS") + sufixo, argumentos.value(1))
        .e(QStringLiteral("SEQ"), argumentos.value(2));
    return TnDMSQLDataSet::PegarValorCampo(QStringLiteral("LCTOFIS%1PRODUTO").arg(sufixo),
                                           QStringLiteral("CODIGOPRODUTO"), condicao.texto(),
                                           condicao.valores());
}

// Energy bills (model 66) are told apart only from 2020 on.
bool ehNotaEnergiaEletrica(const QString& sufixo, const QStringList& argumentos) {
    CondicaoSql condicao;
    condicao.e(QStringLiteral("CODIGOEMPRESA"), inteiro(argumentos, 0))
        .e(QStringLiteral("CHAVELCTOFIS") + sufixo, inteiro64(argumentos, 1));
    const QVariant linha = valorLctoFis(sufixo, QStringLiteral("CDMODELO,DATALCTOFIS"), condicao);
    if (linha.isNull()) return false;
    const QVariantList valores = linha.toList();
    const QString modelo = valores.value(0).isNull() ? QStringLiteral("6") : valores.value(0).toString();
    return valorData(valores.value(1)) > QDate(2019, 12, 31) && modelo == QLatin1String("66");
}

}  // namespace

QVariant TVorbFieldExpressions::PEGARVALORLCTOFISSAI(const QStringList& _AParams) {
    return valorDocumento(QStringLiteral("SAI"), _AParams);
}

QVariant TVorbFieldExpressions::PEGARVALORLCTOFISENTREF(const QStringList& _AParams) {
    return valorDocumento(QStringLiteral("ENT"), _AParams);
}

QVariant TVorbFieldExpressions::PEGARVALORLCTOFISENT(const QStringList& _AParams) {
    if (algumVazio(_AParams, 4)) return QString();
    const QString coluna = _AParams.value(3);
    const QVariant valor = valorLctoFis(QStringLiteral("ENT"), nomeColuna(coluna),
                                        condicaoTextos(QStringLiteral("ENT"), _AParams));
    if (coluna == QLatin1String("DATALCTOFIS")) return valorData(valor);
    return valorNumerico(valor);
}

QVariant TVorbFieldExpressions::PEGARVALORLCTOFISENTENUM(const QStringList& _AParams) {
    static const QStringList colunas{QStringLiteral("CODIGOPESSOA"), QStringLiteral("DATALCTOFIS"),
                                     QStringLiteral("VALORCONTABIL"), QStringLiteral("NUMERONF"),
                                     QStringLiteral("SERIENF")};
    if (algumVazio(_AParams, 4)) return QString();
    const int indice = inteiro(_AParams, 3);
    if (indice < 0 || indice >= colunas.size()) return QString();
    const double valor = valorNumerico(valorLctoFis(QStringLiteral("ENT"), colunas.at(indice),
                                                    condicaoTextos(QStringLiteral("ENT"), _AParams)));
    if (valor > 0) return valor;
    return QString();
}

QVariant TVorbFieldExpressions::PEGARVALORCAMPOLCTOFISENT(const QStringList& _AParams) {
    if (algumVazio(_AParams, 4)) return QString();
    // The reference is "CAMPO" followed by the column ("CAMPONUMERONF").
    const QString coluna = nomeColuna(_AParams.value(3).mid(5));
    CondicaoSql condicao;
    condicao.e(QStringLiteral("CODIGOEMPRESA"), inteiro(_AParams, 0))
        .e(QStringLiteral("CODIGOESTAB"), inteiro(_AParams, 1))
        .e(QStringLiteral("CHAVELCTOFISENT"), numero(_AParams, 2));
    const QVariant valor = valorLctoFis(QStringLiteral("ENT"), coluna, condicao);
    if (valor.isNull()) return QStringLiteral(" ");
    if (valor.typeId() == QMetaType::QString) return valor.toString();
    return valor;
}

QVariant TVorbFieldExpressions::PEGARNUMEROENTDOCUMENTO(const QStringList& _AParams) {
    const QVariant valor = valorLctoFis(QStringLiteral("ENT"), QStringLiteral("NUMERONF"),
                                        condicaoChaveEmpresaEstab(QStringLiteral("ENT"), _AParams));
    return Nutil::StrToIntDef(texto(valor), 0);
}

QVariant TVorbFieldExpressions::PEGARNUMEROSAIDOCUMENTO(const QStringList& _AParams) {
    const QVariant valor = valorLctoFis(QStringLiteral("SAI"), QStringLiteral("NUMERONF"),
                                        condicaoChaveEmpresaEstab(QStringLiteral("SAI"), _AParams));
    return Nutil::StrToInt64Def(valor.isNull() ? QStringLiteral("0") : texto(valor), 0);
}

QVariant TVorbFieldExpressions::PEGARSERIEENTDOCUMENTO(const QStringList& _AParams) {
    return texto(valorLctoFis(QStringLiteral("ENT"), QStringLiteral("SERIENF"),
                              condicaoChaveEmpresaEstab(QStringLiteral("ENT"), _AParams)));
}

QVariant TVorbFieldExpressions::PEGARSEQPRODUTOENTDOCUMENTO(const QStringList& _AParams) {
    CondicaoSql condicao;
    condicao.e(QStringLiteral("CODIGOEMPRESA"), inteiro(_AParams, 0))
        .e(QStringLiteral("CHAVELCTOFISENT"), numero(_AParams, 1));
    if (!vazio(_AParams, 2)) condicao.e(QStringLiteral("CODIGOPRODUTO"), numero(_AParams, 2));
    return texto(TnDMSQLDataSet::PegarValorCampo(QStringLiteral("LCTOFISENTPRODUTO"), QStringLiteral("SEQ"),
                                                 condicao.texto(), condicao.valores()));
}

QVariant TVorbFieldExpressions::PEGARCODIGOPRODUTOENTDOCUMENTO(const QStringList& _AParams) {
    auto itens = nDMConexao().ExecuteQuery(
        QStringLiteral("select CODIGOPRODUTO from LCTOFISENTPRODUTO where CODIGOEMPRESA = :pCodigoEmpresa "
                       "and CHAVELCTOFISENT = :pChaveLctoFis order by SEQ"),
        {inteiro(_AParams, 0), inteiro64(_AParams, 1)});
    if (!itens->next()) return -1.0;
    return valorNumerico(itens->value(0));
}

QVariant TVorbFieldExpressions::PEGARCODIGOPRODUTOLCTOENT(const QStringList& _AParams) {
    return produtoDoItem(QStringLiteral("ENT"), _AParams);
}

QVariant TVorbFieldExpressions::PEGARCODIGOPRODUTOLCTOSAI(const QStringList& _AParams) {
    return produtoDoItem(QStringLiteral("SAI"), _AParams);
}

QVariant TVorbFieldExpressions::UNIDADEMEDIDAPRODUTO(const QStringList& _AParams) {
    if (vazio(_AParams, 0) || vazio(_AParams, 1)) return QString();
    CondicaoSql condicao;
    condicao.e(QStringLiteral("CODIGOEMPRESA"), inteiro(_AParams, 0))
        .e(QStringLiteral("CODIGOPRODUTO"), numero(_AParams, 1));
    return texto(TnDMSQLDataSet::PegarValorCampo(QStringLiteral("PRODUTO"), QStringLiteral("UNIDADEMEDIDA"),
                                                 condicao.texto(), condicao.valores()));
}

QVariant TVorbFieldExpressions::GETMINCODIGOCFOP(const QStringList& _AParams) {
    const QString sufixo = sufixoLivro(_AParams.value(3));
    const qint64 codigo = TnDMSQLDataSet::PegarPrimeiroCodigo(
        QStringLiteral("LCTOFIS%1CFOP C join CFOP NAT on NAT.CODIGOEMPRESA = C.CODIGOEMPRESA and "
                       "NAT.CODIGOCFOP = C.CODIGOCFOP")
            .arg(sufixo),
        QStringLiteral("C.CODIGOCFOP"),
        QStringLiteral("C.CHAVELCTOFIS") + sufixo +
            QStringLiteral(" = :pChave AND C.CODIGOEMPRESA = :pEmpresa AND C.CODIGOESTAB = :pEstab "
                           "AND NAT.DETALHARITEMNF = '1'"),
        {inteiro64(_AParams, 0), inteiro(_AParams, 1), inteiro(_AParams, 2)});
    return QString::number(codigo);
}

QVariant TVorbFieldExpressions::EHMODELONOTAENERGIAELETRICAENT(const QStringList& _AParams) {
    return ehNotaEnergiaEletrica(QStringLiteral("ENT"), _AParams);
}

QVariant TVorbFieldExpressions::EHMODELONOTAENERGIAELETRICASAI(const QStringList& _AParams) {
    return ehNotaEnergiaEletrica(QStringLiteral("SAI"), _AParams);
}

QVariant TVorbFieldExpressions::PEGARCODIGOOUTEMP(const QStringList& _AParams) {
    const int empresa = inteiro(_AParams, 1);
    const int pessoa = Nutil::VarToIntDef(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("LCTOFISENT"), QStringLiteral("CODIGOPESSOA"),
        QStringLiteral("CODIGOEMPRESA = :pEmpresa AND CHAVELCTOFISENT = :pChave"),
        {empresa, inteiro64(_AParams, 0)}));
    if (pessoa == 0) return QString();
    // May insert the record: the withheld-INSS screens of the entry need the supplier there.
    return QString::number(TnOutraEmpresa(empresa, QStringLiteral("A")).BuscarOuInserirOutraEmpresa(pessoa));
}

QVariant TVorbFieldExpressions::BUSCARPESSOAPRODUTORRURAL(const QStringList& _AParams) {
    const qint64 chave = inteiro64(_AParams, 1);
    if (chave <= 0) return QString();
    auto pessoas = nDMConexao().ExecuteQuery(
        QStringLiteral("select P.CODIGOPESSOA from PESSOAPRODUTORRURAL P join LCTOFISENT L on "
                       "L.CODIGOPESSOA = P.CODIGOPESSOAJURIDICA where L.CODIGOEMPRESA = :pCodigoEmpresa and "
                       "L.CHAVELCTOFISENT = :pChaveLctoFis"),
        {inteiro(_AParams, 0), chave});
    if (!pessoas->next() || pessoas->value(0).isNull()) return QString();
    return Nutil::VarToIntDef(pessoas->value(0), 0);
}

QVariant TVorbFieldExpressions::VERIFICALCTONAOINTEGRADO(const QStringList& _AParams) {
    // Only the web edition shows whether a document reached accounting.
    if (!Nutil::EhHttpExe()) return QString();
    const int empresa = inteiro(_AParams, 0);
    if (empresa == 0) return QString();
    const QString movimento = _AParams.value(2).toUpper();
    const QString sufixo = movimento == QLatin1String("ENT") ? QStringLiteral("ENT") : QStringLiteral("SAI");
    const QString chaveOrigem =
        (sufixo == QLatin1String("ENT") ? QStringLiteral("ME") : QStringLiteral("MS")) +
        Nutil::FormatFloat(QStringLiteral("0000000000"), numero(_AParams, 1));

    // Only whether postings exist matters, so the description joins of the posting list are left out.
    const int lancamentos = TnDMSQLDataSet::PegarQtdRegistro(
        QStringLiteral(
            "LCTOCTB L join ESTAB E on E.CODIGOEMPRESA = L.CODIGOEMPRESA and E.CODIGOESTAB = L.CODIGOESTAB "
            "join HISTORICOCTB H on H.CODIGOHISTCTB = L.CODIGOHISTCTB"),
        QStringLiteral("L.CODIGOEMPRESA"),
        QStringLiteral("L.CODIGOEMPRESA = :pEmpresa AND L.CHAVEORIGEM = :pChave"), {empresa, chaveOrigem});
    const QString centroCusto = texto(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("LCTOFIS%1CCUSTOTABCTB").arg(sufixo), QStringLiteral("CODIGOEMPRESA"),
        QStringLiteral("CODIGOEMPRESA = :pEmpresa AND CHAVELCTOFIS") + sufixo + QStringLiteral(" = :pChave"),
        {empresa, _AParams.value(1)}));
    const QString temporarios = texto(TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("LCTOTMPCTB"), QStringLiteral("CODIGOEMPRESA"),
        QStringLiteral("CODIGOEMPRESA = :pEmpresa AND CHAVEORIGEM = :pChave"), {empresa, chaveOrigem}));

    if (lancamentos > 0) return QString();
    if (!temporarios.trimmed().isEmpty() && Nutil::nStrToFloatDef(temporarios, 0) > 0)
        return QStringLiteral("Lançamento Contábil não Integrado");
    if (!centroCusto.trimmed().isEmpty() && Nutil::nStrToFloatDef(centroCusto, 0) > 0)
        return QStringLiteral("Lançamento Gerencial não Integrado");
    return QString();
}

namespace {
const int registradas = vorb::field_expressions_registry::registrar({
    {"PEGARVALORLCTOFISSAI", &TVorbFieldExpressions::PEGARVALORLCTOFISSAI, "PEGARVALORLCTOFISSAI"},
    {"PEGARVALORLCTOFISENTREF", &TVorbFieldExpressions::PEGARVALORLCTOFISENTREF},
    {"PEGARVALORLCTOFISENT", &TVorbFieldExpressions::PEGARVALORLCTOFISENT},
    {"PEGARVALORLCTOFISENTENUM", &TVorbFieldExpressions::PEGARVALORLCTOFISENTENUM},
    {"PEGARVALORCAMPOLCTOFISENT", &TVorbFieldExpressions::PEGARVALORCAMPOLCTOFISENT},
    {"PEGARNUMEROENTDOCUMENTO", &TVorbFieldExpressions::PEGARNUMEROENTDOCUMENTO},
    {"PEGARNUMEROSAIDOCUMENTO", &TVorbFieldExpressions::PEGARNUMEROSAIDOCUMENTO},
    {"PEGARSERIEENTDOCUMENTO", &TVorbFieldExpressions::PEGARSERIEENTDOCUMENTO},
    {"PEGARSEQPRODUTOENTDOCUMENTO", &TVorbFieldExpressions::PEGARSEQPRODUTOENTDOCUMENTO},
    {"PEGARCODIGOPRODUTOENTDOCUMENTO", &TVorbFieldExpressions::PEGARCODIGOPRODUTOENTDOCUMENTO},
    {"PEGARCODIGOPRODUTOLCTOENT", &TVorbFieldExpressions::PEGARCODIGOPRODUTOLCTOENT,
     "PegarCodigoProdutoLctoEnt"},
    {"PEGARCODIGOPRODUTOLCTOSAI", &TVorbFieldExpressions::PEGARCODIGOPRODUTOLCTOSAI,
     "PegarCodigoProdutoLctoSai"},
    {"UNIDADEMEDIDAPRODUTO", &TVorbFieldExpressions::UNIDADEMEDIDAPRODUTO, "UnidadeMedidaProduto"},
    {"GETMINCODIGOCFOP", &TVorbFieldExpressions::GETMINCODIGOCFOP},
    {"EHMODELONOTAENERGIAELETRICAENT", &TVorbFieldExpressions::EHMODELONOTAENERGIAELETRICAENT},
    {"EHMODELONOTAENERGIAELETRICASAI", &TVorbFieldExpressions::EHMODELONOTAENERGIAELETRICASAI},
    {"PEGARCODIGOOUTEMP", &TVorbFieldExpressions::PEGARCODIGOOUTEMP},
    {"BUSCARPESSOAPRODUTORRURAL", &TVorbFieldExpressions::BUSCARPESSOAPRODUTORRURAL},
    {"VERIFICALCTONAOINTEGRADO", &TVorbFieldExpressions::VERIFICALCTONAOINTEGRADO},
});
}  // namespace
