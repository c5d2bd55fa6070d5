#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <initializer_list>

#include "framework/fiscal/LctoFisDigCFOP.h"

class TVorbDMLctoFisImposto;

// What the entry and exit books do alike around one fiscal document: the per-CFOP tax grid the
// book owns, the stored CFOP lines it keeps in step with the grid, the provisional key of a new
// document, the cancellation of a document and the report of the documents an import repeated.
// The book's table, key and CFOP lines record follow from its document slots.
class TVorbDMLctoFisLivro : public TVorbDMLctoFisDigCFOP {
  public:
    // "LCTOFISENT" or "LCTOFISSAI", from the key field's name.
    QString TabelaLctoFis() const { return GetFieldNameChaveLctoFis().mid(5); }
    // Origin of the book's tax grid: "A" entry, "B" exit.
    virtual QChar OrigemGrade() const = 0;
    // Class name of the record of the stored CFOP lines ("TVorbDMLctoFisEntCFOP", ...).
    virtual QString ClasseLinhasCFOP() const = 0;

    // ---- What both books do as their document is opened, typed and browsed ----
    // The customer or supplier field shows wider; a document typed on the screen belongs to the
    // selected company and establishment and starts with every field open (its rules apply once
    // the row exists); an archived period cannot be edited; a refreshed, scrolled to or cancelled
    // row shows its stored tax lines again.
    void nClientDataSetBeforeOpen(TnClientDataSet& dataSet) override;
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeInsert(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeEdit(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeRefreshRecord(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterRefresh(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterScroll(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterCancel(TnClientDataSet& dataSet) override;

    // ---- The document's detail records ----
    // Opens the detail module `_ADMStr` (class name) on the current document: the header and the
    // CFOP lines handed over, its rows restricted to the document, a first row appended when the
    // document has none, shown modally by the screen. A cancelled document opens nothing unless a
    // menu entry asked (`_AChamadaPelaAction`). A class that is absent or not allowed raises
    // EnError naming it.
    void ExibirDMAuxiliar(const QString& _ADMStr, bool _AChamadaPelaAction);
    // After a document is stored on its screen, the detail records it asks for
    // (DetalhesDocumento) are shown one after the other; a record this program lacks is skipped.
    void AbrirDetalhesDocumento();
    // What the last stored document asks for, by class name of the detail record, in the order
    // the screens open them.
    virtual const QStringList& DetalhesDocumento() const = 0;
    // Handler of the detail entries of the screen's menu; gets the entry's name ("mi" + "act" +
    // the detail's class).
    void actAbrirDMAux(const QString& nomeItem);
    // Hands the current document's values to the accounting rules (the rule control), when the
    // control finds the document's stored lines: its value, the grid's ICMS and ISS totals, its
    // IPI fields and, for an entry, its Funrural. The detail records' formulas read them.
    void PrepararValorRegra();

    // ---- The document's tax lines ----
    // The book's per-CFOP tax grid, created on first use under the book's name, bound to the
    // document's dataset.
    TVorbDMLctoFisImposto& PegarDMLctoFisImposto();
    bool TemDMLctoFisImposto() const { return FDMLctoFisImposto != nullptr; }
    // The stored CFOP lines of the book, under the book's name and selection; null when the class
    // is absent or not allowed to the user.
    TnDMClientDataSet* PegarDMLctoFisCFOP();
    // Fills the tax grid with the current document's stored lines (a new document starts empty);
    // nothing before the grid exists. With `refresh` the stored lines are read again first.
    void CarregarLctoFisCFOP(bool refresh);
    void LimparLctoFisCFOP();
    // The document's lines have an accounting table (as last loaded or stored).
    bool TemTabelaContabil() const { return FTemTabelaContabil; }

    // Reading advances the provisional key and answers it; the first read after a Refresh starts
    // from the company's next free code.
    qint64 ProximaChaveLcto();
    void SetProximaChaveLcto(qint64 chave) { FProximaChaveLcto = chave; }

    // ---- Cancellation ----
    // Situations 2 to 5: cancelled, denied or voided.
    bool EhSituacaoCancelada() const;
    QString MontarMensagemCancelamento() const;
    bool ConfirmarCancelamento();
    void ZerarValoresDocumento();
    // A cancelled document keeps one tax line without values, so that its nature stays on
    // record. `mesmoSemLinhas`: an empty grid gets that line too.
    void ZerarLinhasImposto(bool mesmoSemLinhas = false);

    // ---- Conference when the screen closes ----
    // The user confers the documents typed at the screen's close (right "DireitoLctoConferencia";
    // held when the rights checks are switched off).
    static bool DireitoLctoConferencia();
    // Run by the screen when it is about to close, after its own check: when documents were
    // inserted on it, the user is offered the conference of what was typed since the screen
    // opened. `podeFechar` stays as the screen decided.
    void DoFormCloseQuery(bool& podeFechar) override;
    // When the screen was opened; documents typed since then are conferred.
    void SetDataHoraIniFrmCriado(const QDateTime& quando) override { FDataHoraIniFrmCriado = quando; }
    bool TeveInsercao() const { return FTeveInsercao; }
    // The book's code in the conference process ("pOrigemLcto").
    virtual QString OrigemConferencia() const = 0;

    // ---- What both books suggest and derive while a document is typed ----
    // What the CFOP configuration suggests for the next history, SINTEGRA type and SPED model
    // entered empty (0 / empty: nothing); set as grid lines are stored, cleared by each insert.
    void SetSugestoesCFOP(int codigoHist, int codigoTipoDctoSintegra, const QString& cdModeloSPED);
    // The IPI base from the CFOP's base rule (else the lines' IPI total); a rule "0" routes the
    // whole value to the configured destination; exempt and other take what is left of the
    // lines' ICMS total.
    void nClientDataSetBASECALCULOIPIDefIntEnter(TnField& field);
    void nClientDataSetBASECALCULOIPIDefIntExit(TnField& field);
    void nClientDataSetISENTASIPIDefIntEnter(TnField& field);
    void nClientDataSetOUTRASIPIDefIntEnter(TnField& field);
    // The history, SPED model and SINTEGRA type the CFOP suggests, into empty fields.
    void nClientDataSetCODIGOHISTFISDefIntEnter(TnField& field);
    void nClientDataSetCDMODELODefIntEnter(TnField& field);
    void nClientDataSetCODIGOHISTFISSetText(TnField& field, const QString& texto);
    // A history chosen anew replaces the complement with its description, unless the user keeps
    // the complement typed.
    void nClientDataSetCODIGOHISTFISDefIntExit(TnField& field);
    // The complement is typed on after its text (the history's description).
    void nClientDataSetCOMPLHISTDefIntEnter(TnField& field);

  protected:
    // ---- Checks both books make as a document is stored ----
    // The SQL condition that picks the current document's rows.
    QString CondicaoDocumento() const;
    // The tax grid's CFOP field, where the grid's errors point.
    static const QString& CampoCFOPGrade();
    // An error on the tax grid's CFOP field, which gets the focus.
    [[noreturn]] void LancarErroGradeImposto(const QString& mensagem);
    // Enables a field of the document and makes it required or not.
    void LigarCampo(const char* campo, bool habilitado, bool requerido);
    // The IPI fields add up to the lines' ICMS total, or the user confirms them; else the IPI base
    // takes the focus (silent abort).
    void ConfirmarSaldoIPI();
    // The posting date lies in the selected period (F8 selects another).
    void ValidarDataNoPeriodo(const QDate& lancamento, const QDate& inicio, const QDate& fim) const;
    // The document's value is its lines' total, or the user confirms it; else the value takes the
    // focus (silent abort).
    void ConfirmarValorContabilGrade();
    // At most one nature that assesses IPI in the tax grid.
    void ChecarNaturezasIPI();
    // "Sem pagamento" is a payment indicator only until 30/06/2012.
    void ChecarIndicadorSemPagamento() const;
    // The situation "Sem Repercussão Fiscal" is for establishments of Pernambuco only.
    void ChecarSituacaoSemRepercussao();

    // Binds the handlers above by name.
    void RegistrarHandlersLivro();
    void SugerirTipoDctoSintegra(TnField& field);
    // Keeps what the CFOP of a stored grid line suggests.
    void GuardarSugestoesCFOP(TVorbDMLctoFisImposto& linha);
    // The lines' ICMS total less what the IPI fields already took, with 2 decimals.
    double TotalIPIRestante(double jaDistribuido);
    int FCodigoHist = 0;
    int FCodigoTipoDctoSintegra = 0;
    QString FCDModeloSPED;

    // The name the book's own tax grid and CFOP lines are created under.
    QString NomeComponente() const;
    // Automatic values and suggestions are written only while the user types a document.
    bool IsCalcular() const;
    bool IsSugerir() const;
    // After the document is stored: its grid lines replace its stored CFOP lines.
    void GravarLctoFisCFOP();
    // Runs after each stored grid line (and while lines are loaded), once the line's CFOP has
    // given its suggestions. Default: nothing.
    virtual void AoGravarLinhaImposto(TVorbDMLctoFisImposto& /*grade*/) {}
    // The documents the running import repeated (none outside one), as `consulta` answers them
    // (one row each), reported to the import item with `mensagem` per row; past the limit the
    // whole list goes to a file of the temporary folder named `arquivo` and a time stamp. False
    // when there was any. Ends the import.
    bool RelatarDuplicidadesImportacao(TnItemImportacao* sender, const QString& consulta,
                                       const QVariantList& parametros,
                                       const std::function<QString(const QVariantList&)>& mensagem,
                                       const QString& arquivo);

    // ---- Rows that hang on the document (provider hooks) ----
    // Before a document is deleted: its duplicatas are noted for the open modules
    // (FChavesDuplicataExcluida), and the counterpart its branch transfer created goes with it.
    void nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                            TnDelta& deltaDS, TUpdateKind updateKind, bool& applied) override;
    // The keys of the document's duplicatas.
    QList<qint64> ChavesDuplicata(const QVariant& empresa, const QVariant& chave) const;
    QList<qint64> FChavesDuplicataExcluida;
    // Updates the rows of `tabela` under `condicao`; true when some row changed.
    bool AtualizarTabelaDependente(const QString& tabela, const QString& set, const QString& condicao);
    // Moves the rows of the dependent tables, and refreshes the open modules of each table that
    // changed. A table of `foraDaMudanca` stays unless `moverNaManutencao` answers true for it in
    // maintenance-screen mode; a SPED table moves only for a SPED filer. A failure names the table.
    void AtualizarTabelasDependentes(const QStringList& tabelas, const QString& set, const QString& condicao,
                                     const QStringList& foraDaMudanca,
                                     const std::function<bool(const QString&)>& moverNaManutencao);
    // A cancelled document loses the rows of its dependent tables, but for those of `mantidas`;
    // the open modules of each table read again the document's rows (`soDocumento`) or all.
    void CancelarRegistrosFilhos(const QStringList& tabelas, const QStringList& mantidas,
                                 const QVariant& empresa, const QVariant& chave, bool soDocumento);

    // Runs `acao` as part of storing the document (FEstaGravando on meanwhile).
    void Gravando(const std::function<void()>& acao);
    // Another stored document with the same number is offered to the user as the book says;
    // during an import only the key of its first document is kept for the report at its end.
    virtual void VerificarDuplicacaoNF(bool perguntar) = 0;
    void ChecarDuplicidadeDocumento();
    // The user keeps the typed copy of the stored document `outra`, or drops it and is shown the
    // stored one (silent abort).
    void ConfirmarDocumentoRepetido(const QVariant& outra);
    // Key of the first document stored by the running import; 0 outside one.
    qint64 FCHAVEImport = 0;

    // Who typed the document and when; while it is stored, its reconciliation mark and its
    // origin (1 automatic, 2 typed, 3 imported).
    void CarimbarDocumento(TnClientDataSet& cds, bool automatico);

    // From BeforeInsert to AfterInsert: the field rules wait for the new row.
    bool FEstaInserindo = false;
    // While the book's BeforePost and validation write the automatic values.
    bool FEstaGravando = false;
    qint64 FProximaChaveLcto = 0;
    // Documents were inserted on the screen since it opened (DataModuleCreate or the screen).
    bool FTeveInsercao = false;
    QDateTime FDataHoraIniFrmCriado = QDateTime::currentDateTime();
    TVorbDMLctoFisImposto* FDMLctoFisImposto = nullptr;
    // While the grid is loaded from the stored lines.
    bool FManutencao = false;
    bool FTemTabelaContabil = false;
};

// The import message reaches the manager of an import item; other senders hear nothing.
void EnviarMensagemImportacaoLctoFis(TnItemImportacao* sender, const QString& mensagem);
// Models whose numbering goes beyond the nine digits of an invoice: service invoices, ECF coupons
// and SAT receipts.
bool NumeroLivreLctoFis(const QString& modelo);
// The SQL condition that picks one document's rows: its company and its key in the book's key field.
QString CondicaoDocumentoLctoFis(const QString& campoChave, const QVariant& empresa, const QVariant& chave);
// The value shows at the cent.
bool DiferenteDeZeroCentavos(double valor);
// `valor` is one of the codes of `lista`, whatever the case.
bool ContemCodigoLctoFis(std::initializer_list<const char*> lista, const QString& valor);
// Above this number of repeated documents an import lists them in a file.
inline constexpr int LimiteMensagensDuplicidadeLctoFis = 300;

// ---- Access keys of electronic documents ----
// The issuer's part of an access key: state, issue month, CNPJ, model, series and number.
struct DadosChaveAcesso {
    QString uf;
    QString cnpj;
    QDate emissao;
    QString modelo;
    QString serie;
    qint64 numero = 0;
    // The 34 digits; empty when the issuer's state or CNPJ is unknown.
    QString prefixo() const;
};
// 44 digits whose last one is the modulo-11 check digit of the others.
bool ValidarChaveNFe(const QString& chave);
// The key names the document's issuer, issue month (when known), model, series and number.
bool ChaveAcessoPertence(const QString& chave, const DadosChaveAcesso& dados);
