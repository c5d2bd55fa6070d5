// The entry book's side of its screen's menus: the entries of the document's detail records and
// electronic-invoice procedures, the detail modules opened on the current document, and the link
// to the maintenance editor.

#include <QScopeGuard>
#include <QVariantList>

#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "cfop/generation/DadosCFOP.h"
#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutildb_dm.h"
#include "framework/data/Nutilform.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlLiteral.h"
#include "framework/fiscal/LctoFisCabecalho.h"

using namespace Qt::StringLiterals;

namespace {

const QString ClasseManutencao = u"TVorbDMManutLctoFisEnt"_s;

bool editando(const TnClientDataSet& ds) {
    return ds.State() == dsEdit || ds.State() == dsInsert;
}

// Entry names are "mi" + "act" + the class the entry opens.
QString classeDoItem(const QString& nomeItem) {
    return nomeItem.mid(5);
}

}  // namespace

void TVorbDMLctoFisEnt::CriarMenuAuxiliar(TnMenusLctoFis& menus) {
    TVorbDMLctoFisDigCFOP::CriarMenuAuxiliar(menus);
    SetIrParaTelaManut([this] { IrParaTelaManutExecute(); });

    const auto abrirDetalhe = [this](const QString& nome) { actAbrirDMAux(nome); };
    struct Entrada {
        const char* acao;
        TnMenusLctoFis::TnAcaoItem handler;
        const char* atalho;
    };
    const Entrada auxiliares[] = {
        {"actTVorbDMLctoFisEntCompl", abrirDetalhe, "Shift+Ctrl+1"},
        {"actTVorbDMLctoFisEntPISCOFINS", abrirDetalhe, "Shift+Ctrl+2"},
        {"actTVorbDMLctoFisEntSubTribut", abrirDetalhe, "Shift+Ctrl+3"},
        {"actTVorbDMLctoFisEntProduto", abrirDetalhe, "Shift+Ctrl+4"},
        {"actTVorbDMLctoFisEntConFrete", abrirDetalhe, "Shift+Ctrl+5"},
        {"actTVorbDMLctoFisEntRetido", [this](const QString& nome) { actExibirRetido(nome); },
         "Shift+Ctrl+7"},
        {"actTVorbDMOutraEmpPgto", [this](const QString& nome) { actExibirOutraEmpPgto(nome); },
         "Shift+Ctrl+G"},
        {"actTVorbDMLctoFisEntISS", [this](const QString& nome) { actExibirISS(nome); }, "Shift+Ctrl+8"},
        {"actTVorbDMLctoFisEntAnexoRS", abrirDetalhe, "Shift+Ctrl+I"},
        {"actTVorbDMLctoFisEntDetMunicipioOrigem", abrirDetalhe, "Shift+Ctrl+M"},
        {"actTVorbDMLctoFisEntDIFAL", abrirDetalhe, "Shift+Ctrl+F"},
        {"actTVorbDMLctoFisEntSPEDC191", abrirDetalhe, "Shift+Ctrl+P"},
        {"actTVorbDMLctoFisEntProdutoICMSMono", abrirDetalhe, ""},
        {"actTVorbDMLctoFisEntFunrural", abrirDetalhe, "Shift+Ctrl+A"},
        {"-", {}, ""},
        {"actTVorbDMLctoFisEntContabil", [this](const QString& nome) { actAbrirDMContabilizacao(nome); },
         "Shift+Ctrl+9"},
        {"actTVorbDMLctoFisEntDuplicata", abrirDetalhe, "Shift+Ctrl+L"},
        {"-", {}, ""},
    };
    for (const Entrada& e : auxiliares)
        menus.AddItemPopup(QLatin1String(e.acao), e.handler, QLatin1String(e.atalho));

    QObject* sped = menus.AddItemPopupPai(u"SPED"_s, 254);
    for (const char* acao :
         {"actTVorbDMLCTOFISENTSPEDC105", "actTVorbDMLctoFisEntSPEDC112", "actTVorbDMLctoFisEntSPEDC113",
          "actTVorbDMLctoFisEntSPEDC114", "actTVorbDMLctoFisEntSPEDC116", "-", "actTVorbDMLctoFisEntSpedD500",
          "-", "actTVorbDMLctoFisEntSpedC111", "-", "actTVorbDMLctoFisEntSPEDC120",
          "actTVorbDMLCTOFISENTSPEDA120", "-", "actTVorbDMLctoFisEntSPEDC500"})
        menus.AddItemPopup(QLatin1String(acao), abrirDetalhe, {}, sped);

    QObject* reforma = menus.AddItemPopupPai(u"Reforma Tributária"_s);
    menus.AddItemPopup(
        u"actTVorbDMLCTOFISENTIVA"_s, [this](const QString& nome) { actExibirLctoFisEntRT(nome); }, {},
        reforma);
    menus.AddItemPopup(u"actTVorbDMLCTOFISENTPRODUTOIVA"_s, abrirDetalhe, {}, reforma);
    menus.AddItemPopup(u"actTVorbDMLctoFisEntCabAdiantamento"_s, abrirDetalhe, {}, reforma);

    // The procedures run as the main menu runs them.
    menus.AddItemPopup(u"actTTolmDPImportarArqNFE"_s, {}, u"F6"_s, nullptr, TnPopupLctoFis::NFe, 261);
    menus.AddItemPopup(u"actTTolmDPImportarArqCTE"_s, {}, u"Alt+F6"_s, nullptr, TnPopupLctoFis::NFe, 261);
    menus.AddItemPopup(u"actTTolmDPVisualizarDANFE"_s, {}, u"Ctrl+P"_s, nullptr, TnPopupLctoFis::NFe, 281);
}

void TVorbDMLctoFisEnt::actAbrirDMContabilizacao(const QString& nomeItem) {
    actAbrirDMAux(nomeItem);
}

void TVorbDMLctoFisEnt::actExibirRetido(const QString& nomeItem) {
    if (editando(nClientDataSet()) || !TemDMLctoFisImposto()) return;
    // The withheld taxes open on the first line whose CFOP withholds (its value is the one kept).
    TnClientDataSet& linhas = PegarDMLctoFisImposto().nClientDataSet();
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        if (EhCFOPRetido(linhas.FieldByName(u"CodigoCFOP").AsInteger())) {
            ExibirDMAuxiliar(classeDoItem(nomeItem), true);
            return;
        }
}

void TVorbDMLctoFisEnt::actExibirOutraEmpPgto(const QString& nomeItem) {
    if (editando(nClientDataSet())) return;
    actAbrirDMAux(nomeItem);
}

void TVorbDMLctoFisEnt::actExibirISS(const QString& nomeItem) {
    if (editando(nClientDataSet())) return;
    // The after-post step stays out of the way of the ISS detail.
    const auto desligar = qScopeGuard([this] { SetLctoISSCompl(false); });
    SetLctoISSCompl(true);
    ExibirDMIss(classeDoItem(nomeItem));
}

void TVorbDMLctoFisEnt::ExibirDMIss(const QString& classe) {
    if (!TemDMLctoFisImposto()) return;
    const TnClientDataSet& documento = nClientDataSet();
    const auto modeloISS = [](int modelo) { return modelo == 97 || modelo == 98; };
    // Models are texts ("1B"): one that is not a number is neither 97 nor 98.
    const bool modelo9798 = modeloISS(documento.FieldByName(u"CDMODELO").AsString().trimmed().toInt()) ||
                            modeloISS(documento.FieldByName(u"CODIGOTIPODCTOSINTEGRA").AsInteger());
    bool apuraISS = false;
    const auto linhas = Nutildb::CloneCDS(PegarDMLctoFisImposto().nClientDataSet());
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        if (modelo9798 && linhas->FieldByName(u"TipoImposto").AsInteger() != 2)
            throw EnField(u"CDMODELO"_s,
                          u"Só é permitido lançar com Modelo Documento Fiscal 97 ou 98 para "
                          "imposto ISS"_s);
        apuraISS =
            apuraISS || PegarConfigCFOPBoolean(linhas->FieldByName(u"CodigoCFOP").AsInteger(), u"ApuraISS"_s);
    }
    if (apuraISS && !modelo9798 && !classe.isEmpty()) ExibirDMAuxiliar(classe, true);
}

void TVorbDMLctoFisEnt::actExibirLctoFisEntRT(const QString& nomeItem) {
    if (editando(nClientDataSet())) return;
    actAbrirDMAux(nomeItem);
}

void TVorbDMLctoFisEnt::IrParaTelaManutExecute() {
    TnAction* acao = Trusksfuncoes_u::GetActionSistema(u"act"_s + ClasseManutencao);
    if (!acao || !acao->Execute()) return;
    // The editor opened (or was open already): it shows the document the user was on.
    auto* manutencao = dynamic_cast<TnDMClientDataSet*>(Nutilform::FindGlobalDataModule(ClasseManutencao));
    if (!manutencao || !manutencao->Aberto()) return;
    const TnClientDataSet& documento = nClientDataSet();
    manutencao->nClientDataSet().Locate(u"CODIGOEMPRESA;CHAVELCTOFISENT"_s,
                                        QVariantList{documento.FieldByName(u"CODIGOEMPRESA").Value(),
                                                     documento.FieldByName(u"CHAVELCTOFISENT").Value()});
}
