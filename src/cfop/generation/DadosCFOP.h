#pragma once

// One CFOP line handed to the state CFOP detail modules: CFOP, tax kind, rate, exempt and other.
class TnDadosCFOP {
  public:
    TnDadosCFOP(int codigoCFOP, int tipoImposto, double aliquota, double isentas, double outras)
        : FCodigoCFOP(codigoCFOP),
          FTipoImposto(tipoImposto),
          FAliquota(aliquota),
          FIsentas(isentas),
          FOutras(outras) {}

    int CodigoCFOP() const { return FCodigoCFOP; }
    int TipoImposto() const { return FTipoImposto; }
    double Aliquota() const { return FAliquota; }
    double Isentas() const { return FIsentas; }
    double Outras() const { return FOutras; }

  private:
    int FCodigoCFOP;
    int FTipoImposto;
    double FAliquota;
    double FIsentas;
    double FOutras;
};

// What a module that collects a document's CFOP lines offers: forget them, add one.
class IDadosCFOPHolder {
  public:
    virtual ~IDadosCFOPHolder() = default;
    virtual void LimparDadosCFOP() = 0;
    virtual void AdicionarDadosCFOP(int codigoCFOP, int tipoImposto, double aliquota, double isentas,
                                    double outras) = 0;
};
