#pragma once

#include <QDate>
#include <QString>
#include <memory>

// Whether the automatic SPED adjustment codes apply to an establishment's ICMS: the ICMS of some
// states is assessed only through the codes of their adjustment tables, others opt for them in
// their ICMS option, and the rest never use them. The caller gets the control of a state from the
// factory, sets company, establishment and date (in that order) and asks.
class TnAutoCodControleICMS {
  public:
    virtual ~TnAutoCodControleICMS();
    TnAutoCodControleICMS(const TnAutoCodControleICMS&) = delete;
    TnAutoCodControleICMS& operator=(const TnAutoCodControleICMS&) = delete;

    void SetCodigoEmpresa(int codigoEmpresa) { empresa_ = codigoEmpresa; }
    void SetCodigoEstab(int codigoEstab) { estab_ = codigoEstab; }
    // The day asked about: the option in force on it decides for the states that opt.
    void SetDataOpcao(const QDate& data) { data_ = data; }
    int GetCodigoEmpresa() const { return empresa_; }
    int GetCodigoEstab() const { return estab_; }
    QDate GetDataOpcao() const { return data_; }
    const QString& GetSiglaEstado() const { return uf_; }

    // Whether the automatic adjustment codes apply at the position.
    virtual bool UtilizaCodigosAjuste() = 0;

  protected:
    explicit TnAutoCodControleICMS(QString siglaEstado);

  private:
    QString uf_;
    int empresa_ = 0;
    int estab_ = 0;
    QDate data_;
};

namespace Nautocodcontroleicmsfactory_u {
// The control of a state ("am", " PR" read as "AM", "PR"); null for a state without one.
std::unique_ptr<TnAutoCodControleICMS> Factory(const QString& siglaEstado);
}  // namespace Nautocodcontroleicmsfactory_u
