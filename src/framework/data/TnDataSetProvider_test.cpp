#include "framework/data/TnDataSetProvider.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/dataset/Definicao.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"

namespace {

const QString kTabela = QStringLiteral("TESTEPROV");

// A register of one table with a two-field key (company, code), read in key order.
class ProviderTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        nDMConexao().ExecuteDirect({QStringLiteral(
            "create table TESTEPROV (CODIGOEMPRESA integer not null, CODIGO integer not null, NOME "
            "varchar(20), VALOR numeric(18,2), DATA date, OBS varchar(10), DESCR varchar(30), constraint "
            "PKTESTEPROV "
            "primary key (CODIGOEMPRESA, CODIGO))")});
        inserir(1, 7, "sete");
        inserir(2, 3, "tres");
        provedor.SetChavePrimaria(QStringLiteral("CODIGOEMPRESA;CODIGO"));
        provedor.SetMontarSelect([](const QString& condicao) {
            return QStringLiteral("select * from TESTEPROV T_T") +
                   (condicao.isEmpty() ? QString() : QStringLiteral(" where ") + condicao) +
                   QStringLiteral(" order by T_T.CODIGOEMPRESA, T_T.CODIGO");
        });
        cds.AddField(QStringLiteral("CODIGOEMPRESA"), ftInteger);
        cds.AddField(QStringLiteral("CODIGO"), ftInteger).SetDefinicao(std::make_shared<TnDefinicao>());
        cds.AddField(QStringLiteral("NOME"), ftString, 20);
        cds.AddBcdField(QStringLiteral("VALOR"), 18, 2);
        cds.AddField(QStringLiteral("DATA"), ftDate);
        cds.AddField(QStringLiteral("OBS"), ftString, 10).SetDefinicao(std::make_shared<TnDefinicao>());
        cds.AddField(QStringLiteral("EXTRA"), ftString, 10);            // not a column of the table
        cds.AddCalculatedField(QStringLiteral("DESCR"), ftString, 30);  // a column too: never written
        cds.OnCalcFields = [](TnClientDataSet& d) {
            d.FieldByName("DESCR").SetAsString(d.FieldByName("NOME").AsString() + QStringLiteral("!"));
        };
        cds.SetProvedor(&provedor);
    }

    static void inserir(int empresa, int codigo, const char* nome) {
        nDMConexao().ExecuteCommand(
            QStringLiteral(
                "insert into TESTEPROV (CODIGOEMPRESA, CODIGO, NOME, VALOR, DATA, OBS) values (:pEmpresa, "
                ":pCodigo, :pNome, 7.5, :pData, 'obs')"),
            {empresa, codigo, QString::fromUtf8(nome), QDate(2024, 1, codigo)});
    }
    static QVariant valor(int empresa, int codigo, const char* coluna) {
        return TnDMSQLDataSet::PegarValorCampo(
            kTabela, QString::fromLatin1(coluna),
            QStringLiteral("CODIGOEMPRESA = %1 and CODIGO = %2").arg(empresa).arg(codigo));
    }
    static int linhas() { return TnDMSQLDataSet::PegarQtdRegistro(kTabela, QStringLiteral("CODIGO"), {}); }

    void anexar(int empresa, const QVariant& codigo, const QString& nome) {
        cds.Append();
        cds.FieldByName("CODIGOEMPRESA").SetAsInteger(empresa);
        cds.FieldByName("CODIGO").SetValue(codigo);
        cds.FieldByName("NOME").SetAsString(nome);
        cds.Post();
    }
    void irPara(int empresa, int codigo) {
        ASSERT_TRUE(cds.Locate(QStringLiteral("CODIGOEMPRESA;CODIGO"), QVariantList{empresa, codigo}));
    }
    TnDefinicao& definicao(const char* campo) { return *cds.FieldByName(campo).Definicao(); }

    TnDataSetProvider provedor{kTabela};
    TnClientDataSet cds{QStringLiteral("cdsProv")};
};

TEST_F(ProviderTest, InsertedRowsTakeTheirKeyWhenStored) {
    cds.Open();
    std::vector<qint64> chavesNoHook;
    provedor.AfterUpdateRecord = [&](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TUpdateKind) {
        chavesNoHook.push_back(PegarValorDelta(delta, "CODIGO").toLongLong());
    };
    // Each sequence in turn: the company's generator (continuing from the stored keys), the next
    // free code of the company, a plain generator.
    const struct {
        const char* sequence;
        int empresa;
        int chave;
    } casos[] = {
        {"DYN_GENTESTEPROV(CODIGOEMPRESA)", 1, 8},
        {"DYN_GENTESTEPROV(CODIGOEMPRESA)", 1, 9},
        {"DYN_GENTESTEPROV(CODIGOEMPRESA)", 2, 4},
        {"", 1, 10},
        {"", 3, 1},
        {"GEN_TESTEPROV", 1, 1},
    };
    definicao("CODIGO").SetAutoIncrementar(true);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.sequence);
        definicao("CODIGO").SetNomeSequence(QString::fromLatin1(caso.sequence));
        if (caso.chave == 1 && caso.empresa == 1)
            nDMConexao().ExecuteCommand(QStringLiteral("delete from TESTEPROV"));
        anexar(caso.empresa, 0, QStringLiteral("novo"));  // 0: a provisional key
        ASSERT_EQ(cds.ApplyUpdates(0), 0);
        EXPECT_EQ(cds.FieldByName("CODIGO").AsInteger(), caso.chave);
        EXPECT_EQ(valor(caso.empresa, caso.chave, "NOME").toString(), QStringLiteral("novo"));
        EXPECT_TRUE(valor(caso.empresa, caso.chave, "DESCR").isNull());
        EXPECT_EQ(chavesNoHook.back(), caso.chave);
        EXPECT_EQ(cds.ChangeCount(), 0);
    }
}

TEST_F(ProviderTest, UpdateWritesOnlyWhatTheRowChangedAndFindsItByItsLoadedKey) {
    definicao("OBS").SetImportar(false);
    cds.Open();
    nDMConexao().ExecuteCommand(QStringLiteral("update TESTEPROV set NOME = 'outro' where CODIGO = 7"));
    irPara(1, 7);
    cds.Edit();
    cds.FieldByName("VALOR").SetAsString(QStringLiteral("8,25"));
    cds.FieldByName("OBS").SetAsString(QStringLiteral("local"));  // not imported: never stored
    cds.FieldByName("EXTRA").SetAsString(QStringLiteral("x"));
    cds.Post();
    ASSERT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(valor(1, 7, "NOME").toString(), QStringLiteral("outro"));
    EXPECT_EQ(valor(1, 7, "VALOR").value<Bcd>().toString(), QStringLiteral("8.25"));
    EXPECT_EQ(valor(1, 7, "OBS").toString(), QStringLiteral("obs"));

    // A key change moves the row when the module allows it, and is refused otherwise.
    cds.Edit();
    cds.FieldByName("CODIGO").SetAsInteger(70);
    cds.Post();
    provedor.SetPodeAlterarChave(false);
    QString campoRecusado;
    cds.OnReconcileError = [&](TnClientDataSet&, const EnError& erro, TUpdateKind, TReconcileAction&) {
        if (const auto* campo = dynamic_cast<const EnField*>(&erro)) campoRecusado = campo->fieldName();
    };
    EXPECT_EQ(cds.ApplyUpdates(0), 1);
    EXPECT_EQ(campoRecusado, QStringLiteral("CODIGO"));
    provedor.SetPodeAlterarChave(true);
    ASSERT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_TRUE(valor(1, 7, "CODIGO").isNull());
    EXPECT_EQ(valor(1, 70, "VALOR").value<Bcd>().toString(), QStringLiteral("8.25"));
}

TEST_F(ProviderTest, DeleteRemovesTheRowByItsKeyAndMissesARowGoneMeanwhile) {
    cds.Open();
    irPara(1, 7);
    cds.Delete();
    ASSERT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(cds.ChangeCount(), 0);

    irPara(2, 3);
    cds.Delete();
    nDMConexao().ExecuteCommand(QStringLiteral("delete from TESTEPROV"));
    QString mensagem;
    cds.OnReconcileError = [&](TnClientDataSet&, const EnError& erro, TUpdateKind tipo, TReconcileAction&) {
        EXPECT_EQ(tipo, ukDelete);
        mensagem = erro.message();
    };
    EXPECT_EQ(cds.ApplyUpdates(0), 1);
    EXPECT_TRUE(mensagem.contains(QStringLiteral("outro usuário")));
    EXPECT_EQ(cds.ChangeCount(), 1);
}

// What a hook reads of each field: changed or not, null or empty.
TEST_F(ProviderTest, HooksReadTheDeltaOfEachRow) {
    struct Lido {
        QVariant valor;
        QVariant novo;
        QVariant antigo;
        bool alterado;
    };
    std::map<QString, Lido> lidos;
    std::vector<TUpdateKind> tipos;
    provedor.BeforeUpdateRecord = [&](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TUpdateKind tipo,
                                      bool& applied) {
        tipos.push_back(tipo);
        lidos.clear();
        for (const char* campo : {"NOME", "VALOR", "OBS", "DATA"}) {
            const TnCampoDelta f = delta.FieldByName(campo);
            lidos[QString::fromLatin1(campo)] = {PegarValorDelta(delta, campo), f.GetNewValue(), f.OldValue(),
                                                 f.Changed()};
        }
        if (tipo == ukInsert) delta.SetNewValue("OBS", QStringLiteral("do hook"));
        applied = tipo == ukDelete;  // the hook removes nothing: the row must stay
    };
    int depois = 0;
    provedor.AfterUpdateRecord = [&](TnDataSetProvider&, TnClientDataSet&, TnDelta&, TUpdateKind) {
        ++depois;
    };
    cds.Open();

    irPara(1, 7);
    cds.Edit();
    cds.FieldByName("NOME").SetAsString(QStringLiteral("SETE"));
    cds.FieldByName("OBS").SetAsString(QString());
    cds.FieldByName("DATA").Clear();
    cds.Post();
    ASSERT_EQ(cds.ApplyUpdates(0), 0);
    ASSERT_EQ(tipos.back(), ukModify);
    const Lido& nome = lidos["NOME"];
    EXPECT_EQ(nome.valor.toString(), QStringLiteral("SETE"));
    EXPECT_EQ(nome.novo.toString(), QStringLiteral("SETE"));
    EXPECT_EQ(nome.antigo.toString(), QStringLiteral("sete"));
    EXPECT_TRUE(nome.alterado);
    const Lido& quantia = lidos["VALOR"];
    EXPECT_FALSE(quantia.alterado);
    EXPECT_TRUE(TnCampoDelta::NaoAtribuido(quantia.novo));
    EXPECT_EQ(quantia.valor.value<Bcd>().toString(), QStringLiteral("7.50"));
    const Lido& vazio = lidos["OBS"];  // emptied: a value, not null
    EXPECT_TRUE(vazio.alterado);
    EXPECT_TRUE(vazio.novo.isValid());
    EXPECT_FALSE(vazio.novo.isNull());
    EXPECT_EQ(vazio.valor.toString(), QString());
    const Lido& limpo = lidos["DATA"];  // cleared: assigned null
    EXPECT_TRUE(limpo.alterado);
    EXPECT_TRUE(limpo.novo.isValid());
    EXPECT_TRUE(limpo.novo.isNull());
    EXPECT_TRUE(limpo.valor.isNull());
    EXPECT_EQ(limpo.antigo.toDate(), QDate(2024, 1, 7));
    EXPECT_TRUE(valor(1, 7, "DATA").isNull());
    EXPECT_EQ(valor(1, 7, "OBS").toString(), QString());

    anexar(1, 20, QStringLiteral("vinte"));
    ASSERT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(tipos.back(), ukInsert);
    EXPECT_TRUE(TnCampoDelta::NaoAtribuido(lidos["VALOR"].novo));  // never set
    EXPECT_EQ(lidos["NOME"].novo.toString(), QStringLiteral("vinte"));
    EXPECT_EQ(valor(1, 20, "OBS").toString(), QStringLiteral("do hook"));
    EXPECT_EQ(cds.FieldByName("OBS").AsString(), QStringLiteral("do hook"));

    irPara(2, 3);
    cds.Delete();
    ASSERT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(tipos.back(), ukDelete);
    EXPECT_EQ(lidos["NOME"].valor.toString(), QStringLiteral("tres"));
    EXPECT_TRUE(TnCampoDelta::NaoAtribuido(lidos["NOME"].novo));
    EXPECT_FALSE(valor(2, 3, "NOME").isNull());  // applied by the hook: no statement
    EXPECT_EQ(depois, 3);
    EXPECT_EQ(cds.ChangeCount(), 0);
}

TEST_F(ProviderTest, AFailingRowWithNoErrorAllowedLeavesDatabaseAndChangeLogAsTheyWere) {
    // Keys from the next free code; the hook gives the last row a key that is taken.
    definicao("CODIGO").SetAutoIncrementar(true);
    provedor.BeforeUpdateRecord = [](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TUpdateKind,
                                     bool&) {
        if (PegarValorDelta(delta, "NOME").toString() == QLatin1String("repetida"))
            delta.SetNewValue("CODIGO", 3);
    };
    cds.Open();
    anexar(1, 0, QStringLiteral("novo"));
    irPara(1, 7);
    cds.Edit();
    cds.FieldByName("NOME").SetAsString(QStringLiteral("mudou"));
    cds.Post();
    anexar(2, 0, QStringLiteral("repetida"));
    int reconciliados = 0;
    int linhasNoHandler = -1;
    cds.OnReconcileError = [&](TnClientDataSet&, const EnError& erro, TUpdateKind tipo, TReconcileAction&) {
        ++reconciliados;
        EXPECT_EQ(tipo, ukInsert);
        EXPECT_EQ(Nutilexception::ErroBanco(erro), Nutilexception::ErroChaveDuplicada);
        linhasNoHandler = linhas();
    };
    EXPECT_EQ(cds.ApplyUpdates(0), 1);
    EXPECT_EQ(reconciliados, 1);
    EXPECT_EQ(linhasNoHandler, 2);  // already undone when the handler runs
    EXPECT_EQ(cds.MensagensFalha().size(), 1);
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(valor(1, 7, "NOME").toString(), QStringLiteral("sete"));
    EXPECT_EQ(cds.ChangeCount(), 3);
    irPara(1, 0);  // the keys given during the apply are taken back
    EXPECT_EQ(cds.FieldByName("NOME").AsString(), QStringLiteral("novo"));
    irPara(2, 0);
    EXPECT_EQ(cds.FieldByName("NOME").AsString(), QStringLiteral("repetida"));

    // With any number of errors allowed the good rows go and the bad one stays pending.
    EXPECT_EQ(cds.ApplyUpdates(-1), 1);
    EXPECT_EQ(linhas(), 3);
    EXPECT_EQ(valor(1, 7, "NOME").toString(), QStringLiteral("mudou"));
    EXPECT_EQ(valor(1, 8, "NOME").toString(), QStringLiteral("novo"));
    EXPECT_EQ(cds.ChangeCount(), 1);
    irPara(2, 0);
}

// The entry of modules that store at once: the row being posted goes to the table before the
// dataset stores it, and takes its key there.
TEST_F(ProviderTest, StoringThePostedRowGivesItsKeyAndADuplicateKeyIsRecognised) {
    definicao("CODIGO").SetAutoIncrementar(true).SetNomeSequence(
        QStringLiteral("DYN_GENTESTEPROV(CODIGOEMPRESA)"));
    cds.FieldByName("CODIGO").SetReadOnly(true);
    int mudancas = 0;
    cds.FieldByName("CODIGO").OnChange = [&](TnField&) { ++mudancas; };
    cds.Open();
    cds.Append();
    cds.FieldByName("CODIGOEMPRESA").SetAsInteger(1);
    cds.FieldByName("NOME").SetAsString(QStringLiteral("na hora"));
    provedor.AplicarRegistroAtual(cds, ukInsert);
    EXPECT_EQ(cds.State(), dsInsert);
    EXPECT_EQ(cds.FieldByName("CODIGO").AsInteger(), 8);
    EXPECT_EQ(mudancas, 0);
    EXPECT_TRUE(cds.FieldByName("CODIGO").ReadOnly());
    cds.Post();
    cds.MarcarAplicada(cds.Bookmark());
    EXPECT_EQ(valor(1, 8, "NOME").toString(), QStringLiteral("na hora"));
    EXPECT_EQ(cds.ChangeCount(), 0);

    // A key stored by someone else: the row stays being inserted, as typed, and nothing is kept.
    definicao("CODIGO").SetAutoIncrementar(false);
    cds.FieldByName("CODIGO").SetReadOnly(false);
    cds.Append();
    cds.FieldByName("CODIGOEMPRESA").SetAsInteger(2);
    cds.FieldByName("CODIGO").SetAsInteger(3);
    try {
        provedor.AplicarRegistroAtual(cds, ukInsert);
        ADD_FAILURE() << "the duplicate key was stored";
    } catch (const Nutilexception::EnErroBanco& erro) {
        EXPECT_EQ(erro.tipo(), Nutilexception::ErroChaveDuplicada);
    }
    EXPECT_EQ(cds.State(), dsInsert);
    EXPECT_EQ(linhas(), 3);

    // Inside the caller's transaction the failure leaves that transaction usable.
    nDMConexao().StartTransaction(1);
    inserir(3, 1, "do chamador");
    EXPECT_THROW(provedor.AplicarRegistroAtual(cds, ukInsert), Nutilexception::EnErroBanco);
    nDMConexao().Commit(1);
    EXPECT_EQ(valor(3, 1, "NOME").toString(), QStringLiteral("do chamador"));
    cds.Cancel();

    // Edits and deletions at once.
    irPara(1, 7);
    cds.Edit();
    cds.FieldByName("NOME").SetAsString(QStringLiteral("editado"));
    provedor.AplicarRegistroAtual(cds, ukModify);
    cds.Post();
    cds.MarcarAplicada(cds.Bookmark());
    EXPECT_EQ(valor(1, 7, "NOME").toString(), QStringLiteral("editado"));
    provedor.AplicarRegistroAtual(cds, ukDelete);
    cds.SetLogChanges(false);
    cds.Delete();
    EXPECT_TRUE(valor(1, 7, "NOME").isNull());
    EXPECT_EQ(cds.ChangeCount(), 0);
}

TEST_F(ProviderTest, RowsComeOnDemandByConditionOrInPackets) {
    for (int codigo = 10; codigo < 15; ++codigo) inserir(1, codigo, "pacote");
    provedor.SetPacketRecords(0);
    cds.Open();
    EXPECT_EQ(cds.RecordCount(), 0);
    EXPECT_EQ(provedor.FetchRegistros(cds, QStringLiteral("T_T.CODIGO >= 12")), 3);
    EXPECT_EQ(provedor.FetchRegistros(cds, QStringLiteral("T_T.CODIGO >= 11")), 1);  // the others are there
    EXPECT_EQ(cds.RecordCount(), 4);
    EXPECT_EQ(cds.ChangeCount(), 0);

    cds.Close();
    provedor.SetPacketRecords(3);
    provedor.SetCondicao(QStringLiteral("T_T.CODIGOEMPRESA = 1"));
    cds.Open();
    EXPECT_EQ(cds.RecordCount(), 3);
    EXPECT_EQ(provedor.GetNextPacket(cds), 3);
    EXPECT_EQ(provedor.GetNextPacket(cds), 0);
    cds.Last();
    EXPECT_EQ(cds.FieldByName("CODIGO").AsInteger(), 14);
}

TEST_F(ProviderTest, RefreshRecordReadsTheStoredRowAgain) {
    cds.Open();
    irPara(2, 3);
    nDMConexao().ExecuteCommand(QStringLiteral("update TESTEPROV set NOME = 'lá fora' where CODIGO = 3"));
    cds.RefreshRecord();
    EXPECT_EQ(cds.FieldByName("NOME").AsString(), QStringLiteral("lá fora"));
    EXPECT_EQ(cds.ChangeCount(), 0);
    nDMConexao().ExecuteCommand(QStringLiteral("delete from TESTEPROV where CODIGO = 3"));
    EXPECT_THROW(cds.RefreshRecord(), EnError);
}

TEST_F(ProviderTest, AKeyIsNeededToWrite) {
    provedor.SetChavePrimaria(QString());
    cds.Open();
    anexar(1, 30, QStringLiteral("sem chave"));
    EXPECT_THROW(cds.ApplyUpdates(0), EnError);
    cds.FieldByName("CODIGOEMPRESA").SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    cds.FieldByName("CODIGO").SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(valor(1, 30, "NOME").toString(), QStringLiteral("sem chave"));
}

}  // namespace
