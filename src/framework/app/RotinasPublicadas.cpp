#include "framework/app/RotinasPublicadas.h"

#include <QDate>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>
#include <mutex>

#include "framework/core/Errors.h"

using namespace Qt::StringLiterals;

namespace vorb::routines {

namespace {

struct Registro {
    std::mutex mutex;
    QMap<QString, RotinaPublicada> rotinas;  // key: "CLASSE.ROTINA" upper case
};

Registro& registro() {
    static Registro instancia;
    return instancia;
}

QString chave(const QString& classe, const QString& nome) {
    return classe.toUpper() + u'.' + nome.toUpper();
}

QString descricaoTipo(ArgumentoRotina::Tipo tipo) {
    switch (tipo) {
        case ArgumentoRotina::Tipo::Inteiro:
        case ArgumentoRotina::Tipo::Inteiro64:
            return u"um número inteiro"_s;
        case ArgumentoRotina::Tipo::Numero:
            return u"um número"_s;
        case ArgumentoRotina::Tipo::Logico:
            return u"verdadeiro ou falso"_s;
        case ArgumentoRotina::Tipo::Data:
            return u"uma data (aaaa-mm-dd ou dd/mm/aaaa)"_s;
        case ArgumentoRotina::Tipo::TextoBase64:
            return u"um texto em Base64"_s;
        case ArgumentoRotina::Tipo::Texto:
        case ArgumentoRotina::Tipo::Params:
            break;
    }
    return u"um texto"_s;
}

// A JSON number or a text holding one; nothing otherwise.
std::optional<double> numeroDe(const QJsonValue& valor) {
    if (valor.isDouble()) return valor.toDouble();
    if (valor.isString()) {
        bool ok = false;
        const double numero = valor.toString().trimmed().replace(u',', u'.').toDouble(&ok);
        if (ok) return numero;
    }
    return std::nullopt;
}

std::optional<QVariant> converter(const QJsonValue& valor, ArgumentoRotina::Tipo tipo) {
    switch (tipo) {
        case ArgumentoRotina::Tipo::Inteiro:
        case ArgumentoRotina::Tipo::Inteiro64: {
            if (valor.isString()) {
                bool ok = false;
                const qint64 inteiro = valor.toString().trimmed().toLongLong(&ok);
                if (!ok) return std::nullopt;
                if (tipo == ArgumentoRotina::Tipo::Inteiro && (inteiro > INT32_MAX || inteiro < INT32_MIN))
                    return std::nullopt;
                return QVariant(inteiro);
            }
            const std::optional<double> numero = numeroDe(valor);
            if (!numero || *numero != static_cast<double>(static_cast<qint64>(*numero))) return std::nullopt;
            const double limite = tipo == ArgumentoRotina::Tipo::Inteiro ? 2147483647.0 : 9007199254740992.0;
            if (*numero > limite || *numero < -limite - 1) return std::nullopt;
            return QVariant(static_cast<qint64>(*numero));
        }
        case ArgumentoRotina::Tipo::Numero: {
            const std::optional<double> numero = numeroDe(valor);
            if (!numero) return std::nullopt;
            return QVariant(*numero);
        }
        case ArgumentoRotina::Tipo::Logico:
            if (valor.isBool()) return QVariant(valor.toBool());
            if (valor.isDouble() && (valor.toDouble() == 0 || valor.toDouble() == 1))
                return QVariant(valor.toDouble() == 1);
            if (valor.isString()) {
                const QString texto = valor.toString().trimmed().toLower();
                if (texto == u"true"_s || texto == u"1"_s) return QVariant(true);
                if (texto == u"false"_s || texto == u"0"_s) return QVariant(false);
            }
            return std::nullopt;
        case ArgumentoRotina::Tipo::Data: {
            if (!valor.isString()) return std::nullopt;
            const QString texto = valor.toString().trimmed();
            QDate data = QDate::fromString(texto.left(10), Qt::ISODate);
            if (!data.isValid()) data = QDate::fromString(texto, u"dd/MM/yyyy"_s);
            if (!data.isValid()) return std::nullopt;
            return QVariant(data);
        }
        case ArgumentoRotina::Tipo::TextoBase64: {
            if (!valor.isString()) return std::nullopt;
            const auto resultado = QByteArray::fromBase64Encoding(valor.toString().toLatin1(),
                                                                  QByteArray::AbortOnBase64DecodingErrors);
            if (!resultado) return std::nullopt;
            return QVariant(QString::fromUtf8(*resultado));
        }
        case ArgumentoRotina::Tipo::Texto:
            if (valor.isString()) return QVariant(valor.toString());
            if (valor.isDouble()) return QVariant(QString::number(valor.toDouble(), 'g', 17));
            if (valor.isBool()) return QVariant(valor.toBool() ? u"true"_s : u"false"_s);
            return std::nullopt;
        case ArgumentoRotina::Tipo::Params:
            break;
    }
    return std::nullopt;
}

}  // namespace

bool NomePublicavel(const QString& nome) {
    static const QRegularExpression identificador(u"^[A-Za-z_][A-Za-z0-9_]*(Cloud|Ajax)$"_s);
    return identificador.match(nome).hasMatch();
}

bool PublicarRotina(RotinaPublicada rotina) {
    if (!NomePublicavel(rotina.nome) || rotina.classe.trimmed().isEmpty() || !rotina.funcao) return false;
    Registro& r = registro();
    std::lock_guard lock(r.mutex);
    const QString k = chave(rotina.classe, rotina.nome);
    if (r.rotinas.contains(k)) return false;
    r.rotinas.insert(k, std::move(rotina));
    return true;
}

void RetirarRotina(const QString& classe, const QString& nome) {
    Registro& r = registro();
    std::lock_guard lock(r.mutex);
    r.rotinas.remove(chave(classe, nome));
}

std::optional<RotinaPublicada> PegarRotina(const QString& classe, const QString& nome) {
    Registro& r = registro();
    std::lock_guard lock(r.mutex);
    const auto it = r.rotinas.constFind(chave(classe, nome));
    if (it == r.rotinas.constEnd()) return std::nullopt;
    return *it;
}

QList<RotinaPublicada> RotinasPublicadas(const QString& classe) {
    Registro& r = registro();
    std::lock_guard lock(r.mutex);
    QList<RotinaPublicada> lista;
    for (const RotinaPublicada& rotina : std::as_const(r.rotinas))
        if (classe.isEmpty() || rotina.classe.compare(classe, Qt::CaseInsensitive) == 0) lista.append(rotina);
    return lista;
}

ArgumentosRotina LerArgumentos(const RotinaPublicada& rotina, const QJsonObject& pedido) {
    // Member names ignore case: the first member of each upper-case name counts.
    QHash<QString, QJsonValue> membros;
    for (auto it = pedido.begin(); it != pedido.end(); ++it)
        if (!membros.contains(it.key().toUpper())) membros.insert(it.key().toUpper(), it.value());
    QVariantList valores;
    for (const ArgumentoRotina& argumento : rotina.argumentos) {
        if (argumento.tipo == ArgumentoRotina::Tipo::Params) {
            valores.append(QString::fromUtf8(QJsonDocument(pedido).toJson(QJsonDocument::Compact)));
            continue;
        }
        const QJsonValue valor = membros.value(argumento.nome.toUpper());
        if (valor.isUndefined() || valor.isNull()) {
            valores.append(QVariant());
            continue;
        }
        const std::optional<QVariant> convertido = converter(valor, argumento.tipo);
        if (!convertido)
            throw EnParam(argumento.nome,
                          u"O valor de %1 deve ser %2."_s.arg(argumento.nome, descricaoTipo(argumento.tipo)));
        valores.append(*convertido);
    }
    return ArgumentosRotina(std::move(valores));
}

PublicacaoRotina::PublicacaoRotina(const char* classe, const char* nome, QList<ArgumentoRotina> argumentos,
                                   FuncaoRotina funcao)
    : classe_(QString::fromLatin1(classe)), nome_(QString::fromLatin1(nome)) {
    publicada_ = PublicarRotina(RotinaPublicada{classe_, nome_, std::move(argumentos), std::move(funcao)});
}

PublicacaoRotina::~PublicacaoRotina() {
    if (publicada_) RetirarRotina(classe_, nome_);
}

}  // namespace vorb::routines
