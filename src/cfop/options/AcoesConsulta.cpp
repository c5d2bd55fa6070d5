#include "cfop/options/AcoesConsulta.h"

namespace vorb::options {

void criarAcaoConsulta(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos,
                       const TnClasseAcao& classe, const QString& categoria, const QString& caption,
                       int ordem) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(categoria)
        .SetCaption(caption)
        .SetMenuIndex(ordem)
        .SetCriarMenu(false)
        .SetControlaDireito(false);
}

}  // namespace vorb::options
