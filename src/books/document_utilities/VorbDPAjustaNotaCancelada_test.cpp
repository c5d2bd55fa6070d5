#include "books/document_utilities/VorbDPAjustaNotaCancelada.h"

#include <gtest/gtest.h>

#include "books/entry/LctoFisTeste_test.h"
#include "framework/app/Acoes.h"
#include "framework/data/Nutilform.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/RespostasDialogo.h"

using namespace Qt::StringLiterals;

namespace {

using Processo = TVorbDPAjustaNotaCancelada;

// Documents of both books in March 2024, with their CFOP lines and items written by SQL.
class AjustaNotaCancelada : public LctoFisTeste {
  protected:
    void SetUp() override {
        LctoFisTeste::SetUp();
        for (int e : {estab, 2})
            for (int cfop : {1102, 1405, 5102, 5405}) natureza({.cfop = cfop, .estab = e});
        produto(1);
    }
    struct Cancelamento {
        bool cancelada = false;  // CANCELADA = '1'
        int situacao = 0;        // CDSITUACAO
    };
    static void nota(Livro livro, qint64 chave, const QDate& data, Cancelamento c, int estabNota = estab) {
        documento(livro, chave, data, estabNota);
        nDMConexao().ExecuteCommand(
            u"update LCTOFIS%1 set CANCELADA = :pCancelada, CDSITUACAO = :pSituacao where CHAVELCTOFIS%1 = :pChave"_s
                .arg(sufixo(livro)),
            {c.cancelada ? u"1"_s : u"0"_s, c.situacao, chave});
    }
    static void linha(Livro livro, qint64 chave, int cfop, double aliquota, const QDate& data,
                      int estabLinha = estab) {
        nDMConexao().ExecuteCommand(
            u"insert into LCTOFIS%1CFOP (CODIGOEMPRESA, CHAVELCTOFIS%1, CODIGOESTAB, DATALCTOFIS, "
            u"CODIGOCFOP, "
            "TIPOIMPOSTO, ALIQIMPOSTO, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, "
            "ISENTASIMPOSTO, "
            "OUTRASIMPOSTO, VALOREXVALORADICIONAL, CODIGOTABCTBFIS) values (:pEmpresa, :pChave, :pEstab, "
            ":pData, "
            ":pCFOP, 1, :pAliq, 500, 400, :pImposto, 50, 50, 0, 3)"_s.arg(sufixo(livro)),
            {empresa, chave, estabLinha, data, cfop, aliquota, 400 * aliquota / 100});
    }
    static void itemDe(Livro livro, qint64 chave, const QDate& data, int estabItem = estab) {
        TRecProduto p;
        p.CodigoProduto = 1;
        p.CodigoCFOP = livro == Livro::Entrada ? 1102 : 5102;
        item(livro, chave, 1, p, data, estabItem);
    }
    static int contar(const QString& tabela, const QString& condicao) {
        return TnDMSQLDataSet::PegarQtdRegistro(tabela, u"CODIGOEMPRESA"_s, condicao);
    }
    static QStringList executar(const QString& movimento, const QDate& inicio = QDate(2024, 3, 1),
                                const QDate& fim = QDate(2024, 3, 31), int estabRun = estab) {
        auto* p = Nutilform::CriarDM<Processo>();
        if (!p) throw std::runtime_error("processo não criado");
        p->Param(u"pCodigoEmpresa"_s).SetAsInteger(empresa);
        p->Param(u"pCodigoEstab"_s).SetAsInteger(estabRun);
        p->Param(u"pDataInicial"_s).SetAsDate(inicio);
        p->Param(u"pDataFinal"_s).SetAsDate(fim);
        p->Param(u"pMovimento"_s).SetAsString(movimento);
        p->Param(u"pImportacao"_s).SetAsString(u"1"_s);
        p->Executar();
        QStringList textos;
        const TnListaMensagemTree& lista = *p->GetMsgTreeLista();
        for (int i = 0; i < lista.QtdRaizes(); ++i)
            if (!lista.Raiz(i)->Texto().startsWith(u"Tempo decorrido: "_s)) textos << lista.Raiz(i)->Texto();
        Nutilform::DestruirTodosDM();
        return textos;
    }
    // The CFOP lines of a document as "cfop/rate/accounting value/table".
    static QStringList linhas(Livro livro, qint64 chave) {
        QStringList textos;
        for (const QVariantList& l : linhasCFOP(livro, chave))
            textos << u"%1/%2/%3/%4"_s.arg(l.value(0).toInt())
                          .arg(l.value(2).toDouble())
                          .arg(l.value(3).toDouble())
                          .arg(l.value(9).isNull() ? u"-"_s : l.value(9).toString());
        return textos;
    }
    static double valorContabil(Livro livro, qint64 chave) {
        return gravado(u"LCTOFIS%1"_s.arg(sufixo(livro)), u"VALORCONTABIL"_s,
                       u"CODIGOEMPRESA = 1 and CHAVELCTOFIS%1 = %2"_s.arg(sufixo(livro)).arg(chave))
            .toDouble();
    }
};

// The cancelled exits of the period keep a zero header and one zeroed line; their items go;
// everything else is left as it was. A second run finds nothing to correct.
TEST_F(AjustaNotaCancelada, CancelledExitsKeepAZeroHeaderAndOneZeroedLine) {
    const QDate dia(2024, 3, 10);
    nota(Livro::Saida, 1, dia, {.cancelada = true});
    linha(Livro::Saida, 1, 5102, 7, dia);
    linha(Livro::Saida, 1, 5405, 18, dia);
    nota(Livro::Saida, 2, dia, {.situacao = 2});
    linha(Livro::Saida, 2, 5102, 7, dia);
    linha(Livro::Saida, 2, 5405, 7, dia);
    linha(Livro::Saida, 2, 5102, 18, dia);
    itemDe(Livro::Saida, 2, dia);
    nota(Livro::Saida, 3, dia, {.cancelada = true});
    linha(Livro::Saida, 3, 5102, 12, dia);
    nota(Livro::Saida, 4, dia, {.situacao = 4});  // denied, not cancelled
    linha(Livro::Saida, 4, 5102, 7, dia);
    linha(Livro::Saida, 4, 5405, 18, dia);
    itemDe(Livro::Saida, 4, dia);
    nota(Livro::Saida, 5, QDate(2024, 4, 2), {.cancelada = true});  // outside the period
    linha(Livro::Saida, 5, 5102, 7, QDate(2024, 4, 2));
    nota(Livro::Saida, 6, dia, {.cancelada = true}, 2);  // another establishment
    linha(Livro::Saida, 6, 5102, 7, dia, 2);
    itemDe(Livro::Saida, 6, dia, 2);

    // 3 headers, 2 lines zeroed, 1 item deleted; the lines deleted in the first step not counted.
    EXPECT_EQ(executar(u"2"_s), QStringList{u"Saídas: Registros afetados: 6"_s});

    struct Caso {
        qint64 chave;
        double valor;
        QStringList linhas;
        int itens;
    };
    const Caso casos[] = {
        {1, 0, {}, 0},  // rate 7 on 5102, 18 on 5405: no line has both the lowest rate and the top CFOP
        {2, 0, {u"5405/0/0/-"_s}, 0},
        {3, 0, {u"5102/0/0/-"_s}, 0},
        {4, 1000, {u"5102/7/500/3"_s, u"5405/18/500/3"_s}, 1},
        {5, 1000, {u"5102/7/500/3"_s}, 0},
        {6, 1000, {u"5102/7/500/3"_s}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(valorContabil(Livro::Saida, c.chave), c.valor);
        EXPECT_EQ(linhas(Livro::Saida, c.chave), c.linhas);
        EXPECT_EQ(contar(u"LCTOFISSAIPRODUTO"_s, u"CHAVELCTOFISSAI = %1"_s.arg(c.chave)), c.itens);
    }

    EXPECT_EQ(executar(u"2"_s),
              QStringList{u"Não foi encontrado Notas Fiscais de Saídas a serem corrigidas."_s});
}

// Both books, entries first; rows of tables without establishment and date are matched by the
// document alone, and the tables a correction never touches keep their rows.
TEST_F(AjustaNotaCancelada, BothBooksAndTheTablesOfEachBook) {
    const QDate dia(2024, 3, 10);
    const auto dependentes = [](const Processo::Livro& livro) {
        QStringList nomes;
        for (const auto& t : Processo::ListarTabelasDependentes(livro)) nomes << t.nome;
        return nomes;
    };
    // Tables of exits that the schema may not declare: one without establishment and date, one
    // never touched.
    for (const QString& tabela : {u"LCTOFISSAIVALORISS"_s, u"LCTOFISSAIECREDAC"_s})
        if (!dependentes(Processo::LivroSaidas()).contains(tabela))
            nDMConexao().ExecuteCommand(u"create table "_s + tabela +
                                        u" (CODIGOEMPRESA integer not null, CHAVELCTOFISSAI bigint not null, "
                                        "CODIGOESTAB integer, DATALCTOFIS date)"_s);
    const QStringList saidas = dependentes(Processo::LivroSaidas());
    EXPECT_TRUE(saidas.contains(u"LCTOFISSAIPRODUTO"_s));
    EXPECT_FALSE(saidas.contains(u"LCTOFISSAI"_s));
    EXPECT_FALSE(saidas.contains(u"LCTOFISSAICFOP"_s));
    EXPECT_FALSE(dependentes(Processo::LivroEntradas()).contains(u"LCTOFISSAIPRODUTO"_s));

    nota(Livro::Entrada, 1, dia, {.cancelada = true});
    linha(Livro::Entrada, 1, 1102, 12, dia);
    itemDe(Livro::Entrada, 1, dia);
    nota(Livro::Saida, 1, dia, {.situacao = 2});
    linha(Livro::Saida, 1, 5102, 12, dia);
    // Stored without establishment and date.
    for (const QString& tabela : {u"LCTOFISSAIVALORISS"_s, u"LCTOFISSAIECREDAC"_s})
        nDMConexao().ExecuteCommand(u"insert into "_s + tabela +
                                    u" (CODIGOEMPRESA, CHAVELCTOFISSAI) values (1, 1)"_s);

    EXPECT_EQ(executar(u"1,2"_s),
              (QStringList{u"Entradas: Registros afetados: 3"_s, u"Saídas: Registros afetados: 3"_s}));
    EXPECT_EQ(linhas(Livro::Entrada, 1), QStringList{u"1102/0/0/-"_s});
    EXPECT_EQ(contar(u"LCTOFISENTPRODUTO"_s, u"CHAVELCTOFISENT = 1"_s), 0);
    EXPECT_EQ(contar(u"LCTOFISSAIVALORISS"_s, u"CHAVELCTOFISSAI = 1"_s), 0);
    EXPECT_EQ(contar(u"LCTOFISSAIECREDAC"_s, u"CHAVELCTOFISSAI = 1"_s), 1);

    // A period without documents.
    EXPECT_EQ(executar(u"1;2"_s, QDate(2024, 5, 1), QDate(2024, 5, 31)),
              (QStringList{u"Não foi encontrado Notas Fiscais de Entradas a serem corrigidas."_s,
                           u"Não foi encontrado Notas Fiscais de Saídas a serem corrigidas."_s}));
}

// A failure in one book undoes that book only, and is reported; the other book is corrected.
TEST_F(AjustaNotaCancelada, AFailedBookIsUndoneAndReportedAndTheOtherBookRuns) {
    const QDate dia(2024, 3, 10);
    // An entry table whose rows another table refers to: deleting them fails.
    nDMConexao().ExecuteCommand(
        u"create table LCTOFISENTXTESTE (CODIGOEMPRESA integer not null, CHAVELCTOFISENT bigint not null, "
        "primary key (CODIGOEMPRESA, CHAVELCTOFISENT))"_s);
    nDMConexao().ExecuteCommand(
        u"create table XTESTEREFERENCIA (CODIGOEMPRESA integer not null, CHAVELCTOFISENT bigint not null, "
        "foreign key (CODIGOEMPRESA, CHAVELCTOFISENT) references LCTOFISENTXTESTE (CODIGOEMPRESA, "
        "CHAVELCTOFISENT))"_s);
    nDMConexao().ExecuteCommand(u"insert into LCTOFISENTXTESTE values (1, 1)"_s);
    nDMConexao().ExecuteCommand(u"insert into XTESTEREFERENCIA values (1, 1)"_s);
    nota(Livro::Entrada, 1, dia, {.cancelada = true});
    linha(Livro::Entrada, 1, 1102, 12, dia);
    linha(Livro::Entrada, 1, 1405, 18, dia);
    nota(Livro::Saida, 1, dia, {.cancelada = true});
    linha(Livro::Saida, 1, 5102, 12, dia);

    const QStringList mensagens = executar(u"1;2"_s);
    ASSERT_EQ(mensagens.size(), 3);
    EXPECT_TRUE(mensagens.at(0).startsWith(
        u"Problema na correção das Notas Fiscais de Estradas! Mensagem Original: "_s))
        << mensagens.at(0).toStdString();
    EXPECT_EQ(mensagens.at(1), u"Não foi encontrado Notas Fiscais de Entradas a serem corrigidas."_s);
    EXPECT_EQ(mensagens.at(2), u"Saídas: Registros afetados: 2"_s);
    EXPECT_EQ(valorContabil(Livro::Entrada, 1), 1000);
    EXPECT_EQ(linhas(Livro::Entrada, 1), (QStringList{u"1102/12/500/3"_s, u"1405/18/500/3"_s}));
    EXPECT_EQ(valorContabil(Livro::Saida, 1), 0);
}

// Each parameter refusal names what to correct; nothing is changed. Blank dates are refused by the
// framework's check of required parameters, on the parameter.
TEST_F(AjustaNotaCancelada, ParametersAreCheckedBeforeAnythingChanges) {
    nota(Livro::Saida, 1, QDate(2024, 3, 10), {.cancelada = true});
    struct Caso {
        int empresa;
        int estab;
        QDate inicio;
        QDate fim;
        QString parametro;
        QString mensagem;
    };
    const QDate marco(2024, 3, 1), abril(2024, 4, 1);
    const Caso casos[] = {
        {0, 1, marco, abril, QString(), u"Empresa inválida ou não selecionada."_s},
        {1, 0, marco, abril, QString(), u"Filial inválida ou não selecionada."_s},
        {1, 1, QDate(), abril, u"pDataInicial"_s, QString()},
        {1, 1, marco, QDate(), u"pDataFinal"_s, QString()},
        {1, 1, abril, marco, u"pDataFinal"_s, u"Data Final não pode ser menor que a data inicial."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.parametro.toStdString() + c.mensagem.toStdString());
        auto* p = Nutilform::CriarDM<Processo>();
        ASSERT_NE(p, nullptr);
        p->Param(u"pCodigoEmpresa"_s).SetAsInteger(c.empresa);
        p->Param(u"pCodigoEstab"_s).SetAsInteger(c.estab);
        p->Param(u"pDataInicial"_s).SetAsDate(c.inicio);
        p->Param(u"pDataFinal"_s).SetAsDate(c.fim);
        p->Param(u"pMovimento"_s).SetAsString(u"2"_s);
        p->Param(u"pImportacao"_s).SetAsString(u"1"_s);
        QString parametro, mensagem;
        try {
            p->Executar();
        } catch (const EnParam& e) {
            parametro = e.paramName();
            mensagem = e.message();
        } catch (const EnError& e) {
            mensagem = e.message();
        }
        EXPECT_EQ(parametro, c.parametro);
        if (c.mensagem.isEmpty()) {
            EXPECT_FALSE(mensagem.isEmpty());
        } else {
            EXPECT_EQ(mensagem, c.mensagem);
        }
        Nutilform::DestruirTodosDM();
    }
    EXPECT_EQ(valorContabil(Livro::Saida, 1), 1000);
}

// From the menu the user confirms first; "Não" changes nothing.
TEST_F(AjustaNotaCancelada, FromTheMenuTheUserConfirmsFirst) {
    nota(Livro::Saida, 1, QDate(2024, 3, 10), {.cancelada = true});
    TnActionList lista;
    Nutilform::GerarPrincActions(lista, {}, TnPerModulos{TnPerModulos::ModuloVorb});
    const TnAction* acao = lista.FindAction(u"actTVorbDPAjustaNotaCancelada"_s);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->Category(), u"50 Utilitários"_s);
    EXPECT_EQ(acao->Caption(), u"Corrigir Notas Fiscais Canceladas"_s);
    EXPECT_EQ(acao->MenuIndex(), 240);
    EXPECT_EQ(Processo::PegarVerificaSelecao(), u"CodigoEmpresa;CodigoEstab"_s);

    for (const auto& [resposta, valor] : {std::pair{u"Não"_s, 1000.0}, std::pair{u"Sim"_s, 0.0}}) {
        auto* p = Nutilform::CriarDM<Processo>();
        ASSERT_NE(p, nullptr);
        p->Param(u"pCodigoEmpresa"_s).SetAsInteger(empresa);
        p->Param(u"pCodigoEstab"_s).SetAsInteger(estab);
        p->Param(u"pDataInicial"_s).SetAsDate(QDate(2024, 3, 1));
        p->Param(u"pDataFinal"_s).SetAsDate(QDate(2024, 3, 31));
        p->Param(u"pMovimento"_s).SetAsString(u"2"_s);
        EXPECT_EQ(p->Param(u"pImportacao"_s).AsString(), u"0"_s);
        RespostasDialogo respostas;
        respostas.responder(resposta, u"Você está prestes"_s);
        p->Executar();
        EXPECT_EQ(valorContabil(Livro::Saida, 1), valor) << resposta.toStdString();
        if (resposta == u"Não"_s) {
            ASSERT_EQ(p->GetMsgTreeLista()->QtdRaizes(), 1);
            EXPECT_EQ(p->GetMsgTreeLista()->Raiz(0)->Texto(), u"Operação cancelada pelo usuário."_s);
        }
        Nutilform::DestruirTodosDM();
    }
}

}  // namespace
