#pragma once

#include <QString>

// The four tax blocks of an entry item: the CFOP flag that enables each, its screen group, the
// name its labels use, and its fields.
namespace vorb::entry_product_blocks {

struct Bloco {
    const char* flag;
    const char* grupo;
    const char* nome;
    const char* cst;
    const char* base;
    const char* aliq;
    const char* valor;
    const char* isentas;
    const char* outras;
    bool ehIPI() const { return QLatin1String(flag) == QLatin1String("ApuraIPI"); }
    bool ehST() const { return QLatin1String(flag) == QLatin1String("ApuraSubTribut"); }
    bool ehICMS() const { return QLatin1String(flag) == QLatin1String("ApuraICMS"); }
};

inline constexpr Bloco blocos[] = {
    {"ApuraICMS", "ICMS", "ICMS", "CODIGOSITUACAOTRIBUT", "BASECALCULOICMS", "ALIQICMS", "VALORICMS",
     "ISENTASICMS", "OUTRASICMS"},
    {"ApuraIPI", "IPI", "IPI", "CSTIPI", "BASECALCULOIPI", "ALIQIPI", "VALORIPI", "ISENTASIPI", "OUTRASIPI"},
    {"ApuraISS", "ISS", "ISS", "CSTISS", "BASECALCULOISS", "ALIQISS", "VALORISS", "ISENTASISS", "OUTRASISS"},
    {"ApuraSubTribut", "Sub. Tributária", "Substituição Tributária", "CSTSTICMS", "BASECALCULOSUBTRIBUT",
     "ALIQSUBTRIBUT", "VALORSUBTRIBUT", "ISENTASSUBTRIB", "OUTRASSUBTRIB"},
};

// The block one of whose fields is named (ignoring case); null for another field.
inline const Bloco* blocoDoCampo(const QString& campo) {
    for (const Bloco& b : blocos)
        for (const char* nome : {b.cst, b.base, b.aliq, b.valor, b.isentas, b.outras})
            if (campo.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return &b;
    return nullptr;
}

}  // namespace vorb::entry_product_blocks
