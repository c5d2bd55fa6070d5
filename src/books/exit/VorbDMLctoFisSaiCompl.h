#pragma once

#include <QJsonObject>

#include "books/details/LctoFisCompl.h"
#include "books/details/LctoFisDetalhe.h"

// The complementary lines of an exit document (LCTOFISSAICOMPL): the document opens them after it
// is stored when one of its CFOPs assesses complements, and the screen proposes the operations its
// CFOPs still call for until none is left. An operation 11676 line names its product.
class TVorbDMLctoFisSaiCompl : public TnLctoFisCompl<TVorbDMLctoFisSaiDetalhe> {
  public:
    void DataModuleCreate() override;

    // ---- Web edition: what the browser proposes for the line it types (0 when nothing applies) ----
    // The base: the line's base formula, else the document's accounting value less the bases of
    // its stored lines, never below 0.
    static double GetBASECALCULOCOMPLCloud(int _ACodigoEmpresa, int _ACodigoEstab, int _ACodigoProduto,
                                           int _ACodigoCFOP, qint64 _ACodigoOperacaoFis, double _AAliqImposto,
                                           qint64 _AChaveLcto);
    // The value: the line's value formula, else base x the document line's rate (truncated for
    // operations 533 to 536).
    static double GetVALORCOMPLCloud(int _ACodigoEmpresa, int _ACodigoEstab, int _ACodigoProduto,
                                     int _ACodigoCFOP, qint64 _ACodigoOperacaoFis, double _AAliqImposto,
                                     qint64 _AChaveLcto, double _ABaseCalculoCompl);
    // The rate: the line's rate rule read as a number.
    static double GetAliquotaCloud(int _ACodigoEmpresa, int _ACodigoEstab, int _ACodigoCFOP,
                                   qint64 _ACodigoOperacaoFis, double _AAliqImposto);
    // "EhOpetanteSPED", "UFEstab" (the selected establishment's state) and "Habilita0450".
    QJsonObject PegarJsonConfigExtra() override;

  protected:
    void ValidarAntesValores() override;
};

// The web client opens the lines under this name.
class TVorbDMLctoFisSaiComplCloud : public TVorbDMLctoFisSaiCompl {};

// The complementary lines read only.
class TVorbDCLctoFisSaiCompl : public TnDMLookup {};
