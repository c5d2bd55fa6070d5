#include "framework/registers/HaskDMProduto.h"

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/data/ResolvedorLookup.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"
#include "framework/registers/RegrasCadastro.h"

VORB_REGISTRAR_CLASSE(THaskDMProduto)
VORB_REGISTRAR_ACOES(THaskDMProduto)

void DeclararHaskDMProduto(DescricaoModulo& d) {
    d.Tabela(QStringLiteral("PRODUTO"))
        .OrderBy(QStringLiteral("ORDER BY T_T.CODIGOEMPRESA, T_T.CODIGOPRODUTO"))
        .Caption(QStringLiteral("Produtos"))
        .CadCons(QStringLiteral("HaskDCProduto"))
        .PodeAlterarChave(false)
        .VerificaSelecao(QStringLiteral("CodigoEmpresa"));
    d.campoEmpresa().Visible(false);
    d.inteiroGrande(QStringLiteral("CODIGOPRODUTO"))
        .Required(true)
        .DisplayLabel(QStringLiteral("Código"))
        .Hint(QStringLiteral("Informe o código do produto; vazio, o próximo código livre da empresa"))
        .MinValue(1)
        .MaxLength(15)
        .Colunas(2);
    d.texto(QStringLiteral("DESCRPRODUTO"), 120)
        .Required(true)
        .DisplayLabel(QStringLiteral("Descrição"))
        .Hint(QStringLiteral("Informe a descrição do produto"))
        .Colunas(8);
    d.texto(QStringLiteral("REFERENPRODUTO"), 60)
        .DisplayLabel(QStringLiteral("Referência"))
        .Hint(QStringLiteral("Informe o código próprio da empresa para o produto"))
        .Colunas(3);
    d.texto(QStringLiteral("REFERDESCRPRODUTO"), 190)
        .DisplayLabel(QStringLiteral("Produto"))
        .ReadOnly(true)
        .Visible(false);
    d.inteiro(QStringLiteral("CODIGOGRUPOPRODUTO"))
        .Dicionario(QStringLiteral("CODIGOGRUPOPRODUTO"))
        .OnSetText(QStringLiteral("nClientDataSetCODIGOGRUPOPRODUTOSetText"));
    d.texto(QStringLiteral("UNIDADEMEDIDA"), 10)
        .DisplayLabel(QStringLiteral("Unidade de medida"))
        .Hint(QStringLiteral("Sigla da unidade de medida para o produto"))
        .UpperCase(true)
        .Colunas(1);
    d.texto(QStringLiteral("CODIGONCM"), 8)
        .DisplayLabel(QStringLiteral("NCM"))
        .Hint(QStringLiteral("Informe a classificação fiscal (NCM) do produto, 8 dígitos"))
        .EditMask(QStringLiteral("9999.99.99;0;_"))
        .OnSetText(QStringLiteral("nClientDataSetDigitosSetText"))
        .Colunas(2);
    d.texto(QStringLiteral("CODIGOCEST"), 7)
        .DisplayLabel(QStringLiteral("CEST"))
        .Hint(QStringLiteral("Informe o código especificador da substituição tributária (CEST), 7 dígitos"))
        .EditMask(QStringLiteral("99.999.99;0;_"))
        .OnSetText(QStringLiteral("nClientDataSetDigitosSetText"))
        .Colunas(2);
    d.texto(QStringLiteral("CODBARRA"), 14)
        .DisplayLabel(QStringLiteral("Código de barras"))
        .Hint(QStringLiteral("Informe o código de barras (GTIN) do produto"))
        .Colunas(3);
    d.inteiroPequeno(QStringLiteral("DACONTIPORECEITA"))
        .DisplayLabel(QStringLiteral("Tipo de receita (PIS/COFINS)"))
        .Colunas(2);
    const std::pair<const char*, const char*> aliquotas[] = {
        {"DACONALIQPISENT", "Alíquota do PIS nas entradas"},
        {"DACONALIQCOFINSENT", "Alíquota da COFINS nas entradas"},
        {"DACONALIQPISSAI", "Alíquota do PIS nas saídas"},
        {"DACONALIQCOFINSSAI", "Alíquota da COFINS nas saídas"},
    };
    for (const auto& [campo, rotulo] : aliquotas)
        d.decimal(QString::fromLatin1(campo), 7, 4)
            .DisplayLabel(QString::fromUtf8(rotulo))
            .DisplayFormat(QStringLiteral("##0.0000"))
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
    d.texto(QStringLiteral("CONTACTBEFDDES"), 30)
        .DisplayLabel(QStringLiteral("Conta contábil da EFD (despesas)"))
        .Colunas(3);
    d.texto(QStringLiteral("CONTACTBEFDREC"), 30)
        .DisplayLabel(QStringLiteral("Conta contábil da EFD (receitas)"))
        .Colunas(3);
    d.texto(QStringLiteral("BASESUBSTTRIBUTARIA"), 500)
        .DisplayLabel(QStringLiteral("Fórmula da base de cálculo da substituição tributária"))
        .Colunas(8);
    d.texto(QStringLiteral("VALORSUBSTTRIBUTARIA"), 500)
        .DisplayLabel(QStringLiteral("Fórmula do valor da substituição tributária"))
        .Colunas(8);
}

namespace {
const RegistroDescricaoModulo descricao("THaskDMProduto", DeclararHaskDMProduto);

// The products of a company with that reference.
QList<QPair<qint64, QString>> produtosComReferencia(const QVariant& empresa, const QString& referencia) {
    std::unique_ptr<SqlCursor> cursor = nDMConexao().ExecuteQuery(
        QStringLiteral(
            "select CODIGOPRODUTO, DESCRPRODUTO from PRODUTO where CODIGOEMPRESA = :pCodigoEmpresa "
            "and REFERENPRODUTO = :pReferencia order by CODIGOPRODUTO"),
        {empresa, referencia});
    QList<QPair<qint64, QString>> produtos;
    while (cursor->next()) produtos.append({cursor->value(0).toLongLong(), cursor->value(1).toString()});
    return produtos;
}

}  // namespace

void THaskDMProduto::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    vorb::registers::registrarHandlersCadastro(*this);
    vorb::registers::registrarHandlerLigacao(*this, QStringLiteral("CODIGOGRUPOPRODUTO"));
}

void THaskDMProduto::nClientDataSetNewRecord(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetNewRecord(dataSet);
    vorb::registers::preencherEmpresaSelecionada(dataSet);
}

void THaskDMProduto::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforePost(dataSet);
    vorb::registers::darCodigoLivre(dataSet, QStringLiteral("PRODUTO"), QStringLiteral("CODIGOPRODUTO"),
                                    {QStringLiteral("CODIGOEMPRESA")});
    const QString referencia = dataSet.FieldByName(u"REFERENPRODUTO").AsString().trimmed();
    const QString descricaoProduto = dataSet.FieldByName(u"DESCRPRODUTO").AsString().trimmed();
    const QString juntos =
        referencia.isEmpty() ? descricaoProduto : referencia + QStringLiteral(" - ") + descricaoProduto;
    dataSet.FieldByName(u"REFERDESCRPRODUTO").SetAsString(juntos.left(190));
}

void THaskDMProduto::ValidarDado() {
    TnDMClientDataSet::ValidarDado();
    TnClientDataSet& cds = nClientDataSet();
    vorb::registers::conferirLigacao(*this, QStringLiteral("CODIGOEMPRESA"), QStringLiteral("NOMEEMPRESA"),
                                     QStringLiteral("A empresa %1 não está cadastrada."));
    vorb::registers::conferirPreenchido(cds.FieldByName(u"DESCRPRODUTO"),
                                        QStringLiteral("Informe a descrição do produto."));
    vorb::registers::conferirLigacao(
        *this, QStringLiteral("CODIGOGRUPOPRODUTO"), QStringLiteral("DESCRGRUPOPRODUTO"),
        QStringLiteral("O grupo de produtos %1 não está cadastrado nesta empresa."));
    vorb::registers::conferirDigitos(cds.FieldByName(u"CODIGONCM"), 8, QStringLiteral("A NCM"));
    vorb::registers::conferirDigitos(cds.FieldByName(u"CODIGOCEST"), 7, QStringLiteral("O CEST"));

    const QString referencia = cds.FieldByName(u"REFERENPRODUTO").AsString().trimmed();
    if (referencia.isEmpty()) return;
    const QVariant codigo = cds.FieldByName(u"CODIGOPRODUTO").Value();
    for (const auto& [outro, descricaoOutro] :
         produtosComReferencia(cds.FieldByName(u"CODIGOEMPRESA").Value(), referencia))
        if (codigo.isNull() || outro != codigo.toLongLong())
            throw EnField(QStringLiteral("REFERENPRODUTO"),
                          QStringLiteral("A referência \"%1\" já é do produto %2 - %3: informe outra.")
                              .arg(referencia)
                              .arg(outro)
                              .arg(descricaoOutro));
}

void THaskDMProduto::nClientDataSetBeforeDelete(TnClientDataSet& dataSet) {
    TnDMClientDataSet::nClientDataSetBeforeDelete(dataSet);
    const TnField& produto = dataSet.FieldByName(u"CODIGOPRODUTO");
    vorb::registers::conferirExclusao(QStringLiteral("PRODUTO"),
                                      {dataSet.FieldByName(u"CODIGOEMPRESA").Value(), produto.Value()},
                                      QStringLiteral("o produto %1 - %2")
                                          .arg(produto.AsLargeInt())
                                          .arg(dataSet.FieldByName(u"DESCRPRODUTO").AsString()));
}

void THaskDMProduto::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                      const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::registers::criarAcaoCadastro(lista, onExecute, modulos, classe, QStringLiteral("Produtos"), 5);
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
                          QStringLiteral("Há %1 produtos com a referência \"%2\": informe o código.")
                              .arg(produtos.size())
                              .arg(digitado));
    }
    if (auto* modulo = dynamic_cast<TnDMClientDataSet*>(field.DataSet().Owner()))
        ResolverTextoLookup(*modulo, field, digitado);
    else
        field.SetAsString(digitado);
}

}  // namespace Trusksfuncoes_u
