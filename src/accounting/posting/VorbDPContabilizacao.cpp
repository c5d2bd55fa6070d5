#include "accounting/posting/VorbDPContabilizacao.h"

#include <QHash>
#include <algorithm>

#include "accounting/posting/VorbDMControleContabil.h"
#include "accounting/posting/VorbDMControleRegra.h"
#include "accounting/posting/VorbDPContabiliza.h"
#include "framework/app/Acoes.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/data/AcaoModulo.h"
#include "framework/data/Nutilform.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/process/Progresso.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDPContabilizacao)
VORB_REGISTRAR_ACOES(TVorbDPContabilizacao)

namespace {

struct Parametro {
    const char* nome;
    const char* caption;
    const char* padrao;
};
constexpr Parametro parametros[] = {
    {"pCodigoEmpresa", "", ""},
    {"pCodigoEstab", "", ""},
    {"pDataInicial", "Data Inicial", ""},
    {"pDataFinal", "Data Final", ""},
    {"pEntrada", "Entradas", ""},
    {"pEntradaRet", "Entradas Retidos", ""},
    {"pSaida", "Saídas", ""},
    {"pDuplicataEnt", "Duplicatas a Pagar", ""},
    {"pDuplicataSai", "Duplicatas a Receber", ""},
    {"pIndividual", "Individual", "0"},
    {"pGravarLctoCtb", "Gravar Lançamento Contábil", "0"},
    {"pExibirProgresso", "Exibir Progresso", "0"},
    {"pChave", "Número Lançamento", ""},
    {"pCorrecaoErro", "Correção de erro", ""},
    {"pConferencia", "Conferência", ""},
    {"pSomentePartidasMensais", "Somente Partidas Mensais", "0"},
    {"pExibirCadastroGerencialTotalmenteDistribuido", "", "1"},
    {"pFinalizaContabCloud", "", "0"},
};

QString prefixoDaOrigem(const QString& origem) {
    if (origem == u"A"_s) return u"ME"_s;
    if (origem == u"C"_s) return u"RE"_s;
    if (origem == u"B"_s) return u"MS"_s;
    if (origem == u"E"_s) return u"DP"_s;
    return u"DR"_s;
}

QString decimal(double valor) {
    return QString::number(valor, 'f', 2);
}

}  // namespace

TVorbDPContabilizacao::TVorbDPContabilizacao() {
    zvetPowerParam().SetCaption(u"Contabilização"_s);
    for (const Parametro& p : parametros)
        zvetPowerParam()
            .Add(QLatin1String(p.nome), TzvetTipoValor::Texto)
            .SetCaption(QString::fromUtf8(p.caption))
            .SetValorPadrao(QString::fromLatin1(p.padrao));
}

QString TVorbDPContabilizacao::PegarVerificaSelecao() {
    return u"CodigoEmpresa"_s;
}

void TVorbDPContabilizacao::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                             const TnPerModulos& modulos, const TnClasseAcao& classe) {
    vorb::actions::criarAcao(lista, onExecute, modulos, classe,
                             {.categoria = u"Processos"_s, .caption = u"Contabilização"_s, .direito = false});
}

void TVorbDPContabilizacao::LimparParamsINI() {
    TnDMPowerParam::LimparParamsINI();
    for (const Parametro& p : parametros) Param(QLatin1String(p.nome)).SetAsString(QString());
}

TVorbDPContabiliza& TVorbDPContabilizacao::motor() {
    auto* m = Nutilform::CriarDM<TVorbDPContabiliza>(u"TVorbDPContabiliza"_s);
    if (!m) throw EnError(u"O motor de contabilização (TVorbDPContabiliza) não está disponível."_s);
    return *m;
}

void TVorbDPContabilizacao::set(const char* nome, const QString& valor) {
    motor().Param(QLatin1String(nome)).SetAsString(valor);
}

void TVorbDPContabilizacao::ChecarExecicioSocial(int empresa, int estab, const QDate& inicio,
                                                 const QDate& fim) {
    const QDate primeiro = ControleEstab().AsDateTime(empresa, estab, u"DataInicialExerc"_s);
    const QDate ultimo = ControleEstab().AsDateTime(empresa, estab, u"DataFinalExerc"_s);
    if ((primeiro.isValid() && inicio < primeiro) || (ultimo.isValid() && fim > ultimo))
        throw EnError(
            u"Contabilização Cancelada! Data do lançamento está fora do exercício social da empresa."_s);
}

void TVorbDPContabilizacao::ExcluirMovimento(int empresa, int estab, const QDate& inicio, const QDate& fim,
                                             const QString& origem) {
    const QString prefixo = prefixoDaOrigem(origem);
    nDMConexao().ExecuteCommand(
        u"delete from LCTOCTB where CODIGOEMPRESA = %1 and DATALCTOCTB between %2 and %3 and "
        u"CODIGOORIGLCTOCTB = %4 "
        "and (CHAVEORIGEM like %5 or CHAVEORIGEM like %6) and ((CODIGOESTAB = %7 and CODIGOESTABORI is null) "
        "or (CODIGOESTABORI = %7))"_s.arg(
            Nutil::ValorParaSQL(empresa), Nutil::ValorParaSQL(inicio), Nutil::ValorParaSQL(fim),
            Nutil::ValorParaSQL(origem == u"E"_s   ? u"CP"_s
                                : origem == u"F"_s ? u"CR"_s
                                                   : u"FI"_s),
            Nutil::ValorParaSQL(prefixo + u'%'), Nutil::ValorParaSQL(u"MOV"_s + prefixo + u'%'),
            Nutil::ValorParaSQL(estab)));
}

QString TVorbDPContabilizacao::nomePessoa(int pessoa) {
    if (const auto it = pessoas_.constFind(pessoa); it != pessoas_.constEnd()) return it.value();
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select NOMEPESSOA from PESSOA where CODIGOPESSOA = :pCodigoPessoa"_s, {pessoa});
    if (!cursor->next()) return {};  // asked again next time
    const QString nome = cursor->value(0).toString();
    pessoas_.insert(pessoa, nome);
    return nome;
}

// ---- The run ----

void TVorbDPContabilizacao::Executar() {
    TnDMPowerParam::Executar();
    const int empresa = Param(u"pCodigoEmpresa"_s).AsString().trimmed().toInt();
    const int estab = Param(u"pCodigoEstab"_s).AsString().trimmed().toInt();
    const QDate inicio = QDate::fromString(Param(u"pDataInicial"_s).AsString().trimmed(), u"dd/MM/yyyy"_s);
    const QDate fim = QDate::fromString(Param(u"pDataFinal"_s).AsString().trimmed(), u"dd/MM/yyyy"_s);
    const QString chaveTexto = Param(u"pChave"_s).AsString().trimmed();
    const qint64 chave = chaveTexto.toLongLong();
    const auto sim = [this](const char* nome) {
        return Param(QLatin1String(nome)).AsString().trimmed() == u"1"_s;
    };
    individual_ = sim("pIndividual");
    gravarLctoCtb_ = sim("pGravarLctoCtb");
    correcaoErro_ = sim("pCorrecaoErro");
    if (!individual_) ChecarExecicioSocial(empresa, estab, inicio, fim);
    conferencia_ = !gravarLctoCtb_ && sim("pConferencia");
    acumular_ = !individual_;
    acumuladas_.clear();

    TVorbDPContabiliza& engine = motor();
    engine.Inicializar();
    engine.GetDMLcto().Limpar();
    engine.GetDMLcto().SetImportacao(individual_);
    Vorbdmcontrolecontabil_u::ControleContabil().Limpar();

    struct Tipo {
        const char* selecao;
        const char* origem;
        const char* texto;
        void (TVorbDPContabilizacao::*documentos)(int, int, const QDate&, const QDate&, qint64);
        void (TVorbDPContabilizacao::*titulos)(int, int, const QDate&, const QDate&, const QString&);
    };
    const Tipo tipos[] = {
        {"pEntrada", "A", "Entradas", &TVorbDPContabilizacao::GerarLctoEntrada, nullptr},
        {"pEntradaRet", "C", "Entradas com Retenção", &TVorbDPContabilizacao::GerarLctoEntradaRet, nullptr},
        {"pSaida", "B", "Saídas", &TVorbDPContabilizacao::GerarLctoSaida, nullptr},
        {"pDuplicataEnt", "E", "Duplicatas a Pagar", nullptr, &TVorbDPContabilizacao::GerarLctoDuplicataEnt},
        {"pDuplicataSai", "F", "Duplicatas a Receber", nullptr,
         &TVorbDPContabilizacao::GerarLctoDuplicataSai},
    };
    // The run's progress: one bar that turns while each kind of record is posted.
    TnFraProgresso* progresso = sim("pExibirProgresso") ? &CriarProgresso() : nullptr;
    struct Liberacao {
        TVorbDPContabilizacao& processo;
        ~Liberacao() { processo.LiberarProgresso(); }
    } liberacao{*this};
    if (progresso) progresso->MostrarSimples();
    const auto percorrer = [&](bool excluir) {
        for (const Tipo& t : tipos) {
            if (!sim(t.selecao)) continue;
            if (progresso) {
                progresso->ConfigurarProgressoTotal(
                    0, u"Contabilizando "_s + QString::fromUtf8(t.texto) + u"..."_s);
                progresso->SetEhCircular(true);
            }
            if (excluir) ExcluirMovimento(empresa, estab, inicio, fim, QLatin1String(t.origem));
            if (t.documentos)
                (this->*t.documentos)(empresa, estab, inicio, fim, chave);
            else
                (this->*t.titulos)(empresa, estab, inicio, fim, chaveTexto);
        }
    };

    try {
        if (individual_) {
            percorrer(false);
        } else if (gravarLctoCtb_) {
            TnDMListaErro& erros = engine.GetDMErro();
            erros.Limpar();
            percorrer(true);
            AgruparTabelaContabil();
            engine.SetTabelaTotalizadora(true);
            try {
                engine.GravarLctoDB();
            } catch (...) {
                engine.SetTabelaTotalizadora(false);
                throw;
            }
            engine.SetTabelaTotalizadora(false);
            engine.GetDMLcto().Limpar();
            if (erros.Quantidade() == 0)
                MsgTree(5, u"Contabilização efetuada com sucesso"_s);
            else
                ListarErros();
        } else {
            percorrer(false);
            conferencia_ ? CarregarDMLcto() : AgruparTabelaContabil();
        }
    } catch (...) {
        engine.GetDMLcto().SetImportacao(false);
        acumuladas_.clear();
        throw;
    }
    engine.GetDMLcto().SetImportacao(false);
    acumuladas_.clear();
}

// The records the engine rejected go under the run's message in the tree; on the desktop the
// user is told and may see the list at once.
void TVorbDPContabilizacao::ListarErros() {
    TnTreeNode* no = MsgTree(
        tmErro,
        u"Contabilização cancelada.Verifique se os lançamentos possuem conta Débito e/ou Crédito informada."_s);
    TnClientDataSet& erros = motor().GetDMErro().nClientDataSet();
    QStringList linhas;
    for (erros.First(); !erros.Eof(); erros.Next()) {
        const QString linha = u"%1 %2: %3"_s.arg(erros.FieldByName(u"Origem").AsString(),
                                                 erros.FieldByName(u"CHAVEORIGEM").AsString(),
                                                 erros.FieldByName(u"Message").AsString());
        MsgTree(tmErro, linha, no);
        linhas << linha;
    }
    if (!motor().PodeInteragir()) return;
    if (Ndialogs::nMessageDlg(u"Foram encontrados problemas na contabilização."_s,
                              Ndialogs::TipoDialogo::Erro, {u" Ver lista de erros "_s, u"Cancelar"_s}) == 0)
        Ndialogs::nShowMessageLongo(linhas.join(u'\n'), u"Lista de Erros"_s);
}

// The engine receives the run's parameters once per walker.
void TVorbDPContabilizacao::entregarAoMotor(const QString& origem, bool imposto) {
    TVorbDPContabiliza& engine = motor();
    engine.LimparParamsINI();
    set("pCodigoEmpresa", Param(u"pCodigoEmpresa"_s).AsString().trimmed());
    set("pCodigoEstab", Param(u"pCodigoEstab"_s).AsString().trimmed());
    set("pOrigem", origem);
    if (imposto) set("pImposto", u"0"_s);
    set("pIndividual", individual_ ? u"1"_s : u"0"_s);
    set("pGravarLctoCtb", gravarLctoCtb_ ? u"1"_s : u"0"_s);
    set("pCorrecaoErro", correcaoErro_ ? u"1"_s : u"0"_s);
    set("pConferencia", conferencia_ ? u"1"_s : u"0"_s);
    set("pSomentePartidasMensais", Param(u"pSomentePartidasMensais"_s).AsString());
}

// Runs the engine on the group whose parameters are set, and carries what it left behind.
void TVorbDPContabilizacao::postarGrupo(int tabela) {
    TVorbDPContabiliza& engine = motor();
    const int empresa = Param(u"pCodigoEmpresa"_s).AsString().trimmed().toInt();
    const bool analitica = Vorbdmcontrolecontabil_u::ControleContabil().EhTabelaAnalitica(empresa, tabela);
    engine.SetTabelaTotalizadora(!analitica);
    engine.Executar();
    TransfRecord(conferencia_ || !analitica ? tabela : 0);
}

void TVorbDPContabilizacao::TransfRecord(int tabela) {
    if (!acumular_) return;
    TnDMLctoCtb& linhas = motor().GetDMLcto();
    // In the writing mode the engine has written the rows of analytic tables already.
    if (!(gravarLctoCtb_ && tabela == 0))
        for (const TnRecLctoCtb& l : linhas.Linhas()) acumuladas_.push_back({l, tabela});
    linhas.Limpar();
}

// Every 100 records the work done is committed, so that a long run holds no huge transaction
// and a run stopped half-way keeps what it committed (the next run deletes and posts again).
void TVorbDPContabilizacao::cadencia() {
    int& contador = TnDPContabiliza::ContadorRegistros();
    if (contador % 100 == 0 && contador > 0 && gravarLctoCtb_) {
        TnDMConexao& conexao = nDMConexao();
        if (conexao.InTransaction()) {
            conexao.Commit(1);
            conexao.StartTransaction(1);
        }
    }
    ++contador;
    if (TnFraProgresso* progresso = GetProgresso()) {
        progresso->IncProgressoTotal(10);
        progresso->ChecarCancelado();
    }
}

// ---- Walkers ----

namespace {}  // namespace

struct LinhaDocumento {
    qint64 chave;
    int pessoa;
    QString numero, numeroFinal, especie, serie, subSerie, complemento, descrCFOP;
    QDate data;
    double valor;
    int tabela;
    int cfop;
    int tipo;
    double base, imposto, isentas, outras;
};

namespace {

std::vector<LinhaDocumento> lerDocumentos(const QString& livro, int empresa, int estab, const QDate& inicio,
                                          const QDate& fim, qint64 chave) {
    const bool saida = livro == u"SAI"_s;
    QString sql =
        u"select D.CHAVELCTOFIS%1, D.CODIGOPESSOA, D.NUMERONF, %2, D.ESPECIENF, D.SERIENF, D.SUBSERIENF, "
        "D.DATALCTOFIS, D.COMPLHIST, C.VALORCONTABILIMPOSTO, C.CODIGOTABCTBFIS, C.CODIGOCFOP, C.TIPOIMPOSTO, "
        "C.BASECALCULOIMPOSTO, C.VALORIMPOSTO, C.ISENTASIMPOSTO, C.OUTRASIMPOSTO, (select N.DESCRCFOP "
        "from CFOP N where N.CODIGOEMPRESA = C.CODIGOEMPRESA and N.CODIGOESTAB = C.CODIGOESTAB and "
        "N.CODIGOCFOP = "
        "C.CODIGOCFOP) DESCRCFOP from LCTOFIS%1 D join LCTOFIS%1CFOP C on C.CODIGOEMPRESA = D.CODIGOEMPRESA "
        "and "
        "C.CHAVELCTOFIS%1 = D.CHAVELCTOFIS%1 where C.VALORCONTABILIMPOSTO is not null and C.CODIGOTABCTBFIS "
        "is not "
        "null and coalesce(D.CANCELADA, '0') = '0' and D.CODIGOEMPRESA = :pCodigoEmpresa "_s.arg(
            livro, saida ? u"D.NUMERONFFINAL"_s : u"null"_s);
    ValoresSql valores;
    if (chave != 0) {
        sql += u"and D.CHAVELCTOFIS%1 = :pChave "_s.arg(livro);
        valores = {empresa, chave};
    } else {
        sql +=
            saida
                ? u"and ((D.CODIGOESTAB = :pCodigoEstab and D.CODIGOESTABSCP is null) or D.CODIGOESTABSCP = "
                  ":pCodigoEstabScp) and D.DATALCTOFIS between :pDataInicial and :pDataFinal "_s
                : u"and D.CODIGOESTAB = :pCodigoEstab and D.DATALCTOFIS between :pDataInicial and :pDataFinal "_s;
        valores =
            saida ? ValoresSql{empresa, estab, estab, inicio, fim} : ValoresSql{empresa, estab, inicio, fim};
    }
    sql += u"order by D.CHAVELCTOFIS%1, C.CODIGOTABCTBFIS, C.CODIGOCFOP"_s.arg(livro);
    std::vector<LinhaDocumento> linhas;
    const auto cursor = nDMConexao().ExecuteQuery(sql, valores);
    while (cursor->next())
        linhas.push_back(
            {cursor->value(0).toLongLong(), cursor->value(1).toInt(), cursor->value(2).toString(),
             cursor->value(3).toString(), cursor->value(4).toString(), cursor->value(5).toString(),
             cursor->value(6).toString(), cursor->value(8).toString().left(300), cursor->value(17).toString(),
             cursor->value(7).toDate(), cursor->value(9).toDouble(), cursor->value(10).toInt(),
             cursor->value(11).toInt(), cursor->value(12).toInt(), cursor->value(13).toDouble(),
             cursor->value(14).toDouble(), cursor->value(15).toDouble(), cursor->value(16).toDouble()});
    return linhas;
}

// The rule engine's values of a group: the lines of one document and table.
void somarValores(TVorbDMControleRegra::ValoresDocumento& valores, const LinhaDocumento& l) {
    const int i = l.tipo == 2 ? 1 : 0;  // 1 ICMS (and 3, both), 2 ISS
    valores.contabil += l.valor;
    const double linha[5] = {l.valor, l.base, l.imposto, l.isentas, l.outras};
    for (int j = 0; j < 5; ++j) valores.porTipo[i][j] += linha[j];
}

}  // namespace

// The parameters of a document group, from its last line and the sum of its values.
void TVorbDPContabilizacao::definirDocumento(const LinhaDocumento& l, double soma) {
    set("pChave", QString::number(l.chave));
    set("pCodigoPessoa", QString::number(l.pessoa));
    set("pNomePessoa", nomePessoa(l.pessoa));
    set("pNumeroNF", l.numero);
    set("pNumeroNFFinal", l.numeroFinal);
    set("pEspecieNF", l.especie);
    set("pSerieNF", l.serie);
    set("pSubSerieNF", l.subSerie);
    set("pDataLctoFis", l.data.toString(u"dd/MM/yyyy"_s));
    set("pDataNF", l.data.toString(u"dd/MM/yyyy"_s));
    set("pValorLctoFis", decimal(soma));
    set("pObserv", l.complemento);
    set("pDescrCFOP", l.descrCFOP);
}

void TVorbDPContabilizacao::GerarLctoEntrada(int empresa, int estab, const QDate& inicio, const QDate& fim,
                                             qint64 chave) {
    gerarLctoDocumentos(false, empresa, estab, inicio, fim, chave);
}

void TVorbDPContabilizacao::GerarLctoSaida(int empresa, int estab, const QDate& inicio, const QDate& fim,
                                           qint64 chave) {
    gerarLctoDocumentos(true, empresa, estab, inicio, fim, chave);
}

// The walker of entries or exits: one posting per document and table, each document followed by
// its complement lines; the complement lines of documents whose tax lines post nothing go last.
void TVorbDPContabilizacao::gerarLctoDocumentos(bool saida, int empresa, int estab, const QDate& inicio,
                                                const QDate& fim, qint64 chave) {
    const QString origem = saida ? u"B"_s : u"A"_s;
    const std::vector<LinhaDocumento> linhas =
        lerDocumentos(saida ? u"SAI"_s : u"ENT"_s, empresa, estab, inicio, fim, chave);
    carregarComplemento(saida, empresa, estab, inicio, fim, chave);
    if (linhas.empty()) {
        // A document whose tax lines post nothing still posts its complement lines.
        motor().LimparChave();
        gerarComplemento(saida, empresa, chave, false);
        return;
    }
    if (individual_) ChecarExecicioSocial(empresa, estab, linhas.front().data, linhas.front().data);
    entregarAoMotor(origem, true);
    motor().LimparChave();
    double soma = 0;
    TVorbDMControleRegra::ValoresDocumento valores;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const LinhaDocumento& l = linhas[i];
        somarValores(valores, l);
        soma += l.valor;
        const bool continua =
            i + 1 < linhas.size() && linhas[i + 1].chave == l.chave && linhas[i + 1].tabela == l.tabela;
        if (!continua) {
            definirDocumento(l, soma);
            if (saida) set("pControlaTrans", u"1"_s);
            set("pCodigoTabCtbFis", QString::number(l.tabela));
            Vorbdmcontroleregra_u::ControleRegra().CarregarLcto(empresa, origem, l.chave, l.tabela, valores);
            postarGrupo(l.tabela);
            if (i + 1 >= linhas.size() || linhas[i + 1].chave != l.chave) {
                // The complement lines hand the engine parameters of their own.
                if (gerarComplemento(saida, empresa, l.chave, false)) entregarAoMotor(origem, true);
                if (!saida) motor().SetTeveEstabDistLctoAnt(false);
            }
            soma = 0;
            valores = {};
        }
        cadencia();
    }
    if (chave == 0) gerarComplemento(saida, empresa, 0, false);
}

void TVorbDPContabilizacao::CarregarLctoEntradaCompl(int empresa, int estab, const QDate& inicio,
                                                     const QDate& fim, qint64 chave) {
    carregarComplemento(false, empresa, estab, inicio, fim, chave);
}

void TVorbDPContabilizacao::CarregarLctoSaidaCompl(int empresa, int estab, const QDate& inicio,
                                                   const QDate& fim, qint64 chave) {
    carregarComplemento(true, empresa, estab, inicio, fim, chave);
}

bool TVorbDPContabilizacao::GerarLctoEntradaCompl(int empresa, int, const QDate&, const QDate&, qint64 chave,
                                                  bool temEstabDistintas) {
    return gerarComplemento(false, empresa, chave, temEstabDistintas);
}

bool TVorbDPContabilizacao::GerarLctoSaidaCompl(int empresa, int, const QDate&, const QDate&, qint64 chave,
                                                bool temEstabDistintas) {
    return gerarComplemento(true, empresa, chave, temEstabDistintas);
}

void TVorbDPContabilizacao::carregarComplemento(bool saida, int empresa, int estab, const QDate& inicio,
                                                const QDate& fim, qint64 chave) {
    // A complement line without a CFOP (or rate) of its own goes with the document's tax lines of
    // any CFOP (or rate); amounts are summed per document, operation, table and (entries only)
    // observation. An exit counts for its own establishment or the SCP establishment it names.
    const QString livro = saida ? u"SAI"_s : u"ENT"_s;
    const QString sql =
        u"select distinct L.CHAVELCTOFIS%1 ,L.CODIGOOPERACAOFIS %2,cast(Sum(L.BASECALCULOCOMPL) as "
        "numeric(15,2)) BASECALCULOCOMPL ,cast(Sum(L.VALORCOMPL) as numeric(15,2)) VALORCOMPL "
        ",C.CODIGOTABCTBFIS from LCTOFIS%1COMPL L %3left join LCTOFIS%1CFOP LC on LC.CODIGOEMPRESA = "
        "L.CODIGOEMPRESA and LC.CHAVELCTOFIS%1 = L.CHAVELCTOFIS%1 and LC.CODIGOCFOP = CASE "
        "COALESCE(CAST(L.CODIGOCFOP AS VARCHAR(20)), '') WHEN '' THEN LC.CODIGOCFOP ELSE L.CODIGOCFOP END "
        "and LC.ALIQIMPOSTO = CASE COALESCE(CAST(L.ALIQIMPOSTO AS VARCHAR(20)), '') WHEN '' THEN "
        "LC.ALIQIMPOSTO ELSE L.ALIQIMPOSTO END left join CFOPCOMPL C on C.CODIGOEMPRESA = L.CODIGOEMPRESA "
        "and C.CODIGOESTAB = L.CODIGOESTAB and C.CODIGOCFOP = LC.CODIGOCFOP and C.CODIGOOPERACAOFIS = "
        "L.CODIGOOPERACAOFIS where L.CODIGOEMPRESA = :pCodigoEmpresa %4 and C.CODIGOTABCTBFIS is not null "
        "group by L.CHAVELCTOFIS%1, L.CODIGOOPERACAOFIS, C.CODIGOTABCTBFIS%5 "
        "order by L.CHAVELCTOFIS%1, L.CODIGOOPERACAOFIS, C.CODIGOTABCTBFIS"_s;
    QString filtro;
    ValoresSql valores;
    if (chave != 0) {
        filtro = u"and L.CHAVELCTOFIS%1 = :pChaveLctoFis%2 "_s.arg(livro, saida ? u"Sai"_s : u"Ent"_s);
        valores = {empresa, chave};
    } else if (saida) {
        filtro =
            u"and (((S.CODIGOESTAB = :pCodigoEstab) and S.CODIGOESTABSCP is null) or ((S.CODIGOESTABSCP = "
            ":pCodigoEstabScp))) and L.DATALCTOFIS between :pDataInicial and :pDataFinal "_s;
        valores = {empresa, estab, estab, inicio, fim};
    } else {
        filtro =
            u"and L.CODIGOESTAB = :pCodigoEstab and L.DATALCTOFIS between :pDataInicial and :pDataFinal "_s;
        valores = {empresa, estab, inicio, fim};
    }
    const auto cursor = nDMConexao().ExecuteQuery(
        sql.arg(livro, saida ? QString() : u",L.COMPLOBS "_s,
                saida ? u"join LCTOFISSAI S on S.CODIGOEMPRESA = L.CODIGOEMPRESA and S.CHAVELCTOFISSAI = "
                        "L.CHAVELCTOFISSAI "_s
                      : QString(),
                filtro, saida ? QString() : u", L.COMPLOBS"_s),
        valores);
    std::vector<LinhaComplemento>& linhas = saida ? complSaida_ : complEntrada_;
    linhas.clear();
    const int c = saida ? 2 : 3;  // the first column after the observation
    while (cursor->next())
        linhas.push_back({cursor->value(0).toLongLong(), cursor->value(1).toLongLong(),
                          saida ? QString() : cursor->value(2).toString(), cursor->value(c).toDouble(),
                          cursor->value(c + 1).toDouble(), cursor->value(c + 2).toInt()});
}

// Posts the complement lines of one document (chave), removing them, or every line left (chave 0);
// false when there was none.
bool TVorbDPContabilizacao::gerarComplemento(bool saida, int empresa, qint64 chave, bool temEstabDistintas) {
    std::vector<LinhaComplemento>& linhas = saida ? complSaida_ : complEntrada_;
    if (linhas.empty()) return false;
    const auto daChave = [chave](const LinhaComplemento& l) { return l.chave == chave; };
    if (chave != 0 && std::none_of(linhas.begin(), linhas.end(), daChave)) return false;
    struct Saida {
        TVorbDPContabilizacao& processo;
        ~Saida() { processo.set("pComplementar", QString()); }
    } saidaRotina{*this};
    const QString origem = saida ? u"B"_s : u"A"_s;
    entregarAoMotor(origem, true);
    if (chave == 0) motor().LimparChave();
    qint64 documento = -1;
    bool achado = false;
    for (const LinhaComplemento& l : linhas) {
        if (chave != 0 && l.chave != chave) continue;
        if (l.chave != documento) {
            documento = l.chave;
            const QDate data = definirCabecalho(saida, empresa, l.chave);
            achado = data.isValid();
            if (!achado)
                for (const char* nome :
                     {"pCodigoPessoa", "pNomePessoa", "pNumeroNF", "pEspecieNF", "pSerieNF", "pSubserieNF",
                      "pDataLctoFis", "pDataNF", "pValorLctoFis", "pObserv"})
                    set(nome, QString());
            else if (individual_)
                ChecarExecicioSocial(empresa, Param(u"pCodigoEstab"_s).AsString().trimmed().toInt(), data,
                                     data);
            // A document's lines carry the observation of its first line (entries only).
            if (chave != 0 && !saida) set("pNumeroDAR", l.observacao);
        }
        set("pChave", QString::number(l.chave));
        // The lines left carry their own, when their document is found.
        if (chave == 0 && achado && !saida) set("pNumeroDAR", l.observacao);
        Vorbdmcontroleregra_u::ControleRegra().CarregarLinha(
            empresa, origem, l.chave, l.tabela, {{u"bsCompl"_s, l.base}, {u"vlrCompl"_s, l.valor}});
        set("pComplementar", QString::number(l.operacao));
        set("pCodigoTabCtbFis", QString::number(l.tabela));
        if (!saida) motor().SetTeveEstabDistLctoAnt(temEstabDistintas);
        postarGrupo(l.tabela);
    }
    // What the document pass posted is not posted again by the pass of the lines left.
    if (chave != 0) std::erase_if(linhas, daChave);
    return true;
}

// The document parameters of an entry or exit from its header; its date, invalid when it is not
// found.
QDate TVorbDPContabilizacao::definirCabecalho(bool saida, int empresa, qint64 chave) {
    const QString livro = saida ? u"SAI"_s : u"ENT"_s;
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select L.CODIGOPESSOA ,L.DATALCTOFIS ,L.NUMERONF ,L.ESPECIENF ,L.SERIENF ,L.SUBSERIENF "
        ",L.VALORCONTABIL ,L.COMPLHIST%2 from LCTOFIS%1 L where L.CODIGOEMPRESA = :pCodigoEmpresa and "
        "L.CHAVELCTOFIS%1 = :pChaveLctoFis%3"_s.arg(livro, saida ? u" ,L.NUMERONFFINAL"_s : QString(),
                                                    saida ? u"Sai"_s : u"Ent"_s),
        {empresa, chave});
    if (!cursor->next()) return {};
    LinhaDocumento l{};
    l.chave = chave;
    l.pessoa = cursor->value(0).toInt();
    l.data = cursor->value(1).toDate();
    l.numero = cursor->value(2).toString();
    l.especie = cursor->value(3).toString();
    l.serie = cursor->value(4).toString();
    l.subSerie = cursor->value(5).toString();
    l.complemento = cursor->value(7).toString().left(300);
    if (saida) l.numeroFinal = cursor->value(8).toString();
    definirDocumento(l, cursor->value(6).toDouble());
    return l.data;
}

void TVorbDPContabilizacao::GerarLctoEntradaRet(int empresa, int estab, const QDate& inicio, const QDate& fim,
                                                qint64 chave) {
    QString sql =
        u"select R.CHAVELCTOFISENTRETIDO, R.CODIGOPESSOA, R.NUMERONF, R.ESPECIENF, R.SERIENF, R.DATALCTOFIS, "
        "R.VALORCONTABIL, R.CODIGOTABCTBFIS, N.DESCRCFOP from LCTOFISENTRETIDO R join CFOP N on "
        "N.CODIGOEMPRESA = "
        "R.CODIGOEMPRESA and N.CODIGOESTAB = R.CODIGOESTAB and N.CODIGOCFOP = R.CODIGOCFOP where "
        "R.CODIGOEMPRESA = "
        ":pCodigoEmpresa and R.CODIGOTABCTBFIS is not null "_s;
    ValoresSql valores;
    if (chave != 0) {
        sql += u"and R.CHAVELCTOFISENTRETIDO = :pChave "_s;
        valores = {empresa, chave};
    } else {
        sql +=
            u"and R.CODIGOESTAB = :pCodigoEstab and R.DATALCTOFIS between :pDataInicial and :pDataFinal "_s;
        valores = {empresa, estab, inicio, fim};
    }
    sql += u"order by R.CODIGOTABCTBFIS, R.CHAVELCTOFISENTRETIDO"_s;
    const auto cursor = nDMConexao().ExecuteQuery(sql, valores);
    bool primeiro = true;
    while (cursor->next()) {
        if (primeiro) {
            if (individual_)
                ChecarExecicioSocial(empresa, estab, cursor->value(5).toDate(), cursor->value(5).toDate());
            entregarAoMotor(u"C"_s, true);
            primeiro = false;
        }
        const int pessoa = cursor->value(1).toInt();
        set("pChave", texto(cursor->value(0)));
        set("pCodigoPessoa", QString::number(pessoa));
        set("pNomePessoa", nomePessoa(pessoa));
        set("pNumeroNF", texto(cursor->value(2)));
        set("pEspecieNF", texto(cursor->value(3)));
        set("pSerieNF", texto(cursor->value(4)));
        set("pSubSerieNF", QString());
        set("pDataLctoFis", cursor->value(5).toDate().toString(u"dd/MM/yyyy"_s));
        set("pDataNF", cursor->value(5).toDate().toString(u"dd/MM/yyyy"_s));
        set("pValorLctoFis", decimal(cursor->value(6).toDouble()));
        set("pDescrCFOP", texto(cursor->value(8)));
        set("pCodigoTabCtbFis", texto(cursor->value(7)));
        postarGrupo(cursor->value(7).toInt());
    }
}

namespace {

// A title key as the origin key writes it: payable "DP" + person (8) + title key (10) +
// instalment + sequence (1); receivable "DR" + establishment (4) + title key (10) + instalment +
// sequence. The prefix may be left out.
struct ChaveTitulo {
    int pessoa = 0;
    qint64 chave = 0;
    QString parcela;
    int seq = 0;
};
ChaveTitulo lerChaveTitulo(QString texto, bool pagar) {
    ChaveTitulo c;
    if (pagar) {
        if (texto.startsWith(u"DP"_s)) texto.remove(0, 2);
        c.pessoa = texto.left(8).toInt();
        texto.remove(0, 8);
    } else if (texto.startsWith(u"DR"_s)) {
        texto.remove(0, 6);
    }
    c.chave = texto.left(10).toLongLong();
    const QString resto = texto.mid(10);
    const int tamanhoParcela = resto.size() >= 4 ? 3 : 2;
    c.parcela = resto.left(tamanhoParcela);
    c.seq = resto.mid(tamanhoParcela, 1).toInt();
    return c;
}

}  // namespace

// One payment of a title: the columns of both title queries, in the same order.
void TVorbDPContabilizacao::postarPagamento(const SqlCursor& cursor) {
    const int pessoa = cursor.value(8).toInt();
    set("pChaveDuplicata", texto(cursor.value(0)));
    set("pNumeroDuplicata", texto(cursor.value(1)));
    set("pSerieDuplicata", texto(cursor.value(2)));
    set("pNumeroParcela", texto(cursor.value(3)));
    set("pSeqPgto", texto(cursor.value(4)));
    set("pCodigoPessoa", QString::number(pessoa));
    set("pNomePessoa", nomePessoa(pessoa));
    set("pNumeroNF", texto(cursor.value(10)));
    set("pEspecieNF", texto(cursor.value(11)));
    set("pSerieNF", texto(cursor.value(12)));
    set("pSubSerieNF", texto(cursor.value(13)));
    set("pDataLctoFis", cursor.value(5).toDate().toString(u"dd/MM/yyyy"_s));
    set("pDataNF", cursor.value(9).toDate().toString(u"dd/MM/yyyy"_s));
    set("pDataPgto", cursor.value(5).toDate().toString(u"dd/MM/yyyy"_s));
    set("pValorLctoFis", u"0"_s);
    set("pObserv", texto(cursor.value(15)).isEmpty() ? texto(cursor.value(7)) : texto(cursor.value(15)));
    set("pDescrCFOP", QString());
    set("pCodigoTabCtbFis", texto(cursor.value(14)));
    postarGrupo(cursor.value(14).toInt());
    cadencia();
}

void TVorbDPContabilizacao::GerarLctoDuplicataEnt(int empresa, int estab, const QDate& inicio,
                                                  const QDate& fim, const QString& chave) {
    QString sql =
        u"select DP.CHAVEDUPLICATAENT, DP.NUMERODUPLICATAENT, D.SERIEDUPLICATAENT, DP.NUMEROPARCELA, DP.SEQ, "
        "DP.DATAPGTO, DP.VALORPAGO, D.OBSERVDUPLICATA, D.CODIGOPESSOA, D.DATALCTOFIS, L.NUMERONF, "
        "L.ESPECIENF, "
        "L.SERIENF, L.SUBSERIENF, DP.CODIGOTABCTBFIS, DP.OBSERVPGTO from DUPLICATAENTPGTO DP left join "
        "DUPLICATAENT D "
        "on D.CODIGOEMPRESA = DP.CODIGOEMPRESA and D.CODIGOPESSOA = DP.CODIGOPESSOA and D.CHAVEDUPLICATAENT "
        "= "
        "DP.CHAVEDUPLICATAENT left join LCTOFISENT L on L.CODIGOEMPRESA = DP.CODIGOEMPRESA and "
        "L.CHAVELCTOFISENT = "
        "D.CHAVELCTOFISENT where DP.CODIGOTABCTBFIS is not null and DP.CODIGOEMPRESA = :pCodigoEmpresa and "
        "DP.CODIGOESTAB = :pCodigoEstab and "_s;
    ValoresSql valores;
    if (!chave.isEmpty()) {
        const ChaveTitulo c = lerChaveTitulo(chave, true);
        sql +=
            u"DP.CODIGOPESSOA = :pCodigoPessoa and DP.CHAVEDUPLICATAENT = :pChaveDuplicata and "
            u"DP.NUMEROPARCELA = "
            ":pNumeroParcela and DP.SEQ = :pSeq"_s;
        valores = {empresa, estab, c.pessoa, c.chave, c.parcela, c.seq};
    } else {
        sql += u"DP.DATAPGTO between :pDataInicial and :pDataFinal"_s;
        valores = {empresa, estab, inicio, fim};
    }
    sql += u" order by DP.DATAPGTO, DP.CHAVEDUPLICATAENT, DP.NUMEROPARCELA, DP.SEQ"_s;
    const auto cursor = nDMConexao().ExecuteQuery(sql, valores);
    bool primeiro = true;
    while (cursor->next()) {
        if (primeiro) {
            if (individual_)
                ChecarExecicioSocial(empresa, estab, cursor->value(5).toDate(), cursor->value(5).toDate());
            entregarAoMotor(u"E"_s, false);
            primeiro = false;
        }
        postarPagamento(*cursor);
    }
}

void TVorbDPContabilizacao::GerarLctoDuplicataSai(int empresa, int estab, const QDate& inicio,
                                                  const QDate& fim, const QString& chave) {
    const QString e = Nutil::ValorParaSQL(estab);
    QString sql =
        u"select DP.CHAVEDUPLICATASAI, DP.NUMERODUPLICATASAI, D.SERIEDUPLICATASAI, DP.NUMEROPARCELA, DP.SEQ, "
        "DP.DATAPGTO, DP.VALORPAGO, D.OBSERVDUPLICATA, D.CODIGOPESSOA, D.DATALCTOFIS, L.NUMERONF, "
        "L.ESPECIENF, "
        "L.SERIENF, L.SUBSERIENF, DP.CODIGOTABCTBFIS, DP.OBSERVPGTO, DP.CODIGOESTAB from DUPLICATASAIPGTO DP "
        "left join "
        "DUPLICATASAI D on D.CODIGOEMPRESA = DP.CODIGOEMPRESA and D.CODIGOESTAB = DP.CODIGOESTAB and "
        "D.CHAVEDUPLICATASAI = DP.CHAVEDUPLICATASAI left join LCTOFISSAI L on L.CODIGOEMPRESA = "
        "DP.CODIGOEMPRESA and "
        "L.CHAVELCTOFISSAI = D.CHAVELCTOFISSAI where DP.CODIGOTABCTBFIS is not null and DP.CODIGOEMPRESA = "
        ":pCodigoEmpresa and (((DP.CODIGOESTAB = %1) and (L.CODIGOESTAB is null)) or (((L.CODIGOESTAB = %1) "
        "and "
        "L.CODIGOESTABSCP is null) or ((L.CODIGOESTABSCP = %1)))) and "_s.arg(e);
    ValoresSql valores;
    if (!chave.isEmpty()) {
        const ChaveTitulo c = lerChaveTitulo(chave, false);
        sql +=
            u"DP.CHAVEDUPLICATASAI = :pChaveDuplicata and DP.NUMEROPARCELA = :pNumeroParcela and DP.SEQ = :pSeq"_s;
        valores = {empresa, c.chave, c.parcela, c.seq};
    } else {
        sql += u"DP.DATAPGTO between :pDataInicial and :pDataFinal"_s;
        valores = {empresa, inicio, fim};
    }
    sql += u" order by DP.DATAPGTO, DP.CHAVEDUPLICATASAI, DP.NUMEROPARCELA, DP.SEQ"_s;
    const auto cursor = nDMConexao().ExecuteQuery(sql, valores);
    bool primeiro = true;
    while (cursor->next()) {
        if (primeiro) {
            if (individual_)
                ChecarExecicioSocial(empresa, estab, cursor->value(5).toDate(), cursor->value(5).toDate());
            entregarAoMotor(u"F"_s, false);
            primeiro = false;
        }
        postarPagamento(*cursor);
    }
}

// ---- Grouping ----

QString TVorbDPContabilizacao::ChaveAgrupada(const QString& chaveOrigem, const QDate& data, int forma,
                                             int estab) {
    return u"MOV"_s + chaveOrigem.left(2) +
           (forma == 3 ? data.toString(u"yyyyMM"_s) + u"00"_s : data.toString(u"yyyyMMdd"_s)) +
           u"%1"_s.arg(estab, 4, 10, QLatin1Char('0'));
}

void TVorbDPContabilizacao::AgruparTabelaContabil() {
    TnDMLctoCtb& modulo = motor().GetDMLcto();
    modulo.Limpar();
    std::stable_sort(acumuladas_.begin(), acumuladas_.end(), [](const Acumulada& a, const Acumulada& b) {
        return std::tie(a.linha.ChaveOrigem, a.tabela, a.linha.CodigoEstab, a.linha.DataLctoCtb) <
               std::tie(b.linha.ChaveOrigem, b.tabela, b.linha.CodigoEstab, b.linha.DataLctoCtb);
    });
    std::vector<TnRecLctoCtb> resultado;
    QHash<QString, size_t> agrupadas;
    int ultimaTabela = -1;
    int forma = 1;
    int contador = 0;
    for (const Acumulada& a : acumuladas_) {
        if (a.tabela != ultimaTabela) {
            ultimaTabela = a.tabela;
            forma = a.tabela == 0 ? 1
                    : Vorbdmcontrolecontabil_u::ControleContabil().CarregarTabelaCtb(a.linha.CodigoEmpresa,
                                                                                     a.tabela)
                        ? Vorbdmcontrolecontabil_u::ControleContabil().Tabela().Forma
                        : 1;
            if (forma == 0) forma = 1;
        }
        if (forma == 1 && gravarLctoCtb_) continue;
        TnRecLctoCtb l = a.linha;
        if (forma == 1) {
            l.Seq = ++contador;
            resultado.push_back(l);
            continue;
        }
        const QDate data =
            forma == 3 ? QDate(l.DataLctoCtb.year(), l.DataLctoCtb.month(), l.DataLctoCtb.daysInMonth())
                       : l.DataLctoCtb;
        QString chave = ChaveAgrupada(l.ChaveOrigem, l.DataLctoCtb, forma, l.CodigoEstab);
        if (conferencia_) chave += u"%1"_s.arg(a.tabela, 4, 10, QLatin1Char('0'));
        const QString indice = QStringList{QString::number(l.CodigoEmpresa),
                                           QString::number(l.CodigoEstab),
                                           data.toString(Qt::ISODate),
                                           QString::number(l.ContaCtbDeb),
                                           QString::number(l.ContaCtbCred),
                                           l.CodigoHistCtb.toString(),
                                           chave}
                                   .join(QChar(0x1f));
        if (const auto it = agrupadas.constFind(indice); it != agrupadas.constEnd()) {
            TnRecLctoCtb& destino = resultado[it.value()];
            destino.ValorLctoCtb = std::round((destino.ValorLctoCtb + l.ValorLctoCtb) * 100.0) / 100.0;
            continue;
        }
        l.Seq = ++contador;
        l.DataLctoCtb = data;
        l.ChaveOrigem = chave;
        agrupadas.insert(indice, resultado.size());
        resultado.push_back(l);
    }
    for (const TnRecLctoCtb& l : resultado) modulo.Inserir(l);
}

void TVorbDPContabilizacao::CarregarDMLcto() {
    TnDMLctoCtb& modulo = motor().GetDMLcto();
    modulo.Limpar();
    for (const Acumulada& a : acumuladas_) {
        TnRecLctoCtb l = a.linha;
        l.ChaveOrigem += u"%1"_s.arg(a.tabela, 4, 10, QLatin1Char('0'));
        modulo.Inserir(l);
    }
}
