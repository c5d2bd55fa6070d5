#include "framework/data/AcaoModulo.h"

#include "framework/app/TnPerModulos.h"
#include "framework/data/Nutilform.h"

namespace vorb::actions {

TnAction* criarAcao(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos,
                    const TnClasseAcao& classe, const AcaoModulo& acao) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return nullptr;
    TnAction& criada = lista.CriarAction(classe, onExecute);
    if (criada.VerificaSelecao().isEmpty())
        criada.SetVerificaSelecao(Nutilform::PegarVerificaSelecao(classe.nome));
    criada.SetCategory(acao.categoria)
        .SetCaption(acao.caption)
        .SetMenuIndex(acao.ordem)
        .SetCriarMenu(acao.menu)
        .SetControlaDireito(acao.direito)
        .SetCriarHTTP(acao.web)
        .SetMenuSeparador(acao.separador)
        .SetImageIndex(acao.imagem)
        .SetOpcaoAdicional(acao.opcaoAdicional);
    if (!acao.acaoMestre.isEmpty()) criada.SetAcaoMestre(acao.acaoMestre);
    return &criada;
}

void declararDireitos(TnActionList& lista, const QString& categoria,
                      std::initializer_list<DireitoUsuario> direitos) {
    for (const DireitoUsuario& direito : direitos) {
        const QString nome = QLatin1String(direito.nome);
        if (lista.FindAction(nome)) continue;
        lista.Criar()
            .SetName(nome)
            .SetCategory(categoria)
            .SetCaption(QString::fromUtf8(direito.titulo))
            .SetCriarMenu(false)
            .SetCriarHTTP(false)
            .SetControlaDireito(true);
    }
}

}  // namespace vorb::actions
