#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

enum class TipoCon : int;

// Column types of the data model, the same on both engines.
enum class TipoCampo { SmallInt, Integer, LargeInt, Texto, Char, Data, TimeStamp, Decimal, Float, Memo };

struct DefinicaoColuna {
    QString nome;
    TipoCampo tipo = TipoCampo::Integer;
    int tamanho = 0;  // characters of Texto and Char; precision of Decimal
    int escala = 0;   // decimals of Decimal
    bool obrigatoria = false;
    QVariant padrao;  // invalid: no default

    // The type as the engine's DDL writes it ("NUMERIC(18,2)", "BLOB SUB_TYPE TEXT").
    QString tipoSql(TipoCon tipoCon) const;
    // The engine-independent spelling compared with the catalogue ("VARCHAR(40)", "MEMO").
    QString tipoCanonico() const;
    // The default as an SQL literal; empty when there is none. Raises EnError for a default
    // that does not fit the column.
    QString literalPadrao() const;
};

struct DefinicaoIndice {
    QString nome;
    QStringList colunas;
    bool unico = false;
};

enum class AcaoExclusao { Restringir, Cascata, AnularReferencia };

struct DefinicaoChaveEstrangeira {
    QString nome;  // the code finds violations by this name ("FKCFOPREGRACFOP")
    QStringList colunas;
    QString tabelaReferida;
    QStringList colunasReferidas;  // empty: the primary key of tabelaReferida
    AcaoExclusao aoExcluir = AcaoExclusao::Restringir;
};

// One table as its owning unit declares it, written as a chain:
//   esquema.tabela("CFOP").inteiro("CODIGOCFOP").obrigatoria().texto("DESCRCFOP", 200)
//       .flag("ATIVO").obrigatoria().padrao("1").chavePrimaria({"CODIGOCFOP"});
// obrigatoria() and padrao() apply to the column declared just before. Names are kept upper
// case; mistakes are collected and reported by EsquemaBanco::validar, never raised while the
// program's units initialise.
class DefinicaoTabela {
  public:
    explicit DefinicaoTabela(const QString& nome);

    const QString& nome() const { return nome_; }
    QString nomeChavePrimaria() const { return QStringLiteral("PK") + nome_; }

    DefinicaoTabela& inteiroPequeno(const QString& coluna);  // small integer
    DefinicaoTabela& inteiro(const QString& coluna);         // integer
    DefinicaoTabela& inteiroGrande(const QString& coluna);   // large integer
    DefinicaoTabela& texto(const QString& coluna, int tamanho);
    DefinicaoTabela& caractere(const QString& coluna, int tamanho);
    DefinicaoTabela& flag(const QString& coluna);  // CHAR(1) holding '0' or '1'
    DefinicaoTabela& data(const QString& coluna);
    DefinicaoTabela& dataHora(const QString& coluna);  // timestamp
    DefinicaoTabela& decimal(const QString& coluna, int precisao, int escala);
    DefinicaoTabela& flutuante(const QString& coluna);  // float: double precision
    DefinicaoTabela& memo(const QString& coluna);
    DefinicaoTabela& coluna(const DefinicaoColuna& coluna);
    // A reference to a tax of the tax register: "CODIGOIMPOSTO<sufixo>" (integer) and
    // "VARIACAOIMPOSTO<sufixo>" (small integer). obrigatoria() and padrao() after it apply to the
    // variation.
    DefinicaoTabela& impostoEVariacao(const QString& sufixo = QString());

    DefinicaoTabela& obrigatoria();
    // Texts for text and char columns (a bool gives '1'/'0'), numbers for numeric ones, QDate and
    // QDateTime (or ISO text) for dates. A required column added to a table that already has
    // rows needs one.
    DefinicaoTabela& padrao(const QVariant& valor);

    DefinicaoTabela& chavePrimaria(const QStringList& colunas);
    DefinicaoTabela& indice(const QString& nome, const QStringList& colunas);
    DefinicaoTabela& indiceUnico(const QString& nome, const QStringList& colunas);
    DefinicaoTabela& chaveEstrangeira(const QString& nome, const QStringList& colunas,
                                      const QString& tabelaReferida, const QStringList& colunasReferidas = {},
                                      AcaoExclusao aoExcluir = AcaoExclusao::Restringir);
    DefinicaoTabela& gerador(const QString& nome);

    const std::vector<DefinicaoColuna>& colunas() const { return colunas_; }
    const DefinicaoColuna* procurarColuna(const QString& nome) const;  // ignoring case
    const QStringList& chave() const { return chave_; }
    const std::vector<DefinicaoIndice>& indices() const { return indices_; }
    const std::vector<DefinicaoChaveEstrangeira>& chavesEstrangeiras() const { return chavesEstrangeiras_; }
    const QStringList& geradores() const { return geradores_; }
    const QStringList& problemas() const { return problemas_; }

  private:
    friend class EsquemaBanco;
    DefinicaoTabela& adicionar(const QString& coluna, TipoCampo tipo, int tamanho = 0, int escala = 0);
    DefinicaoColuna* ultima(const char* modificador);

    QString nome_;
    std::vector<DefinicaoColuna> colunas_;
    QStringList chave_;
    std::vector<DefinicaoIndice> indices_;
    std::vector<DefinicaoChaveEstrangeira> chavesEstrangeiras_;
    QStringList geradores_;
    QStringList problemas_;
};

// A set of table declarations: the program's own (EsquemaRegistrado) or one built by a test.
// A table is declared once, by its owner; other units add columns, indexes and foreign keys to
// it with acrescentar, merged when the schema is read, whatever order the units register in.
class EsquemaBanco {
  public:
    EsquemaBanco();
    ~EsquemaBanco();
    EsquemaBanco(const EsquemaBanco&) = delete;
    EsquemaBanco& operator=(const EsquemaBanco&) = delete;

    DefinicaoTabela& tabela(const QString& nome);
    DefinicaoTabela& acrescentar(const QString& nomeTabela);
    void gerador(const QString& nome);
    // A reference data file (see DadosReferencia.h) loaded into its table by the conversion.
    void dadosReferencia(const QString& tabela, const QString& arquivo);

    struct ArquivoDados {
        QString tabela;
        QString arquivo;
    };

    // The declarations with their additions merged, in declaration order.
    std::vector<DefinicaoTabela> tabelas() const;
    std::optional<DefinicaoTabela> definicao(const QString& nomeTabela) const;
    QStringList geradores() const;  // every generator, declared alone or by a table
    const std::vector<ArquivoDados>& arquivosDados() const { return arquivosDados_; }

    // Everything that would make the conversion fail on either engine before it touches the
    // database: bad or too long names (Firebird 3 allows 31 characters), reserved words,
    // duplicates, references to undeclared tables or columns, sizes out of range, defaults
    // that do not fit. Empty when the schema can be converted.
    QStringList validar() const;

    // The declarations in a canonical text: equal for equal schemas, whatever order units
    // registered in.
    QString textoCanonico() const;

  private:
    std::vector<std::unique_ptr<DefinicaoTabela>> declaradas_;
    std::vector<std::unique_ptr<DefinicaoTabela>> acrescimos_;
    QStringList geradores_;
    std::vector<ArquivoDados> arquivosDados_;
};

// The program's schema, filled by the RegistroEsquema objects of every unit that owns tables.
EsquemaBanco& EsquemaRegistrado();

// Placed in the unit that owns tables, at namespace scope, so that its declarations are made
// while the program starts:
//   namespace { const RegistroEsquema registro([](EsquemaBanco& esquema) { esquema.tabela(...)...; }); }
class RegistroEsquema {
  public:
    explicit RegistroEsquema(void (*declarar)(EsquemaBanco& esquema));
};

// Firebird 3 refuses longer identifiers.
constexpr int TamanhoMaximoIdentificador = 31;
