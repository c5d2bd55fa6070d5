#include "framework/fiscal/FiltroFetchCloud.h"

using namespace Qt::StringLiterals;

namespace {

bool letra(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'.';
}

// Whether the word `palavra` (ASCII, lower case) starts at `i` and stands alone.
bool palavraEm(const QString& texto, qsizetype i, QLatin1StringView palavra) {
    if (i + palavra.size() > texto.size()) return false;
    if (i > 0 && letra(texto.at(i - 1))) return false;
    if (i + palavra.size() < texto.size() && letra(texto.at(i + palavra.size()))) return false;
    return QStringView(texto).mid(i, palavra.size()).compare(palavra, Qt::CaseInsensitive) == 0;
}

// Removes the parentheses that enclose the whole text.
QString semParentesesExternos(QString texto) {
    for (;;) {
        texto = texto.trimmed();
        if (!texto.startsWith(u'(') || !texto.endsWith(u')')) return texto;
        int profundidade = 0;
        bool aspas = false;
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const QChar c = texto.at(i);
            if (c == u'\'') aspas = !aspas;
            if (aspas) continue;
            if (c == u'(') ++profundidade;
            if (c == u')' && --profundidade == 0 && i != texto.size() - 1) return texto;
        }
        texto = texto.mid(1, texto.size() - 2);
    }
}

}  // namespace

namespace Vorbsfuncoes_u {

QStringList LimparFiltroFetchCloud(const QString& filtro) {
    QStringList comparacoes;
    const QString texto = semParentesesExternos(filtro);
    int profundidade = 0;
    bool aspas = false;
    qsizetype inicio = 0;
    const auto fechar = [&](qsizetype fim) {
        const QString parte = semParentesesExternos(texto.mid(inicio, fim - inicio));
        if (!parte.isEmpty()) comparacoes.append(parte);
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == u'\'') aspas = !aspas;
        if (aspas) continue;
        if (c == u'(') ++profundidade;
        if (c == u')') --profundidade;
        if (profundidade == 0 && palavraEm(texto, i, "and"_L1)) {
            fechar(i);
            inicio = i + 3;
            i += 2;
        }
    }
    fechar(texto.size());
    return comparacoes;
}

QStringList IndexarFiltroCloud(const QString& comparacao) {
    const QString texto = semParentesesExternos(comparacao);
    static const QLatin1StringView simbolos[] = {"<>"_L1, "!="_L1, ">="_L1, "<="_L1, "="_L1, ">"_L1, "<"_L1};
    bool aspas = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == u'\'') aspas = !aspas;
        if (aspas) continue;
        qsizetype tamanho = 0;
        for (QLatin1StringView s : simbolos)
            if (QStringView(texto).mid(i).startsWith(s)) {
                tamanho = s.size();
                break;
            }
        if (!tamanho && palavraEm(texto, i, "like"_L1)) tamanho = 4;
        if (!tamanho && palavraEm(texto, i, "in"_L1)) tamanho = 2;
        if (!tamanho) continue;
        QString valor = texto.mid(i + tamanho).trimmed();
        if (valor.size() >= 2 && valor.startsWith(u'\'') && valor.endsWith(u'\''))
            valor = valor.mid(1, valor.size() - 2).replace("''"_L1, "'"_L1);
        return {texto.left(i).trimmed(), valor};
    }
    return {texto, QString()};
}

}  // namespace Vorbsfuncoes_u
