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

using namespace Qt::StringLiterals;

namespace {

using Ndialogs::TipoDialogo;

void avisar(const QString& texto) {
    Ndialogs::nMessageDlg(texto, TipoDialogo::Aviso, {Ndialogs::BotaoOk});
}

QString chaveInvalida() {
    return u"Chave inválida!"_s;
}

bool contem(std::initializer_list<const char*> lista, const QString& valor) {
    for (const char* item : lista)
        if (valor.compare(QLatin1String(item), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

void TVorbDMLctoFisEnt::RegistrarHandlersDigitacao() {
    RegistrarHandlersLivro();
    using M = TVorbDMLctoFisEnt;
    RegistrarHandler(u"nClientDataSetNUMERONFSetText"_s, &M::nClientDataSetNUMERONFSetText);
    RegistrarHandler(u"nClientDataSetCHAVELCTOFISENTSetText"_s, &M::nClientDataSetCHAVELCTOFISENTSetText);
    const std::pair<const char*, void (M::*)(TnField&)> campos[] = {
        {"nClientDataSetDATALCTOFISDefIntEnter", &M::nClientDataSetDATALCTOFISDefIntEnter},
        {"nClientDataSetDATALCTOFISDefIntExit", &M::nClientDataSetDATALCTOFISDefIntExit},
        {"nClientDataSetCDMODELODefIntChange", &M::nClientDataSetCDMODELODefIntChange},
        {"nClientDatasetDATAENTRADADefIntEnter", &M::nClientDatasetDATAENTRADADefIntEnter},
        {"nClientDataSetVALORCONTABILChange", &M::nClientDataSetVALORCONTABILChange},
        {"nClientDataSetVALORCONTABILDefIntExit", &M::nClientDataSetVALORCONTABILDefIntExit},
        {"nClientDataSetSIGLAESTADOORIGEMDefIntChange", &M::nClientDataSetSIGLAESTADOORIGEMDefIntChange},
        {"nClientDataSetSIGLAESTADODESTINODefIntChange", &M::nClientDataSetSIGLAESTADODESTINODefIntChange},
        {"nClientDataSetVALORIPIDefIntEnter", &M::nClientDataSetVALORIPIDefIntEnter},
        {"nClientDataSetBASECALCULOFUNRURALDefIntEnter", &M::nClientDataSetBASECALCULOFUNRURALDefIntEnter},
        {"nClientDataSetBASECALCULOFUNRURALDefIntExit", &M::nClientDataSetBASECALCULOFUNRURALDefIntExit},
        {"nClientDataSetBASECALCULOFUNRURALChange", &M::nClientDataSetBASECALCULOFUNRURALChange},
        {"nClientDataSetALIQFUNRURALChange", &M::nClientDataSetALIQFUNRURALChange},
        {"nClientDataSetVALORFUNRURALDefIntEnter", &M::nClientDataSetVALORFUNRURALDefIntEnter},
        {"nClientDataSetCODIGOPESSOAChange", &M::nClientDataSetCODIGOPESSOAChange},
        {"nClientDataSetCDMODELOChange", &M::nClientDataSetCDMODELOChange},
        {"nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter",
         &M::nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter},
        {"nClientDataSetCODIGOTIPODCTOSINTEGRAChange", &M::nClientDataSetCODIGOTIPODCTOSINTEGRAChange},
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
        Ndialogs::nShowMessage(u"Não é permitido incluir o Número do Lançamento manualmente!"_s);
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
    const QString campos = u"CODIGOEMPRESA;CHAVELCTOFISENT"_s;
    bool achou = cds.Locate(campos, procurado);
    if (!achou && SobDemanda()) {
        FetchRegistros(Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa) +
                       u" and CHAVELCTOFISENT = "_s + Nutil::ValorParaSQL(procurado.at(1)) +
                       u" and DATALCTOFIS Between "_s + Nutil::ValorParaSQL(GetDataInicialSelecao()) +
                       u" and "_s + Nutil::ValorParaSQL(GetDataFinalSelecao()));
        achou = cds.Locate(campos, procurado);
    }
    if (!achou)
        Ndialogs::nMessageDlg(u"Este lançamento encontra-se fora do período selecionado ou não existe!"_s,
                              TipoDialogo::Informacao, {Ndialogs::BotaoOk});
}

void TVorbDMLctoFisEnt::nClientDataSetDATALCTOFISDefIntExit(TnField& field) {
    if (!IsCalcular() || !VerificaSelecaoManual().isEmpty() || field.IsNull()) return;
    Vorbsfuncoes_u::VerificarPeriodoSelecionado(field.AsDate());
    ChecarConfigurarCampo(u"DATALCTOFIS"_s);
}

void TVorbDMLctoFisEnt::nClientDataSetCDMODELODefIntChange(TnField&) {
    ChecarConfigurarCampo(u"CDMODELO"_s);
}

void TVorbDMLctoFisEnt::nClientDataSetNUMERONFSetText(TnField& field, const QString& texto) {
    const QString numero = QString(texto).remove(u'.');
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

// ---- IPI: the tax of an IPI-optant establishment ----

void TVorbDMLctoFisEnt::nClientDataSetVALORIPIDefIntEnter(TnField& field) {
    if (!IsCalcular() || !field.IsNull()) return;
    const double base = Nutil::RoundValor(nClientDataSet().FieldByName(u"BASECALCULOIPI").AsFloat(), 2);
    field.SetAsFloat(OptanteIPI() ? std::max(0.0, TotalIPIRestante(base)) : 0);
    SelecionarConteudo(field.FieldName());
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
    SelecionarProximoControl(u"VALORFUNRURAL"_s);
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
    const QString chave = empresa.toString() + u';' + estab.toString();
    if (chave != FChaveInscrFedEstab) {
        FInscrFedEstab = TnDMSQLDataSet::PegarValorCampo(
                             u"ESTAB"_s, u"INSCRFEDERAL"_s,
                             Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, empresa) + u" and "_s +
                                 Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, estab))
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
    const QString fornecedor = EdFindValueDataSetLookup(u"CODIGOPESSOA"_s, u"INSCRFEDERAL"_s).toString();
    cds.FieldByName(u"EMITENTENF").SetAsString(fornecedor != PegarInscrFedEstab() ? u"T"_s : u"P"_s);
}

void TVorbDMLctoFisEnt::nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter(TnField& field) {
    SugerirTipoDctoSintegra(field);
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
        const bool nfse = modelo == u"99"_s;
        limparChavesDoModelo(
            cds, EhOperanteSPED() && !contem({"55", "57", "59", "62", "65", "66", "67", "99", ""}, modelo),
            !nfse, editando(cds));
    }
    ChecarConfigurarCampo(u"DATALCTOFIS"_s);
}

void TVorbDMLctoFisEnt::nClientDataSetCODIGOTIPODCTOSINTEGRAChange(TnField& field) {
    ChecarConfigurarCampo(field.FieldName());
    if (ManutencaoTela()) return;
    TnClientDataSet& cds = field.DataSet();
    const QString tipo = field.IsNull() ? QString() : field.AsString();
    limparChavesDoModelo(cds, !EhOperanteSPED() && !contem({"55", "57", "66", "67", "99", ""}, tipo),
                         tipo != u"99"_s, editando(cds));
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
    if (cds.FieldByName(u"EMITENTENF").AsString() == u"T"_s) {
        const QVariantList pessoa =
            livro.EdFindValueDataSetLookup(u"CODIGOPESSOA"_s, u"INSCRFEDERAL;SIGLAESTADO"_s).toList();
        if (pessoa.size() == 2) {
            dados.cnpj = pessoa[0].toString();
            dados.uf = pessoa[1].toString();
        }
    } else {
        dados.cnpj = livro.PegarInscrFedEstab();
        dados.uf =
            TnDMSQLDataSet::PegarValorCampo(
                u"ESTAB"_s, u"SIGLAESTADO"_s,
                Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
                    u" and "_s +
                    Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, cds.FieldByName(u"CODIGOESTAB").Value()))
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
        mensagem = u"Chave válida, porém não pertence a este lançamento!"_s;
    else
        return true;
    if (!gerarErro) {
        avisar(mensagem);
        return false;
    }
    if (!Ndmdireitousuario_u::nDMDireitoUsuario().TemDireito(u"DireitoLctoSemChaveAcesso"_s))
        throw EnField(
            campo.FieldName(),
            mensagem + u" Usuário sem permissão para gravar lançamentos com chave de acesso inválida"_s);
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
        if (chave.size() != 50 && nClientDataSet().FieldByName(u"CDMODELO").AsString() != u"59"_s)
            avisar(chaveInvalida());
    } else if (editando(field.DataSet()) && !field.IsNull()) {
        field.Clear();
    }
}
