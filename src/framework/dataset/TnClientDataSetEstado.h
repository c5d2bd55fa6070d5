// The private state of TnClientDataSet and the helpers its units share (the dataset itself, its
// searches, its change log and its loading are written in four units).
#pragma once

#include "framework/dataset/TnClientDataSet.h"

#include <QVarLengthArray>
#include <algorithm>
#include <unordered_map>

#include "framework/dataset/FiltroDataSet.h"
#include "framework/dataset/IndiceDataSet.h"

namespace vorb::client_dataset {

// Natural-order positions are spaced so that a row inserted between two others finds a free
// number; when none is left the whole order is renumbered.
inline constexpr qint64 kPassoOrdinal = qint64(1) << 20;
// Indexes kept sorted besides the natural order and the active one.
inline constexpr size_t kMaxIndicesGuardados = 6;
// From this many rows in the view, Locate and Lookup on fields that no index covers build one.
inline constexpr qsizetype kMinLinhasParaIndice = 32;

inline const QVariant& nulo() {
    static const QVariant value;
    return value;
}

inline QStringList nomesDe(const QString& text) {
    QStringList names;
    for (const QString& piece : text.split(QLatin1Char(';'))) {
        const QString name = piece.trimmed();
        if (!name.isEmpty()) names.append(name);
    }
    return names;
}

inline bool contemSemCaixa(const QStringList& list, const QString& name) {
    for (const QString& item : list)
        if (item.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Case-insensitive hashing and equality over any string view, so that FieldByName("NOME") and
// FieldByName(u"nome") find the field without building a QString.
inline quint32 dobrar(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? c + 32 : c;
    return QChar(c).toCaseFolded().unicode();
}

struct HashSemCaixa {
    using is_transparent = void;
    size_t operator()(QAnyStringView text) const noexcept {
        size_t hash = 1469598103934665603ull;
        const auto add = [&hash](quint32 c) {
            hash ^= c;
            hash *= 1099511628211ull;
        };
        text.visit([&](auto view) {
            using View = decltype(view);
            if constexpr (std::is_same_v<View, QUtf8StringView>) {
                bool ascii = true;
                for (char c : view)
                    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
                if (ascii) {
                    for (char c : view) add(dobrar(static_cast<char16_t>(c)));
                } else {
                    for (QChar c : QString::fromUtf8(view.data(), view.size())) add(dobrar(c.unicode()));
                }
            } else if constexpr (std::is_same_v<View, QLatin1StringView>) {
                for (char c : view) add(dobrar(static_cast<char16_t>(static_cast<unsigned char>(c))));
            } else {
                for (QChar c : view) add(dobrar(c.unicode()));
            }
        });
        return hash;
    }
};

struct IgualSemCaixa {
    using is_transparent = void;
    bool operator()(QAnyStringView a, QAnyStringView b) const noexcept {
        return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
    }
};

inline bool ehTextoCanonico(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QString>();
}

inline QString assinaturaDe(const std::vector<ColunaIndice>& colunas) {
    QString text;
    for (const ColunaIndice& coluna : colunas) {
        text += QString::number(coluna.slot);
        if (coluna.descendente) text += QLatin1Char('D');
        if (coluna.semCaixa) text += QLatin1Char('I');
        text += QLatin1Char(',');
    }
    return text;
}

}  // namespace vorb::client_dataset

struct TnClientDataSet::IndiceMantido {
    QString assinatura;
    std::unique_ptr<IndiceDataSet> indice;
    quint64 uso = 0;
    bool sujo = false;
};

struct TnClientDataSet::DefinicaoIndice {
    QString nome;
    QString campos;
    QString descendentes;
    QString semCaixa;
    TIndexOptions opcoes;
};

struct TnClientDataSet::EntradaLog {
    quint64 seq = 0;
    int tipo = ukModify;
    LinhaDataSet* linha = nullptr;
    LinhaDataSet::Ponteiro dono;  // a deleted row
    std::vector<QVariant> antes;  // a modification: the values before it
};

struct TnClientDataSet::BuscaPreparada {
    QString keyFields;
    TLocateOptions opcoes;
    std::vector<TnField*> campos;
    std::vector<ColunaIndice> colunas;
    QString assinatura;
    bool armazenados = true;
    int textos = 0;
};

struct TnClientDataSet::PontoSalvo {
    QString indexFieldNames;
    QString indexName;
    bool rangeActive = false;
    std::vector<QVariant> rangeInicio;
    std::vector<QVariant> rangeFim;
    QString filter;
    bool filtered = false;
    TFilterOptions filterOptions;
    quint64 linha = 0;
};

struct TnClientDataSet::Estado {
    std::unordered_map<QString, TnField*, vorb::client_dataset::HashSemCaixa,
                       vorb::client_dataset::IgualSemCaixa>
        porNome;
    std::vector<TnField*> porSlot;
    int nArmazenados = 0;
    int nCalc = 0;
    bool temInternalCalc = false;

    // rows
    std::vector<LinhaDataSet::Ponteiro> porId;
    quint64 idBase = 1;
    quint64 proximoId = 1;
    qint64 proximoOrdinal = 0;
    IndiceDataSet natural;
    std::vector<IndiceMantido> mantidos;
    IndiceDataSet* ativo = nullptr;
    std::vector<DefinicaoIndice> definicoes;
    quint64 relogio = 0;

    // view
    std::vector<QVariant> rangeInicio;
    std::vector<QVariant> rangeFim;
    mutable qsizetype lo = 0;
    mutable qsizetype hi = 0;
    std::unique_ptr<FiltroDataSet> filtro;

    // cursor and edit buffer
    LinhaDataSet* atual = nullptr;
    qsizetype pos = -1;
    std::vector<QVariant> buffer;
    LinhaDataSet* inserirAntesDe = nullptr;
    bool ignorarSomenteLeitura = false;

    // calculated values of the active row, and the row read instead of it inside
    // OnFilterRecord, OnCalcFields, filters and searches
    mutable std::vector<QVariant> calc;
    mutable bool calcValido = false;
    mutable const QVariant* leituraValores = nullptr;
    mutable std::vector<QVariant>* leituraCalc = nullptr;
    mutable bool* leituraCalcValido = nullptr;
    mutable bool calculando = false;

    // change log
    std::vector<EntradaLog> log;
    quint64 seq = 1;
    qsizetype mortas = 0;
    std::unordered_map<quint64, LinhaDataSet*> excluidas;
    // Rows gone from the dataset that settled log entries still point to; freed with those entries.
    std::vector<LinhaDataSet::Ponteiro> cemiterio;
    quint32 marca = 0;

    // screens, lookups pointing here, save points
    std::vector<std::pair<int, TnObservador>> observadores;
    int proximoObservador = 1;
    bool eventoRetido = false;
    std::vector<TnField*> dependentes;
    std::vector<PontoSalvo> pontos;
    std::vector<BuscaPreparada> buscas;
    bool abrindo = false;
    bool carregando = false;
};

namespace vorb::client_dataset {

// Reads the fields of another row for the length of a scope (filters, searches, OnCalcFields).
class LeituraDe {
  public:
    LeituraDe(const QVariant*& valores, std::vector<QVariant>*& calc, bool*& calcValido,
              const QVariant* novosValores, std::vector<QVariant>* novoCalc, bool* novoCalcValido)
        : valores_(valores),
          calc_(calc),
          calcValido_(calcValido),
          antigosValores_(valores),
          antigoCalc_(calc),
          antigoCalcValido_(calcValido) {
        valores_ = novosValores;
        calc_ = novoCalc;
        calcValido_ = novoCalcValido;
    }
    ~LeituraDe() {
        valores_ = antigosValores_;
        calc_ = antigoCalc_;
        calcValido_ = antigoCalcValido_;
    }

  private:
    const QVariant*& valores_;
    std::vector<QVariant>*& calc_;
    bool*& calcValido_;
    const QVariant* antigosValores_;
    std::vector<QVariant>* antigoCalc_;
    bool* antigoCalcValido_;
};

}  // namespace vorb::client_dataset

class TnClientDataSet::LeitorFiltro : public FiltroDataSet::Leitor {
  public:
    LeitorFiltro(const TnClientDataSet& dataSet, const LinhaDataSet* linha)
        : dataSet_(dataSet), linha_(linha), calc_(static_cast<size_t>(dataSet.d_->nCalc)) {}

    const QVariant& valor(int indice) const override {
        const TnField& field = *dataSet_.fields_[static_cast<size_t>(indice)];
        if (field.storageIndex_ >= 0) return LinhaDataSet::valoresDe(linha_)[field.storageIndex_];
        Estado& d = *dataSet_.d_;
        vorb::client_dataset::LeituraDe leitura(d.leituraValores, d.leituraCalc, d.leituraCalcValido,
                                                LinhaDataSet::valoresDe(linha_), &calc_, &calcValido_);
        return dataSet_.valorCampo(field);
    }

  private:
    const TnClientDataSet& dataSet_;
    const LinhaDataSet* linha_;
    mutable std::vector<QVariant> calc_;
    mutable bool calcValido_ = false;
};
