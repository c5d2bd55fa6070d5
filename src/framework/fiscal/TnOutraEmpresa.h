#pragma once

#include <QString>

// The other-company register (OUTRAEMPRESA, linked to companies through OUTRAEMPEMP) as the
// fiscal books use it: the other-company record of a person of the person register, found by
// the person's federal registration, or by name for a person without one (abroad).
class TnOutraEmpresa {
  public:
    // `tipo` is the kind of document the caller works on ("A" entries); kept for the caller.
    TnOutraEmpresa(int codigoEmpresa, const QString& tipo);

    int CodigoEmpresa() const { return codigoEmpresa_; }
    const QString& Tipo() const { return tipo_; }

    // The code of the person's other-company record, the one linked to the company first; 0 when
    // the person has none or is not registered.
    int BuscarCodigoOutraEmpresa(int codigoPessoa) const;

    // The code of the person's other-company record linked to the company. A person without one
    // gets it in one write transaction: the record (next CODIGOOUTEMP, the person's name and
    // federal registration, DOMICILIADAEXT from whether the person is abroad) unless the
    // person already has one, and its link to the company. Raises EnError, with nothing written,
    // for a person that is not registered or a write that fails.
    int BuscarOuInserirOutraEmpresa(int codigoPessoa);

  private:
    int codigoEmpresa_;
    QString tipo_;
};
