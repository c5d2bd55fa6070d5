#pragma once

#include <QString>
#include <vector>

#include "framework/process/TnDMPowerParam.h"

// A process with a calculation memory: the lines that show how each total of an assessment was
// reached (what was added, subtracted, and the result), kept with the run's results. The
// assessment template derives from it. A process that does not want the memory switches it off
// (SetUsaMemCalculo(false)); the entries are then ignored.
class TnDMPowerParamMenCal : public TnDMPowerParam {
  public:
    enum class TipoEntradaMemCalculo { Somar, Subtrair, Igual };

    struct EntradaMemCalculo {
        TipoEntradaMemCalculo tipoEntrada = TipoEntradaMemCalculo::Somar;
        int operacao = 0;  // the fiscal operation code the value belongs to
        QString item;
        QString texto;
        double valor = 0;
        QString coluna;
        // Entries of the document loader.
        int estab = 0;
        int cfop = 0;
        QString formula;
        QString tipo;
    };

    bool UsaMemCalculo() const { return usaMemCalculo_; }
    void SetUsaMemCalculo(bool on) { usaMemCalculo_ = on; }

    void RegMCSomar(int operacao, const QString& item, const QString& texto, double valor,
                    const QString& coluna = QString());
    void RegMCSubtrair(int operacao, const QString& item, const QString& texto, double valor,
                       const QString& coluna = QString());
    void RegMCIgual(int operacao, const QString& item, const QString& texto, double valor,
                    const QString& coluna = QString());
    // An addition taken from a document line: establishment, CFOP and the formula that gave it.
    void RegMCSomar(int operacao, const QString& item, int estab, int cfop, const QString& formula,
                    double valor, const QString& tipo);

    const std::vector<EntradaMemCalculo>& MemoriaCalculo() const { return memoria_; }
    void LimparMemCalculo() { memoria_.clear(); }

    // The memory as text, one entry per line, in the order registered:
    //   "3010 Receita: + 1.500,00 Vendas [VALORCONTABIL]"
    //   "3010 Receita: + 200,00 Estab 2 CFOP 5102 VALORCONTABIL*1 (Tipo)"
    //   "3090 Imposto: = 150,00 Total"
    QString TextoMemCalculo() const;

  private:
    void registrar(EntradaMemCalculo entrada);

    bool usaMemCalculo_ = true;
    std::vector<EntradaMemCalculo> memoria_;
};
