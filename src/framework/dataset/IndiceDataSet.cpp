#include "framework/dataset/IndiceDataSet.h"

#include "framework/core/ValueTypes.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

void ValoresLinha::atribuir(std::vector<QVariant>&& valores) {
    const size_t n = std::min<size_t>(n_, valores.size());
    for (size_t i = 0; i < n; ++i) dados_[i] = std::move(valores[i]);
}

LinhaDataSet::Ponteiro LinhaDataSet::criar(size_t quantidade) {
    static_assert(sizeof(LinhaDataSet) % alignof(QVariant) == 0);
    void* bloco = ::operator new(sizeof(LinhaDataSet) + quantidade * sizeof(QVariant));
    auto* linha = new (bloco) LinhaDataSet();
    auto* dados = reinterpret_cast<QVariant*>(static_cast<char*>(bloco) + sizeof(LinhaDataSet));
    for (size_t i = 0; i < quantidade; ++i) new (dados + i) QVariant();
    linha->valores.dados_ = dados;
    linha->valores.n_ = static_cast<quint32>(quantidade);
    return Ponteiro(linha);
}

void LinhaDataSet::Apagar::operator()(LinhaDataSet* linha) const {
    if (!linha) return;
    for (QVariant& valor : linha->valores) valor.~QVariant();
    linha->~LinhaDataSet();
    ::operator delete(linha);
}

namespace vorb::dataset_cells {

namespace {

template <typename T>
const T& ref(const QVariant& value) {
    return *static_cast<const T*>(value.constData());
}

template <typename T>
int tres(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int sinal(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

template <typename T>
bool eh(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<T>();
}

enum class Classe { Nenhuma, Inteiro, Flutuante, Exato, Texto, Data, DataHora, Hora, Logico };

Classe classe(const QVariant& value) {
    if (Nutil::ehTipoInteiro(value.metaType().id())) return Classe::Inteiro;
    switch (value.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return Classe::Flutuante;
        case QMetaType::QString:
        case QMetaType::QChar:
        case QMetaType::QByteArray:
            return Classe::Texto;
        case QMetaType::QDate:
            return Classe::Data;
        case QMetaType::QDateTime:
            return Classe::DataHora;
        case QMetaType::QTime:
            return Classe::Hora;
        case QMetaType::Bool:
            return Classe::Logico;
        default:
            break;
    }
    if (eh<Currency>(value) || eh<Bcd>(value)) return Classe::Exato;
    return Classe::Nenhuma;
}

std::optional<Bcd> exato(const QVariant& value, Classe c) {
    switch (c) {
        case Classe::Inteiro:
            return Bcd::fromInt(value.toLongLong());
        case Classe::Logico:
            return Bcd::fromInt(value.toBool() ? 1 : 0);
        case Classe::Flutuante: {
            const double number = value.toDouble();
            if (!std::isfinite(number)) return std::nullopt;
            return Bcd::fromDouble(number);
        }
        case Classe::Exato:
            return eh<Currency>(value) ? Bcd::fromCurrency(ref<Currency>(value)) : ref<Bcd>(value);
        default:
            return std::nullopt;
    }
}

bool numerica(Classe c) {
    return c == Classe::Inteiro || c == Classe::Flutuante || c == Classe::Exato || c == Classe::Logico;
}

}  // namespace

Comparacao comparacaoDoTipo(TFieldType type) {
    switch (type) {
        case ftSmallint:
        case ftInteger:
            return Comparacao::Inteiro;
        case ftLargeint:
            return Comparacao::Inteiro64;
        case ftFloat:
            return Comparacao::Flutuante;
        case ftCurrency:
            return Comparacao::Moeda;
        case ftFMTBcd:
            return Comparacao::Decimal;
        case ftDate:
            return Comparacao::Data;
        case ftTime:
            return Comparacao::Hora;
        case ftTimeStamp:
            return Comparacao::DataHora;
        case ftBoolean:
            return Comparacao::Logico;
        case ftString:
        case ftFixedChar:
        case ftMemo:
        case ftUnknown:
            break;
    }
    return Comparacao::Texto;
}

int comparar(const QVariant& a, const QVariant& b, Comparacao comparacao, bool semCaixa) {
    const bool nulaA = !a.isValid();
    const bool nulaB = !b.isValid();
    if (nulaA || nulaB) return nulaA == nulaB ? 0 : (nulaA ? -1 : 1);
    // Canonical values compare directly; anything else (a value that reached a row without
    // conversion) falls back to the general comparison.
    switch (comparacao) {
        case Comparacao::Inteiro:
            if (eh<int>(a) && eh<int>(b)) return tres(ref<int>(a), ref<int>(b));
            break;
        case Comparacao::Inteiro64:
            if (eh<qlonglong>(a) && eh<qlonglong>(b)) return tres(ref<qlonglong>(a), ref<qlonglong>(b));
            break;
        case Comparacao::Flutuante:
            if (eh<double>(a) && eh<double>(b)) return tres(ref<double>(a), ref<double>(b));
            break;
        case Comparacao::Moeda:
            if (eh<Currency>(a) && eh<Currency>(b))
                return tres(ref<Currency>(a).raw(), ref<Currency>(b).raw());
            break;
        case Comparacao::Decimal:
            if (eh<Bcd>(a) && eh<Bcd>(b)) {
                const auto order = ref<Bcd>(a) <=> ref<Bcd>(b);
                return order < 0 ? -1 : (order > 0 ? 1 : 0);
            }
            break;
        case Comparacao::Texto:
            if (eh<QString>(a) && eh<QString>(b))
                return sinal(QString::compare(ref<QString>(a), ref<QString>(b),
                                              semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive));
            break;
        case Comparacao::Data:
            if (eh<QDate>(a) && eh<QDate>(b))
                return tres(ref<QDate>(a).toJulianDay(), ref<QDate>(b).toJulianDay());
            break;
        case Comparacao::Hora:
            if (eh<QTime>(a) && eh<QTime>(b))
                return tres(ref<QTime>(a).msecsSinceStartOfDay(), ref<QTime>(b).msecsSinceStartOfDay());
            break;
        case Comparacao::DataHora:
            if (eh<QDateTime>(a) && eh<QDateTime>(b)) {
                const QDateTime& x = ref<QDateTime>(a);
                const QDateTime& y = ref<QDateTime>(b);
                return x < y ? -1 : (y < x ? 1 : 0);
            }
            break;
        case Comparacao::Logico:
            if (eh<bool>(a) && eh<bool>(b)) return tres(ref<bool>(a), ref<bool>(b));
            break;
    }
    return compararMisto(a, b, semCaixa).value_or(0);
}

bool comecaCom(const QVariant& valor, const QVariant& prefixo, bool semCaixa) {
    if (!valor.isValid() || !prefixo.isValid()) return false;
    const QString texto = valor.toString();
    return texto.startsWith(prefixo.toString(), semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

std::optional<int> compararMisto(const QVariant& a, const QVariant& b, bool semCaixa) {
    if (!a.isValid() || !b.isValid() || a.isNull() || b.isNull()) return std::nullopt;
    if (a.metaType() == b.metaType()) {
        // The common case of filters and searches: both values of the field's own type.
        if (eh<int>(a)) return tres(ref<int>(a), ref<int>(b));
        if (eh<qlonglong>(a)) return tres(ref<qlonglong>(a), ref<qlonglong>(b));
        if (eh<QString>(a))
            return sinal(QString::compare(ref<QString>(a), ref<QString>(b),
                                          semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive));
        if (eh<Bcd>(a)) {
            const auto order = ref<Bcd>(a) <=> ref<Bcd>(b);
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        }
        if (eh<Currency>(a)) return tres(ref<Currency>(a).raw(), ref<Currency>(b).raw());
        if (eh<QDate>(a)) return tres(ref<QDate>(a).toJulianDay(), ref<QDate>(b).toJulianDay());
    }
    const Classe ca = classe(a);
    const Classe cb = classe(b);
    if (ca == Classe::Inteiro && cb == Classe::Inteiro) return tres(a.toLongLong(), b.toLongLong());
    if (numerica(ca) && numerica(cb)) {
        if (ca == Classe::Logico && cb == Classe::Logico) return tres(a.toBool(), b.toBool());
        if ((ca == Classe::Flutuante || ca == Classe::Inteiro || ca == Classe::Logico) &&
            (cb == Classe::Flutuante || cb == Classe::Inteiro || cb == Classe::Logico)) {
            const double x = a.toDouble();
            const double y = b.toDouble();
            if (std::isnan(x) || std::isnan(y)) return std::nullopt;
            return tres(x, y);
        }
        const auto x = exato(a, ca);
        const auto y = exato(b, cb);
        if (!x || !y) return std::nullopt;
        const auto order = *x <=> *y;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    if (ca == Classe::Texto && cb == Classe::Texto)
        return sinal(
            QString::compare(a.toString(), b.toString(), semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive));
    if ((ca == Classe::Data || ca == Classe::DataHora) && (cb == Classe::Data || cb == Classe::DataHora)) {
        if (ca == Classe::Data && cb == Classe::Data)
            return tres(a.toDate().toJulianDay(), b.toDate().toJulianDay());
        const QDateTime x = ca == Classe::Data ? QDateTime(a.toDate(), QTime(0, 0)) : a.toDateTime();
        const QDateTime y = cb == Classe::Data ? QDateTime(b.toDate(), QTime(0, 0)) : b.toDateTime();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (ca == Classe::Hora && cb == Classe::Hora)
        return tres(a.toTime().msecsSinceStartOfDay(), b.toTime().msecsSinceStartOfDay());
    return std::nullopt;
}

bool iguais(const QVariant& a, const QVariant& b) {
    const bool nulaA = !a.isValid() || a.isNull();
    const bool nulaB = !b.isValid() || b.isNull();
    if (nulaA || nulaB) return nulaA == nulaB;
    if (a.metaType() == b.metaType()) {
        if (eh<QString>(a)) return ref<QString>(a) == ref<QString>(b);
        if (eh<int>(a)) return ref<int>(a) == ref<int>(b);
        if (eh<qlonglong>(a)) return ref<qlonglong>(a) == ref<qlonglong>(b);
        if (eh<Currency>(a)) return ref<Currency>(a) == ref<Currency>(b);
        if (eh<Bcd>(a)) return ref<Bcd>(a) == ref<Bcd>(b);
    }
    const auto order = compararMisto(a, b, false);
    return order && *order == 0;
}

}  // namespace vorb::dataset_cells

namespace {

constexpr quint64 kSinal = quint64(1) << 63;

quint64 deInteiro(qint64 value) {
    return static_cast<quint64>(value) ^ kSinal;
}

quint64 deReal(double value) {
    if (value == 0) value = 0;  // -0 and +0 are one value
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & kSinal) ? ~bits : (bits | kSinal);
}

template <typename T>
bool tipo(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<T>();
}

template <typename T>
const T& valorDe(const QVariant& value) {
    return *static_cast<const T*>(value.constData());
}

// An order-preserving code of one canonical value (null first), or nothing for a value of an
// unexpected type. Equal codes say nothing; different codes order the values.
std::optional<quint64> codigoDe(const QVariant& value, vorb::dataset_cells::Comparacao comparacao,
                                bool semCaixa) {
    using vorb::dataset_cells::Comparacao;
    if (!value.isValid()) return 0;
    switch (comparacao) {
        case Comparacao::Inteiro:
            if (tipo<int>(value)) return deInteiro(valorDe<int>(value));
            break;
        case Comparacao::Inteiro64:
            if (tipo<qlonglong>(value)) return deInteiro(valorDe<qlonglong>(value));
            break;
        case Comparacao::Moeda:
            if (tipo<Currency>(value)) return deInteiro(valorDe<Currency>(value).raw());
            break;
        case Comparacao::Decimal:
            if (tipo<Bcd>(value)) {
                // The integer part, saturated: truncation keeps the order.
                const Bcd::Mantissa inteiro = valorDe<Bcd>(value).truncated(0).mantissa();
                constexpr Bcd::Mantissa limite = std::numeric_limits<qint64>::max();
                const qint64 saturado = inteiro > limite    ? std::numeric_limits<qint64>::max()
                                        : inteiro < -limite ? -std::numeric_limits<qint64>::max()
                                                            : static_cast<qint64>(inteiro);
                return deInteiro(saturado);
            }
            break;
        case Comparacao::Flutuante:
            if (tipo<double>(value)) return deReal(valorDe<double>(value));
            break;
        case Comparacao::Data:
            if (tipo<QDate>(value)) return deInteiro(valorDe<QDate>(value).toJulianDay());
            break;
        case Comparacao::Hora:
            if (tipo<QTime>(value)) return deInteiro(valorDe<QTime>(value).msecsSinceStartOfDay());
            break;
        case Comparacao::DataHora:
            if (tipo<QDateTime>(value)) return deInteiro(valorDe<QDateTime>(value).toMSecsSinceEpoch());
            break;
        case Comparacao::Logico:
            if (tipo<bool>(value)) return valorDe<bool>(value) ? 2 : 1;
            break;
        case Comparacao::Texto:
            if (tipo<QString>(value)) {
                const QString& text = valorDe<QString>(value);
                quint64 code = 0;
                for (qsizetype i = 0; i < 4; ++i) {
                    char16_t unit = i < text.size() ? text[i].unicode() : 0;
                    if (semCaixa && unit) unit = QChar(unit).toCaseFolded().unicode();
                    code = (code << 16) | unit;
                }
                return code;
            }
            break;
    }
    return std::nullopt;
}

int tresU(quint64 a, quint64 b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Whether equal codes mean equal values, so that the next column's code may decide.
bool codigoExato(vorb::dataset_cells::Comparacao comparacao) {
    return comparacao != vorb::dataset_cells::Comparacao::Texto &&
           comparacao != vorb::dataset_cells::Comparacao::Decimal;
}

}  // namespace

IndiceDataSet::IndiceDataSet(std::vector<ColunaIndice> colunas) : colunas_(std::move(colunas)) {
    nChave_ = std::min<int>(static_cast<int>(colunas_.size()), kMaxColunasCodificadas);
    while (nExatos_ < nChave_ && codigoExato(colunas_[static_cast<size_t>(nExatos_)].comparacao)) ++nExatos_;
    comOrdinal_ = static_cast<int>(colunas_.size()) == nExatos_;
    nCodigos_ = nChave_ + (comOrdinal_ ? 1 : 0);
}

void IndiceDataSet::guardarCodigos(qsizetype posicao, const Codigos& codigos, bool inserir) {
    const auto at = codigos_.begin() + posicao * nCodigos_;
    if (inserir)
        codigos_.insert(at, codigos.valor, codigos.valor + nCodigos_);
    else
        std::copy(codigos.valor, codigos.valor + nCodigos_, at);
}

IndiceDataSet::Codigos IndiceDataSet::codificarChave(const QVariant* chave, int n) const {
    Codigos codigos;
    for (int i = 0; i < std::min(n, nChave_); ++i) {
        const ColunaIndice& coluna = colunas_[static_cast<size_t>(i)];
        const auto code = codigoDe(chave[i], coluna.comparacao, coluna.semCaixa);
        if (!code) {
            codigosConfiaveis_ = false;
            return Codigos();
        }
        codigos.valor[i] = coluna.descendente ? ~*code : *code;
    }
    return codigos;
}

IndiceDataSet::Codigos IndiceDataSet::codificarLinha(const LinhaDataSet* linha) const {
    Codigos codigos;
    if (comOrdinal_) codigos.valor[nChave_] = deInteiro(linha->ordinal);
    for (int i = 0; i < nChave_; ++i) {
        const ColunaIndice& coluna = colunas_[static_cast<size_t>(i)];
        const auto code =
            codigoDe(linha->valores[static_cast<size_t>(coluna.slot)], coluna.comparacao, coluna.semCaixa);
        if (!code) {
            codigosConfiaveis_ = false;
            return Codigos();
        }
        codigos.valor[i] = coluna.descendente ? ~*code : *code;
    }
    return codigos;
}

int IndiceDataSet::compararCodigos(qsizetype posicao, const Codigos& codigos, int n) const {
    if (!codigosConfiaveis_) return 0;
    const quint64* daPosicao = codigos_.data() + posicao * nCodigos_;
    for (int i = 0; i < n; ++i) {
        if (daPosicao[i] != codigos.valor[i]) return daPosicao[i] < codigos.valor[i] ? -1 : 1;
        if (i < nChave_ && i >= nExatos_) break;
    }
    return 0;
}

int IndiceDataSet::compararCodigos(const Codigos& a, const Codigos& b) const {
    if (!codigosConfiaveis_) return 0;
    for (int i = 0; i < nCodigos_; ++i) {
        if (a.valor[i] != b.valor[i]) return tresU(a.valor[i], b.valor[i]);
        if (i < nChave_ && i >= nExatos_) break;
    }
    return 0;
}

void IndiceDataSet::limpar() {
    ++geracao_;
    linhas_.clear();
    codigos_.clear();
}

void IndiceDataSet::anexarNoFim(LinhaDataSet* linha) {
    if (colunas_.empty()) {
        linha->dicaPosicao = tamanho();
        linha->dicaGeracao = geracao_;
    }
    linhas_.push_back(linha);
    if (nCodigos_ > 0) guardarCodigos(tamanho() - 1, codificarLinha(linha), true);
}

void IndiceDataSet::reconstruir(std::vector<LinhaDataSet*> linhas) {
    ++geracao_;
    // The sort reads rows only when codes tie; then it compares from the first column whose code
    // is not exact (the ones before are equal), a text there through a view kept beside the entry
    // rather than through the row.
    const bool textoNoEmpate =
        nExatos_ < static_cast<int>(colunas_.size()) &&
        colunas_[static_cast<size_t>(nExatos_)].comparacao == vorb::dataset_cells::Comparacao::Texto;
    struct Entrada {
        Codigos codigos;
        LinhaDataSet* linha;
        QStringView texto;
        bool textoNulo;
    };
    std::vector<Entrada> entradas;
    entradas.reserve(linhas.size());
    for (LinhaDataSet* linha : linhas) {
        Entrada entrada{codificarLinha(linha), linha, QStringView(), true};
        if (textoNoEmpate) {
            const QVariant& valor =
                linha->valores[static_cast<size_t>(colunas_[static_cast<size_t>(nExatos_)].slot)];
            if (valor.metaType() == QMetaType::fromType<QString>()) {
                entrada.texto = *static_cast<const QString*>(valor.constData());
                entrada.textoNulo = false;
            }
        }
        entradas.push_back(entrada);
    }
    const auto menorQue = [this, textoNoEmpate](const Entrada& a, const Entrada& b) {
        const int c = compararCodigos(a.codigos, b.codigos);
        if (c != 0) return c < 0;
        if (!codigosConfiaveis_) return compararLinhas(a.linha, b.linha) < 0;
        size_t inicio = static_cast<size_t>(nExatos_);
        if (textoNoEmpate) {
            const ColunaIndice& coluna = colunas_[inicio];
            int t;
            if (a.textoNulo || b.textoNulo) {
                t = a.textoNulo == b.textoNulo ? 0 : (a.textoNulo ? -1 : 1);
            } else {
                const int ordem =
                    a.texto.compare(b.texto, coluna.semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
                t = ordem < 0 ? -1 : (ordem > 0 ? 1 : 0);
            }
            if (t != 0) return (coluna.descendente ? -t : t) < 0;
            ++inicio;
        }
        for (size_t i = inicio; i < colunas_.size(); ++i) {
            const ColunaIndice& coluna = colunas_[i];
            const size_t slot = static_cast<size_t>(coluna.slot);
            const int t = vorb::dataset_cells::comparar(a.linha->valores[slot], b.linha->valores[slot],
                                                        coluna.comparacao, coluna.semCaixa);
            if (t != 0) return (coluna.descendente ? -t : t) < 0;
        }
        return a.linha->ordinal < b.linha->ordinal;
    };
    // Rows that arrive in the index's order (a query with the same ORDER BY) need no sort.
    if (!std::is_sorted(entradas.begin(), entradas.end(), menorQue))
        std::sort(entradas.begin(), entradas.end(), menorQue);
    linhas_.clear();
    codigos_.clear();
    linhas_.reserve(entradas.size());
    codigos_.reserve(entradas.size() * static_cast<size_t>(nCodigos_));
    for (const Entrada& entrada : entradas) {
        linhas_.push_back(entrada.linha);
        codigos_.insert(codigos_.end(), entrada.codigos.valor, entrada.codigos.valor + nCodigos_);
    }
}

qsizetype IndiceDataSet::limiteDaLinha(const LinhaDataSet* linha, bool inclusivo) const {
    // inclusivo: first position whose row is not below `linha` (lower bound); otherwise the first
    // whose row is above it (upper bound).
    const Codigos codigos = nCodigos_ > 0 ? codificarLinha(linha) : Codigos();
    qsizetype lo = 0;
    qsizetype hi = tamanho();
    while (lo < hi) {
        const qsizetype meio = lo + (hi - lo) / 2;
        int c = nCodigos_ > 0 ? compararCodigos(meio, codigos, nCodigos_) : 0;
        if (c == 0) c = compararLinhas(linhas_[static_cast<size_t>(meio)], linha);
        const bool antes = inclusivo ? c < 0 : c <= 0;
        if (antes)
            lo = meio + 1;
        else
            hi = meio;
    }
    return lo;
}

void IndiceDataSet::inserir(LinhaDataSet* linha) {
    if (linhas_.empty() || compararLinhas(linhas_.back(), linha) < 0) {
        anexarNoFim(linha);
        return;
    }
    const qsizetype at = limiteDaLinha(linha, false);
    ++geracao_;
    linhas_.insert(linhas_.begin() + at, linha);
    if (nCodigos_ > 0) guardarCodigos(at, codificarLinha(linha), true);
}

void IndiceDataSet::remover(LinhaDataSet* linha) {
    const qsizetype at = posicao(linha);
    if (at < 0) return;
    if (at + 1 < tamanho()) ++geracao_;
    linhas_.erase(linhas_.begin() + at);
    if (nCodigos_ > 0) {
        const auto first = codigos_.begin() + at * nCodigos_;
        codigos_.erase(first, first + nCodigos_);
    }
}

qsizetype IndiceDataSet::posicao(const LinhaDataSet* linha) const {
    if (!linha) return -1;
    const bool natural = colunas_.empty();
    if (natural && linha->dicaGeracao == geracao_ && linha->dicaPosicao >= 0 &&
        linha->dicaPosicao < tamanho() && linhas_[static_cast<size_t>(linha->dicaPosicao)] == linha)
        return linha->dicaPosicao;
    if (!linhas_.empty() && linhas_.back() == linha) return tamanho() - 1;
    const qsizetype at = limiteDaLinha(linha, true);
    if (at < tamanho() && linhas_[static_cast<size_t>(at)] == linha) {
        if (natural) {
            linha->dicaPosicao = at;
            linha->dicaGeracao = geracao_;
        }
        return at;
    }
    // Only reached when a row's values changed behind the index's back; stay correct anyway.
    const auto found = std::find(linhas_.begin(), linhas_.end(), linha);
    return found == linhas_.end() ? -1 : found - linhas_.begin();
}

int IndiceDataSet::compararLinhas(const LinhaDataSet* a, const LinhaDataSet* b) const {
    for (const ColunaIndice& coluna : colunas_) {
        const size_t slot = static_cast<size_t>(coluna.slot);
        const int c = vorb::dataset_cells::comparar(a->valores[slot], b->valores[slot], coluna.comparacao,
                                                    coluna.semCaixa);
        if (c != 0) return coluna.descendente ? -c : c;
    }
    return a->ordinal < b->ordinal ? -1 : (a->ordinal > b->ordinal ? 1 : 0);
}

int IndiceDataSet::compararChave(const LinhaDataSet* linha, const QVariant* chave, int n,
                                 bool parcial) const {
    for (int i = 0; i < n; ++i) {
        const ColunaIndice& coluna = colunas_[static_cast<size_t>(i)];
        const QVariant& valor = linha->valores[static_cast<size_t>(coluna.slot)];
        int c;
        if (parcial && i == n - 1 && coluna.comparacao == vorb::dataset_cells::Comparacao::Texto &&
            valor.isValid() && chave[i].isValid() && valor.metaType() == QMetaType::fromType<QString>() &&
            chave[i].metaType() == QMetaType::fromType<QString>()) {
            const QString& texto = *static_cast<const QString*>(valor.constData());
            const QString& prefixo = *static_cast<const QString*>(chave[i].constData());
            const int ordem =
                QStringView(texto)
                    .left(prefixo.size())
                    .compare(prefixo, coluna.semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive);
            c = ordem < 0 ? -1 : (ordem > 0 ? 1 : 0);
        } else {
            c = vorb::dataset_cells::comparar(valor, chave[i], coluna.comparacao, coluna.semCaixa);
        }
        if (c != 0) return coluna.descendente ? -c : c;
    }
    return 0;
}

qsizetype IndiceDataSet::limite(const QVariant* chave, int n, bool parcial, qsizetype de, qsizetype ate,
                                bool superior) const {
    // A partial text key cannot use the code of its own column: "ABC" begins with "AB" though
    // their codes differ.
    int usaveis = std::min(n, nChave_);
    if (parcial && n > 0 &&
        colunas_[static_cast<size_t>(n - 1)].comparacao == vorb::dataset_cells::Comparacao::Texto)
        usaveis = std::min(usaveis, n - 1);
    const Codigos codigos = usaveis > 0 ? codificarChave(chave, usaveis) : Codigos();
    // When every column searched has an exact code, equal codes are equal keys: no row is read.
    const bool definitivo = !parcial && n <= nExatos_ && codigosConfiaveis_;
    qsizetype lo = de;
    qsizetype hi = ate;
    while (lo < hi) {
        const qsizetype meio = lo + (hi - lo) / 2;
        int c = usaveis > 0 ? compararCodigos(meio, codigos, usaveis) : 0;
        if (c == 0 && !definitivo) c = compararChave(linhas_[static_cast<size_t>(meio)], chave, n, parcial);
        const bool antes = superior ? c <= 0 : c < 0;
        if (antes)
            lo = meio + 1;
        else
            hi = meio;
    }
    return lo;
}

qsizetype IndiceDataSet::limiteInferior(const QVariant* chave, int n, bool parcial, qsizetype de,
                                        qsizetype ate) const {
    return limite(chave, n, parcial, de, ate, false);
}

qsizetype IndiceDataSet::limiteSuperior(const QVariant* chave, int n, bool parcial, qsizetype de,
                                        qsizetype ate) const {
    return limite(chave, n, parcial, de, ate, true);
}

void IndiceDataSet::ordinaisRenumerados() {
    if (!comOrdinal_) return;
    for (size_t i = 0; i < linhas_.size(); ++i)
        codigos_[i * static_cast<size_t>(nCodigos_) + static_cast<size_t>(nChave_)] =
            deInteiro(linhas_[i]->ordinal);
}

bool IndiceDataSet::chaveMuda(const LinhaDataSet& linha, const std::vector<QVariant>& novos) const {
    for (const ColunaIndice& coluna : colunas_) {
        const size_t slot = static_cast<size_t>(coluna.slot);
        if (vorb::dataset_cells::comparar(linha.valores[slot], novos[slot], coluna.comparacao,
                                          coluna.semCaixa) != 0)
            return true;
    }
    return false;
}
