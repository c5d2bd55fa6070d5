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

using namespace Qt::StringLiterals;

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
    condicao.e(u"CODIGOEMPRESA"_s, argumentos.value(0))
        .e(u"CODIGOESTAB"_s, argumentos.value(1))
        .e(u"CHAVELCTOFIS"_s + sufixo, argumentos.value(2));
    return condicao;
}

QVariant valorLctoFis(const QString& sufixo, const QString& coluna, const CondicaoSql& condicao) {
    return TnDMSQLDataSet::PegarValorCampo(u"LCTOFIS"_s + sufixo, coluna, condicao.texto(),
                                           condicao.valores());
}

// One column of a document named by the expression: the listed text columns answer text,
// CODIGOPESSOA an integer, any other column the value as read.
QVariant valorDocumento(const QString& sufixo, const QStringList& argumentos) {
    if (algumVazio(argumentos, 4)) return QString();
    const QString coluna = argumentos.value(3);
    static const QSet<QString> colunasTexto{u"ESPECIENF"_s,   u"SERIENF"_s,     u"SUBSERIENF"_s,
                                            u"NUMERONF"_s,    u"CDMODELO"_s,    u"EMITENTENF"_s,
                                            u"DATALCTOFIS"_s, u"DATAEMISSAO"_s, u"DATAPRESTACAOSERVICO"_s};
    const QVariant valor = valorLctoFis(sufixo, nomeColuna(coluna), condicaoTextos(sufixo, argumentos));
    if (colunasTexto.contains(coluna) || coluna == u"CHAVENFE"_s + sufixo) return texto(valor);
    if (coluna == u"CODIGOPESSOA"_s) return Nutil::VarToIntDef(valor, 0);
    return valor;
}

// CODIGOPRODUTO of an item given by company, key and SEQ as the arguments' texts.
QVariant produtoDoItem(const QString& sufixo, const QStringList& argumentos) {
    if (algumVazio(argumentos, 3)) return QString();
    CondicaoSql condicao;
    condicao.e(u"CODIGOEMPRESA"_s, argumentos.value(0))
        .e(u"CHAVELCTOFIS"_s + sufixo, argumentos.value(1))
        .e(u"SEQ"_s, argumentos.value(2));
    return TnDMSQLDataSet::PegarValorCampo(u"LCTOFIS%1PRODUTO"_s.arg(sufixo), u"CODIGOPRODUTO"_s,
                                           condicao.texto(), condicao.valores());
}

// Energy bills (model 66) are told apart only from 2020 on.
bool ehNotaEnergiaEletrica(const QString& sufixo, const QStringList& argumentos) {
    CondicaoSql condicao;
    condicao.e(u"CODIGOEMPRESA"_s, inteiro(argumentos, 0))
        .e(u"CHAVELCTOFIS"_s + sufixo, inteiro64(argumentos, 1));
    const QVariant linha = valorLctoFis(sufixo, u"CDMODELO,DATALCTOFIS"_s, condicao);
    if (linha.isNull()) return false;
    const QVariantList valores = linha.toList();
    const QString modelo = valores.value(0).isNull() ? u"6"_s : valores.value(0).toString();
    return valorData(valores.value(1)) > QDate(2019, 12, 31) && modelo == u"66"_s;
}

}  // namespace

QVariant TVorbFieldExpressions::PEGARVALORLCTOFISSAI(const QStringList& _AParams) {
    return valorDocumento(u"SAI"_s, _AParams);
}

QVariant TVorbFieldExpressions::PEGARVALORLCTOFISENTREF(const QStringList& _AParams) {
    return valorDocumento(u"ENT"_s, _AParams);
}

QVariant TVorbFieldExpressions::PEGARVALORLCTOFISENT(const QStringList& _AParams) {
    if (algumVazio(_AParams, 4)) return QString();
    const QString coluna = _AParams.value(3);
    const QVariant valor = valorLctoFis(u"ENT"_s, nomeColuna(coluna), condicaoTextos(u"ENT"_s, _AParams));
    if (coluna == u"DATALCTOFIS"_s) return valorData(valor);
    return valorNumerico(valor);
}

QVariant TVorbFieldExpressions::PEGARVALORLCTOFISENTENUM(const QStringList& _AParams) {
    static const QStringList colunas{u"CODIGOPESSOA"_s, u"DATALCTOFIS"_s, u"VALORCONTABIL"_s, u"NUMERONF"_s,
                                     u"SERIENF"_s};
    if (algumVazio(_AParams, 4)) return QString();
    const int indice = inteiro(_AParams, 3);
    if (indice < 0 || indice >= colunas.size()) return QString();
    const double valor =
        valorNumerico(valorLctoFis(u"ENT"_s, colunas.at(indice), condicaoTextos(u"ENT"_s, _AParams)));
    if (valor > 0) return valor;
    return QString();
}

QVariant TVorbFieldExpressions::PEGARVALORCAMPOLCTOFISENT(const QStringList& _AParams) {
    if (algumVazio(_AParams, 4)) return QString();
    // The reference is "CAMPO" followed by the column ("CAMPONUMERONF").
    const QString coluna = nomeColuna(_AParams.value(3).mid(5));
    CondicaoSql condicao;
    condicao.e(u"CODIGOEMPRESA"_s, inteiro(_AParams, 0))
        .e(u"CODIGOESTAB"_s, inteiro(_AParams, 1))
        .e(u"CHAVELCTOFISENT"_s, numero(_AParams, 2));
    const QVariant valor = valorLctoFis(u"ENT"_s, coluna, condicao);
    if (valor.isNull()) return u" "_s;
    if (valor.typeId() == QMetaType::QString) return valor.toString();
    return valor;
}

QVariant TVorbFieldExpressions::PEGARNUMEROENTDOCUMENTO(const QStringList& _AParams) {
    const QVariant valor =
        valorLctoFis(u"ENT"_s, u"NUMERONF"_s, condicaoChaveEmpresaEstab(u"ENT"_s, _AParams));
    return Nutil::StrToIntDef(texto(valor), 0);
}

QVariant TVorbFieldExpressions::PEGARNUMEROSAIDOCUMENTO(const QStringList& _AParams) {
    const QVariant valor =
        valorLctoFis(u"SAI"_s, u"NUMERONF"_s, condicaoChaveEmpresaEstab(u"SAI"_s, _AParams));
    return Nutil::StrToInt64Def(valor.isNull() ? u"0"_s : texto(valor), 0);
}

QVariant TVorbFieldExpressions::PEGARSERIEENTDOCUMENTO(const QStringList& _AParams) {
    return texto(valorLctoFis(u"ENT"_s, u"SERIENF"_s, condicaoChaveEmpresaEstab(u"ENT"_s, _AParams)));
}

QVariant TVorbFieldExpressions::PEGARSEQPRODUTOENTDOCUMENTO(const QStringList& _AParams) {
    CondicaoSql condicao;
    condicao.e(u"CODIGOEMPRESA"_s, inteiro(_AParams, 0)).e(u"CHAVELCTOFISENT"_s, numero(_AParams, 1));
    if (!vazio(_AParams, 2)) condicao.e(u"CODIGOPRODUTO"_s, numero(_AParams, 2));
    return texto(TnDMSQLDataSet::PegarValorCampo(u"LCTOFISENTPRODUTO"_s, u"SEQ"_s, condicao.texto(),
                                                 condicao.valores()));
}

QVariant TVorbFieldExpressions::PEGARCODIGOPRODUTOENTDOCUMENTO(const QStringList& _AParams) {
    auto itens = nDMConexao().ExecuteQuery(
        u"select CODIGOPRODUTO from LCTOFISENTPRODUTO where CODIGOEMPRESA = :pCodigoEmpresa "
        "and CHAVELCTOFISENT = :pChaveLctoFis order by SEQ"_s,
        {inteiro(_AParams, 0), inteiro64(_AParams, 1)});
    if (!itens->next()) return -1.0;
    return valorNumerico(itens->value(0));
}

QVariant TVorbFieldExpressions::PEGARCODIGOPRODUTOLCTOENT(const QStringList& _AParams) {
    return produtoDoItem(u"ENT"_s, _AParams);
}

QVariant TVorbFieldExpressions::PEGARCODIGOPRODUTOLCTOSAI(const QStringList& _AParams) {
    return produtoDoItem(u"SAI"_s, _AParams);
}

QVariant TVorbFieldExpressions::UNIDADEMEDIDAPRODUTO(const QStringList& _AParams) {
    if (vazio(_AParams, 0) || vazio(_AParams, 1)) return QString();
    CondicaoSql condicao;
    condicao.e(u"CODIGOEMPRESA"_s, inteiro(_AParams, 0)).e(u"CODIGOPRODUTO"_s, numero(_AParams, 1));
    return texto(TnDMSQLDataSet::PegarValorCampo(u"PRODUTO"_s, u"UNIDADEMEDIDA"_s, condicao.texto(),
                                                 condicao.valores()));
}

QVariant TVorbFieldExpressions::GETMINCODIGOCFOP(const QStringList& _AParams) {
    const QString sufixo = sufixoLivro(_AParams.value(3));
    const qint64 codigo = TnDMSQLDataSet::PegarPrimeiroCodigo(
        u"LCTOFIS%1CFOP C join CFOP NAT on NAT.CODIGOEMPRESA = C.CODIGOEMPRESA and "
        "NAT.CODIGOCFOP = C.CODIGOCFOP"_s.arg(sufixo),
        u"C.CODIGOCFOP"_s,
        u"C.CHAVELCTOFIS"_s + sufixo +
            u" = :pChave AND C.CODIGOEMPRESA = :pEmpresa AND C.CODIGOESTAB = :pEstab "
            "AND NAT.DETALHARITEMNF = '1'"_s,
        {inteiro64(_AParams, 0), inteiro(_AParams, 1), inteiro(_AParams, 2)});
    return QString::number(codigo);
}

QVariant TVorbFieldExpressions::EHMODELONOTAENERGIAELETRICAENT(const QStringList& _AParams) {
    return ehNotaEnergiaEletrica(u"ENT"_s, _AParams);
}

QVariant TVorbFieldExpressions::EHMODELONOTAENERGIAELETRICASAI(const QStringList& _AParams) {
    return ehNotaEnergiaEletrica(u"SAI"_s, _AParams);
}

QVariant TVorbFieldExpressions::PEGARCODIGOOUTEMP(const QStringList& _AParams) {
    const int empresa = inteiro(_AParams, 1);
    const int pessoa = Nutil::VarToIntDef(TnDMSQLDataSet::PegarValorCampo(
        u"LCTOFISENT"_s, u"CODIGOPESSOA"_s, u"CODIGOEMPRESA = :pEmpresa AND CHAVELCTOFISENT = :pChave"_s,
        {empresa, inteiro64(_AParams, 0)}));
    if (pessoa == 0) return QString();
    // May insert the record: the withheld-INSS screens of the entry need the supplier there.
    return QString::number(TnOutraEmpresa(empresa, u"A"_s).BuscarOuInserirOutraEmpresa(pessoa));
}

QVariant TVorbFieldExpressions::BUSCARPESSOAPRODUTORRURAL(const QStringList& _AParams) {
    const qint64 chave = inteiro64(_AParams, 1);
    if (chave <= 0) return QString();
    auto pessoas = nDMConexao().ExecuteQuery(
        u"select P.CODIGOPESSOA from PESSOAPRODUTORRURAL P join LCTOFISENT L on "
        "L.CODIGOPESSOA = P.CODIGOPESSOAJURIDICA where L.CODIGOEMPRESA = :pCodigoEmpresa and "
        "L.CHAVELCTOFISENT = :pChaveLctoFis"_s,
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
    const QString sufixo = movimento == u"ENT"_s ? u"ENT"_s : u"SAI"_s;
    const QString chaveOrigem =
        (sufixo == u"ENT"_s ? u"ME"_s : u"MS"_s) + Nutil::FormatFloat(u"0000000000"_s, numero(_AParams, 1));

    // Only whether postings exist matters, so the description joins of the posting list are left out.
    const int lancamentos = TnDMSQLDataSet::PegarQtdRegistro(
        u"LCTOCTB L join ESTAB E on E.CODIGOEMPRESA = L.CODIGOEMPRESA and E.CODIGOESTAB = L.CODIGOESTAB "
        "join HISTORICOCTB H on H.CODIGOHISTCTB = L.CODIGOHISTCTB"_s,
        u"L.CODIGOEMPRESA"_s, u"L.CODIGOEMPRESA = :pEmpresa AND L.CHAVEORIGEM = :pChave"_s,
        {empresa, chaveOrigem});
    const QString centroCusto = texto(TnDMSQLDataSet::PegarValorCampo(
        u"LCTOFIS%1CCUSTOTABCTB"_s.arg(sufixo), u"CODIGOEMPRESA"_s,
        u"CODIGOEMPRESA = :pEmpresa AND CHAVELCTOFIS"_s + sufixo + u" = :pChave"_s,
        {empresa, _AParams.value(1)}));
    const QString temporarios = texto(TnDMSQLDataSet::PegarValorCampo(
        u"LCTOTMPCTB"_s, u"CODIGOEMPRESA"_s, u"CODIGOEMPRESA = :pEmpresa AND CHAVEORIGEM = :pChave"_s,
        {empresa, chaveOrigem}));

    if (lancamentos > 0) return QString();
    if (!temporarios.trimmed().isEmpty() && Nutil::nStrToFloatDef(temporarios, 0) > 0)
        return u"Lançamento Contábil não Integrado"_s;
    if (!centroCusto.trimmed().isEmpty() && Nutil::nStrToFloatDef(centroCusto, 0) > 0)
        return u"Lançamento Gerencial não Integrado"_s;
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
