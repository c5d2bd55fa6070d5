#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

// A function that expressions call by name through EXTERNO / EXTERNOSEMCACHE. Every argument
// arrives as text (see Nfieldexpressions_u::TextoArgumento); an argument the call does not supply
// is simply absent, so `argumentos.value(i)` reads it as empty text. Exceptions it raises reach
// the evaluation unchanged.
using FuncaoExpressao = std::function<QVariant(const QStringList& argumentos)>;

// The table of functions that expressions may call. Names are matched without regard to case.
class TnFieldExpressionFunctions {
  public:
    // Registers `funcao` under `nome`. A name already registered (in any case) keeps its first
    // function: several module libraries register the same functions with the same behaviour, so
    // a repeated registration is only counted and answers false.
    bool RegisterFunction(const QString& nome, FuncaoExpressao funcao);

    bool existe(const QString& nome) const;
    // How many times the name was registered (0 when never).
    int registros(const QString& nome) const;
    // The registered names in upper case, sorted.
    QStringList nomes() const;

    // Calls the function; nothing when no function has that name.
    std::optional<QVariant> chamar(const QString& nome, const QStringList& argumentos) const;

  private:
    struct Registro {
        FuncaoExpressao funcao;
        int vezes = 0;
    };
    mutable QMutex mutex_;
    QHash<QString, Registro> funcoes_;
};

// Base of the classes whose operations are registered as expression functions.
class TnBaseFieldExpressions {
  public:
    virtual ~TnBaseFieldExpressions() = default;

  protected:
    // Registers a member operation of this instance in the process table; the instance must
    // outlive the table's use of it.
    template <class T>
    bool registrar(const QString& nome, QVariant (T::*operacao)(const QStringList&)) {
        T* instancia = static_cast<T*>(this);
        return registrarFuncao(nome, [instancia, operacao](const QStringList& argumentos) {
            return (instancia->*operacao)(argumentos);
        });
    }

  private:
    static bool registrarFuncao(const QString& nome, FuncaoExpressao funcao);
};

namespace Nfieldexpressions_u {

// The process's function table, where every module library registers its functions.
TnFieldExpressionFunctions& FieldExpressionFunctions();

// The call log line of a function: its name, "(", the arguments separated by ",", "):" and the
// result as text, or "erroConversao" when the result has no text form:
// "PEGARESTADOESTAB(1,2):SC".
QString TextoLogChamada(const QString& nome, const QStringList& argumentos, const QVariant& resultado);

// Writes that line with Nutil::LogDebug (only while debug logging is on).
void LogarChamada(const QString& nome, const QStringList& argumentos, const QVariant& resultado);

// `funcao` writing its call log line under `nomeNoLog` after every call that returns.
FuncaoExpressao ComLogDeChamada(const QString& nomeNoLog, FuncaoExpressao funcao);

}  // namespace Nfieldexpressions_u
