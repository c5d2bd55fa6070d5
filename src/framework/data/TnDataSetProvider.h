#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "framework/dataset/Delta.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/ValoresSql.h"

class DescricaoModulo;

// Reads the rows of one table into a client dataset and writes its pending changes back, row by
// row, as INSERT, UPDATE and DELETE by key inside write transaction 1 (see
// docs/queries-and-provider.md). A data module owns one and sets it as its dataset's provider.
//
// What reaches a statement: the dataset's data fields (never lookup, calculated or internal
// calculated ones) that are columns of the table (the field name, or the column its Origin names),
// whose provider flags include pfInUpdate and not pfHidden, and whose definition does not set
// Importar to false. An INSERT writes the non-null ones, an UPDATE only those the row changed;
// UPDATE and DELETE find the row by its key as loaded. The key is ChavePrimaria ("A;B"), or the
// fields flagged pfInKey. A key field the row changed is refused unless PodeAlterarChave.
//
// Keys given at store time: an inserted row whose field definition has AutoIncrementar on (read
// when the row is stored) takes the next value of its NomeSequence: a per-company generator
// "DYN_GENCHAVELCTOFISENT(CODIGOEMPRESA)" (the row's field between the parentheses chooses the
// company), a plain generator "GEN_X", or, with no sequence named, the next free value of the
// column among the rows that share the rest of the key. The dataset's row takes the stored key.
//
// Hooks, for every row applied, in this order: the key is given, BeforeUpdateRecord (it may set
// `applied` to skip the provider's own statement, and may complete the row with
// TnDelta::SetNewValue), the statement, AfterUpdateRecord. A hook that raises fails its row.
class TnDataSetProvider : public TnProvedorDados {
  public:
    using TBeforeUpdateRecordEvent =
        std::function<void(TnDataSetProvider& sender, TnClientDataSet& dataSet, TnDelta& delta,
                           TUpdateKind updateKind, bool& applied)>;
    using TAfterUpdateRecordEvent = std::function<void(TnDataSetProvider& sender, TnClientDataSet& dataSet,
                                                       TnDelta& delta, TUpdateKind updateKind)>;
    // The select of the rows under a condition (empty: no condition).
    using TMontarSelect = std::function<QString(const QString& condicao)>;

    TnDataSetProvider();
    explicit TnDataSetProvider(const QString& tabela);
    // Table, alias, key, PodeAlterarChave and select of a module description, which must outlive
    // the provider (the registered descriptions live as long as the program).
    explicit TnDataSetProvider(const DescricaoModulo& descricao);
    ~TnDataSetProvider() override;
    TnDataSetProvider(const TnDataSetProvider&) = delete;
    TnDataSetProvider& operator=(const TnDataSetProvider&) = delete;

    // ---- What is read and written ----
    const QString& Tabela() const { return tabela_; }
    void SetTabela(const QString& tabela);
    // Alias of the table in the select ("T_T"), used to qualify the key of a refreshed row.
    const QString& Alias() const { return alias_; }
    void SetAlias(const QString& alias) { alias_ = alias; }
    // Without one, "select * from <Tabela> <Alias> [where condicao]".
    void SetMontarSelect(TMontarSelect montar) { montarSelect_ = std::move(montar); }
    QString Select(const QString& condicao = QString()) const;
    // The condition that restricts the rows read (the module's selection), and the values of
    // the parameters of the select.
    const QString& Condicao() const { return condicao_; }
    void SetCondicao(const QString& condicao) { condicao_ = condicao; }
    const ValoresSql& Valores() const { return valores_; }
    void SetValores(const ValoresSql& valores) { valores_ = valores; }
    const QString& ChavePrimaria() const { return chavePrimaria_; }
    void SetChavePrimaria(const QString& campos) { chavePrimaria_ = campos; }
    bool PodeAlterarChave() const { return podeAlterarChave_; }
    void SetPodeAlterarChave(bool pode) { podeAlterarChave_ = pode; }
    // The key fields of the dataset, in order. EnError when there is no key.
    QStringList CamposChave(const TnClientDataSet& dataSet) const;

    // ---- Reading ----
    // -1 (the default): opening reads every row. 0: opening reads none; rows come by
    // FetchRegistros. N: opening reads the first N rows, GetNextPacket the next N.
    int PacketRecords() const { return packetRecords_; }
    void SetPacketRecords(int quantidade) { packetRecords_ = quantidade; }
    bool FetchOnDemand() const { return packetRecords_ >= 0; }
    // Appends the rows of the condition (within Condicao) that the dataset does not hold yet (by
    // key, when the module has one), as loaded rows. Opens the dataset when closed. Answers how many came.
    int FetchRegistros(TnClientDataSet& dataSet, const QString& condicao);
    // The next packet of PacketRecords rows; answers how many came (0 at the end).
    int GetNextPacket(TnClientDataSet& dataSet);

    // ---- Writing ----
    // Stores one row's pending change in the log (after the dataset stored the row, or after it
    // deleted it, with the bookmark taken before). On success the row counts as stored.
    void AplicarRegistro(TnClientDataSet& dataSet, TnBookmark registro);
    // The entry of data modules that store at once, called from the post: stores the row the
    // dataset is posting or deleting, before the dataset does.
    // - dsInsert / dsEdit (ukInsert / ukModify): the edit buffer. Keys given at store time are
    //   written into the buffer, so the row the dataset then stores, and its AfterPost, have them;
    //   the module then marks the stored row applied (MarcarAplicada) so that no later apply
    //   stores it again.
    // - browse with ukDelete: the current row, by its key as loaded, before the dataset drops it.
    // - browse with ukInsert / ukModify: the current row's pending change (AplicarRegistro).
    // Runs in write transaction 1: alone it commits; inside the caller's transaction it runs under
    // a savepoint. On failure this row's work is undone (the caller's transaction stays usable),
    // the row keeps its values and pending change (a key given by a sequence is taken back; the
    // number is not) and the error is raised as it came: a duplicate key is an
    // Nutilexception::EnErroBanco of kind ErroChaveDuplicada.
    void AplicarRegistroAtual(TnClientDataSet& dataSet, TUpdateKind tipo);

    // ---- TnProvedorDados ----
    // Opens: reads the rows (within Condicao) inside the read-only transaction. The dataset's
    // fields are made from the columns when it has none.
    void FornecerDados(TnClientDataSet& dataSet) override;
    // ApplyUpdates: every pending change in one write transaction 1. A failed row is reported
    // to the dataset (MarcarFalha with its message, then OnReconcileError with the error and
    // the update kind). maxErrors 0 stops at the first failure; a negative maxErrors allows any
    // number; otherwise more than maxErrors failures (or a reconcile action raAbort) stop. A
    // stop rolls back everything and leaves every pending change and value as it was; without
    // a stop the rows that went through count as stored and the failed ones stay pending. With a
    // tolerance each row runs under a savepoint, so a failed row leaves nothing behind.
    // Answers the number of failed rows.
    int AplicarAlteracoes(TnClientDataSet& dataSet, int maxErrors) override;
    // RefreshRecord: the current row's stored values read again by its key.
    void AtualizarRegistro(TnClientDataSet& dataSet) override;

    TBeforeUpdateRecordEvent BeforeUpdateRecord;
    TAfterUpdateRecordEvent AfterUpdateRecord;

  protected:
    virtual void DoBeforeUpdateRecord(TnClientDataSet& dataSet, TnDelta& delta, TUpdateKind updateKind,
                                      bool& applied);
    virtual void DoAfterUpdateRecord(TnClientDataSet& dataSet, TnDelta& delta, TUpdateKind updateKind);

  private:
    struct Estrutura;
    struct LinhaAplicada;
    class Aplicacao;

    const QStringList& colunasTabela();
    QStringList chaveDeclarada(const TnClientDataSet& dataSet) const;
    Estrutura estrutura(const TnClientDataSet& dataSet);
    void aplicarLinha(Aplicacao& aplicacao, const Estrutura& estrutura, LinhaAplicada& linha);
    void darChaves(Aplicacao& aplicacao, const Estrutura& estrutura, LinhaAplicada& linha);
    void executarComando(const Estrutura& estrutura, const TnRegistroAlterado& registro);
    int carregar(TnClientDataSet& dataSet, const QString& sql, bool pularExistentes);

    QString tabela_;
    QString alias_ = QStringLiteral("T_T");
    TMontarSelect montarSelect_;
    QString condicao_;
    ValoresSql valores_;
    QString chavePrimaria_;
    bool podeAlterarChave_ = true;
    int packetRecords_ = -1;
    qsizetype linhasLidas_ = 0;
    QStringList colunas_;  // of the table, read once
};
