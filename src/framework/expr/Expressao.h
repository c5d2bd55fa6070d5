#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "framework/expr/ContextoExpressao.h"
#include "framework/expr/EnErroExpressao.h"

namespace Nfieldexpressions_u::detail {
struct No;
}

// A field expression, read once and evaluated as often as needed (see docs/expressions.md for
// the language). Immutable, so one compiled expression serves every data module at once.
class Expressao {
  public:
    // The compiled form of a text, shared from a process-wide cache keyed by the exact text.
    // Raises EnErroExpressao for a faulty text (not cached: the next call reads it again).
    static std::shared_ptr<const Expressao> compilar(const QString& texto);
    // The same without the cache, for texts that are evaluated once.
    static std::shared_ptr<const Expressao> compilarSemCache(const QString& texto);

    ~Expressao();
    Expressao(const Expressao&) = delete;
    Expressao& operator=(const Expressao&) = delete;

    const QString& texto() const { return texto_; }
    // A blank text: it evaluates to null.
    bool vazia() const;

    // The names the expression reads, in upper case, each once, in order of first appearance. A
    // value that none of them changed need not be evaluated again (within one row; EXTERNO may
    // still answer differently after the database changed).
    const QStringList& nomesLidos() const { return nomesLidos_; }
    bool leNome(const QString& nome) const;
    // Whether it calls registered functions (EXTERNO, EXTERNOSEMCACHE).
    bool chamaFuncoesExternas() const { return chamaExterno_; }
    // Whether it reads a data module's state (FORMSTATE): evaluate it again when a state changes.
    bool leEstadoFormulario() const { return leEstado_; }
    // Whether evaluating it again, over the same values and the same EXTERNO cache, gives the
    // same result: it reads no module state and calls no function past the cache.
    bool repetivel() const { return !leEstado_ && !chamaSemCache_; }

    // Raises EnErroExpressao for faults found while evaluating (unknown name, unregistered
    // function, a condition that is neither true nor false); a registered function's own
    // exceptions pass unchanged.
    QVariant avaliar(const ContextoExpressao& contexto) const;
    // The result as true or false (Nfieldexpressions_u::ValorLogico); null is false.
    bool avaliarLogico(const ContextoExpressao& contexto) const;

  private:
    explicit Expressao(const QString& texto);

    QString texto_;
    std::unique_ptr<const Nfieldexpressions_u::detail::No> raiz_;
    QStringList nomesLidos_;
    bool chamaExterno_ = false;
    bool chamaSemCache_ = false;
    bool leEstado_ = false;
};

// Compiles (through the cache) and evaluates.
QVariant AvaliarExpressao(const QString& texto, const ContextoExpressao& contexto);
bool AvaliarExpressaoLogica(const QString& texto, const ContextoExpressao& contexto);
