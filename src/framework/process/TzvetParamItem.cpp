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

using namespace Qt::StringLiterals;

namespace {

const QStringList& textosVerdadeiros() {
    static const QStringList textos{u"1"_s, u"true"_s, u"sim"_s, u"s"_s};
    return textos;
}

const QStringList& textosFalsos() {
    static const QStringList textos{u"0"_s, u"false"_s, u"não"_s, u"nao"_s, u"n"_s};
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
        opcoes << (item.nome == item.valor ? item.valor : u"%1 (%2)"_s.arg(item.nome, item.valor));
    return opcoes.join(u", "_s);
}

// The single values of a selection text; ranges ("7..11", "3-5") are left out.
QStringList valoresSimples(const QString& selecao, TzvetTipoValor tipo) {
    QString texto = selecao;
    if (tipo == TzvetTipoValor::Selecao) texto.replace(u',', u';');
    QStringList valores;
    for (const QString& parte : texto.split(u';')) {
        const QString valor = parte.trimmed();
        if (valor.isEmpty() || valor.contains(u".."_s)) continue;
        if (tipo == TzvetTipoValor::Selecao && valor.indexOf(u'-', 1) > 0) continue;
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
    return propria(u"DisplayLabel"_s);
}

TzvetParamItem& TzvetParamItem::SetHint(const QString& hint) {
    definicao_.SetHint(hint);
    return propria(u"Hint"_s);
}

TzvetParamItem& TzvetParamItem::SetNomesValores(const QString& lista) {
    QString texto = lista;
    texto.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u';');
    QStringList linhas;
    for (const QString& linha : texto.split(u';')) {
        if (!linha.trimmed().isEmpty()) linhas << linha;
    }
    return SetNomesValores(linhas);
}

TzvetParamItem& TzvetParamItem::SetNomesValores(const QStringList& lista) {
    definicao_.SetNomesValores(lista);
    return propria(u"NomesValores"_s);
}

TzvetParamItem& TzvetParamItem::SetRequired(bool required) {
    definicao_.SetRequired(required);
    return propria(u"Required"_s);
}

TzvetParamItem& TzvetParamItem::SetVisible(bool visible) {
    definicao_.SetVisible(visible);
    return propria(u"Visible"_s);
}

TzvetParamItem& TzvetParamItem::SetEnabled(bool enabled) {
    definicao_.SetEnabled(enabled);
    return propria(u"Enabled"_s);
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
    return propria(u"Expressoes"_s);
}

TzvetParamItem& TzvetParamItem::SetExpressaoVisible(const QString& expressao) {
    definicao_.Expressoes().SetExpressaoVisible(expressao);
    return propria(u"Expressoes"_s);
}

TzvetParamItem& TzvetParamItem::SetExpressaoRequired(const QString& expressao) {
    definicao_.Expressoes().SetExpressaoRequired(expressao);
    return propria(u"Expressoes"_s);
}

TzvetParamItem& TzvetParamItem::SetExpressaoValue(const QString& expressao, bool forcarValor) {
    definicao_.Expressoes().SetExpressaoValue(expressao).SetForcarValor(forcarValor);
    return propria(u"Expressoes"_s);
}

TzvetParamItem& TzvetParamItem::SetExpressaoClear(const QString& expressao) {
    definicao_.Expressoes().SetExpressaoClear(expressao);
    return propria(u"Expressoes"_s);
}

TzvetParamItem& TzvetParamItem::SetExpressaoMask(const QString& expressao) {
    definicao_.Expressoes().SetExpressaoMask(expressao);
    return propria(u"Expressoes"_s);
}

TzvetParamItem& TzvetParamItem::SetValorPadrao(const QString& padrao) {
    padrao_ = normalizarTexto(padrao);
    SetAsString(padrao_);
    return *this;
}

QString TzvetParamItem::mensagemSelecao(const QString& problema) const {
    return u"%1 Corrija o parâmetro \"%2\"."_s.arg(problema, Caption());
}

QString TzvetParamItem::normalizarTexto(const QString& texto) const {
    if (tipo_ == TzvetTipoValor::SimNao) {
        const QString chave = texto.trimmed().toLower();
        if (textosVerdadeiros().contains(chave)) return u"1"_s;
        if (textosFalsos().contains(chave)) return u"0"_s;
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
    SetAsString(valor ? u"1"_s : u"0"_s);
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
    return nomes.join(u"; "_s);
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
    FiltroSelecao(u"X"_s);  // raises for a faulty selection
    if (tipo_ == TzvetTipoValor::SelecaoTexto)
        return Nutilinclusao::CheckInInclusion(QVariant(valor.toString()), texto_);
    return Nutilinclusao::CheckInInclusion(valor, texto_);
}

std::optional<QString> TzvetParamItem::Problema() const {
    const QString texto = texto_.trimmed();
    if (texto.isEmpty()) {
        if (Required()) return u"Informe o parâmetro \"%1\"."_s.arg(Caption());
        return std::nullopt;
    }
    switch (tipo_) {
        case TzvetTipoValor::Inteiro: {
            qint64 inteiro = 0;
            if (!Nutil::TryStrToInt64(texto, inteiro))
                return u"\"%1\" não é um número inteiro válido para o parâmetro \"%2\"."_s.arg(texto,
                                                                                               Caption());
            break;
        }
        case TzvetTipoValor::Numero: {
            double numero = 0;
            if (!Nutil::TryStrToFloat(texto, numero))
                return u"\"%1\" não é um número válido para o parâmetro \"%2\"."_s.arg(texto, Caption());
            break;
        }
        case TzvetTipoValor::Data: {
            QDate data;
            if (!Nutil::TryStrToDate(texto, data))
                return u"\"%1\" não é uma data válida para o parâmetro \"%2\". Informe a data como "
                       "dd/mm/aaaa."_s.arg(texto, Caption());
            break;
        }
        case TzvetTipoValor::SimNao:
            if (!textosVerdadeiros().contains(texto.toLower()) && !textosFalsos().contains(texto.toLower()))
                return u"\"%1\" não é um valor válido para o parâmetro \"%2\". Informe Sim ou Não."_s.arg(
                    texto, Caption());
            break;
        case TzvetTipoValor::Selecao:
        case TzvetTipoValor::SelecaoTexto:
            try {
                Nutilinclusao::FilterInterval(u"X"_s, texto, tipoInclusao(tipo_));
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
            return u"\"%1\" não é uma opção do parâmetro \"%2\". Opções: %3."_s.arg(valor, Caption(),
                                                                                    opcoesDaLista(itens));
    }
    return std::nullopt;
}
