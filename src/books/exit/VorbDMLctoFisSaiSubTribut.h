#pragma once

#include <QJsonObject>

#include "books/details/LctoFisDetalhe.h"

// The ICMS substitution lines of an exit document (LCTOFISSAISUBTRIBUT): the user types the ST
// values; the record suggests the CFOP and rate of the document's first substitution line, the ST
// base still not covered by the document's other lines and the own ICMS of the line's CFOP, and
// refuses a line whose CFOP and rate are not the document's or whose document assesses no
// substitution.
class TVorbDMLctoFisSaiSubTribut : public TVorbDMLctoFisSaiDetalhe {
  public:
    bool ManterChaveCloud() const override { return true; }
    QString GetFieldNameCalculoClose() const override { return QStringLiteral("BASECALCULOSUBTRIBUT"); }
    void DataModuleCreate() override;
    void ConfigurarCampo(const TnSender& sender) override;
    void ConfigurarAutoValor(const TnSender& sender) override;
    void ValidarDado() override;
    void nClientDataSetBeforeInsert(TnClientDataSet& dataSet) override;

    // One of the document's CFOPs assesses the substitution ("ApuraSubTribut"); the CFOP found, 0
    // when none.
    int CFOPSubTributaria();
    // In the web executable the row's own CFOP decides (VerificarApuracaoSubTributariaCloud).
    bool VerificarApuracaoSubTributaria();
    bool VerificarApuracaoSubTributariaCloud();
    // Web edition: whether the establishment files the EFD ICMS/IPI ("EhOpetanteSPED").
    QJsonObject PegarJsonConfigExtra() override;
    // Web edition: the own-ICMS base of the document ("BASECALCULOICMSPROPRIO", the sum of its tax
    // lines' bases, absent without lines) and the base of the line of that CFOP
    // ("BASECALCULOSUBSTRIBUTARIA", as text, empty without such a line).
    static QJsonObject PreencherCampoValoresCloud(int _ACodigoEmpresa, int _ACodigoEstab, qint64 _AChaveLCto,
                                                  const QString& _ACodigoCFOP);

    void nClientDataSetCHAVELCTOFISSAIDefIntExit(TnField& field);
    void nClientDataSetCODIGOCFOPChange(TnField& field);
    void nClientDataSetBASECALCULOSUBTRIBUTDefIntEnter(TnField& field);
    void nClientDataSetBASECALCICMSPROPDefIntEnter(TnField& field);
    void nClientDataSetVALORICMSPROPDefIntEnter(TnField& field);

  private:
    // The header follows the row's document (opened from the main menu the user types it).
    void PosicionarDocumento();
    // The own ICMS of the line's CFOP and rate from the document's tax lines.
    void SugerirICMSProprio(TnField& field, const QString& colunaLinha);
    double FTotalBase = 0;
    qint64 FChaveLcto = 0;
};

class TVorbDCLctoFisSaiSubTribut : public TnDMLookup {};
