// Which fields of an exit document are enabled and required, by the establishment's
// configuration, the document's model and the CFOPs of its tax lines.

#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/core/RunMode.h"
#include "framework/core/TnConfig.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/dataset/Definicao.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/ControleICMSRS.h"
#include "framework/fiscal/ControleSSIMPLESFederal.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "framework/fiscal/ModalidadeFrete.h"

namespace {

// SINTEGRA document kinds of freight bills, which declare how the freight was hired.
bool tipoComFrete(int tipo) {
    return QList<int>{7, 8, 9, 10, 11, 57, 67}.contains(tipo);
}

}  // namespace

void TVorbDMLctoFisSai::ConfigurarCampo(const TnSender& sender) {
    TVorbDMLctoFisLivro::ConfigurarCampo(sender);
    if (Importacao() || FEstaInserindo) return;
    TnClientDataSet& cds = nClientDataSet();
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
        LigarCampo("SIGLAESTADOORIGEM", t, t);
        LigarCampo("CODIGOMUNICORIGEM", t && origem, t && origem);
        if (d) {
            LigarCampo("SIGLAESTADODESTINO", true, true);
            LigarCampo("CODIGOMUNICDESTINO", true, true);
        } else {
            LigarCampo("SIGLAESTADODESTINO", transporte, transporte && desde2018);
            LigarCampo("CODIGOMUNICDESTINO", transporte && destino, transporte && destino && desde2018);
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
    LigarCampo("CODIGOTIPODCTOSINTEGRA", sintegra, sintegra);
    LigarCampo("EMITENTENF", sintegra, sintegra);
    if (!ManutencaoTela()) {
        const bool frete = sintegra && (tipoComFrete(tipoSintegra) ||
                                        ContemCodigoLctoFis({"7", "8", "9", "57", "67"},
                                                            cds.FieldByName(u"CDMODELO").AsString()));
        LigarCampo("MODALIDADEFRETE", frete, frete);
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
            LigarCampo("CODIGOTIPODCTOSINTEGRA", !ipiC && !icmsC && uma, !ipiC && !icmsC && uma);
            const bool emitente = !(iss && !ipiC && !icmsC && uma);
            LigarCampo("EMITENTENF", emitente, emitente);
            if (!ManutencaoTela()) {
                if (!emitente) {
                    LigarCampo("MODALIDADEFRETE", false, false);
                    if ((cds.State() == dsEdit || cds.State() == dsInsert) && sender.Inclui(u"CodigoCFOP") &&
                        tipoSintegra != 99 && tipoSintegra != 60) {
                        cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(99);
                        cds.FieldByName(u"MODALIDADEFRETE").Clear();
                    }
                } else {
                    LigarCampo("MODALIDADEFRETE", tipoComFrete(tipoSintegra), tipoComFrete(tipoSintegra));
                }
            }
        }
    }
    const bool acrescimo = PegarConfigEstabBoolean(QStringLiteral("LancaAcrescimoFinanceiro"));
    LigarCampo("ACRESCIMOFINANCEIRO", acrescimo, acrescimo);

    const QString modelo = cds.FieldByName(u"CDMODELO").AsString().trimmed();
    if ((sender.EhDataSet() || sender.Inclui(u"CDMODELO")) && TemDMLctoFisImposto() && !modelo.isEmpty()) {
        if (!ManutencaoTela()) {
            const bool frete = ContemCodigoLctoFis(
                {"7", "8", "9", "10", "11", "1", "1B", "4", "55", "57", "67", "65"}, modelo);
            LigarCampo("MODALIDADEFRETE", frete, frete);
        }
        EdEnabledField(QStringLiteral("INDPAGTO"),
                       ContemCodigoLctoFis({"1", "4", "1B", "55", "99", "65", "3", "3A", "3B"}, modelo));
        EdEnabledField(QStringLiteral("INDICADORPRESENCA"), ContemCodigoLctoFis({"55", "65"}, modelo));
        const bool chave =
            ContemCodigoLctoFis({"55", "57", "59", "62", "63", "65", "66", "67", "75", "76", "99"}, modelo);
        EdEnabledField(QStringLiteral("CHAVENFESAI"), chave);
        if (sped) {
            EdEnabledField(QStringLiteral("CHAVENFESAIREF"), chave);
            LigarCampo("CODIGOSAT", modelo == QLatin1String("59"), modelo == QLatin1String("59"));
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

void TVorbDMLctoFisSai::AntesConfigurar(TnFrm* form) {
    TVorbDMLctoFisLivro::AntesConfigurar(form);
    static constexpr std::pair<const char*, int> larguras[] = {
        {"NUMERONF", 13},   {"NUMERONFFINAL", 13}, {"ESPECIENF", 9},       {"SERIENF", 9},
        {"SUBSERIENF", 9},  {"VALORCONTABIL", 15}, {"BASECALCULOIPI", 15}, {"VALORIPI", 15},
        {"ISENTASIPI", 15}, {"OUTRASIPI", 15},
    };
    for (const auto& [nome, largura] : larguras) {
        TnField* field = nClientDataSet().FindField(QLatin1String(nome));
        if (!field) continue;
        field->SetDisplayWidth(largura);
        if (field->Definicao()) field->Definicao()->SetDisplayWidth(largura);
    }
}

void TVorbDMLctoFisSai::ConfigurarTabela() {
    TVorbDMLctoFisLivro::ConfigurarTabela();
    CarregarConfigAnexoRS();
}

void TVorbDMLctoFisSai::CarregarConfigAnexoRS() {
    int empresa = CodigoEmpresaDocumento();
    int estab = CodigoEstabDocumento();
    if (empresa == 0) {
        empresa = Nutilutil::PegarValorExternalVar(QStringLiteral("gCodigoEmpresa")).trimmed().toInt();
        estab = Nutilutil::PegarValorExternalVar(QStringLiteral("gCodigoEstab")).trimmed().toInt();
    }
    const QString chave = QStringLiteral("%1;%2").arg(empresa).arg(estab);
    if (chave == FChaveConfigAnexoRS) return;
    FAnexoRS = false;
    FLctoAnexo = false;
    QString estado;
    if (Nutil::EhHttpExe() && TnConfig::GetHabilitarUsabilidadeLancamentos() &&
        nClientDataSet().FindField(u"SEQUENCIALCFOP"))
        estado = TnDMSQLDataSet::PegarValorCampo(
                     QStringLiteral("ESTAB"), QStringLiteral("SIGLAESTADO"),
                     Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), empresa) +
                         QStringLiteral(" AND ") +
                         Nutil::ValorParaSQL(QStringLiteral("CODIGOESTAB"), QStringLiteral("="), estab))
                     .toString();
    else
        estado = ControleEstab().AsString(empresa, estab, QStringLiteral("SIGLAESTADO"));
    if (estado == QLatin1String("RS")) {
        TnUtilICMSRS& rs = ControleICMSRS();
        rs.LimparChaveOld();
        rs.SetCodigoEmpresa(empresa);
        rs.SetCodigoEstab(estab);
        rs.SetDataOpcao(Ntipos::gDataInicialAtivo);
        if (rs.EhOptanteICMSRS()) {
            FAnexoRS = rs.GetRegimeApuracao() != 1;
            FLctoAnexo = rs.GetFormaLctoAnexoV() == QLatin1String("1");
        }
        ControleICMSRSDestroy();
    }
    FChaveConfigAnexoRS = chave;
}
