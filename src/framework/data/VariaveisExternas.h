#pragma once

#include <QDate>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

// The external variables: named texts that the selection screens write ("gCodigoEmpresaAtiva",
// "gCodigoEstab", "gDATALCTOFIS_MAIORIGUAL", "pDataInicial", "gFiltroLctoCtb" ...) and that
// processes, reports and expression functions read. Names are compared ignoring case, so
// "gDataLctoFis_MAIORIGUAL" and "gDATALCTOFIS_MAIORIGUAL" are one variable. Values are texts;
// the readers below convert them the way every caller does (a text that is not a number reads
// as the default, usually 0). Safe to use from several threads.
class TnVariaveisExternas {
  public:
    // The text of the variable; empty when it does not exist.
    QString Valor(const QString& nome) const;
    bool Existe(const QString& nome) const;
    // Creates or replaces. The name keeps the spelling of its first definition.
    void Definir(const QString& nome, const QString& valor);
    bool Remover(const QString& nome);
    void Limpar();
    QStringList Nomes() const;  // as first spelled, in no particular order

    // The value as an integer (blanks around ignored); `padrao` when it does not exist or is
    // not an integer ("0" reads as 0 whatever the default).
    int Inteiro(const QString& nome, int padrao = 0) const;
    // The value as a date ("dd/mm/yyyy", also ISO); a null date when it is not a date.
    QDate Data(const QString& nome) const;

  private:
    struct Variavel {
        QString nome;
        QString valor;
    };
    mutable QMutex mutex_;
    QHash<QString, Variavel> variaveis_;  // by the name folded to one case
};

// The program's external variables.
TnVariaveisExternas& VariaveisExternas();

// The report data model's access to the program's variables, as processes and reports spell
// it. The variables themselves live in VariaveisExternas().
class TnDMDBXDataModel {
  public:
    static QString ExternalVar(const QString& nome);
    static void SetExternalVar(const QString& nome, const QString& valor);
};

namespace Nutilutil {
// The text of a program variable by name, ignoring case; empty when it does not exist.
QString PegarValorExternalVar(const QString& nome);
}  // namespace Nutilutil

namespace Ntipos {
// The first day of the active period (written with the period; null until one is selected).
// Read and written by the main thread.
extern QDate gDataInicialAtivo;
}  // namespace Ntipos
