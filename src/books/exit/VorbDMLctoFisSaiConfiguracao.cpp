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

using namespace Qt::StringLiterals;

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
        EdVisibleField(u"CODIGOTIPODCTOSINTEGRA"_s, !sped);
        for (const char* campo : {"CDMODELO", "CHAVENFESAIREF"}) EdVisibleField(QLatin1String(campo), sped);
        EdRequiredField(u"CDMODELO"_s, sped);
        EdRequiredField(u"CDSITUACAO"_s, true);
        // The SCP branch is offered only to a company that has SCP establishments.
        EdVisibleField(u"CODIGOESTABSCP"_s,
                       TnDMSQLDataSet::PegarTemRegistro(u"ESTAB"_s, u"CODIGOESTAB"_s,
                                                        u" CODIGOEMPRESA = "_s +
                                                            Nutil::ValorParaSQL(GetCodigoEmpresaSelecao()) +
                                                            u" and SOCIEDADECONTAPARTICIPACAO = '1'"_s));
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
        const bool d = (modeloD == u"66"_s && energia) || cds.FieldByName(u"CDMODELO").AsString() == u"62"_s;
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
        if (!cfop.isEmpty() && (cfop.startsWith(u'8') || cfop.startsWith(u'9'))) {
            const int codigo = linhas.FieldByName(u"CodigoCFOP").AsInteger();
            const bool iss = PegarConfigCFOPBoolean(codigo, u"ApuraISS"_s);
            const bool ipiC = PegarConfigCFOPBoolean(codigo, u"ApuraIPI"_s);
            const bool icmsC = PegarConfigCFOPBoolean(codigo, u"ApuraICMS"_s);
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
    const bool acrescimo = PegarConfigEstabBoolean(u"LancaAcrescimoFinanceiro"_s);
    LigarCampo("ACRESCIMOFINANCEIRO", acrescimo, acrescimo);

    const QString modelo = cds.FieldByName(u"CDMODELO").AsString().trimmed();
    if ((sender.EhDataSet() || sender.Inclui(u"CDMODELO")) && TemDMLctoFisImposto() && !modelo.isEmpty()) {
        if (!ManutencaoTela()) {
            const bool frete = ContemCodigoLctoFis(
                {"7", "8", "9", "10", "11", "1", "1B", "4", "55", "57", "67", "65"}, modelo);
            LigarCampo("MODALIDADEFRETE", frete, frete);
        }
        EdEnabledField(u"INDPAGTO"_s,
                       ContemCodigoLctoFis({"1", "4", "1B", "55", "99", "65", "3", "3A", "3B"}, modelo));
        EdEnabledField(u"INDICADORPRESENCA"_s, ContemCodigoLctoFis({"55", "65"}, modelo));
        const bool chave =
            ContemCodigoLctoFis({"55", "57", "59", "62", "63", "65", "66", "67", "75", "76", "99"}, modelo);
        EdEnabledField(u"CHAVENFESAI"_s, chave);
        if (sped) {
            EdEnabledField(u"CHAVENFESAIREF"_s, chave);
            LigarCampo("CODIGOSAT", modelo == u"59"_s, modelo == u"59"_s);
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
        empresa = Nutilutil::PegarValorExternalVar(u"gCodigoEmpresa"_s).trimmed().toInt();
        estab = Nutilutil::PegarValorExternalVar(u"gCodigoEstab"_s).trimmed().toInt();
    }
    const QString chave = u"%1;%2"_s.arg(empresa).arg(estab);
    if (chave == FChaveConfigAnexoRS) return;
    FAnexoRS = false;
    FLctoAnexo = false;
    QString estado;
    if (Nutil::EhHttpExe() && TnConfig::GetHabilitarUsabilidadeLancamentos() &&
        nClientDataSet().FindField(u"SEQUENCIALCFOP"))
        estado = TnDMSQLDataSet::PegarValorCampo(u"ESTAB"_s, u"SIGLAESTADO"_s,
                                                 Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa) +
                                                     u" AND "_s +
                                                     Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, estab))
                     .toString();
    else
        estado = ControleEstab().AsString(empresa, estab, u"SIGLAESTADO"_s);
    if (estado == u"RS"_s) {
        TnUtilICMSRS& rs = ControleICMSRS();
        rs.LimparChaveOld();
        rs.SetCodigoEmpresa(empresa);
        rs.SetCodigoEstab(estab);
        rs.SetDataOpcao(Ntipos::gDataInicialAtivo);
        if (rs.EhOptanteICMSRS()) {
            FAnexoRS = rs.GetRegimeApuracao() != 1;
            FLctoAnexo = rs.GetFormaLctoAnexoV() == u"1"_s;
        }
        ControleICMSRSDestroy();
    }
    FChaveConfigAnexoRS = chave;
}
