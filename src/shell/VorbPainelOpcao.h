#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// Which tabs of the regime side panel show for the selected company, establishment and period,
// and how they are captioned: one tab per tax whose option is in force on the first day of the
// period, in the order of the checks. The main window only applies the decision to its widgets.
namespace vorb::option_panel {

struct AbaDecidida {
    QString chave;    // the tab's creation caption ("ICMS/SC")
    QString caption;  // what it shows ("ICMS/SC (Bar e Rest.)")
    bool operator==(const AbaDecidida&) const = default;
};

struct DecisaoPainel {
    QList<AbaDecidida> abas;  // in page order
    bool exibir = false;      // the panel shows (a tab, or the company opted for the ECF)
    // The ECF statement that the item "ECF (IRPJ e CSLL)" of the statements menu runs; empty
    // without a company.
    QString acaoDemonstrativoECF;
    // Actions enabled (true) or disabled (false) by the options; absent: left as they are.
    QList<std::pair<QString, bool>> acoesHabilitadas;  // class names
    QList<std::pair<QString, bool>> acoesVisiveis;     // class names
};

struct SelecaoPainel {
    int empresa = 0;
    int estab = 0;
    QDate inicio;
    QDate fim;
};

// The decision for a selection; reads the option tables (nothing cached). Company 0: nothing
// shows and nothing is read. Establishment 0: only the company-level checks.
DecisaoPainel Decidir(const SelecaoPainel& selecao);

// The selection in the external variables ("gCodigoEmpresaAtiva", "gCodigoEstabAtiva",
// "gDataLctoFis_MAIORIGUAL", "gDataLctoFis_MENORIGUAL"); values that are not numbers or dates
// read as 0.
SelecaoPainel SelecaoAtiva();

// The caption of the ICMS tab of a state from its option's regime (REGIMEAPURACAO), company size
// (PORTEEMPRESA) and, for PE, assessment kind (TIPOAPURACAO). Nothing when the option gives no tab.
std::optional<AbaDecidida> AbaICMS(const QString& uf, const QString& regime, const QString& porte,
                                   const QString& tipoApuracao = QString());

}  // namespace vorb::option_panel
