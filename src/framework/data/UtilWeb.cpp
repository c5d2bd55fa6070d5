#include "framework/data/UtilWeb.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>

#include "framework/core/Bcd.h"
#include "framework/core/Currency.h"
#include "framework/core/Errors.h"
#include "framework/data/Nutilform.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/data/WidgetContainer.h"
#include "framework/dataset/Definicao.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/dataset/TnField.h"
#include "framework/db/SqlLiteral.h"

using namespace Qt::StringLiterals;

namespace {

// Runs `passo` on every row the dataset shows and puts the cursor back where it was.
template <class Passo>
void percorrer(TnClientDataSet& dataSet, Passo passo) {
    if (!dataSet.Active()) return;
    const TnBookmark marca = dataSet.Bookmark();
    dataSet.DisableControls();
    try {
        dataSet.First();
        while (!dataSet.Eof()) {
            if (!passo()) break;
            dataSet.Next();
        }
    } catch (...) {
        if (!marca.isNull() && dataSet.BookmarkValid(marca)) dataSet.GotoBookmark(marca);
        dataSet.EnableControls();
        throw;
    }
    if (!marca.isNull() && dataSet.BookmarkValid(marca)) dataSet.GotoBookmark(marca);
    dataSet.EnableControls();
}

QJsonObject campoGrade(const TnField& campo) {
    QJsonObject objeto{{u"Nome"_s, campo.FieldName()},
                       {u"Titulo"_s, campo.DisplayLabel()},
                       {u"Tipo"_s, TnUtilConsultaWeb::NomeTipo(campo)},
                       {u"Tamanho"_s, campo.Size()},
                       {u"Escala"_s, campo.Scale()},
                       {u"Visivel"_s, campo.Visible()},
                       {u"Formato"_s, campo.DisplayFormat()}};
    if (const std::shared_ptr<TnDefinicao>& d = campo.Definicao()) {
        const QJsonObject estilos = TnUtilConsultaWeb::EstilosJson(*d);
        if (!estilos.isEmpty()) objeto.insert(u"Estilos"_s, estilos);
    }
    return objeto;
}

QJsonObject estadoCampo(TnDMClientDataSet& modulo, const TnField& campo) {
    const QString nome = campo.FieldName();
    QJsonObject estado{{u"Habilitado"_s, modulo.EdEnabledField(nome)},
                       {u"Visivel"_s, modulo.EdVisibleField(nome)},
                       {u"Obrigatorio"_s, modulo.EdRequiredField(nome) || campo.Required()},
                       {u"SomenteLeitura"_s, modulo.EdReadOnlyField(nome) || campo.ReadOnly()}};
    const QString mascara = modulo.Ed().Mask(nome);
    if (!mascara.isEmpty()) estado.insert(u"Mascara"_s, mascara);
    return estado;
}

}  // namespace

QJsonObject TnUtilConsultaWeb::GradeJson(const TnGridSettings& settings) {
    QJsonObject grade{{u"Opcoes"_s, QJsonArray::fromStringList(settings.GridOptions.Nomes())},
                      {u"Acoes"_s, QJsonArray::fromStringList(settings.Acoes)}};
    QStringList totais;
    for (const QString& nome : settings.GridSummaries.SumFields.split(u';', Qt::SkipEmptyParts))
        if (!nome.trimmed().isEmpty()) totais.append(nome.trimmed());
    grade.insert(u"Totais"_s, QJsonArray::fromStringList(totais));
    if (!settings.DataSettings.ActionName.isEmpty())
        grade.insert(u"AcaoGravar"_s, settings.DataSettings.ActionName);
    return grade;
}

QJsonObject TnUtilConsultaWeb::EstilosJson(const TnDefinicao& definicao) {
    if (definicao.TipoStyle() == TnTipoStyle::dsNenhum || definicao.Styles().isEmpty()) return {};
    QJsonArray itens;
    for (const TnClientdatasetStyle& estilo : definicao.Styles()) {
        QJsonObject item{{u"Valor"_s, estilo.Valor.trimmed()}};
        const QString fundo = CorCss(estilo.CorFundo);
        const QString fonte = CorCss(estilo.CorFonte);
        if (!fundo.isEmpty()) item.insert(u"Fundo"_s, fundo);
        if (!fonte.isEmpty()) item.insert(u"Cor"_s, fonte);
        if (!estilo.Fonte.isEmpty()) item.insert(u"Fonte"_s, estilo.Fonte);
        if (estilo.AlturaFonte != 0) item.insert(u"Altura"_s, qAbs(estilo.AlturaFonte));
        if (estilo.Negrito) item.insert(u"Negrito"_s, true);
        if (estilo.Italico) item.insert(u"Italico"_s, true);
        itens.append(item);
    }
    return QJsonObject{{u"Tipo"_s, definicao.TipoStyle() == TnTipoStyle::dsRow ? u"linha"_s : u"celula"_s},
                       {u"Itens"_s, itens}};
}

QString TnUtilConsultaWeb::NomeTipo(const TnField& campo) {
    switch (campo.DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint:
            return u"inteiro"_s;
        case ftFloat:
            return u"numero"_s;
        case ftCurrency:
        case ftFMTBcd:
            return u"decimal"_s;
        case ftMemo:
            return u"memo"_s;
        case ftDate:
            return u"data"_s;
        case ftTime:
            return u"hora"_s;
        case ftTimeStamp:
            return u"datahora"_s;
        case ftBoolean:
            return u"logico"_s;
        default:
            break;
    }
    return u"texto"_s;
}

QJsonValue TnUtilConsultaWeb::ValorJson(const TnField& campo) {
    if (campo.IsNull()) return QJsonValue(QJsonValue::Null);
    switch (campo.DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftLargeint:
            return QJsonValue(campo.AsLargeInt());
        case ftFloat:
            return QJsonValue(campo.AsFloat());
        case ftCurrency:
            return QJsonValue(campo.AsCurrency().toString());
        case ftFMTBcd:
            return QJsonValue(campo.AsBCD().toString());
        case ftDate:
            return QJsonValue(campo.AsDate().toString(Qt::ISODate));
        case ftTime:
            return QJsonValue(campo.AsTime().toString(Qt::ISODate));
        case ftTimeStamp:
            return QJsonValue(campo.AsDateTime().toString(Qt::ISODate));
        case ftBoolean:
            return QJsonValue(campo.AsBoolean());
        default:
            break;
    }
    return QJsonValue(campo.AsString());
}

void TnUtilConsultaWeb::DefinirValor(TnField& campo, const QJsonValue& valor) {
    if (valor.isNull() || valor.isUndefined()) {
        campo.Clear();
        return;
    }
    const auto recusar = [&campo]() {
        throw EnField(campo.FieldName(), u"Valor inválido para o campo %1."_s.arg(campo.DisplayLabel()));
    };
    if (valor.isArray() || valor.isObject()) recusar();
    switch (campo.DataType()) {
        case ftDate:
        case ftTimeStamp: {
            if (!valor.isString()) recusar();
            const QString texto = valor.toString().trimmed();
            if (texto.isEmpty()) {
                campo.Clear();
                return;
            }
            QDateTime momento = QDateTime::fromString(texto, Qt::ISODate);
            if (!momento.isValid()) {
                QDate data = QDate::fromString(texto, Qt::ISODate);
                if (!data.isValid()) data = QDate::fromString(texto, u"dd/MM/yyyy"_s);
                if (!data.isValid()) recusar();
                momento = data.startOfDay();
            }
            if (campo.DataType() == ftDate)
                campo.SetAsDate(momento.date());
            else
                campo.SetAsDateTime(momento);
            return;
        }
        case ftBoolean:
            if (valor.isBool()) {
                campo.SetAsBoolean(valor.toBool());
                return;
            }
            break;
        case ftCurrency:
        case ftFMTBcd:
        case ftFloat:
        case ftSmallint:
        case ftInteger:
        case ftLargeint:
            if (valor.isString()) {
                QString texto = valor.toString().trimmed();
                if (texto.isEmpty()) {
                    campo.Clear();
                    return;
                }
                // Both "1234.5" and the Brazilian "1.234,5" are read.
                if (texto.contains(u',')) texto.remove(u'.').replace(u',', u'.');
                campo.SetValue(texto);
                return;
            }
            if (valor.isDouble()) {
                if (campo.DataType() == ftFMTBcd || campo.DataType() == ftCurrency)
                    campo.SetValue(QString::number(valor.toDouble(), 'f', qMax(campo.Scale(), 4)));
                else
                    campo.SetValue(valor.toDouble());
                return;
            }
            recusar();
        default:
            break;
    }
    if (valor.isString()) {
        campo.SetValue(valor.toString());
        return;
    }
    campo.SetValue(valor.toVariant());
}

QJsonObject TnUtilConsultaWeb::RegistroAtual(const TnClientDataSet& dataSet) {
    QJsonObject registro;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TnField& campo = dataSet.Fields(i);
        registro.insert(campo.FieldName(), ValorJson(campo));
    }
    return registro;
}

QJsonArray TnUtilConsultaWeb::JSONDataSetData(TnClientDataSet& dataSet) {
    QJsonArray registros;
    percorrer(dataSet, [&] {
        registros.append(RegistroAtual(dataSet));
        return true;
    });
    return registros;
}

QString TnUtilConsultaWeb::SerializarDataset(TnClientDataSet& dataSet, bool somenteVisiveis,
                                             int maximoRegistros, bool comCampos) {
    QList<const TnField*> campos;
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        if (!somenteVisiveis || dataSet.Fields(i).Visible()) campos.append(&dataSet.Fields(i));
    QJsonObject resultado;
    if (comCampos) {
        QJsonArray lista;
        for (const TnField* campo : campos) lista.append(campoGrade(*campo));
        resultado.insert(u"Campos"_s, lista);
    }
    QJsonArray registros;
    percorrer(dataSet, [&] {
        if (maximoRegistros >= 0 && registros.size() >= maximoRegistros) return false;
        QJsonObject registro;
        for (const TnField* campo : campos) registro.insert(campo->FieldName(), ValorJson(*campo));
        registros.append(registro);
        return true;
    });
    if (comCampos && !dataSet.GetGridSettings().Vazias())
        resultado.insert(u"Grade"_s, GradeJson(dataSet.GetGridSettings()));
    resultado.insert(u"Registros"_s, registros);
    resultado.insert(u"Total"_s, registros.size());
    return QString::fromUtf8(QJsonDocument(resultado).toJson(QJsonDocument::Compact));
}

QJsonObject TnUtilDMWeb::ChaveRegistro(const TnDMClientDataSet& modulo) {
    QJsonObject chave;
    const TnClientDataSet& dataSet = modulo.nClientDataSet();
    for (const QString& nome : modulo.ChavePrimaria().split(u';', Qt::SkipEmptyParts)) {
        const TnField* campo = dataSet.FindField(nome.trimmed());
        if (campo) chave.insert(campo->FieldName(), TnUtilConsultaWeb::ValorJson(*campo));
    }
    return chave;
}

bool TnUtilDMWeb::EncontrarRegistroDM(TnDMClientDataSet& modulo, const QJsonObject& chave) {
    QHash<QString, QJsonValue> membros;
    for (auto it = chave.begin(); it != chave.end(); ++it) membros.insert(it.key().toUpper(), it.value());
    TnClientDataSet& dataSet = modulo.nClientDataSet();
    const QStringList nomes = modulo.ChavePrimaria().split(u';', Qt::SkipEmptyParts);
    if (nomes.isEmpty()) return false;
    QStringList campos;
    QVariantList valores;
    QStringList condicoes;
    for (const QString& bruto : nomes) {
        const QString nome = bruto.trimmed();
        TnField* campo = dataSet.FindField(nome);
        const QJsonValue valor = membros.value(nome.toUpper());
        if (!campo || valor.isUndefined() || valor.isNull() || valor.isArray() || valor.isObject())
            return false;
        // The key value converted as the field converts it: a wrong kind finds nothing.
        QVariant convertido;
        if (valor.isString() && (campo->DataType() == ftDate || campo->DataType() == ftTimeStamp)) {
            convertido = QDate::fromString(valor.toString().left(10), Qt::ISODate);
        } else {
            try {
                convertido =
                    campo->ConverterValor(valor.isString() ? QVariant(valor.toString()) : valor.toVariant());
            } catch (const EnField&) {
                return false;
            }
        }
        if (!convertido.isValid() || convertido.isNull()) return false;
        campos.append(campo->FieldName());
        valores.append(convertido);
        condicoes.append(campo->FieldName() + u" = "_s + Nutil::ValorParaSQL(convertido));
    }
    const QString nomesCampos = campos.join(u';');
    if (dataSet.Locate(nomesCampos, valores)) return true;
    if (!modulo.SobDemanda()) return false;
    modulo.FetchRegistros(condicoes.join(u" and "_s));
    return dataSet.Locate(nomesCampos, valores);
}

QJsonObject TnUtilDMWeb::EstadoCampos(TnDMClientDataSet& modulo) {
    QJsonObject estados;
    TnClientDataSet& dataSet = modulo.nClientDataSet();
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TnField& campo = dataSet.Fields(i);
        estados.insert(campo.FieldName(), estadoCampo(modulo, campo));
    }
    return estados;
}

namespace {

QHash<QString, FonteLookupCloud>& fontesLookupCloud() {
    static QHash<QString, FonteLookupCloud> fontes;
    return fontes;
}

// The definitions (in field order) with each field that names PosicaoCloudApos moved right after
// that field; a name the dataset lacks leaves the field where it is.
QJsonArray emPosicaoCloud(const TnClientDataSet& dataSet, const QJsonArray& definicoes) {
    QJsonArray ordem = definicoes;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TnField& campo = dataSet.Fields(i);
        const std::shared_ptr<TnDefinicao>& d = campo.Definicao();
        const QString apos = d ? d->PosicaoCloudApos().trimmed() : QString();
        if (apos.isEmpty() || apos.compare(campo.FieldName(), Qt::CaseInsensitive) == 0) continue;
        const auto posicao = [&ordem](const QString& nome) {
            for (qsizetype j = 0; j < ordem.size(); ++j)
                if (ordem.at(j).toObject().value(u"Nome"_s).toString().compare(nome, Qt::CaseInsensitive) ==
                    0)
                    return j;
            return qsizetype(-1);
        };
        if (posicao(apos) < 0) continue;
        const QJsonValue movido = ordem.takeAt(posicao(campo.FieldName()));
        ordem.insert(posicao(apos) + 1, movido);
    }
    return ordem;
}

}  // namespace

void RegistrarFonteLookupCloud(const QString& nome, const FonteLookupCloud& fonte) {
    fontesLookupCloud().insert(nome.toLower(), fonte);
}

const FonteLookupCloud* PegarFonteLookupCloud(const QString& nome) {
    if (nome.trimmed().isEmpty()) return nullptr;
    const auto it = fontesLookupCloud().constFind(nome.trimmed().toLower());
    return it == fontesLookupCloud().constEnd() ? nullptr : &*it;
}

QJsonArray TnUtilDMWeb::Definicoes(TnDMClientDataSet& modulo) {
    QJsonArray definicoes;
    TnClientDataSet& dataSet = modulo.nClientDataSet();
    const QStringList chave = modulo.ChavePrimaria().toUpper().split(u';', Qt::SkipEmptyParts);
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TnField& campo = dataSet.Fields(i);
        QJsonObject definicao = campoGrade(campo);
        definicao.insert(u"Chave"_s, chave.contains(campo.FieldName().toUpper()));
        definicao.insert(u"Calculado"_s, !campo.IsStored());
        if (const std::shared_ptr<TnDefinicao>& d = campo.Definicao()) {
            definicao.insert(u"Dica"_s, d->Hint());
            definicao.insert(u"Mascara"_s, d->EditMask());
            definicao.insert(u"Colunas"_s, d->Colunas());
            definicao.insert(u"Controle"_s, static_cast<int>(d->TipoControle()));
            definicao.insert(u"Separador"_s, d->CaptionSeparador());
            definicao.insert(u"Maiusculas"_s, d->UpperCase());
            definicao.insert(u"PermiteAlterarValor"_s, d->Expressoes().PermiteAlterarValorCloud());
            definicao.insert(u"ValorForcado"_s, d->Expressoes().ForcarValor() &&
                                                    !d->Expressoes().ExpressaoValue().trimmed().isEmpty());
            if (!d->NomesValores().isEmpty()) {
                QJsonArray valores;
                for (const ItemNomeValor& item : LerNomesValores(d->NomesValores()))
                    valores.append(QJsonObject{{u"Nome"_s, item.nome}, {u"Valor"_s, item.valor}});
                definicao.insert(u"Valores"_s, valores);
            }
            const QString lookup =
                !d->LinkLookupDataSetNome().isEmpty() ? d->LinkLookupDataSetNome() : d->LinkLookupCadastro();
            const QString classeLookup = Nutilform::NomeClasseRegistrada(lookup);
            QJsonObject objetoLookup;
            if (const FonteLookupCloud* fonte = PegarFonteLookupCloud(d->LookupCloud()))
                objetoLookup = QJsonObject{{u"Classe"_s, fonte->classe},
                                           {u"Cadastro"_s, QString()},
                                           {u"Chave"_s, fonte->chave},
                                           {u"Ligacao"_s, campo.FieldName()},
                                           {u"Resultado"_s, QString()}};
            else if (!lookup.isEmpty())
                objetoLookup = QJsonObject{{u"Classe"_s, classeLookup.isEmpty() ? lookup : classeLookup},
                                           {u"Cadastro"_s, d->LinkLookupCadastro()},
                                           {u"Chave"_s, d->ChavesLookup(campo.FieldName()).join(u';')},
                                           {u"Ligacao"_s, d->ChavesLigacao(campo.FieldName()).join(u';')},
                                           {u"Resultado"_s, d->LinkLookupResultField()}};
            if (!objetoLookup.isEmpty()) {
                // A named list is titled with the field's label unless the definition names a title.
                if (!d->CaptionLookupCloud().isEmpty())
                    objetoLookup.insert(u"Titulo"_s, d->CaptionLookupCloud());
                else if (!d->LookupCloud().isEmpty())
                    objetoLookup.insert(u"Titulo"_s, campo.DisplayLabel());
                definicao.insert(u"Lookup"_s, objetoLookup);
            }
        }
        const QJsonObject estado = estadoCampo(modulo, campo);
        for (auto it = estado.begin(); it != estado.end(); ++it) definicao.insert(it.key(), it.value());
        definicoes.append(definicao);
    }
    return emPosicaoCloud(dataSet, definicoes);
}

QJsonObject TnUtilDMWeb::LayoutWeb(TnDM& modulo) {
    const TnWidgetContainerLayout* container = modulo.WidgetContainer();
    if (!container || container->LayoutCloud().trimmed().isEmpty()) return {};
    const QStringList problemas = container->Problemas(container->LayoutCloud());
    if (!problemas.isEmpty())
        throw EnError(u"O layout web de %1 está errado: %2"_s.arg(modulo.ClassName(), problemas.join(u' ')));
    static const char* const tipos[] = {"parametros", "grade",    "texto",  "alerta",
                                        "card",       "minicard", "campos", "chat"};
    QJsonArray widgets;
    for (const TnWidget& w : container->Widgets()) {
        QJsonObject objeto{{u"Nome"_s, w.Nome},
                           {u"Tipo"_s, QString::fromLatin1(tipos[static_cast<int>(w.Tipo)])},
                           {u"Itens"_s, QJsonArray::fromStringList(w.Parametros)},
                           {u"Centralizado"_s, w.Centralizado},
                           {u"LayoutCloud"_s, w.TipoLayout == TnTipoLayoutWidget::twlLayoutCloud}};
        if (!w.DataSet.isEmpty()) objeto.insert(u"DataSet"_s, w.DataSet);
        if (!w.Texto.isEmpty()) objeto.insert(u"Texto"_s, w.Texto);
        if (!CorCss(w.Cor).isEmpty()) objeto.insert(u"Cor"_s, CorCss(w.Cor));
        widgets.append(objeto);
    }
    QJsonArray ocultas;
    for (const auto& [widget, caption] : container->TabsOcultas())
        ocultas.append(QJsonObject{{u"Widget"_s, widget}, {u"Caption"_s, caption}});
    const QJsonObject layout = QJsonDocument::fromJson(container->LayoutCloud().toUtf8()).object();
    return QJsonObject{
        {u"Linhas"_s, layout.value(u"Linhas"_s)}, {u"Widgets"_s, widgets}, {u"AbasOcultas"_s, ocultas}};
}

QJsonObject ExecutarInstanciaModal(
    const QString& classe, const std::function<void(TnDMClientDataSet& modulo, QJsonObject& resposta)>& passo,
    bool erroNoJson) {
    static const QString Instancia = u"Modal"_s;
    QJsonObject resposta;
    try {
        auto* modulo = Nutilform::CriarDM<TnDMClientDataSet>(classe, nullptr, Instancia);
        if (!modulo) throw EnError(u"Não é possível abrir %1."_s.arg(classe));
        passo(*modulo, resposta);
    } catch (const EnError& erro) {
        Nutilform::DestruirDMDefinitivo(classe, Instancia);
        if (!erroNoJson) throw;
        resposta.insert(u"Erro"_s, erro.message());
        return resposta;
    } catch (...) {
        Nutilform::DestruirDMDefinitivo(classe, Instancia);
        throw;
    }
    Nutilform::DestruirDMDefinitivo(classe, Instancia);
    return resposta;
}
