#include "cfop/assessment/ModuloApuracao.h"

#include "framework/app/TnPerModulos.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/dataset/TnClientDataSet.h"

using namespace Qt::StringLiterals;

namespace vorb::assessment {

void criarAcaoOculta(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos,
                     const TnClasseAcao& classe) {
    const DescricaoModulo* descricao = DescricoesRegistradas().procurar(classe.nome);
    criarAcao(lista, onExecute, modulos, classe,
              {.categoria = u"Outros"_s,
               .caption = descricao ? descricao->Caption() : QString(),
               .menu = false,
               .direito = false});
}

}  // namespace vorb::assessment
