#include "accounting/posting/VorbDPContabiliza.h"

#include <cmath>

#include "accounting/posting/VorbDMControleContabil.h"
#include "accounting/posting/VorbDMControleRegra.h"
#include "accounting/posting/VorbDMLctoFisCtb.h"
#include "framework/app/Acoes.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/Rounding.h"
#include "framework/core/RunMode.h"
#include "framework/data/AcaoModulo.h"
#include "framework/data/Selecao.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/FuncoesLctoFis.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDPContabiliza)
VORB_REGISTRAR_ACOES(TVorbDPContabiliza)

namespace {

struct Parametro {
    const char* nome;
    const char* caption;
};
// The parameters in the order of the panel; every one is a text, read by name.
constexpr Parametro parametros[] = {
    {"pCodigoEmpresa", "Empresa"},
    {"pCodigoEstab", "Filial"},
    {"pOrigem", "Origem"},
    {"pChave", "Chave do Lançamento"},
    {"pCodigoTabCtbFis", "Tabela Contabil"},
    {"pImposto", "Imposto"},
    {"pIndividual", "Individual"},
    {"pGravarLctoCtb", "Gravar Lançamento Contábil"},
    {"pCodigoPessoa", "Cliente/Fornecedor"},
    {"pNomePessoa", "NomePessoa"},
    {"pNumeroNF", "Número NF"},
    {"pNumeroNFFinal", "Número NF Final"},
    {"pEspecieNF", "Espécie NF"},
    {"pSerieNF", "Série NF"},
    {"pSubSerieNF", "Subsérie NF"},
    {"pDataLctoFis", "Data NF"},
    {"pObserv", "Observações NF"},
    {"pDescrCFOP", "Descrição CFOP"},
    {"pValorLctoFis", "Valor NF"},
    {"pCorrecaoErro", "Correção de erro"},
    {"pConferencia", "Conferência"},
    {"pChaveDuplicata", ""},
    {"pNumeroDuplicata", "Numero Duplicata"},
    {"pSerieDuplicata", ""},
    {"pNumeroParcela", "Numero Parcela"},
    {"pSeqPgto", "SeqPgto"},
    {"pDataPgto", "Data Pagamento Duplicata"},
    {"pComplementar", "Contabilização Complementar"},
    {"pSomentePartidasMensais", "Somente Partidas Mensais"},
    {"pAnexo", "Contabilização Anexo"},
    {"pDataNF", "Data NF"},
    {"pNumeroDAR", "Número DAR"},
    {"pDescrNaturezaLcto", "Descrição Natureza Lançamento"},
    {"pContaCtbDebInformar", ""},
    {"pContaCtbCredInformar", ""},
    {"pControlaTrans", ""},
    {"pFinalizaContabCloud", ""},
};

const QString CanceladaDiferenca = u"Contabilização Cancelada! Diferença nos lançamentos contábeis."_s;

// Every occurrence of the placeholder, ignoring case.
void substituir(QString& texto, const QString& marcador, const QString& valor) {
    texto.replace(marcador, valor, Qt::CaseInsensitive);
}

// An instalment as the titles store it: digits in three places ("1" -> "001"), other texts as typed.
QString formatarParcela(const QString& parcela) {
    const QString texto = parcela.trimmed();
    bool numero = false;
    const int valor = texto.toInt(&numero);
    return numero ? u"%1"_s.arg(valor, 3, 10, QLatin1Char('0')) : texto;
}

}  // namespace

TVorbDPContabiliza::TVorbDPContabiliza() {
    zvetPowerParam().SetCaption(u"Contabilização Individual"_s);
    for (const Parametro& p : parametros)
        declararParametro(QLatin1String(p.nome), QString::fromUtf8(p.caption));
}

QString TVorbDPContabiliza::PegarVerificaSelecao() {
    return u"CodigoEmpresa"_s;
}

void TVorbDPContabiliza::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                          const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::actions::criarAcao(lista, onExecute, modulos, classe,
                             {.categoria = u"Processos"_s,
                              .caption = u"Contabilização Individual"_s,
                              .ordem = 10,
                              .direito = false});
}

void TVorbDPContabiliza::DataModuleCreate() {
    TnDPContabiliza::DataModuleCreate();
    somentePartidasMensais_ = false;
}

TVorbDMLctoFisCtb& TVorbDPContabiliza::linhas() {
    return static_cast<TVorbDMLctoFisCtb&>(GetDMLcto());
}

int TVorbDPContabiliza::PegarCodigoEmpresa() const {
    if (const int empresa = static_cast<int>(ParamInteiro(u"pCodigoEmpresa"_s)); empresa != 0) return empresa;
    const TnParamSelecao* param = nDMSelecao().GetParams().FindParam(u"CodigoEmpresa"_s);
    const int selecionada = param ? param->Value().toInt() : 0;
    if (selecionada == 0) throw EnError(u"Não foi possível identificar o Código da Empresa."_s);
    return selecionada;
}

// ---- Origin ----

bool TVorbDPContabiliza::EhDuplicata() const {
    return GetOrigem() == u"E"_s || GetOrigem() == u"F"_s;
}

QString TVorbDPContabiliza::GetCodigoOrigem() const {
    if (GetOrigem() == u"E"_s) return u"CP"_s;
    if (GetOrigem() == u"F"_s) return u"CR"_s;
    return u"FI"_s;
}

QString TVorbDPContabiliza::GetOrigemLctoCtb() const {
    const QString& o = GetOrigem();
    if (o == u"A"_s) return u"ME"_s;
    if (o == u"B"_s) return u"MS"_s;
    if (o == u"C"_s) return u"RE"_s;
    if (o == u"D"_s) return u"RS"_s;
    if (o == u"E"_s) return u"DP"_s;
    if (o == u"F"_s) return u"DR"_s;
    return o;
}

// Documents: the prefix and the key in ten digits. Titles payable: "DP", the person in eight
// digits, the title key in ten, the instalment and the payment sequence (last character); titles
// receivable: "DR", the establishment in four digits, the title key, the instalment and the
// sequence.
QString TVorbDPContabiliza::GetChaveOrigem() const {
    const QString& o = GetOrigem();
    const auto seq = QString::number(seqPgto_ % 10);
    if (o == u"E"_s)
        return u"DP"_s + u"%1"_s.arg(codigoPessoa_, 8, 10, QLatin1Char('0')) +
               u"%1"_s.arg(chaveDuplicata_, 10, 10, QLatin1Char('0')) + numeroParcela_ + seq;
    if (o == u"F"_s)
        return u"DR"_s + u"%1"_s.arg(CodigoEstab(), 4, 10, QLatin1Char('0')) +
               u"%1"_s.arg(chaveDuplicata_, 10, 10, QLatin1Char('0')) + numeroParcela_ + seq;
    if (o.size() <= 1) return TVorbFuncoes::PegarChaveOrigem(GetOrigemLctoCtb(), chave_);
    return o;
}

// ---- Executar ----

void TVorbDPContabiliza::Executar() {
    SetCodigoEmpresa(0);
    TnDPContabiliza::Executar();
    SetCodigoEmpresa(PegarCodigoEmpresa());
    if (Individual()) havaliarTemp_ = 0;
    chaveDadosNF_.clear();
    SetContabilizar(true);
    lancaGerencialGeral_ = false;
    ehTabelaCtbEstabDist_ = false;
    if (Individual()) {
        Vorbdmcontroleregra_u::ControleRegra().Limpar();
        Vorbdmcontrolecontabil_u::ControleContabil().Limpar();
        TnDPContabiliza::Inicializar();
    }

    SetImposto(ParamSim(u"pImposto"_s));
    codigoPessoa_ = static_cast<int>(ParamInteiro(u"pCodigoPessoa"_s));
    dataLctoFis_ = ParamData(u"pDataLctoFis"_s);
    dataNF_ = ParamData(u"pDataNF"_s);
    valorLctoFis_ = ParamReal(u"pValorLctoFis"_s);
    codigoTabCtbFis_ = static_cast<int>(ParamInteiro(u"pCodigoTabCtbFis"_s));
    somentePartidasMensais_ = ParamSim(u"pSomentePartidasMensais"_s);
    codigoEstab_ = CodigoEstab();
    textoNumeroDcto_ = codigoTabCtbFis_ == 0 ? QString() : u"T"_s + QString::number(codigoTabCtbFis_);

    if (EhDuplicata()) {
        chave_ = 0;
        chaveDuplicata_ = ParamInteiro(u"pChaveDuplicata"_s);
        numeroDuplicata_ = ParamTexto(u"pNumeroDuplicata"_s);
        serieDuplicata_ = ParamTexto(u"pSerieDuplicata"_s);
        numeroParcela_ = formatarParcela(ParamTexto(u"pNumeroParcela"_s));
        seqPgto_ = static_cast<int>(ParamInteiro(u"pSeqPgto"_s));
        dataPgto_ = ParamData(u"pDataPgto"_s);
    } else {
        chave_ = ParamInteiro(u"pChave"_s);
        chaveDuplicata_ = 0;
        numeroDuplicata_.clear();
        numeroParcela_.clear();
        seqPgto_ = 0;
    }
    AtualizarDadosCabecalho();

    if (Individual())
        caminhoIndividual();
    else if (GravarLctoCtb())
        caminhoLote();
    else if (Conferencia()) {
        if (Imposto() || !CarregarTemp()) GerarLcto();
    } else if (Imposto()) {
        GerarLcto();
        AgruparLcto();
    } else if (!CarregarLctoDB() && !CarregarTemp()) {
        GerarLcto();
        AgruparLcto();
    }
}

void TVorbDPContabiliza::caminhoIndividual() {
    TVorbDMControleContabil& controle = Vorbdmcontrolecontabil_u::ControleContabil();
    if (!controle.EhTabelaAnalitica(CodigoEmpresa(), codigoTabCtbFis_)) return;
    LimparLcto();
    SetInformarLcto(CorrecaoErro());
    bool armazenados = false;
    if (!controle.TemCampoInformar(CodigoEmpresa(), codigoTabCtbFis_))
        GerarLcto();
    else if (CarregarTemp()) {
        SetInformarLcto(true);
        armazenados = true;
    } else
        GerarLcto();
    if (InformarLcto()) ExibirLcto(CorrecaoErro() ? false : !armazenados);
    if (Contabilizar()) ValidarEGravarLcto(armazenados);
}

void TVorbDPContabiliza::caminhoLote() {
    chaveChecarBD_ = QString::number(CodigoEmpresa()) + u';' + QString::number(chave_);
    LimparLcto();
    SetInformarLcto(false);
    mensagemInformar_.clear();
    if (Imposto() || !CarregarTemp()) GerarLcto();
    const QString chave = GetChaveOrigem();
    if (InformarLcto()) {
        QString texto =
            mensagemInformar_ == u"1"_s
                ? u"Lançamentos incompletos, campo complemento histórico a informar conforme tabela contábil."_s
                : u"Lançamentos incompletos ou com campos a informar conforme tabela contábil."_s;
        if (mensagemInformar_ != u"1"_s && TabelaTotalizadora())
            texto += u" Tabela contábil totalizadora não deve possuir campos a informar."_s;
        RegistrarErro(chave, texto);
    } else if (!ChecarDiferencaLcto())
        RegistrarErro(chave, u"Lançamentos com diferenças entre débito e crédito."_s);
    else if (!ChecarContasContabeis())
        RegistrarErro(chave, u"Lançamento com conta contábil de tipo inválido ou conta inexistente ("_s +
                                 ContasRejeitadas() + u")."_s);
    else if (!ChecarHistoricoCtb())
        RegistrarErro(chave, u"Lançamentos com históricos contábeis inexistentes."_s);
    else {
        AgruparLcto();
        if (Vorbdmcontrolecontabil_u::ControleContabil().EhTabelaAnalitica(CodigoEmpresa(), codigoTabCtbFis_))
            GravarLctoDB();
    }
}

void TVorbDPContabiliza::ValidarEGravarLcto(bool armazenados) {
    while (!ChecarDiferencaLcto()) {
        // Without a screen to correct the rows on, a difference cancels at once.
        if (Nutil::EhHttpExe() || !PodeExibirLcto() ||
            Ndialogs::nMessageDlg(
                u"Existem diferenças nos lançamentos contábeis! Deseja corrigir os lançamentos?"_s,
                Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao()) != 0)
            throw EnError(CanceladaDiferenca);
        SetContabilizar(true);
        ExibirLcto(false);
        if (!Contabilizar()) throw EnError(CanceladaDiferenca);
        SetInformarLcto(true);
    }
    if (!ChecarContasContabeis())
        throw EnError(
            u"Contabilização Cancelada! Lançamentos com contas contábeis de tipo inválido ou contas inexistentes. "_s +
            ContasRejeitadas());
    if (!ChecarHistoricoCtb())
        throw EnError(u"Contabilização Cancelada! Lançamentos com históricos contábeis inexistentes."_s);
    AgruparLcto();
    TnDMConexao& conexao = nDMConexao();
    conexao.StartTransaction(1);
    try {
        if (GravarLctoCtb()) GravarLctoDB();
        if (InformarLcto() || armazenados) GravarTemp();
        conexao.Commit(1);
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
}

// ---- Rows of the accounting table ----

void TVorbDPContabiliza::VerificarLancaGerencialGeral(int forma) {
    lancaGerencialGeral_ = false;
    if (EhDuplicata() || forma != 1) return;
    if (ControleEstab().AsInteger(CodigoEmpresa(), CodigoEstab(), u"FormaContabilizaGer"_s) != 1) return;
    for (const LinhaTabelaCtb& l : Vorbdmcontrolecontabil_u::ControleContabil().Tabela().Linhas)
        if (l.ExigeRateio == u"1"_s) lancaGerencialGeral_ = true;
}

double TVorbDPContabiliza::valorPorRegra(const LinhaTabelaCtb& linha) {
    TVorbDMControleRegra& regra = Vorbdmcontroleregra_u::ControleRegra();
    bool posicionado = false;
    if (GetOrigem() == u"E"_s)
        posicionado = regra.ProcurarDuplicata(CodigoEmpresa(), GetOrigem(), chaveDuplicata_, codigoPessoa_,
                                              numeroParcela_, seqPgto_);
    else if (GetOrigem() == u"F"_s)
        posicionado = regra.ProcurarDuplicata(CodigoEmpresa(), GetOrigem(), chaveDuplicata_, CodigoEstab(),
                                              numeroParcela_, seqPgto_);
    else
        posicionado = regra.ProcurarLcto(CodigoEmpresa(), GetOrigem(), chave_, linha.CodigoTabCtbFis);
    return posicionado ? Nutil::RoundValor(regra.ExecutarFormula(linha.RegraValorLctoCtb), 2) : 0;
}

QString TVorbDPContabiliza::substituirMarcadores(QString texto) {
    AtualizarDadosNF();
    substituir(texto, u"[DATANF]"_s, dataNF_.toString(u"dd/MM/yyyy"_s));
    substituir(texto, u"[NOMEPESSOA]"_s, nomePessoa_);
    substituir(texto, u"[NUMNF]"_s, numeroNF_);
    substituir(texto, u"[NUMNFFinal]"_s, numeroNFFinal_);
    substituir(texto, u"[ESPNF]"_s, especieNF_);
    substituir(texto, u"[SERNF]"_s, serieNF_);
    substituir(texto, u"[SUBSERNF]"_s, subSerieNF_);
    substituir(texto, u"[COMPET]"_s, compet_);
    substituir(texto, u"[OBSERV]"_s, observ_);
    substituir(texto, u"[NUMDUP]"_s, numeroDuplicata_);
    substituir(texto, u"[SERDUP]"_s, serieDuplicata_);
    substituir(texto, u"[NUMPARCELA]"_s, numeroParcela_);
    substituir(texto, u"[DESCRCFOP]"_s, descrCFOP_);
    substituir(texto, u"[DATAPGTO]"_s, dataPgto_.toString(u"dd/MM/yyyy"_s));
    substituir(texto, u"[NUMERODAR]"_s, numeroDAR_);
    return texto;
}

void TVorbDPContabiliza::GerarLcto() {
    TnDPContabiliza::GerarLcto();
    TVorbDMControleContabil& controle = Vorbdmcontrolecontabil_u::ControleContabil();
    if (!controle.CarregarTabelaCtb(CodigoEmpresa(), codigoTabCtbFis_)) return;
    const TabelaCtb& tabela = controle.Tabela();
    VerificarLancaGerencialGeral(tabela.Forma);
    TVorbDMLctoFisCtb& modulo = linhas();
    modulo.CloseTransacao(false);
    modulo.SetCodigoEmpresa(CodigoEmpresa());
    modulo.SetLancaGerencialGeral(lancaGerencialGeral_);
    const double valorDocumento = valorLctoFis_;
    ehTabelaCtbEstabDist_ =
        TVorbDMControleContabil::ChecarTabelaCtbEstabDist(CodigoEmpresa(), codigoTabCtbFis_);
    const bool ehLucroPresumidoProvisao = false;  // the quarterly provision option is the ECF's

    for (const LinhaTabelaCtb& linha : tabela.Linhas) {
        int natureza = linha.NaturLctoCtb;
        double valorFis = valorDocumento;
        codigoEstab_ = linha.CodigoEstab != 0 ? linha.CodigoEstab : CodigoEstab();
        if (linha.ExigeRateio == u"1"_s)
            linhasComRateio_.insert(QString::number(linha.CodigoTabCtbFis) + u';' +
                                    QString::number(linha.Seq));

        TnRecLctoCtb r;
        r.CodigoEmpresa = CodigoEmpresa();
        r.ChaveOrigem = GetChaveOrigem();
        r.Seq = GetSeq();
        r.CodigoEstab = codigoEstab_;
        r.DataLctoCtb = dataLctoFis_;
        r.CodigoOrigLctoCtb = GetCodigoOrigem();
        r.NumeroDcto = textoNumeroDcto_;
        r.OrigemDado = 1;
        r.Informar = 0;
        r.CodigoTabelaCtb = linha.CodigoTabCtbFis;
        r.SeqTabelaCtb = linha.Seq;
        if (ehTabelaCtbEstabDist_) r.CodigoEstabOri = CodigoEstab();

        bool somenteGerencial = false;
        if (linha.ModoInformarGerencial == u"0"_s) {
            SetInformarLcto(true);
            r.Informar = 1;
        } else if (linha.ModoInformarGerencial == u"2"_s && !lancaGerencialGeral_ &&
                   ControleEstab().AsBoolean(CodigoEmpresa(), codigoEstab_, u"ContabilizaGer"_s)) {
            SetInformarLcto(true);
            r.Informar = 1;
            somenteGerencial = true;
        }
        if (linha.ComplHistCtbInformar == u"1"_s) {
            SetInformarLcto(true);
            r.Informar = 1;
            mensagemInformar_ = u"1"_s;
        }
        if (ehLucroPresumidoProvisao && valorFis < 0) {
            natureza = -natureza;
            valorFis = -valorFis;
        }

        // The person accounts (origins 1 and 2) belong to the accounting module; without them the
        // side stays open for the user.
        const qint64 conta = linha.OrigemContaCtb == 0 ? linha.ContaCtb : 0;
        if (natureza == 1)
            r.ContaCtbDeb = conta;
        else
            r.ContaCtbCred = conta;
        r.ContaCtbDebFixo = (r.ContaCtbDeb != 0 || natureza == -1) ? 1 : 0;
        r.ContaCtbCredFixo = (r.ContaCtbCred != 0 || natureza == 1) ? 1 : 0;
        if (conta == 0 && r.Informar == 0) {
            SetInformarLcto(true);
            r.Informar = 1;
        }

        r.CodigoHistCtb = linha.CodigoHistCtb;
        r.CodigoHistCtbFixo = linha.CodigoHistCtb.isNull() ? 0 : 1;
        r.ComplHist =
            linha.ComplHistCtb.contains(u'[') ? substituirMarcadores(linha.ComplHistCtb) : linha.ComplHistCtb;

        if (!linha.RegraValorLctoCtb.isEmpty()) {
            if (linha.RegraValorLctoCtb.compare(u"vlrContabil"_s, Qt::CaseInsensitive) == 0 && valorFis != 0)
                r.ValorLctoCtb = valorFis;
            else
                r.ValorLctoCtb = valorPorRegra(linha);
            r.ValorLctoCtbFixo = 1;
            if (EhDuplicata() && r.ValorLctoCtb > 0) modulo.SetValorDocumento(r.ValorLctoCtb);
        }
        if (r.ValorLctoCtb == 0 &&
            !(r.Informar == 1 && !somenteGerencial && linha.RegraValorLctoCtb.isEmpty()))
            continue;
        if (r.ValorLctoCtb == 0) SetInformarLcto(true);

        if (lancaGerencialGeral_ && Individual() && linha.ExigeRateio == u"1"_s && !Nutil::EhHttpExe())
            modulo.ExibirGerencialGeral(r.ChaveOrigem, linha.CodigoTabCtbFis, linha.Seq);
        modulo.SetCodigoTabelaCtb(0);
        modulo.SetSeqTabelaCtb(0);
        modulo.SetTemCtaSeqTabelaCtb(false);
        if (Individual() && InformarLcto() &&
            ((natureza == 1 && r.ContaCtbDeb <= 0) || (natureza == -1 && r.ContaCtbCred <= 0)) &&
            TnDMSQLDataSet::PegarTemRegistro(
                u"TABELACTBFISLCTOCTBCONTA"_s, u"CODIGOEMPRESA"_s,
                u"CODIGOEMPRESA = %1 and CODIGOTABCTBFIS = %2 and SEQ = %3"_s.arg(CodigoEmpresa())
                    .arg(linha.CodigoTabCtbFis)
                    .arg(linha.Seq))) {
            modulo.SetCodigoTabelaCtb(linha.CodigoTabCtbFis);
            modulo.SetSeqTabelaCtb(linha.Seq);
            modulo.SetTemCtaSeqTabelaCtb(true);
        }
        if (r.Informar == 1 && !somenteGerencial && (tabela.Forma != 1 || Imposto())) {
            r.Informar = 0;
            SetInformarLcto(false);
            InserirLcto(r, false);
        } else
            InserirLcto(r, true);
    }
}

// ---- Writing ----

void TVorbDPContabiliza::LimparLctoDB(const TnRecLctoCtb& l) {
    QString sql;
    if (ehTabelaCtbEstabDist_ || teveEstabDistLctoAnt_) {
        const QString chave = QStringList{QString::number(l.CodigoEmpresa), QString::number(l.CodigoEstab),
                                          l.ChaveOrigem, l.CodigoEstabOri.toString(), textoNumeroDcto_}
                                  .join(u';');
        if (chave == delDist_) return;
        delDist_ = chave;
        sql =
            u"delete from LCTOCTB where CODIGOEMPRESA = %1 and CODIGOESTAB    = %2 and CHAVEORIGEM    = %3 "
            u"and "
            "CODIGOESTABORI = %4"_s.arg(
                Nutil::ValorParaSQL(l.CodigoEmpresa), Nutil::ValorParaSQL(l.CodigoEstab),
                Nutil::ValorParaSQL(l.ChaveOrigem), Nutil::ValorParaSQL(l.CodigoEstabOri.toInt()));
        if (!textoNumeroDcto_.isEmpty())
            sql += u" and NUMERODCTO = "_s + Nutil::ValorParaSQL(textoNumeroDcto_);
    } else {
        const QString chave =
            QStringList{QString::number(l.CodigoEmpresa), QString::number(l.CodigoEstab), l.ChaveOrigem}.join(
                u';');
        if (chave == ultimaDeletada_) return;
        ultimaDeletada_ = chave;
        sql =
            u"delete from LCTOCTB where CODIGOEMPRESA = %1 and CODIGOESTAB = %2 and CHAVEORIGEM = %3 and "
            "CODIGOESTABORI is null"_s.arg(Nutil::ValorParaSQL(l.CodigoEmpresa),
                                           Nutil::ValorParaSQL(l.CodigoEstab),
                                           Nutil::ValorParaSQL(l.ChaveOrigem));
    }
    if (!Imposto() && !TabelaTotalizadora()) nDMConexao().ExecuteCommand(sql);
}

void TVorbDPContabiliza::ArrumarDatasPartidasMensais() {
    TnClientDataSet& d = linhas().nClientDataSet();
    d.DisableControls();
    for (d.First(); !d.Eof(); d.Next()) {
        const QDate data = d.FieldByName(u"DataLctoCtb").AsDate();
        if (!data.isValid()) continue;
        d.Edit();
        d.FieldByName(u"DataLctoCtb").SetAsDate(QDate(data.year(), data.month(), data.daysInMonth()));
        d.Post();
    }
    d.EnableControls();
}

void TVorbDPContabiliza::GravarLctoDB() {
    if (somentePartidasMensais_) ArrumarDatasPartidasMensais();
    TnDPContabiliza::GravarLctoDB();
    if (ehTabelaCtbEstabDist_) limparDelDist();
}

// The managerial entries of a written posting whose line apportions to cost centres: each side
// is split by the percentages of the document (or of the line); when the percentages make 100,
// the last cost centre takes the cents that rounding left, so the entries add up to the posting.
void TVorbDPContabiliza::DepoisGravarLinha(const TnRecLctoCtb& l, qint64 chaveLctoCtb) {
    if (!lancaGerencialGeral_ || !linhasComRateio_.contains(QString::number(l.CodigoTabelaCtb) + u';' +
                                                            QString::number(l.SeqTabelaCtb)))
        return;
    const auto rateio = linhas().CarregarRateioGeral(l.ChaveOrigem, l.CodigoTabelaCtb, l.SeqTabelaCtb);
    if (rateio.empty()) return;
    double totalPercentual = 0;
    for (const auto& [centro, percentual] : rateio) totalPercentual += percentual;
    const bool completo = std::llround(totalPercentual * 100) == 10000;
    const qint64 total = std::llround(l.ValorLctoCtb * 100);
    for (const int natureza : {1, -1}) {
        if ((natureza == 1 ? l.ContaCtbDeb : l.ContaCtbCred) == 0) continue;
        qint64 distribuido = 0;
        for (size_t i = 0; i < rateio.size(); ++i) {
            qint64 parte = std::llround(static_cast<double>(total) * rateio[i].second / 100.0);
            if (completo && i + 1 == rateio.size()) parte = total - distribuido;
            distribuido += parte;
            nDMConexao().ExecuteCommand(
                u"insert into LCTOCTBGER (CODIGOEMPRESA, CHAVELCTOCTB, NATURLCTOCTB, CODIGOCENTROCUSTO, "
                u"VALORLCTOGER) "
                "values (:pEmpresa, :pChave, :pNatureza, :pCentro, :pValor)"_s,
                {l.CodigoEmpresa, chaveLctoCtb, natureza, rateio[i].first,
                 static_cast<double>(parte) / 100.0});
        }
    }
}

void TVorbDPContabiliza::Inicializar() {
    TnDPContabiliza::Inicializar();
    limparDelDist();
    ultimaDeletada_.clear();
    teveEstabDistLctoAnt_ = false;
    havaliarTemp_ = 0;
    linhasComRateio_.clear();
    Vorbdmcontroleregra_u::ControleRegra().Limpar();
    Vorbdmcontrolecontabil_u::ControleContabil().Limpar();
}

void TVorbDPContabiliza::ValidarContaCtb(qint64 conta) {
    TnDPContabiliza::ValidarContaCtb(conta);
}

// ---- Temporary rows ----

bool TVorbDPContabiliza::TemLctoTmpCtb() {
    if (havaliarTemp_ == 0)
        havaliarTemp_ =
            TnDMSQLDataSet::PegarValorCampo(u"lctotmpctb"_s, u"count(1)"_s,
                                            u"codigoempresa ="_s + Nutil::ValorParaSQL(CodigoEmpresa()))
                        .toInt() > 0
                ? 2
                : 1;
    return havaliarTemp_ == 2;
}

bool TVorbDPContabiliza::CarregarTemp() {
    if (!TemLctoTmpCtb()) return false;
    return lerLctosTemp();
}

bool TVorbDPContabiliza::VerificarLctosTemp() {
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select count(1) from LCTOTMPCTB where CodigoEmpresa = :pEmpresa and ChaveOrigem = :pChave "_s,
        {CodigoEmpresa(), GetChaveOrigem()});
    return cursor->next() && cursor->value(0).toInt() > 0;
}

void TVorbDPContabiliza::CarregarLctosTemp() {
    if (lerLctosTemp()) SetCorrecaoErro(true);
    SetInformarLcto(true);
}

// The record's temporary rows as one-sided postings; false when it has none.
bool TVorbDPContabiliza::lerLctosTemp() {
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select CONTACTBDEB ,CONTACTBCRED ,CODIGOHISTCTB ,COMPLHIST ,VALORLCTOCTB ,CODIGOESTAB from "
        u"LCTOTMPCTB "
        "where CodigoEmpresa = :pEmpresa and ChaveOrigem = :pChave order by SEQ"_s,
        {CodigoEmpresa(), GetChaveOrigem()});
    bool leu = false;
    while (cursor->next()) {
        leu = true;
        codigoEstab_ = cursor->value(5).toInt() != 0 ? cursor->value(5).toInt() : CodigoEstab();
        TnRecLctoCtb r;
        r.CodigoEmpresa = CodigoEmpresa();
        r.ChaveOrigem = GetChaveOrigem();
        r.CodigoEstab = codigoEstab_;
        r.DataLctoCtb = dataLctoFis_;
        r.CodigoOrigLctoCtb = GetCodigoOrigem();
        r.OrigemDado = 1;
        r.CodigoHistCtbFixo = 1;
        r.CodigoHistCtb = cursor->value(2);
        r.ComplHist = cursor->value(3).toString();
        r.ValorLctoCtb = cursor->value(4).toDouble();
        r.NumeroDcto = textoNumeroDcto_;
        if (const qint64 debito = cursor->value(0).toLongLong(); debito != 0) {
            TnRecLctoCtb d = r;
            d.Seq = GetSeq();
            d.ContaCtbDeb = debito;
            d.ContaCtbCredFixo = 1;
            InserirLcto(d, false);
        }
        if (const qint64 credito = cursor->value(1).toLongLong(); credito != 0) {
            TnRecLctoCtb c = r;
            c.Seq = GetSeq();
            c.ContaCtbCred = credito;
            c.ContaCtbDebFixo = 1;
            InserirLcto(c, false);
        }
    }
    return leu;
}

// ---- Header and document texts ----

void TVorbDPContabiliza::AtualizarDadosCabecalho() {
    TVorbDMLctoFisCtb& modulo = linhas();
    modulo.SetNomePessoa(ParamTexto(u"pCodigoPessoa"_s) + u" - "_s + ParamTexto(u"pNomePessoa"_s));
    if (EhDuplicata())
        modulo.SetDocumentoFiscal(u"Duplicata: "_s + ParamTexto(u"pNumeroDuplicata"_s) + u"   |   Série: "_s +
                                  ParamTexto(u"pSerieDuplicata"_s) + u"   |   Parcela: "_s +
                                  ParamTexto(u"pNumeroParcela"_s) + u"   |   "_s +
                                  (GetOrigem() == u"E"_s ? u"Pagamento: "_s : u"Recebimento: "_s) +
                                  ParamTexto(u"pSeqPgto"_s));
    else
        modulo.SetDocumentoFiscal(u"Número: "_s + ParamTexto(u"pNumeroNF"_s) + u"   |   Espécie: "_s +
                                  ParamTexto(u"pEspecieNF"_s) + u"   |   Série: "_s +
                                  ParamTexto(u"pSerieNF"_s) + u"   |   Subsérie: "_s +
                                  ParamTexto(u"pSubSerieNF"_s));
    modulo.SetDataLctoFis(dataLctoFis_);
    modulo.SetValorDocumento(valorLctoFis_);
}

void TVorbDPContabiliza::AtualizarDadosNF() {
    const QString chave = GetOrigem() + QString::number(chave_);
    if (chave == chaveDadosNF_) return;
    nomePessoa_ = ParamTexto(u"pNomePessoa"_s);
    numeroNF_ = ParamTexto(u"pNumeroNF"_s);
    numeroNFFinal_ = ParamTexto(u"pNumeroNFFinal"_s);
    numeroDAR_ = ParamTexto(u"pNumeroDAR"_s);
    especieNF_ = ParamTexto(u"pEspecieNF"_s);
    serieNF_ = ParamTexto(u"pSerieNF"_s);
    subSerieNF_ = ParamTexto(u"pSubSerieNF"_s);
    observ_ = ParamTexto(u"pObserv"_s);
    descrCFOP_ = ParamTexto(u"pDescrCFOP"_s);
    compet_ = dataLctoFis_.toString(u"MM/yyyy"_s);
    chaveDadosNF_ = chave;
}
