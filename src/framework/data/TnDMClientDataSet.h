#pragma once

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/data/DescricaoModulo.h"
#include "framework/data/EdEstado.h"
#include "framework/data/TnDM.h"
#include "framework/dataset/TnClientDataSet.h"

class ContextoRegistro;
class Expressao;
class InscricaoSelecao;
class TnDataSetProvider;
class TnDelta;
class QObject;
// The screen of a module (defined by the screens layer; a module only passes it on).
class TnActionList;
class TnFrm;

// The sender of the configuration hooks: the dataset (the whole row) or one field (the field that
// changed, through ChecarConfigurarCampo / ChecarConfigurarAutoValor).
class TnSender {
  public:
    TnSender(TnClientDataSet& dataSet) : dataSet_(&dataSet) {}                // NOLINT: implicit on purpose
    TnSender(TnField& field) : dataSet_(&field.DataSet()), field_(&field) {}  // NOLINT

    bool EhDataSet() const { return field_ == nullptr; }
    TnField* Field() const { return field_; }
    TnClientDataSet& DataSet() const { return *dataSet_; }
    // The sender is that field (ignoring case).
    bool EhCampo(QStringView campo) const;
    // The sender is the dataset or that field: "configure what depends on this field".
    bool Inclui(QStringView campo) const { return EhDataSet() || EhCampo(campo); }

  private:
    TnClientDataSet* dataSet_;
    TnField* field_ = nullptr;
};

// A table data module: one table read through its description's SQL (restricted by the
// selection and, for a detail, by its master's row), edited in the client dataset nClientDataSet
// and stored through a provider. See docs/data-modules.md for the whole contract; in short:
//
// - Declared by a DescricaoModulo registered under the class name; the fields and their
//   definitions exist from creation, so DataModuleCreate may change them. The dictionary is
//   applied when the dataset opens.
// - Hooks (public, overridable, inherited one first): DataModuleCreate, DataModuleDestroy,
//   AntesConfigurar, DepoisConfigurar, ConfigurarTabela, ConfigurarCampo, ConfigurarAutoValor,
//   ConfigurarAutoRequerido, ValidarDado, Refresh, LimparChaveConfig, and the dataset events
//   nClientDataSet<Event>(dataSet). Field events are bound by handler name (RegistrarHandler).
// - Post: BeforePost, ValidarDado, the key and required checks, then (modules that store at
//   post, the default with a table) the provider stores the row inside write transaction 1
//   before the dataset keeps it, so AfterPost sees the stored key; a failed store undoes its work
//   and leaves the row in edit. Delete: BeforeDelete, the store, then the row leaves the dataset.
// - Field expressions run when the row is configured (open, scroll, insert, edit, cancel, post,
//   refresh) and, for the expressions that read a field, when that field changes.
class TnDMClientDataSet : public TnDM {
  public:
    TnDMClientDataSet();
    ~TnDMClientDataSet() override;

    TnClientDataSet& nClientDataSet();
    const TnClientDataSet& nClientDataSet() const;
    // The module's description (registered under NomeDescricao); an empty one when there is none.
    const DescricaoModulo& Descricao() const;
    // The class whose description the module uses: its own. A subclass that keeps its base's
    // form (a web edition of a register) answers the base's name.
    virtual QString NomeDescricao() const { return ClassName(); }

    // Class operations, answered from the description (see also the Nutilform functions that
    // answer them before any instance exists).
    QString ChavePrimaria() const;
    QString PegarVerificaSelecao() const;
    // 1 table data module, 2 lookup twin.
    virtual int PegarTipoObjeto() const { return 1; }

    // ---- Its register screen ----
    // The module's own commands, shown by its register screen as buttons after the standard ones
    // (invisible actions are left out; each follows its action's Enabled). Default: none.
    virtual TnActionList* AcoesTela() { return nullptr; }
    // Whether the screen offers the standard insert and delete; asked again at every change of
    // the rows, so the answer may depend on them. Default: both.
    virtual bool TelaPermiteInserir() const { return true; }
    virtual bool TelaPermiteExcluir() const { return true; }

    // ---- Opening and configuration ----
    // Opens the dataset: the dictionary is applied, handlers bound, the selection checked (a key
    // without value raises), rows read. Nothing when already open.
    void Abrir();
    void Fechar();
    bool Aberto() const;
    // The module's configuration without a screen, or around one: opens when closed, then
    // AntesConfigurar(form), DepoisConfigurar(form), ConfigurarTabela, ConfigurarRegistro.
    void Configurar(TnFrm* form = nullptr);
    // The whole row: the EXTERNO cache cleared, every field's expressions, then
    // ConfigurarCampo(dataset) and ConfigurarAutoRequerido(dataset).
    void ConfigurarRegistro();

    virtual void AntesConfigurar(TnFrm* form);
    virtual void DepoisConfigurar(TnFrm* form);
    virtual void ConfigurarTabela();
    virtual void ConfigurarCampo(const TnSender& sender);
    virtual void ConfigurarAutoValor(const TnSender& sender);
    virtual void ConfigurarAutoRequerido(const TnSender& sender);
    // With a field: ConfigurarCampo and ConfigurarAutoRequerido for it, then the expressions
    // that read it. With the dataset: ConfigurarRegistro.
    void ChecarConfigurarCampo(const TnSender& sender);
    void ChecarConfigurarCampo(const QString& campo);
    void ChecarConfigurarAutoValor(const TnSender& sender);
    void ChecarConfigurarAutoValor(const QString& campo);

    void ValidarDado() override;
    // Re-reads the rows (the selection may have changed) when PodeRefresh; resets nothing else.
    void Refresh() override;

    // ---- Modes and switches ----
    // Keys taken from the global selection instead of the class's ("CODIGOEMPRESA;CHAVE").
    const QString& VerificaSelecaoManual() const { return verificaSelecaoManual_; }
    void SetVerificaSelecaoManual(const QString& chaves) { verificaSelecaoManual_ = chaves.trimmed(); }
    // The keys that restrict the rows now: the manual ones when set, else the class's.
    QString VerificaSelecao() const;
    // The screen was opened to insert rows only.
    bool GetFormInsercao() const { return formInsercao_; }
    void SetFormInsercao(bool on) { formInsercao_ = on; }
    // After a new row is stored on the module's screen, another insert starts.
    bool AutoInsert() const { return autoInsert_; }
    void SetAutoInsert(bool on) { autoInsert_ = on; }
    bool PodeRefresh() const { return podeRefresh_; }
    void SetPodeRefresh(bool on) { podeRefresh_ = on; }
    bool PodeConfigurarVisual() const { return podeConfigurarVisual_; }
    void SetPodeConfigurarVisual(bool on) { podeConfigurarVisual_ = on; }
    bool PodeAlterarChave() const { return podeAlterarChave_; }
    void SetPodeAlterarChave(bool on) { podeAlterarChave_ = on; }
    // Whether a posted or deleted row is stored at once (default with a table) or left in the
    // change log for a caller's ApplyUpdates.
    bool AplicarNoPost() const { return aplicarNoPost_; }
    void SetAplicarNoPost(bool on) { aplicarNoPost_ = on; }
    // The provider of the description's table or SQL (null for a module without either, whose
    // rows live in memory only).
    TnDataSetProvider* nDataSetProvider() { return provider_.get(); }
    // Condition added to the module's select (from the program's code, never from user text).
    const QString& FiltroSQL() const { return filtroSQL_; }
    void SetFiltroSQL(const QString& condicao) { filtroSQL_ = condicao.trimmed(); }
    // Rows fetched on demand: Abrir reads none, FetchRegistros appends those of a condition.
    bool SobDemanda() const { return sobDemanda_; }
    void SetSobDemanda(bool on) { sobDemanda_ = on; }
    // Appends the rows of the condition (within the selection) that are not loaded yet; answers
    // how many came.
    int FetchRegistros(const QString& condicao);
    // Rows read a packet at a time (screens over large tables): opening reads the first N rows,
    // GetNextPacket the next N. 0 or less (the default): opening reads every row. Read at opening.
    int PacketRecords() const { return packetRecords_; }
    void SetPacketRecords(int quantidade) { packetRecords_ = quantidade; }
    // The next packet; answers how many rows came (0: every row is loaded).
    int GetNextPacket();
    // Stores the pending changes (modules that do not store at post) inside write transaction 1;
    // answers the number of rows that failed (their messages: nClientDataSet().MensagensFalha()).
    int ApplyUpdates(int maxErros = 0);
    // Editing a row, or holding changes not stored yet.
    bool TemTrabalhoPendente() const;
    // The loaded rows that meet the condition go and the stored ones that meet it (within the
    // selection) are read again; nothing while TemTrabalhoPendente. See Nutildb::AtualizarDMRecord.
    void AtualizarRegistros(const QString& condicao);
    // The loaded rows that meet the condition go, without touching the database.
    void ExcluirRegistros(const QString& condicao);

    // ---- The web edition ----
    // Extra settings of the module's web screen, read by the front end with the definitions.
    // Default: none.
    virtual QJsonObject PegarJsonConfigExtra() { return QJsonObject(); }
    // What the module reports to the web screen about its current row, read after each change of
    // a field and after a post (the follow-up screens to open, totals ...). Default: nothing.
    virtual QJsonObject PegarJsonConteudo() { return QJsonObject(); }
    // A field whose value the web user typed: a forced value of its expression does not overwrite
    // it when its definition allows the change (PermiteAlterarValorCloud), in the web executable.
    // The marks last until the row is posted or cancelled.
    void MarcarValorDigitadoCloud(const QString& campo) { digitadosCloud_.insert(campo.toUpper()); }
    void LimparValoresDigitadosCloud() { digitadosCloud_.clear(); }

    // ---- Field state (works without a screen; a screen observes Ed()) ----
    EdEstado& Ed() { return ed_; }
    bool EdEnabledField(const QString& campo) const;
    void EdEnabledField(const QString& campo, bool on);
    bool EdVisibleField(const QString& campo) const;
    void EdVisibleField(const QString& campo, bool on);
    // Required is enforced at post (the field's Required follows it).
    bool EdRequiredField(const QString& campo) const;
    void EdRequiredField(const QString& campo, bool on);
    // Read-only on the screen only: code still writes the field.
    bool EdReadOnlyField(const QString& campo) const;
    void EdReadOnlyField(const QString& campo, bool on);
    // The button of the field's control: shown from the start when the field declares its
    // handler (DefOnButtonClick); a module hides or shows it as the row asks.
    bool EdButtonField(const QString& campo) const;
    void EdButtonField(const QString& campo, bool on);
    // Clears the field's value (while editing) and tells the screen.
    void EdClearField(const QString& campo);
    void EdFocusedField(const QString& campo, bool foco = true);
    // The field's screen control; null without a screen.
    QObject* EdFindFieldControl(const QString& campo) const;
    void SelecionarConteudo(const QString& campo);
    void SelecionarProximoControl(const QString& campo);
    // The caret goes after the last character of the field's text on the screen.
    void PosicionarCursorNoFim(const QString& campo);
    // Values of the field's lookup record (its link definition), read without a screen: one
    // value, or a list for several result fields ("NOMEPESSOA;INSCRFEDERAL"); null when the
    // field is empty, the record does not exist or the lookup class is absent.
    QVariant EdFindValueDataSetLookup(const QString& campoChave, const QString& camposResultado);

    // ---- Field event handlers, bound by the names the description gives ----
    using TnHandlerCampo = std::function<void(TnField& field)>;
    using TnHandlerSetText = std::function<void(TnField& field, const QString& texto)>;
    using TnHandlerGetText = std::function<void(TnField& field, QString& texto, bool displayText)>;
    void RegistrarHandler(const QString& nome, TnHandlerCampo handler);
    void RegistrarHandler(const QString& nome, TnHandlerSetText handler);
    void RegistrarHandler(const QString& nome, TnHandlerGetText handler);
    template <class M>
    void RegistrarHandler(const QString& nome, void (M::*metodo)(TnField&)) {
        M* modulo = static_cast<M*>(this);
        RegistrarHandler(nome, TnHandlerCampo([modulo, metodo](TnField& f) { (modulo->*metodo)(f); }));
    }
    template <class M>
    void RegistrarHandler(const QString& nome, void (M::*metodo)(TnField&, const QString&)) {
        M* modulo = static_cast<M*>(this);
        RegistrarHandler(nome, TnHandlerSetText([modulo, metodo](TnField& f, const QString& t) {
                             (modulo->*metodo)(f, t);
                         }));
    }

    // ---- Details ----
    // Declares a detail module linked by key fields (';' lists of the same size).
    void AddInfoDetalhe(const QString& classe, const QString& camposMestre, const QString& camposDetalhe);
    const std::vector<DetalheDescrito>& InfoDetalhes() const { return infoDetalhes_; }
    // The master of a detail (null otherwise). A detail's rows are those of the master's row, and
    // a new detail row takes the master's values in the linked fields.
    TnDMClientDataSet* DmMaster() const { return mestre_; }
    void SetDmMaster(TnDMClientDataSet* mestre, const QString& camposMestre, const QString& camposDetalhe);
    // Creates (by name, instance: this module's class and instance name unless given) the
    // declared detail of that class, links it to this master and opens it; null when the class
    // is absent or not allowed. The master destroys it with itself.
    TnDMClientDataSet* CriarDetalhe(const QString& classe, const QString& instancia = QString());

    // ---- Dataset events (framework first: the framework's steps run before these) ----
    virtual void nClientDataSetBeforeOpen(TnClientDataSet& dataSet);
    virtual void nClientDataSetAfterOpen(TnClientDataSet& dataSet);
    virtual void nClientDataSetBeforeClose(TnClientDataSet& dataSet);
    virtual void nClientDataSetBeforeInsert(TnClientDataSet& dataSet);
    virtual void nClientDataSetNewRecord(TnClientDataSet& dataSet);
    // Fills a new row's company and establishment from the selection, where the module's selection
    // keys restrict its rows to them and the row has none yet.
    void PreencherEmpresaEstabSelecionados();
    virtual void nClientDataSetAfterInsert(TnClientDataSet& dataSet);
    virtual void nClientDataSetBeforeEdit(TnClientDataSet& dataSet);
    virtual void nClientDataSetAfterEdit(TnClientDataSet& dataSet);
    virtual void nClientDataSetBeforePost(TnClientDataSet& dataSet);
    virtual void nClientDataSetAfterPost(TnClientDataSet& dataSet);
    virtual void nClientDataSetBeforeCancel(TnClientDataSet& dataSet);
    virtual void nClientDataSetAfterCancel(TnClientDataSet& dataSet);
    virtual void nClientDataSetBeforeDelete(TnClientDataSet& dataSet);
    virtual void nClientDataSetAfterDelete(TnClientDataSet& dataSet);
    virtual void nClientDataSetBeforeScroll(TnClientDataSet& dataSet);
    virtual void nClientDataSetAfterScroll(TnClientDataSet& dataSet);
    virtual void nClientDataSetBeforeRefreshRecord(TnClientDataSet& dataSet);
    virtual void nClientDataSetAfterRefresh(TnClientDataSet& dataSet);
    virtual void nClientDataSetCalcFields(TnClientDataSet& dataSet);

    // ---- Provider hooks, for every row stored (see TnDataSetProvider) ----
    virtual void nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                                    TnDelta& deltaDS, TUpdateKind updateKind, bool& applied);
    virtual void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                                   TnDelta& deltaDS, TUpdateKind updateKind);

  protected:
    // Whether a handler the definitions name must exist. A lookup twin shares its register's
    // description but never edits, so it binds only the handlers it has.
    virtual bool ExigeHandlers() const { return true; }
    void AntesDataModuleCreate() override;
    void DepoisDataModuleDestroy() override;

  private:
    class DataSetModulo;
    friend class DataSetModulo;

    void criarCampos();
    bool temFonte() const;
    bool armazenaNoPost() const;
    void prepararAbertura();
    void depoisDeAbrir();
    void marcarPrimeiroPacote();
    void aplicarDefinicoes();
    void vincularHandlers();
    QVariantList valoresMestre() const;
    QString condicaoMestre() const;
    QString condicaoLeitura() const;
    void reler();
    void armazenar(TUpdateKind tipo);
    QString descricaoChave() const;
    void tratarChaveDuplicada();
    void conferirChaveInalterada();
    void conferirObrigatorios();
    void aoMudarCampo(TnField& campo);
    // The expressions of a field by bit, in the order they are evaluated: value, clear, enabled,
    // visible, required, mask, style.
    static constexpr unsigned kTodasExpressoes = 0x7F;
    void avaliarExpressoes(TnField& campo, unsigned quais = kTodasExpressoes);
    unsigned expressoesQueLeem(const TnField& campo, const QString& nome) const;
    // The result of an expression, taken from those evaluated in this round while no value of the
    // row has changed since (fields of a block share one enabling expression).
    QVariant resultadoExpressao(const QString& texto);
    struct Rodada;
    void depoisDeLinha();
    void acompanharMestre();
    void preencherCamposMestre();

    std::unique_ptr<DataSetModulo> dataSet_;
    const DescricaoModulo* descricao_ = nullptr;
    EdEstado ed_;
    std::unique_ptr<ContextoRegistro> contexto_;
    std::unique_ptr<InscricaoSelecao> inscricao_;
    std::unique_ptr<TnDataSetProvider> provider_;

    struct Handler {
        TnHandlerCampo campo;
        TnHandlerSetText setText;
        TnHandlerGetText getText;
    };
    QHash<QString, Handler> handlers_;  // by upper-case name
    bool handlersVinculados_ = false;

    QString chavePrimaria_;
    QString verificaSelecaoManual_;
    QString filtroSQL_;
    bool formInsercao_ = false;
    bool autoInsert_ = false;
    bool podeRefresh_ = true;
    bool podeConfigurarVisual_ = true;
    bool podeAlterarChave_ = true;
    bool aplicarNoPost_ = true;
    bool sobDemanda_ = false;
    int packetRecords_ = -1;
    bool fimPacotes_ = false;
    bool reavaliando_ = false;
    bool finalizando_ = false;
    int rodadas_ = 0;  // rounds of evaluation open: results are reused only inside one
    std::unordered_map<const Expressao*, std::pair<std::shared_ptr<const Expressao>, QVariant>> resultados_;
    // The compiled expressions of each definition, by text, so that following a change does not
    // look every text up again: a text that differs from the one kept is compiled anew.
    struct LeiturasCampo {
        QStringList textos;
        std::vector<std::shared_ptr<const Expressao>> expressoes;  // null: blank text or a fault
        unsigned falhas = 0;                                       // bits of the faulty texts
    };
    mutable std::unordered_map<const TnDefinicao*, LeiturasCampo> leituras_;
    QStringList filaMudancas_;
    QSet<QString> digitadosCloud_;  // upper-case names

    std::vector<DetalheDescrito> infoDetalhes_;
    TnDMClientDataSet* mestre_ = nullptr;
    QStringList camposMestre_;
    QStringList camposDetalhe_;
    std::vector<TnDMClientDataSet*> detalhes_;                  // linked details, not owned
    std::vector<std::pair<QString, QString>> detalhesCriados_;  // (class, instance) made by CriarDetalhe
    QVariantList chaveMestreLida_;
};

// A lookup twin: the read-only consultation grid over a register's table. It refuses inserts,
// edits and deletes, keeps no change log and never stores.
class TnDMLookup : public TnDMClientDataSet {
  public:
    TnDMLookup();
    int PegarTipoObjeto() const override { return 2; }

    void nClientDataSetBeforeInsert(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeEdit(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;

  protected:
    bool ExigeHandlers() const override { return false; }
};
