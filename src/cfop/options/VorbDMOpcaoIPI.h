#pragma once

#include <memory>

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/fiscal/VorbDMOpcaoBase.h"

class TnControleImpostoGrupo;

// The IPI option of each establishment (table OPCAOIPI, "Optante pelo IPI"): dated rows saying
// from when the establishment assesses IPI, with which tax code, period, establishment type and
// DIPI company type. A change of option is a new dated row; a row's flag never changes.
class TVorbDMOpcaoIPI : public TVorbDMOpcaoBase {
  public:
    TVorbDMOpcaoIPI();
    ~TVorbDMOpcaoIPI() override;

    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    void AntesConfigurar(TnFrm* form) override;
    void ValidarDado() override;
    QString GetCampoDataOpcao() const override { return QStringLiteral("DATAIPI"); }
    QString GetCampoApura() const override { return QStringLiteral("APURAIPI"); }
    void GetValorImposto(QString& valores) const override;

    void DataModuleCreate() override;
    void nClientDataSetBeforeDelete(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterDelete(TnClientDataSet& dataSet) override;

    // IPI is tax kind 10 of the assessed periods.
    static constexpr int TipoImpostoIPI = 10;

  private:
    std::unique_ptr<TnControleImpostoGrupo> FControleImposto;
};

// The option record's fields, which its lookup twin shares.
void DeclararVorbDMOpcaoIPI(DescricaoModulo& descricao);
