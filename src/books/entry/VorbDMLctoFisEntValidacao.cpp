#include <QFile>
#include <QTextStream>
#include <cmath>

#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/ServicoArquivoMorto.h"
#include "framework/core/Errors.h"
#include "framework/core/Pastas.h"
#include "framework/core/RunMode.h"
#include "framework/core/Session.h"
#include "framework/core/TnConfig.h"
#include "framework/data/GerenteImportacao.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "framework/fiscal/UtilCfgEmpresaFis.h"
#include "framework/process/TnDMPowerParam.h"

using namespace Qt::StringLiterals;

namespace {
QString texto(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void validarNumeroDocumento(const TnClientDataSet& cds) {
    if (!NumeroLivreLctoFis(cds.FieldByName(u"CDMODELO").AsString()) &&
        cds.FieldByName(u"NUMERONF").AsString().size() > 9)
        throw EnField(u"NUMERONF"_s, u"O número da Documento Fiscal deve conter até 9 caracteres."_s);
}

}  // namespace

// The number is checked against the model typed; the automatic values are written (who typed the
// document, when and how) before the model follows the SINTEGRA type; the stored key comes from
// the company's generator.
void TVorbDMLctoFisEnt::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TVorbDMLctoFisDigCFOP::nClientDataSetBeforePost(dataSet);
    validarNumeroDocumento(dataSet);
    FGravandoInsercao = dataSet.State() == dsInsert;
    Gravando([&] { ConfigurarAutoValor(dataSet); });
    if (TnField& situacao = dataSet.FieldByName(u"CDSITUACAO"); situacao.IsNull()) situacao.SetAsInteger(0);
    AlinharModeloAoTipoSintegra();
    if (FLctoISSCompl) return;
    if (const auto& chave = dataSet.FieldByName(u"CHAVELCTOFISENT").Definicao())
        chave->SetAutoIncrementar(true);
    if (TemDMLctoFisImposto()) {
        TnClientDataSet& linhas = PegarDMLctoFisImposto().nClientDataSet();
        if (linhas.State() == dsEdit || linhas.State() == dsInsert) linhas.Post();
    }
}

// A SPED filer types the model: the SINTEGRA type is the model's.
void TVorbDMLctoFisEnt::AlinharTipoSintegraAoModelo() {
    if (!EhOperanteSPED()) return;
    TnClientDataSet& cds = nClientDataSet();
    TnField& tipo = cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA");
    const QString equivalente =
        TVorbFuncoes::PegarSintegraEquiModelo(cds.FieldByName(u"CDMODELO").AsString());
    if ((tipo.IsNull() ? QString() : tipo.AsString()) == equivalente) return;
    if (equivalente.isEmpty())
        tipo.Clear();
    else
        tipo.SetAsInteger(equivalente.toInt());
}

// Any other establishment types the SINTEGRA type: the model is the type's.
void TVorbDMLctoFisEnt::AlinharModeloAoTipoSintegra() {
    if (EhOperanteSPED()) return;
    TnClientDataSet& cds = nClientDataSet();
    TnField& modelo = cds.FieldByName(u"CDMODELO");
    const QString equivalente =
        TVorbFuncoes::PegarModeloEquiSintegra(cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").AsInteger());
    if (modelo.AsString() == equivalente) return;
    if (equivalente.isEmpty())
        modelo.Clear();
    else
        modelo.SetAsString(equivalente);
}

void TVorbDMLctoFisEnt::ValidarDado() {
    TnClientDataSet& cds = nClientDataSet();
    if (Nutil::EhHttpExe() && !Importacao()) ConfigurarCampo(cds);
    ServicoArquivoMorto().VerificaPeriodo(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(),
                                          cds.FieldByName(u"DATALCTOFIS").AsDate());
    // The IPI columns are never stored null; a column the screen shows read-only is left as is.
    const auto zerar = [&](const char* campo) {
        if (!EdReadOnlyField(QLatin1String(campo))) cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
    };
    if (!Importacao() && (!PegarDMLctoFisImposto().ApuraIPI() || !OptanteIPI())) zerar("BASECALCULOIPI");
    for (const char* campo : {"BASECALCULOIPI", "VALORIPI", "ISENTASIPI", "OUTRASIPI", "BASECALCULOFUNRURAL",
                              "ALIQFUNRURAL", "VALORFUNRURAL"})
        if (cds.FieldByName(QLatin1String(campo)).IsNull()) zerar(campo);
    AlinharTipoSintegraAoModelo();
    if (TnField& situacao = cds.FieldByName(u"CDSITUACAO"); situacao.IsNull()) situacao.SetAsInteger(0);

    Gravando([this] { TVorbDMLctoFisDigCFOP::ValidarDado(); });
    // An import reports its repeated documents once, at its end.
    ChecarDuplicidadeDocumento();
    if (!FLctoISSCompl) {
        validarCabecalho();
        validarLinhasImposto();
    }
    if (TnField& frete = cds.FieldByName(u"MODALIDADEFRETE"); frete.IsNull()) frete.SetAsInteger(9);
    ChecarCancelamento();
    ChecarNaturezaRetido();
    if (Importacao()) return;
    ChecarIndicadorSemPagamento();
    if (Visual() && TemDMLctoFisImposto()) PegarDMLctoFisImposto().nClientDataSet().Last();
    ChecarSituacaoSemRepercussao();
    ValidarChaveAcesso(true);
}

// The header's dates, number and supplier, and the IPI balance the user confirms.
void TVorbDMLctoFisEnt::validarCabecalho() {
    TnClientDataSet& cds = nClientDataSet();
    if ((Visual() || Nutil::EhHttpExe()) && !Importacao() && PegarDMLctoFisImposto().ApuraIPI() &&
        OptanteIPI())
        ConfirmarSaldoIPI();

    const QDate lancamento = cds.FieldByName(u"DATALCTOFIS").AsDate();
    const QDate emissao = cds.FieldByName(u"DATAEMISSAO").AsDate();
    const int situacao = cds.FieldByName(u"CDSITUACAO").AsInteger();
    if (VerificaSelecaoManual().isEmpty() && !Importacao() && Visual() &&
        nDMSelecao().GetParams().FindParam(u"DataLctoFis_MAIORIGUAL"_s)) {
        const QDate inicio = GetDataInicialSelecao();
        const QDate fim = GetDataFinalSelecao();
        ValidarDataNoPeriodo(lancamento, inicio, fim);
    }
    if (emissao > lancamento && situacao != 8)
        throw EnField(u"DATAEMISSAO"_s,
                      texto("A data de emissão não pode ser superior a data de escrituração!"));
    if (UtilCfgEmpresaFis().GetUtilizaEscrituracaoDocumentoExtemporaneo(GetCodigoEmpresaSelecao())) {
        const QDate entrada = cds.FieldByName(u"DATAENTRADA").AsDate();
        if (emissao > entrada)
            throw EnField(u"DATAEMISSAO"_s,
                          texto("A data de emissão não pode ser superior a data de entrada!"));
        if ((situacao == 1 || situacao == 7) && entrada == lancamento)
            throw EnField(u"DATAENTRADA"_s,
                          texto("A data de entrada deve ser diferente da data de escrituração"));
    }
    if (cds.FieldByName(u"NUMERONF").AsLargeInt() < 1)
        throw EnField(u"NUMERONF"_s, texto("O número do documento deve ser maior que zero!"));

    // The titles of a document belong to its supplier.
    const TnField& pessoa = cds.FieldByName(u"CODIGOPESSOA");
    if (!Importacao() && cds.State() == dsEdit && pessoa.Changed() &&
        TnDMSQLDataSet::PegarTemRegistro(
            u"DUPLICATAENT"_s, u"CODIGOEMPRESA"_s,
            Nutil::ValorParaSQL(u"CODIGOPESSOA"_s, u"="_s, pessoa.OldValue()) + u" and "_s +
                Nutil::ValorParaSQL(u"CHAVELCTOFISENT"_s, u"="_s,
                                    cds.FieldByName(u"CHAVELCTOFISENT").Value())))
        throw EnField(u"CODIGOPESSOA"_s,
                      texto("Existem duplicatas para este fornecedor e lançamento. Impossível alterar o "
                            "fornecedor."));
}

// A document needs at least one tax line, lines that add up to its value (or the user's word),
// and at most one nature that assesses IPI.
void TVorbDMLctoFisEnt::validarLinhasImposto() {
    if (Importacao()) return;
    const QString semLinhas = texto("É obrigatório detalhar ao menos um tipo de imposto.");
    if (Nutil::EhHttpExe()) {
        if (!TnConfig::GetHabilitarUsabilidadeLancamentos()) return;
        if (!TnDMSQLDataSet::PegarTemRegistro(u"LCTOFISENTCFOP"_s, u"CODIGOCFOP"_s, CondicaoDocumento()))
            throw EnField(u"CODIGOCFOP"_s, semLinhas);
        return;
    }
    if (!Visual()) return;
    if (PegarDMLctoFisImposto().nClientDataSet().IsEmpty()) LancarErroGradeImposto(semLinhas);
    ConfirmarValorContabilGrade();
    ChecarNaturezasIPI();
}

void TVorbDMLctoFisEnt::VerificarDuplicacaoNF(bool perguntar) {
    TnClientDataSet& cds = nClientDataSet();
    if (cds.State() != dsEdit && cds.State() != dsInsert) return;
    QStringList termos;
    for (const char* campo :
         {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOPESSOA", "NUMERONF", "ESPECIENF", "SERIENF", "SUBSERIENF"})
        termos << Nutil::ValorParaSQL(QLatin1String(campo), u"="_s,
                                      cds.FieldByName(QLatin1String(campo)).Value());
    const QVariant chave = cds.FieldByName(u"CHAVELCTOFISENT").Value();
    const QVariant outra = TnDMSQLDataSet::PegarValorCampo(
        u"LCTOFISENT"_s, u"CHAVELCTOFISENT"_s,
        termos.join(u" and "_s) + u" and CHAVELCTOFISENT <> "_s + Nutil::ValorParaSQL(chave));
    if (outra.isNull()) return;
    if (!perguntar) {
        Ndialogs::nMessageDlg(
            u"Documento Duplicado (Fornecedor %1, Número %2, Espécie %3, Série %4, Subsérie %5)"_s.arg(
                cds.FieldByName(u"CODIGOPESSOA").AsString(), cds.FieldByName(u"NUMERONF").AsString(),
                cds.FieldByName(u"ESPECIENF").AsString(), cds.FieldByName(u"SERIENF").AsString(),
                cds.FieldByName(u"SUBSERIENF").AsString()),
            Ndialogs::TipoDialogo::Aviso, {u"OK"_s});
        return;
    }
    ConfirmarDocumentoRepetido(outra);
}

void TVorbDMLctoFisEnt::ChecarCancelamento() {
    TnClientDataSet& cds = nClientDataSet();
    if (FLctoISSCompl || Importacao()) return;
    // The nature 1604 (credit of fixed-asset ICMS) is a document without value of its own.
    const bool credito =
        TemDMLctoFisImposto() &&
        PegarDMLctoFisImposto().nClientDataSet().FieldByName(CampoCFOPGrade()).AsInteger() == 1604;
    if (!credito) {
        TnField& cancelada = cds.FieldByName(u"CANCELADA");
        cancelada.SetAsString(u"0"_s);
        if (EhSituacaoCancelada() || !DiferenteDeZeroCentavos(cds.FieldByName(u"VALORCONTABIL").AsFloat())) {
            if (ManutencaoTela()) {
                cancelada.SetAsString(u"1"_s);
            } else if (ConfirmarCancelamento()) {
                ZerarValoresDocumento();
                ZerarLinhasImposto();
            }
        }
    }
    FNotaCancelada = cds.FieldByName(u"CANCELADA").AsString() == u"1"_s;
}

bool TVorbDMLctoFisEnt::ApuraRetido(int codigoCFOP) {
    for (const char* chave : {"APURAINSSRet", "APURAISSQNRet", "APURAIRRFRet", "APURAPISCOFINSCSLLRet"})
        if (PegarConfigCFOPBoolean(codigoCFOP, QLatin1String(chave))) return true;
    return false;
}

void TVorbDMLctoFisEnt::ChecarNaturezaRetido() {
    if (Importacao() || GetFormInsercao()) return;
    const QVariant retido = TnDMSQLDataSet::PegarValorCampo(u"LCTOFISENTRETIDO"_s, u"CHAVELCTOFISENTRETIDO"_s,
                                                            CondicaoDocumento());
    if (retido.isNull()) return;
    TnClientDataSet& linhas = PegarDMLctoFisImposto().nClientDataSet();
    // The first withholding line is remembered with its value.
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        if (EhCFOPRetido(linhas.FieldByName(CampoCFOPGrade()).AsInteger())) return;
    throw EnError(
        texto("Este documento fiscal possui lançamentos retidos vinculados! Para executar esta "
              "operação utilize uma natureza que apura retidos!"));
}

// ---- Import ----

bool TVorbDMLctoFisEnt::ValidarImportacao(TnItemImportacao* sender) {
    bool resultado = TVorbDMLctoFisDigCFOP::ValidarImportacao(sender);
    // Every document of the import paired with an older one it repeats.
    const QString consulta =
        u"select l.CHAVELCTOFISENT CHAVELCTOFISENTNOVO, l2.CHAVELCTOFISENT, l.CODIGOEMPRESA, "
        "l.CODIGOESTAB, l.CODIGOPESSOA, l.NUMERONF, l.ESPECIENF, l.SERIENF, l.SUBSERIENF from LCTOFISENT "
        "l "
        "join LCTOFISENT l2 on l.CODIGOEMPRESA = l2.CODIGOEMPRESA and l.CODIGOPESSOA = l2.CODIGOPESSOA "
        "and l.CODIGOESTAB = l2.CODIGOESTAB and l.NUMERONF = l2.NUMERONF and l.ESPECIENF = l2.ESPECIENF "
        "and coalesce(l.SERIENF, '') = coalesce(l2.SERIENF, '') and coalesce(l.SUBSERIENF, '') = "
        "coalesce(l2.SUBSERIENF, '') and l2.CHAVELCTOFISENT < :pChaveAnterior where l.CODIGOEMPRESA = "
        ":pEmpresa and l.CHAVELCTOFISENT >= :pChaveImportacao order by l.NUMERONF, l.ESPECIENF, "
        "l.SERIENF, l.SUBSERIENF, l.CHAVELCTOFISENT, l2.CHAVELCTOFISENT"_s;
    const auto mensagem = [](const QVariantList& linha) {
        const auto campo = [&linha](int coluna) {
            return linha.at(coluna).isNull() ? QString() : linha.at(coluna).toString();
        };
        return texto("Documento Fiscal duplicado (Entrada): Empresa ") + campo(2) +
               texto(" | Chave atual. ") + campo(0) + texto(" | Chave velha. ") + campo(1) +
               texto(" | Estab. ") + campo(3) + texto(" | Fornecedor ") + campo(4) + texto(" | Nro. ") +
               campo(5) + texto(" | Esp. ") + campo(6) + texto(" | Ser. ") + campo(7) + texto(" | Sub. ") +
               campo(8);
    };
    if (!RelatarDuplicidadesImportacao(sender, consulta,
                                       {FCHAVEImport, CodigoEmpresaDocumento(), FCHAVEImport}, mensagem,
                                       u"duplEntrada"_s))
        resultado = false;
    return resultado;
}
