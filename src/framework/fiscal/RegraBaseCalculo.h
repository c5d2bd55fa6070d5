#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Calculation-rule formulas over the values of a fiscal document ("vlrContabil-vlrIPI") or of
// one product line ("bsICMS+vlrIPI"). The language is in docs/rule-formulas.md: infix + - * /,
// parentheses, unary minus, numbers with a decimal point or comma and the registered variables
// (names ignore case). Division by zero gives 0. An empty formula is valid and gives 0.
//
// A caller registers a variable set (RegistrarFIS, RegistrarFISProd), sets the values it has
// (SetValor; the others read 0) and validates or runs formulas of that set. The two sets share
// the names they have in common, and so their values.
class TnDMRegraBaseCalculo {
  public:
    // The names of each set, as the rule editor shows them.
    static const QStringList& VariaveisFIS();
    static const QStringList& VariaveisFISProd();
    // The accounting set: the document's names and the amounts of a complement line (bsCompl,
    // vlrCompl) or of an annex line (vlrAnexo) being posted.
    static const QStringList& VariaveisCtb();

    void RegistrarFIS();
    void UnRegistrarFIS();
    void RegistrarFISProd();
    void UnRegistrarFISProd();
    void RegistrarCtb();

    // Throws EnError when no registered set has the variable.
    void SetValor(const QString& nome, double valor);
    double Valor(const QString& nome) const;

    // False for a syntax error or a name outside the set (or the set not registered); never throws.
    bool ValidarFormulaFIS(const QString& formula) const;
    bool ValidarFormulaFISProd(const QString& formula) const;

    // The value rounded to 2 decimals (callers store it as money). Throws EnError naming the
    // fault when the formula is invalid.
    double ExecutarFormulaFIS(const QString& formula) const;
    double ExecutarFormulaFISProd(const QString& formula) const;
    double ExecutarFormulaCtb(const QString& formula) const;

  private:
    enum Conjunto { FIS = 1, FISProd = 2, Ctb = 4 };

    bool registrado(const QString& chave, int conjuntos) const;
    double executar(const QString& formula, int conjunto) const;
    bool validar(const QString& formula, int conjunto) const;
    void desregistrar(int conjunto, const QStringList& nomes);

    int registrados_ = 0;
    // Keyed by the lower-case name.
    QHash<QString, double> valores_;
};
