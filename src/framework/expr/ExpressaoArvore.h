#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

// The parsed form of an expression, shared by the reader and the evaluator (not a public header).
namespace Nfieldexpressions_u::detail {

enum class Funcao {
    If,
    Case,
    In,
    Igual,
    Diferente,
    MaiorQue,
    MenorQue,
    MaiorIgual,
    MenorIgual,
    Entre,
    And,
    Or,
    Not,
    Vazio,
    Trim,
    Somar,
    Subtrair,
    Multiplicar,
    Dividir,
    RoundValor,
    Copy,
    FormState,
    Externo,
    ExternoSemCache,
};

struct No {
    enum class Tipo {
        Vazio,    // an argument left empty ("IF(c, a, )") or a blank text
        Literal,  // text, number, true / false
        Nome,     // a field of the row or a parameter alias
        Lista,    // [a, b] or [a b]
        Chamada,  // NAME(args)
    };

    Tipo tipo = Tipo::Vazio;
    int coluna = 1;  // 1-based position of the node's first character
    QVariant valor;  // Literal
    QString nome;    // Nome: as written; Chamada: the function's name in upper case
    Funcao funcao = Funcao::If;
    std::vector<std::unique_ptr<No>> filhos;  // arguments or list items
};

struct Analise {
    std::unique_ptr<No> raiz;
    QStringList nomesLidos;  // upper case, each once, in order of first appearance
    bool chamaExterno = false;
    bool chamaSemCache = false;  // EXTERNOSEMCACHE
    bool leEstado = false;
};

// Reads a whole expression text; raises EnErroExpressao.
Analise analisar(const QString& texto);

}  // namespace Nfieldexpressions_u::detail
