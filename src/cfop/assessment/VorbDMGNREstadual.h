#pragma once

#include <QString>

#include "framework/app/TnAction.h"
#include "framework/data/TnDMClientDataSet.h"

class TnPerModulos;
class DescricaoModulo;

// What the guides' register and their consultation share.
namespace vorb::gnre_estadual {

inline const QString caption = QStringLiteral("Guia Nacional de Recolhimento de Tributos Estaduais");
inline const QString selecao =
    QStringLiteral("CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL");

// The register's fields; the consultation reads only the columns of its grid.
void declararGNRE(DescricaoModulo& d, bool consulta);

}  // namespace vorb::gnre_estadual

// The national guides for collecting state taxes (GNRE) that an establishment paid: who paid
// (the substitute's CNPJ and state), for which state, which tax, when and how much. A guide of a
// tax of group "2.99" also records its state debt in DEBITOESTADUAL (with no origin key); changing
// or deleting the guide removes the debt it recorded, so a change replaces it.
class TVorbDMGNREstadual : public TnDMClientDataSet {
  public:
    void DataModuleCreate() override;
    void nClientDataSetNewRecord(TnClientDataSet& dataSet) override;
    void DepoisConfigurar(TnFrm* form) override;
    void ConfigurarCampo(const TnSender& sender) override;
    void ConfigurarAutoValor(const TnSender& sender) override;
    void LimparChaveConfig() override;
    void ValidarDado() override;
    void nDataSetProviderBeforeUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                            TnDelta& deltaDS, TUpdateKind updateKind, bool& applied) override;
    void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                           TnDelta& deltaDS, TUpdateKind updateKind) override;

    void nClientDataSetINSCRESTADUALDefIntEnter(TnField& field);
    void nClientDataSetINSCRFEDERALDefIntEnter(TnField& field);
    void nClientDataSetINSCRFEDERALDefIntExit(TnField& field);
    void nClientDataSetSIGLAESTADODefIntEnter(TnField& field);
    void nClientDataSetSIGLAESTADOFAVORECIDOChange(TnField& field);
    void nClientDataSetDATALCTOFISDefIntEnter(TnField& field);
    void nClientDataSetDATALCTOFISDefIntExit(TnField& field);

    // The favoured state whose registration mask INSCRESTADUAL carries now.
    const QString& ChaveConfigEstado() const { return FChaveConfigEstado; }

    static QString PegarVerificaSelecao();
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);

  private:
    bool editando() const;
    // Sets an empty field to a proposed value and selects its content.
    void propor(TnField& field, const QVariant& valor);
    QVariant valorEstab(const QString& coluna) const;
    void verificarPeriodoSelecionado(const TnField& data) const;

    QString FChaveConfigEstado;
};
