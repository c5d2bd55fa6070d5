#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// Reads of the neighbour tables that the option and other-operation records check against.
// A neighbour whose table this program does not declare (its subsystem is not built) answers as
// an empty table: no conversion limit, no accounting table.
namespace vorb::options {

// "CODIGOEMPRESA = 1 and CODIGOESTAB = 2"
QString condicaoEstab(int empresa, int estab);

// The assessment period of a tax code in the tax register (IMPOSTO.PERIODOAPURACAO); empty when
// the code has none.
std::optional<int> periodoApuracaoImposto(int codigo, int variacao);

// The last date converted from the former system (OPCAOSISTEMA.DATALIMITECONVDOS); null when
// none is set.
QDate dataLimiteConversao();

// The accounting table suggested for an operation of an establishment (OPEFISTABELACTB); 0 when
// there is none.
int tabelaContabilOperacao(int empresa, int estab, qint64 operacao);

}  // namespace vorb::options

class TnClientDataSet;

// The check that a tax code and variation belong to one of the allowed groups of the tax
// register (group "1.03" IPI, "3" ISSQN ...), for the code and variation fields it is bound to.
class TnControleImpostoGrupo {
  public:
    explicit TnControleImpostoGrupo(const QString& grupo) { AddImpostoGrupo(grupo); }

    void AddImpostoGrupo(const QString& grupo) { grupos_ << grupo; }
    void LimparImpostoGrupo() { grupos_.clear(); }
    void SetCodigoImposto(const QString& campo) { campoCodigo_ = campo; }
    void SetVariacaoImposto(const QString& campo) { campoVariacao_ = campo; }
    const QString& CampoCodigo() const { return campoCodigo_; }
    const QString& CampoVariacao() const { return campoVariacao_; }

    // True when the code and variation are in the register under an allowed group (any group
    // when none is set).
    bool ValidarImpostoGrupo(const QVariant& codigo, const QVariant& variacao) const;
    // The same for the values of the bound fields in the current row.
    bool ValidarImpostoGrupo(const TnClientDataSet& dataSet) const;
    // Whether the bound code field holds a value.
    bool Preenchido(const TnClientDataSet& dataSet) const;

  private:
    QStringList grupos_;
    QString campoCodigo_;
    QString campoVariacao_;
};
