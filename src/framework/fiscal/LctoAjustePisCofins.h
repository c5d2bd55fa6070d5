#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The PIS/COFINS of one PIS/COFINS line of an entry document that returns sold goods.
struct TDadosPisCofins {
    int CodigoEmpresa = 0;
    int CodigoEstab = 0;
    qint64 ChaveLctoFisEnt = 0;
    QDate DataLctoFis;
    qint64 NumeroNF = 0;  // 0 when the document's number is not a number
    QString EspecieNF;
    double BaseCalculoPisCofins = 0;
    double AliqPIS = 0;
    double ValorPIS = 0;
    double AliqCOFINS = 0;
    double ValorCOFINS = 0;
    QString ContaCtbEFD;
    qint64 CodigoPessoa = 0;
};

// The EFD-Contribuicoes adjustments of sales returns. A company that pays PIS/COFINS under the
// cumulative regime takes no credit on goods its customers return: the contribution already
// paid on the sale is reduced instead. For each entry document with return CFOPs the writer keeps
// one contribution adjustment (EFDAJUSTEPISCOFINS: debit kind, reduction, the cumulative nature of
// the rates, code "4.3.08.06", the document's number and key) per pair of rates, with one detail
// line (EFDAJUSTEPISCOFINSDET) per account, summing base and values of the document's lines.
//
// Use: Inicializar, then ProcessarAjustePisCofins for each line (or for each document),
// GravarAjustesPisCofins inside the caller's write transaction (the documents processed lose
// their earlier adjustments first), then AtualizarDMAjuste. Adjustments typed by users (no
// document key) and the automatic LC 224/2025 adjustments are never touched.
class TnUtilLctoAjustePisCofins {
  public:
    static QString NaturezaCumulativaBasica() { return QStringLiteral("4.3.05.51"); }
    static QString NaturezaCumulativaDiferenciada() { return QStringLiteral("4.3.05.52"); }
    static QString CodigoAjusteDevolucao() { return QStringLiteral("4.3.08.06"); }

    void Inicializar();
    // The company files the EFD-Contribuicoes on the date under the cumulative regime (alone or
    // with the non-cumulative one).
    bool PodeProcessarAjuste(int codigoEmpresa, const QDate& data);
    // Removes the adjustments the writer made for the entry document.
    void LimparLctoAjustePisCofins(int codigoEmpresa, qint64 chaveLctoFisEnt);
    void ProcessarAjustePisCofins(const TDadosPisCofins& dados);
    // Every stored PIS/COFINS line of the document whose CFOP is a return; a document without
    // such lines is still cleared when written.
    void ProcessarAjustePisCofins(int codigoEmpresa, qint64 chaveLctoFisEnt, const QDate& data);
    void GravarAjustesPisCofins();
    // Open screens of the company's adjustments read their rows again.
    void AtualizarDMAjuste(int codigoEmpresa);

    // The whole round for one entry document whose PIS/COFINS lines changed (nothing when the
    // company may not have adjustments on the date): its return lines as stored now become its
    // adjustments. Any failure raises EnError "Não foi possivel gerar os lançamentos de Ajutes de
    // PIS e COFINS! " and the cause.
    void ReprocessarDocumento(int codigoEmpresa, qint64 chaveLctoFisEnt, const QDate& data);

    int QtdAjustesRemovidos() const { return FRemovidos; }
    int QtdAjustesGerados() const { return FGerados; }

  private:
    struct Documento {
        int codigoEmpresa = 0;
        qint64 chave = 0;
        QList<TDadosPisCofins> linhas;
    };
    Documento& documento(int codigoEmpresa, qint64 chave);

    QList<Documento> FDocumentos;
    int FRemovidos = 0;
    int FGerados = 0;
};
