#pragma once

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/fiscal/VorbDMOutraOperacaoFis.h"

// The other operations of the ISSQN assessment ("Outras Operações - ISSQN"): OUTRAOPERACAOFIS
// rows of operations 440 to 475. For Federal District establishments the same rows carry the ISS
// deduction and compensation records B460 and B465 (their fields are enabled only where the
// operation has them); the result is the value less what was compensated.
class TVorbDMOutraOpeISSQN : public TVorbDMOutraOperacaoFis {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    void AntesConfigurar(TnFrm* form) override;
    void DepoisConfigurar(TnFrm* form) override;
    void ConfigurarCampo(const TnSender& sender) override;
    int GetTipoImposto() const override { return 2; }

    void DataModuleCreate() override;
    void nClientDataSetCODIGOOPERACAOFISDefIntChange(TnField& field);
    void nClientDataSetCODIGOOPERACAOFISDefIntExit(TnField& field);
    void nClientDataSetVALOROUTRAOPERACAOFISDefIntExit(TnField& field);
    void nClientDatasetVALORCOMPENSADODefIntExit(TnField& field);

    // The ISSQN lines of the operation catalogue.
    static const std::vector<FaixaOperacao>& Faixas();

    // The hint beside the observation, built only when the module runs on its own screen: which
    // document data the observation must list for operation 445 at Santa Catarina's municipality
    // 88. A screen shows TextoDicaObservacao while DicaObservacaoVisivel.
    bool TemDicaObservacao() const { return FPnlObs; }
    bool DicaObservacaoVisivel() const { return FPnlObsVisivel; }
    static QString TextoDicaObservacao();

  private:
    void calcularValorResultante();
    void aplicarVisibilidadeDica();

    bool FPnlObs = false;
    bool FPnlObsVisivel = false;
};
