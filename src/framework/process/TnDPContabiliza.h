#pragma once

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/data/TnDM.h"
#include "framework/process/TnDMPowerParam.h"

class TnClientDataSet;

// One posting row of a fiscal record: both sides in one row (a debit and a credit account), or one
// side only (the other account 0 and "fixed"). A side whose account is 0 and not fixed is open:
// the user types it on the postings screen.
struct TnRecLctoCtb {
    int CodigoEmpresa = 0;
    QString ChaveOrigem;
    int Seq = 0;
    int CodigoEstab = 0;
    QDate DataLctoCtb;
    QString CodigoOrigLctoCtb;
    qint64 ContaCtbDeb = 0;
    int ContaCtbDebFixo = 0;
    qint64 ContaCtbCred = 0;
    int ContaCtbCredFixo = 0;
    QVariant CodigoHistCtb;  // null: no history
    int CodigoHistCtbFixo = 0;
    QString ComplHist;
    double ValorLctoCtb = 0;
    int ValorLctoCtbFixo = 0;
    int OrigemDado = 1;
    int Informar = 0;
    QString NumeroDcto;
    QVariant CodigoEstabOri;  // null unless the table distributes among establishments
    int CodigoTabelaCtb = 0;
    int SeqTabelaCtb = 0;

    // Whether the row has a debit (credit) side: an account, or an open side to type.
    bool TemDebito() const { return ContaCtbDeb != 0 || ContaCtbDebFixo == 0; }
    bool TemCredito() const { return ContaCtbCred != 0 || ContaCtbCredFixo == 0; }
};

// The posting-rows module: the rows of one record while the engine builds, shows, checks and
// writes them, in a client dataset (fields named as the members of TnRecLctoCtb) that the
// postings screen edits.
class TnDMLctoCtb : public TnDM {
  public:
    TnDMLctoCtb();
    ~TnDMLctoCtb() override;

    TnClientDataSet& nClientDataSet() { return *dados_; }
    const TnClientDataSet& nClientDataSet() const { return *dados_; }

    int CodigoEmpresa() const { return codigoEmpresa_; }
    void SetCodigoEmpresa(int codigo) { codigoEmpresa_ = codigo; }
    double ValorDocumento() const { return valorDocumento_; }
    void SetValorDocumento(double valor) { valorDocumento_ = valor; }
    bool LancaGerencialGeral() const { return lancaGerencialGeral_; }
    void SetLancaGerencialGeral(bool lanca) { lancaGerencialGeral_ = lanca; }
    // Ends the editing of the rows before they are built again (false: keep them for the caller).
    void CloseTransacao(bool confirmar);

    // Appends a row; the row module's own rules for new rows run first (AfterInsert).
    void Inserir(const TnRecLctoCtb& linha);
    TnRecLctoCtb Linha() const;  // the current row
    std::vector<TnRecLctoCtb> Linhas() const;
    void Limpar();

    // The cost-centre apportionment of a posting: (cost centre, percentage) pairs; empty when
    // the record has none.
    virtual std::vector<std::pair<qint64, double>> CarregarRateioGeral(const QString& chaveOrigem,
                                                                       int codigoTabelaCtb, int seqTabelaCtb);
    // Lets the user apportion a posting to cost centres (nothing here).
    virtual void ExibirGerencialGeral(const QString& chaveOrigem, int codigoTabelaCtb, int seqTabelaCtb);
    // Whether a field may be typed on the postings screen.
    virtual bool ValidarField(const QString& nome, const QString& texto);

  protected:
    // New row: the subclass fills its header fields.
    virtual void nClientDataSetAfterInsert(TnClientDataSet& dataSet);

  private:
    std::unique_ptr<TnClientDataSet> dados_;
    int codigoEmpresa_ = 0;
    double valorDocumento_ = 0;
    bool lancaGerencialGeral_ = false;
};

// The error list of a posting run: one row per rejected record (Message, CHAVEORIGEM, Origem,
// "Nr Lcto").
class TnDMListaErro : public TnDM {
  public:
    TnDMListaErro();
    ~TnDMListaErro() override;
    TnClientDataSet& nClientDataSet() { return *dados_; }
    void RegistrarErro(const QString& chaveOrigem, const QString& mensagem, const QString& origem);
    void Limpar();
    int Quantidade() const;

  private:
    std::unique_ptr<TnClientDataSet> dados_;
};

// The individual posting of one fiscal record (the base of the engine): parameters read by name,
// the rows module, the checks, and the writing into LCTOCTB (postings) and LCTOTMPCTB (rows that
// the user typed, offered again at the next posting of the record).
class TnDPContabiliza : public TnDMPowerParam {
  public:
    TnDPContabiliza();
    ~TnDPContabiliza() override;

    void DataModuleDestroy() override;
    // Reads the common parameters: company, establishment, origin and the run flags.
    void Executar() override;

    int CodigoEmpresa() const { return codigoEmpresa_; }
    void SetCodigoEmpresa(int codigo) { codigoEmpresa_ = codigo; }
    int CodigoEstab() const { return codigoEstab_; }
    const QString& GetOrigem() const { return origem_; }
    bool Individual() const { return individual_; }
    bool GravarLctoCtb() const { return gravarLctoCtb_; }
    void SetGravarLctoCtb(bool gravar) { gravarLctoCtb_ = gravar; }
    bool CorrecaoErro() const { return correcaoErro_; }
    void SetCorrecaoErro(bool correcao) { correcaoErro_ = correcao; }
    bool Conferencia() const { return conferencia_; }
    bool Contabilizar() const { return contabilizar_; }
    void SetContabilizar(bool contabilizar) { contabilizar_ = contabilizar; }
    bool InformarLcto() const { return informarLcto_; }
    void SetInformarLcto(bool informar) { informarLcto_ = informar; }
    bool Imposto() const { return imposto_; }
    void SetImposto(bool imposto) { imposto_ = imposto; }
    bool TabelaTotalizadora() const { return tabelaTotalizadora_; }
    void SetTabelaTotalizadora(bool totalizadora) { tabelaTotalizadora_ = totalizadora; }
    const QString& ContasRejeitadas() const { return contasRejeitadas_; }

    // Rows.
    TnDMLctoCtb& GetDMLcto();
    void LimparLcto();
    void InserirLcto(TnRecLctoCtb linha, bool validar);
    int GetSeq() const { return seq_ + 1; }
    // Joins rows that differ only in value (same establishment, date, accounts, history,
    // complement, table and document text).
    void AgruparLcto();

    // Checks, true when sound.
    bool ChecarDiferencaLcto() const;
    bool ChecarContasContabeis();
    bool ChecarHistoricoCtb();

    // Storage. GravarLctoDB runs LimparLctoDB for each row before writing it.
    virtual void GravarLctoDB();
    virtual void LimparLctoDB(const TnRecLctoCtb& linha);
    // After a row was written under its key CHAVELCTOCTB (its managerial entries).
    virtual void DepoisGravarLinha(const TnRecLctoCtb& linha, qint64 chaveLctoCtb);
    void GravarTemp();
    virtual bool CarregarTemp();
    bool CarregarLctoDB();

    // Shows the postings screen when a screen is registered and the module may talk to the user;
    // a cancelled screen stops the posting (Contabilizar becomes false).
    void ExibirLcto(bool gerados);
    void RegistrarErro(const QString& chaveOrigem, const QString& mensagem);
    TnDMListaErro& GetDMErro();

    // The postings screen of the desktop program: answers false when the user cancels.
    using TelaLancamentos = std::function<bool(TnDMLctoCtb& linhas, bool gerados)>;
    static void RegistrarTelaLancamentos(TelaLancamentos tela);
    // Whether rows can be shown to the user now (a screen is registered and questions may be put).
    bool PodeExibirLcto() const;

    // Records processed by the period runs of this process (read before each record, raised by
    // one after it).
    static int& ContadorRegistros();

    // Overridden by the engine. Inicializar starts a run: the checked accounts and histories
    // are read again.
    virtual void ValidarContaCtb(qint64 conta);
    virtual void Inicializar();
    virtual void GerarLcto();
    virtual QString GetClassDMErro() const { return QStringLiteral("TnDMListaErro"); }
    virtual QString GetClassDMCtb() const { return QStringLiteral("TnDMLctoCtb"); }
    virtual QString GetChaveOrigem() const = 0;
    virtual QString GetCodigoOrigem() const = 0;
    virtual QString GetOrigemLctoCtb() const { return origem_; }
    virtual QDate GetDataParam() const { return {}; }

    // Parameters by name: texts trimmed; numbers 0 when empty or not numeric; dates invalid.
    QString ParamTexto(const QString& nome) const;
    qint64 ParamInteiro(const QString& nome) const;
    double ParamReal(const QString& nome) const;
    QDate ParamData(const QString& nome) const;
    bool ParamSim(const QString& nome) const { return ParamInteiro(nome) == 1; }

  protected:
    qint64 proximaChaveLctoCtb();
    void declararParametro(const QString& nome, const QString& caption);

  private:
    TnDMLctoCtb* linhas_ = nullptr;
    TnDMListaErro* erros_ = nullptr;
    QString classeLinhas_;
    QString classeErros_;
    int codigoEmpresa_ = 0;
    int codigoEstab_ = 0;
    QString origem_;
    bool individual_ = false;
    bool gravarLctoCtb_ = false;
    bool correcaoErro_ = false;
    bool conferencia_ = false;
    bool contabilizar_ = true;
    bool informarLcto_ = false;
    bool imposto_ = false;
    bool tabelaTotalizadora_ = false;
    int seq_ = 0;
    QString contasRejeitadas_;
    // The accounts and histories checked in this run (until Inicializar).
    QHash<qint64, bool> contasValidas_;
    QList<qint64> chavesReservadas_;
    QSet<int> historicosValidos_;
};
