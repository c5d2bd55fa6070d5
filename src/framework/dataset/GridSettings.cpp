#include "framework/dataset/GridSettings.h"

#include <QHash>

using namespace Qt::StringLiterals;

TnGridOptions::TnGridOptions(std::initializer_list<TnGridOption> opcoes) {
    for (TnGridOption opcao : opcoes) Incluir(opcao);
}

TnGridOptions& TnGridOptions::Incluir(TnGridOption opcao) {
    bits_ |= Bit(opcao);
    return *this;
}

TnGridOptions& TnGridOptions::Excluir(TnGridOption opcao) {
    bits_ &= ~Bit(opcao);
    return *this;
}

TnGridOptions& TnGridOptions::IncluirBits(quint32 bits) {
    bits_ |= bits & ((1u << Quantidade) - 1);
    return *this;
}

QStringList TnGridOptions::Nomes() const {
    QStringList nomes;
    for (int i = 0; i < Quantidade; ++i)
        if (Contem(static_cast<TnGridOption>(i))) nomes.append(Nome(static_cast<TnGridOption>(i)));
    return nomes;
}

QString TnGridOptions::Nome(TnGridOption opcao) {
    static const char* const nomes[Quantidade] = {
        "goAutoInsert",
        "goZebrar",
        "goPermitirFiltro",
        "goPermitirMoverColuna",
        "goPermiteDeletar",
        "goTotalizarValores",
        "goPermitePaginacao",
        "goColumnHidingEnabled",
        "goPermiteAgrupamento",
        "goGridReadOnly",
        "goExibirNavigator",
        "goCriarColunasOcultas",
        "goMostrarExpandirDetalhesVazios",
        "goFiltrarDatasetAoFiltrarGrid",
        "goCelulaAlturaAutomatica",
        "goHeaderAulturaAutomatica",
        "goPermiteInsert",
    };
    return QString::fromLatin1(nomes[static_cast<int>(opcao)]);
}

QString CorCss(const QString& cor) {
    static const QHash<QString, QString> nomes{
        {u"CLWHITE"_s, u"#ffffff"_s},      {u"CLBLACK"_s, u"#000000"_s},   {u"CLRED"_s, u"#ff0000"_s},
        {u"CLGREEN"_s, u"#008000"_s},      {u"CLBLUE"_s, u"#0000ff"_s},    {u"CLNAVY"_s, u"#000080"_s},
        {u"CLGRAY"_s, u"#808080"_s},       {u"CLSILVER"_s, u"#c0c0c0"_s},  {u"CLYELLOW"_s, u"#ffff00"_s},
        {u"CLMONEYGREEN"_s, u"#c0dcc0"_s}, {u"CLBTNFACE"_s, u"#f0f0f0"_s}, {u"CLWINDOW"_s, u"#ffffff"_s},
        {u"CLWINDOWTEXT"_s, u"#000000"_s}, {u"CL3DLIGHT"_s, u"#e3e3e3"_s},
    };
    const QString texto = cor.trimmed();
    if (texto.startsWith(u'$')) {
        bool ok = false;
        const uint valor = texto.mid(1).toUInt(&ok, 16);
        if (!ok || texto.size() > 9) return QString();
        const uint r = valor & 0xff, g = (valor >> 8) & 0xff, b = (valor >> 16) & 0xff;
        return u"#%1%2%3"_s.arg(r, 2, 16, QLatin1Char('0'))
            .arg(g, 2, 16, QLatin1Char('0'))
            .arg(b, 2, 16, QLatin1Char('0'));
    }
    return nomes.value(texto.toUpper());
}
