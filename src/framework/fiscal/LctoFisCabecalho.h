#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

#include "framework/fiscal/LctoFisDigCFOP.h"

// The base of the detail records of a fiscal document (complementary lines, items, duplicatas,
// SPED records ...): tables whose rows hang on one document by company and document key. The
// book that opens a detail hands it the document's header through the setters, the list of the
// document's CFOP lines, then FiltrarDados and ExibirNF; a detail opened from the main menu reads
// the header itself (CarregarNF). A detail's rules read the header from here instead of
// re-reading the document.
class TVorbDMLctoFisCabecalho : public TVorbDMLctoFisDigCFOP {
  public:
    TVorbDMLctoFisCabecalho();
    ~TVorbDMLctoFisCabecalho() override;
    void DataModuleCreate() override;
    void LimparChaveConfig() override;

    // ---- The document's header ----
    // Tables of the document kind: the document ("LCTOFISENT") and its CFOP lines.
    virtual QString GetTableNameLctoFis() const = 0;
    virtual QString GetTableNameLctoFisCFOP() const = 0;

    int CodigoEmpresa() const { return FCodigoEmpresa; }
    void SetCodigoEmpresa(int codigo) { FCodigoEmpresa = codigo; }
    int CodigoEstab() const { return FCodigoEstab; }
    void SetCodigoEstab(int codigo) { FCodigoEstab = codigo; }
    qint64 ChaveLctoFis() const { return FChaveLctoFis; }
    void SetChaveLctoFis(qint64 chave) { FChaveLctoFis = chave; }
    qint64 CodigoPessoa() const { return FCodigoPessoa; }
    void SetCodigoPessoa(qint64 codigo) { FCodigoPessoa = codigo; }
    const QDate& DataLctoFis() const { return FDataLctoFis; }
    void SetDataLctoFis(const QDate& data) { FDataLctoFis = data; }
    const QString& NumeroNF() const { return FNumeroNF; }
    void SetNumeroNF(const QString& numero) { FNumeroNF = numero; }
    const QString& EspecieNF() const { return FEspecieNF; }
    void SetEspecieNF(const QString& especie) { FEspecieNF = especie; }
    const QString& SerieNF() const { return FSerieNF; }
    void SetSerieNF(const QString& serie) { FSerieNF = serie; }
    const QString& SubSerieNF() const { return FSubSerieNF; }
    void SetSubSerieNF(const QString& subSerie) { FSubSerieNF = subSerie; }
    double ValorContabil() const { return FValorContabil; }
    void SetValorContabil(double valor) { FValorContabil = valor; }
    const QString& CodigoModelo() const { return FCodigoModelo; }
    void SetCodigoModelo(const QString& modelo) { FCodigoModelo = modelo; }
    // The header is filled (a document key was handed or loaded).
    bool TemDocumento() const { return FChaveLctoFis != 0; }

    // The header takes company, establishment, date and document key of the current row (the web
    // edition works on rows of any document).
    void PosicionarDocumentoDaLinha();
    // Reads the header of the stored document of that key (company: the header's, else the
    // selection's); a key that does not exist leaves an empty header. Details opened from the
    // main menu call it for the row's key.
    virtual void CarregarNF(qint64 _AChaveLctoFis);

    // While a document shows the detail (menu access off) only that document's rows are shown;
    // opened from the main menu, every row of the selection.
    void FiltrarDados();
    // The line that names the document on the detail's screen ("NF 123 - Série 1 ..."); empty
    // without a document.
    void ExibirNF();
    const QString& TextoNF() const { return FTextoNF; }

    // ---- The document's CFOP lines (establishment and CFOP of each tax line) ----
    TnClientDataSet& cdsCFOP() { return *FCdsCFOP; }
    void LimparCFOP();
    void AdicionarCFOP(int codigoEstab, int codigoCFOP);
    // Reads the list from the document's stored CFOP lines (a detail opened without its book).
    void CarregarCFOP();
    // The CFOP is one of the document's (within its establishment when given).
    bool TemCFOP(int codigoCFOP, int codigoEstab = 0);
    // The first CFOP of the document for which the configuration flag is true; 0 when none.
    int ProcurarCFOPConfig(const QString& flag);

    // ---- Company configuration, read once per company ----
    struct ConfigEmpresa {
        int codigoEmpresa = 0;
        bool usaReferencia = false;  // products typed by their reference
        bool industria = false;
    };
    const ConfigEmpresa& GetConfigEmpresa();

    // ---- Automatic filling while a row is typed ----
    // Whether a value is proposed now: the row is being edited or inserted, the module is not
    // importing and, given the field being entered, that field is still empty or 0.
    bool IsCalcular(const TnField* field = nullptr) const;
    // The tax of base and rate, round(base x rate / 100, 2); a value already typed that is
    // within a cent of it is kept, so a document's own rounding is not overwritten.
    static double CalculaValorImposto(double base, double aliquota, double valorDigitado);

    // ---- Checks of typing ----
    // A tax situation code against its list ("010" with mask "000"), when its field is enabled
    // and filled; EnField "Código da situação tributária inválido para <imposto>!" otherwise.
    void ValidarCST(const QString& campo, const QStringList& lista, const QString& mascara,
                    const QString& imposto);
    // Before a change of audited values is stored: whether one of the fields changed and the user
    // confirmed changing an audited row. "Não" cancels the row's changes and raises "Cancelado
    // pelo usuário."; false when nothing changed or `auditado` says the row is not audited.
    bool ConfirmarAlteracaoAuditada(const QStringList& campos, const std::function<bool()>& auditado);

    // ---- New rows ----
    // Fills the row being inserted (or edited) with the header: company, establishment, document
    // key, date and person, in the fields the detail has; a field already filled keeps its value,
    // and a dataset not being edited is left alone. Details add their own automatic values (the
    // instalments of a duplicata ...) after calling it.
    virtual void InserirValoresAuto();
    // A new row takes the header too (before the detail's own defaults).
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;

    // ---- The closing check ----
    // The fields whose sum over the document's rows must reach the document's accounting value
    // (";" list); empty: the detail is not checked.
    virtual QString GetFieldNameCalculoClose() const { return {}; }
    // Whether the check applies when the detail's screen closes. Default: on the detail's own
    // screen (menu access off: a document opened it).
    virtual bool GetFFormClose() const;
    // Round(sum of the closing fields over the loaded rows of the document - accounting value, 2).
    double DiferencaFechamento();
    // The question the screen asks before it closes with a difference; empty when none applies.
    QString VerificarClose();

  private:
    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    qint64 FChaveLctoFis = 0;
    qint64 FCodigoPessoa = 0;
    QDate FDataLctoFis;
    QString FNumeroNF;
    QString FEspecieNF;
    QString FSerieNF;
    QString FSubSerieNF;
    double FValorContabil = 0;
    QString FCodigoModelo;
    QString FTextoNF;
    std::unique_ptr<TnClientDataSet> FCdsCFOP;
    ConfigEmpresa FConfigEmpresa;
    bool FConfigEmpresaLida = false;
};

// Details of an entry document (LCTOFISENT, key CHAVELCTOFISENT). A detail's origin is the
// document's kind, "A" (entry) or "B" (exit), as the tax grid's; the books answer their postings'
// prefix instead.
class TVorbDMLctoFisEntCabecalho : public TnNomesLctoFisEnt<TVorbDMLctoFisCabecalho> {
  public:
    QString GetOrigemLctoFis() const override { return QStringLiteral("A"); }
    QString GetTableNameLctoFis() const override { return QStringLiteral("LCTOFISENT"); }
    QString GetTableNameLctoFisCFOP() const override { return QStringLiteral("LCTOFISENTCFOP"); }
};

// Details of an exit document (LCTOFISSAI, key CHAVELCTOFISSAI).
class TVorbDMLctoFisSaiCabecalho : public TnNomesLctoFisSai<TVorbDMLctoFisCabecalho> {
  public:
    QString GetOrigemLctoFis() const override { return QStringLiteral("B"); }
    QString GetTableNameLctoFis() const override { return QStringLiteral("LCTOFISSAI"); }
    QString GetTableNameLctoFisCFOP() const override { return QStringLiteral("LCTOFISSAICFOP"); }
};
