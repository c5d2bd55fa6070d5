#include "framework/data/WidgetContainer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

using namespace Qt::StringLiterals;

namespace {

QHash<QString, void (*)(TnWidgetContainerLayout&)>& declaracoes() {
    static QHash<QString, void (*)(TnWidgetContainerLayout&)> lista;
    return lista;
}

void conferirLinhas(const QJsonArray& linhas, const TnWidgetContainerLayout& container,
                    QStringList& problemas);

QJsonArray linhasDe(const QJsonValue& valor) {
    if (valor.isArray()) return valor.toArray();
    return valor.toObject().value(u"Linhas"_s).toArray();
}

void conferirColuna(const QJsonObject& coluna, const TnWidgetContainerLayout& container,
                    QStringList& problemas) {
    switch (coluna.value(u"TipoColuna"_s).toInt()) {
        case 0: {
            const QString nome = coluna.value(u"WidgetName"_s).toString();
            if (!container.Widget(nome))
                problemas.append(u"O layout cita o widget %1, que não existe."_s.arg(nome));
            break;
        }
        case 1:
            for (const QJsonValue& pagina : coluna.value(u"Pages"_s).toArray()) {
                const QJsonObject p = pagina.toObject();
                conferirLinhas(p.contains(u"Linhas"_s) ? p.value(u"Linhas"_s).toArray()
                                                       : linhasDe(p.value(u"SubLayout"_s)),
                               container, problemas);
            }
            break;
        case 2:
            conferirLinhas(linhasDe(coluna.value(u"SubLayout"_s)), container, problemas);
            break;
        default:
            problemas.append(
                u"Coluna do layout de tipo desconhecido: %1."_s.arg(coluna.value(u"TipoColuna"_s).toInt()));
    }
}

void conferirLinhas(const QJsonArray& linhas, const TnWidgetContainerLayout& container,
                    QStringList& problemas) {
    for (const QJsonValue& linha : linhas)
        for (const QJsonValue& coluna : linha.toObject().value(u"Colunas"_s).toArray())
            conferirColuna(coluna.toObject(), container, problemas);
}

}  // namespace

TnWidget& TnWidgetContainerLayout::AdicionarWidget(const QString& nome, TnTipoWidget tipo) {
    TnWidget& widget = widgets_.emplace_back();
    widget.Nome = nome;
    widget.Tipo = tipo;
    return widget;
}

const TnWidget* TnWidgetContainerLayout::Widget(const QString& nome) const {
    for (const TnWidget& widget : widgets_)
        if (widget.Nome.compare(nome, Qt::CaseInsensitive) == 0) return &widget;
    return nullptr;
}

TnWidgetContainerLayout& TnWidgetContainerLayout::SetLayout(const QString& json) {
    layout_ = json;
    return *this;
}

TnWidgetContainerLayout& TnWidgetContainerLayout::SetLayoutCloud(const QString& json) {
    layoutCloud_ = json;
    return *this;
}

void TnWidgetContainerLayout::VisibleTab(const QString& widget, const QString& caption, bool visivel) {
    const auto igual = [&](const QPair<QString, QString>& aba) {
        return aba.first.compare(widget, Qt::CaseInsensitive) == 0 && aba.second == caption;
    };
    tabsOcultas_.removeIf(igual);
    if (!visivel) tabsOcultas_.append({widget, caption});
}

bool TnWidgetContainerLayout::TabVisivel(const QString& widget, const QString& caption) const {
    for (const auto& aba : tabsOcultas_)
        if (aba.first.compare(widget, Qt::CaseInsensitive) == 0 && aba.second == caption) return false;
    return true;
}

QStringList TnWidgetContainerLayout::Problemas(const QString& layout) const {
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(layout.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !documento.isObject())
        return {u"O layout não é um objeto JSON: %1."_s.arg(erro.errorString())};
    QStringList problemas;
    conferirLinhas(documento.object().value(u"Linhas"_s).toArray(), *this, problemas);
    return problemas;
}

RegistroWidgets::RegistroWidgets(const char* classe, void (*declarar)(TnWidgetContainerLayout& container)) {
    declaracoes().insert(QString::fromLatin1(classe).toUpper(), declarar);
}

namespace Nutilwidget {

std::unique_ptr<TnWidgetContainerLayout> CriarWidgetContainer(const QString& classe) {
    const auto declarar = declaracoes().value(classe.toUpper());
    if (!declarar) return nullptr;
    auto container = std::make_unique<TnWidgetContainerLayout>();
    declarar(*container);
    return container;
}

}  // namespace Nutilwidget
