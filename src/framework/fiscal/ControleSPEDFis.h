#pragma once

#include <memory>

// The EFD ICMS/IPI (SPED Fiscal) profile of an establishment: its row of CFGSPEDFIS. An
// establishment with a row keeps the EFD ICMS/IPI; one without is a SINTEGRA filer. The caller
// positions the reader on a company and an establishment, then asks; the row is read at the first
// question after a positioning and kept until LimparChaveConfig, CarregarDados(true) or a setter
// that changes the position (setting the same value keeps it). The row belongs to the connection
// it was read from. Main thread only; calls of different callers must not interleave.
class TnUtilSPEDFiscal {
  public:
    TnUtilSPEDFiscal();
    ~TnUtilSPEDFiscal();
    TnUtilSPEDFiscal(const TnUtilSPEDFiscal&) = delete;
    TnUtilSPEDFiscal& operator=(const TnUtilSPEDFiscal&) = delete;

    void SetCodigoEmpresa(int codigoEmpresa);
    void SetCodigoEstab(int codigoEstab);
    int GetCodigoEmpresa() const;
    int GetCodigoEstab() const;
    // Whether company and establishment are set; an unpositioned reader answers false everywhere.
    bool Posicionado() const;

    // Forgets the row read, so that the next question reads the table again.
    void LimparChaveConfig();
    // Reads the row now (again when `forcar`).
    void CarregarDados(bool forcar = false);

    // Whether the establishment keeps the EFD ICMS/IPI.
    bool GetEhOpetanteSPED();
    // The records the establishment reports; all false for an establishment without a profile.
    bool GetGeraC113();
    bool GetGeraC160();
    bool GetGeraC165();
    bool GetGeraC170();
    bool GetGeraC191();
    bool GetGeraD130();
    // Whether the complementary information of register 0450 is switched off.
    bool GetDesabilitaInfCompl0450();

  private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// The process-wide reader.
TnUtilSPEDFiscal& ControleSPEDFis();
void ControleSPEDFisDestroy();
