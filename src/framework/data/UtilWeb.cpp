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
                       {QStringLiteral("Titulo"), campo.DisplayLabel()},
                       {QStringLiteral("Tipo"), TnUtilConsultaWeb::NomeTipo(campo)},
                       {QStringLiteral("Tamanho"), campo.Size()},
                       {QStringLiteral("Escala"), campo.Scale()},
                       {QStringLiteral("Visivel"), campo.Visible()},
                       {QStringLiteral("Formato"), campo.DisplayFormat()}};
    if (const std::shared_ptr<TnDefinicao>& d = campo.Definicao()) {
        const QJsonObject estilos = TnUtilConsultaWeb::EstilosJson(*d);
        if (!estilos.isEmpty()) objeto.insert(u"Estilos"_s, estilos);
    }
    return objeto;
}

QJsonObject estadoCampo(TnDMClientDataSet& modulo, const TnField& campo) {
    const QString nome = campo.FieldName();
    QJsonObject estado{{QStringLiteral("Habilitado"), modulo.EdEnabledField(nome)},
                       {QStringLiteral("Visivel"), modulo.EdVisibleField(nome)},
                       {QStringLiteral("Obrigatorio"), modulo.EdRequiredField(nome) || campo.Required()},
                       {QStringLiteral("SomenteLeitura"), modulo.EdReadOnlyField(nome) || campo.ReadOnly()}};
    const QString mascara = modulo.Ed().Mask(nome);
    if (!mascara.isEmpty()) estado.insert(QStringLiteral("Mascara"), mascara);
    return estado;
}

}  // namespace

QJsonObject TnUtilConsultaWeb::GradeJson(const TnGridSettings& settings) {
    QJsonObject grade{{u"Opcoes"_s, QJsonArray::fromStringList(settings.GridOptions.Nomes())},
                      {u"Acoes"_s, QJsonArray::fromStringList(settings.Acoes)}};
    QStringList totais;
    for (const QString& nome : settings.GridSummaries.SumFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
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
            return QStringLiteral("inteiro");
        case ftFloat:
            return QStringLiteral("numero");
        case ftCurrency:
        case ftFMTBcd:
            return QStringLiteral("decimal");
        case ftMemo:
            return QStringLiteral("memo");
        case ftDate:
            return QStringLiteral("data");
        case ftTime:
            return QStringLiteral("hora");
        case ftTimeStamp:
            return QStringLiteral("datahora");
        case ftBoolean:
            return QStringLiteral("logico");
        default:
            break;
    }
    return QStringLiteral("texto");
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
        throw EnField(campo.FieldName(),
                      QStringLiteral("Valor inválido para o campo %1.").arg(campo.DisplayLabel()));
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
                if (!data.isValid()) data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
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
                if (texto.contains(QLatin1Char(',')))
                    texto.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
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
        resultado.insert(QStringLiteral("Campos"), lista);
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
    resultado.insert(QStringLiteral("Registros"), registros);
    resultado.insert(QStringLiteral("Total"), registros.size());
    return QString::fromUtf8(QJsonDocument(resultado).toJson(QJsonDocument::Compact));
}

QJsonObject TnUtilDMWeb::ChaveRegistro(const TnDMClientDataSet& modulo) {
    QJsonObject chave;
    const TnClientDataSet& dataSet = modulo.nClientDataSet();
    for (const QString& nome : modulo.ChavePrimaria().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const TnField* campo = dataSet.FindField(nome.trimmed());
        if (campo) chave.insert(campo->FieldName(), TnUtilConsultaWeb::ValorJson(*campo));
    }
    return chave;
}

bool TnUtilDMWeb::EncontrarRegistroDM(TnDMClientDataSet& modulo, const QJsonObject& chave) {
    QHash<QString, QJsonValue> membros;
    for (auto it = chave.begin(); it != chave.end(); ++it) membros.insert(it.key().toUpper(), it.value());
    TnClientDataSet& dataSet = modulo.nClientDataSet();
    const QStringList nomes = modulo.ChavePrimaria().split(QLatin1Char(';'), Qt::SkipEmptyParts);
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
        condicoes.append(campo->FieldName() + QStringLiteral(" = ") + Nutil::ValorParaSQL(convertido));
    }
    const QString nomesCampos = campos.join(QLatin1Char(';'));
    if (dataSet.Locate(nomesCampos, valores)) return true;
    if (!modulo.SobDemanda()) return false;
    modulo.FetchRegistros(condicoes.join(QStringLiteral(" and ")));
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
    const QStringList chave = modulo.ChavePrimaria().toUpper().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TnField& campo = dataSet.Fields(i);
        QJsonObject definicao = campoGrade(campo);
        definicao.insert(QStringLiteral("Chave"), chave.contains(campo.FieldName().toUpper()));
        definicao.insert(QStringLiteral("Calculado"), !campo.IsStored());
        if (const std::shared_ptr<TnDefinicao>& d = campo.Definicao()) {
            definicao.insert(QStringLiteral("Dica"), d->Hint());
            definicao.insert(QStringLiteral("Mascara"), d->EditMask());
            definicao.insert(QStringLiteral("Colunas"), d->Colunas());
            definicao.insert(QStringLiteral("Controle"), static_cast<int>(d->TipoControle()));
            definicao.insert(QStringLiteral("Separador"), d->CaptionSeparador());
            definicao.insert(QStringLiteral("Maiusculas"), d->UpperCase());
            definicao.insert(QStringLiteral("PermiteAlterarValor"),
                             d->Expressoes().PermiteAlterarValorCloud());
            definicao.insert(
                QStringLiteral("ValorForcado"),
                d->Expressoes().ForcarValor() && !d->Expressoes().ExpressaoValue().trimmed().isEmpty());
            if (!d->NomesValores().isEmpty()) {
                QJsonArray valores;
                for (const ItemNomeValor& item : LerNomesValores(d->NomesValores()))
                    valores.append(QJsonObject{{QStringLiteral("Nome"), item.nome},
                                               {QStringLiteral("Valor"), item.valor}});
                definicao.insert(QStringLiteral("Valores"), valores);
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
                objetoLookup = QJsonObject{
                    {QStringLiteral("Classe"), classeLookup.isEmpty() ? lookup : classeLookup},
                    {QStringLiteral("Cadastro"), d->LinkLookupCadastro()},
                    {QStringLiteral("Chave"), d->ChavesLookup(campo.FieldName()).join(QLatin1Char(';'))},
                    {QStringLiteral("Ligacao"), d->ChavesLigacao(campo.FieldName()).join(QLatin1Char(';'))},
                    {QStringLiteral("Resultado"), d->LinkLookupResultField()}};
            if (!objetoLookup.isEmpty()) {
                // A named list is titled with the field's label unless the definition names a title.
                if (!d->CaptionLookupCloud().isEmpty())
                    objetoLookup.insert(u"Titulo"_s, d->CaptionLookupCloud());
                else if (!d->LookupCloud().isEmpty())
                    objetoLookup.insert(u"Titulo"_s, campo.DisplayLabel());
                definicao.insert(QStringLiteral("Lookup"), objetoLookup);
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
        throw EnError(u"O layout web de %1 está errado: %2"_s.arg(modulo.ClassName(),
                                                                  problemas.join(QLatin1Char(' '))));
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
    static const QString Instancia = QStringLiteral("Modal");
    QJsonObject resposta;
    try {
        auto* modulo = Nutilform::CriarDM<TnDMClientDataSet>(classe, nullptr, Instancia);
        if (!modulo) throw EnError(QStringLiteral("Não é possível abrir %1.").arg(classe));
        passo(*modulo, resposta);
    } catch (const EnError& erro) {
        Nutilform::DestruirDMDefinitivo(classe, Instancia);
        if (!erroNoJson) throw;
        resposta.insert(QStringLiteral("Erro"), erro.message());
        return resposta;
    } catch (...) {
        Nutilform::DestruirDMDefinitivo(classe, Instancia);
        throw;
    }
    Nutilform::DestruirDMDefinitivo(classe, Instancia);
    return resposta;
}
