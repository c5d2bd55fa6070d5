#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "framework/data/TnDMClientDataSet.h"

// Base of the dated option records of a tax (OPCAOIPI, OPCAOISSQN ...): rows of a company and
// establishment, each in force from its date until the next one, whose assess flag says whether
// the tax is assessed from then on ('0' closes the option). Subclasses name the date and flag
// columns; the base answers the checks that every option record shares.
class TVorbDMOpcaoBase : public TnDMClientDataSet {
  public:
    virtual QString GetCampoDataOpcao() const = 0;
    virtual QString GetCampoApura() const = 0;
    // Appends to the text the tax codes the row carries, each as ";code/variation".
    virtual void GetValorImposto(QString& valores) const;

    // Whether the current row opens (assesses) the option.
    bool ApuraOpcao() const;
    // Whether checks that depend on the option date run for that date: always, unless the
    // system keeps a limit of converted dates and the date is not after it.
    bool ValidarDataConvDOS(const QDate& dataOpcao) const;

  protected:
    // A new row is of the selected company and establishment.
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;

    int empresaDaLinha() const;
    int estabDaLinha() const;
    QDate dataDaLinha() const;
    // The table of the module, for the checks written in SQL.
    QString tabelaOpcao() const;
    QString condicaoEstabDaLinha() const;

    // The row is being inserted (not yet stored).
    bool inserindo() const;
    // No row of the company and establishment is stored yet.
    bool primeiraOpcao() const;
    // A stored row of the company and establishment that opens the option is dated in the month
    // of the date.
    bool existeOpcaoApuraNoMes(const QDate& data) const;
    // "text of code/text of variation" of the row.
    QString textoImposto(const QString& campoCodigo, const QString& campoVariacao) const;
    // The tax register numbers its periods two above the option (ten-day 3, fortnightly 4,
    // monthly 5 against 1, 2, 3): a code whose register period disagrees with the option's is
    // refused on the code field.
    void validarPeriodoImposto(const QString& campoCodigo, const QString& campoVariacao,
                               int periodoOpcao) const;
    // Assessed periods of the tax kind from the row's date on refuse the change on the date field.
    void validarApuracaoPosterior(int tipoImposto, const QString& mensagem) const;
};
