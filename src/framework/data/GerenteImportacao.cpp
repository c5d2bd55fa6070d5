#include "framework/data/GerenteImportacao.h"

void TnGerenteImportacao::DoMessage(const TnItemImportacao* item, TnTipoMensagemImportacao tipo,
                                    const QString& texto) {
    mensagens_.append({item ? item->Nome() : QString(), tipo, texto});
    if (ouvinte_) ouvinte_(mensagens_.last());
}
