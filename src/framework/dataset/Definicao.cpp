#include "framework/dataset/Definicao.h"

#include "framework/core/NumberText.h"

#include <algorithm>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace {

const QString kExpressoes = u"Expressoes"_s;

QStringList nomesDefinicao() {
    QStringList nomes;
#define VORB_NOME(Tipo, Nome, Padrao) nomes.append(QStringLiteral(#Nome));
    VORB_PROPRIEDADES_DEFINICAO(VORB_NOME)
#undef VORB_NOME
    return nomes;
}

QStringList nomesExpressoes() {
    QStringList nomes;
#define VORB_NOME(Tipo, Nome, Padrao) nomes.append(QStringLiteral(#Nome));
    VORB_PROPRIEDADES_EXPRESSOES(VORB_NOME)
#undef VORB_NOME
    return nomes;
}

bool contem(const QStringList& lista, const QString& nome) {
    return lista.contains(nome.trimmed(), Qt::CaseInsensitive);
}

QStringList nomesDaLista(const QString& texto) {
    return Nutil::ListaDeNomes(texto);
}

// The event's name as Eventos spells it; EnError for a name that is no event.
const QString& nomeEvento(const QString& evento) {
    for (const QString& nome : TnDefinicao::Eventos())
        if (nome.compare(evento.trimmed(), Qt::CaseInsensitive) == 0) return nome;
    throw EnError(u"O evento \"%1\" não existe na definição de um campo."_s.arg(evento));
}

QString textoDoValor(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return {};
    if (valor.metaType().id() == QMetaType::Bool) return valor.toBool() ? u"1"_s : u"0"_s;
    return valor.toString().trimmed();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TnExpressoesField

bool TnExpressoesField::Vazia() const {
    bool vazia = true;
#define VORB_VAZIA(Tipo, Nome, Padrao) vazia = vazia && !m##Nome##_;
    VORB_PROPRIEDADES_EXPRESSOES(VORB_VAZIA)
#undef VORB_VAZIA
    return vazia;
}

// ---------------------------------------------------------------------------------------------
// TnDefinicao

const QStringList& TnDefinicao::Eventos() {
    static const QStringList eventos{u"OnChange"_s,
                                     u"OnSetText"_s,
                                     u"OnGetText"_s,
                                     u"OnValidate"_s,
                                     u"Definicao.OnEnter"_s,
                                     u"Definicao.OnExit"_s,
                                     u"Definicao.OnChange"_s,
                                     u"Definicao.DepoisConfigurar"_s,
                                     u"Definicao.OnButtonClick"_s};
    return eventos;
}

const QStringList& TnDefinicao::Propriedades() {
    static const QStringList nomes = nomesDefinicao() + nomesExpressoes() + Eventos();
    return nomes;
}

QString TnDefinicao::Evento(const QString& evento) const {
    const QString& nome = nomeEvento(evento);
    for (const auto& [definido, handler] : eventos_)
        if (definido == nome) return handler;
    return {};
}

TnDefinicao& TnDefinicao::SetEvento(const QString& evento, const QString& handler) {
    const QString& nome = nomeEvento(evento);
    for (auto& par : eventos_)
        if (par.first == nome) {
            par.second = handler;
            return *this;
        }
    eventos_.append({nome, handler});
    return *this;
}

bool TnDefinicao::PropriedadePropria(const QString& propriedade) const {
    if (contem(dicListaProperty_, propriedade)) return true;
    static const QStringList expressoes = nomesExpressoes();
    return contem(expressoes, propriedade) && contem(dicListaProperty_, kExpressoes);
}

bool TnDefinicao::Definida(const QString& propriedade) const {
    const QString nome = propriedade.trimmed();
#define VORB_DEFINIDA(Tipo, Nome, Padrao) \
    if (nome.compare(QLatin1String(#Nome), Qt::CaseInsensitive) == 0) return m##Nome##_.has_value();
    VORB_PROPRIEDADES_DEFINICAO(VORB_DEFINIDA)
#undef VORB_DEFINIDA
#define VORB_DEFINIDA(Tipo, Nome, Padrao)                             \
    if (nome.compare(QLatin1String(#Nome), Qt::CaseInsensitive) == 0) \
        return expressoes_.m##Nome##_.has_value();
    VORB_PROPRIEDADES_EXPRESSOES(VORB_DEFINIDA)
#undef VORB_DEFINIDA
    for (const auto& par : eventos_)
        if (par.first.compare(nome, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QStringList TnDefinicao::PropriedadesDefinidas() const {
    QStringList nomes;
    for (const QString& nome : Propriedades())
        if (Definida(nome)) nomes.append(nome);
    return nomes;
}

void TnDefinicao::AplicarEntrada(const TnDefinicao& entrada) {
#define VORB_APLICAR(Tipo, Nome, Padrao) \
    if (entrada.m##Nome##_ && !PropriedadePropria(QStringLiteral(#Nome))) m##Nome##_ = entrada.m##Nome##_;
    VORB_PROPRIEDADES_DEFINICAO(VORB_APLICAR)
#undef VORB_APLICAR
#define VORB_APLICAR(Tipo, Nome, Padrao)                                              \
    if (entrada.expressoes_.m##Nome##_ && !PropriedadePropria(QStringLiteral(#Nome))) \
        expressoes_.m##Nome##_ = entrada.expressoes_.m##Nome##_;
    VORB_PROPRIEDADES_EXPRESSOES(VORB_APLICAR)
#undef VORB_APLICAR
    for (const auto& [evento, handler] : entrada.eventos_)
        if (!PropriedadePropria(evento)) SetEvento(evento, handler);
}

QStringList TnDefinicao::ChavesLigacao(const QString& nomeCampo) const {
    const QStringList chaves = nomesDaLista(LinkKeyFields());
    return chaves.isEmpty() ? QStringList{nomeCampo.trimmed()} : chaves;
}

QStringList TnDefinicao::ChavesLookup(const QString& nomeCampo) const {
    const QStringList chaves = nomesDaLista(LinkLookupKeyFields());
    return chaves.isEmpty() ? ChavesLigacao(nomeCampo) : chaves;
}

QStringList TnDefinicao::Problemas() const {
    QStringList problemas;
    const QStringList proprias = nomesDaLista(LinkKeyFields());
    const QStringList doLookup = nomesDaLista(LinkLookupKeyFields());
    // Without LinkKeyFields the field links by itself: one field.
    if (!doLookup.isEmpty() && std::max<qsizetype>(proprias.size(), 1) != doLookup.size())
        problemas.append(
            u"LinkKeyFields \"%1\" e LinkLookupKeyFields \"%2\" devem ter o mesmo número de campos."_s.arg(
                LinkKeyFields(), LinkLookupKeyFields()));
    const QVariant minimo = MinValue();
    const QVariant maximo = MaxValue();
    if (minimo.isValid() && maximo.isValid() && minimo.toDouble() > maximo.toDouble())
        problemas.append(
            u"MinValue (%1) é maior que MaxValue (%2)."_s.arg(minimo.toString(), maximo.toString()));
    if (DadoEscala() < 0 || DadoPrecisao() < 0)
        problemas.append(u"DadoEscala e DadoPrecisao não podem ser negativos."_s);
    return problemas;
}

// ---------------------------------------------------------------------------------------------
// Value lists

std::vector<ItemNomeValor> LerNomesValores(const QStringList& nomesValores) {
    std::vector<ItemNomeValor> itens;
    itens.reserve(static_cast<size_t>(nomesValores.size()));
    for (const QString& linha : nomesValores) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual < 0)
            itens.push_back({linha.trimmed(), linha.trimmed()});
        else
            itens.push_back({linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed()});
    }
    return itens;
}

QStringList NomesDaLista(const QStringList& nomesValores) {
    QStringList nomes;
    for (const ItemNomeValor& item : LerNomesValores(nomesValores)) nomes.append(item.nome);
    return nomes;
}

QString ValorDoNome(const QStringList& nomesValores, const QString& nome) {
    const QString procurado = nome.trimmed();
    for (const ItemNomeValor& item : LerNomesValores(nomesValores))
        if (item.nome.compare(procurado, Qt::CaseInsensitive) == 0) return item.valor;
    return {};
}

QString NomeDoValor(const QStringList& nomesValores, const QVariant& valor) {
    const QString texto = textoDoValor(valor);
    if (texto.isEmpty()) return {};
    for (const ItemNomeValor& item : LerNomesValores(nomesValores))
        if (item.valor == texto) return item.nome;
    return {};
}

QString PegarNomeValor(const QVariant& valor, const QStringList& nomesValores) {
    const QString nome = NomeDoValor(nomesValores, valor);
    return nome.isEmpty() ? textoDoValor(valor) : nome;
}
