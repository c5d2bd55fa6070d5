#pragma once

#include <QDate>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The external variables: named texts that the selection screens write ("gCodigoEmpresaAtiva",
// "gCodigoEstab", "gDATALCTOFIS_MAIORIGUAL", "pDataInicial", "gFiltroLctoCtb" ...) and that
// processes, reports and expression functions read. Names are compared ignoring case, so
// "gDataLctoFis_MAIORIGUAL" and "gDATALCTOFIS_MAIORIGUAL" are one variable. Values are texts;
// the readers below convert them the way every caller does (a text that is not a number reads
// as the default, usually 0). Some names are computed when read from what their owner keeps
// typed (the selected period, see TnDMSelecao); a value defined under such a name is read
// instead until it is removed. Safe to use from several threads.
class TnVariaveisExternas {
  public:
    // The text of the variable (defined, else computed); empty when it does not exist.
    QString Valor(const QString& nome) const;
    bool Existe(const QString& nome) const;
    // Creates or replaces. The name keeps the spelling of its first definition.
    void Definir(const QString& nome, const QString& valor);
    bool Remover(const QString& nome);
    void Limpar();
    QStringList Nomes() const;  // as first spelled, in no particular order

    // Names whose text `calcular` gives when read (the index of the name in `nomes`; nothing when
    // the variable does not exist now), for as long as `dono` does not remove them. Called with
    // the variables locked: it must not use them.
    using Calculo = std::function<std::optional<QString>(qsizetype indice)>;
    void DefinirCalculadas(const void* dono, const QStringList& nomes, Calculo calcular);
    void RemoverCalculadas(const void* dono);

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
    struct Calculadas {
        const void* dono;
        QStringList nomes;
        QHash<QString, qsizetype> indices;  // by the name folded to one case
        Calculo calcular;
    };
    std::optional<QString> calculada(const QString& chave) const;

    mutable QMutex mutex_;
    QHash<QString, Variavel> variaveis_;  // by the name folded to one case
    std::vector<Calculadas> calculadas_;  // the latest first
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
// The first day of the active period: read from the program's selection (nDMSelecao) each time,
// null until a period is selected. Reads as a QDate wherever one is expected. Main thread only.
struct DataInicialAtivo {
    operator QDate() const;
    bool isNull() const { return QDate(*this).isNull(); }
};
inline constexpr DataInicialAtivo gDataInicialAtivo{};
}  // namespace Ntipos
