#include "framework/process/TzvetParamItem.h"

#include <QDateTime>
#include <limits>

#include "framework/core/DateText.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/data/Dicionario.h"
#include "framework/db/SqlLiteral.h"
#include "framework/expr/ValoresExpressao.h"
#include "framework/process/TzvetPowerParam.h"

namespace {

const QStringList& textosVerdadeiros() {
    static const QStringList textos{QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("sim"),
                                    QStringLiteral("s")};
    return textos;
}

const QStringList& textosFalsos() {
    static const QStringList textos{QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("não"),
                                    QStringLiteral("nao"), QStringLiteral("n")};
    return textos;
}

bool ehSelecao(TzvetTipoValor tipo) {
    return tipo == TzvetTipoValor::Selecao || tipo == TzvetTipoValor::SelecaoTexto;
}

Nutilinclusao::TipoInclusao tipoInclusao(TzvetTipoValor tipo) {
    return tipo == TzvetTipoValor::SelecaoTexto ? Nutilinclusao::TipoInclusao::Texto
                                                : Nutilinclusao::TipoInclusao::Numerico;
}

// Whether two texts of a value list name the same value: equal texts, or equal numbers ("01", "1").
bool mesmoValor(const QString& a, const QString& b) {
    if (a == b) return true;
    double x = 0;
    double y = 0;
    return Nutil::TryStrToFloat(a, x) && Nutil::TryStrToFloat(b, y) && x == y;
}

bool naLista(const std::vector<ItemNomeValor>& itens, const QString& valor) {
    for (const ItemNomeValor& item : itens) {
        if (mesmoValor(item.valor, valor)) return true;
    }
    return false;
}

QString opcoesDaLista(const std::vector<ItemNomeValor>& itens) {
    QStringList opcoes;
    for (const ItemNomeValor& item : itens)
        opcoes << (item.nome == item.valor ? item.valor
                                           : QStringLiteral("%1 (%2)").arg(item.nome, item.valor));
    return opcoes.join(QStringLiteral(", "));
}

// The single values of a selection text; ranges ("7..11", "3-5") are left out.
QStringList valoresSimples(const QString& selecao, TzvetTipoValor tipo) {
    QString texto = selecao;
    if (tipo == TzvetTipoValor::Selecao) texto.replace(QLatin1Char(','), QLatin1Char(';'));
    QStringList valores;
    for (const QString& parte : texto.split(QLatin1Char(';'))) {
        const QString valor = parte.trimmed();
        if (valor.isEmpty() || valor.contains(QStringLiteral(".."))) continue;
        if (tipo == TzvetTipoValor::Selecao && valor.indexOf(QLatin1Char('-'), 1) > 0) continue;
        valores << valor;
    }
    return valores;
}

}  // namespace

TzvetParamItem::TzvetParamItem(TzvetPowerParam& owner, const QString& alias, TzvetTipoValor tipo)
    : owner_(owner), alias_(alias), tipo_(tipo) {}

TzvetParamItem& TzvetParamItem::propria(const QString& propriedade) {
    if (!definicao_.PropriedadePropria(propriedade)) definicao_.DicListaProperty() << propriedade;
    return *this;
}

TzvetParamItem& TzvetParamItem::SetTipoValor(TzvetTipoValor tipo) {
    tipo_ = tipo;
    return *this;
}

TzvetParamItem& TzvetParamItem::SetKind(TzvetParamType kind) {
    kind_ = kind;
    return *this;
}

TzvetParamItem& TzvetParamItem::SetDicionario(const QString& entrada) {
    definicao_.SetDicionario(entrada);
    Nutildicionario::Dicionario().AplicarDicionario(definicao_);
    return *this;
}

QString TzvetParamItem::Caption() const {
    const QString caption = definicao_.DisplayLabel();
    return caption.isEmpty() ? alias_ : caption;
}

TzvetParamItem& TzvetParamItem::SetCaption(const QString& caption) {
    definicao_.SetDisplayLabel(caption);
    return propria(QStringLiteral("DisplayLabel"));
}

TzvetParamItem& TzvetParamItem::SetHint(const QString& hint) {
    definicao_.SetHint(hint);
    return propria(QStringLiteral("Hint"));
}

TzvetParamItem& TzvetParamItem::SetNomesValores(const QString& lista) {
    QString texto = lista;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QLatin1Char(';'));
    QStringList linhas;
    for (const QString& linha : texto.split(QLatin1Char(';'))) {
        if (!linha.trimmed().isEmpty()) linhas << linha;
    }
    return SetNomesValores(linhas);
}

TzvetParamItem& TzvetParamItem::SetNomesValores(const QStringList& lista) {
    definicao_.SetNomesValores(lista);
    return propria(QStringLiteral("NomesValores"));
}

TzvetParamItem& TzvetParamItem::SetRequired(bool required) {
    definicao_.SetRequired(required);
    return propria(QStringLiteral("Required"));
}

TzvetParamItem& TzvetParamItem::SetVisible(bool visible) {
    definicao_.SetVisible(visible);
    return propria(QStringLiteral("Visible"));
}

TzvetParamItem& TzvetParamItem::SetEnabled(bool enabled) {
    definicao_.SetEnabled(enabled);
    return propria(QStringLiteral("Enabled"));
}

bool TzvetParamItem::Required() const {
    return requiredExpr_.value_or(definicao_.Required());
}

bool TzvetParamItem::Visible() const {
    return kind_ != zvetptSistema && visibleExpr_.value_or(definicao_.Visible());
}

bool TzvetParamItem::Enabled() const {
    return enabledExpr_.value_or(definicao_.Enabled());
}

QString TzvetParamItem::Mascara() const {
    return mascaraExpr_.value_or(definicao_.EditMask());
}

TzvetParamItem& TzvetParamItem::SetExpressaoEnabled(const QString& expressao) {
    definicao_.Expressoes().SetExpressaoEnabled(expressao);
    return propria(QStringLiteral("Expressoes"));
}

TzvetParamItem& TzvetParamItem::SetExpressaoVisible(const QString& expressao) {
    definicao_.Expressoes().SetExpressaoVisible(expressao);
    return propria(QStringLiteral("Expressoes"));
}

TzvetParamItem& TzvetParamItem::SetExpressaoRequired(const QString& expressao) {
    definicao_.Expressoes().SetExpressaoRequired(expressao);
    return propria(QStringLiteral("Expressoes"));
}

TzvetParamItem& TzvetParamItem::SetExpressaoValue(const QString& expressao, bool forcarValor) {
    definicao_.Expressoes().SetExpressaoValue(expressao).SetForcarValor(forcarValor);
    return propria(QStringLiteral("Expressoes"));
}

TzvetParamItem& TzvetParamItem::SetExpressaoClear(const QString& expressao) {
    definicao_.Expressoes().SetExpressaoClear(expressao);
    return propria(QStringLiteral("Expressoes"));
}

TzvetParamItem& TzvetParamItem::SetExpressaoMask(const QString& expressao) {
    definicao_.Expressoes().SetExpressaoMask(expressao);
    return propria(QStringLiteral("Expressoes"));
}

TzvetParamItem& TzvetParamItem::SetValorPadrao(const QString& padrao) {
    padrao_ = normalizarTexto(padrao);
    SetAsString(padrao_);
    return *this;
}

QString TzvetParamItem::mensagemSelecao(const QString& problema) const {
    return QStringLiteral("%1 Corrija o parâmetro \"%2\".").arg(problema, Caption());
}

QString TzvetParamItem::normalizarTexto(const QString& texto) const {
    if (tipo_ == TzvetTipoValor::SimNao) {
        const QString chave = texto.trimmed().toLower();
        if (textosVerdadeiros().contains(chave)) return QStringLiteral("1");
        if (textosFalsos().contains(chave)) return QStringLiteral("0");
    }
    const QStringList lista = definicao_.NomesValores();
    if (lista.isEmpty() || ehSelecao(tipo_) || texto.trimmed().isEmpty()) return texto;
    const std::vector<ItemNomeValor> itens = LerNomesValores(lista);
    if (naLista(itens, texto.trimmed())) return texto;
    const QString valor = ValorDoNome(lista, texto.trimmed());
    return valor.isEmpty() ? texto : valor;
}

void TzvetParamItem::SetAsString(const QString& texto) {
    const QString novo = normalizarTexto(texto);
    if (novo == texto_ && novo.isNull() == texto_.isNull()) return;
    texto_ = novo;
    owner_.valorAlterado(*this);
}

void TzvetParamItem::SetValue(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return SetAsString(QString());
    if (valor.typeId() == QMetaType::Bool) return SetAsBoolean(valor.toBool());
    SetAsString(Nfieldexpressions_u::TextoArgumento(valor));
}

int TzvetParamItem::AsInteger() const {
    return Nutil::StrToIntDef(texto_, 0);
}

void TzvetParamItem::SetAsInteger(int valor) {
    SetAsString(QString::number(valor));
}

qint64 TzvetParamItem::AsLargeInt() const {
    return Nutil::StrToInt64Def(texto_, 0);
}

double TzvetParamItem::AsFloat() const {
    return Nutil::nStrToFloatDef(texto_, 0);
}

void TzvetParamItem::SetAsFloat(double valor) {
    SetAsString(Nutil::FloatToStr(valor));
}

QDate TzvetParamItem::AsDate() const {
    return Nutil::StrToDateDef(texto_);
}

void TzvetParamItem::SetAsDate(const QDate& valor) {
    SetAsString(Nutil::DateToStr(valor));
}

bool TzvetParamItem::AsBoolean() const {
    return textosVerdadeiros().contains(texto_.trimmed().toLower());
}

void TzvetParamItem::SetAsBoolean(bool valor) {
    SetAsString(valor ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TzvetParamItem::IsNull() const {
    return texto_.trimmed().isEmpty();
}

QVariant TzvetParamItem::Value() const {
    if (IsNull()) return QVariant();
    switch (tipo_) {
        case TzvetTipoValor::Inteiro: {
            qint64 inteiro = 0;
            if (!Nutil::TryStrToInt64(texto_, inteiro)) break;
            if (inteiro >= std::numeric_limits<int>::min() && inteiro <= std::numeric_limits<int>::max())
                return QVariant(static_cast<int>(inteiro));
            return QVariant(inteiro);
        }
        case TzvetTipoValor::Numero: {
            double numero = 0;
            if (Nutil::TryStrToFloat(texto_, numero)) return QVariant(numero);
            break;
        }
        case TzvetTipoValor::Data: {
            QDate data;
            if (Nutil::TryStrToDate(texto_, data)) return QVariant(data);
            break;
        }
        default:
            break;
    }
    return QVariant(texto_);
}

QString TzvetParamItem::DisplayText() const {
    const QStringList lista = definicao_.NomesValores();
    if (lista.isEmpty() || IsNull()) return texto_;
    if (!ehSelecao(tipo_)) return PegarNomeValor(QVariant(texto_.trimmed()), lista);
    QStringList nomes;
    for (const QString& valor : valoresSimples(texto_, tipo_))
        nomes << PegarNomeValor(QVariant(valor), lista);
    return nomes.join(QStringLiteral("; "));
}

QString TzvetParamItem::FiltroSelecao(const QString& coluna, bool putAnd) const {
    try {
        return Nutilinclusao::FilterInterval(coluna, texto_, tipoInclusao(tipo_), putAnd);
    } catch (const EnError& erro) {
        throw EnParam(alias_, mensagemSelecao(erro.message()));
    }
}

bool TzvetParamItem::Selecionado(const QVariant& valor) const {
    if (IsNull()) return true;
    FiltroSelecao(QStringLiteral("X"));  // raises for a faulty selection
    if (tipo_ == TzvetTipoValor::SelecaoTexto)
        return Nutilinclusao::CheckInInclusion(QVariant(valor.toString()), texto_);
    return Nutilinclusao::CheckInInclusion(valor, texto_);
}

std::optional<QString> TzvetParamItem::Problema() const {
    const QString texto = texto_.trimmed();
    if (texto.isEmpty()) {
        if (Required()) return QStringLiteral("Informe o parâmetro \"%1\".").arg(Caption());
        return std::nullopt;
    }
    switch (tipo_) {
        case TzvetTipoValor::Inteiro: {
            qint64 inteiro = 0;
            if (!Nutil::TryStrToInt64(texto, inteiro))
                return QStringLiteral("\"%1\" não é um número inteiro válido para o parâmetro \"%2\".")
                    .arg(texto, Caption());
            break;
        }
        case TzvetTipoValor::Numero: {
            double numero = 0;
            if (!Nutil::TryStrToFloat(texto, numero))
                return QStringLiteral("\"%1\" não é um número válido para o parâmetro \"%2\".")
                    .arg(texto, Caption());
            break;
        }
        case TzvetTipoValor::Data: {
            QDate data;
            if (!Nutil::TryStrToDate(texto, data))
                return QStringLiteral(
                           "\"%1\" não é uma data válida para o parâmetro \"%2\". Informe a data como "
                           "dd/mm/aaaa.")
                    .arg(texto, Caption());
            break;
        }
        case TzvetTipoValor::SimNao:
            if (!textosVerdadeiros().contains(texto.toLower()) && !textosFalsos().contains(texto.toLower()))
                return QStringLiteral(
                           "\"%1\" não é um valor válido para o parâmetro \"%2\". Informe Sim ou Não.")
                    .arg(texto, Caption());
            break;
        case TzvetTipoValor::Selecao:
        case TzvetTipoValor::SelecaoTexto:
            try {
                Nutilinclusao::FilterInterval(QStringLiteral("X"), texto, tipoInclusao(tipo_));
            } catch (const EnError& erro) {
                return mensagemSelecao(erro.message());
            }
            break;
        case TzvetTipoValor::Texto:
            break;
    }

    const QStringList lista = definicao_.NomesValores();
    if (lista.isEmpty()) return std::nullopt;
    const std::vector<ItemNomeValor> itens = LerNomesValores(lista);
    const QStringList valores = ehSelecao(tipo_) ? valoresSimples(texto, tipo_) : QStringList{texto};
    for (const QString& valor : valores) {
        if (!naLista(itens, valor))
            return QStringLiteral("\"%1\" não é uma opção do parâmetro \"%2\". Opções: %3.")
                .arg(valor, Caption(), opcoesDaLista(itens));
    }
    return std::nullopt;
}
