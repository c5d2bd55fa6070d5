#include "cfop/catalog/VorbDMOperacaoFis.h"

#include "cfop/catalog/CatalogoTeste_test.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Dicionario.h"

using namespace Qt::StringLiterals;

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
    TnDMClientDataSet& grupos = abrir(u"TVorbDMGruOperacaoFis"_s);
    TnClientDataSet& grupo = grupos.nClientDataSet();
    grupo.Append();
    grupo.FieldByName(u"DESCRGRUOPERACAOFIS").SetAsString(u"LALUR"_s);
    grupo.Post();
    EXPECT_EQ(grupo.FieldByName(u"CODIGOGRUOPERACAOFIS").AsInteger(), 1);

    TnClientDataSet& operacao = abrir(u"TVorbDMOperacaoFis"_s).nClientDataSet();
    operacao.Append();
    EXPECT_EQ(operacao.FieldByName(u"LANCACFOP").AsString(), u"0"_s);
    operacao.FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(38515);
    operacao.FieldByName(u"DESCROPERACAOFIS").SetAsString(u"Adições"_s);
    operacao.FieldByName(u"CODIGOGRUOPERACAOFIS").SetAsInteger(1);
    operacao.FieldByName(u"CLASSIFOPERACAOFIS").SetAsString(u"1.01"_s);
    operacao.Post();
    EXPECT_EQ(gravado(u"OPERACAOFIS"_s, u"CLASSIFDESCRI"_s, u"CODIGOOPERACAOFIS = 38515"_s),
              u"1.01 - Adições"_s);

    operacao.Edit();
    operacao.FieldByName(u"CLASSIFOPERACAOFIS").Clear();
    operacao.Post();
    EXPECT_EQ(gravado(u"OPERACAOFIS"_s, u"CLASSIFDESCRI"_s, u"CODIGOOPERACAOFIS = 38515"_s), u"Adições"_s);
}

TEST_F(OperacaoFis, SubItemNeedsACodeInRangeAndAnOperationThatTakesSubItems) {
    inserirGrupo(27);
    inserirGrupo(28);
    inserirGrupo(30);
    inserirOperacao(100, 28, true, false);
    inserirOperacao(200, 30, false, true);
    inserirOperacao(300, 28, false, false);  // related neither to CFOP nor to other operations
    inserirOperacao(400, 27, true, true);    // a group without sub-items
    const QString operacaoInvalida =
        u"Código da Operação inválido!\r\nA operação deve estar configurada para permitir sub-itens."_s;
    struct Caso {
        qint64 operacao;
        QVariant codigo;
        QString campo;  // empty: accepted
        QString mensagem;
    } casos[] = {
        {100, 0, u"CODIGOITEM"_s, u"Código inválido! Deve ser maior que zero."_s},
        {100, 10000, u"CODIGOITEM"_s, u"Código inválido! Deve ser maior que zero."_s},
        {300, 1, u"CODIGOOPERACAOFIS"_s, operacaoInvalida},
        {400, 1, u"CODIGOOPERACAOFIS"_s, operacaoInvalida},
        {999, 1, u"CODIGOOPERACAOFIS"_s, operacaoInvalida},
        {100, 9999, {}, {}},
        {200, QVariant(), {}, {}},
    };
    TnClientDataSet& item = abrir(u"TVorbDMOperacaoFisItem"_s).nClientDataSet();
    for (const Caso& caso : casos) {
        item.Append();
        EXPECT_EQ(item.FieldByName(u"OPERACAO").AsInteger(), 1);
        item.FieldByName(u"CODIGOOPERACAOFIS").SetAsLargeInt(caso.operacao);
        if (!caso.codigo.isNull()) item.FieldByName(u"CODIGOITEM").SetAsInteger(caso.codigo.toInt());
        item.FieldByName(u"DESCRITEM").SetAsString(u"Sub-item"_s);
        const Erro erro = erroDe([&] { item.Post(); });
        EXPECT_EQ(erro.campo, caso.campo) << caso.operacao << " " << caso.codigo.toInt();
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.operacao;
        if (!erro.mensagem.isEmpty()) item.Cancel();
    }
    // A sub-item typed without a code takes the next of its operation.
    EXPECT_EQ(gravado(u"OPERACAOFISITEM"_s, u"CODIGOITEM"_s, u"CODIGOOPERACAOFIS = 200"_s), 1);
}

TEST_F(OperacaoFis, SubItemUsedByTheLalurIsNotDeleted) {
    inserirGrupo(29);
    inserirOperacao(500, 29, true, true);
    executar(
        u"insert into OPERACAOFISITEM (CODIGOOPERACAOFIS, CODIGOITEM, DESCRITEM, OPERACAO) "
        "values (500, 7, 'Sub-item', 1)"_s);
    // The LALUR registers belong to another module; here they hold just what the check reads.
    for (const char* tabela : {"CFOPIMPOSTOLA", "OUTRAOPERACAOLALUR", "TOTALLALUR"})
        executar(
            u"create table %1 (CODIGOEMPRESA smallint, CODIGOOPERACAOFIS bigint, CODIGOITEM "
            "smallint)"_s.arg(QLatin1String(tabela)));
    struct Caso {
        const char* tabela;
        QString mensagem;
    } casos[] = {
        {"TOTALLALUR", u"Esta exclusão pode afetar as apurações do Lalur!"_s},
        {"OUTRAOPERACAOLALUR",
         u"Esta exclusão pode afetar as apurações do Lalur! \r\nExistem registros "
         "no Cadastro \"Outras Operações Lalur\" relacionados com este Item."_s},
        {"CFOPIMPOSTOLA",
         u"Esta exclusão pode afetar as apurações do Lalur! \r\nExistem registros no "
         "Cadastro \"Configuração das Naturezas Lalur\" relacionados com este Item."_s},
    };
    TnClientDataSet& item = abrir(u"TVorbDMOperacaoFisItem"_s).nClientDataSet();
    ASSERT_EQ(item.RecordCount(), 1);
    // Each register added in turn: the first one asked that holds the sub-item names itself.
    for (const Caso& caso : casos) {
        executar(u"insert into %1 values (1, 500, 7)"_s.arg(QLatin1String(caso.tabela)));
        const Erro erro = erroDe([&] { item.Delete(); });
        EXPECT_EQ(erro.campo, u"CODIGOITEM"_s) << caso.tabela;
        EXPECT_EQ(erro.mensagem, caso.mensagem) << caso.tabela;
    }
    for (const char* tabela : {"CFOPIMPOSTOLA", "OUTRAOPERACAOLALUR", "TOTALLALUR"})
        executar(u"delete from %1"_s.arg(QLatin1String(tabela)));
    item.Delete();
    EXPECT_EQ(quantos(u"OPERACAOFISITEM"_s, u"CODIGOITEM"_s), 0);
}

TEST_F(OperacaoFis, SubItemIsDeletedWhereTheLalurIsNotInstalled) {
    inserirGrupo(29);
    inserirOperacao(500, 29, true, true);
    executar(
        u"insert into OPERACAOFISITEM (CODIGOOPERACAOFIS, CODIGOITEM, DESCRITEM, OPERACAO) "
        "values (500, 7, 'Sub-item', 1)"_s);
    TnClientDataSet& item = abrir(u"TVorbDMOperacaoFisItem"_s).nClientDataSet();
    item.Delete();
    EXPECT_EQ(quantos(u"OPERACAOFISITEM"_s, u"CODIGOITEM"_s), 0);
}

}  // namespace
