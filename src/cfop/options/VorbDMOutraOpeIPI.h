#pragma once

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/fiscal/VorbDMOutraOperacaoFis.h"

class TVorbDMInfAdicApuracaoIPI;

// The other operations of the IPI assessment ("Outras Operações - IPI"): OUTRAOPERACAOFIS rows of
// operations 420 to 435 and 8200 to 8399. A row whose origin is a fiscal document
// (TIPODOCUMENTO 3) lists the documents in the detail TVorbDMInfAdicApuracaoIPI (record E531);
// when a stored row stops being of that origin its documents are removed, once the user agrees.
class TVorbDMOutraOpeIPI : public TVorbDMOutraOperacaoFis {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    void AntesConfigurar(TnFrm* form) override;
    void DepoisConfigurar(TnFrm* form) override;
    void ConfigurarCampo(const TnSender& sender) override;
    void ValidarDado() override;
    int GetTipoImposto() const override { return 10; }

    void DataModuleCreate() override;
    void nClientDataSetBeforePost(TnClientDataSet& dataSet) override;
    void nClientDataSetCODIGOOPERACAOFISChange(TnField& field);
    void nClientDataSetTIPODOCUMENTOChange(TnField& field);
    void nDataSetProviderAfterUpdateRecord(TnDataSetProvider& sender, TnClientDataSet& sourceDS,
                                           TnDelta& deltaDS, TUpdateKind updateKind) override;

    // The documents module, once the screen is configured (null before).
    TnDMClientDataSet* DMInfAdic() const { return FDMInfAdic; }
    // Whether the documents page ("Documentos Fiscais - E531 (&3)") is shown.
    bool PaginaDocumentosVisivel() const { return FTabDetalhe; }

    static constexpr int DocumentoFiscal = 3;
    // The IPI lines of the operation catalogue.
    static const std::vector<FaixaOperacao>& Faixas();

  private:
    bool DocumentosSeAplicam() const;
    void RemoverDocumentosFiscais(TnDelta& deltaDS);

    bool FTabDetalhe = false;
    TnDMClientDataSet* FDMInfAdic = nullptr;
    bool FDeveRemoverDocumentosFiscais = false;
};
