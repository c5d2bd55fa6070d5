#include "framework/db/Conversao.h"

#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "framework/core/Errors.h"
#include "framework/core/Log.h"
#include "framework/db/ConexaoConfig.h"
#include "framework/db/ConversaoCatalogo.h"
#include "framework/db/ConversaoFirebird.h"
#include "framework/db/ErroBanco.h"
#include "framework/db/Esquema.h"
#include "framework/db/FirebirdArquivo.h"
#include "framework/db/Nutilsequence.h"
#include "framework/db/SqlExpander.h"
#include "framework/db/TnDMConexao.h"

using namespace Qt::StringLiterals;

namespace Nutil {
std::function<void(QObject* sender)> FDepoisConverter;
std::function<void(const QString& etapa)> FAntesEtapaConversao;
}  // namespace Nutil

namespace {

const QString TabelaVersao = u"VORBVERSAOBANCO"_s;
// The row whose update serialises conversions on Firebird.
const QString TabelaBloqueio = u"VORBBLOQUEIOCONVERSAO"_s;

void etapa(const QString& oQue) {
    if (Nutil::FAntesEtapaConversao) Nutil::FAntesEtapaConversao(oQue);
}

// Changes whenever the conversion itself starts creating objects differently, so databases
// converted by an older program are checked again.
constexpr int FormatoConversao = 1;

// Serialises conversions started at the same time by several workstations on one server.
constexpr qint64 ChaveBloqueioConversao = 0x566f7262;

DefinicaoTabela definicaoTabelaVersao() {
    DefinicaoTabela tabela(TabelaVersao);
    tabela.inteiro(u"VERSAO"_s)
        .obrigatoria()
        .texto(u"CHECKSUM"_s, 64)
        .obrigatoria()
        .texto(u"VERSAOPROGRAMA"_s, 30)
        .dataHora(u"DATACONVERSAO"_s)
        .obrigatoria()
        .chavePrimaria({u"VERSAO"_s});
    return tabela;
}

QString mensagemDe(const std::exception& error) {
    if (const auto* database = dynamic_cast<const Nutilexception::EnErroBanco*>(&error))
        return database->mensagemServidor();
    if (const auto* own = dynamic_cast<const EnError*>(&error)) return own->message();
    if (const auto* text = dynamic_cast<const SqlTextError*>(&error)) return text->message();
    return QString::fromUtf8(error.what());
}

QString checksum(const EsquemaBanco& esquema) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(FormatoConversao) + '\n');
    hash.addData(esquema.textoCanonico().toUtf8());
    // A new row in a reference file is something new for the conversion to do.
    for (const EsquemaBanco::ArquivoDados& dados : esquema.arquivosDados()) {
        QFile file(dados.arquivo);
        const QByteArray contents = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
        hash.addData(u"\nD %1 %2 "_s.arg(dados.tabela, dados.arquivo).toUtf8());
        hash.addData(QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toHex());
    }
    return QString::fromLatin1(hash.result().toHex());
}

struct VersaoGravada {
    int versao = 0;
    QString checksum;
};

// The last conversion recorded; nothing when the table does not exist yet.
VersaoGravada lerVersao(TnDMConexao& conexao) {
    VersaoGravada result;
    try {
        auto cursor =
            conexao.ExecuteQuery(u"select VERSAO, CHECKSUM from %1 order by VERSAO desc"_s.arg(TabelaVersao));
        if (cursor->next()) {
            result.versao = cursor->value(0).toInt();
            result.checksum = cursor->value(1).toString().trimmed();
        }
    } catch (const std::exception&) {
        return {};
    }
    return result;
}

// Firebird keeps the system-table entries of a DDL commit that was killed half-way; a table or a
// character set the catalogue lacks then "exists" for the engine, and no later run gets past it.
bool estruturaDanificada(TipoCon tipo, const QString& sql, const QString& mensagem) {
    if (tipo != TipoCon::Firebird) return false;
    return sql.startsWith(u"CREATE TABLE"_s) || mensagem.contains(u"RDB$"_s) ||
           mensagem.contains(u"CHARACTER SET"_s, Qt::CaseInsensitive);
}

EnError erroEstruturaDanificada(const QString& banco, const QString& oQue, const QString& mensagem) {
    return EnError(
        u"A conversão do banco de dados %1 parou ao %2: %3\nA estrutura interna do banco "
        "está danificada (provavelmente por uma conversão interrompida) e executar a "
        "conversão de novo não resolve. Faça uma cópia de segurança e restaure-a com o "
        "gbak (gbak -b banco.fdb copia.fbk; gbak -c copia.fbk restaurado.fdb) e use o "
        "banco restaurado."_s.arg(banco, oQue, mensagem));
}

// Only one program converts a database at a time: on PostgreSQL a session advisory lock, on
// Firebird the row lock of BloqueioConversaoFirebird.
class BloqueioConversao {
  public:
    BloqueioConversao(TnDMConexao& conexao, const CatalogoBanco& catalogo) : conexao_(conexao) {
        if (conexao_.PegarTipoCon() != TipoCon::PostgreSql) {
            const bool criar = !catalogo.temTabela(TabelaBloqueio);
            try {
                firebird_ =
                    std::make_unique<BloqueioConversaoFirebird>(conexao_.database(), TabelaBloqueio, criar);
            } catch (const EnError& erro) {
                // Creating a table the catalogue lacks fails only on damaged metadata.
                if (!criar) throw;
                throw erroEstruturaDanificada(conexao_.config().descricao(),
                                              u"criar a tabela %1"_s.arg(TabelaBloqueio), erro.message());
            }
            return;
        }
        conexao_.ExecuteQuery(u"select pg_advisory_lock(%1)"_s.arg(ChaveBloqueioConversao))->next();
        ativo_ = true;
    }
    ~BloqueioConversao() {
        if (!ativo_) return;
        try {
            conexao_.ExecuteQuery(u"select pg_advisory_unlock(%1)"_s.arg(ChaveBloqueioConversao))->next();
        } catch (const std::exception&) {
        }
    }
    BloqueioConversao(const BloqueioConversao&) = delete;
    BloqueioConversao& operator=(const BloqueioConversao&) = delete;

  private:
    TnDMConexao& conexao_;
    bool ativo_ = false;
    std::unique_ptr<BloqueioConversaoFirebird> firebird_;
};

class Conversor {
  public:
    // lote: the database is new and private to this run; the statements of a step are committed
    // together (confirmarLote), and a failure ends the run (the database is discarded).
    Conversor(TnDMConexao& conexao, ResultadoConversao& resultado, bool lote)
        : conexao_(conexao),
          tipo_(conexao.PegarTipoCon()),
          resultado_(resultado),
          catalogo_(LerCatalogo(conexao)),
          lote_(lote) {}

    void confirmarLote() {
        if (pendentes_.isEmpty()) return;
        etapa(u"COMMIT"_s);
        executarDdlFirebird(conexao_.database(), pendentes_);
        pendentes_.clear();
    }

    void converterTabela(const DefinicaoTabela& tabela) {
        const QString& t = tabela.nome();
        if (!catalogo_.temTabela(t)) {
            QStringList parts;
            for (const DefinicaoColuna& coluna : tabela.colunas()) parts.append(ddlColuna(coluna));
            if (!tabela.chave().isEmpty())
                parts.append(u"CONSTRAINT %1 PRIMARY KEY (%2)"_s.arg(tabela.nomeChavePrimaria(),
                                                                     tabela.chave().join(u", "_s)));
            if (executar(u"CREATE TABLE %1 (%2)"_s.arg(t, parts.join(u", "_s)), u"criar a tabela %1"_s.arg(t),
                         [&](const CatalogoBanco& c) { return c.temTabela(t); })) {
                resultado_.tabelasCriadas.append(t);
                if (!tabela.chave().isEmpty())
                    catalogo_.chavesPrimarias.insert(t, tabela.nomeChavePrimaria());
            }
            return;
        }
        const QHash<QString, QString> stored = catalogo_.colunas.value(t);
        for (const DefinicaoColuna& coluna : tabela.colunas()) {
            const auto found = stored.constFind(coluna.nome);
            if (found != stored.constEnd()) {
                if (*found != coluna.tipoCanonico())
                    resultado_.avisos.append(
                        u"A coluna %1.%2 está no banco como %3 e foi declarada %4; "
                        "ela não foi alterada."_s.arg(t, coluna.nome, *found, coluna.tipoCanonico()));
                continue;
            }
            adicionarColuna(tabela, coluna);
        }
        if (!tabela.chave().isEmpty()) {
            const QString storedKey = catalogo_.chavesPrimarias.value(t);
            if (storedKey.isEmpty()) {
                if (executar(u"ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)"_s.arg(
                                 t, tabela.nomeChavePrimaria(), tabela.chave().join(u", "_s)),
                             u"criar a chave primária %1 da tabela %2"_s.arg(tabela.nomeChavePrimaria(), t),
                             [&](const CatalogoBanco& c) { return c.chavesPrimarias.contains(t); }))
                    resultado_.chavesPrimariasCriadas.append(tabela.nomeChavePrimaria());
            } else if (storedKey != tabela.nomeChavePrimaria()) {
                resultado_.avisos.append(
                    u"A chave primária da tabela %1 se chama %2 no banco; o código "
                    "espera %3."_s.arg(t, storedKey, tabela.nomeChavePrimaria()));
            }
        }
    }

    void criarIndices(const DefinicaoTabela& tabela) {
        for (const DefinicaoIndice& indice : tabela.indices()) {
            if (catalogo_.indices.contains(indice.nome)) continue;
            if (executar(u"CREATE %1INDEX %2 ON %3 (%4)"_s.arg(indice.unico ? u"UNIQUE "_s : QString(),
                                                               indice.nome, tabela.nome(),
                                                               indice.colunas.join(u", "_s)),
                         u"criar o índice %1 da tabela %2"_s.arg(indice.nome, tabela.nome()),
                         [&](const CatalogoBanco& c) { return c.indices.contains(indice.nome); }))
                resultado_.indicesCriados.append(indice.nome);
        }
    }

    void criarChavesEstrangeiras(const DefinicaoTabela& tabela,
                                 const QHash<QString, const DefinicaoTabela*>& porNome) {
        for (const DefinicaoChaveEstrangeira& fk : tabela.chavesEstrangeiras()) {
            const QStringList referred = fk.colunasReferidas.isEmpty()
                                             ? porNome.value(fk.tabelaReferida)->chave()
                                             : fk.colunasReferidas;
            if (!catalogo_.restricoes.contains(fk.nome)) {
                QString action;
                if (fk.aoExcluir == AcaoExclusao::Cascata) action = u" ON DELETE CASCADE"_s;
                if (fk.aoExcluir == AcaoExclusao::AnularReferencia) action = u" ON DELETE SET NULL"_s;
                if (executar(u"ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4 (%5)%6"_s.arg(
                                 tabela.nome(), fk.nome, fk.colunas.join(u", "_s), fk.tabelaReferida,
                                 referred.join(u", "_s), action),
                             u"criar a chave estrangeira %1 da tabela %2"_s.arg(fk.nome, tabela.nome()),
                             [&](const CatalogoBanco& c) { return c.restricoes.contains(fk.nome); }))
                    resultado_.chavesEstrangeirasCriadas.append(fk.nome);
            }
            // Firebird indexes the columns of every foreign key; PostgreSQL does not, and deleting
            // a referred row would read the whole referring table.
            if (tipo_ == TipoCon::PostgreSql && !catalogo_.indices.contains(fk.nome) &&
                !indexado(tabela, fk.colunas)) {
                executar(
                    u"CREATE INDEX %1 ON %2 (%3)"_s.arg(fk.nome, tabela.nome(), fk.colunas.join(u", "_s)),
                    u"criar o índice da chave estrangeira %1 da tabela %2"_s.arg(fk.nome, tabela.nome()),
                    [&](const CatalogoBanco& c) { return c.indices.contains(fk.nome); });
            }
        }
    }

    void criarGerador(const QString& nome) {
        if (catalogo_.geradores.contains(nome)) return;
        const QString sql = tipo_ == TipoCon::PostgreSql
                                ? u"CREATE SEQUENCE %1 MINVALUE 0 START WITH 1"_s.arg(nome)
                                : u"CREATE SEQUENCE %1"_s.arg(nome);
        if (executar(sql, u"criar o gerador %1"_s.arg(nome),
                     [&](const CatalogoBanco& c) { return c.geradores.contains(nome); }))
            resultado_.geradoresCriados.append(nome);
    }

  private:
    QString ddlColuna(const DefinicaoColuna& coluna) const {
        QString ddl = coluna.nome + u' ' + coluna.tipoSql(tipo_);
        const QString defaultValue = coluna.literalPadrao();
        if (!defaultValue.isEmpty()) ddl += u" DEFAULT "_s + defaultValue;
        if (coluna.obrigatoria) ddl += u" NOT NULL"_s;
        return ddl;
    }

    bool temRegistros(const QString& tabela) {
        const QString sql = tipo_ == TipoCon::PostgreSql ? u"select 1 from %1 limit 1"_s.arg(tabela)
                                                         : u"select first 1 1 from %1"_s.arg(tabela);
        return conexao_.ExecuteQuery(sql)->next();
    }

    void adicionarColuna(const DefinicaoTabela& tabela, const DefinicaoColuna& coluna) {
        const QString& t = tabela.nome();
        // Existing rows take the default; without one they would break the column's own rule.
        if (coluna.obrigatoria && !coluna.padrao.isValid() && temRegistros(t))
            throw EnError(
                u"A conversão do banco de dados não pode acrescentar a coluna obrigatória %1.%2: "
                "a tabela %1 já tem registros e a coluna não tem valor padrão. Declare um "
                "padrão para ela."_s.arg(t, coluna.nome));
        if (executar(u"ALTER TABLE %1 ADD %2"_s.arg(t, ddlColuna(coluna)),
                     u"acrescentar a coluna %1.%2"_s.arg(t, coluna.nome),
                     [&](const CatalogoBanco& c) { return c.temColuna(t, coluna.nome); }))
            resultado_.colunasAdicionadas.append(t + u'.' + coluna.nome);
    }

    // Whether the columns lead the primary key or a declared index of the table.
    static bool indexado(const DefinicaoTabela& tabela, const QStringList& colunas) {
        auto leads = [&](const QStringList& indexColumns) {
            return indexColumns.size() >= colunas.size() && indexColumns.mid(0, colunas.size()) == colunas;
        };
        if (leads(tabela.chave())) return true;
        for (const DefinicaoIndice& indice : tabela.indices())
            if (leads(indice.colunas)) return true;
        return false;
    }

    // Runs one DDL statement and commits it. When it fails because another workstation
    // created the same object meanwhile, that object serves; any other failure ends the
    // conversion naming what it was doing. Answers whether this run created the object.
    bool executar(const QString& sql, const QString& oQue,
                  const std::function<bool(const CatalogoBanco&)>& existe) {
        etapa(sql);
        if (lote_ && tipo_ == TipoCon::Firebird) {
            pendentes_.append(sql);
            return true;
        }
        try {
            if (tipo_ == TipoCon::Firebird) {
                executarDdlFirebird(conexao_.database(), sql);
            } else {
                Nutil::PodeOnSQLConverteGuard asWritten(false);
                conexao_.ExecuteDirect({sql});
            }
            return true;
        } catch (const std::exception& error) {
            const QString message = mensagemDe(error);
            if (conexao_.InTransaction())  // one transaction for the whole: nothing stays
                throw EnError(
                    u"A conversão do banco de dados %1 parou ao %2: %3\nNada foi "
                    "gravado; corrija a causa e execute a conversão de novo."_s.arg(resultado_.banco, oQue,
                                                                                    message));
            try {
                catalogo_ = LerCatalogo(conexao_);
            } catch (const std::exception&) {
            }
            if (existe(catalogo_)) return false;
            if (estruturaDanificada(tipo_, sql, message))
                throw erroEstruturaDanificada(resultado_.banco, oQue, message);
            throw EnError(
                u"A conversão do banco de dados %1 parou ao %2: %3\nO que foi criado antes "
                "permanece no banco; corrija a causa e execute a conversão de novo."_s.arg(resultado_.banco,
                                                                                           oQue, message));
        }
    }

    TnDMConexao& conexao_;
    TipoCon tipo_;
    ResultadoConversao& resultado_;
    CatalogoBanco catalogo_;
    bool lote_;
    QStringList pendentes_;
};

// Files of tables that others refer to load first, so a file may refer to rows of another.
std::vector<EsquemaBanco::ArquivoDados> ordenarArquivos(const EsquemaBanco& esquema,
                                                        const std::vector<DefinicaoTabela>& tabelas) {
    QHash<QString, QSet<QString>> refersTo;
    for (const DefinicaoTabela& tabela : tabelas)
        for (const DefinicaoChaveEstrangeira& fk : tabela.chavesEstrangeiras())
            if (fk.tabelaReferida != tabela.nome()) refersTo[tabela.nome()].insert(fk.tabelaReferida);
    std::vector<EsquemaBanco::ArquivoDados> pending = esquema.arquivosDados(), ordered;
    while (!pending.empty()) {
        bool progressed = false;
        for (auto it = pending.begin(); it != pending.end();) {
            const bool waits =
                std::any_of(pending.begin(), pending.end(), [&](const EsquemaBanco::ArquivoDados& other) {
                    return other.tabela != it->tabela && refersTo.value(it->tabela).contains(other.tabela);
                });
            if (waits) {
                ++it;
                continue;
            }
            ordered.push_back(*it);
            it = pending.erase(it);
            progressed = true;
        }
        if (!progressed) {  // tables referring to each other: declaration order
            ordered.insert(ordered.end(), pending.begin(), pending.end());
            break;
        }
    }
    return ordered;
}

void gravarVersao(TnDMConexao& conexao, ResultadoConversao& resultado, const QString& hash) {
    etapa(u"gravar a versão"_s);
    conexao.StartTransaction(1);
    try {
        auto cursor = conexao.ExecuteQuery(u"select max(VERSAO) from %1"_s.arg(TabelaVersao));
        const int last = cursor->next() ? cursor->value(0).toInt() : 0;
        cursor.reset();
        resultado.versao = last + 1;
        conexao.ExecuteCommand(
            u"insert into %1 (VERSAO, CHECKSUM, VERSAOPROGRAMA, DATACONVERSAO) "
            "values (:pVersao, :pChecksum, :pVersaoPrograma, :pData)"_s.arg(TabelaVersao),
            {resultado.versao, hash, QCoreApplication::applicationVersion().left(30),
             QDateTime::currentDateTime()});
        conexao.Commit(1);
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
}

void depoisConverter() {
    if (Nutil::FDepoisConverter) Nutil::FDepoisConverter(nullptr);
}

}  // namespace

bool ResultadoConversao::alterouEsquema() const {
    return !tabelasCriadas.isEmpty() || !colunasAdicionadas.isEmpty() || !chavesPrimariasCriadas.isEmpty() ||
           !indicesCriados.isEmpty() || !chavesEstrangeirasCriadas.isEmpty() || !geradoresCriados.isEmpty();
}

QStringList ResultadoConversao::descricao() const {
    if (jaAtualizado) return {u"O banco de dados já está na versão %1; nada a converter."_s.arg(versao)};
    QStringList lines{u"Banco de dados convertido para a versão %1."_s.arg(versao)};
    auto list = [&lines](const QString& label, const QStringList& names) {
        if (!names.isEmpty())
            lines.append(u"%1 (%2): %3"_s.arg(label).arg(names.size()).arg(names.join(u", "_s)));
    };
    list(u"Tabelas criadas"_s, tabelasCriadas);
    list(u"Colunas acrescentadas"_s, colunasAdicionadas);
    list(u"Chaves primárias criadas"_s, chavesPrimariasCriadas);
    list(u"Índices criados"_s, indicesCriados);
    list(u"Chaves estrangeiras criadas"_s, chavesEstrangeirasCriadas);
    list(u"Geradores criados"_s, geradoresCriados);
    if (!alterouEsquema()) lines.append(u"Nenhuma alteração de estrutura foi necessária."_s);
    for (const CargaDadosReferencia& carga : dadosCarregados)
        lines.append(
            u"Dados de referência de %1: %2 registros inseridos, %3 já existiam (%4)."_s.arg(carga.tabela)
                .arg(carga.inseridos)
                .arg(carga.existentes)
                .arg(carga.arquivo));
    for (const QString& aviso : avisos) lines.append(u"Aviso: "_s + aviso);
    return lines;
}

ResultadoConversao ConverterBanco(bool verificarTudo) {
    return ConverterBanco(EsquemaRegistrado(), verificarTudo);
}

namespace {

// The tables of the database that are not the conversion's own.
QStringList tabelasAlheias(const CatalogoBanco& catalogo) {
    QStringList tabelas;
    for (auto it = catalogo.colunas.cbegin(); it != catalogo.colunas.cend(); ++it)
        if (it.key() != TabelaVersao && it.key() != TabelaBloqueio) tabelas.append(it.key());
    tabelas.sort();
    return tabelas;
}

void converterEsquema(TnDMConexao& conexao, const EsquemaBanco& esquema, ResultadoConversao& resultado,
                      const VersaoGravada& stored, const QString& hash, bool lote) {
    const std::vector<DefinicaoTabela> tabelas = esquema.tabelas();
    QHash<QString, const DefinicaoTabela*> porNome;
    for (const DefinicaoTabela& tabela : tabelas) porNome.insert(tabela.nome(), &tabela);
    Conversor conversor(conexao, resultado, lote);
    conversor.converterTabela(definicaoTabelaVersao());
    for (const DefinicaoTabela& tabela : tabelas) conversor.converterTabela(tabela);
    conversor.confirmarLote();
    for (const DefinicaoTabela& tabela : tabelas) conversor.criarIndices(tabela);
    conversor.confirmarLote();
    for (const DefinicaoTabela& tabela : tabelas) conversor.criarChavesEstrangeiras(tabela, porNome);
    for (const QString& gerador : esquema.geradores()) conversor.criarGerador(gerador);
    conversor.confirmarLote();
    for (const EsquemaBanco::ArquivoDados& dados : ordenarArquivos(esquema, tabelas)) {
        etapa(dados.arquivo);
        resultado.dadosCarregados.push_back(
            CarregarDadosReferencia(*porNome.value(dados.tabela), dados.arquivo));
    }
    if (stored.checksum == hash && !resultado.alterouEsquema())
        resultado.versao = stored.versao;  // checked everything, found nothing new
    else
        gravarVersao(conexao, resultado, hash);
}

}  // namespace

ResultadoConversao ConverterBanco(const EsquemaBanco& esquema, bool verificarTudo, bool bancoNovo) {
    TnDMConexao& conexao = nDMConexao();
    ResultadoConversao resultado;
    resultado.banco = conexao.config().descricao();
    if (!conexao.Conectado()) throw EnError(u"O banco de dados não está conectado."_s);
    if (conexao.InTransaction() || conexao.ReadOnlyTrans())
        throw EnError(
            u"A conversão do banco de dados não pode rodar com uma transação aberta; "
            "conclua a transação antes."_s);

    const QStringList problems = esquema.validar();
    if (!problems.isEmpty())
        throw EnError(
            u"O esquema declarado no programa tem erros e o banco %1 não foi convertido:\n- %2"_s.arg(
                resultado.banco, problems.join(u"\n- "_s)));

    const QString hash = checksum(esquema);
    VersaoGravada stored = lerVersao(conexao);
    if (!verificarTudo && stored.checksum == hash) {
        resultado.versao = stored.versao;
        resultado.jaAtualizado = true;
        depoisConverter();
        return resultado;
    }

    // A database of another system is left as it is: nothing of it is ours to change.
    const CatalogoBanco catalogo = LerCatalogo(conexao);
    const QStringList alheias = tabelasAlheias(catalogo);
    if (!catalogo.temTabela(TabelaVersao) && !alheias.isEmpty())
        throw EnError(
            u"O banco de dados %1 não é um banco deste programa: ele já tem tabelas (%2) e "
            "não tem a tabela de versão %3. Nada foi alterado; indique um banco vazio "
            "ou um banco deste programa."_s.arg(
                resultado.banco,
                alheias.mid(0, 5).join(u", "_s) + (alheias.size() > 5 ? u" ..."_s : QString()),
                TabelaVersao));
    {
        BloqueioConversao lock(conexao, catalogo);
        // Another workstation may have finished the same conversion while this one waited.
        stored = lerVersao(conexao);
        if (!verificarTudo && stored.checksum == hash) {
            resultado.versao = stored.versao;
            resultado.jaAtualizado = true;
        } else if (conexao.PegarTipoCon() == TipoCon::PostgreSql && LerCatalogo(conexao).colunas.isEmpty()) {
            // An empty PostgreSQL database (not even converted before) is converted whole or not
            // at all.
            conexao.StartTransaction(1);
            try {
                converterEsquema(conexao, esquema, resultado, stored, hash, false);
                etapa(u"COMMIT"_s);
                conexao.Commit(1);
            } catch (...) {
                conexao.RollBack(1);
                throw;
            }
        } else {
            converterEsquema(conexao, esquema, resultado, stored, hash,
                             bancoNovo && conexao.PegarTipoCon() == TipoCon::Firebird);
        }
    }
    if (!resultado.jaAtualizado)
        Nutil::LogarSumario(u"Conversão do banco de dados %1:\n"_s.arg(resultado.banco) +
                            resultado.descricao().join(u'\n'));
    depoisConverter();
    return resultado;
}

namespace {

const QString MarcaTemporario = u".novo-"_s;

// Files that runs killed while creating this database left behind: their program is gone.
void removerTemporariosAbandonados(const QFileInfo& destino) {
    const QDir pasta = destino.absoluteDir();
    const QString prefixo = QLatin1Char('.') + destino.fileName() + MarcaTemporario;
    for (const QString& nome : pasta.entryList({prefixo + u'*'}, QDir::Files | QDir::Hidden)) {
        bool ok = false;
        const qint64 pid = nome.mid(prefixo.size()).toLongLong(&ok);
        if (!ok || pid <= 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;  // still at work
        QFile::remove(pasta.filePath(nome));
    }
}

// Moves the finished file into place unless another program got there first (then its database
// serves and this one goes). Answers whether this file was moved.
bool moverSemSubstituir(const QString& origem, const QString& destino) {
    const QByteArray from = QFile::encodeName(origem), to = QFile::encodeName(destino);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
    int erro = errno;
    if (erro == EINVAL || erro == ENOSYS) {  // a file system without it: a hard link never replaces either
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return true;
        }
        erro = errno;
    }
    QFile::remove(origem);
    if (erro == EEXIST) return false;
    throw EnError(u"O banco de dados novo não pôde ser posto em %1: %2"_s.arg(
        destino, QString::fromLocal8Bit(strerror(erro))));
}

ResultadoConversao criarBancoNovo(const ConexaoConfig& config) {
    const QFileInfo destino(config.arquivo);
    if (!QDir().mkpath(destino.absolutePath()))
        throw EnError(u"Não foi possível criar a pasta %1 do banco de dados."_s.arg(destino.absolutePath()));
    removerTemporariosAbandonados(destino);
    const QString temporario =
        destino.absoluteDir().filePath(QLatin1Char('.') + destino.fileName() + MarcaTemporario +
                                       QString::number(QCoreApplication::applicationPid()));
    QFile::remove(temporario);
    struct Descarte {
        QString arquivo;
        ~Descarte() {
            if (!arquivo.isEmpty()) QFile::remove(arquivo);
        }
    } descarte{temporario};

    ConexaoConfig novo = config;
    novo.arquivo = temporario;
    etapa(u"CREATE DATABASE"_s);
    criarBancoFirebird(temporario, config.usuario);
    TnDMConexao& conexao = nDMConexao();
    ResultadoConversao resultado;
    try {
        conexao.Conectar(novo, false);
        resultado = ConverterBanco(EsquemaRegistrado(), false, true);
    } catch (...) {
        Nutilsequence::FecharConexao();
        conexao.Desconectar();
        throw;
    }
    Nutilsequence::FecharConexao();
    conexao.Desconectar();
    etapa(u"mover o banco novo"_s);
    if (!moverSemSubstituir(temporario, config.arquivo)) return ResultadoConversao{};
    resultado.banco = config.descricao();
    return resultado;
}

}  // namespace

ResultadoConversao AbrirBanco(const ConexaoConfig& config, bool verificarTudo) {
    ResultadoConversao criado;
    if (config.embutido() && !QFileInfo::exists(config.arquivo)) {
        if (!config.podeCriar)
            throw EnError(
                u"O banco de dados %1 não existe%2. Corrija o caminho; para criar um banco "
                "novo nele, use o comando \"vorb banco\" ou a opção --criar."_s.arg(
                    QDir::toNativeSeparators(config.arquivo),
                    config.origem.isEmpty() ? QString() : u" (%1)"_s.arg(config.origem)));
        criado = criarBancoNovo(config);
    }
    nDMConexao().Conectar(config, false);
    ResultadoConversao resultado = ConverterBanco(verificarTudo);
    // The creation's own conversion is what this start did; the run above only found it done.
    if (!criado.banco.isEmpty() && resultado.jaAtualizado) return criado;
    return resultado;
}
