#include "framework/expr/Expressao.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "framework/core/Bcd.h"
#include "framework/core/Rounding.h"
#include "framework/expr/CacheExterno.h"
#include "framework/expr/ExpressaoArvore.h"
#include "framework/expr/FieldExpressionFunctions.h"
#include "framework/expr/ValoresExpressao.h"

using namespace Qt::StringLiterals;

namespace {

using Nfieldexpressions_u::CompararValores;
using Nfieldexpressions_u::TextoArgumento;
using Nfieldexpressions_u::ValorNumerico;
using Nfieldexpressions_u::detail::Funcao;
using Nfieldexpressions_u::detail::No;

bool ehLista(const QVariant& valor) {
    return valor.typeId() == QMetaType::QVariantList || valor.typeId() == QMetaType::QStringList;
}

Bcd numero(const QVariant& valor) {
    return ValorNumerico(valor).value_or(Bcd());  // text that is not a number counts as 0
}

qint64 inteiro(const QVariant& valor, qint64 minimo, qint64 maximo) {
    const double aproximado = Nutil::RoundValor(numero(valor).toDouble(), 0);
    return static_cast<qint64>(std::clamp(aproximado, double(minimo), double(maximo)));
}

QVariant comoValor(const Bcd& resultado) {
    return QVariant::fromValue(resultado.normalized());
}

class Avaliador {
  public:
    Avaliador(const QString& texto, const ContextoExpressao& contexto) : texto_(texto), contexto_(contexto) {}

    QVariant valor(const No& no) const {
        switch (no.tipo) {
            case No::Tipo::Vazio:
                return QVariant();
            case No::Tipo::Literal:
                return no.valor;
            case No::Tipo::Nome: {
                if (auto valor = contexto_.valorDoNome(no.nome)) return *valor;
                erro(no, u"\"%1\" não é um campo nem um parâmetro disponível aqui."_s.arg(no.nome));
            }
            case No::Tipo::Lista: {
                QVariantList itens;
                for (const auto& item : no.filhos) itens << valor(*item);
                return itens;
            }
            case No::Tipo::Chamada:
                return chamada(no);
        }
        return QVariant();
    }

    bool logico(const No& no) const { return logico(valor(no), no); }

  private:
    [[noreturn]] void erro(const No& no, const QString& motivo) const {
        throw EnErroExpressao(texto_, no.coluna, motivo);
    }

    bool logico(const QVariant& valor, const No& origem) const {
        if (const auto logico = Nfieldexpressions_u::ValorLogico(valor)) return *logico;
        erro(origem, u"o valor \"%1\" não é verdadeiro nem falso."_s.arg(TextoArgumento(valor)));
    }

    // Visits, in order and only as far as needed, the values an argument gives: a list gives its
    // items, so AND([a, b]), AND(a, b) and IN(x, [1, 2]) read alike. Answers false when stopped.
    template <class Visita>
    bool percorrer(const No& no, Visita& visita) const {
        if (no.tipo == No::Tipo::Lista) {
            for (const auto& item : no.filhos)
                if (!percorrer(*item, visita)) return false;
            return true;
        }
        return espalhar(valor(no), no, visita);
    }

    template <class Visita>
    bool espalhar(const QVariant& valor, const No& origem, Visita& visita) const {
        if (!ehLista(valor)) return visita(valor, origem);
        for (const QVariant& item : valor.toList())
            if (!espalhar(item, origem, visita)) return false;
        return true;
    }

    template <class Visita>
    bool percorrerArgumentos(const No& chamada, std::size_t desde, Visita visita) const {
        for (std::size_t i = desde; i < chamada.filhos.size(); ++i)
            if (!percorrer(*chamada.filhos[i], visita)) return false;
        return true;
    }

    std::vector<QVariant> valores(const No& chamada, std::size_t desde) const {
        std::vector<QVariant> resultado;
        percorrerArgumentos(chamada, desde, [&](const QVariant& valor, const No&) {
            resultado.push_back(valor);
            return true;
        });
        return resultado;
    }

    const No& argumento(const No& chamada, std::size_t i) const { return *chamada.filhos[i]; }
    QVariant valorArgumento(const No& chamada, std::size_t i) const {
        return i < chamada.filhos.size() ? valor(*chamada.filhos[i]) : QVariant();
    }

    int comparar(const No& chamada) const {
        return CompararValores(valorArgumento(chamada, 0), valorArgumento(chamada, 1));
    }

    QVariant chamada(const No& no) const {
        switch (no.funcao) {
            case Funcao::If:
                return logico(argumento(no, 0)) ? valor(argumento(no, 1)) : valorArgumento(no, 2);
            case Funcao::Case:
                return escolher(no);
            case Funcao::In: {
                const QVariant procurado = valor(argumento(no, 0));
                return !percorrerArgumentos(no, 1, [&](const QVariant& item, const No&) {
                    return CompararValores(procurado, item) != 0;
                });
            }
            case Funcao::Igual:
                return comparar(no) == 0;
            case Funcao::Diferente:
                return comparar(no) != 0;
            case Funcao::MaiorQue:
                return comparar(no) > 0;
            case Funcao::MenorQue:
                return comparar(no) < 0;
            case Funcao::MaiorIgual:
                return comparar(no) >= 0;
            case Funcao::MenorIgual:
                return comparar(no) <= 0;
            case Funcao::Entre: {
                const QVariant x = valor(argumento(no, 0));
                return CompararValores(x, valor(argumento(no, 1))) >= 0 &&
                       CompararValores(x, valor(argumento(no, 2))) <= 0;
            }
            case Funcao::And:
                return percorrerArgumentos(
                    no, 0, [&](const QVariant& v, const No& origem) { return logico(v, origem); });
            case Funcao::Or:
                return !percorrerArgumentos(
                    no, 0, [&](const QVariant& v, const No& origem) { return !logico(v, origem); });
            case Funcao::Not:
                return !logico(argumento(no, 0));
            case Funcao::Vazio:
                return Nfieldexpressions_u::ValorVazio(valor(argumento(no, 0)));
            case Funcao::Trim:
                return TextoArgumento(valor(argumento(no, 0))).trimmed();
            case Funcao::Somar:
            case Funcao::Subtrair:
            case Funcao::Multiplicar:
                return aritmetica(no, valores(no, 0));
            case Funcao::Dividir:
            case Funcao::RoundValor:
                return aritmetica(no, valoresPosicionais(no));
            case Funcao::Copy:
                return copiar(no);
            case Funcao::FormState: {
                const QString modulo =
                    no.filhos.empty() ? QString() : TextoArgumento(valor(argumento(no, 0))).trimmed();
                return contexto_.estadoFormulario(modulo);
            }
            case Funcao::Externo:
            case Funcao::ExternoSemCache:
                return externo(no);
        }
        return QVariant();
    }

    // CASE(x, [keys], [values][, default]): the value at the place of the first key equal to x.
    QVariant escolher(const No& no) const {
        const QVariant procurado = valor(argumento(no, 0));
        int indice = -1;
        int posicao = 0;
        auto procurar = [&](const QVariant& chave, const No&) {
            if (CompararValores(procurado, chave) == 0) {
                indice = posicao;
                return false;
            }
            ++posicao;
            return true;
        };
        percorrer(argumento(no, 1), procurar);
        if (indice >= 0) {
            const No& resultados = argumento(no, 2);
            if (resultados.tipo == No::Tipo::Lista) {
                if (indice < static_cast<int>(resultados.filhos.size()))
                    return valor(*resultados.filhos[indice]);
            } else {
                const QVariant lista = valor(resultados);
                if (ehLista(lista)) {
                    const QVariantList itens = lista.toList();
                    if (indice < itens.size()) return itens.at(indice);
                } else if (indice == 0) {
                    return lista;
                }
            }
        }
        return valorArgumento(no, 3);
    }

    // The operands are read first, so that an overflow here is told as this call's fault and a
    // nested function's own exception is never taken for one.
    QVariant aritmetica(const No& no, const std::vector<QVariant>& operandos) const {
        try {
            switch (no.funcao) {
                case Funcao::Somar: {
                    Bcd total;
                    for (const QVariant& operando : operandos) total += numero(operando);
                    return comoValor(total);
                }
                case Funcao::Subtrair: {
                    if (operandos.empty()) return comoValor(Bcd());
                    Bcd resto = numero(operandos.front());
                    for (std::size_t i = 1; i < operandos.size(); ++i) resto -= numero(operandos[i]);
                    return comoValor(resto);
                }
                case Funcao::Multiplicar: {
                    if (operandos.empty()) return comoValor(Bcd());
                    Bcd produto = numero(operandos.front());
                    for (std::size_t i = 1; i < operandos.size(); ++i) produto *= numero(operandos[i]);
                    return comoValor(produto);
                }
                case Funcao::Dividir:
                    return comoValor(Nutil::Dividir(numero(operandos[0]), numero(operandos[1])));
                case Funcao::RoundValor: {
                    const int casas =
                        operandos.size() > 1 ? static_cast<int>(inteiro(operandos[1], -15, 18)) : 2;
                    const double arredondado = Nutil::RoundValor(numero(operandos[0]).toDouble(), casas);
                    return QVariant::fromValue(Bcd::fromDouble(arredondado).rescaled(std::max(casas, 0)));
                }
                default:
                    return QVariant();
            }
        } catch (const EnErroExpressao&) {
            throw;
        } catch (const EnError& falha) {
            erro(no, u"%1 não pôde ser calculado: %2"_s.arg(no.nome, falha.message()));
        }
    }

    // DIVIDIR and ROUNDVALOR take their arguments by place; a list in a place counts by its first
    // item.
    std::vector<QVariant> valoresPosicionais(const No& no) const {
        std::vector<QVariant> resultado;
        for (const auto& filho : no.filhos) {
            const QVariant argumento = valor(*filho);
            resultado.push_back(ehLista(argumento) ? argumento.toList().value(0) : argumento);
        }
        return resultado;
    }

    // COPY(text, start, count) as the platform's Copy: 1-based, clipped to the text.
    QVariant copiar(const No& no) const {
        const QString texto = TextoArgumento(valor(argumento(no, 0)));
        const qint64 inicio = std::max<qint64>(inteiro(valor(argumento(no, 1)), INT_MIN, INT_MAX), 1);
        const qint64 quantidade =
            no.filhos.size() > 2 ? inteiro(valor(argumento(no, 2)), INT_MIN, INT_MAX) : qint64(INT_MAX);
        if (inicio > texto.size() || quantidade <= 0) return QString();
        return texto.mid(static_cast<qsizetype>(inicio - 1), static_cast<qsizetype>(quantidade));
    }

    QVariant externo(const No& no) const {
        const QString funcao = TextoArgumento(valor(argumento(no, 0))).trimmed();
        if (funcao.isEmpty()) erro(no, u"%1 precisa do nome da função a chamar."_s.arg(no.nome));
        QStringList argumentos;
        percorrerArgumentos(no, 1, [&](const QVariant& valor, const No&) {
            argumentos << TextoArgumento(valor);
            return true;
        });

        CacheExterno* cache = no.funcao == Funcao::Externo ? contexto_.cacheExterno() : nullptr;
        if (cache)
            if (auto resposta = cache->procurar(funcao, argumentos)) return *resposta;
        auto resposta = contexto_.funcoes().chamar(funcao, argumentos);
        if (!resposta) erro(no, u"a função \"%1\" não está registrada."_s.arg(funcao));
        if (cache) cache->guardar(funcao, argumentos, *resposta);
        return *resposta;
    }

    const QString& texto_;
    const ContextoExpressao& contexto_;
};

constexpr int kLimiteCache = 20000;

}  // namespace

Expressao::Expressao(const QString& texto) : texto_(texto) {
    auto analise = Nfieldexpressions_u::detail::analisar(texto_);
    raiz_ = std::move(analise.raiz);
    nomesLidos_ = std::move(analise.nomesLidos);
    chamaExterno_ = analise.chamaExterno;
    chamaSemCache_ = analise.chamaSemCache;
    leEstado_ = analise.leEstado;
}

Expressao::~Expressao() = default;

std::shared_ptr<const Expressao> Expressao::compilarSemCache(const QString& texto) {
    return std::shared_ptr<const Expressao>(new Expressao(texto));
}

std::shared_ptr<const Expressao> Expressao::compilar(const QString& texto) {
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const Expressao>> compiladas;
    {
        QMutexLocker trava(&mutex);
        if (auto compilada = compiladas.value(texto)) return compilada;
    }
    auto compilada = compilarSemCache(texto);  // read outside the lock; a race only reads twice
    QMutexLocker trava(&mutex);
    if (compiladas.size() >= kLimiteCache) compiladas.clear();
    compiladas.insert(texto, compilada);
    return compilada;
}

bool Expressao::vazia() const {
    return raiz_->tipo == No::Tipo::Vazio;
}

bool Expressao::leNome(const QString& nome) const {
    return nomesLidos_.contains(nome, Qt::CaseInsensitive);
}

QVariant Expressao::avaliar(const ContextoExpressao& contexto) const {
    return Avaliador(texto_, contexto).valor(*raiz_);
}

bool Expressao::avaliarLogico(const ContextoExpressao& contexto) const {
    return Avaliador(texto_, contexto).logico(*raiz_);
}

QVariant AvaliarExpressao(const QString& texto, const ContextoExpressao& contexto) {
    return Expressao::compilar(texto)->avaliar(contexto);
}

bool AvaliarExpressaoLogica(const QString& texto, const ContextoExpressao& contexto) {
    return Expressao::compilar(texto)->avaliarLogico(contexto);
}
