#include "framework/process/TnDPContabiliza.h"

#include <QHash>
#include <QSet>
#include <cmath>

#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"
#include "framework/data/Nutilform.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/InsercaoEmMassa.h"
#include "framework/db/Nutilsequence.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TnDMLctoCtb)
VORB_REGISTRAR_CLASSE(TnDMListaErro)

namespace {

qint64 centavos(double valor) {
    return std::llround(valor * 100.0);
}

TnDPContabiliza::TelaLancamentos& telaLancamentos() {
    static TnDPContabiliza::TelaLancamentos tela;
    return tela;
}

QVariant nuloSeZero(qint64 valor) {
    return valor == 0 ? QVariant() : QVariant(valor);
}

// "1.234,56" as people type it, or "1234.56" as code writes it; 0 when not a number.
double ParamRealTexto(QString texto) {
    texto = texto.trimmed();
    if (texto.contains(u',')) texto = texto.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    return ok ? valor : 0;
}

}  // namespace

// ---- TnDMLctoCtb ----

TnDMLctoCtb::TnDMLctoCtb() : dados_(std::make_unique<TnClientDataSet>(u"nClientDataSet"_s)) {
    TnClientDataSet& d = *dados_;
    d.SetOwner(this);
    d.AddField(u"CodigoEmpresa"_s, ftSmallint);
    d.AddField(u"ChaveOrigem"_s, ftString, 30);
    d.AddField(u"SEQ"_s, ftLargeint);
    d.AddField(u"CodigoEstab"_s, ftSmallint);
    d.AddField(u"DataLctoCtb"_s, ftDate).SetDisplayLabel(u"Data Lançamento"_s);
    d.AddField(u"CodigoOrigLctoCtb"_s, ftString, 2);
    TnField& debito = d.AddBcdField(u"ContaCtbDeb"_s, 10, 0);
    debito.SetDisplayLabel(u"Conta Débito"_s);
    debito.SetDisplayFormat(u"0"_s);
    d.AddField(u"ContaCtbDebFixo"_s, ftSmallint);
    TnField& credito = d.AddBcdField(u"ContaCtbCred"_s, 10, 0);
    credito.SetDisplayLabel(u"Conta Crédito"_s);
    credito.SetDisplayFormat(u"0"_s);
    d.AddField(u"ContaCtbCredFixo"_s, ftSmallint);
    d.AddField(u"CodigoHistCtb"_s, ftSmallint).SetDisplayLabel(u"Histórico"_s);
    d.AddField(u"CodigoHistCtbFixo"_s, ftSmallint);
    d.AddField(u"ComplHist"_s, ftString, 300).SetDisplayLabel(u"Complemento"_s);
    d.AddBcdField(u"ValorLctoCtb"_s, 14, 2).SetDisplayLabel(u"Valor"_s);
    d.AddField(u"ValorLctoCtbFixo"_s, ftSmallint);
    d.AddField(u"OrigemDado"_s, ftSmallint);
    d.AddField(u"Informar"_s, ftSmallint);
    d.AddField(u"Pessoa"_s, ftString, 65).SetDisplayLabel(u"Pessoa"_s);
    d.AddField(u"DocumentoFiscal"_s, ftString, 65).SetDisplayLabel(u"Documento"_s);
    d.AddField(u"DataLctoFis"_s, ftString, 20).SetDisplayLabel(u"Data"_s);
    d.AddField(u"NumeroDcto"_s, ftString, 10);
    d.AddBcdField(u"TransCtb"_s, 10, 0);
    d.AddField(u"CodigoEstabOri"_s, ftSmallint);
    d.AddField(u"CodigoTabelaCtb"_s, ftSmallint);
    d.AddField(u"SeqTabelaCtb"_s, ftSmallint);
    d.AddField(u"Filial"_s, ftString, 65);
    d.AddField(u"DescrNaturezaLcto"_s, ftString, 300).SetDisplayLabel(u"Natureza"_s);
    d.AfterInsert = [this](TnClientDataSet& dataSet) { nClientDataSetAfterInsert(dataSet); };
    d.CreateDataSet();
}

TnDMLctoCtb::~TnDMLctoCtb() = default;

void TnDMLctoCtb::CloseTransacao(bool confirmar) {
    TnClientDataSet& d = *dados_;
    if (d.State() == dsEdit || d.State() == dsInsert) confirmar ? d.Post() : d.Cancel();
}

void TnDMLctoCtb::Limpar() {
    CloseTransacao(false);
    dados_->EmptyDataSet();
}

void TnDMLctoCtb::nClientDataSetAfterInsert(TnClientDataSet&) {}

void TnDMLctoCtb::Inserir(const TnRecLctoCtb& l) {
    TnClientDataSet& d = *dados_;
    d.Append();
    d.FieldByName(u"CodigoEmpresa").SetAsInteger(l.CodigoEmpresa);
    d.FieldByName(u"ChaveOrigem").SetAsString(l.ChaveOrigem);
    d.FieldByName(u"SEQ").SetValue(l.Seq);
    d.FieldByName(u"CodigoEstab").SetAsInteger(l.CodigoEstab);
    d.FieldByName(u"DataLctoCtb").SetAsDate(l.DataLctoCtb);
    d.FieldByName(u"CodigoOrigLctoCtb").SetAsString(l.CodigoOrigLctoCtb);
    d.FieldByName(u"ContaCtbDeb").SetAsFloat(static_cast<double>(l.ContaCtbDeb));
    d.FieldByName(u"ContaCtbDebFixo").SetAsInteger(l.ContaCtbDebFixo);
    d.FieldByName(u"ContaCtbCred").SetAsFloat(static_cast<double>(l.ContaCtbCred));
    d.FieldByName(u"ContaCtbCredFixo").SetAsInteger(l.ContaCtbCredFixo);
    d.FieldByName(u"CodigoHistCtb").SetValue(l.CodigoHistCtb);
    d.FieldByName(u"CodigoHistCtbFixo").SetAsInteger(l.CodigoHistCtbFixo);
    d.FieldByName(u"ComplHist").SetAsString(l.ComplHist.left(300));
    d.FieldByName(u"ValorLctoCtb").SetAsFloat(l.ValorLctoCtb);
    d.FieldByName(u"ValorLctoCtbFixo").SetAsInteger(l.ValorLctoCtbFixo);
    d.FieldByName(u"OrigemDado").SetAsInteger(l.OrigemDado);
    d.FieldByName(u"Informar").SetAsInteger(l.Informar);
    d.FieldByName(u"NumeroDcto").SetAsString(l.NumeroDcto);
    d.FieldByName(u"CodigoEstabOri").SetValue(l.CodigoEstabOri);
    d.FieldByName(u"CodigoTabelaCtb").SetAsInteger(l.CodigoTabelaCtb);
    d.FieldByName(u"SeqTabelaCtb").SetAsInteger(l.SeqTabelaCtb);
    d.Post();
}

TnRecLctoCtb TnDMLctoCtb::Linha() const {
    const TnClientDataSet& d = *dados_;
    TnRecLctoCtb l;
    l.CodigoEmpresa = d.FieldByName(u"CodigoEmpresa").AsInteger();
    l.ChaveOrigem = d.FieldByName(u"ChaveOrigem").AsString();
    l.Seq = d.FieldByName(u"SEQ").AsInteger();
    l.CodigoEstab = d.FieldByName(u"CodigoEstab").AsInteger();
    l.DataLctoCtb = d.FieldByName(u"DataLctoCtb").AsDate();
    l.CodigoOrigLctoCtb = d.FieldByName(u"CodigoOrigLctoCtb").AsString();
    l.ContaCtbDeb = std::llround(d.FieldByName(u"ContaCtbDeb").AsFloat());
    l.ContaCtbDebFixo = d.FieldByName(u"ContaCtbDebFixo").AsInteger();
    l.ContaCtbCred = std::llround(d.FieldByName(u"ContaCtbCred").AsFloat());
    l.ContaCtbCredFixo = d.FieldByName(u"ContaCtbCredFixo").AsInteger();
    l.CodigoHistCtb = d.FieldByName(u"CodigoHistCtb").Value();
    l.CodigoHistCtbFixo = d.FieldByName(u"CodigoHistCtbFixo").AsInteger();
    l.ComplHist = d.FieldByName(u"ComplHist").AsString();
    l.ValorLctoCtb = d.FieldByName(u"ValorLctoCtb").AsFloat();
    l.ValorLctoCtbFixo = d.FieldByName(u"ValorLctoCtbFixo").AsInteger();
    l.OrigemDado = d.FieldByName(u"OrigemDado").AsInteger();
    l.Informar = d.FieldByName(u"Informar").AsInteger();
    l.NumeroDcto = d.FieldByName(u"NumeroDcto").AsString();
    l.CodigoEstabOri = d.FieldByName(u"CodigoEstabOri").Value();
    l.CodigoTabelaCtb = d.FieldByName(u"CodigoTabelaCtb").AsInteger();
    l.SeqTabelaCtb = d.FieldByName(u"SeqTabelaCtb").AsInteger();
    return l;
}

std::vector<TnRecLctoCtb> TnDMLctoCtb::Linhas() const {
    auto& d = const_cast<TnClientDataSet&>(*dados_);
    std::vector<TnRecLctoCtb> linhas;
    linhas.reserve(static_cast<size_t>(d.RecordCount()));
    for (d.First(); !d.Eof(); d.Next()) linhas.push_back(Linha());
    return linhas;
}

std::vector<std::pair<qint64, double>> TnDMLctoCtb::CarregarRateioGeral(const QString&, int, int) {
    return {};
}

void TnDMLctoCtb::ExibirGerencialGeral(const QString&, int, int) {}

bool TnDMLctoCtb::ValidarField(const QString&, const QString&) {
    return true;
}

// ---- TnDMListaErro ----

TnDMListaErro::TnDMListaErro() : dados_(std::make_unique<TnClientDataSet>(u"nClientDataSet"_s)) {
    dados_->AddField(u"Message"_s, ftString, 500);
    dados_->AddField(u"CHAVEORIGEM"_s, ftString, 30);
    dados_->AddField(u"Origem"_s, ftString, 30);
    dados_->AddField(u"Nr Lcto"_s, ftInteger);
    dados_->CreateDataSet();
}

TnDMListaErro::~TnDMListaErro() = default;

void TnDMListaErro::RegistrarErro(const QString& chaveOrigem, const QString& mensagem,
                                  const QString& origem) {
    TnClientDataSet& d = *dados_;
    const int numero = d.RecordCount() + 1;
    d.Append();
    d.FieldByName(u"Message").SetAsString(mensagem.left(500));
    d.FieldByName(u"CHAVEORIGEM").SetAsString(chaveOrigem);
    d.FieldByName(u"Origem").SetAsString(origem);
    d.FieldByName(u"Nr Lcto").SetAsInteger(numero);
    d.Post();
}

void TnDMListaErro::Limpar() {
    dados_->EmptyDataSet();
}

int TnDMListaErro::Quantidade() const {
    return dados_->RecordCount();
}

// ---- TnDPContabiliza ----

TnDPContabiliza::TnDPContabiliza() = default;
TnDPContabiliza::~TnDPContabiliza() = default;

void TnDPContabiliza::declararParametro(const QString& nome, const QString& caption) {
    zvetPowerParam().Add(nome, TzvetTipoValor::Texto).SetCaption(caption);
}

void TnDPContabiliza::DataModuleDestroy() {
    if (linhas_) Nutilform::DestruirDM(classeLinhas_);
    if (erros_) Nutilform::DestruirDM(classeErros_);
    linhas_ = nullptr;
    erros_ = nullptr;
    TnDMPowerParam::DataModuleDestroy();
}

QString TnDPContabiliza::ParamTexto(const QString& nome) const {
    if (!zvetPowerParam().FindParam(nome)) return {};
    return Param(nome).AsString().trimmed();
}

qint64 TnDPContabiliza::ParamInteiro(const QString& nome) const {
    bool ok = false;
    const qint64 valor = ParamTexto(nome).toLongLong(&ok);
    if (ok) return valor;
    const double real = ParamReal(nome);
    return std::isfinite(real) ? static_cast<qint64>(real) : 0;
}

double TnDPContabiliza::ParamReal(const QString& nome) const {
    return ParamRealTexto(ParamTexto(nome));
}

QDate TnDPContabiliza::ParamData(const QString& nome) const {
    const QString texto = ParamTexto(nome);
    for (const QString& formato : {u"dd/MM/yyyy"_s, u"yyyy-MM-dd"_s, u"d/M/yyyy"_s}) {
        const QDate data = QDate::fromString(texto, formato);
        if (data.isValid()) return data;
    }
    return {};
}

void TnDPContabiliza::Executar() {
    codigoEmpresa_ = static_cast<int>(ParamInteiro(u"pCodigoEmpresa"_s));
    codigoEstab_ = static_cast<int>(ParamInteiro(u"pCodigoEstab"_s));
    origem_ = ParamTexto(u"pOrigem"_s).toUpper();
    individual_ = ParamSim(u"pIndividual"_s);
    gravarLctoCtb_ = ParamSim(u"pGravarLctoCtb"_s);
    correcaoErro_ = ParamSim(u"pCorrecaoErro"_s);
    conferencia_ = ParamSim(u"pConferencia"_s);
}

TnDMLctoCtb& TnDPContabiliza::GetDMLcto() {
    if (!linhas_) {
        classeLinhas_ = GetClassDMCtb();
        linhas_ = Nutilform::CriarDM<TnDMLctoCtb>(classeLinhas_);
        if (!linhas_)
            throw EnError(u"O módulo de lançamentos contábeis %1 não está disponível."_s.arg(classeLinhas_));
    }
    return *linhas_;
}

TnDMListaErro& TnDPContabiliza::GetDMErro() {
    if (!erros_) {
        classeErros_ = GetClassDMErro();
        erros_ = Nutilform::CriarDM<TnDMListaErro>(classeErros_);
        if (!erros_) throw EnError(u"A lista de erros %1 não está disponível."_s.arg(classeErros_));
    }
    return *erros_;
}

void TnDPContabiliza::LimparLcto() {
    GetDMLcto().Limpar();
    seq_ = 0;
}

void TnDPContabiliza::InserirLcto(TnRecLctoCtb linha, bool validar) {
    if (validar && linha.ContaCtbDeb != 0) ValidarContaCtb(linha.ContaCtbDeb);
    if (validar && linha.ContaCtbCred != 0) ValidarContaCtb(linha.ContaCtbCred);
    linha.ValorLctoCtb = Nutil::RoundValor(linha.ValorLctoCtb, 2);
    seq_ = std::max(seq_, linha.Seq);
    GetDMLcto().Inserir(linha);
}

void TnDPContabiliza::AgruparLcto() {
    TnDMLctoCtb& modulo = GetDMLcto();
    const std::vector<TnRecLctoCtb> linhas = modulo.Linhas();
    std::vector<TnRecLctoCtb> agrupadas;
    QHash<QString, size_t> posicao;
    for (const TnRecLctoCtb& l : linhas) {
        const QString chave = QStringList{l.ChaveOrigem,
                                          QString::number(l.CodigoEstab),
                                          l.DataLctoCtb.toString(Qt::ISODate),
                                          QString::number(l.ContaCtbDeb),
                                          QString::number(l.ContaCtbDebFixo),
                                          QString::number(l.ContaCtbCred),
                                          QString::number(l.ContaCtbCredFixo),
                                          l.CodigoHistCtb.toString(),
                                          l.ComplHist,
                                          l.NumeroDcto,
                                          l.CodigoEstabOri.toString(),
                                          QString::number(l.Informar)}
                                  .join(QChar(0x1f));
        // An open side is never joined: the user types each row.
        if (l.Informar == 0 && posicao.contains(chave)) {
            TnRecLctoCtb& destino = agrupadas[posicao.value(chave)];
            destino.ValorLctoCtb = Nutil::RoundValor(destino.ValorLctoCtb + l.ValorLctoCtb, 2);
            continue;
        }
        posicao.insert(chave, agrupadas.size());
        agrupadas.push_back(l);
    }
    if (agrupadas.size() == linhas.size()) return;
    modulo.Limpar();
    for (const TnRecLctoCtb& l : agrupadas) modulo.Inserir(l);
}

bool TnDPContabiliza::ChecarDiferencaLcto() const {
    qint64 debitos = 0;
    qint64 creditos = 0;
    for (const TnRecLctoCtb& l : const_cast<TnDPContabiliza*>(this)->GetDMLcto().Linhas()) {
        if (l.TemDebito()) debitos += centavos(l.ValorLctoCtb);
        if (l.TemCredito()) creditos += centavos(l.ValorLctoCtb);
    }
    return debitos == creditos;
}

bool TnDPContabiliza::ChecarContasContabeis() {
    QSet<qint64> contas;
    for (const TnRecLctoCtb& l : GetDMLcto().Linhas()) {
        if (l.TemDebito()) contas.insert(l.ContaCtbDeb);
        if (l.TemCredito()) contas.insert(l.ContaCtbCred);
    }
    QList<qint64> ordenadas(contas.begin(), contas.end());
    std::sort(ordenadas.begin(), ordenadas.end());
    QStringList rejeitadas;
    for (const qint64 conta : ordenadas) {
        if (const auto it = contasValidas_.constFind(conta); it != contasValidas_.constEnd()) {
            if (!it.value()) rejeitadas << QString::number(conta);
            continue;
        }
        bool valida = false;
        if (conta > 0) {
            const auto cursor = nDMConexao().ExecuteQuery(
                u"select TIPOCONTA from PLANOESPEC where CODIGOEMPRESA = :pEmpresa and CONTACTB = :pConta"_s,
                {codigoEmpresa_, conta});
            valida = cursor->next() && cursor->value(0).toString().trimmed() == u"A"_s;
        }
        contasValidas_.insert(conta, valida);
        if (!valida) rejeitadas << QString::number(conta);
    }
    contasRejeitadas_ = rejeitadas.join(u", "_s);
    return rejeitadas.isEmpty();
}

bool TnDPContabiliza::ChecarHistoricoCtb() {
    QSet<int> historicos;
    for (const TnRecLctoCtb& l : const_cast<TnDPContabiliza*>(this)->GetDMLcto().Linhas())
        if (!l.CodigoHistCtb.isNull() && l.CodigoHistCtb.toInt() != 0)
            historicos.insert(l.CodigoHistCtb.toInt());
    for (const int historico : historicos) {
        if (historicosValidos_.contains(historico)) continue;
        const auto cursor = nDMConexao().ExecuteQuery(
            u"select 1 from HISTCTB where CODIGOEMPRESA = :pEmpresa and CODIGOHISTCTB = :pHist"_s,
            {codigoEmpresa_, historico});
        if (!cursor->next()) return false;
        historicosValidos_.insert(historico);
    }
    return true;
}

void TnDPContabiliza::LimparLctoDB(const TnRecLctoCtb&) {}

void TnDPContabiliza::DepoisGravarLinha(const TnRecLctoCtb&, qint64) {}

void TnDPContabiliza::GravarLctoDB() {
    TnDMConexao& conexao = nDMConexao();
    const std::vector<TnRecLctoCtb> linhas = GetDMLcto().Linhas();
    // The earlier postings of the record are deleted first and its rows then written in bulk;
    // what hangs on a row (its managerial entries) follows once the rows are in.
    InsercaoEmMassa insercao(u"LCTOCTB"_s,
                             {u"CODIGOEMPRESA"_s, u"CHAVELCTOCTB"_s, u"CODIGOESTAB"_s, u"DATALCTOCTB"_s,
                              u"CODIGOORIGLCTOCTB"_s, u"CONTACTBDEB"_s, u"CONTACTBCRED"_s, u"CODIGOHISTCTB"_s,
                              u"COMPLHIST"_s, u"VALORLCTOCTB"_s, u"CHAVEORIGEM"_s, u"NUMERODCTO"_s,
                              u"CODIGOESTABORI"_s, u"ORIGEMDADO"_s, u"CODIGOTABELACTB"_s, u"SEQTABELACTB"_s});
    std::vector<qint64> chaves;
    chaves.reserve(linhas.size());
    conexao.StartTransaction(1);
    try {
        for (const TnRecLctoCtb& l : linhas) {
            LimparLctoDB(l);
            if (!l.DataLctoCtb.isValid())
                throw EnError(
                    u"Lançamento contábil sem data (%1). Informe a data do lançamento fiscal."_s.arg(
                        l.ChaveOrigem));
            chaves.push_back(proximaChaveLctoCtb());
            insercao.Adicionar({l.CodigoEmpresa, chaves.back(), l.CodigoEstab, l.DataLctoCtb,
                                l.CodigoOrigLctoCtb, nuloSeZero(l.ContaCtbDeb), nuloSeZero(l.ContaCtbCred),
                                l.CodigoHistCtb, l.ComplHist, Nutil::RoundValor(l.ValorLctoCtb, 2),
                                l.ChaveOrigem, l.NumeroDcto, l.CodigoEstabOri, l.OrigemDado,
                                nuloSeZero(l.CodigoTabelaCtb), nuloSeZero(l.SeqTabelaCtb)});
        }
        insercao.Gravar();
        for (size_t i = 0; i < linhas.size(); ++i) DepoisGravarLinha(linhas[i], chaves[i]);
        conexao.Commit(1);
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
}

// Keys of LCTOCTB are taken from its generator a hundred at a time.
qint64 TnDPContabiliza::proximaChaveLctoCtb() {
    if (chavesReservadas_.isEmpty())
        chavesReservadas_ = Nutilsequence::PegarBlocoSequence(u"GEN_LCTOCTB"_s, 100);
    return chavesReservadas_.takeFirst();
}

void TnDPContabiliza::GravarTemp() {
    TnDMConexao& conexao = nDMConexao();
    const std::vector<TnRecLctoCtb> linhas = GetDMLcto().Linhas();
    if (linhas.empty()) return;
    conexao.StartTransaction(1);
    try {
        QSet<QString> limpas;
        int seq = 0;
        for (const TnRecLctoCtb& l : linhas) {
            if (!limpas.contains(l.ChaveOrigem)) {
                conexao.ExecuteCommand(
                    u"delete from LCTOTMPCTB where CODIGOEMPRESA = :pEmpresa and CHAVEORIGEM = :pChave"_s,
                    {l.CodigoEmpresa, l.ChaveOrigem});
                limpas.insert(l.ChaveOrigem);
            }
            conexao.ExecuteCommand(
                u"insert into LCTOTMPCTB (CODIGOEMPRESA, CHAVEORIGEM, SEQ, CODIGOESTAB, CONTACTBDEB, "
                "CONTACTBCRED, CODIGOHISTCTB, COMPLHIST, VALORLCTOCTB) values (:pEmpresa, :pChave, :pSeq, "
                ":pEstab, :pDeb, :pCred, :pHist, :pCompl, :pValor)"_s,
                {l.CodigoEmpresa, l.ChaveOrigem, ++seq, l.CodigoEstab, l.ContaCtbDeb, l.ContaCtbCred,
                 l.CodigoHistCtb, l.ComplHist, Nutil::RoundValor(l.ValorLctoCtb, 2)});
        }
        conexao.Commit(1);
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
}

bool TnDPContabiliza::CarregarTemp() {
    return false;
}

bool TnDPContabiliza::CarregarLctoDB() {
    LimparLcto();
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select CODIGOESTAB, DATALCTOCTB, CODIGOORIGLCTOCTB, CONTACTBDEB, CONTACTBCRED, CODIGOHISTCTB, "
        "COMPLHIST, VALORLCTOCTB, NUMERODCTO, CODIGOESTABORI, ORIGEMDADO, CODIGOTABELACTB, SEQTABELACTB "
        "from LCTOCTB where CODIGOEMPRESA = :pEmpresa and CHAVEORIGEM = :pChave order by CHAVELCTOCTB"_s,
        {codigoEmpresa_, GetChaveOrigem()});
    bool achou = false;
    while (cursor->next()) {
        achou = true;
        TnRecLctoCtb l;
        l.CodigoEmpresa = codigoEmpresa_;
        l.ChaveOrigem = GetChaveOrigem();
        l.Seq = GetSeq();
        l.CodigoEstab = cursor->value(0).toInt();
        l.DataLctoCtb = cursor->value(1).toDate();
        l.CodigoOrigLctoCtb = cursor->value(2).toString();
        l.ContaCtbDeb = cursor->value(3).toLongLong();
        l.ContaCtbDebFixo = 1;
        l.ContaCtbCred = cursor->value(4).toLongLong();
        l.ContaCtbCredFixo = 1;
        l.CodigoHistCtb = cursor->value(5);
        l.CodigoHistCtbFixo = 1;
        l.ComplHist = cursor->value(6).toString();
        l.ValorLctoCtb = cursor->value(7).toDouble();
        l.ValorLctoCtbFixo = 1;
        l.NumeroDcto = cursor->value(8).toString();
        l.CodigoEstabOri = cursor->value(9);
        l.OrigemDado = cursor->value(10).toInt();
        l.CodigoTabelaCtb = cursor->value(11).toInt();
        l.SeqTabelaCtb = cursor->value(12).toInt();
        InserirLcto(l, false);
    }
    return achou;
}

void TnDPContabiliza::RegistrarTelaLancamentos(TelaLancamentos tela) {
    telaLancamentos() = std::move(tela);
}

bool TnDPContabiliza::PodeExibirLcto() const {
    return telaLancamentos() && PodeInteragir();
}

void TnDPContabiliza::ExibirLcto(bool gerados) {
    if (!PodeExibirLcto()) return;
    if (!telaLancamentos()(GetDMLcto(), gerados)) SetContabilizar(false);
}

void TnDPContabiliza::RegistrarErro(const QString& chaveOrigem, const QString& mensagem) {
    const QString origem =
        origem_ == u"A"_s || origem_ == u"C"_s || origem_ == u"E"_s ? u"Entrada"_s : u"Saída"_s;
    GetDMErro().RegistrarErro(chaveOrigem, mensagem, origem);
}

int& TnDPContabiliza::ContadorRegistros() {
    static int contador = 0;
    return contador;
}

void TnDPContabiliza::ValidarContaCtb(qint64) {}

void TnDPContabiliza::Inicializar() {
    contasValidas_.clear();
    historicosValidos_.clear();
}

void TnDPContabiliza::GerarLcto() {}
