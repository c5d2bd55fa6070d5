#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The widget container of a module's screen: widgets (a parameter list, a grid over a dataset, a
// text, an alert, a card, a field list, a chat) placed by a desktop layout ("Layout") and a web
// layout ("LayoutCloud"). Both layouts are JSON texts of one shape:
//   {"Linhas": [row, ...]}
//   row:    {"TipoTamanho", "Tamanho", "TamanhoMinimo", "Colunas": [column, ...]}
//   column: {"TipoTamanho", "Tamanho", "TamanhoMinimo", "TipoColuna", "Titulo", and by TipoColuna:
//            0 "WidgetName"; 1 "Pages": [{"Caption", "Linhas" or "SubLayout"}, ...];
//            2 "SubLayout": {"Linhas": [...]}}
// TipoTamanho 0 sizes proportionally to Tamanho among the siblings, 1 fixes Tamanho in pixels;
// TamanhoMinimo is the least size in pixels.
enum class TnTipoWidget : int {
    twParametros,
    twGrade,
    twTexto,
    twAlerta,
    twCard,
    twMiniCard,
    twCampos,
    twChat
};

// Whether a widget follows the web layout's own placement (twlLayoutCloud) or none (twlNenhum).
enum class TnTipoLayoutWidget : int { twlNenhum = 0, twlLayoutCloud = 1 };

struct TnWidget {
    QString Nome;
    TnTipoWidget Tipo = TnTipoWidget::twTexto;
    QStringList Parametros;  // parameter list: aliases in order; field list: field names (empty: all)
    QString DataSet;         // grid: the dataset's component name ("cdsEntradas")
    QString Texto;           // text, alert, card: what it says
    QString Cor;             // text colour, as form resources write it ("clBlack")
    bool Centralizado = false;
    TnTipoLayoutWidget TipoLayout = TnTipoLayoutWidget::twlNenhum;
};

class TnWidgetContainerLayout {
  public:
    // A widget named `nome` (its place in the layouts), kept in the order added.
    TnWidget& AdicionarWidget(const QString& nome, TnTipoWidget tipo);
    const std::vector<TnWidget>& Widgets() const { return widgets_; }
    const TnWidget* Widget(const QString& nome) const;  // ignoring case; null when none

    const QString& Layout() const { return layout_; }
    TnWidgetContainerLayout& SetLayout(const QString& json);
    const QString& LayoutCloud() const { return layoutCloud_; }
    TnWidgetContainerLayout& SetLayoutCloud(const QString& json);

    // Shows or hides the page captioned `caption` that holds the widget `widget`.
    void VisibleTab(const QString& widget, const QString& caption, bool visivel);
    bool TabVisivel(const QString& widget, const QString& caption) const;
    // The pages hidden, as (widget, caption).
    const QList<QPair<QString, QString>>& TabsOcultas() const { return tabsOcultas_; }

    // What is wrong with a layout text (not a JSON object, a column of unknown kind, a widget
    // name that is no widget of the container); empty when it is sound.
    QStringList Problemas(const QString& layout) const;

  private:
    std::vector<TnWidget> widgets_;
    QString layout_;
    QString layoutCloud_;
    QList<QPair<QString, QString>> tabsOcultas_;
};

class TnUtilWidget {
  public:
    static void VisibleTab(TnWidgetContainerLayout& container, const QString& widget, const QString& caption,
                           bool visivel) {
        container.VisibleTab(widget, caption, visivel);
    }
};

// The widgets of a class's screen, declared in the unit of the class:
//   const RegistroWidgets widgets("TVorbDP...", [](TnWidgetContainerLayout& c) { ... });
class RegistroWidgets {
  public:
    RegistroWidgets(const char* classe, void (*declarar)(TnWidgetContainerLayout& container));
};

namespace Nutilwidget {
// A new container filled by the declaration of the class (ignoring case); null when it has none.
std::unique_ptr<TnWidgetContainerLayout> CriarWidgetContainer(const QString& classe);
}  // namespace Nutilwidget
