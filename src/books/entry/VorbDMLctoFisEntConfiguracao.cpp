// Which fields of an entry document are enabled and required, by the establishment's
// configuration, the document's model and the CFOPs of its tax lines.

#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "framework/fiscal/ModalidadeFrete.h"

using namespace Qt::StringLiterals;

namespace {

// SINTEGRA document kinds of freight bills, which declare how the freight was hired.
bool tipoComFrete(int tipo) {
    for (const int t : {7, 8, 9, 10, 11, 26, 27, 57, 67})
        if (tipo == t) return true;
    return false;
}

}  // namespace

void TVorbDMLctoFisEnt::ConfigurarCampo(const TnSender& sender) {
    TVorbDMLctoFisDigCFOP::ConfigurarCampo(sender);
    if (Importacao() || FEstaInserindo) return;
    TnClientDataSet& cds = nClientDataSet();
    const bool sintegra = UsaSINTEGRA();
    const bool sped = EhOperanteSPED();
    if (sender.EhDataSet()) ConfigurarCamposSPED();

    if (!ManutencaoTela()) {
        const bool frete = sintegra && tipoComFrete(cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").AsInteger());
        LigarCampo("MODALIDADEFRETE", frete, frete);
    }
    const QString modelo = cds.FieldByName(u"CDMODELO").AsString().trimmed();
    if (sender.Inclui(u"CDMODELO") && TemDMLctoFisImposto() && !modelo.isEmpty()) {
        if (!ManutencaoTela()) {
            const bool frete =
                ContemCodigoLctoFis({"8", "9", "10", "11", "1", "1B", "4", "55", "57", "65", "67"}, modelo);
            LigarCampo("MODALIDADEFRETE", frete, frete);
        }
        EdEnabledField(u"INDPAGTO"_s,
                       ContemCodigoLctoFis({"1", "4", "1B", "55", "99", "65", "3", "3A", "3B"}, modelo));
        const bool chave =
            ContemCodigoLctoFis({"55", "57", "59", "62", "63", "65", "66", "67", "75", "76", "99"}, modelo);
        EdEnabledField(u"CHAVENFEENT"_s, chave);
        if (sped) EdEnabledField(u"CHAVENFEENTREF"_s, chave);
    }

    if (TemDMLctoFisImposto()) {
        TVorbDMLctoFisImposto& grade = PegarDMLctoFisImposto();
        const bool ipi = grade.ApuraIPI();
        const bool ipiOptante = ipi && OptanteIPI();
        for (const char* campo : {"BASECALCULOIPI", "ISENTASIPI", "OUTRASIPI"})
            EdEnabledField(QLatin1String(campo), ipiOptante);
        EdEnabledField(u"VALORIPI"_s, ipi);
        for (const char* campo : {"BASECALCULOFUNRURAL", "ALIQFUNRURAL", "VALORFUNRURAL"})
            EdEnabledField(QLatin1String(campo), grade.ApuraFunRural());
        // The places a freight bill's transport starts and ends; municipalities once the state
        // is known, required from 2018 on.
        const bool transporte = grade.CFOPTransporte();
        const bool desde2018 = cds.FieldByName(u"DATALCTOFIS").AsDate().year() >= 2018;
        const bool origem = !cds.FieldByName(u"SIGLAESTADOORIGEM").AsString().trimmed().isEmpty();
        const bool destino = !cds.FieldByName(u"SIGLAESTADODESTINO").AsString().trimmed().isEmpty();
        LigarCampo("SIGLAESTADOORIGEM", transporte, transporte);
        LigarCampo("CODIGOMUNICORIGEM", transporte && origem, transporte && origem && desde2018);
        LigarCampo("SIGLAESTADODESTINO", transporte, transporte && desde2018);
        LigarCampo("CODIGOMUNICDESTINO", transporte && destino, transporte && destino && desde2018);
    }
    LigarCampo("CODIGOTIPODCTOSINTEGRA", sintegra, sintegra);
    LigarCampo("EMITENTENF", sintegra, sintegra);

    // The freight modalities and the NF-e layout follow the bookkeeping date; the modalities also
    // the model (a SPED filer's model, any other establishment's SINTEGRA type).
    if (!ManutencaoTela() && (sender.Inclui(u"DATALCTOFIS") || sender.EhCampo(u"CDMODELO") ||
                              sender.EhCampo(u"CODIGOTIPODCTOSINTEGRA"))) {
        ConfigurarModalidadeFrete(TVorbControleModalidadeFrete::GetListaModalidade(
            cds.FieldByName(u"DATALCTOFIS").AsDate(), PegarModeloDocumento()));
        AtualizarVersaoNFe();
    }
}

void TVorbDMLctoFisEnt::AtualizarVersaoNFe() {
    TnClientDataSet& cds = nClientDataSet();
    if (cds.State() != dsEdit && cds.State() != dsInsert) return;
    const QString versao = Vorbsfuncoes_u::GetVersaoNFE(cds.FieldByName(u"DATALCTOFIS").AsDate());
    TnField& campo = cds.FieldByName(u"VERSAONFE");
    if (!versao.isEmpty() && campo.AsString() != versao) campo.SetAsString(versao);
}

// A SPED filer declares the document's model and its referenced keys; any other establishment
// declares the SINTEGRA document type.
void TVorbDMLctoFisEnt::ConfigurarCamposSPED() {
    const bool sped = EhOperanteSPED();
    EdVisibleField(u"CODIGOTIPODCTOSINTEGRA"_s, !sped);
    for (const char* campo : {"CDMODELO", "CHAVENFEENTREF", "CHAVENFSEENT"})
        EdVisibleField(QLatin1String(campo), sped);
    EdRequiredField(u"CDMODELO"_s, sped);
    EdRequiredField(u"CDSITUACAO"_s, true);
}
