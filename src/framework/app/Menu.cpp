#include "framework/app/Menu.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <memory>

#include "framework/app/TnAction.h"

using namespace Qt::StringLiterals;

namespace {

struct No {
    QString caption;
    std::map<int, int> contagemOrdem;  // folder number -> entries that gave it
    quint64 primeiraSequencia = 0;     // creation order of its first entry
    std::vector<std::unique_ptr<No>> pastas;
    QHash<QString, No*> porCaption;  // key: caption upper case
    std::vector<std::pair<quint64, TnAction*>> acoes;

    No* pasta(const SegmentoCategoria& segmento, quint64 sequencia) {
        const QString chave = segmento.caption.toUpper();
        No* no = porCaption.value(chave);
        if (!no) {
            pastas.push_back(std::make_unique<No>());
            no = pastas.back().get();
            no->caption = segmento.caption;
            no->primeiraSequencia = sequencia;
            porCaption.insert(chave, no);
        }
        if (segmento.ordem >= 0) ++no->contagemOrdem[segmento.ordem];
        return no;
    }

    int ordem() const {
        int melhor = -1;
        int vezes = 0;
        for (const auto& [numero, quantas] : contagemOrdem)
            if (quantas > vezes) {  // ascending keys: a tie keeps the smaller number
                melhor = numero;
                vezes = quantas;
            }
        return melhor;
    }
};

struct Entrada {
    int ordem;
    bool pasta;
    quint64 sequencia;
    TnItemMenu item;
    bool separadorAntes = false;
};

TnItemMenu montar(const No& no) {
    std::vector<Entrada> entradas;
    for (const auto& pasta : no.pastas) {
        TnItemMenu item = montar(*pasta);
        entradas.push_back(Entrada{item.ordem, true, pasta->primeiraSequencia, std::move(item)});
    }
    for (const auto& [sequencia, acao] : no.acoes) {
        TnItemMenu item;
        item.tipo = TnItemMenu::Tipo::Acao;
        item.caption = acao->Caption();
        item.ordem = acao->MenuIndex() < 0 ? -1 : acao->MenuIndex();
        item.acao = acao;
        entradas.push_back(Entrada{item.ordem, false, sequencia, std::move(item), acao->MenuSeparador()});
    }
    std::stable_sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) {
        const bool semOrdemA = a.ordem < 0;
        const bool semOrdemB = b.ordem < 0;
        if (semOrdemA != semOrdemB) return semOrdemB;
        if (a.ordem != b.ordem) return a.ordem < b.ordem;
        if (a.pasta != b.pasta) return a.pasta;
        return a.sequencia < b.sequencia;
    });

    TnItemMenu result;
    result.caption = no.caption;
    result.ordem = no.ordem();
    for (Entrada& entrada : entradas) {
        if (entrada.separadorAntes && !result.itens.empty() &&
            result.itens.back().tipo != TnItemMenu::Tipo::Separador) {
            TnItemMenu separador;
            separador.tipo = TnItemMenu::Tipo::Separador;
            result.itens.push_back(std::move(separador));
        }
        result.itens.push_back(std::move(entrada.item));
    }
    return result;
}

}  // namespace

SegmentoCategoria SepararSegmento(const QString& segmento) {
    const QString texto = segmento.trimmed();
    qsizetype digitos = 0;
    while (digitos < texto.size() && texto.at(digitos).isDigit()) ++digitos;
    if (digitos == 0 || digitos == texto.size() || !texto.at(digitos).isSpace()) return {-1, texto};
    return {texto.left(digitos).toInt(), texto.mid(digitos).trimmed()};
}

QStringList SegmentosCategoria(const QString& categoria) {
    QStringList result;
    for (const QString& parte : categoria.split(u'\\')) {
        const QString segmento = parte.trimmed();
        if (!segmento.isEmpty()) result.append(segmento);
    }
    return result;
}

TnItemMenu MontarMenu(const TnActionList& lista) {
    No raiz;
    quint64 sequencia = 0;
    for (int i = 0; i < lista.Count(); ++i) {
        TnAction& acao = lista.Action(i);
        ++sequencia;
        if (!acao.CriarMenu()) continue;
        const QStringList segmentos = SegmentosCategoria(acao.Category());
        if (segmentos.isEmpty() || SepararSegmento(segmentos.first()).ordem < 0) continue;
        No* no = &raiz;
        for (const QString& segmento : segmentos) no = no->pasta(SepararSegmento(segmento), sequencia);
        no->acoes.emplace_back(sequencia, &acao);
    }
    return montar(raiz);
}

QString CaminhoMenu(const TnAction& acao) {
    QStringList partes;
    for (const QString& segmento : SegmentosCategoria(acao.Category()))
        partes.append(SepararSegmento(segmento).caption);
    partes.append(acao.Caption());
    return partes.join(u" > "_s);
}
