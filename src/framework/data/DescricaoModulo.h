#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

#include "framework/dataset/Definicao.h"

namespace Nutildicionario {
class TnDicionario;
}

// What a table data module is made of, declared in code in place of a form resource: the SQL of
// its one table, its fields in order with their definitions, its screen settings, menus, lookup
// twin, selection keys and details. The data modules read it when they are created; nothing
// here runs a query.
//
// Written by hand for each module class, in the unit of the class:
//   namespace {
//   const RegistroDescricaoModulo registro("TVorbDMLctoFisEnt", [](DescricaoModulo& d) {
//       d.Tabela("LCTOFISENT").OrderBy("ORDER BY T_T.CODIGOEMPRESA,T_T.CHAVELCTOFISENT")
//           .Caption("Entradas").CadCons("VorbDCLctoFisEnt").PodeAlterarChave(false)
//           .VerificaSelecao("CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL");
//       d.inteiroPequeno("CODIGOEMPRESA").Required(true).Dicionario("CODIGOEMPRESA")
//           .LinkKeyFields("CODIGOEMPRESA").MaxLength(4);
//       d.inteiro("CODIGOPESSOA").Required(true).DisplayLabel("Fornecedor").Dicionario("CODIGOPESSOA")
//           .TipoControle(TnTipoControle::ntcLink).OnChange("nClientDataSetCODIGOPESSOAChange");
//   });
//   }
// A class that extends another module's form calls that module's declaring function first and
// then changes it (campo("X") gives an existing field back).
//
// Every definition setting declared for a field is recorded in its DicListaProperty, so the
// form's own settings win over the dictionary entry's; what the form leaves unset comes from the
// entry. Mistakes are collected and reported by validar, never raised while declaring.

// Field types as the client dataset knows them.
enum class TipoCampoModulo {
    SmallInt,
    Integer,
    LargeInt,
    Float,
    Currency,
    FMTBcd,
    String,
    FixedChar,
    Memo,
    Date,
    Time,
    TimeStamp,
    Boolean
};

enum class TnTipoForm {
    ntfCadGrid,           // register edited in a grid
    ntfCadPage,           // register edited on a page of controls
    ntfCadCxGrid,         // register in the rich grid
    ntfCadPersonalizado,  // the module supplies its own form
    ntfConGrid,           // read-only consultation grid (lookup twins)
    ntfConPersonalizado   // consultation with its own form
};

// A detail module linked to this one by key fields (AddInfoDetalhe).
struct DetalheDescrito {
    QString Classe;
    QString CamposMestre;   // "CODIGOEMPRESA;CHAVELCTOFISENT"
    QString CamposDetalhe;  // same number of names
};

// The form resource's additional settings. Its menu entries are not kept: the menus and actions
// of a class are the ones its GerarPrincAction builds.
struct DefAdicDescrito {
    QString Ordem;
    QString Atributos;
    QString VerificaSelecao;
};

class CampoDescrito {
  public:
    CampoDescrito(const QString& nome, TipoCampoModulo tipo, int tamanho, int precisao, int escala);

    const QString& nome() const { return nome_; }
    TipoCampoModulo tipo() const { return tipo_; }
    int tamanho() const { return tamanho_; }    // characters of String and FixedChar
    int precisao() const { return precisao_; }  // digits of FMTBcd
    int escala() const { return escala_; }      // decimals of FMTBcd
    bool calculado() const { return calculado_; }
    // Stored fields are selected from the table and written back; calculated ones are not.
    bool armazenado() const { return !calculado_; }
    const TnDefinicao& definicao() const { return definicao_; }

    // A field computed per row (OnCalcFields), not read from the table.
    CampoDescrito& Calculado();
    CampoDescrito& Dicionario(const QString& entrada);

#define VORB_CAMPO_DEFINICAO(Tipo, Nome, Padrao) CampoDescrito& Nome(const Tipo& valor);
    VORB_PROPRIEDADES_DEFINICAO(VORB_CAMPO_DEFINICAO)
    VORB_PROPRIEDADES_EXPRESSOES(VORB_CAMPO_DEFINICAO)
#undef VORB_CAMPO_DEFINICAO

    // Handlers bound by name (see TnDefinicao::Eventos).
    CampoDescrito& OnChange(const QString& handler) {
        return Evento(QStringLiteral("OnChange"), handler);
    }
    CampoDescrito& OnSetText(const QString& handler) {
        return Evento(QStringLiteral("OnSetText"), handler);
    }
    CampoDescrito& OnGetText(const QString& handler) {
        return Evento(QStringLiteral("OnGetText"), handler);
    }
    CampoDescrito& OnValidate(const QString& handler) {
        return Evento(QStringLiteral("OnValidate"), handler);
    }
    CampoDescrito& DefOnEnter(const QString& handler) {
        return Evento(QStringLiteral("Definicao.OnEnter"), handler);
    }
    CampoDescrito& DefOnExit(const QString& handler) {
        return Evento(QStringLiteral("Definicao.OnExit"), handler);
    }
    CampoDescrito& DefOnChange(const QString& handler) {
        return Evento(QStringLiteral("Definicao.OnChange"), handler);
    }
    // The field's control gets a button that runs the handler (EdButtonField hides it again).
    CampoDescrito& DefOnButtonClick(const QString& handler) {
        return Evento(QStringLiteral("Definicao.OnButtonClick"), handler);
    }
    CampoDescrito& DefDepoisConfigurar(const QString& handler) {
        return Evento(QStringLiteral("Definicao.DepoisConfigurar"), handler);
    }
    CampoDescrito& Evento(const QString& evento, const QString& handler);

    // Settings kept apart from the dictionary without a value of their own ("the entry's lookup
    // register is overridden locally and left empty").
    CampoDescrito& DicListaProperty(const QStringList& propriedades);

  private:
    friend class DescricaoModulo;
    CampoDescrito& propria(const QString& propriedade);

    QString nome_;
    TipoCampoModulo tipo_;
    int tamanho_ = 0;
    int precisao_ = 0;
    int escala_ = 0;
    bool calculado_ = false;
    TnDefinicao definicao_;
    QStringList problemas_;
};

class DescricaoModulo {
  public:
    explicit DescricaoModulo(const QString& classe);

    const QString& Classe() const { return classe_; }

    // Fields, in dataset order. A name declared twice keeps its first declaration (validar
    // reports it).
    CampoDescrito& inteiroPequeno(const QString& nome);
    CampoDescrito& inteiro(const QString& nome);
    CampoDescrito& inteiroGrande(const QString& nome);
    CampoDescrito& flutuante(const QString& nome);
    CampoDescrito& moeda(const QString& nome);
    CampoDescrito& decimal(const QString& nome, int precisao, int escala);  // FMTBcd
    CampoDescrito& texto(const QString& nome, int tamanho);
    CampoDescrito& caractere(const QString& nome, int tamanho);  // fixed char
    CampoDescrito& memo(const QString& nome);
    CampoDescrito& data(const QString& nome);
    CampoDescrito& hora(const QString& nome);
    CampoDescrito& dataHora(const QString& nome);  // SQLTimeStamp
    CampoDescrito& booleano(const QString& nome);
    // The company and establishment key fields (CODIGOEMPRESA, CODIGOESTAB): small integers,
    // required, described by their dictionary entries. Chain what a module adds (a link, a
    // caption, hidden).
    CampoDescrito& campoEmpresa();
    CampoDescrito& campoEstab();
    // A field declared before, to change it (ignoring case).
    CampoDescrito& campo(const QString& nome);
    // A field declared as `origem` of another description is (type, size, every setting and
    // event), under the name `nome` (the same name when empty); the twin books share fields so.
    CampoDescrito& copiar(const CampoDescrito& origem, const QString& nome = {});

    const std::deque<CampoDescrito>& campos() const { return campos_; }
    const CampoDescrito* procurarCampo(const QString& nome) const;  // ignoring case

    // The table read and written, and the alias its columns are qualified with ("T_T").
    const QString& Tabela() const { return tabela_; }
    DescricaoModulo& Tabela(const QString& tabela);
    const QString& Alias() const { return alias_; }
    DescricaoModulo& Alias(const QString& alias);
    // "ORDER BY T_T.CODIGOEMPRESA,T_T.CHAVELCTOFISENT"
    const QString& OrderBy() const { return orderBy_; }
    DescricaoModulo& OrderBy(const QString& texto);
    // A text of its own in place of the generated select.
    const QString& SQL() const { return sql_; }
    DescricaoModulo& SQL(const QString& texto);

    const QString& Caption() const { return caption_; }
    DescricaoModulo& Caption(const QString& caption);
    const QString& OrdemCaption() const { return ordemCaption_; }
    DescricaoModulo& OrdemCaption(const QString& caption);
    TnTipoForm TipoForm() const { return tipoForm_; }
    DescricaoModulo& TipoForm(TnTipoForm tipo);
    // The read-only twin's data-set name ("VorbDCLctoFisEnt").
    const QString& CadCons() const { return cadCons_; }
    DescricaoModulo& CadCons(const QString& nome);
    const QStringList& Relatorios() const { return relatorios_; }
    DescricaoModulo& Relatorios(const QStringList& modelos);
    bool PodeAlterarChave() const { return podeAlterarChave_; }  // true unless declared
    DescricaoModulo& PodeAlterarChave(bool pode);
    bool PodeCriarIndexs() const { return podeCriarIndexs_; }
    DescricaoModulo& PodeCriarIndexs(bool pode);
    bool CarregarDetalhesDinamicamente() const { return carregarDetalhesDinamicamente_; }
    DescricaoModulo& CarregarDetalhesDinamicamente(bool carregar);
    // The settings of the module's grid (GridSettings of its client dataset).
    const TnGridSettings& GridSettings() const { return gridSettings_; }
    DescricaoModulo& GridSettings(const TnGridSettings& settings);
    // Key columns joined by ";".
    const QString& ChavePrimaria() const { return chavePrimaria_; }
    DescricaoModulo& ChavePrimaria(const QString& campos);

    const DefAdicDescrito& DefAdic() const { return defAdic_; }
    DescricaoModulo& Ordem(const QString& ordem);
    DescricaoModulo& Atributos(const QString& atributos);
    DescricaoModulo& VerificaSelecao(const QString& chaves);

    const std::vector<DetalheDescrito>& Detalhes() const { return detalhes_; }
    DescricaoModulo& Detalhe(const QString& classe, const QString& camposMestre,
                             const QString& camposDetalhe);

    // The select of the module's rows: the stored fields of Tabela qualified by Alias, the
    // condition (when not empty) and OrderBy; SQL as it is when the module has its own text (a
    // condition is then refused with EnError, since it cannot be placed safely). EnError when
    // the module has neither.
    QString SqlSelect(const QString& condicao = QString()) const;

    // Everything that would make the module misbehave: fields declared twice or unknown, bad
    // sizes, selection, key and detail fields that are not fields of the module, dictionary
    // entries that do not exist, links to fields that do not exist, unknown names in
    // DicListaProperty, definitions whose settings cannot work together (as the dictionary
    // completes them). Empty when all is well.
    QStringList validar(const Nutildicionario::TnDicionario& dicionario) const;

  private:
    CampoDescrito& adicionar(const QString& nome, TipoCampoModulo tipo, int tamanho = 0, int precisao = 0,
                             int escala = 0);

    QString classe_;
    std::deque<CampoDescrito> campos_;
    std::deque<CampoDescrito> descartados_;  // repeated or unknown names: kept so their chains work
    QString tabela_;
    QString alias_ = QStringLiteral("T_T");
    QString orderBy_;
    QString sql_;
    QString caption_;
    QString ordemCaption_;
    TnTipoForm tipoForm_ = TnTipoForm::ntfCadGrid;
    QString cadCons_;
    QStringList relatorios_;
    bool podeAlterarChave_ = true;
    bool podeCriarIndexs_ = false;
    bool carregarDetalhesDinamicamente_ = false;
    TnGridSettings gridSettings_;
    QString chavePrimaria_;
    DefAdicDescrito defAdic_;
    std::vector<DetalheDescrito> detalhes_;
    QStringList problemas_;
};

// The descriptions of the program's module classes, filled by the RegistroDescricaoModulo objects
// of their units.
class EsquemaBanco;

class CatalogoDescricoes {
  public:
    CatalogoDescricoes();
    ~CatalogoDescricoes();
    CatalogoDescricoes(const CatalogoDescricoes&) = delete;
    CatalogoDescricoes& operator=(const CatalogoDescricoes&) = delete;

    // A class is described once; describing it again is reported by validar and the first
    // description stays.
    DescricaoModulo& descrever(const QString& classe);
    // By class name or data-set name (the class name without its leading "T"), ignoring case;
    // null when not described.
    const DescricaoModulo* procurar(const QString& nome) const;
    QStringList classes() const;  // in registration order
    QStringList validar(const Nutildicionario::TnDicionario& dicionario) const;
    // Warnings for modules whose default order (OrderBy over plain columns of their table) is
    // not the start of the table's primary key or of one of its indexes: the engine would sort
    // every row of the table each time the register opens.
    QStringList ordensSemIndice(const EsquemaBanco& esquema) const;

  private:
    std::vector<std::unique_ptr<DescricaoModulo>> descricoes_;
    std::vector<std::unique_ptr<DescricaoModulo>> repetidas_;
    QStringList problemas_;
};

CatalogoDescricoes& DescricoesRegistradas();

class RegistroDescricaoModulo {
  public:
    RegistroDescricaoModulo(const char* classe, void (*declarar)(DescricaoModulo& descricao));
};
