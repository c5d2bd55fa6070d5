#include <QHash>

#include "framework/core/Bcd.h"
#include "framework/expr/EnErroExpressao.h"
#include "framework/expr/ExpressaoArvore.h"

using namespace Qt::StringLiterals;

namespace Nfieldexpressions_u::detail {

namespace {

struct DefinicaoFuncao {
    Funcao funcao;
    int minimo;
    int maximo;  // -1: no limit
};

constexpr int kSemLimite = -1;

// The built-in functions. The comparisons take one argument too: the missing second one is
// empty, which the form resources rely on ("IGUAL(TIPOAPURACAO)" tests for 0 or empty).
const QHash<QString, DefinicaoFuncao>& funcoesDaLinguagem() {
    static const QHash<QString, DefinicaoFuncao> funcoes = {
        {u"IF"_s, {Funcao::If, 2, 3}},
        {u"CASE"_s, {Funcao::Case, 3, 4}},
        {u"IN"_s, {Funcao::In, 2, kSemLimite}},
        {u"IGUAL"_s, {Funcao::Igual, 1, 2}},
        {u"DIFERENTE"_s, {Funcao::Diferente, 1, 2}},
        {u"MAIORQUE"_s, {Funcao::MaiorQue, 1, 2}},
        {u"MENORQUE"_s, {Funcao::MenorQue, 1, 2}},
        {u"MAIORIGUAL"_s, {Funcao::MaiorIgual, 1, 2}},
        {u"MENORIGUAL"_s, {Funcao::MenorIgual, 1, 2}},
        {u"ENTRE"_s, {Funcao::Entre, 3, 3}},
        {u"AND"_s, {Funcao::And, 1, kSemLimite}},
        {u"OR"_s, {Funcao::Or, 1, kSemLimite}},
        {u"NOT"_s, {Funcao::Not, 1, 1}},
        {u"VAZIO"_s, {Funcao::Vazio, 1, 1}},
        {u"TRIM"_s, {Funcao::Trim, 1, 1}},
        {u"SOMAR"_s, {Funcao::Somar, 1, kSemLimite}},
        {u"SUBTRAIR"_s, {Funcao::Subtrair, 1, kSemLimite}},
        {u"MULTIPLICAR"_s, {Funcao::Multiplicar, 1, kSemLimite}},
        {u"DIVIDIR"_s, {Funcao::Dividir, 2, 2}},
        {u"ROUNDVALOR"_s, {Funcao::RoundValor, 1, 2}},
        {u"COPY"_s, {Funcao::Copy, 2, 3}},
        {u"FORMSTATE"_s, {Funcao::FormState, 0, 1}},
        {u"EXTERNO"_s, {Funcao::Externo, 1, kSemLimite}},
        {u"EXTERNOSEMCACHE"_s, {Funcao::ExternoSemCache, 1, kSemLimite}},
    };
    return funcoes;
}

// Deeper texts are refused rather than risking the stack (the evaluator recurses as deep).
constexpr int kProfundidadeMaxima = 200;

QString argumentos(int quantidade) {
    return quantidade == 1 ? u"1 argumento"_s : u"%1 argumentos"_s.arg(quantidade);
}

class Leitor {
  public:
    explicit Leitor(const QString& texto) : texto_(texto) {}

    Analise ler() {
        Analise analise;
        analise_ = &analise;
        pularBrancos();
        analise.raiz = expressao(0);
        pularBrancos();
        if (!fim()) {
            if (atual() == u')') erro(pos_, u"\")\" sem \"(\" correspondente."_s);
            if (atual() == u']') erro(pos_, u"\"]\" sem \"[\" correspondente."_s);
            if (analise.raiz->tipo == No::Tipo::Vazio) erro(pos_, inesperado());
            erro(pos_,
                 u"a expressão já terminou; separe os argumentos por \",\" dentro de "
                 "uma função ou de uma lista."_s);
        }
        return analise;
    }

  private:
    bool fim() const { return pos_ >= texto_.size(); }
    QChar atual() const { return fim() ? QChar() : texto_.at(pos_); }
    QChar seguinte() const { return pos_ + 1 < texto_.size() ? texto_.at(pos_ + 1) : QChar(); }

    void pularBrancos() {
        while (!fim() && atual().isSpace()) ++pos_;
    }

    [[noreturn]] void erro(qsizetype posicao, const QString& motivo) const {
        throw EnErroExpressao(texto_, static_cast<int>(posicao) + 1, motivo);
    }

    QString inesperado() const { return u"caractere inesperado \"%1\"."_s.arg(atual()); }

    static bool inicioDeNome(QChar c) { return c == u'_' || c.isLetter(); }
    static bool parteDeNome(QChar c) { return c == u'_' || c.isLetterOrNumber(); }
    static bool digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

    std::unique_ptr<No> novo(No::Tipo tipo, qsizetype posicao) const {
        auto no = std::make_unique<No>();
        no->tipo = tipo;
        no->coluna = static_cast<int>(posicao) + 1;
        return no;
    }

    // One expression, or an empty node where the text offers none (the caller decides whether an
    // empty argument is allowed). Blanks before it are already skipped.
    std::unique_ptr<No> expressao(int profundidade) {
        if (profundidade > kProfundidadeMaxima)
            erro(pos_, u"expressão aninhada demais (mais de %1 níveis)."_s.arg(kProfundidadeMaxima));
        if (fim()) return novo(No::Tipo::Vazio, pos_);
        const QChar c = atual();
        if (c == u',' || c == u')' || c == u']') return novo(No::Tipo::Vazio, pos_);
        if (c == u'"' || c == u'\'') return texto();
        if (digito(c) ||
            ((c == u'-' || c == u'+' || c == u'.') && (digito(seguinte()) || seguinte() == u'.')))
            return numero();
        if (c == u'[') return lista(profundidade);
        if (inicioDeNome(c)) return nomeOuChamada(profundidade);
        erro(pos_, inesperado());
    }

    // No escapes: a text ends at the next quote of its kind; to hold a quote, use the other kind.
    std::unique_ptr<No> texto() {
        const qsizetype inicio = pos_;
        const QChar aspas = atual();
        const qsizetype fecho = texto_.indexOf(aspas, inicio + 1);
        if (fecho < 0) erro(inicio, u"o texto aberto aqui não tem as aspas de fechamento (%1)."_s.arg(aspas));
        auto no = novo(No::Tipo::Literal, inicio);
        no->valor = texto_.mid(inicio + 1, fecho - inicio - 1);
        pos_ = fecho + 1;
        return no;
    }

    // Integers and decimals with a point ("100", "-1", "3.5"); a comma separates arguments.
    std::unique_ptr<No> numero() {
        const qsizetype inicio = pos_;
        if (atual() == u'-' || atual() == u'+') ++pos_;
        bool temDigito = false;
        bool temPonto = false;
        while (!fim()) {
            if (digito(atual())) {
                temDigito = true;
            } else if (atual() == u'.' && !temPonto) {
                temPonto = true;
            } else {
                break;
            }
            ++pos_;
        }
        if (!fim() && (parteDeNome(atual()) || atual() == u'.'))
            erro(inicio, u"número inválido; um texto como 8B vai entre aspas (\"8B\")."_s);
        const QString escrito = texto_.mid(inicio, pos_ - inicio);
        auto no = novo(No::Tipo::Literal, inicio);
        if (temDigito && !temPonto) {
            bool ok = false;
            const qlonglong inteiro = escrito.toLongLong(&ok);
            if (ok) {
                no->valor = inteiro;
                return no;
            }
        }
        const auto decimal = temDigito ? Bcd::tryFromString(escrito) : std::nullopt;
        if (!decimal) erro(inicio, u"número inválido: %1."_s.arg(escrito));
        no->valor = QVariant::fromValue(*decimal);
        return no;
    }

    // Items are separated by commas or by blanks alone ([ "9" "10" ]).
    std::unique_ptr<No> lista(int profundidade) {
        const qsizetype inicio = pos_;
        auto no = novo(No::Tipo::Lista, inicio);
        bool depoisDeVirgula = false;
        ++pos_;
        while (true) {
            pularBrancos();
            if (fim()) erro(inicio, u"a lista aberta aqui não tem \"]\" de fechamento."_s);
            if (atual() == u']') {
                if (depoisDeVirgula) erro(pos_, u"falta um item da lista depois de \",\"."_s);
                ++pos_;
                return no;
            }
            const qsizetype posicaoItem = pos_;
            auto item = expressao(profundidade + 1);
            if (item->tipo == No::Tipo::Vazio) {
                if (atual() == u')')
                    erro(pos_,
                         u"\")\" dentro da lista aberta na coluna %1; feche-a com \"]\"."_s.arg(inicio + 1));
                erro(posicaoItem, u"falta um item da lista antes de \",\"."_s);
            }
            no->filhos.push_back(std::move(item));
            pularBrancos();
            depoisDeVirgula = atual() == u',';
            if (depoisDeVirgula) ++pos_;
        }
    }

    std::unique_ptr<No> nomeOuChamada(int profundidade) {
        const qsizetype inicio = pos_;
        while (!fim() && parteDeNome(atual())) ++pos_;
        const QString escrito = texto_.mid(inicio, pos_ - inicio);
        const qsizetype depoisDoNome = pos_;
        pularBrancos();
        if (atual() == u'(') return chamada(escrito, inicio, profundidade);
        pos_ = depoisDoNome;

        if (escrito.compare(u"true"_s, Qt::CaseInsensitive) == 0 ||
            escrito.compare(u"false"_s, Qt::CaseInsensitive) == 0) {
            auto no = novo(No::Tipo::Literal, inicio);
            no->valor = escrito.compare(u"true"_s, Qt::CaseInsensitive) == 0;
            return no;
        }
        auto no = novo(No::Tipo::Nome, inicio);
        no->nome = escrito;
        const QString chave = escrito.toUpper();
        if (!analise_->nomesLidos.contains(chave)) analise_->nomesLidos << chave;
        return no;
    }

    std::unique_ptr<No> chamada(const QString& escrito, qsizetype inicio, int profundidade) {
        const QString nome = escrito.toUpper();
        const auto definicao = funcoesDaLinguagem().constFind(nome);
        if (definicao == funcoesDaLinguagem().constEnd())
            erro(inicio, u"função desconhecida: %1."_s.arg(escrito));
        auto no = novo(No::Tipo::Chamada, inicio);
        no->nome = nome;
        no->funcao = definicao->funcao;
        if (no->funcao == Funcao::Externo || no->funcao == Funcao::ExternoSemCache)
            analise_->chamaExterno = true;
        if (no->funcao == Funcao::ExternoSemCache) analise_->chamaSemCache = true;
        if (no->funcao == Funcao::FormState) analise_->leEstado = true;

        const qsizetype abertura = pos_;
        ++pos_;
        pularBrancos();
        if (atual() == u')') {
            ++pos_;
        } else {
            while (true) {
                no->filhos.push_back(expressao(profundidade + 1));
                pularBrancos();
                if (fim()) erro(abertura, u"o \"(\" de %1 não tem \")\" de fechamento."_s.arg(escrito));
                if (atual() == u')') {
                    ++pos_;
                    break;
                }
                if (atual() != u',')
                    erro(pos_, u"esperado \",\" ou \")\" nos argumentos de %1."_s.arg(escrito));
                ++pos_;
                pularBrancos();
            }
        }

        const int quantidade = static_cast<int>(no->filhos.size());
        if (quantidade < definicao->minimo ||
            (definicao->maximo != kSemLimite && quantidade > definicao->maximo)) {
            QString esperado;
            if (definicao->minimo == definicao->maximo)
                esperado = argumentos(definicao->minimo);
            else if (definicao->maximo == kSemLimite)
                esperado = u"ao menos "_s + argumentos(definicao->minimo);
            else
                esperado = u"de %1 a %2"_s.arg(definicao->minimo).arg(argumentos(definicao->maximo));
            erro(inicio, u"%1 recebe %2, não %3."_s.arg(nome, esperado, QString::number(quantidade)));
        }
        return no;
    }

    const QString& texto_;
    qsizetype pos_ = 0;
    Analise* analise_ = nullptr;
};

}  // namespace

Analise analisar(const QString& texto) {
    return Leitor(texto).ler();
}

}  // namespace Nfieldexpressions_u::detail
