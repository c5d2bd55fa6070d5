#include "framework/data/TnDataSetProvider.h"

#include <gtest/gtest.h>

#include "framework/core/Errors.h"
#include "framework/dataset/Definicao.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "testing/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTabela = u"TESTEPROV"_s;

// A register of one table with a two-field key (company, code), read in key order.
class ProviderTest : public TestDatabase {
  protected:
    void SetUp() override {
        TestDatabase::SetUp();
        nDMConexao().ExecuteDirect(
            {u"create table TESTEPROV (CODIGOEMPRESA integer not null, CODIGO integer not null, NOME "
             "varchar(20), VALOR numeric(18,2), DATA date, OBS varchar(10), DESCR varchar(30), constraint "
             "PKTESTEPROV "
             "primary key (CODIGOEMPRESA, CODIGO))"_s});
        inserir(1, 7, "sete");
        inserir(2, 3, "tres");
        provedor.SetChavePrimaria(u"CODIGOEMPRESA;CODIGO"_s);
        provedor.SetMontarSelect([](const QString& condicao) {
            return u"select * from TESTEPROV T_T"_s +
                   (condicao.isEmpty() ? QString() : u" where "_s + condicao) +
                   u" order by T_T.CODIGOEMPRESA, T_T.CODIGO"_s;
        });
        cds.AddField(u"CODIGOEMPRESA"_s, ftInteger);
        cds.AddField(u"CODIGO"_s, ftInteger).SetDefinicao(std::make_shared<TnDefinicao>());
        cds.AddField(u"NOME"_s, ftString, 20);
        cds.AddBcdField(u"VALOR"_s, 18, 2);
        cds.AddField(u"DATA"_s, ftDate);
        cds.AddField(u"OBS"_s, ftString, 10).SetDefinicao(std::make_shared<TnDefinicao>());
        cds.AddField(u"EXTRA"_s, ftString, 10);            // not a column of the table
        cds.AddCalculatedField(u"DESCR"_s, ftString, 30);  // a column too: never written
        cds.OnCalcFields = [](TnClientDataSet& d) {
            d.FieldByName("DESCR").SetAsString(d.FieldByName("NOME").AsString() + u"!"_s);
        };
        cds.SetProvedor(&provedor);
    }

    static void inserir(int empresa, int codigo, const char* nome) {
        nDMConexao().ExecuteCommand(
            u"insert into TESTEPROV (CODIGOEMPRESA, CODIGO, NOME, VALOR, DATA, OBS) values (:pEmpresa, "
            ":pCodigo, :pNome, 7.5, :pData, 'obs')"_s,
            {empresa, codigo, QString::fromUtf8(nome), QDate(2024, 1, codigo)});
    }
    static QVariant valor(int empresa, int codigo, const char* coluna) {
        return TnDMSQLDataSet::PegarValorCampo(
            kTabela, QString::fromLatin1(coluna),
            u"CODIGOEMPRESA = %1 and CODIGO = %2"_s.arg(empresa).arg(codigo));
    }
    static int linhas() { return TnDMSQLDataSet::PegarQtdRegistro(kTabela, u"CODIGO"_s, {}); }

    void anexar(int empresa, const QVariant& codigo, const QString& nome) {
        cds.Append();
        cds.FieldByName("CODIGOEMPRESA").SetAsInteger(empresa);
        cds.FieldByName("CODIGO").SetValue(codigo);
        cds.FieldByName("NOME").SetAsString(nome);
        cds.Post();
    }
    void irPara(int empresa, int codigo) {
        ASSERT_TRUE(cds.Locate(u"CODIGOEMPRESA;CODIGO"_s, QVariantList{empresa, codigo}));
    }
    TnDefinicao& definicao(const char* campo) { return *cds.FieldByName(campo).Definicao(); }

    TnDataSetProvider provedor{kTabela};
    TnClientDataSet cds{u"cdsProv"_s};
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
        if (caso.chave == 1 && caso.empresa == 1) nDMConexao().ExecuteCommand(u"delete from TESTEPROV"_s);
        anexar(caso.empresa, 0, u"novo"_s);  // 0: a provisional key
        ASSERT_EQ(cds.ApplyUpdates(0), 0);
        EXPECT_EQ(cds.FieldByName("CODIGO").AsInteger(), caso.chave);
        EXPECT_EQ(valor(caso.empresa, caso.chave, "NOME").toString(), u"novo"_s);
        EXPECT_TRUE(valor(caso.empresa, caso.chave, "DESCR").isNull());
        EXPECT_EQ(chavesNoHook.back(), caso.chave);
        EXPECT_EQ(cds.ChangeCount(), 0);
    }
}

TEST_F(ProviderTest, UpdateWritesOnlyWhatTheRowChangedAndFindsItByItsLoadedKey) {
    definicao("OBS").SetImportar(false);
    cds.Open();
    nDMConexao().ExecuteCommand(u"update TESTEPROV set NOME = 'outro' where CODIGO = 7"_s);
    irPara(1, 7);
    cds.Edit();
    cds.FieldByName("VALOR").SetAsString(u"8,25"_s);
    cds.FieldByName("OBS").SetAsString(u"local"_s);  // not imported: never stored
    cds.FieldByName("EXTRA").SetAsString(u"x"_s);
    cds.Post();
    ASSERT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(valor(1, 7, "NOME").toString(), u"outro"_s);
    EXPECT_EQ(valor(1, 7, "VALOR").value<Bcd>().toString(), u"8.25"_s);
    EXPECT_EQ(valor(1, 7, "OBS").toString(), u"obs"_s);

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
    EXPECT_EQ(campoRecusado, u"CODIGO"_s);
    provedor.SetPodeAlterarChave(true);
    ASSERT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_TRUE(valor(1, 7, "CODIGO").isNull());
    EXPECT_EQ(valor(1, 70, "VALOR").value<Bcd>().toString(), u"8.25"_s);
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
    nDMConexao().ExecuteCommand(u"delete from TESTEPROV"_s);
    QString mensagem;
    cds.OnReconcileError = [&](TnClientDataSet&, const EnError& erro, TUpdateKind tipo, TReconcileAction&) {
        EXPECT_EQ(tipo, ukDelete);
        mensagem = erro.message();
    };
    EXPECT_EQ(cds.ApplyUpdates(0), 1);
    EXPECT_TRUE(mensagem.contains(u"outro usuário"_s));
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
        if (tipo == ukInsert) delta.SetNewValue("OBS", u"do hook"_s);
        applied = tipo == ukDelete;  // the hook removes nothing: the row must stay
    };
    int depois = 0;
    provedor.AfterUpdateRecord = [&](TnDataSetProvider&, TnClientDataSet&, TnDelta&, TUpdateKind) {
        ++depois;
    };
    cds.Open();

    irPara(1, 7);
    cds.Edit();
    cds.FieldByName("NOME").SetAsString(u"SETE"_s);
    cds.FieldByName("OBS").SetAsString(QString());
    cds.FieldByName("DATA").Clear();
    cds.Post();
    ASSERT_EQ(cds.ApplyUpdates(0), 0);
    ASSERT_EQ(tipos.back(), ukModify);
    const Lido& nome = lidos["NOME"];
    EXPECT_EQ(nome.valor.toString(), u"SETE"_s);
    EXPECT_EQ(nome.novo.toString(), u"SETE"_s);
    EXPECT_EQ(nome.antigo.toString(), u"sete"_s);
    EXPECT_TRUE(nome.alterado);
    const Lido& quantia = lidos["VALOR"];
    EXPECT_FALSE(quantia.alterado);
    EXPECT_TRUE(TnCampoDelta::NaoAtribuido(quantia.novo));
    EXPECT_EQ(quantia.valor.value<Bcd>().toString(), u"7.50"_s);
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

    anexar(1, 20, u"vinte"_s);
    ASSERT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(tipos.back(), ukInsert);
    EXPECT_TRUE(TnCampoDelta::NaoAtribuido(lidos["VALOR"].novo));  // never set
    EXPECT_EQ(lidos["NOME"].novo.toString(), u"vinte"_s);
    EXPECT_EQ(valor(1, 20, "OBS").toString(), u"do hook"_s);
    EXPECT_EQ(cds.FieldByName("OBS").AsString(), u"do hook"_s);

    irPara(2, 3);
    cds.Delete();
    ASSERT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(tipos.back(), ukDelete);
    EXPECT_EQ(lidos["NOME"].valor.toString(), u"tres"_s);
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
        if (PegarValorDelta(delta, "NOME").toString() == u"repetida"_s) delta.SetNewValue("CODIGO", 3);
    };
    cds.Open();
    anexar(1, 0, u"novo"_s);
    irPara(1, 7);
    cds.Edit();
    cds.FieldByName("NOME").SetAsString(u"mudou"_s);
    cds.Post();
    anexar(2, 0, u"repetida"_s);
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
    EXPECT_EQ(valor(1, 7, "NOME").toString(), u"sete"_s);
    EXPECT_EQ(cds.ChangeCount(), 3);
    irPara(1, 0);  // the keys given during the apply are taken back
    EXPECT_EQ(cds.FieldByName("NOME").AsString(), u"novo"_s);
    irPara(2, 0);
    EXPECT_EQ(cds.FieldByName("NOME").AsString(), u"repetida"_s);

    // With any number of errors allowed the good rows go and the bad one stays pending.
    EXPECT_EQ(cds.ApplyUpdates(-1), 1);
    EXPECT_EQ(linhas(), 3);
    EXPECT_EQ(valor(1, 7, "NOME").toString(), u"mudou"_s);
    EXPECT_EQ(valor(1, 8, "NOME").toString(), u"novo"_s);
    EXPECT_EQ(cds.ChangeCount(), 1);
    irPara(2, 0);
}

// The entry of modules that store at once: the row being posted goes to the table before the
// dataset stores it, and takes its key there.
TEST_F(ProviderTest, StoringThePostedRowGivesItsKeyAndADuplicateKeyIsRecognised) {
    definicao("CODIGO").SetAutoIncrementar(true).SetNomeSequence(u"DYN_GENTESTEPROV(CODIGOEMPRESA)"_s);
    cds.FieldByName("CODIGO").SetReadOnly(true);
    int mudancas = 0;
    cds.FieldByName("CODIGO").OnChange = [&](TnField&) { ++mudancas; };
    cds.Open();
    cds.Append();
    cds.FieldByName("CODIGOEMPRESA").SetAsInteger(1);
    cds.FieldByName("NOME").SetAsString(u"na hora"_s);
    provedor.AplicarRegistroAtual(cds, ukInsert);
    EXPECT_EQ(cds.State(), dsInsert);
    EXPECT_EQ(cds.FieldByName("CODIGO").AsInteger(), 8);
    EXPECT_EQ(mudancas, 0);
    EXPECT_TRUE(cds.FieldByName("CODIGO").ReadOnly());
    cds.Post();
    cds.MarcarAplicada(cds.Bookmark());
    EXPECT_EQ(valor(1, 8, "NOME").toString(), u"na hora"_s);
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
    EXPECT_EQ(valor(3, 1, "NOME").toString(), u"do chamador"_s);
    cds.Cancel();

    // Edits and deletions at once.
    irPara(1, 7);
    cds.Edit();
    cds.FieldByName("NOME").SetAsString(u"editado"_s);
    provedor.AplicarRegistroAtual(cds, ukModify);
    cds.Post();
    cds.MarcarAplicada(cds.Bookmark());
    EXPECT_EQ(valor(1, 7, "NOME").toString(), u"editado"_s);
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
    EXPECT_EQ(provedor.FetchRegistros(cds, u"T_T.CODIGO >= 12"_s), 3);
    EXPECT_EQ(provedor.FetchRegistros(cds, u"T_T.CODIGO >= 11"_s), 1);  // the others are there
    EXPECT_EQ(cds.RecordCount(), 4);
    EXPECT_EQ(cds.ChangeCount(), 0);

    cds.Close();
    provedor.SetPacketRecords(3);
    provedor.SetCondicao(u"T_T.CODIGOEMPRESA = 1"_s);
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
    nDMConexao().ExecuteCommand(u"update TESTEPROV set NOME = 'lá fora' where CODIGO = 3"_s);
    cds.RefreshRecord();
    EXPECT_EQ(cds.FieldByName("NOME").AsString(), u"lá fora"_s);
    EXPECT_EQ(cds.ChangeCount(), 0);
    nDMConexao().ExecuteCommand(u"delete from TESTEPROV where CODIGO = 3"_s);
    EXPECT_THROW(cds.RefreshRecord(), EnError);
}

TEST_F(ProviderTest, AKeyIsNeededToWrite) {
    provedor.SetChavePrimaria(QString());
    cds.Open();
    anexar(1, 30, u"sem chave"_s);
    EXPECT_THROW(cds.ApplyUpdates(0), EnError);
    cds.FieldByName("CODIGOEMPRESA").SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    cds.FieldByName("CODIGO").SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(valor(1, 30, "NOME").toString(), u"sem chave"_s);
}

}  // namespace
