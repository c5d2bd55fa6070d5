// Which fields of an exit document are enabled and required, by the establishment's
// configuration, the document's model and the CFOPs of its tax lines.

#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleSSIMPLESFederal.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "framework/fiscal/ModalidadeFrete.h"

namespace {

bool contem(std::initializer_list<const char*> lista, const QString& valor) {
    for (const char* item : lista)
        if (valor.compare(QLatin1String(item), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// SINTEGRA document kinds of freight bills, which declare how the freight was hired.
bool tipoComFrete(int tipo) {
    return QList<int>{7, 8, 9, 10, 11, 57, 67}.contains(tipo);
}

}  // namespace

void TVorbDMLctoFisSai::ConfigurarCampo(const TnSender& sender) {
    TVorbDMLctoFisLivro::ConfigurarCampo(sender);
    if (Importacao() || FEstaInserindo) return;
    TnClientDataSet& cds = nClientDataSet();
    const auto ligar = [this](const char* campo, bool habilitado, bool requerido) {
        EdEnabledField(QLatin1String(campo), habilitado);
        EdRequiredField(QLatin1String(campo), requerido);
    };
    const bool sintegra = UsaSINTEGRA();
    const bool sped = EhOperanteSPED();
    const int tipoSintegra = cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").AsInteger();
    if (sender.EhDataSet()) {
        // A SPED filer declares the model and the referenced key; any other establishment the type.
        EdVisibleField(QStringLiteral("CODIGOTIPODCTOSINTEGRA"), !sped);
        for (const char* campo : {"CDMODELO", "CHAVENFESAIREF"}) EdVisibleField(QLatin1String(campo), sped);
        EdRequiredField(QStringLiteral("CDMODELO"), sped);
        EdRequiredField(QStringLiteral("CDSITUACAO"), true);
        // The SCP branch is offered only to a company that has SCP establishments.
        EdVisibleField(
            QStringLiteral("CODIGOESTABSCP"),
            TnDMSQLDataSet::PegarTemRegistro(QStringLiteral("ESTAB"), QStringLiteral("CODIGOESTAB"),
                                             QStringLiteral(" CODIGOEMPRESA = ") +
                                                 Nutil::ValorParaSQL(GetCodigoEmpresaSelecao()) +
                                                 QStringLiteral(" and SOCIEDADECONTAPARTICIPACAO = '1'")));
    }

    if (TemDMLctoFisImposto()) {
        TVorbDMLctoFisImposto& grade = PegarDMLctoFisImposto();
        const bool ipi = grade.ApuraIPI();
        for (const char* campo : {"BASECALCULOIPI", "VALORIPI", "ISENTASIPI", "OUTRASIPI"})
            EdEnabledField(QLatin1String(campo), ipi);
        const bool energia = grade.CFOPEnergiaEletrica();
        const bool transporte = grade.CFOPTransporte();
        const bool t = transporte || energia || grade.CFOPComunicacao();
        const bool desde2018 = cds.FieldByName(u"DATALCTOFIS").AsDate().year() >= 2018;
        const bool origem = !cds.FieldByName(u"SIGLAESTADOORIGEM").AsString().trimmed().isEmpty();
        const bool destino = !cds.FieldByName(u"SIGLAESTADODESTINO").AsString().trimmed().isEmpty();
        const QString modeloD =
            sintegra ? QString::number(tipoSintegra) : cds.FieldByName(u"CDMODELO").AsString();
        // Energy and telecom documents always name where they are consumed.
        const bool d = (modeloD == QLatin1String("66") && energia) ||
                       cds.FieldByName(u"CDMODELO").AsString() == QLatin1String("62");
        ligar("SIGLAESTADOORIGEM", t, t);
        ligar("CODIGOMUNICORIGEM", t && origem, t && origem);
        if (d) {
            ligar("SIGLAESTADODESTINO", true, true);
            ligar("CODIGOMUNICDESTINO", true, true);
        } else {
            ligar("SIGLAESTADODESTINO", transporte, transporte && desde2018);
            ligar("CODIGOMUNICDESTINO", transporte && destino, transporte && destino && desde2018);
        }
        // A Simples company's service lines declare where the service was provided.
        const QDate data = cds.FieldByName(u"DATALCTOFIS").AsDate();
        TnUtilSSimplesFederal& simples = ControleSSIMPLESFederal();
        simples.SetCodigoEmpresa(cds.FieldByName(u"CODIGOEMPRESA").AsInteger());
        simples.SetDataInicial(data);
        simples.SetDataFinal(data);
        const int tipoLinha = grade.nClientDataSet().FieldByName(u"TipoImposto").AsInteger();
        if (simples.ProcurarDataOpcao(data).isValid() && (tipoLinha == 2 || tipoLinha == 3))
            for (const char* campo : {"SIGLAESTADOORIGEM", "CODIGOMUNICORIGEM"})
                if (!EdEnabledField(QLatin1String(campo))) EdEnabledField(QLatin1String(campo), true);
    }
    ligar("CODIGOTIPODCTOSINTEGRA", sintegra, sintegra);
    ligar("EMITENTENF", sintegra, sintegra);
    if (!ManutencaoTela()) {
        const bool frete =
            sintegra && (tipoComFrete(tipoSintegra) ||
                         contem({"7", "8", "9", "57", "67"}, cds.FieldByName(u"CDMODELO").AsString()));
        ligar("MODALIDADEFRETE", frete, frete);
    }
    // A single service line (CFOP 8xxx/9xxx) that assesses ISS only is a service document.
    if (sintegra && TemDMLctoFisImposto()) {
        TVorbDMLctoFisImposto& grade = PegarDMLctoFisImposto();
        TnClientDataSet& linhas = grade.nClientDataSet();
        const QString cfop = linhas.FieldByName(u"CodigoCFOP").AsString();
        if (!cfop.isEmpty() && (cfop.startsWith(QLatin1Char('8')) || cfop.startsWith(QLatin1Char('9')))) {
            const int codigo = linhas.FieldByName(u"CodigoCFOP").AsInteger();
            const bool iss = PegarConfigCFOPBoolean(codigo, QStringLiteral("ApuraISS"));
            const bool ipiC = PegarConfigCFOPBoolean(codigo, QStringLiteral("ApuraIPI"));
            const bool icmsC = PegarConfigCFOPBoolean(codigo, QStringLiteral("ApuraICMS"));
            const bool uma =
                linhas.State() == dsInsert ? linhas.RecordCount() == 0 : linhas.RecordCount() == 1;
            ligar("CODIGOTIPODCTOSINTEGRA", !ipiC && !icmsC && uma, !ipiC && !icmsC && uma);
            const bool emitente = !(iss && !ipiC && !icmsC && uma);
            ligar("EMITENTENF", emitente, emitente);
            if (!ManutencaoTela()) {
                if (!emitente) {
                    ligar("MODALIDADEFRETE", false, false);
                    if ((cds.State() == dsEdit || cds.State() == dsInsert) && sender.Inclui(u"CodigoCFOP") &&
                        tipoSintegra != 99 && tipoSintegra != 60) {
                        cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(99);
                        cds.FieldByName(u"MODALIDADEFRETE").Clear();
                    }
                } else {
                    ligar("MODALIDADEFRETE", tipoComFrete(tipoSintegra), tipoComFrete(tipoSintegra));
                }
            }
        }
    }
    const bool acrescimo = PegarConfigEstabBoolean(QStringLiteral("LancaAcrescimoFinanceiro"));
    ligar("ACRESCIMOFINANCEIRO", acrescimo, acrescimo);

    const QString modelo = cds.FieldByName(u"CDMODELO").AsString().trimmed();
    if ((sender.EhDataSet() || sender.Inclui(u"CDMODELO")) && TemDMLctoFisImposto() && !modelo.isEmpty()) {
        if (!ManutencaoTela()) {
            const bool frete =
                contem({"7", "8", "9", "10", "11", "1", "1B", "4", "55", "57", "67", "65"}, modelo);
            ligar("MODALIDADEFRETE", frete, frete);
        }
        EdEnabledField(QStringLiteral("INDPAGTO"),
                       contem({"1", "4", "1B", "55", "99", "65", "3", "3A", "3B"}, modelo));
        EdEnabledField(QStringLiteral("INDICADORPRESENCA"), contem({"55", "65"}, modelo));
        const bool chave = contem({"55", "57", "59", "62", "63", "65", "66", "67", "75", "76", "99"}, modelo);
        EdEnabledField(QStringLiteral("CHAVENFESAI"), chave);
        if (sped) {
            EdEnabledField(QStringLiteral("CHAVENFESAIREF"), chave);
            ligar("CODIGOSAT", modelo == QLatin1String("59"), modelo == QLatin1String("59"));
        }
    }
    if (sender.EhDataSet()) ExibirDadosPessoa();
    // The freight modalities and the NF-e layout follow the bookkeeping date.
    if (!ManutencaoTela() && sender.Inclui(u"DATALCTOFIS")) {
        ConfigurarModalidadeFrete(TVorbControleModalidadeFrete::GetListaModalidade(
            cds.FieldByName(u"DATALCTOFIS").AsDate(), PegarModeloDocumento()));
        if (cds.State() == dsEdit || cds.State() == dsInsert) {
            const QString versao = Vorbsfuncoes_u::GetVersaoNFE(cds.FieldByName(u"DATALCTOFIS").AsDate());
            if (!versao.isEmpty() && cds.FieldByName(u"VERSAONFE").AsString() != versao)
                cds.FieldByName(u"VERSAONFE").SetAsString(versao);
        }
    }
}
