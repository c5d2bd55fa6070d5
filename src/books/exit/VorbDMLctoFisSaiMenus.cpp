// The exit book's side of its screen's menus: the entries of the document's detail records, each
// opened on the current document by class name.

#include "books/exit/VorbDMLctoFisSai.h"

using namespace Qt::StringLiterals;

void TVorbDMLctoFisSai::CriarMenuAuxiliar(TnMenusLctoFis& menus) {
    TVorbDMLctoFisLivro::CriarMenuAuxiliar(menus);
    const auto abrirDetalhe = [this](const QString& nome) { actAbrirDMAux(nome); };
    struct Entrada {
        const char* acao;
        const char* atalho;
    };
    const Entrada auxiliares[] = {
        {"actTVorbDMLctoFisSaiSubTribut", "Shift+Ctrl+3"},
        {"actTVorbDMLctoFisSaiConFrete", "Shift+Ctrl+5"},
        {"actTVorbDMLctoFisSaiECF", ""},
        {"actTVorbDMLctoFisSaiAnexoRS", "Shift+Ctrl+I"},
        {"actTVorbDMLctoFisSaiDetMunicipioOrigem", "Shift+Ctrl+O"},
        {"actTVorbDMLCTOFISSAIDMED", "Shift+Ctrl+M"},
    };
    for (const Entrada& e : auxiliares)
        menus.AddItemPopup(QLatin1String(e.acao), abrirDetalhe, QLatin1String(e.atalho));

    QObject* sped = menus.AddItemPopupPai(u"SPED"_s, 254);
    for (const char* acao :
         {"actTVorbDMLCTOFISSAISPEDC105", "actTVorbDMLctoFisSaiSPEDC112", "actTVorbDMLctoFisSaiSPEDC113",
          "actTVorbDMLctoFisSaiSPEDC114", "actTVorbDMLctoFisSaiSpedC115", "actTVorbDMLctoFisSaiSPEDC116",
          "actTVorbDMLctoFisSaiSpedC160", "actTVorbDMLctoFisSaiSpedC165", "-", "actTVorbDMLctoFisSaiSPEDD130",
          "-", "actTVorbDMLctoFisSaiSPEDE115", "actTVorbDMLctoFisSaiSPEDD500",
          "actTVorbDMLctoFisSaiProdutoSPEDD510", "actTVorbDMLctoFisSaiSPEDD530", "-",
          "actTVorbDMLctoFisSaiSpedC111", "-", "actTVorbDMLCTOFISSAISPEDC500"})
        menus.AddItemPopup(QLatin1String(acao), abrirDetalhe, {}, sped);
}
