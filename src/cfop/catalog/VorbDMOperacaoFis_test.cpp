#include "cfop/catalog/VorbDMOperacaoFis.h"

#include "cfop/catalog/CatalogoTeste_test.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"

namespace {

class OperacaoFis : public CatalogoTeste {};

TEST_F(OperacaoFis, DescriptionsOfTheCatalogueAreValid) {
    for (const char* classe : {"TVorbDMGruOperacaoFis",
                               "TVorbDCGruOperacaoFis",
                               "TVorbDMOperacaoFis",
                               "TVorbDCOperacaoFis",
                               "TVorbDMOperacaoFisItem",
                               "TVorbDCOperacaoFisItem",
                               "TVorbDMCFOPRelac",
                               "TVorbDCCFOPRelac",
                               "TVorbDMOperacaoFisRelac",
                               "TVorbDCOperacaoFisRelac",
                               "TVorbDMTabelaRelacCFOP",
                               "TVorbDMTabelaRelacCFOPDet",
                               "TVorbDCCFOPRegra",
                               "TVorbDMAIDF",
                               "TVorbDCAIDF",
                               "TVorbDMGrafica",
                               "TVorbDCGrafica",
                               "TVorbDMTipoDctoSINTEGRA",
                               "TVorbDCTipoDctoSINTEGRA",
                               "TVorbDMImpressoraFiscal",
                               "TVorbDCImpressoraFiscal",
                               "TVorbDMProdutoEstoque",
                               "TVorbDCProdutoEstoque",
                               "TVorbDCRelacaoLimiteUsuario"}) {
        const DescricaoModulo* descricao = DescricoesRegistradas().procurar(QString::fromLatin1(classe));
        ASSERT_NE(descricao, nullptr) << classe;
        EXPECT_EQ(descricao->validar(Nutildicionario::Dicionario()), QStringList()) << classe;
    }
}

TEST_F(OperacaoFis, GroupAndOperationAreKeptWithTheDescriptionTheLookupsShow) {
    TnDMClientDataSet& grupos = abrir(QStringLiteral("TVorbDMGruOperacaoFis"));
    TnClientDataSet& grupo = grupos.nClientDataSet();
    grupo.Append();
    grupo.FieldByName(u"DESCRGRUOPERACAOFIS").SetAsString(QStringLiteral("LALUR"));
    grupo.Post();
    EXPECT_EQ(grupo.FieldByName(u"CODIGOGRUOPERACAOFIS").AsInteger(), 1);

    TnClientDataSet& operacao = abrir(QStringLiteral("TVorbDMOperacaoFis")).nClientDataSet();
    operacao.Append();
    EXPECT_EQ(operacao.FieldByName(u"LANCACFOP").AsString(), QStringLiteral("0"));
    operacao.FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(38515);
    operacao.FieldByName(u"DESCROPERACAOFIS").SetAsString(QStringLiteral("Adições"));
    operacao.FieldByName(u"CODIGOGRUOPERACAOFIS").SetAsInteger(1);
    operacao.FieldByName(u"CLASSIFOPERACAOFIS").SetAsString(QStringLiteral("1.01"));
    operacao.Post();
    EXPECT_EQ(gravado(QStringLiteral("OPERACAOFIS"), QStringLiteral("CLASSIFDESCRI"),
                      QStringLiteral("CODIGOOPERACAOFIS = 38515")),
              QStringLiteral("1.01 - Adições"));

    operacao.Edit();
    operacao.FieldByName(u"CLASSIFOPERACAOFIS").Clear();
    operacao.Post();
    EXPECT_EQ(gravado(QStringLiteral("OPERACAOFIS"), QStringLiteral("CLASSIFDESCRI"),
                      QStringLiteral("CODIGOOPERACAOFIS = 38515")),
              QStringLiteral("Adições"));
}

TEST_F(OperacaoFis, SubItemNeedsACodeInRangeAndAnOperationThatTakesSubItems) {
    inserirGrupo(27);
    inserirGrupo(28);
    inserirGrupo(30);
    inserirOperacao(100, 28, true, false);
    inserirOperacao(200, 30, false, true);
    inserirOperacao(300, 28, false, false);  // related neither to CFOP nor to other operations
    inserirOperacao(400, 27, true, true);    // a group without sub-items
    const QString operacaoInvalida = QStringLiteral(
        "Código da Operação inválido!\r\nA operação deve estar configurada para permitir sub-itens.");
    struct Caso {
        qint64 operacao;
        QVariant codigo;
        QString campo;  // empty: accepted
        QString mensagem;
    } casos[] = {
        {100, 0, QStringLiteral("CODIGOITEM"), QStringLiteral("Código inválido! Deve ser maior que zero.")},
        {100, 10000, QStringLiteral("CODIGOITEM"),
         QStringLiteral("Código inválido! Deve ser maior que zero.")},
        {300, 1, QStringLiteral("CODIGOOPERACAOFIS"), operacaoInvalida},
        {400, 1, QStringLiteral("CODIGOOPERACAOFIS"), operacaoInvalida},
        {999, 1, QStringLiteral("CODIGOOPERACAOFIS"), operacaoInvalida},
        {100, 9999, {}, {}},
        {200, QVariant(), {}, {}},
    };
    TnClientDataSet& item = abrir(QStringLiteral("TVorbDMOperacaoFisItem")).nClientDataSet();
    for (const Caso& caso : casos) {
        item.Append();
        EXPECT_EQ(item.FieldByName(u"OPERACAO").AsInteger(), 1);
        item.FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(caso.operacao);
        if (!caso.codigo.isNull()) item.FieldByName(u"CODIGOITEM").SetAsInteger(caso.codigo.toInt());
        item.FieldByName(u"DESCRITEM").SetAsString(QStringLiteral("Sub-item"));
        const Erro erro = erroDe([&] { item.Post(); });
        EXPECT_EQ(erro.campo, caso.campo) << caso.operacao << " " << caso.codigo.toInt();
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.operacao;
        if (!erro.mensagem.isEmpty()) item.Cancel();
    }
    // A sub-item typed without a code takes the next of its operation.
    EXPECT_EQ(gravado(QStringLiteral("OPERACAOFISITEM"), QStringLiteral("CODIGOITEM"),
                      QStringLiteral("CODIGOOPERACAOFIS = 200")),
              1);
}

TEST_F(OperacaoFis, SubItemUsedByTheLalurIsNotDeleted) {
    inserirGrupo(29);
    inserirOperacao(500, 29, true, true);
    executar(
        QStringLiteral("insert into OPERACAOFISITEM (CODIGOOPERACAOFIS, CODIGOITEM, DESCRITEM, OPERACAO) "
                       "values (500, 7, 'Sub-item', 1)"));
    // The LALUR registers belong to another module; here they hold just what the check reads.
    for (const char* tabela : {"CFOPIMPOSTOLA", "OUTRAOPERACAOLALUR", "TOTALLALUR"})
        executar(
            QStringLiteral("create table %1 (CODIGOEMPRESA smallint, CODIGOOPERACAOFIS bigint, CODIGOITEM "
                           "smallint)")
                .arg(QLatin1String(tabela)));
    struct Caso {
        const char* tabela;
        QString mensagem;
    } casos[] = {
        {"TOTALLALUR", QStringLiteral("Esta exclusão pode afetar as apurações do Lalur!")},
        {"OUTRAOPERACAOLALUR",
         QStringLiteral("Esta exclusão pode afetar as apurações do Lalur! \r\nExistem registros "
                        "no Cadastro \"Outras Operações Lalur\" relacionados com este Item.")},
        {"CFOPIMPOSTOLA",
         QStringLiteral("Esta exclusão pode afetar as apurações do Lalur! \r\nExistem registros no "
                        "Cadastro \"Configuração das Naturezas Lalur\" relacionados com este Item.")},
    };
    TnClientDataSet& item = abrir(QStringLiteral("TVorbDMOperacaoFisItem")).nClientDataSet();
    ASSERT_EQ(item.RecordCount(), 1);
    // Each register added in turn: the first one asked that holds the sub-item names itself.
    for (const Caso& caso : casos) {
        executar(QStringLiteral("insert into %1 values (1, 500, 7)").arg(QLatin1String(caso.tabela)));
        const Erro erro = erroDe([&] { item.Delete(); });
        EXPECT_EQ(erro.campo, QStringLiteral("CODIGOITEM")) << caso.tabela;
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.tabela;
    }
    for (const char* tabela : {"CFOPIMPOSTOLA", "OUTRAOPERACAOLALUR", "TOTALLALUR"})
        executar(QStringLiteral("delete from %1").arg(QLatin1String(tabela)));
    item.Delete();
    EXPECT_EQ(quantos(QStringLiteral("OPERACAOFISITEM"), QStringLiteral("CODIGOITEM")), 0);
}

TEST_F(OperacaoFis, SubItemIsDeletedWhereTheLalurIsNotInstalled) {
    inserirGrupo(29);
    inserirOperacao(500, 29, true, true);
    executar(
        QStringLiteral("insert into OPERACAOFISITEM (CODIGOOPERACAOFIS, CODIGOITEM, DESCRITEM, OPERACAO) "
                       "values (500, 7, 'Sub-item', 1)"));
    TnClientDataSet& item = abrir(QStringLiteral("TVorbDMOperacaoFisItem")).nClientDataSet();
    item.Delete();
    EXPECT_EQ(quantos(QStringLiteral("OPERACAOFISITEM"), QStringLiteral("CODIGOITEM")), 0);
}

}  // namespace
