#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

// The options of a dataset's grid, in their fixed order: an option's bit value is 1 shifted by its
// position (goZebrar is 2), as form resources and code that adds options by value have them.
enum class TnGridOption : int {
    goAutoInsert,
    goZebrar,
    goPermitirFiltro,
    goPermitirMoverColuna,
    goPermiteDeletar,
    goTotalizarValores,
    goPermitePaginacao,
    goColumnHidingEnabled,
    goPermiteAgrupamento,
    goGridReadOnly,
    goExibirNavigator,
    goCriarColunasOcultas,
    goMostrarExpandirDetalhesVazios,
    goFiltrarDatasetAoFiltrarGrid,
    goCelulaAlturaAutomatica,
    goHeaderAulturaAutomatica,
    goPermiteInsert,
};

class TnGridOptions {
  public:
    TnGridOptions() = default;
    TnGridOptions(std::initializer_list<TnGridOption> opcoes);

    bool Contem(TnGridOption opcao) const { return (bits_ & Bit(opcao)) != 0; }
    TnGridOptions& Incluir(TnGridOption opcao);
    TnGridOptions& Excluir(TnGridOption opcao);
    // Adds the options of a bit value (several bits add several options); unknown bits are ignored.
    TnGridOptions& IncluirBits(quint32 bits);
    quint32 Bits() const { return bits_; }
    bool Vazias() const { return bits_ == 0; }
    // The names of the options set, in the fixed order ("goAutoInsert", ...).
    QStringList Nomes() const;

    static QString Nome(TnGridOption opcao);
    static quint32 Bit(TnGridOption opcao) { return 1u << static_cast<int>(opcao); }
    static constexpr int Quantidade = static_cast<int>(TnGridOption::goPermiteInsert) + 1;

  private:
    quint32 bits_ = 0;
};

// The settings of the grid that shows a dataset in the web edition (and the desktop's grid
// manager): its options, the actions offered on each row (Acoes, action names of the module's
// screen), the fields summed in the footer (GridSummaries.SumFields, joined by ";") and the
// action the changed rows are sent to (DataSettings.ActionName).
struct TnGridSummaries {
    QString SumFields;
};
struct TnGridDataSettings {
    QString ActionName;
};
struct TnGridSettings {
    TnGridOptions GridOptions;
    QStringList Acoes;
    TnGridSummaries GridSummaries;
    TnGridDataSettings DataSettings;

    bool Vazias() const {
        return GridOptions.Vazias() && Acoes.isEmpty() && GridSummaries.SumFields.isEmpty() &&
               DataSettings.ActionName.isEmpty();
    }
};

// How the styles of a field's definition apply: not at all, to the field's cell, or to the whole
// row whose value of the field matches.
enum class TnTipoStyle : int { dsNenhum = 0, dsCell = 1, dsRow = 2 };

// One style of a field's values: rows (or cells) whose value of the field is Valor (compared as
// text, trimmed; an empty Valor matches an empty or null value) are drawn with it. Colours are
// written as form resources have them: a colour name ("clWhite", "clBtnFace", "clWindowText",
// "cl3DLight", "clMoneyGreen", "clRed", "clGreen", "clBlack"; "clDefault" or empty: the grid's
// own) or "$BBGGRR" (blue, green, red).
struct TnClientdatasetStyle {
    QString Valor;
    QString CorFundo;
    QString CorFonte;
    QString Fonte;        // font name; empty: the grid's
    int AlturaFonte = 0;  // in pixels, negative as form resources write it (-11); 0: the grid's
    bool Negrito = false;
    bool Italico = false;

    friend bool operator==(const TnClientdatasetStyle&, const TnClientdatasetStyle&) = default;
};
using TnClientdatasetStyles = QList<TnClientdatasetStyle>;

// The CSS colour ("#rrggbb") of a colour text; empty for the default and for texts it does not know.
QString CorCss(const QString& cor);
