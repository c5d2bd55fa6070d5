#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "framework/data/TnDMClientDataSet.h"

// Operation codes from `inicio` to `fim` inclusive.
struct FaixaOperacao {
    qint64 inicio;
    qint64 fim;
};
// "(CODIGOOPERACAOFIS between 420 and 435) or (CODIGOOPERACAOFIS between 8200 and 8399)"; the
// condition that keeps no row when there is no range.
QString CondicaoFaixasOperacao(const std::vector<FaixaOperacao>& faixas);

// Base of the other-operation records of a tax: rows of a shared adjustment table (here
// OUTRAOPERACAOFIS) that add to (TIPOOPERACAO 1) or deduct from (2) one line of the tax's
// assessment of an establishment at a date. Each tax's module keeps only its ranges of operation
// codes: the rows read are restricted to them and a row outside them is refused. A row whose date
// lies in an assessed period of the tax is neither changed nor deleted; the assessment is
// cleared first.
class TVorbDMOutraOperacaoFis : public TnDMClientDataSet {
  public:
    // The tax kind of the assessed periods (2 ISSQN, 10 IPI ...).
    virtual int GetTipoImposto() const = 0;

    // Operation codes of the module.
    void AddFaixaOperacao(const FaixaOperacao& faixa) { faixas_.push_back(faixa); }
    // The catalogue group of the module's operations ("7" IPI, "8" ISSQN).
    void AddOperacaoGrupo(const QString& grupo) { gruposOperacao_ << grupo; }
    const QStringList& GruposOperacao() const { return gruposOperacao_; }
    bool OperacaoPermitida(qint64 operacao) const;
    QString CondicaoOperacoes() const { return CondicaoFaixasOperacao(faixas_); }

    // The state of the establishment of the current row.
    QString GetSiglaEstado() const;
    // Whether the period of the row's date is assessed for the module's tax.
    virtual bool ExisteApuracao() const;

    void ValidarDado() override;
    void nClientDataSetAfterOpen(TnClientDataSet& dataSet) override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;

  protected:
    int empresaDaLinha() const;
    int estabDaLinha() const;
    QDate dataDaLinha() const;
    // Restricts the rows read to the module's operations; subclasses call it at creation, after
    // adding their ranges.
    void aplicarFaixasOperacao();

  private:
    std::vector<FaixaOperacao> faixas_;
    QStringList gruposOperacao_;
};

// The columns every other-operation record of OUTRAOPERACAOFIS shows, in screen order, and the
// description settings they share; a module adds its own columns after them.
void DeclararCamposOutraOperacaoFis(DescricaoModulo& descricao, const QString& caption,
                                    const QString& cadCons);
// The lookup twin's columns of the same rows.
void DeclararConsultaOutraOperacaoFis(DescricaoModulo& descricao, const QString& cadCons);
// DATALCTOFIS is declared as a month and works as a full date once the dataset is open.
void UsarDataCompleta(TnClientDataSet& dataSet);
