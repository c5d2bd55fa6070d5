#include "books/document_utilities/VorbDPAjustaNotaCancelada.h"

#include <QTime>

#include "framework/app/Acoes.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/RegistroClasses.h"
#include "framework/app/TnPerModulos.h"
#include "framework/core/Errors.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TipoCon.h"
#include "framework/db/TnDMConexao.h"
#include "framework/process/Progresso.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDPAjustaNotaCancelada)
VORB_REGISTRAR_ACOES(TVorbDPAjustaNotaCancelada)

namespace {

const QString pCodigoEmpresa = u"pCodigoEmpresa"_s;
const QString pCodigoEstab = u"pCodigoEstab"_s;
const QString pDataInicial = u"pDataInicial"_s;
const QString pDataFinal = u"pDataFinal"_s;
const QString pMovimento = u"pMovimento"_s;
const QString pImportacao = u"pImportacao"_s;

// Dependent tables without an establishment and a date of their own: their rows are matched by
// company and document key only.
const QStringList& tabelasSemEstabData() {
    static const QStringList tabelas{u"LCTOFISENTCCUSTO"_s,          u"LCTOFISENTRETIF"_s,
                                     u"LCTOFISSAICCUSTO"_s,          u"LCTOFISSAIEXPENT"_s,
                                     u"LCTOFISSAIRETIF"_s,           u"LCTOFISENTRETIDOCCUSTO"_s,
                                     u"LCTOFISENTRETIDODEBITOFED"_s, u"LCTOFISENTRETIDODEBITOFEDDET"_s,
                                     u"LCTOFISSAIRETIDOPAGAMENTO"_s, u"LCTOFISENTRETIDOVALORISS"_s,
                                     u"LCTOFISENTVALORISS"_s,        u"LCTOFISSAIVALORISS"_s,
                                     u"LCTOFISSAICFECANC"_s,         u"LCTOFISENTEVENTOORIGINAL"_s,
                                     u"LCTOFISSAIEVENTOORIGINAL"_s,  u"LCTOFISENTORIGINALREF"_s,
                                     u"LCTOFISSAIORIGINALREF"_s,     u"LCTOFISENTPGTOORIGINAL"_s,
                                     u"LCTOFISSAIPGTOORIGINAL"_s};
    return tabelas;
}

// The withheld-tax entries carry their own key; their child tables point to it.
const QString tabelaRetido = u"LCTOFISENTRETIDO"_s;
const QString chaveRetido = u"CHAVELCTOFISENTRETIDO"_s;

// The run's values that the statement names.
ValoresSql parametros(const QString& sql, int empresa, int estab, const QDate& inicial, const QDate& final) {
    ValoresSql valores;
    for (const auto& [nome, valor] : {std::pair<QString, QVariant>{u"pCodigoEmpresa"_s, empresa},
                                      {u"pCodigoEstab"_s, estab},
                                      {u"pDataInicial"_s, inicial},
                                      {u"pDataFinal"_s, final}})
        if (sql.contains(u':' + nome, Qt::CaseInsensitive)) valores.com(nome, valor);
    return valores;
}

QString cancelado(const QString& alias) {
    return u"("_s + alias + u".CANCELADA = "_s + Nutil::ValorParaSQL(u"1"_s) + u" or "_s + alias +
           u".CDSITUACAO = "_s + Nutil::ValorParaSQL(u"2"_s) + u")"_s;
}

}  // namespace

const TVorbDPAjustaNotaCancelada::Livro& TVorbDPAjustaNotaCancelada::LivroEntradas() {
    static const Livro livro{
        u"LCTOFISENT"_s,
        u"CHAVELCTOFISENT"_s,
        u"Entradas"_s,
        u"Estradas"_s,
        {u"LCTOFISENTCCUSTOTABCTB"_s, u"LCTOFISENTCOMPLCALC"_s, u"LCTOFISENTRETIDOCCUSTOTABCTB"_s,
         u"LCTOFISENTFUNRURALAQUISICAO"_s, u"LCTOFISENTFUNRURALPROCJUD"_s, u"LCTOFISENTGNRE"_s,
         u"LCTOFISENTPRODUTOMOTIVO"_s, u"LCTOFISENTRETIDOPROCJUDADM"_s}};
    return livro;
}

const TVorbDPAjustaNotaCancelada::Livro& TVorbDPAjustaNotaCancelada::LivroSaidas() {
    static const Livro livro{
        u"LCTOFISSAI"_s,
        u"CHAVELCTOFISSAI"_s,
        u"Saídas"_s,
        u"Saídas"_s,
        {u"LCTOFISSAIREDUCAOZ"_s, u"LCTOFISSAIREDUCAOZICMS"_s, u"LCTOFISSAIREDUCAOZISSQN"_s, u"LCTOFISSAI2"_s,
         u"LCTOFISSAIPRODUTO2"_s, u"LCTOFISSAIPRODUTOIMPOSTO"_s, u"LCTOFISSAICCUSTOTABCTB"_s,
         u"LCTOFISSAISPEDD695"_s, u"LCTOFISSAIPRODUTOMOTIVO"_s, u"LCTOFISSAIRETIDOPROCJUDADM"_s,
         u"LCTOFISSAIECREDAC"_s, u"LCTOFISSAIECREDACDEVOLUCAO"_s}};
    return livro;
}

TVorbDPAjustaNotaCancelada::TVorbDPAjustaNotaCancelada() {
    const QString titulo = u"Corrigir Notas Fiscais Canceladas"_s;
    zvetPowerParam().SetCaption(titulo);
    zvetPowerParam()
        .Add(pCodigoEmpresa, TzvetTipoValor::Inteiro)
        .SetDicionario(u"CODIGOEMPRESA"_s)
        .SetRequired(true);
    zvetPowerParam()
        .Add(pCodigoEstab, TzvetTipoValor::Inteiro)
        .SetDicionario(u"CODIGOESTAB"_s)
        .SetRequired(true);
    zvetPowerParam()
        .Add(pDataInicial, TzvetTipoValor::Data)
        .SetCaption(u"Data Inicial"_s)
        .SetDicionario(u"DICDATA"_s)
        .SetRequired(true);
    zvetPowerParam()
        .Add(pDataFinal, TzvetTipoValor::Data)
        .SetCaption(u"Data Final"_s)
        .SetDicionario(u"DICDATA"_s)
        .SetRequired(true);
    TzvetParamItem& movimento = zvetPowerParam()
                                    .Add(pMovimento, TzvetTipoValor::Selecao)
                                    .SetCaption(u"Movimento"_s)
                                    .SetNomesValores(u"Entradas=1;Saídas=2"_s)
                                    .SetHint(u"Informe o tipo de movimento a ser processado"_s)
                                    .SetRequired(true);
    movimento.Definicao().SetTipoControle(TnTipoControle::ntcListaMultipla);
    movimento.Definicao().DicListaProperty() << u"TipoControle"_s;
    zvetPowerParam().Add(pImportacao, TzvetTipoValor::SimNao).SetVisible(false).SetValorPadrao(u"0"_s);
}

QString TVorbDPAjustaNotaCancelada::PegarVerificaSelecao() {
    return u"CodigoEmpresa;CodigoEstab"_s;
}

void TVorbDPAjustaNotaCancelada::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                                  const TnPerModulos& modulos, const TnClasseAcao& classe) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"50 Utilitários"_s)
        .SetCaption(u"Corrigir Notas Fiscais Canceladas"_s)
        .SetMenuIndex(240)
        .SetControlaDireito(false);
}

void TVorbDPAjustaNotaCancelada::lerParametros() {
    FCodigoEmpresa = Param(pCodigoEmpresa).AsInteger();
    FCodigoEstab = Param(pCodigoEstab).AsInteger();
    FDataInicial = Param(pDataInicial).AsDate();
    FDataFinal = Param(pDataFinal).AsDate();
    FMovimento = Param(pMovimento).AsString();
}

void TVorbDPAjustaNotaCancelada::ValidarDado() {
    TnDMPowerParam::ValidarDado();
    lerParametros();
    if (FCodigoEmpresa == 0) throw EnError(u"Empresa inválida ou não selecionada."_s);
    if (FCodigoEstab == 0) throw EnError(u"Filial inválida ou não selecionada."_s);
    if (!FDataInicial.isValid()) throw EnParam(pDataInicial, u"Data Inicial não informada."_s);
    if (!FDataFinal.isValid()) throw EnParam(pDataFinal, u"Data Final não informada."_s);
    if (FDataInicial > FDataFinal)
        throw EnParam(pDataFinal, u"Data Final não pode ser menor que a data inicial."_s);
}

void TVorbDPAjustaNotaCancelada::Executar() {
    TnDMPowerParam::Executar();
    lerParametros();
    if (GetMsgTreeLista()) GetMsgTreeLista()->Limpar();
    if (!Param(pImportacao).AsBoolean() &&
        Ndialogs::nMessageDlg(
            u"Você está prestes a executar uma rotina que efetuara alterações nos lançamentos "
            "fiscais. Lembre-se que não há como desfazer as alterações sem um Backup do banco "
            "de dados. Deseja realmente continuar?"_s,
            Ndialogs::TipoDialogo::Confirmacao, Ndialogs::BotoesSimNao(), 0) != 0) {
        MsgTree(tmAviso, u"Operação cancelada pelo usuário."_s);
        return;
    }
    FInicio.start();
    FContadorEntradas = 0;
    FContadorSaidas = 0;
    TnFraProgresso& progresso = CriarProgresso();
    progresso.MostrarTexto(u"Corrigindo Notas Fiscais Canceladas..."_s);
    const bool entradas = FMovimento.contains(u'1');
    const bool saidas = FMovimento.contains(u'2');
    try {
        if (entradas) corrigirLivroComRelato(LivroEntradas(), FContadorEntradas);
        if (saidas) corrigirLivroComRelato(LivroSaidas(), FContadorSaidas);
    } catch (...) {
        LiberarProgresso();
        throw;
    }
    LiberarProgresso();
    const auto resumo = [this](const Livro& livro, int contador) {
        if (contador != 0)
            MsgTree(tmInformacao, livro.nome + u": Registros afetados: "_s + QString::number(contador));
        else
            MsgTree(tmInformacao,
                    u"Não foi encontrado Notas Fiscais de "_s + livro.nome + u" a serem corrigidas."_s);
    };
    if (entradas) resumo(LivroEntradas(), FContadorEntradas);
    if (saidas) resumo(LivroSaidas(), FContadorSaidas);
    MsgTree(tmAviso, u"Tempo decorrido: "_s +
                         QTime(0, 0).addMSecs(int(FInicio.elapsed())).toString(u"hh:mm:ss.zzz"_s));
}

// A failure of one book is reported and leaves that book as it was; the other book still runs.
void TVorbDPAjustaNotaCancelada::corrigirLivroComRelato(const Livro& livro, int& contador) {
    try {
        FTabelasDependentes = ListarTabelasDependentes(livro);
        contador = CorrigirLivro(livro);
    } catch (const std::exception& e) {
        contador = 0;
        MsgTree(tmErro, u"Problema na correção das Notas Fiscais de "_s + livro.nomeFalha +
                            u"! Mensagem Original: "_s + QString::fromUtf8(e.what()));
    }
    FTabelasDependentes.clear();
}

std::vector<TVorbDPAjustaNotaCancelada::TabelaDependente>
TVorbDPAjustaNotaCancelada::ListarTabelasDependentes(const Livro& livro) {
    TnDMConexao& conexao = nDMConexao();
    const bool firebird = conexao.PegarTipoCon() == TipoCon::Firebird;
    // Views and the server's own tables are not dependents; names are compared in upper case.
    const QString sql =
        firebird ? u"select trim(R.RDB$RELATION_NAME) as TABELA, trim(F.RDB$FIELD_NAME) from RDB$RELATIONS R "
                   "join RDB$RELATION_FIELDS F on F.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
                   "where coalesce(R.RDB$SYSTEM_FLAG, 0) = 0 and R.RDB$VIEW_BLR is null "
                   "and upper(R.RDB$RELATION_NAME) like :pTabelaLctoFis order by 1, 2"_s
                 : u"select upper(cast(T.TABLE_NAME as varchar(128))) as TABELA, "
                   "upper(cast(C.COLUMN_NAME as varchar(128))) from information_schema.tables T "
                   "join information_schema.columns C on C.TABLE_SCHEMA = T.TABLE_SCHEMA and "
                   "C.TABLE_NAME = T.TABLE_NAME where T.TABLE_SCHEMA = current_schema() and "
                   "T.TABLE_TYPE = 'BASE TABLE' and upper(T.TABLE_NAME) like :pTabelaLctoFis order by 1, 2"_s;
    const QStringList principais{u"LCTOFISENT"_s, u"LCTOFISENTCFOP"_s, u"LCTOFISSAI"_s, u"LCTOFISSAICFOP"_s};
    std::vector<TabelaDependente> tabelas;
    conexao.StartTransactionRO(1);
    try {
        const auto cursor =
            conexao.ExecuteQuery(sql, ValoresSql::porNome({{u"pTabelaLctoFis"_s, livro.tabela + u"%"_s}}));
        while (cursor->next()) {
            const QString tabela = cursor->value(0).toString().trimmed().toUpper();
            if (principais.contains(tabela)) continue;
            if (tabelas.empty() || tabelas.back().nome != tabela) tabelas.push_back({tabela, {}});
            tabelas.back().colunas << cursor->value(1).toString().trimmed().toUpper();
        }
    } catch (...) {
        conexao.CommitRO(1);
        throw;
    }
    conexao.CommitRO(1);
    return tabelas;
}

int TVorbDPAjustaNotaCancelada::CorrigirLivro(const Livro& livro) {
    TnDMConexao& conexao = nDMConexao();
    const QString& doc = livro.tabela;
    const QString linhas = doc + u"CFOP"_s;
    const QString& chave = livro.chave;
    const auto valores = [this](const QString& sql) {
        return parametros(sql, FCodigoEmpresa, FCodigoEstab, FDataInicial, FDataFinal);
    };
    const QString canceladas =
        u"select D."_s + chave + u" from "_s + doc +
        u" D where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = :pCodigoEstab "
        "and D.DATALCTOFIS between :pDataInicial and :pDataFinal and "_s +
        cancelado(u"D"_s);
    const QString mesmoDocumento =
        u"M.CODIGOEMPRESA = L.CODIGOEMPRESA and M.CODIGOESTAB = L.CODIGOESTAB and M."_s + chave + u" = L."_s +
        chave;
    const QString chaveLinha = u"CODIGOEMPRESA = :pEmpresa and "_s + chave +
                               u" = :pChave and CODIGOCFOP = :pCFOP and TIPOIMPOSTO = :pTipo and "
                               "ALIQIMPOSTO = :pAliquota"_s;
    // Each line is read first and then changed by its key, so that a statement never reads the
    // rows it is changing.
    const auto porLinha = [&](const QString& selecao, const QString& comando) {
        std::vector<QVariantList> alvos;
        const auto cursor = conexao.ExecuteQuery(selecao, valores(selecao));
        while (cursor->next()) alvos.push_back(cursor->row());
        int afetadas = 0;
        for (const QVariantList& l : alvos)
            afetadas += conexao.ExecuteCommand(comando, ValoresSql::porNome({{u"pEmpresa"_s, l.value(0)},
                                                                             {u"pChave"_s, l.value(1)},
                                                                             {u"pCFOP"_s, l.value(2)},
                                                                             {u"pTipo"_s, l.value(3)},
                                                                             {u"pAliquota"_s, l.value(4)}}));
        return afetadas;
    };
    const QString colunasChave = u"select L.CODIGOEMPRESA, L."_s + chave +
                                 u", L.CODIGOCFOP, L.TIPOIMPOSTO, L.ALIQIMPOSTO from "_s + linhas + u" L "_s;
    int contador = 0;
    conexao.StartTransaction(1);
    try {
        conexao.ComSavepoint([&] {
            // 1. Only the lines with the lowest rate and the highest CFOP of their document stay.
            porLinha(
                colunasChave +
                    u"where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab and L."_s +
                    chave + u" in ("_s + canceladas +
                    u") and (L.ALIQIMPOSTO <> (select min(M.ALIQIMPOSTO) from "_s + linhas + u" M where "_s +
                    mesmoDocumento + u") or L.CODIGOCFOP <> (select max(M.CODIGOCFOP) from "_s + linhas +
                    u" M where "_s + mesmoDocumento + u"))"_s,
                u"delete from "_s + linhas + u" where "_s + chaveLinha);
            // 2. The header keeps a zero accounting value.
            const QString zerarDocumentos =
                u"update "_s + doc +
                u" D set VALORCONTABIL = 0 where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = "
                ":pCodigoEstab and D.DATALCTOFIS between :pDataInicial and :pDataFinal and "_s +
                cancelado(u"D"_s) + u" and D.VALORCONTABIL <> 0"_s;
            contador = conexao.ExecuteCommand(zerarDocumentos, valores(zerarDocumentos));
            // 3. The line left carries no value and no accounting table.
            contador += porLinha(
                colunasChave +
                    u"where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab and "
                    u"L.DATALCTOFIS "
                    "between :pDataInicial and :pDataFinal and L."_s +
                    chave + u" in ("_s + canceladas +
                    u") and L.ALIQIMPOSTO = (select min(M.ALIQIMPOSTO) from "_s + linhas + u" M where "_s +
                    mesmoDocumento +
                    u" and M.DATALCTOFIS between :pDataInicial and :pDataFinal) and (L.VALORCONTABILIMPOSTO "
                    u"<> 0 or "
                    "L.BASECALCULOIMPOSTO <> 0 or L.VALORIMPOSTO <> 0 or L.ISENTASIMPOSTO <> 0 or "
                    "L.OUTRASIMPOSTO <> 0 or L.VALOREXVALORADICIONAL <> 0 or L.CODIGOTABCTBFIS is not null)"_s,
                u"update "_s + linhas +
                    u" set ALIQIMPOSTO = 0, VALORCONTABILIMPOSTO = 0, BASECALCULOIMPOSTO = 0, VALORIMPOSTO = "
                    u"0, "
                    "ISENTASIMPOSTO = 0, OUTRASIMPOSTO = 0, VALOREXVALORADICIONAL = 0, CODIGOTABCTBFIS = "
                    "null "
                    "where "_s +
                    chaveLinha);
            // 4. The rows of the book's other tables that belong to a cancelled document go. The
            // children of a withheld-tax entry are found through it, before it goes itself.
            std::vector<const TabelaDependente*> ordem;
            for (const TabelaDependente& t : FTabelasDependentes)
                if (!t.colunas.contains(chave) && t.colunas.contains(chaveRetido)) ordem.push_back(&t);
            for (const TabelaDependente& t : FTabelasDependentes)
                if (t.colunas.contains(chave)) ordem.push_back(&t);
            for (const TabelaDependente* t : ordem) {
                if (livro.intocadas.contains(t->nome, Qt::CaseInsensitive) ||
                    !t->colunas.contains(u"CODIGOEMPRESA"_s))
                    continue;
                QString condicao = u"T.CODIGOEMPRESA = :pCodigoEmpresa"_s;
                if (!tabelasSemEstabData().contains(t->nome, Qt::CaseInsensitive) &&
                    t->colunas.contains(u"CODIGOESTAB"_s) && t->colunas.contains(u"DATALCTOFIS"_s))
                    condicao +=
                        u" and T.CODIGOESTAB = :pCodigoEstab and T.DATALCTOFIS between :pDataInicial and "
                        ":pDataFinal"_s;
                if (t->colunas.contains(chave))
                    condicao += u" and T."_s + chave + u" in ("_s + canceladas + u")"_s;
                else
                    condicao += u" and T."_s + chaveRetido + u" in (select R."_s + chaveRetido + u" from "_s +
                                tabelaRetido + u" R where R.CODIGOEMPRESA = :pCodigoEmpresa and R."_s +
                                chave + u" in ("_s + canceladas + u"))"_s;
                const QString excluir = u"delete from "_s + t->nome + u" T where "_s + condicao;
                contador += conexao.ExecuteCommand(excluir, valores(excluir));
            }
        });
    } catch (...) {
        // The savepoint undid the book's work; the level ends without ending a caller's
        // transaction.
        try {
            conexao.Commit(1);
        } catch (...) {
            conexao.RollBack(1);
        }
        throw;
    }
    conexao.Commit(1);
    return contador;
}
