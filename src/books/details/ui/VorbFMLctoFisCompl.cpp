#include "books/details/ui/VorbFMLctoFisCompl.h"

#include "books/details/LctoFisCompl.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/ui/TnFrmCad.h"
#include "framework/ui/TnFrmCons.h"

using namespace Qt::StringLiterals;

namespace vorb::complementary_screen {

void Preparar(TnComplementares& complementares, TnFrmCad& tela) {
    complementares.SetEscolherAliquota([&tela](double& percReducao, double& aliquota) {
        return Nutilform::PesquisarClasse(
            u"TVorbDCAliquotaICMS"_s, &tela, QString(), {}, [&](const TnClientDataSet& escolhida) {
                percReducao = escolhida.FieldByName(u"PERCREDUCAOICMS").AsFloat();
                aliquota = escolhida.FieldByName(u"ALIQICMS").AsFloat();
            });
    });
    tela.SetMontarFiltroLookup([&complementares](const QString& campo, const QString& filtro) {
        return complementares.MontarFiltroLookup(campo, filtro);
    });
}

void Soltar(TnComplementares& complementares) {
    complementares.SetEscolherAliquota({});
}

}  // namespace vorb::complementary_screen
