// What the entry and exit books suggest and derive alike while a document is typed: the IPI
// values split from the lines' ICMS total, and the history, model and SINTEGRA type their CFOPs
// suggest.

#include <algorithm>

#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/entry/VorbDMLctoFisLivro.h"
#include "framework/app/Ndialogs.h"
#include "framework/core/Rounding.h"
#include "framework/fiscal/DigitacaoCFOP.h"

using namespace Qt::StringLiterals;

namespace {

struct ConfigIPI {
    QString regra;
    int destino = 0;
};

ConfigIPI configIPI(TVorbDMLctoFisLivro& livro, TVorbDMLctoFisImposto& grade) {
    const int cfop = grade.CFOPcomIPI();
    TVorbDMDigitacaoCFOP& cfg = livro.GetDigitacaoCFOP();
    const int empresa = livro.CodigoEmpresaDocumento();
    const int estab = livro.CodigoEstabDocumento();
    return {cfg.AsString(empresa, estab, cfop, u"CfgRegraBaseIPI"_s),
            cfg.AsInteger(empresa, estab, cfop, u"CfgDestinoDifIPI"_s)};
}

double valor(const TnClientDataSet& cds, const char* campo) {
    return Nutil::RoundValor(cds.FieldByName(QLatin1String(campo)).AsFloat(), 2);
}

bool editando(const TnClientDataSet& cds) {
    return cds.State() == dsEdit || cds.State() == dsInsert;
}

}  // namespace

void TVorbDMLctoFisLivro::RegistrarHandlersLivro() {
    using M = TVorbDMLctoFisLivro;
    RegistrarHandler(u"nClientDataSetCODIGOHISTFISSetText"_s, &M::nClientDataSetCODIGOHISTFISSetText);
    const std::pair<const char*, void (M::*)(TnField&)> campos[] = {
        {"nClientDataSetBASECALCULOIPIDefIntEnter", &M::nClientDataSetBASECALCULOIPIDefIntEnter},
        {"nClientDataSetBASECALCULOIPIDefIntExit", &M::nClientDataSetBASECALCULOIPIDefIntExit},
        {"nClientDataSetISENTASIPIDefIntEnter", &M::nClientDataSetISENTASIPIDefIntEnter},
        {"nClientDataSetOUTRASIPIDefIntEnter", &M::nClientDataSetOUTRASIPIDefIntEnter},
        {"nClientDataSetCODIGOHISTFISDefIntEnter", &M::nClientDataSetCODIGOHISTFISDefIntEnter},
        {"nClientDataSetCODIGOHISTFISDefIntExit", &M::nClientDataSetCODIGOHISTFISDefIntExit},
        {"nClientDataSetCDMODELODefIntEnter", &M::nClientDataSetCDMODELODefIntEnter},
        {"nClientDataSetCOMPLHISTDefIntEnter", &M::nClientDataSetCOMPLHISTDefIntEnter},
    };
    for (const auto& [nome, metodo] : campos) RegistrarHandler(QLatin1String(nome), metodo);
}

void TVorbDMLctoFisLivro::SetSugestoesCFOP(int codigoHist, int codigoTipoDctoSintegra,
                                           const QString& cdModeloSPED) {
    FCodigoHist = codigoHist;
    FCodigoTipoDctoSintegra = codigoTipoDctoSintegra;
    FCDModeloSPED = cdModeloSPED;
}

void TVorbDMLctoFisLivro::GuardarSugestoesCFOP(TVorbDMLctoFisImposto& linha) {
    SetSugestoesCFOP(linha.CarregarCfgCFOPInteger(u"CfgCodigoHistFis"_s),
                     linha.CarregarCfgCFOPInteger(u"CfgCodigoTipoDctoSintegra"_s),
                     linha.CarregarCfgCFOPString(u"CfgCDMODELO"_s));
}

// ---- IPI: the document's ICMS total split into base, tax, exempt and other ----

double TVorbDMLctoFisLivro::TotalIPIRestante(double jaDistribuido) {
    return Nutil::RoundValor(PegarDMLctoFisImposto().TotalValorContabilICMS() - jaDistribuido, 2);
}

void TVorbDMLctoFisLivro::nClientDataSetBASECALCULOIPIDefIntEnter(TnField& field) {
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
void TVorbDMLctoFisLivro::nClientDataSetBASECALCULOIPIDefIntExit(TnField& field) {
    if (field.IsNull()) return;
    const ConfigIPI cfg = configIPI(*this, PegarDMLctoFisImposto());
    if (cfg.regra != u"0"_s || (cfg.destino != 1 && cfg.destino != 2)) return;
    TnClientDataSet& cds = nClientDataSet();
    const char* zerado = cfg.destino == 1 ? "OUTRASIPI" : "ISENTASIPI";
    for (const char* campo : {"VALORIPI", zerado})
        if (TnField& f = cds.FieldByName(QLatin1String(campo)); f.IsNull()) f.SetAsFloat(0);
    EdFocusedField(cfg.destino == 1 ? u"ISENTASIPI"_s : u"OUTRASIPI"_s);
}

void TVorbDMLctoFisLivro::nClientDataSetISENTASIPIDefIntEnter(TnField& field) {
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
        if (cfg.regra != u"0"_s) EdFocusedField(outras.FieldName());
    } else if (cfg.destino == 2) {
        field.SetAsFloat(0);
        outras.SetAsFloat(resto);
        EdFocusedField(outras.FieldName());
    } else {
        field.SetAsFloat(resto);
        SelecionarConteudo(field.FieldName());
    }
}

void TVorbDMLctoFisLivro::nClientDataSetOUTRASIPIDefIntEnter(TnField& field) {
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

// ---- What the CFOP suggests, and the history's complement ----

void TVorbDMLctoFisLivro::nClientDataSetCDMODELODefIntEnter(TnField& field) {
    if (IsSugerir() && field.IsNull() && !FCDModeloSPED.isEmpty()) {
        field.SetAsString(FCDModeloSPED);
        SelecionarConteudo(field.FieldName());
    }
}

void TVorbDMLctoFisLivro::SugerirTipoDctoSintegra(TnField& field) {
    if (IsSugerir() && field.IsNull() && FCodigoTipoDctoSintegra != 0) {
        field.SetAsInteger(FCodigoTipoDctoSintegra);
        SelecionarConteudo(field.FieldName());
    }
}

void TVorbDMLctoFisLivro::nClientDataSetCODIGOHISTFISDefIntEnter(TnField& field) {
    if (IsSugerir() && field.IsNull() && FCodigoHist != 0) {
        field.SetAsInteger(FCodigoHist);
        SelecionarConteudo(field.FieldName());
    }
}

void TVorbDMLctoFisLivro::nClientDataSetCODIGOHISTFISSetText(TnField& field, const QString& texto) {
    field.SetAsString(texto);
}

void TVorbDMLctoFisLivro::nClientDataSetCODIGOHISTFISDefIntExit(TnField& field) {
    TnClientDataSet& cds = field.DataSet();
    if (!editando(cds) || ManutencaoTela() || field.AsString().isEmpty()) return;
    const TnField& chave = cds.FieldByName(GetFieldNameChaveLctoFis());
    if (!field.Changed() && !chave.Changed() && cds.State() == dsEdit) return;
    TnField& complemento = cds.FieldByName(u"COMPLHIST");
    if (!complemento.AsString().isEmpty() &&
        Ndialogs::nMessageDlg(u"Deseja atualizar o '"_s + complemento.DisplayLabel() + u"' ?"_s,
                              Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) != 0)
        return;
    complemento.SetAsString(EdFindValueDataSetLookup(u"CODIGOHISTFIS"_s, u"DESCRHISTFIS"_s).toString());
}

void TVorbDMLctoFisLivro::nClientDataSetCOMPLHISTDefIntEnter(TnField& field) {
    PosicionarCursorNoFim(field.FieldName());
}
