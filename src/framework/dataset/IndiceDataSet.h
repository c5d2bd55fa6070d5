#pragma once

#include <QVariant>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

#include "framework/dataset/TnField.h"

// The inner pieces of TnClientDataSet: its stored rows, the comparison of cell values and the
// sorted permutations (indexes) over the rows. Nothing here fires events or knows about states.

// The values of one stored row, indexed by TnField::StorageIndex() and held in the field's
// canonical type (null: an invalid QVariant). They live in the row's own allocation, so that
// reading a row found by a search costs one trip to memory, not two.
class ValoresLinha {
  public:
    ValoresLinha() = default;
    ValoresLinha(const ValoresLinha&) = delete;
    ValoresLinha& operator=(const ValoresLinha&) = delete;

    QVariant& operator[](size_t i) { return dados_[i]; }
    const QVariant& operator[](size_t i) const { return dados_[i]; }
    size_t size() const { return n_; }
    QVariant* data() { return dados_; }
    const QVariant* data() const { return dados_; }
    QVariant* begin() { return dados_; }
    QVariant* end() { return dados_ + n_; }
    const QVariant* begin() const { return dados_; }
    const QVariant* end() const { return dados_ + n_; }
    std::vector<QVariant> copia() const { return std::vector<QVariant>(dados_, dados_ + n_); }
    // Takes the values over, one by one (the sizes must match).
    void atribuir(std::vector<QVariant>&& valores);

  private:
    friend struct LinhaDataSet;
    QVariant* dados_ = nullptr;
    quint32 n_ = 0;
};

// One stored row. Made only by LinhaDataSet::criar.
struct LinhaDataSet {
    struct Apagar {
        void operator()(LinhaDataSet* linha) const;
    };
    using Ponteiro = std::unique_ptr<LinhaDataSet, Apagar>;
    // A row of `quantidade` null values.
    static Ponteiro criar(size_t quantidade);
    // The row's values, found from the row's address alone (they follow it in its allocation), so
    // that reading one value of a row found by a search touches only that value's memory.
    static const QVariant* valoresDe(const LinhaDataSet* linha) {
        return reinterpret_cast<const QVariant*>(reinterpret_cast<const char*>(linha) + sizeof(LinhaDataSet));
    }

    quint64 id = 0;      // identity for bookmarks; never reused within a dataset
    qint64 ordinal = 0;  // natural order (the order rows were appended or inserted)
    ValoresLinha valores;
    // The values as loaded or as of the last merge, kept from the first logged modification on.
    std::unique_ptr<std::vector<QVariant>> originais;
    quint64 seqBase = 0;                 // change-log entries of this row below this sequence are merged
    quint64 primeiraAlteracao = 0;       // sequence of the row's first change-log entry
    quint32 alteracoes = 0;              // live change-log entries of the row
    quint32 marca = 0;                   // scratch mark of walks over the change log
    mutable qsizetype dicaPosicao = -1;  // where the row last was in the natural order
    mutable quint64 dicaGeracao = 0;     // ... valid while the natural order's generation is this
    bool inserida = false;               // created by a logged insert that is still pending
    bool excluida = false;               // deleted; owned by its change-log entry

  private:
    LinhaDataSet() = default;
};

namespace vorb::dataset_cells {

// How the canonical values of a field type compare.
enum class Comparacao : quint8 {
    Inteiro,
    Inteiro64,
    Flutuante,
    Moeda,
    Decimal,
    Texto,
    Data,
    Hora,
    DataHora,
    Logico
};

Comparacao comparacaoDoTipo(TFieldType type);

// Order of two canonical values of one comparison kind: null first, then by value; texts by
// UTF-16 code unit, or ignoring case (Unicode case folding) with `semCaixa`.
int comparar(const QVariant& a, const QVariant& b, Comparacao comparacao, bool semCaixa);
// Whether a text value begins with `prefixo` (both canonical texts).
bool comecaCom(const QVariant& valor, const QVariant& prefixo, bool semCaixa);

// Order of two values of any types, as filters and searches compare them: numbers as numbers
// (integers exactly, Currency and Bcd exactly, doubles on their 15-digit decimal form when they
// meet an exact decimal), dates with date-times, texts with texts (ignoring case when asked),
// booleans with booleans. Nothing when either is null or the two do not compare.
std::optional<int> compararMisto(const QVariant& a, const QVariant& b, bool semCaixa);

// Whether two values are the same value (both null, or equal in the field's canonical type).
bool iguais(const QVariant& a, const QVariant& b);

}  // namespace vorb::dataset_cells

struct ColunaIndice {
    int slot = 0;  // storage index of the field
    vorb::dataset_cells::Comparacao comparacao = vorb::dataset_cells::Comparacao::Inteiro;
    bool descendente = false;
    bool semCaixa = false;
};

// A sorted permutation of rows: by the key columns, then by natural order, so that rows with
// equal keys keep the order they were appended in. Without columns it is the natural order.
// Inserting and removing one row costs a binary search and a move of the entries after it.
//
// Beside each entry the index keeps an order-preserving 64-bit code of the first key columns
// (integers, dates and times exactly, decimals by their integer part, doubles by their bits,
// texts by their first four characters). A search compares codes in one contiguous array and
// reads a row only when the codes tie, which keeps look-ups over 100,000 rows well under a
// microsecond.
class IndiceDataSet {
  public:
    // Key columns coded; one more code holds the natural order when every key column is exact.
    static constexpr int kMaxColunasCodificadas = 3;

    explicit IndiceDataSet(std::vector<ColunaIndice> colunas = {});

    const std::vector<ColunaIndice>& colunas() const { return colunas_; }
    const std::vector<LinhaDataSet*>& linhas() const { return linhas_; }
    qsizetype tamanho() const { return static_cast<qsizetype>(linhas_.size()); }
    LinhaDataSet* em(qsizetype posicao) const { return linhas_[static_cast<size_t>(posicao)]; }

    // Replaces the contents and sorts them.
    void reconstruir(std::vector<LinhaDataSet*> linhas);
    void limpar();
    // Appends a row known to sort after every other (loading in natural order).
    void anexarNoFim(LinhaDataSet* linha);
    void inserir(LinhaDataSet* linha);
    // The row must sit where its current values put it.
    void remover(LinhaDataSet* linha);
    // Position of the row (found by its current values), or -1.
    qsizetype posicao(const LinhaDataSet* linha) const;

    // Key order then natural order.
    int compararLinhas(const LinhaDataSet* a, const LinhaDataSet* b) const;
    bool menor(const LinhaDataSet* a, const LinhaDataSet* b) const { return compararLinhas(a, b) < 0; }
    // Order of the row's first `n` key columns against `chave` (canonical values in column order).
    // With `parcial`, a text in the last compared column matches when it begins with the key.
    int compararChave(const LinhaDataSet* linha, const QVariant* chave, int n, bool parcial) const;
    // First position in [de, ate) whose key is not below `chave`, and first whose key is above it.
    qsizetype limiteInferior(const QVariant* chave, int n, bool parcial, qsizetype de, qsizetype ate) const;
    qsizetype limiteSuperior(const QVariant* chave, int n, bool parcial, qsizetype de, qsizetype ate) const;
    // Whether writing `novos` over the row would move it in this index.
    bool chaveMuda(const LinhaDataSet& linha, const std::vector<QVariant>& novos) const;
    // The natural order was renumbered (same order, new numbers): refresh the codes that hold it.
    void ordinaisRenumerados();

  private:
    struct Codigos {
        quint64 valor[kMaxColunasCodificadas + 1] = {0, 0, 0, 0};
    };
    Codigos codificarLinha(const LinhaDataSet* linha) const;
    Codigos codificarChave(const QVariant* chave, int n) const;
    // Order of the codes at `posicao` against `codigos` over the first `n` codes.
    int compararCodigos(qsizetype posicao, const Codigos& codigos, int n) const;
    int compararCodigos(const Codigos& a, const Codigos& b) const;
    // Where `linha` goes: the first position whose row sorts after it (or not before it).
    qsizetype limiteDaLinha(const LinhaDataSet* linha, bool inclusivo) const;
    void guardarCodigos(qsizetype posicao, const Codigos& codigos, bool inserir);
    qsizetype limite(const QVariant* chave, int n, bool parcial, qsizetype de, qsizetype ate,
                     bool superior) const;

    std::vector<ColunaIndice> colunas_;
    std::vector<LinhaDataSet*> linhas_;
    int nChave_ = 0;           // key columns coded
    bool comOrdinal_ = false;  // a last code holds the natural order
    int nCodigos_ = 0;         // codes per entry
    // nCodigos_ codes per entry, parallel to linhas_.
    std::vector<quint64> codigos_;
    // The first columns whose codes are exact (equal codes, equal values).
    int nExatos_ = 0;
    // Off when a value of an unexpected type was met: every comparison then reads the rows.
    mutable bool codigosConfiaveis_ = true;
    // Changes whenever an entry moves (not when one is appended): the natural order's rows
    // remember their position for it, which saves a search when the cursor goes to a row.
    quint64 geracao_ = 1;
};
