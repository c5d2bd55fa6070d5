// While an entry document is typed: suggestions written into empty fields as the user enters
// them, values derived from others, and the checks of the access keys.

#include "books/entry/VorbDMLctoFisEnt.h"
#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/entry/VorbDMLctoFisLivro.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/app/Ndialogs.h"
#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/DigitacaoCFOP.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "framework/fiscal/UtilCfgEmpresaFis.h"

namespace {

using Ndialogs::TipoDialogo;

void avisar(const QString& texto) {
    Ndialogs::nMessageDlg(texto, TipoDialogo::Aviso, {Ndialogs::BotaoOk});
}

QString chaveInvalida() {
    return QStringLiteral("Chave inválida!");
}

bool contem(std::initializer_list<const char*> lista, const QString& valor) {
    for (const char* item : lista)
        if (valor.compare(QLatin1String(item), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

void TVorbDMLctoFisEnt::RegistrarHandlersDigitacao() {
    using M = TVorbDMLctoFisEnt;
    RegistrarHandler(QStringLiteral("nClientDataSetNUMERONFSetText"), &M::nClientDataSetNUMERONFSetText);
    RegistrarHandler(QStringLiteral("nClientDataSetCHAVELCTOFISENTSetText"),
                     &M::nClientDataSetCHAVELCTOFISENTSetText);
    RegistrarHandler(QStringLiteral("nClientDataSetCODIGOHISTFISSetText"),
                     &M::nClientDataSetCODIGOHISTFISSetText);
    const std::pair<const char*, void (M::*)(TnField&)> campos[] = {
        {"nClientDataSetDATALCTOFISDefIntEnter", &M::nClientDataSetDATALCTOFISDefIntEnter},
        {"nClientDataSetDATALCTOFISDefIntExit", &M::nClientDataSetDATALCTOFISDefIntExit},
        {"nClientDataSetCDMODELODefIntChange", &M::nClientDataSetCDMODELODefIntChange},
        {"nClientDatasetDATAENTRADADefIntEnter", &M::nClientDatasetDATAENTRADADefIntEnter},
        {"nClientDataSetVALORCONTABILChange", &M::nClientDataSetVALORCONTABILChange},
        {"nClientDataSetVALORCONTABILDefIntExit", &M::nClientDataSetVALORCONTABILDefIntExit},
        {"nClientDataSetCODIGOHISTFISDefIntExit", &M::nClientDataSetCODIGOHISTFISDefIntExit},
        {"nClientDataSetSIGLAESTADOORIGEMDefIntChange", &M::nClientDataSetSIGLAESTADOORIGEMDefIntChange},
        {"nClientDataSetSIGLAESTADODESTINODefIntChange", &M::nClientDataSetSIGLAESTADODESTINODefIntChange},
        {"nClientDataSetBASECALCULOIPIDefIntEnter", &M::nClientDataSetBASECALCULOIPIDefIntEnter},
        {"nClientDataSetBASECALCULOIPIDefIntExit", &M::nClientDataSetBASECALCULOIPIDefIntExit},
        {"nClientDataSetVALORIPIDefIntEnter", &M::nClientDataSetVALORIPIDefIntEnter},
        {"nClientDataSetISENTASIPIDefIntEnter", &M::nClientDataSetISENTASIPIDefIntEnter},
        {"nClientDataSetOUTRASIPIDefIntEnter", &M::nClientDataSetOUTRASIPIDefIntEnter},
        {"nClientDataSetBASECALCULOFUNRURALDefIntEnter", &M::nClientDataSetBASECALCULOFUNRURALDefIntEnter},
        {"nClientDataSetBASECALCULOFUNRURALDefIntExit", &M::nClientDataSetBASECALCULOFUNRURALDefIntExit},
        {"nClientDataSetBASECALCULOFUNRURALChange", &M::nClientDataSetBASECALCULOFUNRURALChange},
        {"nClientDataSetALIQFUNRURALChange", &M::nClientDataSetALIQFUNRURALChange},
        {"nClientDataSetVALORFUNRURALDefIntEnter", &M::nClientDataSetVALORFUNRURALDefIntEnter},
        {"nClientDataSetCODIGOPESSOAChange", &M::nClientDataSetCODIGOPESSOAChange},
        {"nClientDataSetCDMODELODefIntEnter", &M::nClientDataSetCDMODELODefIntEnter},
        {"nClientDataSetCDMODELOChange", &M::nClientDataSetCDMODELOChange},
        {"nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter",
         &M::nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter},
        {"nClientDataSetCODIGOTIPODCTOSINTEGRAChange", &M::nClientDataSetCODIGOTIPODCTOSINTEGRAChange},
        {"nClientDataSetCODIGOHISTFISDefIntEnter", &M::nClientDataSetCODIGOHISTFISDefIntEnter},
        {"nClientDataSetCHAVENFEENTDefIntEnter", &M::nClientDataSetCHAVENFEENTDefIntEnter},
        {"nClientDataSetCHAVENFEENTDefIntExit", &M::nClientDataSetCHAVENFEENTDefIntExit},
        {"nClientDataSetCHAVENFEENTREFDefIntExit", &M::nClientDataSetCHAVENFEENTREFDefIntExit},
        {"nClientDatasetCHAVENFSEENTDefIntExit", &M::nClientDatasetCHAVENFSEENTDefIntExit},
    };
    for (const auto& [nome, metodo] : campos) RegistrarHandler(QLatin1String(nome), metodo);
}

void TVorbDMLctoFisEnt::nClientDataSetCHAVELCTOFISENTSetText(TnField& field, const QString& texto) {
    TnClientDataSet& cds = field.DataSet();
    if (GetFormInsercao() && texto != field.AsString()) {
        Ndialogs::nShowMessage(QStringLiteral("Não é permitido incluir o Número do Lançamento manualmente!"));
        Abort();
    }
    if (!(Visual() && (cds.State() == dsEdit || (cds.State() == dsInsert && SobDemanda())))) {
        if (texto.trimmed().isEmpty())
            field.Clear();
        else
            field.SetAsLargeInt(texto.trimmed().toLongLong());
        return;
    }
    // The typed key names the document to go to.
    const QVariant empresa = cds.FieldByName(u"CODIGOEMPRESA").Value();
    bool numero = false;
    const qint64 chave = texto.trimmed().toLongLong(&numero);
    const QVariantList procurado{empresa, numero ? chave : 0};
    cds.Cancel();
    const QString campos = QStringLiteral("CODIGOEMPRESA;CHAVELCTOFISENT");
    bool achou = cds.Locate(campos, procurado);
    if (!achou && SobDemanda()) {
        FetchRegistros(Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), empresa) +
                       QStringLiteral(" and CHAVELCTOFISENT = ") + Nutil::ValorParaSQL(procurado.at(1)) +
                       QStringLiteral(" and DATALCTOFIS Between ") +
                       Nutil::ValorParaSQL(GetDataInicialSelecao()) + QStringLiteral(" and ") +
                       Nutil::ValorParaSQL(GetDataFinalSelecao()));
        achou = cds.Locate(campos, procurado);
    }
    if (!achou)
        Ndialogs::nMessageDlg(
            QStringLiteral("Este lançamento encontra-se fora do período selecionado ou não existe!"),
            TipoDialogo::Informacao, {Ndialogs::BotaoOk});
}

void TVorbDMLctoFisEnt::nClientDataSetDATALCTOFISDefIntExit(TnField& field) {
    if (!IsCalcular() || !VerificaSelecaoManual().isEmpty() || field.IsNull()) return;
    Vorbsfuncoes_u::VerificarPeriodoSelecionado(field.AsDate());
    ChecarConfigurarCampo(QStringLiteral("DATALCTOFIS"));
}

void TVorbDMLctoFisEnt::nClientDataSetCDMODELODefIntChange(TnField&) {
    ChecarConfigurarCampo(QStringLiteral("CDMODELO"));
}

void TVorbDMLctoFisEnt::SetSugestoesCFOP(int codigoHist, int codigoTipoDctoSintegra,
                                         const QString& cdModeloSPED) {
    FCodigoHist = codigoHist;
    FCodigoTipoDctoSintegra = codigoTipoDctoSintegra;
    FCDModeloSPED = cdModeloSPED;
}

void TVorbDMLctoFisEnt::nClientDataSetNUMERONFSetText(TnField& field, const QString& texto) {
    const QString numero = QString(texto).remove(QLatin1Char('.'));
    if (numero.isEmpty())
        field.Clear();
    else
        field.SetAsLargeInt(numero.toLongLong());
}

void TVorbDMLctoFisEnt::nClientDataSetDATALCTOFISDefIntEnter(TnField& field) {
    if (!IsCalcular() || !field.IsNull()) return;
    if (const QDate inicio = GetDataInicialSelecao(); inicio.isValid()) {
        field.SetValue(inicio);
        SelecionarConteudo(field.FieldName());
    }
}

// With late bookkeeping the entry date starts as the bookkeeping date.
void TVorbDMLctoFisEnt::nClientDatasetDATAENTRADADefIntEnter(TnField& field) {
    const TnField& escrituracao = nClientDataSet().FieldByName(u"DATALCTOFIS");
    if (IsSugerir() && field.IsNull() && !escrituracao.IsNull() &&
        UtilCfgEmpresaFis().GetUtilizaEscrituracaoDocumentoExtemporaneo(CodigoEmpresaDocumento()))
        field.SetValue(escrituracao.Value());
}

void TVorbDMLctoFisEnt::nClientDataSetVALORCONTABILChange(TnField& field) {
    PegarDMLctoFisImposto().SetTotalNF(field.AsFloat());
}

// A duplicate only warns here; storing it is decided when the document is stored.
void TVorbDMLctoFisEnt::nClientDataSetVALORCONTABILDefIntExit(TnField&) {
    VerificarDuplicacaoNF(false);
}

// ---- IPI: the document's ICMS total split into base, tax, exempt and other ----

double TVorbDMLctoFisEnt::TotalIPIRestante(double jaDistribuido) {
    return Nutil::RoundValor(PegarDMLctoFisImposto().TotalValorContabilICMS() - jaDistribuido, 2);
}

namespace {
struct ConfigIPI {
    QString regra;
    int destino = 0;
};
ConfigIPI configIPI(TVorbDMLctoFisEnt& livro, TVorbDMLctoFisImposto& grade) {
    const int cfop = grade.CFOPcomIPI();
    TVorbDMDigitacaoCFOP& cfg = livro.GetDigitacaoCFOP();
    const int empresa = livro.CodigoEmpresaDocumento();
    const int estab = livro.CodigoEstabDocumento();
    return {cfg.AsString(empresa, estab, cfop, QStringLiteral("CfgRegraBaseIPI")),
            cfg.AsInteger(empresa, estab, cfop, QStringLiteral("CfgDestinoDifIPI"))};
}
double valor(const TnClientDataSet& cds, const char* campo) {
    return Nutil::RoundValor(cds.FieldByName(QLatin1String(campo)).AsFloat(), 2);
}
}  // namespace

void TVorbDMLctoFisEnt::nClientDataSetBASECALCULOIPIDefIntEnter(TnField& field) {
    if (!IsCalcular() || !field.IsNull()) return;
    TVorbDMLctoFisImposto& grade = PegarDMLctoFisImposto();
    const ConfigIPI cfg = configIPI(*this, grade);
    if (!cfg.regra.isEmpty())
        field.SetAsFloat(std::max(0.0, Nutil::RoundValor(grade.ExecutarFormula(cfg.regra), 2)));
    else if (valor(nClientDataSet(), "VALORCONTABIL") > 0)
        field.SetAsFloat(std::max(0.0, Nutil::RoundValor(grade.TotalValorContabilIPI(), 2)));
    SelecionarConteudo(field.FieldName());
}

// A rule "0" (no IPI base) routes the whole value to the configured destination.
void TVorbDMLctoFisEnt::nClientDataSetBASECALCULOIPIDefIntExit(TnField& field) {
    if (field.IsNull()) return;
    const ConfigIPI cfg = configIPI(*this, PegarDMLctoFisImposto());
    if (cfg.regra != QLatin1String("0") || (cfg.destino != 1 && cfg.destino != 2)) return;
    TnClientDataSet& cds = nClientDataSet();
    const char* zerado = cfg.destino == 1 ? "OUTRASIPI" : "ISENTASIPI";
    for (const char* campo : {"VALORIPI", zerado})
        if (TnField& f = cds.FieldByName(QLatin1String(campo)); f.IsNull()) f.SetAsFloat(0);
    EdFocusedField(cfg.destino == 1 ? QStringLiteral("ISENTASIPI") : QStringLiteral("OUTRASIPI"));
}

void TVorbDMLctoFisEnt::nClientDataSetVALORIPIDefIntEnter(TnField& field) {
    if (!IsCalcular() || !field.IsNull()) return;
    field.SetAsFloat(OptanteIPI() ? std::max(0.0, TotalIPIRestante(valor(nClientDataSet(), "BASECALCULOIPI")))
                                  : 0);
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisEnt::nClientDataSetISENTASIPIDefIntEnter(TnField& field) {
    if (!IsCalcular() || !field.IsNull()) return;
    TnClientDataSet& cds = nClientDataSet();
    const double resto = TotalIPIRestante(valor(cds, "BASECALCULOIPI") + valor(cds, "VALORIPI"));
    const ConfigIPI cfg = configIPI(*this, PegarDMLctoFisImposto());
    TnField& outras = cds.FieldByName(u"OUTRASIPI");
    if (resto <= 0) {
        field.SetAsFloat(0);
        EdFocusedField(outras.FieldName());
    } else if (cfg.destino == 1) {
        outras.SetAsFloat(0);
        field.SetAsFloat(resto);
        if (cfg.regra != QLatin1String("0")) EdFocusedField(outras.FieldName());
    } else if (cfg.destino == 2) {
        field.SetAsFloat(0);
        outras.SetAsFloat(resto);
        EdFocusedField(outras.FieldName());
    } else {
        field.SetAsFloat(resto);
        SelecionarConteudo(field.FieldName());
    }
}

void TVorbDMLctoFisEnt::nClientDataSetOUTRASIPIDefIntEnter(TnField& field) {
    if (!IsCalcular() || !field.IsNull()) return;
    const TnClientDataSet& cds = nClientDataSet();
    const double resto =
        TotalIPIRestante(valor(cds, "BASECALCULOIPI") + valor(cds, "VALORIPI") + valor(cds, "ISENTASIPI"));
    if (resto <= 0) {
        field.SetAsFloat(0);
        SelecionarProximoControl(field.FieldName());
    } else if (configIPI(*this, PegarDMLctoFisImposto()).destino != 1) {
        field.SetAsFloat(resto);
        SelecionarConteudo(field.FieldName());
    }
}

// ---- Funrural ----

void TVorbDMLctoFisEnt::nClientDataSetBASECALCULOFUNRURALDefIntEnter(TnField& field) {
    if (!IsCalcular() || !field.IsNull()) return;
    field.SetValue(nClientDataSet().FieldByName(u"VALORCONTABIL").Value());
    SelecionarConteudo(field.FieldName());
}

// A zero base skips rate and value (the screen does not call this when leaving backwards).
void TVorbDMLctoFisEnt::nClientDataSetBASECALCULOFUNRURALDefIntExit(TnField& field) {
    if (!IsCalcular() || field.IsNull() || field.AsFloat() != 0) return;
    TnClientDataSet& cds = nClientDataSet();
    cds.FieldByName(u"ALIQFUNRURAL").SetAsFloat(0);
    cds.FieldByName(u"VALORFUNRURAL").SetAsFloat(0);
    SelecionarProximoControl(QStringLiteral("VALORFUNRURAL"));
}

void TVorbDMLctoFisEnt::nClientDataSetBASECALCULOFUNRURALChange(TnField& field) {
    TnClientDataSet& cds = field.DataSet();
    if (TnField& valorFunrural = cds.FieldByName(u"VALORFUNRURAL"); !valorFunrural.IsNull())
        Vorbsfuncoes_u::CalcularValorImposto(cds.FieldByName(u"BASECALCULOFUNRURAL"),
                                             cds.FieldByName(u"ALIQFUNRURAL"), valorFunrural);
}

void TVorbDMLctoFisEnt::nClientDataSetALIQFUNRURALChange(TnField& field) {
    nClientDataSetBASECALCULOFUNRURALChange(field);
}

void TVorbDMLctoFisEnt::nClientDataSetVALORFUNRURALDefIntEnter(TnField& field) {
    if (!IsCalcular() || !field.IsNull()) return;
    TnClientDataSet& cds = field.DataSet();
    Vorbsfuncoes_u::CalcularValorImposto(cds.FieldByName(u"BASECALCULOFUNRURAL"),
                                         cds.FieldByName(u"ALIQFUNRURAL"), field);
    SelecionarConteudo(field.FieldName());
}

// ---- Supplier, model and history ----

QString TVorbDMLctoFisEnt::PegarInscrFedEstab() {
    const TnClientDataSet& cds = nClientDataSet();
    const QVariant empresa = cds.FieldByName(u"CODIGOEMPRESA").Value();
    const QVariant estab = cds.FieldByName(u"CODIGOESTAB").Value();
    const QString chave = empresa.toString() + QLatin1Char(';') + estab.toString();
    if (chave != FChaveInscrFedEstab) {
        FInscrFedEstab =
            TnDMSQLDataSet::PegarValorCampo(
                QStringLiteral("ESTAB"), QStringLiteral("INSCRFEDERAL"),
                Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="), empresa) +
                    QStringLiteral(" and ") +
                    Nutil::ValorParaSQL(QStringLiteral("CODIGOESTAB"), QStringLiteral("="), estab))
                .toString();
        FChaveInscrFedEstab = chave;
    }
    return FInscrFedEstab;
}

// A new document from the establishment's own CNPJ is an own issue.
void TVorbDMLctoFisEnt::nClientDataSetCODIGOPESSOAChange(TnField& field) {
    if (field.IsNull()) return;
    PegarDMLctoFisImposto().SetCodigoPessoa(field.AsFloat());
    TnClientDataSet& cds = field.DataSet();
    if (cds.State() != dsInsert) return;
    const QString fornecedor =
        EdFindValueDataSetLookup(QStringLiteral("CODIGOPESSOA"), QStringLiteral("INSCRFEDERAL")).toString();
    cds.FieldByName(u"EMITENTENF")
        .SetAsString(fornecedor != PegarInscrFedEstab() ? QStringLiteral("T") : QStringLiteral("P"));
}

void TVorbDMLctoFisEnt::nClientDataSetCDMODELODefIntEnter(TnField& field) {
    if (IsSugerir() && field.IsNull() && !FCDModeloSPED.isEmpty()) {
        field.SetAsString(FCDModeloSPED);
        SelecionarConteudo(field.FieldName());
    }
}

void TVorbDMLctoFisEnt::nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter(TnField& field) {
    if (IsSugerir() && field.IsNull() && FCodigoTipoDctoSintegra != 0) {
        field.SetAsInteger(FCodigoTipoDctoSintegra);
        SelecionarConteudo(field.FieldName());
    }
}

void TVorbDMLctoFisEnt::nClientDataSetCODIGOHISTFISDefIntEnter(TnField& field) {
    if (IsSugerir() && field.IsNull() && FCodigoHist != 0) {
        field.SetAsInteger(FCodigoHist);
        SelecionarConteudo(field.FieldName());
    }
}

namespace {
// A model that carries no access key drops the keys typed for another model.
void limparChavesDoModelo(TnClientDataSet& cds, bool semChaveAcesso, bool semChaveNFSe, bool editando) {
    if (cds.FieldByName(u"CHAVENFEENT").AsString().isEmpty()) return;
    if (semChaveAcesso && editando) {
        cds.FieldByName(u"CHAVENFEENT").Clear();
        cds.FieldByName(u"CHAVENFEENTREF").Clear();
    }
    if (semChaveNFSe && editando) cds.FieldByName(u"CHAVENFSEENT").Clear();
}
bool editando(const TnClientDataSet& cds) {
    return cds.State() == dsEdit || cds.State() == dsInsert;
}
}  // namespace

void TVorbDMLctoFisEnt::nClientDataSetCODIGOHISTFISSetText(TnField& field, const QString& texto) {
    field.SetAsString(texto);
}

// A history chosen anew replaces the complement with its description, unless the user keeps
// the complement typed.
void TVorbDMLctoFisEnt::nClientDataSetCODIGOHISTFISDefIntExit(TnField& field) {
    TnClientDataSet& cds = field.DataSet();
    if (!editando(cds) || ManutencaoTela() || field.AsString().isEmpty()) return;
    const TnField& chave = cds.FieldByName(u"CHAVELCTOFISENT");
    if (!field.Changed() && !chave.Changed() && cds.State() == dsEdit) return;
    TnField& complemento = cds.FieldByName(u"COMPLHIST");
    if (!complemento.AsString().isEmpty() &&
        Ndialogs::nMessageDlg(
            QStringLiteral("Deseja atualizar o '") + complemento.DisplayLabel() + QStringLiteral("' ?"),
            TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) != 0)
        return;
    complemento.SetAsString(
        EdFindValueDataSetLookup(QStringLiteral("CODIGOHISTFIS"), QStringLiteral("DESCRHISTFIS")).toString());
}

void TVorbDMLctoFisEnt::nClientDataSetSIGLAESTADOORIGEMDefIntChange(TnField& field) {
    ChecarConfigurarCampo(field.FieldName());
}

void TVorbDMLctoFisEnt::nClientDataSetSIGLAESTADODESTINODefIntChange(TnField& field) {
    ChecarConfigurarCampo(field.FieldName());
}

void TVorbDMLctoFisEnt::nClientDataSetCDMODELOChange(TnField& field) {
    TnClientDataSet& cds = field.DataSet();
    if (!ManutencaoTela()) {
        const QString modelo = field.AsString();
        const bool nfse = modelo == QLatin1String("99");
        limparChavesDoModelo(
            cds, EhOperanteSPED() && !contem({"55", "57", "59", "62", "65", "66", "67", "99", ""}, modelo),
            !nfse, editando(cds));
    }
    ChecarConfigurarCampo(QStringLiteral("DATALCTOFIS"));
}

void TVorbDMLctoFisEnt::nClientDataSetCODIGOTIPODCTOSINTEGRAChange(TnField& field) {
    ChecarConfigurarCampo(field.FieldName());
    if (ManutencaoTela()) return;
    TnClientDataSet& cds = field.DataSet();
    const QString tipo = field.IsNull() ? QString() : field.AsString();
    limparChavesDoModelo(cds, !EhOperanteSPED() && !contem({"55", "57", "66", "67", "99", ""}, tipo),
                         tipo != QLatin1String("99"), editando(cds));
}

QString TVorbDMLctoFisEnt::PegarModeloDocumento() {
    const TnClientDataSet& cds = nClientDataSet();
    if (EhOperanteSPED()) return cds.FieldByName(u"CDMODELO").AsString();
    const TnField& tipo = cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA");
    return tipo.IsNull() ? QString() : QString::number(tipo.AsInteger());
}

// ---- Access keys ----

bool TVorbDMLctoFisEnt::PodeSugerirChaveAcesso(const QString& modelo) {
    return contem({"55", "57", "67", "75", "76"}, modelo) &&
           nClientDataSet().FieldByName(u"CHAVENFEENT").IsNull() && editando(nClientDataSet());
}

namespace {
// The issuer of the document: the supplier for a third-party note, the establishment itself
// otherwise.
DadosChaveAcesso dadosChave(TVorbDMLctoFisEnt& livro) {
    const TnClientDataSet& cds = livro.nClientDataSet();
    DadosChaveAcesso dados;
    if (cds.FieldByName(u"EMITENTENF").AsString() == QLatin1String("T")) {
        const QVariantList pessoa = livro
                                        .EdFindValueDataSetLookup(QStringLiteral("CODIGOPESSOA"),
                                                                  QStringLiteral("INSCRFEDERAL;SIGLAESTADO"))
                                        .toList();
        if (pessoa.size() == 2) {
            dados.cnpj = pessoa[0].toString();
            dados.uf = pessoa[1].toString();
        }
    } else {
        dados.cnpj = livro.PegarInscrFedEstab();
        dados.uf = TnDMSQLDataSet::PegarValorCampo(
                       QStringLiteral("ESTAB"), QStringLiteral("SIGLAESTADO"),
                       Nutil::ValorParaSQL(QStringLiteral("CODIGOEMPRESA"), QStringLiteral("="),
                                           cds.FieldByName(u"CODIGOEMPRESA").Value()) +
                           QStringLiteral(" and ") +
                           Nutil::ValorParaSQL(QStringLiteral("CODIGOESTAB"), QStringLiteral("="),
                                               cds.FieldByName(u"CODIGOESTAB").Value()))
                       .toString();
    }
    dados.emissao = cds.FieldByName(u"DATAEMISSAO").AsDate();
    dados.modelo = livro.PegarModeloDocumento();
    dados.serie = cds.FieldByName(u"SERIENF").AsString();
    dados.numero = cds.FieldByName(u"NUMERONF").AsLargeInt();
    return dados;
}
}  // namespace

QString TVorbDMLctoFisEnt::GerarChaveAcessoDocumento() {
    return dadosChave(*this).prefixo();
}

bool TVorbDMLctoFisEnt::ChaveAcessoPertenceDocumento() {
    return ChaveAcessoPertence(nClientDataSet().FieldByName(u"CHAVENFEENT").AsString().trimmed(),
                               dadosChave(*this));
}

void TVorbDMLctoFisEnt::nClientDataSetCHAVENFEENTDefIntEnter(TnField& field) {
    if (!PodeSugerirChaveAcesso(PegarModeloDocumento())) return;
    if (const QString chave = GerarChaveAcessoDocumento(); !chave.isEmpty()) field.SetAsString(chave);
}

void TVorbDMLctoFisEnt::nClientDataSetCHAVENFEENTDefIntExit(TnField&) {
    ValidarChaveAcesso(false);
}

bool TVorbDMLctoFisEnt::ValidarChaveAcesso(bool gerarErro) {
    if (ManutencaoTela()) return true;
    TnClientDataSet& cds = nClientDataSet();
    TnField& campo = cds.FieldByName(u"CHAVENFEENT");
    const QString chave = campo.AsString().trimmed();
    if (chave.isEmpty()) {
        if (editando(cds) && !campo.IsNull()) campo.Clear();
        return true;
    }
    QString mensagem;
    if (!ValidarChaveNFe(chave))
        mensagem = chaveInvalida();
    else if (!ChaveAcessoPertenceDocumento())
        mensagem = QStringLiteral("Chave válida, porém não pertence a este lançamento!");
    else
        return true;
    if (!gerarErro) {
        avisar(mensagem);
        return false;
    }
    if (!Ndmdireitousuario_u::nDMDireitoUsuario().TemDireito(QStringLiteral("DireitoLctoSemChaveAcesso")))
        throw EnField(
            campo.FieldName(),
            mensagem + QStringLiteral(
                           " Usuário sem permissão para gravar lançamentos com chave de acesso inválida"));
    return false;
}

void TVorbDMLctoFisEnt::nClientDataSetCHAVENFEENTREFDefIntExit(TnField& field) {
    const QString chave = field.AsString().trimmed();
    if (!chave.isEmpty()) {
        if (!ValidarChaveNFe(chave)) avisar(chaveInvalida());
    } else if (!ManutencaoTela() && editando(field.DataSet()) && !field.IsNull()) {
        field.Clear();
    }
}

// NFS-e keys have 50 characters; model 59 (CF-e SAT) keeps its own.
void TVorbDMLctoFisEnt::nClientDatasetCHAVENFSEENTDefIntExit(TnField& field) {
    const QString chave = field.AsString().trimmed();
    if (!chave.isEmpty()) {
        if (chave.size() != 50 && nClientDataSet().FieldByName(u"CDMODELO").AsString() != QLatin1String("59"))
            avisar(chaveInvalida());
    } else if (editando(field.DataSet()) && !field.IsNull()) {
        field.Clear();
    }
}
