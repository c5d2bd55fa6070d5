#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// The routines a class publishes to the web edition's front end, called by name over HTTP
// (POST /rotina/<Classe>/<Rotina>). Only names ending in "Cloud" or "Ajax" can be published,
// and only what a class published is callable: nothing else of a class is reached by a name that
// comes from outside.
//
// A routine declares its arguments, read from the members of the request's JSON object ignoring
// case; a member that is missing or null reads as null. Either typed arguments named "_A..."
// (integers, 64-bit integers, numbers, texts, flags, dates, or a text sent as Base64), or the one
// text argument "_AParams", which receives the whole JSON object as text. A value of the wrong
// kind is refused before the routine runs, naming the argument. A routine answers a JSON value
// (an object, a text, a number or a flag).
//
// Publishing, in the unit that defines the class (the object lives as long as the unit):
//   const vorb::routines::PublicacaoRotina rotinaTipoImposto(
//       "TVorbDMLctoFisEntCFOP", "GetTipoImpostoCloudAjax",
//       {ArgumentoRotina::inteiro("_ACodigoEmpresa"), ArgumentoRotina::inteiro("_ACodigoEstab"),
//        ArgumentoRotina::inteiro("_ACodigoCFOP")},
//       [](const ArgumentosRotina& a) {
//           return QJsonValue(TVorbDMLctoFisEntCFOP::GetTipoImpostoCloudAjax(a.inteiro(0), a.inteiro(1),
//                                                                            a.inteiro(2)));
//       });
struct ArgumentoRotina {
    enum class Tipo { Inteiro, Inteiro64, Numero, Texto, Logico, Data, TextoBase64, Params };
    QString nome;
    Tipo tipo = Tipo::Texto;

    static ArgumentoRotina inteiro(const char* nome) { return {QString::fromLatin1(nome), Tipo::Inteiro}; }
    static ArgumentoRotina inteiro64(const char* nome) {
        return {QString::fromLatin1(nome), Tipo::Inteiro64};
    }
    static ArgumentoRotina numero(const char* nome) { return {QString::fromLatin1(nome), Tipo::Numero}; }
    static ArgumentoRotina texto(const char* nome) { return {QString::fromLatin1(nome), Tipo::Texto}; }
    static ArgumentoRotina logico(const char* nome) { return {QString::fromLatin1(nome), Tipo::Logico}; }
    static ArgumentoRotina data(const char* nome) { return {QString::fromLatin1(nome), Tipo::Data}; }
    static ArgumentoRotina base64(const char* nome) { return {QString::fromLatin1(nome), Tipo::TextoBase64}; }
    // The whole request object as one JSON text.
    static ArgumentoRotina params() { return {QStringLiteral("_AParams"), Tipo::Params}; }
};

// The values of a call, in the order the routine declared them (null: missing or null).
class ArgumentosRotina {
  public:
    explicit ArgumentosRotina(QVariantList valores) : valores_(std::move(valores)) {}
    const QVariant& valor(int indice) const { return valores_.at(indice); }
    bool nulo(int indice) const { return valores_.at(indice).isNull(); }
    int inteiro(int indice) const { return valores_.at(indice).toInt(); }
    qint64 inteiro64(int indice) const { return valores_.at(indice).toLongLong(); }
    double numero(int indice) const { return valores_.at(indice).toDouble(); }
    QString texto(int indice) const { return valores_.at(indice).toString(); }
    bool logico(int indice) const { return valores_.at(indice).toBool(); }

  private:
    QVariantList valores_;
};

using FuncaoRotina = std::function<QJsonValue(const ArgumentosRotina& argumentos)>;

struct RotinaPublicada {
    QString classe;
    QString nome;
    QList<ArgumentoRotina> argumentos;
    FuncaoRotina funcao;
};

namespace vorb::routines {

// Whether a routine may be published under that name: it ends in "Cloud" or "Ajax" and is an
// identifier.
bool NomePublicavel(const QString& nome);

// Publishes a routine of a class. False (and nothing kept) for a name that cannot be published
// or a routine of that class and name already published.
bool PublicarRotina(RotinaPublicada rotina);
void RetirarRotina(const QString& classe, const QString& nome);

// The routine of the class and name, ignoring case; nothing when not published.
std::optional<RotinaPublicada> PegarRotina(const QString& classe, const QString& nome);
// The published routines of a class, in name order (every class when empty).
QList<RotinaPublicada> RotinasPublicadas(const QString& classe = QString());

// The arguments of a call from its JSON object. A member of the wrong kind raises EnParam naming
// the argument.
ArgumentosRotina LerArgumentos(const RotinaPublicada& rotina, const QJsonObject& pedido);

// Publishes for as long as the unit is loaded.
class PublicacaoRotina {
  public:
    PublicacaoRotina(const char* classe, const char* nome, QList<ArgumentoRotina> argumentos,
                     FuncaoRotina funcao);
    ~PublicacaoRotina();
    PublicacaoRotina(const PublicacaoRotina&) = delete;
    PublicacaoRotina& operator=(const PublicacaoRotina&) = delete;

  private:
    QString classe_;
    QString nome_;
    bool publicada_ = false;
};

}  // namespace vorb::routines
