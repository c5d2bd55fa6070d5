#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

#include "framework/dataset/GridSettings.h"
#include "framework/dataset/TnField.h"

class EnError;
struct ColunaIndice;
class FiltroDataSet;
class IndiceDataSet;
struct LinhaDataSet;
class TnObjetoRegistrado;
class TnProvedorDados;
class TnClientDataSet;

namespace Nutildb {
// A new open dataset with the data fields of `source` (as CopiarEstrutura) and, unless told
// otherwise, a copy of all its stored rows (ignoring filter and range) as unchanged rows, in
// natural order, positioned on the first. The caller owns it.
std::unique_ptr<TnClientDataSet> CloneCDS(const TnClientDataSet& source, bool copiarRegistros = true);
// Empties a dataset and its change log.
void LimparCDS(TnClientDataSet& dataSet);
}  // namespace Nutildb

// States. dsCalcFields, dsFilter and dsInternalCalc are held only while OnCalcFields or
// OnFilterRecord runs; the fields then read the row being calculated or filtered.
enum TDataSetState : int {
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    dsSetKey,
    dsCalcFields,
    dsFilter,
    dsInternalCalc
};
// "dsInsert", as FORMSTATE answers it.
QString DataSetStateName(TDataSetState state);

enum TUpdateStatus : int { usUnmodified, usModified, usInserted, usDeleted };
enum TUpdateKind : int { ukModify, ukInsert, ukDelete };
enum TReconcileAction : int { raSkip, raAbort, raMerge, raCorrect, raCancel, raRefresh };

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)
enum TIndexOption { ixDescending = 1, ixCaseInsensitive = 2 };
Q_DECLARE_FLAGS(TIndexOptions, TIndexOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TIndexOptions)
enum TFilterOption { foCaseInsensitive = 1, foNoPartialCompare = 2 };
Q_DECLARE_FLAGS(TFilterOptions, TFilterOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFilterOptions)

// A stored row, by identity: it follows the row through edits, index changes, filters and the
// deletion of other rows. A null bookmark is no row.
struct TnBookmark {
    quint64 id = 0;
    bool isNull() const { return id == 0; }
    friend bool operator==(TnBookmark a, TnBookmark b) { return a.id == b.id; }
    friend bool operator!=(TnBookmark a, TnBookmark b) { return a.id != b.id; }
};
using TBookmark = TnBookmark;

// The declared structure of a dataset, from which CreateDataSet (or Open) makes the data fields.
// For ftFMTBcd, Size is the scale and Precision the digits, as the platform has it.
struct TnFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;
    int Precision = 0;
    bool Required = false;
};

class TnFieldDefs {
  public:
    TnFieldDef& Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    void Clear() { defs_.clear(); }
    int Count() const { return static_cast<int>(defs_.size()); }
    bool isEmpty() const { return defs_.empty(); }
    TnFieldDef& operator[](int index) { return defs_[static_cast<size_t>(index)]; }
    const TnFieldDef& operator[](int index) const { return defs_[static_cast<size_t>(index)]; }
    // Position of the definition with that name (ignoring case), or -1.
    int IndexOf(const QString& name) const;
    auto begin() const { return defs_.begin(); }
    auto end() const { return defs_.end(); }

  private:
    std::vector<TnFieldDef> defs_;
};

// One pending change, as the provider applies it (TnClientDataSet::Alteracoes). The value arrays
// are indexed by TnField::StorageIndex() and stay valid until the rows or the change log change.
struct TnRegistroAlterado {
    TnBookmark bookmark;  // the row; a deleted row keeps its bookmark here until the change is settled
    TUpdateKind updateKind = ukModify;
    const QVariant* oldValues = nullptr;  // as loaded or last merged: modify, delete
    const QVariant* newValues = nullptr;  // as now: modify, insert

    // As loaded (modify, delete); null for an insert.
    QVariant OldValue(const TnField& field) const;
    // Modify: the new value when the field changed, else an invalid QVariant. Insert: the value.
    // Delete: an invalid QVariant.
    QVariant NewValue(const TnField& field) const;
    // The value the row has for the apply: new for modify and insert, old for delete.
    QVariant Value(const TnField& field) const;
    // Modify: the value differs from the loaded one; insert: the value is not null; delete: false.
    bool Changed(const TnField& field) const;
};

// What screens (data-aware controls) hear from a dataset. Held back while the controls are
// disabled; EnableControls then sends one DataSetChanged.
enum class TnDataEvent { DataSetChanged, RecordChanged, FieldChanged, StateChanged, Scrolled, Destroying };

// The in-memory client dataset: typed fields, rows with states and events, indexes, ranges,
// filters, bookmarks, a change log that a provider applies, and copies. See
// docs/client-dataset.md for the full contract; the points callers rely on most:
//
// - Events are public std::function slots named as the platform names them (BeforePost,
//   AfterScroll ...). Each is raised by a protected virtual DoXxx(); a subclass that extends a
//   handler overrides DoXxx and calls the base first ("framework first"). A handler may be
//   replaced and the previous one kept and called (the slots are plain values).
// - Order: Open: BeforeOpen, (rows loaded), AfterOpen, AfterScroll when not empty.
//   Insert/Append: (pending edit posted) BeforeInsert, BeforeScroll, defaults, OnNewRecord,
//   AfterInsert, AfterScroll. Edit: BeforeEdit, AfterEdit. Post: BeforePost, required fields,
//   OnCalcFields of internal-calc fields, store, AfterPost. Cancel: BeforeCancel, AfterCancel.
//   Delete: BeforeDelete, BeforeScroll, delete, AfterDelete, AfterScroll. Moves (First, Next,
//   Prior, Last, MoveBy, RecNo, GotoBookmark): BeforeScroll, AfterScroll, also when the cursor
//   cannot move; searches (FindKey, Locate): BeforeScroll, and AfterScroll when found.
//   A handler that raises (Abort()) stops the operation there.
// - Moving while editing posts the row when it was modified, else cancels it.
// - Indexes: IndexFieldNames "A;B" or a named index (AddIndex); rows with equal keys keep their
//   natural order. FindKey, FindNearest, SetRange, and Locate/Lookup on indexed fields are
//   binary searches; the active index and indexes used before are kept sorted on every post,
//   delete and undo, never rebuilt per search.
// - Change log: see Alteracoes, CancelUpdates, MergeChangeLog, RevertRecord, LogChanges.
class TnClientDataSet {
  public:
    using TDataSetNotifyEvent = std::function<void(TnClientDataSet& dataSet)>;
    using TFilterRecordEvent = std::function<void(TnClientDataSet& dataSet, bool& accept)>;
    using TReconcileErrorEvent = std::function<void(TnClientDataSet& dataSet, const EnError& error,
                                                    TUpdateKind kind, TReconcileAction& action)>;
    using TnObservador = std::function<void(TnDataEvent event, TnField* field)>;

    TnClientDataSet();
    explicit TnClientDataSet(const QString& name);
    virtual ~TnClientDataSet();
    TnClientDataSet(const TnClientDataSet&) = delete;
    TnClientDataSet& operator=(const TnClientDataSet&) = delete;

    // Component name ("nClientDataSet", "cdsTotal"), used in messages.
    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    // The data module or process that holds the dataset (not owned), for handlers that need it.
    TnObjetoRegistrado* Owner() const { return owner_; }
    void SetOwner(TnObjetoRegistrado* owner) { owner_ = owner; }

    // ---- Structure (changed only while closed, except calculated and lookup fields) ----
    TnFieldDefs& FieldDefs() { return fieldDefs_; }
    // The settings of the grid that shows the dataset (options, row actions, footer sums).
    TnGridSettings& GetGridSettings() { return gridSettings_; }
    const TnGridSettings& GetGridSettings() const { return gridSettings_; }
    const TnFieldDefs& FieldDefs() const { return fieldDefs_; }
    // A stored field. `size` is the length of a text, the scale of an ftFMTBcd.
    TnField& AddField(const QString& name, TFieldType type, int size = 0, bool required = false);
    TnField& AddBcdField(const QString& name, int precision, int scale, bool required = false);
    TnField& AddCalculatedField(const QString& name, TFieldType type, int size = 0);
    TnField& AddInternalCalcField(const QString& name, TFieldType type, int size = 0);
    TnField& AddLookupField(const QString& name, TFieldType type, int size, const QString& keyFields,
                            TnClientDataSet* lookupDataSet, const QString& lookupKeyFields,
                            const QString& lookupResultField);
    void RemoveField(const QString& name);
    void ClearFields();
    // Defines this (closed) dataset's data fields as the other's: names, types, sizes, labels,
    // formats, masks, required, read-only, visible, defaults, limits, origin and provider flags;
    // no calculated or lookup fields, no handlers, no definitions.
    void CopiarEstrutura(const TnClientDataSet& source);

    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TnField& Fields(int index) const { return *fields_[static_cast<size_t>(index)]; }
    // Ignoring case. FieldByName raises EnError naming the field and the dataset when absent;
    // FindField answers null.
    TnField& FieldByName(QAnyStringView name) const;
    TnField* FindField(QAnyStringView name) const;
    QStringList FieldNames() const;

    // ---- Opening ----
    // The provider that fills the dataset on Open and Refresh and applies its changes (not owned).
    TnProvedorDados* Provedor() const { return provedor_; }
    void SetProvedor(TnProvedorDados* provedor) { provedor_ = provedor; }
    // Makes the missing data fields from FieldDefs and opens the dataset empty.
    void CreateDataSet();
    // Opens: the provider, when there is one, loads the rows; otherwise the dataset opens empty.
    void Open();
    void Close();
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return state_; }

    // ---- Rows ----
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Posts a modified pending row, cancels an unmodified one.
    void CheckBrowseMode();
    // Whether a field was set since Edit/Insert (values set by defaults and OnNewRecord do not count).
    bool Modified() const { return modified_; }

    void First();
    void Last();
    void Next();
    void Prior();
    // Moves up to `distance` rows (negative: backwards) and answers how many it moved.
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const;
    // 1-based position in the current view; -1 while inserting or when empty.
    int RecNo() const;
    void SetRecNo(int recNo);
    // Rows of the current view (index, range and filter); a filter makes it a count.
    int RecordCount() const;

    TnBookmark Bookmark() const;
    // Raises EnError when the row is gone or outside the current view.
    void GotoBookmark(TnBookmark bookmark);
    bool BookmarkValid(TnBookmark bookmark) const;
    // Saves and restores the view (index, range, filter) and the current row, nested.
    void SetSavePoint();
    void RestoreSavePoint();

    // Empties the dataset, its change log included (nothing will be deleted by an apply).
    void EmptyDataSet();
    // Re-reads the rows from the provider (which must exist; pending changes must be applied
    // first) and keeps the position by row number.
    void Refresh();
    // Re-reads the current row through the provider.
    void RefreshRecord();

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return controlsDisabled_ > 0; }
    int AddObserver(TnObservador observer);
    void RemoveObserver(int handle);

    // Calls `function` on every row of the view, from the first to the last.
    void ForEach(const std::function<void(TnClientDataSet&)>& function);
    // Edits the row whose leading index fields equal `values`, or appends one with them.
    void EditOrAddKey(const QVariantList& values);
    // Adds `value` to a number field of the current row (null counts as 0), editing the row first
    // when the dataset is browsing.
    void SumFloatValue(const QString& fieldName, double value);

    // ---- Indexes and searches ----
    const QString& IndexFieldNames() const { return indexFieldNames_; }
    // Orders the view by the fields (names separated by ';'); empty: the natural order. The
    // current row stays current; a range is cancelled.
    void SetIndexFieldNames(const QString& fieldNames);
    const QString& IndexName() const { return indexName_; }
    // A named index of AddIndex, or "DEFAULT_ORDER" / empty for the natural order.
    void SetIndexName(const QString& indexName);
    void AddIndex(const QString& name, const QString& fields, TIndexOptions options = {},
                  const QString& descFields = QString(), const QString& caseInsFields = QString());
    void DeleteIndex(const QString& name);
    QStringList IndexNames() const;

    // On the active index: the first row of the view whose leading index fields equal `values`.
    bool FindKey(const QVariantList& values);
    // The first row whose key is not below `values`; the last row when there is none.
    void FindNearest(const QVariantList& values);
    // The first row of the view, in its order, whose fields (';'-separated) equal `values`.
    // Partial key: texts begin with the value. Answers whether it moved there.
    bool Locate(const QString& keyFields, const QVariantList& keyValues, TLocateOptions options = {});
    bool Locate(const QString& keyFields, const QVariant& keyValue, TLocateOptions options = {});
    // The result field(s) of that row without moving (several fields: a QVariantList); null when
    // no row matches.
    QVariant Lookup(const QString& keyFields, const QVariantList& keyValues,
                    const QString& resultFields) const;
    QVariant Lookup(const QString& keyFields, const QVariant& keyValue, const QString& resultFields) const;
    // Every row (ignoring index order, range and filter) that satisfies a condition in the filter
    // syntax, in natural order.
    std::vector<TnBookmark> LocalizarTodos(const QString& condicao) const;

    // Limits the view to the rows whose leading index fields lie between the two keys (inclusive;
    // fewer values than index fields compare only those). Needs an index; goes to the first row.
    void SetRange(const QVariantList& startValues, const QVariantList& endValues);
    void CancelRange();
    bool RangeActive() const { return rangeActive_; }

    const QString& Filter() const { return filter_; }
    // Raises EnError (text and position) when the text does not parse or names an absent field;
    // the previous filter then stays. Goes to the first row when the filter is on.
    void SetFilter(const QString& filter);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);
    TFilterOptions FilterOptions() const { return filterOptions_; }
    void SetFilterOptions(TFilterOptions options);

    // ---- Change log ----
    bool LogChanges() const { return logChanges_; }
    // Off: posts and deletes change the rows without logging (nothing to apply).
    void SetLogChanges(bool logChanges) { logChanges_ = logChanges; }
    // Rows with a pending change (inserted, modified or deleted since load or the last merge).
    int ChangeCount() const { return static_cast<int>(pendentes_); }
    TUpdateStatus UpdateStatus() const;
    // Undoes every pending change: inserted rows go, deleted rows come back, modified rows get
    // their loaded values.
    void CancelUpdates();
    // Accepts every pending change: the rows count as loaded.
    void MergeChangeLog();
    // Undoes the pending changes of the current row.
    void RevertRecord();
    // Undoes the last logged change; with `followChange` the changed row becomes current.
    bool UndoLastChange(bool followChange);

    // For the provider: the pending changes, one per row, in the order each row was first changed.
    std::vector<TnRegistroAlterado> Alteracoes() const;
    // The change of that row is stored: the row counts as loaded (a deleted row is forgotten).
    void MarcarAplicada(TnBookmark row);
    // The change of that row failed: it stays pending and the message is kept.
    void MarcarFalha(TnBookmark row, const QString& message);
    const QStringList& MensagensFalha() const { return mensagensFalha_; }
    void LimparMensagensFalha() { mensagensFalha_.clear(); }
    // Writes a value into a stored row without logging and without events (a key assigned at
    // store time, a refreshed row). The row keeps its change status.
    void DefinirValorSemLog(TnBookmark row, const TnField& field, const QVariant& value);
    // Drops rows without events and without logging (rows removed by others); their pending
    // changes are forgotten.
    void RemoverLinhas(const std::vector<TnBookmark>& rows);
    // BeforeApplyUpdates, the provider's apply, AfterApplyUpdates; answers the number of errors.
    int ApplyUpdates(int maxErrors);
    // Raised by the provider for a row that failed; answers the handler's action (raSkip without one).
    TReconcileAction DoReconcileError(const EnError& error, TUpdateKind kind);

    // ---- Copies and loading ----
    // Gives the fields of the current row of `source` to the same-named fields of this dataset's
    // row being edited or inserted. Fields absent in either, calculated and lookup fields of this
    // dataset, and (unless `evenReadOnly`) its read-only fields are skipped; `except` names fields
    // (';'-separated) not to copy. Events fire as for any assignment. Answers how many were copied.
    int CopyFields(const TnClientDataSet& source, const QString& except = QString(),
                   bool evenReadOnly = false);
    // Appends rows without events and without logging; see TnCargaLinhas.
    void LoadFromRows(const std::vector<QVariantList>& rows, const QStringList& columns = QStringList());

    // ---- Events ----
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord;
    TDataSetNotifyEvent BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost;
    TDataSetNotifyEvent BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete;
    TDataSetNotifyEvent BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent BeforeRefreshRecord, AfterRefreshRecord;
    TDataSetNotifyEvent BeforeApplyUpdates, AfterApplyUpdates;
    TDataSetNotifyEvent OnCalcFields;
    TFilterRecordEvent OnFilterRecord;
    TReconcileErrorEvent OnReconcileError;

  protected:
    virtual void DoBeforeOpen();
    virtual void DoAfterOpen();
    virtual void DoBeforeClose();
    virtual void DoAfterClose();
    virtual void DoBeforeInsert();
    virtual void DoAfterInsert();
    virtual void DoOnNewRecord();
    virtual void DoBeforeEdit();
    virtual void DoAfterEdit();
    virtual void DoBeforePost();
    virtual void DoAfterPost();
    virtual void DoBeforeCancel();
    virtual void DoAfterCancel();
    virtual void DoBeforeDelete();
    virtual void DoAfterDelete();
    virtual void DoBeforeScroll();
    virtual void DoAfterScroll();
    virtual void DoBeforeRefresh();
    virtual void DoAfterRefresh();
    virtual void DoBeforeRefreshRecord();
    virtual void DoAfterRefreshRecord();
    virtual void DoBeforeApplyUpdates();
    virtual void DoAfterApplyUpdates();
    virtual void DoOnCalcFields();
    virtual bool DoFilterRecord();

  private:
    friend class TnField;
    friend class TnCargaLinhas;
    struct Estado;
    struct EntradaLog;
    struct IndiceMantido;
    struct PontoSalvo;
    struct BuscaPreparada;
    struct DefinicaoIndice;
    class LeitorFiltro;

    // structure
    TnField& novoCampo(const QString& name, TFieldType type, TFieldKind kind, int size);
    void exigirFechado(const char* operacao) const;
    void prepararEstrutura();
    void renumerarCampos();
    void registrarDependente(TnField* field);
    void esquecerDependente(TnField* field);

    // reading and writing values of the active row
    const QVariant* valoresAtivos() const;
    const QVariant& valorCampo(const TnField& field) const;
    void definirValorCampo(TnField& field, const QVariant& value);
    void definirLookup(TnField& field, const QVariant& value);
    const QVariant& valorCalculado(const TnField& field) const;
    QVariant valorLookup(const TnField& field) const;
    void calcular() const;
    QVariant valorAntigo(const TnField& field) const;
    void exigirAtivo() const;
    void exigirIndice(const char* operacao);
    void exigirEdicao(const TnField* field) const;
    void inserir(bool anexar);
    void abrir(bool usarProvedor);

    // rows and indexes
    LinhaDataSet* linhaPorId(quint64 id) const;
    LinhaDataSet* novaLinha(std::vector<QVariant> valores);
    void indexar(LinhaDataSet* linha);
    void desindexar(LinhaDataSet* linha);
    void escreverValores(LinhaDataSet* linha, std::vector<QVariant> valores);
    void destruirLinha(LinhaDataSet* linha);
    IndiceDataSet& indice(const QString& assinatura, const std::vector<ColunaIndice>& colunas);
    std::vector<ColunaIndice> colunasDe(const QString& fields, const QString& descFields,
                                        const QString& caseInsFields, TIndexOptions options,
                                        std::vector<TnField*>* campos = nullptr) const;
    void ativarIndice();
    void podarIndices();
    qint64 ordinalAntesDe(LinhaDataSet* linha);

    // view and cursor
    void atualizarFaixa() const;
    bool passaFiltro(LinhaDataSet* linha) const;
    bool dentroDaFaixa(const LinhaDataSet* linha) const;
    bool visivel(LinhaDataSet* linha) const;
    qsizetype proximoVisivel(qsizetype de) const;
    qsizetype anteriorVisivel(qsizetype de) const;
    void irPara(qsizetype posicao);
    void reposicionar(LinhaDataSet* preferida, qsizetype posicaoSugerida);
    void recompilarFiltro();
    std::vector<QVariant> converterChave(const QVariantList& values, qsizetype quantidade) const;
    LinhaDataSet* encontrarLinha(const QString& keyFields, const QVariantList& values,
                                 TLocateOptions options) const;
    void irParaPrimeiraSemEventos();

    // change log
    bool logada(const EntradaLog& entrada) const;
    // A deletion (`tomarLinha`) takes the row out of the dataset into its entry.
    void registrar(int tipo, LinhaDataSet* linha, std::vector<QVariant> antes, bool tomarLinha = false);
    void desfazer(EntradaLog& entrada);
    void acertarPendentes(LinhaDataSet* linha, int antes);
    int contribuicao(const LinhaDataSet* linha) const;
    void compactarLog();
    void limparLog();
    void assentarLinha(LinhaDataSet* linha);

    // state helpers
    void setState(TDataSetState state);
    void notificar(TnDataEvent event, TnField* field = nullptr);
    void aplicarPadroes();
    void conferirObrigatorios();
    void descartarLinhas();
    void concluirCarga();
    static std::unique_ptr<TnClientDataSet> clonar(const TnClientDataSet& source, bool copiarRegistros);
    friend std::unique_ptr<TnClientDataSet> Nutildb::CloneCDS(const TnClientDataSet& source,
                                                              bool copiarRegistros);

    QString name_;
    TnObjetoRegistrado* owner_ = nullptr;
    TnProvedorDados* provedor_ = nullptr;
    TnFieldDefs fieldDefs_;
    TnGridSettings gridSettings_;
    std::vector<std::unique_ptr<TnField>> fields_;
    std::unique_ptr<Estado> d_;

    TDataSetState state_ = dsInactive;
    bool modified_ = false;
    bool eof_ = true;
    bool bof_ = true;
    int controlsDisabled_ = 0;
    bool logChanges_ = true;
    qsizetype pendentes_ = 0;
    QString indexFieldNames_;
    QString indexName_;
    bool rangeActive_ = false;
    QString filter_;
    bool filtered_ = false;
    TFilterOptions filterOptions_;
    QStringList mensagensFalha_;
};

// The link between a client dataset and what fills it and stores its changes (a query, the
// provider of a data module). Not owned by the dataset.
class TnProvedorDados {
  public:
    virtual ~TnProvedorDados();
    // Open and Refresh: define the fields when the dataset has none, then load the rows with a
    // TnCargaLinhas. The dataset is closed (Open) or emptied (Refresh) when this runs.
    virtual void FornecerDados(TnClientDataSet& dataSet) = 0;
    // ApplyUpdates: store Alteracoes(), settling each with MarcarAplicada or MarcarFalha (and
    // DoReconcileError); answer the number of failed rows. Raises EnError by default.
    virtual int AplicarAlteracoes(TnClientDataSet& dataSet, int maxErrors);
    // RefreshRecord: re-read the current row (DefinirValorSemLog). Does nothing by default.
    virtual void AtualizarRegistro(TnClientDataSet& dataSet);
};

// Appends many rows fast: no events, no change log, indexes sorted once at the end. Usable on an
// open dataset in browse state, and inside TnProvedorDados::FornecerDados while it opens.
//
//   TnCargaLinhas carga(dataSet, {"CODIGOEMPRESA", "NOME"});  // or every stored field in order
//   while (cursor.next()) carga.Adicionar(cursor.row());
//   carga.Concluir();  // also done by the destructor
//
// Values are converted as the fields' setters convert them (EnField names the field and the row
// number when one does not fit); unnamed fields are null. Nothing else may touch the dataset
// until Concluir, which sorts the indexes and puts the cursor on the first row of the view
// without scroll events (screens hear DataSetChanged).
class TnCargaLinhas {
  public:
    explicit TnCargaLinhas(TnClientDataSet& dataSet, const QStringList& columns = QStringList());
    ~TnCargaLinhas();
    TnCargaLinhas(const TnCargaLinhas&) = delete;
    TnCargaLinhas& operator=(const TnCargaLinhas&) = delete;

    void Adicionar(const QVariantList& values);
    void Adicionar(const QVariant* values, qsizetype count);
    void Concluir();
    qsizetype Quantidade() const { return quantidade_; }

  private:
    TnClientDataSet& dataSet_;
    std::vector<TnField*> campos_;
    qsizetype quantidade_ = 0;
    bool concluida_ = false;
};
