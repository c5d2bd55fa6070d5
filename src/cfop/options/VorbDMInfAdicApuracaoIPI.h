#pragma once

#include "framework/app/TnAction.h"
#include "framework/app/TnPerModulos.h"
#include "framework/data/TnDMClientDataSet.h"

// The fiscal documents behind an IPI other operation whose origin is a fiscal document (table
// INFADICAPURACAOIPI, record E531): one row per referenced document, opened as a detail of
// TVorbDMOutraOpeIPI and linked by the operation's key.
class TVorbDMInfAdicApuracaoIPI : public TnDMClientDataSet {
  public:
    static void GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                 const TnPerModulos& modulos, const TnClasseAcao& classe);
    static QString PegarVerificaSelecao();

    // Every field editable again, or none.
    void AtivarCadastro();
    void DesativarCadastro();

  private:
    void habilitarCampos(bool habilitar);
};

// The documents' fields, which the lookup twin shares.
void DeclararVorbDMInfAdicApuracaoIPI(DescricaoModulo& descricao);
