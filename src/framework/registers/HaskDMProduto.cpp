#include "framework/registers/HaskDMProduto.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/data/ResolvedorLookup.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/registers/RegrasCadastro.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(THaskDMProduto)
VORB_REGISTRAR_ACOES(THaskDMProduto)

void DeclararHaskDMProduto(DescricaoModulo& d) {
    d.Tabela(u"PRODUTO"_s)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOPRODUTO"_s)
        .Caption(u"Produtos"_s)
        .CadCons(u"HaskDCProduto"_s)
        .PodeAlterarChave(false)
        .VerificaSelecao(u"CodigoEmpresa"_s);
    d.campoEmpresa().Visible(false);
    d.inteiroGrande(u"CODIGOPRODUTO"_s)
        .Required(true)
        .DisplayLabel(u"Código"_s)
        .Hint(u"Informe o código do produto; vazio, o próximo código livre da empresa"_s)
        .MinValue(1)
        .MaxLength(15)
        .Colunas(2);
    d.texto(u"DESCRPRODUTO"_s, 120)
        .Required(true)
        .DisplayLabel(u"Descrição"_s)
        .Hint(u"Informe a descrição do produto"_s)
        .Colunas(8);
    d.texto(u"REFERENPRODUTO"_s, 60)
        .DisplayLabel(u"Referência"_s)
        .Hint(u"Informe o código próprio da empresa para o produto"_s)
        .Colunas(3);
    d.texto(u"REFERDESCRPRODUTO"_s, 190).DisplayLabel(u"Produto"_s).ReadOnly(true).Visible(false);
    d.inteiro(u"CODIGOGRUPOPRODUTO"_s)
        .Dicionario(u"CODIGOGRUPOPRODUTO"_s)
        .OnSetText(u"nClientDataSetCODIGOGRUPOPRODUTOSetText"_s);
    d.texto(u"UNIDADEMEDIDA"_s, 10)
        .DisplayLabel(u"Unidade de medida"_s)
        .Hint(u"Sigla da unidade de medida para o produto"_s)
        .UpperCase(true)
        .Colunas(1);
    d.texto(u"CODIGONCM"_s, 8)
        .DisplayLabel(u"NCM"_s)
        .Hint(u"Informe a classificação fiscal (NCM) do produto, 8 dígitos"_s)
        .EditMask(u"9999.99.99;0;_"_s)
        .OnSetText(u"nClientDataSetDigitosSetText"_s)
        .Colunas(2);
    d.texto(u"CODIGOCEST"_s, 7)
        .DisplayLabel(u"CEST"_s)
        .Hint(u"Informe o código especificador da substituição tributária (CEST), 7 dígitos"_s)
        .EditMask(u"99.999.99;0;_"_s)
        .OnSetText(u"nClientDataSetDigitosSetText"_s)
        .Colunas(2);
    d.texto(u"CODBARRA"_s, 14)
        .DisplayLabel(u"Código de barras"_s)
        .Hint(u"Informe o código de barras (GTIN) do produto"_s)
        .Colunas(3);
    d.inteiroPequeno(u"DACONTIPORECEITA"_s).DisplayLabel(u"Tipo de receita (PIS/COFINS)"_s).Colunas(2);
    const std::pair<const char*, const char*> aliquotas[] = {
        {"DACONALIQPISENT", "Alíquota do PIS nas entradas"},
        {"DACONALIQCOFINSENT", "Alíquota da COFINS nas entradas"},
        {"DACONALIQPISSAI", "Alíquota do PIS nas saídas"},
        {"DACONALIQCOFINSSAI", "Alíquota da COFINS nas saídas"},
    };
    for (const auto& [campo, rotulo] : aliquotas)
        d.decimal(QString::fromLatin1(campo), 7, 4)
            .DisplayLabel(QString::fromUtf8(rotulo))
            .DisplayFormat(u"##0.0000"_s)
            .MinValue(0)
            .MaxValue(100)
            .Colunas(2);
    const std::pair<const char*, const char*> tipos[] = {
        {"TIPOCREDITO", "Tipo de crédito do PIS"},
        {"TIPOCREDITOCOFINS", "Tipo de crédito da COFINS"},
        {"TIPODEBITO", "Tipo de débito do PIS"},
        {"TIPODEBITOCOFINS", "Tipo de débito da COFINS"},
    };
    for (const auto& [campo, rotulo] : tipos)
        d.texto(QString::fromLatin1(campo), 3).DisplayLabel(QString::fromUtf8(rotulo)).Colunas(1);
    d.texto(u"CONTACTBEFDDES"_s, 30).DisplayLabel(u"Conta contábil da EFD (despesas)"_s).Colunas(3);
    d.texto(u"CONTACTBEFDREC"_s, 30).DisplayLabel(u"Conta contábil da EFD (receitas)"_s).Colunas(3);
    d.texto(u"BASESUBSTTRIBUTARIA"_s, 500)
        .DisplayLabel(u"Fórmula da base de cálculo da substituição tributária"_s)
        .Colunas(8);
    d.texto(u"VALORSUBSTTRIBUTARIA"_s, 500)
        .DisplayLabel(u"Fórmula do valor da substituição tributária"_s)
        .Colunas(8);
}

namespace {
const RegistroDescricaoModulo descricao("THaskDMProduto", DeclararHaskDMProduto);

// The products of a company with that reference.
QList<QPair<qint64, QString>> produtosComReferencia(const QVariant& empresa, const QString& referencia) {
    std::unique_ptr<SqlCursor> cursor = nDMConexao().ExecuteQuery(
        u"select CODIGOPRODUTO, DESCRPRODUTO from PRODUTO where CODIGOEMPRESA = :pCodigoEmpresa "
        "and REFERENPRODUTO = :pReferencia order by CODIGOPRODUTO"_s,
        {empresa, referencia});
    QList<QPair<qint64, QString>> produtos;
    while (cursor->next()) produtos.append({cursor->value(0).toLongLong(), cursor->value(1).toString()});
    return produtos;
}

}  // namespace

void THaskDMProduto::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    vorb::registers::registrarHandlersCadastro(*this);
    vorb::registers::registrarHandlerLigacao(*this, u"CODIGOGRUPOPRODUTO"_s);
}

void THaskDMProduto::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::registers::preencherEmpresaSelecionada(dataSet);
}

void THaskDMProduto::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    vorb::registers::darCodigoLivre(dataSet, u"PRODUTO"_s, u"CODIGOPRODUTO"_s, {u"CODIGOEMPRESA"_s});
    const QString referencia = dataSet.FieldByName(u"REFERENPRODUTO").AsString().trimmed();
    const QString descricaoProduto = dataSet.FieldByName(u"DESCRPRODUTO").AsString().trimmed();
    const QString juntos = referencia.isEmpty() ? descricaoProduto : referencia + u" - "_s + descricaoProduto;
    dataSet.FieldByName(u"REFERDESCRPRODUTO").SetAsString(juntos.left(190));
}

void THaskDMProduto::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    TnClientDataSet& cds = nClientDataSet();
    vorb::registers::conferirLigacao(*this, u"CODIGOEMPRESA"_s, u"NOMEEMPRESA"_s,
                                     u"A empresa %1 não está cadastrada."_s);
    vorb::registers::conferirPreenchido(cds.FieldByName(u"DESCRPRODUTO"),
                                        u"Informe a descrição do produto."_s);
    vorb::registers::conferirLigacao(*this, u"CODIGOGRUPOPRODUTO"_s, u"DESCRGRUPOPRODUTO"_s,
                                     u"O grupo de produtos %1 não está cadastrado nesta empresa."_s);
    vorb::registers::conferirDigitos(cds.FieldByName(u"CODIGONCM"), 8, u"A NCM"_s);
    vorb::registers::conferirDigitos(cds.FieldByName(u"CODIGOCEST"), 7, u"O CEST"_s);

    const QString referencia = cds.FieldByName(u"REFERENPRODUTO").AsString().trimmed();
    if (referencia.isEmpty()) return;
    const QVariant codigo = cds.FieldByName(u"CODIGOPRODUTO").Value();
    for (const auto& [outro, descricaoOutro] :
         produtosComReferencia(cds.FieldByName(u"CODIGOEMPRESA").Value(), referencia))
        if (codigo.isNull() || outro != codigo.toLongLong())
            throw EnField(u"REFERENPRODUTO"_s,
                          u"A referência \"%1\" já é do produto %2 - %3: informe outra."_s.arg(referencia)
                              .arg(outro)
                              .arg(descricaoOutro));
}

void THaskDMProduto::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const TnField& produto = dataSet.FieldByName(u"CODIGOPRODUTO");
    vorb::registers::conferirExclusao(u"PRODUTO"_s,
                                      {dataSet.FieldByName(u"CODIGOEMPRESA").Value(), produto.Value()},
                                      u"o produto %1 - %2"_s.arg(produto.AsLargeInt())
                                          .arg(dataSet.FieldByName(u"DESCRPRODUTO").AsString()));
}

void THaskDMProduto::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                      const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::registers::criarAcaoCadastro(lista, onExecute, modulos, classe, u"Produtos"_s, 5);
}

namespace Trusksfuncoes_u {

void CODIGOPRODUTOSetText(TnField& field, const QString& texto, int codigoEmpresa, bool usaReferencia,
                          bool industria) {
    Q_UNUSED(industria)
    const QString digitado = texto.trimmed();
    if (usaReferencia && !digitado.isEmpty()) {
        const auto produtos = produtosComReferencia(codigoEmpresa, digitado);
        if (produtos.size() == 1) {
            field.SetAsLargeInt(produtos.first().first);
            return;
        }
        if (produtos.size() > 1)
            throw EnField(field.FieldName(),
                          u"Há %1 produtos com a referência \"%2\": informe o código."_s.arg(produtos.size())
                              .arg(digitado));
    }
    if (auto* modulo = dynamic_cast<TnDMClientDataSet*>(field.DataSet().Owner()))
        ResolverTextoLookup(*modulo, field, digitado);
    else
        field.SetAsString(digitado);
}

}  // namespace Trusksfuncoes_u
