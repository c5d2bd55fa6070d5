// While an exit document is typed: the next document number and the end of a range, the
// customer's ICMS contributor flag, the municipalities of origin and destination, the keys a
// change of model clears, and the checks of the access keys.

#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/app/DireitoUsuario.h"
#include "framework/app/Ndialogs.h"
#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"
#include "framework/data/Selecao.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/FuncoesLctoFis.h"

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

bool editando(const TnClientDataSet& cds) {
    return cds.State() == dsEdit || cds.State() == dsInsert;
}

QString condicaoEstab(const TnClientDataSet& cds) {
    return Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
           u" and "_s +
           Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, cds.FieldByName(u"CODIGOESTAB").Value());
}

// The digits of a text as a number; 0 without digits.
double numeroDosDigitos(const QString& texto) {
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit()) digitos += c;
    return digitos.isEmpty() ? 0 : digitos.toDouble();
}

// A municipality typed as its code, or as (the beginning of) its name within the state of
// `estado`; an empty text clears the field.
void municipioSetText(TnField& field, const QString& texto, const TnField& estado) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        field.Clear();
        return;
    }
    bool numero = false;
    const int codigo = t.toInt(&numero);
    if (numero) {
        field.SetAsInteger(codigo);
        return;
    }
    const QVariant achado = TnDMSQLDataSet::PegarValorCampo(
        u"MUNICIPIO"_s, u"MIN(CODIGOMUNIC)"_s,
        Nutil::ValorParaSQL(u"SIGLAESTADO"_s, u"="_s, estado.Value()) + u" and upper(NOMEMUNIC) like "_s +
            Nutil::ValorParaSQL(t.toUpper() + u'%'));
    if (achado.isNull())
        throw EnField(field.FieldName(),
                      u"Município \"%1\" não encontrado no estado %2."_s.arg(t, estado.AsString()));
    field.SetAsInteger(achado.toInt());
}
}  // namespace

void TVorbDMLctoFisSai::RegistrarHandlersDigitacao() {
    RegistrarHandlersLivro();
    using M = TVorbDMLctoFisSai;
    const std::pair<const char*, void (M::*)(TnField&, const QString&)> textos[] = {
        {"nClientDataSetCHAVELCTOFISSAISetText", &M::nClientDataSetCHAVELCTOFISSAISetText},
        {"nClientDataSetNUMERONFSetText", &M::nClientDataSetNUMERONFSetText},
        {"nClientDataSetCODIGOMUNICORIGEMSetText", &M::nClientDataSetCODIGOMUNICORIGEMSetText},
        {"nClientDataSetCODIGOMUNICDESTINOSetText", &M::nClientDataSetCODIGOMUNICDESTINOSetText},
    };
    for (const auto& [nome, metodo] : textos) RegistrarHandler(QLatin1String(nome), metodo);
    const std::pair<const char*, void (M::*)(TnField&)> campos[] = {
        {"nClientDataSetNUMERONFDefIntEnter", &M::nClientDataSetNUMERONFDefIntEnter},
        {"nClientDataSetNUMERONFDefIntExit", &M::nClientDataSetNUMERONFDefIntExit},
        {"nClientDataSetNUMERONFFINALDefIntEnter", &M::nClientDataSetNUMERONFFINALDefIntEnter},
        {"nClientDataSetDATALCTOFISDefIntEnter", &M::nClientDataSetDATALCTOFISDefIntEnter},
        {"nClientDataSetDATALCTOFISDefIntExit", &M::nClientDataSetDATALCTOFISDefIntExit},
        {"nClientDataSetVALORCONTABILChange", &M::nClientDataSetVALORCONTABILChange},
        {"nClientDataSetVALORCONTABILDefIntExit", &M::nClientDataSetVALORCONTABILDefIntExit},
        {"nClientDataSetVALORIPIDefIntEnter", &M::nClientDataSetVALORIPIDefIntEnter},
        {"nClientDataSetCODIGOPESSOAChange", &M::nClientDataSetCODIGOPESSOAChange},
        {"nClientDataSetCODIGOPESSOADefIntExit", &M::nClientDataSetCODIGOPESSOADefIntExit},
        {"nClientDataSetCONTRIBUINTEDefIntEnter", &M::nClientDataSetCONTRIBUINTEDefIntEnter},
        {"nClientDataSetCDMODELOChange", &M::nClientDataSetCDMODELOChange},
        {"nClientDataSetCDMODELODefIntChange", &M::nClientDataSetCDMODELODefIntChange},
        {"nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter",
         &M::nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter},
        {"nClientDataSetCODIGOTIPODCTOSINTEGRAChange", &M::nClientDataSetCODIGOTIPODCTOSINTEGRAChange},
        {"nClientDataSetSIGLAESTADOORIGEMDefIntChange", &M::nClientDataSetSIGLAESTADOORIGEMDefIntChange},
        {"nClientDataSetSIGLAESTADODESTINODefIntChange", &M::nClientDataSetSIGLAESTADODESTINODefIntChange},
        {"nClientDataSetCHAVENFESAIDefIntEnter", &M::nClientDataSetCHAVENFESAIDefIntEnter},
        {"nClientDataSetCHAVENFESAIDefIntExit", &M::nClientDataSetCHAVENFESAIDefIntExit},
        {"nClientDataSetCHAVENFESAIREFDefIntExit", &M::nClientDataSetCHAVENFESAIREFDefIntExit},
        {"nClientDatasetCHAVENFSESAIDefIntExit", &M::nClientDatasetCHAVENFSESAIDefIntExit},
    };
    for (const auto& [nome, metodo] : campos) RegistrarHandler(QLatin1String(nome), metodo);
}

// A key typed while editing goes to that document; a new document keeps its provisional key.
void TVorbDMLctoFisSai::nClientDataSetCHAVELCTOFISSAISetText(TnField& field, const QString& texto) {
    TnClientDataSet& cds = field.DataSet();
    if (GetFormInsercao() && texto != field.AsString()) {
        Ndialogs::nShowMessage(u"Não é permitido incluir o Número do Lançamento manualmente!"_s);
        Abort();
    }
    if (!(Visual() && cds.State() == dsEdit)) {
        if (texto.trimmed().isEmpty())
            field.Clear();
        else
            field.SetAsLargeInt(texto.trimmed().toLongLong());
        return;
    }
    const QVariant empresa = cds.FieldByName(u"CODIGOEMPRESA").Value();
    cds.Cancel();
    if (!cds.Locate(u"CODIGOEMPRESA;CHAVELCTOFISSAI"_s, {empresa, texto.trimmed().toLongLong()}))
        Ndialogs::nMessageDlg(u"Este lançamento encontra-se fora do período selecionado ou não existe!"_s,
                              TipoDialogo::Informacao, {Ndialogs::BotaoOk});
}

// "." is dropped; an empty text clears; anything else not numeric is 0.
void TVorbDMLctoFisSai::nClientDataSetNUMERONFSetText(TnField& field, const QString& texto) {
    QString t = texto;
    t.remove(u'.');
    if (t.trimmed().isEmpty()) {
        field.Clear();
        return;
    }
    field.SetAsLargeInt(t.trimmed().toLongLong());
}

void TVorbDMLctoFisSai::nClientDataSetNUMERONFDefIntEnter(TnField& field) {
    if (!IsCalcular() || !field.IsNull()) return;
    field.SetValue(ProximoNumeroNF());
    FIncNumeroNF = true;
}

void TVorbDMLctoFisSai::nClientDataSetNUMERONFDefIntExit(TnField& field) {
    if (field.DataSet().State() == dsInsert && UsaAIDF()) SugerirAIDF(false);
}

void TVorbDMLctoFisSai::nClientDataSetNUMERONFFINALDefIntEnter(TnField& field) {
    if (!IsCalcular() || !field.IsNull()) return;
    field.SetAsLargeInt(field.DataSet().FieldByName(u"NUMERONF").AsLargeInt());
}

// An empty date takes the first day of the selected period.
void TVorbDMLctoFisSai::nClientDataSetDATALCTOFISDefIntEnter(TnField& field) {
    if (!IsCalcular() || !field.IsNull()) return;
    if (const TnParamSelecao* inicio = nDMSelecao().GetParams().FindParam(u"DataLctoFis_MAIORIGUAL"_s))
        field.SetValue(inicio->AsDate());
}

void TVorbDMLctoFisSai::nClientDataSetDATALCTOFISDefIntExit(TnField& field) {
    if (!IsCalcular() || !VerificaSelecaoManual().isEmpty() || field.IsNull()) return;
    Vorbsfuncoes_u::VerificarPeriodoSelecionado(field.AsDate());
    ChecarConfigurarCampo(u"DATALCTOFIS"_s);
}

void TVorbDMLctoFisSai::nClientDataSetVALORCONTABILChange(TnField& field) {
    PegarDMLctoFisImposto().SetTotalNF(field.AsFloat());
}

// A repeated document is told as soon as its value is typed.
void TVorbDMLctoFisSai::nClientDataSetVALORCONTABILDefIntExit(TnField&) {
    if (IsSugerir()) VerificarDuplicacaoNF(false);
}

// What the grid's ICMS lines leave beyond the IPI base, whatever the establishment's IPI status.
void TVorbDMLctoFisSai::nClientDataSetVALORIPIDefIntEnter(TnField& field) {
    if (!IsCalcular() || !field.IsNull()) return;
    const double resto = Nutil::RoundValor(PegarDMLctoFisImposto().TotalValorContabilICMS() -
                                               field.DataSet().FieldByName(u"BASECALCULOIPI").AsFloat(),
                                           2);
    field.SetAsFloat(resto < 0 ? 0 : resto);
}

void TVorbDMLctoFisSai::nClientDataSetCODIGOPESSOAChange(TnField& field) {
    PegarDMLctoFisImposto().SetCodigoPessoa(field.AsFloat());
}

void TVorbDMLctoFisSai::nClientDataSetCODIGOPESSOADefIntExit(TnField&) {
    ExibirDadosPessoa();
}

QString TVorbDMLctoFisSai::ExibirDadosPessoa() {
    FDadosPessoa.clear();
    const TnField& pessoa = nClientDataSet().FieldByName(u"CODIGOPESSOA");
    if (pessoa.IsNull()) return FDadosPessoa;
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select p.NOMEPESSOA, p.INSCRFEDERAL, p.SIGLAESTADO, m.NOMEMUNIC, p.PRODUTRURAL, p.INSCRESTAD, "
        "p.INSCRPROD from PESSOA p left join MUNICIPIO m on m.SIGLAESTADO = p.SIGLAESTADO and "
        "m.CODIGOMUNIC = p.CODIGOMUNIC where p.CODIGOPESSOA = :pPessoa"_s,
        {pessoa.Value()});
    if (!cursor->next()) return FDadosPessoa;
    const auto texto = [&cursor](int i) {
        return cursor->value(i).isNull() ? QString() : cursor->value(i).toString();
    };
    const QString separador = u"  |  "_s;
    const QString municipio = texto(3).isEmpty() ? u"Não Informado"_s : texto(3);
    const QString produtor = texto(4).isEmpty() ? u"0"_s : texto(4);
    FDadosPessoa = texto(0) + separador + texto(1) + separador + texto(2) + separador + municipio +
                   separador + (produtor == u"0"_s ? texto(5) : texto(6));
    return FDadosPessoa;
}

void TVorbDMLctoFisSai::nClientDataSetCONTRIBUINTEDefIntEnter(TnField&) {
    if (IsCalcular() && !nClientDataSet().FieldByName(u"CODIGOPESSOA").IsNull()) SetarContribuinte();
}

QString TVorbDMLctoFisSai::GetContribuinte() {
    const QVariant valor = TnDMSQLDataSet::PegarValorCampo(
        u"PESSOA"_s, u"CONTRIBUINTE"_s,
        u"CODIGOPESSOA = "_s + Nutil::ValorParaSQL(nClientDataSet().FieldByName(u"CODIGOPESSOA").Value()));
    return valor.isNull() ? QString() : valor.toString();
}

void TVorbDMLctoFisSai::SetarContribuinte() {
    TnField& contribuinte = nClientDataSet().FieldByName(u"CONTRIBUINTE");
    contribuinte.SetAsString(u"0"_s);
    const QVariantList registro =
        EdFindValueDataSetLookup(u"CODIGOPESSOA"_s, u"INSCRESTAD;TIPOINSCR"_s).toList();
    const QString inscricao =
        registro.size() == 2 && !registro[0].isNull() ? registro[0].toString() : QString();
    const QString tipo = registro.size() == 2 && !registro[1].isNull() ? registro[1].toString() : QString();
    const QString flag = GetContribuinte();
    if (flag == u"1"_s || flag == u"0"_s)
        contribuinte.SetAsString(flag);
    else if (tipo != u"4"_s && numeroDosDigitos(inscricao) != 0)
        contribuinte.SetAsString(u"1"_s);
}

QString TVorbDMLctoFisSai::PegarModeloDocumento() {
    const TnClientDataSet& cds = nClientDataSet();
    if (EhOperanteSPED()) return cds.FieldByName(u"CDMODELO").AsString();
    const TnField& tipo = cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA");
    return tipo.IsNull() ? QString() : QString::number(tipo.AsInteger());
}

// A model without access key, NFS-e or SAT equipment loses what it typed for them.
void TVorbDMLctoFisSai::nClientDataSetCDMODELOChange(TnField& field) {
    TnClientDataSet& cds = field.DataSet();
    if (!ManutencaoTela() && EhOperanteSPED() && editando(cds)) {
        const QString modelo = field.AsString();
        if (!contem({"55", "57", "59", "62", "65", "66", "67", "99", ""}, modelo) &&
            !cds.FieldByName(u"CHAVENFESAI").AsString().isEmpty()) {
            cds.FieldByName(u"CHAVENFESAI").Clear();
            cds.FieldByName(u"CHAVENFESAIREF").Clear();
        }
        if (modelo != u"99"_s) cds.FieldByName(u"CHAVENFSESAI").Clear();
        if (modelo != u"59"_s) cds.FieldByName(u"CODIGOSAT").Clear();
    }
    if (!FEstaInserindo) ChecarConfigurarCampo(u"DATALCTOFIS"_s);
}

void TVorbDMLctoFisSai::nClientDataSetCDMODELODefIntChange(TnField&) {
    ChecarConfigurarCampo(u"CDMODELO"_s);
}

// On a new document the printing authorisation that covers the number proposes the type.
void TVorbDMLctoFisSai::nClientDataSetCODIGOTIPODCTOSINTEGRADefIntEnter(TnField& field) {
    if (field.DataSet().State() == dsInsert && UsaAIDF()) SugerirAIDF(true);
    SugerirTipoDctoSintegra(field);
}

void TVorbDMLctoFisSai::nClientDataSetCODIGOTIPODCTOSINTEGRAChange(TnField&) {
    if (!FEstaInserindo) ChecarConfigurarCampo(u"CODIGOTIPODCTOSINTEGRA"_s);
}

void TVorbDMLctoFisSai::nClientDataSetSIGLAESTADOORIGEMDefIntChange(TnField&) {
    ChecarConfigurarCampo(u"SIGLAESTADOORIGEM"_s);
}

void TVorbDMLctoFisSai::nClientDataSetSIGLAESTADODESTINODefIntChange(TnField&) {
    ChecarConfigurarCampo(u"SIGLAESTADODESTINO"_s);
}

void TVorbDMLctoFisSai::nClientDataSetCODIGOMUNICORIGEMSetText(TnField& field, const QString& texto) {
    municipioSetText(field, texto, field.DataSet().FieldByName(u"SIGLAESTADOORIGEM"));
}

void TVorbDMLctoFisSai::nClientDataSetCODIGOMUNICDESTINOSetText(TnField& field, const QString& texto) {
    municipioSetText(field, texto, field.DataSet().FieldByName(u"SIGLAESTADODESTINO"));
}

// ---- Access keys ----

QString TVorbDMLctoFisSai::PegarInscrFedEstab() {
    const TnClientDataSet& cds = nClientDataSet();
    const QString chave =
        cds.FieldByName(u"CODIGOEMPRESA").AsString() + u';' + cds.FieldByName(u"CODIGOESTAB").AsString();
    if (chave == FChaveInscrFedEstab) return FInscrFedEstab;
    FInscrFedEstab =
        TnDMSQLDataSet::PegarValorCampo(u"ESTAB"_s, u"INSCRFEDERAL"_s, condicaoEstab(cds)).toString();
    FChaveInscrFedEstab = chave;
    return FInscrFedEstab;
}

bool TVorbDMLctoFisSai::PodeSugerirChaveAcesso(const QString& modelo) {
    return contem({"55", "57", "67", "75", "76"}, modelo) &&
           nClientDataSet().FieldByName(u"CHAVENFESAI").IsNull() && editando(nClientDataSet());
}

namespace {
// The exit is the establishment's own issue; the bookkeeping date stands for the issue date.
DadosChaveAcesso dadosChave(TVorbDMLctoFisSai& livro) {
    const TnClientDataSet& cds = livro.nClientDataSet();
    DadosChaveAcesso dados;
    dados.cnpj = livro.PegarInscrFedEstab();
    dados.uf = TnDMSQLDataSet::PegarValorCampo(u"ESTAB"_s, u"SIGLAESTADO"_s, condicaoEstab(cds)).toString();
    dados.emissao = cds.FieldByName(u"DATALCTOFIS").AsDate();
    dados.modelo = livro.PegarModeloDocumento();
    dados.serie = cds.FieldByName(u"SERIENF").AsString();
    dados.numero = cds.FieldByName(u"NUMERONF").AsLargeInt();
    return dados;
}
}  // namespace

void TVorbDMLctoFisSai::nClientDataSetCHAVENFESAIDefIntEnter(TnField& field) {
    if (!PodeSugerirChaveAcesso(PegarModeloDocumento())) return;
    if (const QString chave = dadosChave(*this).prefixo(); !chave.isEmpty()) field.SetAsString(chave);
}

void TVorbDMLctoFisSai::nClientDataSetCHAVENFESAIDefIntExit(TnField&) {
    ValidarChaveAcesso(false);
}

bool TVorbDMLctoFisSai::ValidarChaveAcesso(bool gerarErro) {
    TnClientDataSet& cds = nClientDataSet();
    TnField& campo = cds.FieldByName(u"CHAVENFESAI");
    const QString chave = campo.AsString().trimmed();
    if (chave.isEmpty() || cds.FieldByName(u"CDMODELO").AsString() == u"59"_s) {
        if (chave.isEmpty() && editando(cds) && !campo.IsNull()) campo.Clear();
        return true;
    }
    QString mensagem;
    if (!ValidarChaveNFe(chave))
        mensagem = chaveInvalida();
    else if (!ChaveAcessoPertence(chave, dadosChave(*this)))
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

void TVorbDMLctoFisSai::nClientDataSetCHAVENFESAIREFDefIntExit(TnField& field) {
    const QString chave = field.AsString().trimmed();
    if (!chave.isEmpty()) {
        if (!ValidarChaveNFe(chave) && field.DataSet().FieldByName(u"CDMODELO").AsString() != u"59"_s)
            avisar(chaveInvalida());
    } else if (editando(field.DataSet()) && !field.IsNull()) {
        field.Clear();
    }
}

// NFS-e keys have 50 characters; model 59 (CF-e SAT) keeps its own.
void TVorbDMLctoFisSai::nClientDatasetCHAVENFSESAIDefIntExit(TnField& field) {
    const QString chave = field.AsString().trimmed();
    if (!chave.isEmpty()) {
        if (chave.size() != 50 && field.DataSet().FieldByName(u"CDMODELO").AsString() != u"59"_s)
            avisar(chaveInvalida());
    } else if (editando(field.DataSet()) && !field.IsNull()) {
        field.Clear();
    }
}
