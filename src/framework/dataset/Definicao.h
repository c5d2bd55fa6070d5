#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "framework/dataset/GridSettings.h"

// The screen control a field gets. The numbers are stored in module descriptions and compared by
// callers ("control kind 5", "control kind 33"), so they never change.
enum class TnTipoControle : int {
    ntcPadrao = 0,           // the control the field's type asks for
    ntcLink = 1,             // a code with a link to its lookup and register
    ntcLinkEdit = 2,         // an editable text with a lookup button
    ntcActData = 3,          // a date with a calendar
    ntcEhLibCheckBox = 4,    // a check box over a flag
    ntcLookupPesquisa = 5,   // search-as-you-type over LinkLookupDescFindField
    ntcListaMultipla = 31,   // several values ticked in a list (process parameters)
    ntcLinkAnnotation = 33,  // a text picked from a dictionary lookup (rule formulas)
};

// How a date field is typed and shown. The first kind is the plain full date.
enum class TnTipoData : int { tdDataCompleta = 0, tdMesAno = 1, tdAno = 2 };

enum class TnAlinhamento : int { Padrao = 0, Esquerda, Direita, Centro };

// Every setting of a definition as (type, name, value when not set). The names are the ones code
// and the DicListaProperty lists spell; each gets a getter Name() and a chaining SetName(value).
// A setting that was never set answers its default and is not copied by the dictionary.
#define VORB_PROPRIEDADES_DEFINICAO(X)                         \
    X(QString, DisplayLabel, QString())                        \
    X(QString, Hint, QString())                                \
    X(int, Colunas, 0)                                         \
    X(int, DisplayWidth, 0)                                    \
    X(int, MaxLength, 0)                                       \
    X(QString, DisplayFormat, QString())                       \
    X(QString, EditFormat, QString())                          \
    X(QString, EditMask, QString())                            \
    X(int, DadoEscala, 0)                                      \
    X(int, DadoPrecisao, 0)                                    \
    X(TnAlinhamento, Alignment, TnAlinhamento::Padrao)         \
    X(bool, UpperCase, false)                                  \
    X(TnTipoControle, TipoControle, TnTipoControle::ntcPadrao) \
    X(TnTipoData, TipoData, TnTipoData::tdDataCompleta)        \
    X(QString, CaptionSeparador, QString())                    \
    X(QString, LookupCloud, QString())                         \
    X(QString, CaptionLookupCloud, QString())                  \
    X(QString, PosicaoCloudApos, QString())                    \
    X(QString, GrupoNome, QString())                           \
    X(QString, GrupoLinha, QString())                          \
    X(QString, GrupoColuna, QString())                         \
    X(QStringList, NomesValores, QStringList())                \
    X(bool, CopiarValor, false)                                \
    X(bool, Importar, true)                                    \
    X(bool, AutoIncrementar, false)                            \
    X(QString, NomeSequence, QString())                        \
    X(QString, LinkKeyFields, QString())                       \
    X(QString, LinkLookupKeyFields, QString())                 \
    X(QString, LinkLookupResultField, QString())               \
    X(QString, LinkLookupDataSetNome, QString())               \
    X(QString, LinkLookupCadastro, QString())                  \
    X(bool, LinkDirecionaCadastro, true)                       \
    X(QString, LinkLookupDescFindField, QString())             \
    X(QString, LinkLookupDescShowFields, QString())            \
    X(bool, Required, false)                                   \
    X(bool, Visible, true)                                     \
    X(bool, ReadOnly, false)                                   \
    X(bool, Enabled, true)                                     \
    X(QVariant, MinValue, QVariant())                          \
    X(QVariant, MaxValue, QVariant())                          \
    X(QString, DefaultExpression, QString())                   \
    X(QString, CustomConstraint, QString())                    \
    X(QString, ConstraintErrorMessage, QString())              \
    X(TnTipoStyle, TipoStyle, TnTipoStyle::dsNenhum)           \
    X(TnClientdatasetStyles, Styles, TnClientdatasetStyles())

// The expressions of a definition, kept as texts; the data modules evaluate them. Listing
// "Expressoes" in DicListaProperty protects all of them at once.
#define VORB_PROPRIEDADES_EXPRESSOES(X)      \
    X(QString, ExpressaoEnabled, QString())  \
    X(QString, ExpressaoVisible, QString())  \
    X(QString, ExpressaoRequired, QString()) \
    X(QString, ExpressaoValue, QString())    \
    X(bool, ForcarValor, false)              \
    X(bool, PermiteAlterarValorCloud, false) \
    X(QString, ExpressaoClear, QString())    \
    X(QString, ExpressaoMask, QString())     \
    X(QString, ExpressaoStyle, QString())

#define VORB_DECLARAR_PROPRIEDADE(Tipo, Nome, Padrao)   \
  public:                                               \
    Tipo Nome() const {                                 \
        return m##Nome##_ ? *m##Nome##_ : Tipo(Padrao); \
    }                                                   \
    auto& Set##Nome(const Tipo& valor) {                \
        m##Nome##_ = valor;                             \
        return *this;                                   \
    }                                                   \
                                                        \
  private:                                              \
    std::optional<Tipo> m##Nome##_;

class TnExpressoesField {
    VORB_PROPRIEDADES_EXPRESSOES(VORB_DECLARAR_PROPRIEDADE)

  public:
    bool Vazia() const;  // no expression and no flag set

  private:
    friend class TnDefinicao;
};

// The definition of a field: what the dictionary, the screens, the lookups and the expression
// evaluation read about it. A definition names its dictionary entry (Dicionario); applying the
// dictionary copies the entry's settings into it, except those named in DicListaProperty, the
// settings the module set itself. A module description lists every setting it declares there,
// so the form's own settings win; a module that changes a setting in code adds its name.
class TnDefinicao {
    VORB_PROPRIEDADES_DEFINICAO(VORB_DECLARAR_PROPRIEDADE)

  public:
    // Names of the field and definition events a module binds by handler name. Field events are
    // "OnChange", "OnSetText", "OnGetText" and "OnValidate"; events of the field's screen control
    // are "Definicao.OnEnter", "Definicao.OnExit", "Definicao.OnChange" and
    // "Definicao.DepoisConfigurar". Each is a setting of its own for DicListaProperty.
    static const QStringList& Eventos();
    // Every setting name: those of VORB_PROPRIEDADES_DEFINICAO, of the expressions and the events.
    static const QStringList& Propriedades();

    const QString& Dicionario() const { return dicionario_; }
    TnDefinicao& SetDicionario(const QString& entrada) {
        dicionario_ = entrada;
        return *this;
    }

    TnExpressoesField& Expressoes() { return expressoes_; }
    const TnExpressoesField& Expressoes() const { return expressoes_; }

    // The handler name bound to an event (see Eventos); empty when none. Unknown event names
    // raise EnError.
    QString Evento(const QString& evento) const;
    TnDefinicao& SetEvento(const QString& evento, const QString& handler);

    // Names of the settings the module set itself, compared ignoring case. "Expressoes" stands for
    // every expression setting.
    QStringList& DicListaProperty() { return dicListaProperty_; }
    const QStringList& DicListaProperty() const { return dicListaProperty_; }
    bool PropriedadePropria(const QString& propriedade) const;

    // Whether a setting has been set (a name of Propriedades, ignoring case).
    bool Definida(const QString& propriedade) const;
    QStringList PropriedadesDefinidas() const;

    // Copies every setting that `entrada` has set and this definition does not list in
    // DicListaProperty. The dictionary entry name and the list itself are not copied.
    void AplicarEntrada(const TnDefinicao& entrada);

    // The fields of the module that link this field to its lookup: LinkKeyFields, or the field
    // itself when that is empty. The lookup's matching columns: LinkLookupKeyFields, or the
    // same names as the link when that is empty.
    QStringList ChavesLigacao(const QString& nomeCampo) const;
    QStringList ChavesLookup(const QString& nomeCampo) const;

    // Settings that cannot work together, each described for the one who declared them.
    QStringList Problemas() const;

  private:
    QString dicionario_;
    TnExpressoesField expressoes_;
    QList<QPair<QString, QString>> eventos_;  // (event, handler) of the events that were set
    QStringList dicListaProperty_;
};

// The name the definition's own type has in code written against the suite's field classes.
using TnFieldDefinicao = TnDefinicao;

// Value lists (NomesValores): one "label=value" line per item ("Sim=1", "A Prazo=1"). The line
// is split at its first "="; label and value are trimmed. A line without "=" is an item whose
// label and value are the line itself.
struct ItemNomeValor {
    QString nome;
    QString valor;
};
std::vector<ItemNomeValor> LerNomesValores(const QStringList& nomesValores);
// The labels, in order, for a combo box.
QStringList NomesDaLista(const QStringList& nomesValores);
// The value of a label (ignoring case); empty when no item has it.
QString ValorDoNome(const QStringList& nomesValores, const QString& nome);
// The label of a value (compared as text, trimmed: 9, "9" and " 9" are the same); empty when no
// item has it or the value is null.
QString NomeDoValor(const QStringList& nomesValores, const QVariant& valor);
// The caption of a value for messages: its label, or the value's own text when the list does not
// have it, the value is empty or the list is empty.
QString PegarNomeValor(const QVariant& valor, const QStringList& nomesValores);
