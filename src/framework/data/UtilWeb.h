#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>

class TnClientDataSet;
class TnDefinicao;
class TnDM;
class TnDMClientDataSet;
class TnField;
struct TnGridSettings;

// Datasets and data modules as the web front end reads them. Values travel as JSON: integers and
// floating-point numbers as numbers, exact decimals and money as texts with a decimal point
// ("1234.50", so that no digit is lost), dates as "aaaa-mm-dd", date-times in ISO form, flags as
// true/false, null as null.
class TnUtilConsultaWeb {
  public:
    // A dataset as the JSON text a web grid reads:
    //   {"Campos": [{"Nome", "Titulo", "Tipo", "Tamanho", "Escala", "Visivel", "Formato"}, ...],
    //    "Registros": [{"CAMPO": valor, ...}, ...], "Total": n}
    // somenteVisiveis leaves out the fields that are not visible; maximoRegistros limits the rows
    // (-1: every row, from the first; the current row is kept); comCampos adds "Campos". Only the
    // rows the dataset shows count (filter and range apply).
    // With "Campos" also "Grade" when the dataset has grid settings (GradeJson), and each field
    // its row styles ("Estilos", EstilosJson).
    static QString SerializarDataset(TnClientDataSet& dataSet, bool somenteVisiveis = true,
                                     int maximoRegistros = -1, bool comCampos = true);
    // A grid's settings: {"Opcoes": ["goZebrar", ...], "Acoes": [action names], "Totais": [fields
    // summed in the footer], "AcaoGravar": action the changed rows go to (when set)}.
    static QJsonObject GradeJson(const TnGridSettings& settings);
    // The styles of a field's values: {"Tipo": "linha" | "celula", "Itens": [{"Valor", "Fundo",
    // "Cor" (CSS colours), "Fonte", "Altura" (pixels), "Negrito", "Italico"}]}; empty when the
    // definition has none.
    static QJsonObject EstilosJson(const TnDefinicao& definicao);
    // The rows of the dataset as a JSON array of objects (every field, filter and range applied).
    static QJsonArray JSONDataSetData(TnClientDataSet& dataSet);
    // One row (the current one) as a JSON object of every field.
    static QJsonObject RegistroAtual(const TnClientDataSet& dataSet);

    // A field's value as JSON, and a JSON value into a field (the field converts it, and raises
    // EnField naming itself when it does not fit).
    static QJsonValue ValorJson(const TnField& campo);
    static void DefinirValor(TnField& campo, const QJsonValue& valor);
    // The type name the front end reads ("inteiro", "numero", "decimal", "texto", "memo", "data",
    // "hora", "datahora", "logico").
    static QString NomeTipo(const TnField& campo);
};

// A named list the web screen picks a field's value from (a definition's LookupCloud): the lookup
// module that lists it and its key field, which fills the field.
struct FonteLookupCloud {
    QString classe;
    QString chave;
};
void RegistrarFonteLookupCloud(const QString& nome, const FonteLookupCloud& fonte);
// Null when no source has the name.
const FonteLookupCloud* PegarFonteLookupCloud(const QString& nome);

class TnUtilDMWeb {
  public:
    // Positions the module on the row whose key fields (ChavePrimaria) the JSON object names
    // (member names ignoring case). A row not loaded is fetched within the module's selection.
    // False when a key member is missing or the row does not exist.
    static bool EncontrarRegistroDM(TnDMClientDataSet& modulo, const QJsonObject& chave);
    // The key of the current row, as EncontrarRegistroDM reads it.
    static QJsonObject ChaveRegistro(const TnDMClientDataSet& modulo);
    // The field definitions of an open module as the web screen builds its form from them:
    //   [{"Nome", "Titulo", "Dica", "Tipo", "Tamanho", "Escala", "Mascara", "Formato", "Colunas",
    //     "Controle", "Valores": [{"Nome", "Valor"}], "Lookup": {"Classe", "Chave", "Resultado",
    //     "Titulo"}, "Separador", "Chave", "Maiusculas"} ...]
    // with the state of each field after its expressions ("Habilitado", "Visivel", "Obrigatorio",
    // "SomenteLeitura"). A field with a named source (LookupCloud, RegistrarFonteLookupCloud)
    // picks from it, in place of a lookup module of its own; "Titulo" is its CaptionLookupCloud, else for a
    // named source the field's label. A field whose definition names PosicaoCloudApos comes right after that
    // field.
    static QJsonArray Definicoes(TnDMClientDataSet& modulo);
    // The state of every field now (after the expressions of the current row): {"CAMPO":
    // {"Habilitado", "Visivel", "Obrigatorio", "SomenteLeitura", "Mascara"}}.
    static QJsonObject EstadoCampos(TnDMClientDataSet& modulo);
    // The web layout of the module's screen (its widget container's LayoutCloud):
    //   {"Linhas": [...] as declared, "Widgets": [{"Nome", "Tipo" ("parametros", "grade", "texto",
    //    "alerta", "card", "minicard", "campos", "chat"), "Itens" (parameters or fields), "DataSet",
    //    "Texto", "Cor", "Centralizado", "LayoutCloud"}], "AbasOcultas": [{"Widget", "Caption"}]}
    // Empty when the module has no web layout.
    static QJsonObject LayoutWeb(TnDM& modulo);
};

// The "Modal" instance of a web routine: the module of the class is opened as the instance
// "Modal", the step runs on it, and the instance is destroyed by name in every case. A failure of
// the step (or a class that cannot be opened) goes into the member "Erro" of the answer when
// erroNoJson, else it is raised.
QJsonObject ExecutarInstanciaModal(
    const QString& classe, const std::function<void(TnDMClientDataSet& modulo, QJsonObject& resposta)>& passo,
    bool erroNoJson);
