#include "cfop/catalog/RegrasCatalogo.h"

#include "framework/core/Errors.h"
#include "framework/data/Selecao.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/registers/RegrasCadastro.h"

using namespace Qt::StringLiterals;

namespace vorb::catalog {

void conferirFaixa(const TnField& campo, double minimo, double maximo, const QString& mensagem) {
    if (campo.IsNull()) return;
    const double valor = campo.AsFloat();
    if (valor < minimo || valor > maximo) throw EnField(campo.FieldName(), mensagem);
}

void preencherEstabSelecionado(TnClientDataSet& dataSet) {
    vorb::registers::preencherSelecao(dataSet, u"CODIGOEMPRESA;CODIGOESTAB"_s);
}

bool cabeNaMascara(const QString& texto, const QString& mascara) {
    QString lugares;
    for (const QChar c : mascara.section(u';', 0, 0))
        if (u"90#LlAaCc"_s.contains(c)) lugares.append(c);
    if (lugares.isEmpty()) return true;
    QString caracteres;
    for (const QChar c : texto)
        if (c.isLetterOrNumber()) caracteres.append(c);
    if (caracteres.size() != lugares.size()) return false;
    for (qsizetype i = 0; i < lugares.size(); ++i) {
        const QChar lugar = lugares.at(i);
        const QChar c = caracteres.at(i);
        if (u"90#"_s.contains(lugar) && !c.isDigit()) return false;
        if ((lugar == u'L' || lugar == u'l') && !c.isLetter()) return false;
    }
    return true;
}

}  // namespace vorb::catalog
