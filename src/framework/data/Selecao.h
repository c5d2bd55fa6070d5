#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "framework/db/SqlLiteral.h"

class TnVariaveisExternas;

// The user's selection: the values (company, establishment, period, and keys that openers add)
// that restrict the rows of the data modules. Every module names the selection keys it needs
// (VerificaSelecao, "CodigoEmpresa;CodigoEstab;DataLctoFis_MAIORIGUAL;DataLctoFis_MENORIGUAL");
// a key is a parameter of the selection, and restricts the module's column of the same name:
//   KEY              -> COLUMN = value
//   KEY_MAIORIGUAL   -> COLUMN >= value
//   KEY_MENORIGUAL   -> COLUMN <= value
// Names are compared ignoring case everywhere. A module opens only when every key it names has
// a value: a key that is not selected (absent, null or an empty text) is an error, never "all
// rows", so that a book opened without a period does not read every period.

// One key of a VerificaSelecao text, taken apart.
struct ChaveSelecao {
    QString nome;      // as written ("DataLctoFis_MAIORIGUAL")
    QString coluna;    // upper case, without the suffix ("DATALCTOFIS")
    QString operador;  // "=", ">=" or "<="
};
// The keys of a ";" text, trimmed, empty items skipped. A key that cannot be a column name
// raises EnError: selection texts are written in code and never spliced into SQL unchecked.
std::vector<ChaveSelecao> LerVerificaSelecao(const QString& verificaSelecao);

// The keys a module checks: the ones set by hand (SetVerificaSelecaoManual), when not empty, in
// place of the class's own.
QString VerificaSelecaoEfetiva(const QString& daClasse, const QString& manual);

// A parameter of the selection. Its kind says how its value becomes an SQL literal (a key put
// in as floating point, a date as a date).
class TnParamSelecao {
  public:
    TnParamSelecao(const QString& nome, Nutil::SqlLiteralKind tipo);

    const QString& Name() const { return nome_; }
    Nutil::SqlLiteralKind DataType() const { return tipo_; }
    void SetDataType(Nutil::SqlLiteralKind tipo) { tipo_ = tipo; }
    const QVariant& Value() const { return valor_; }
    void SetValue(const QVariant& valor) { valor_ = valor; }
    void Clear() { valor_ = QVariant(); }

    // No value: null, or an empty or blank text.
    bool IsNull() const;
    // Dates as "dd/mm/yyyy", numbers with a decimal comma; empty when null.
    QString AsString() const;
    // 0 when not a number.
    int AsInteger() const;
    double AsFloat() const;
    // A null date when not a date.
    QDate AsDate() const;

  private:
    QString nome_;
    Nutil::SqlLiteralKind tipo_;
    QVariant valor_;
};

class TnParamsSelecao {
  public:
    TnParamsSelecao();
    ~TnParamsSelecao();
    TnParamsSelecao(const TnParamsSelecao&) = delete;
    TnParamsSelecao& operator=(const TnParamsSelecao&) = delete;

    // Null when there is no parameter of that name.
    TnParamSelecao* FindParam(const QString& nome);
    const TnParamSelecao* FindParam(const QString& nome) const;
    // EnError naming the parameter when there is none.
    TnParamSelecao& ParamByName(const QString& nome);
    // A new parameter, without value; an existing one of that name is given back (with the
    // kind asked for), so a name never appears twice.
    TnParamSelecao& CriarParam(const QString& nome, Nutil::SqlLiteralKind tipo = Nutil::SqlLiteralKind::Auto);
    // False when there was none.
    bool DeletarParam(const QString& nome);
    void Clear();

    int Count() const { return static_cast<int>(params_.size()); }
    TnParamSelecao& Items(int indice) { return *params_.at(static_cast<size_t>(indice)); }
    const TnParamSelecao& Items(int indice) const { return *params_.at(static_cast<size_t>(indice)); }

  private:
    std::vector<std::unique_ptr<TnParamSelecao>> params_;
};

class TnSelecao {
  public:
    TnParamsSelecao& GetParams() { return params_; }
    const TnParamsSelecao& GetParams() const { return params_; }

    // The keys of the text that have no value in the selection, as written there.
    QStringList ChavesNaoSelecionadas(const QString& verificaSelecao) const;

    // The condition that restricts a module to the selection, keys in the order given, joined by
    // " and ": "T_T.CODIGOEMPRESA = 1 and T_T.DATALCTOFIS >= '2024-01-01'". Columns are
    // qualified by the alias when one is given. Values are literals (ValorParaSQL) of the
    // parameter's kind. An empty text gives an empty condition; a key without a value raises
    // EnError with MensagemSelecaoIncompleta.
    QString Condicao(const QString& verificaSelecao, const QString& alias = QString()) const;

  private:
    TnParamsSelecao params_;
};

// "Selecione a empresa, o estabelecimento e a data inicial do período antes de continuar."
QString MensagemSelecaoIncompleta(const QStringList& chavesNaoSelecionadas);

class InscricaoSelecao;
struct AssinantesSelecao;

// The selection of the connection (the selection data module): its parameters, the active
// company, establishment and period kept in step with the external variables that the rest of
// the system reads, and the open modules that re-read when the keys they depend on change.
class TnDMSelecao {
  public:
    // The variables written with the active company, establishment and period.
    explicit TnDMSelecao(TnVariaveisExternas& variaveis);
    ~TnDMSelecao();
    TnDMSelecao(const TnDMSelecao&) = delete;
    TnDMSelecao& operator=(const TnDMSelecao&) = delete;

    TnSelecao& Selecao() { return selecao_; }
    const TnSelecao& Selecao() const { return selecao_; }
    TnParamsSelecao& GetParams() { return selecao_.GetParams(); }
    TnVariaveisExternas& Variaveis() { return variaveis_; }

    // Adds (or replaces the value of) a parameter; openers add the key of the record they open
    // and remove it afterwards (see SelecaoTemporaria).
    TnParamSelecao& CriarParam(const QString& nome, const QVariant& valor,
                               Nutil::SqlLiteralKind tipo = Nutil::SqlLiteralKind::Auto);
    bool DeletarParam(const QString& nome);

    // The active company and establishment: the parameters "CodigoEmpresa" / "CodigoEstab" and
    // the variables "gCodigoEmpresa", "gCodigoEmpresaAtiva" / "gCodigoEstab",
    // "gCodigoEstabAtiva".
    void DefinirEmpresa(int codigo);
    void DefinirEstab(int codigo);
    // The movement period, kept once: the parameters "DATALCTOFIS_MAIORIGUAL" and
    // "DATALCTOFIS_MENORIGUAL" (dates). Read from them, each time: Ntipos::gDataInicialAtivo
    // (for the program's selection) and the variables "gDATALCTOFIS_MAIORIGUAL",
    // "pDATALCTOFIS_MAIORIGUAL", "pDATALCTOFIS_MAIORIGUAL_Pad", "gDATALCTOFIS_MAIORIGUALAtiva"
    // and the four "..._MENORIGUAL..." ones (dates as "dd/mm/yyyy"), and the process defaults
    // "pDataInicial", "pCompetInicial", "pCompetenciaInicial", "pPeriodoInicial",
    // "pCompetenciaIni" and "pDataFinal", "pCompetFinal", "pCompetenciaFinal", "pPeriodoFinal",
    // "pCompetenciaFim". A value defined under one of those names is dropped here.
    void DefinirPeriodo(const QDate& inicio, const QDate& fim);
    // The first day of the period; null when none is selected.
    QDate DataInicialPeriodo() const;
    // Nothing selected: every parameter removed, the variables above emptied, no start date.
    void DesfazerSelecao();

    // Whether every key of the text has a value. When some have not and a screen has set a
    // SolicitanteSelecao, it is asked to let the user select them, and the keys are checked
    // again. Without one (jobs, tests, imports) nothing is asked.
    bool ChecarSelecao(const QString& verificaSelecao);
    using SolicitanteSelecao = std::function<bool(TnDMSelecao& selecao, const QStringList& faltando)>;
    void SetSolicitanteSelecao(SolicitanteSelecao solicitante) { solicitante_ = std::move(solicitante); }

    // Open modules that read the selection subscribe with the keys they depend on (read again at
    // each notification, since a manual selection can change them) and what to do when they
    // change. The subscription lasts as long as the handle.
    InscricaoSelecao Inscrever(std::function<QString()> chaves, std::function<void(bool todos)> reconfigurar);
    // Asks every subscriber that depends on one of the keys (";" text, ignoring case) to re-read
    // its rows, in subscription order; with `todos` every subscriber, whatever its keys. A
    // subscriber may subscribe or leave while this runs. When one fails the others still run,
    // and the first failure is raised at the end.
    void ReconfigurarDM(const QString& chaves, bool todos = false);

  private:
    void definirVariavel(const QString& nome, const QString& valor);

    TnVariaveisExternas& variaveis_;
    TnSelecao selecao_;
    SolicitanteSelecao solicitante_;
    std::shared_ptr<AssinantesSelecao> assinantes_;
};

// Handle of a subscription; ends it when destroyed (also after the selection is gone).
class InscricaoSelecao {
  public:
    InscricaoSelecao() = default;
    ~InscricaoSelecao();
    InscricaoSelecao(InscricaoSelecao&& outra) noexcept;
    InscricaoSelecao& operator=(InscricaoSelecao&& outra) noexcept;
    InscricaoSelecao(const InscricaoSelecao&) = delete;
    InscricaoSelecao& operator=(const InscricaoSelecao&) = delete;

    void Cancelar();
    bool Ativa() const;

  private:
    friend class TnDMSelecao;
    InscricaoSelecao(std::weak_ptr<AssinantesSelecao> assinantes, int id);

    std::weak_ptr<AssinantesSelecao> assinantes_;
    int id_ = 0;
};

// The selection of the program's connection, with the program's external variables.
TnDMSelecao& nDMSelecao();

// Changes to the selection that last only while a record of another module is opened: keys added
// with Param are removed, and parameters and variables that were replaced get their values back,
// when this object is destroyed, also when the opening failed.
//   SelecaoTemporaria temporaria;
//   temporaria.Param("CHAVELCTOFISENT", chave, Nutil::SqlLiteralKind::Float);
//   temporaria.Param("CODIGOESTAB", estab);
//   temporaria.Variavel("gCodigoEstab", QString::number(estab));
//   ... open the module with SetVerificaSelecaoManual("CODIGOEMPRESA;CODIGOESTAB;CHAVELCTOFISENT")
class SelecaoTemporaria {
  public:
    explicit SelecaoTemporaria(TnDMSelecao& selecao = nDMSelecao());
    ~SelecaoTemporaria();
    SelecaoTemporaria(const SelecaoTemporaria&) = delete;
    SelecaoTemporaria& operator=(const SelecaoTemporaria&) = delete;

    TnParamSelecao& Param(const QString& nome, const QVariant& valor,
                          Nutil::SqlLiteralKind tipo = Nutil::SqlLiteralKind::Auto);
    void Variavel(const QString& nome, const QString& valor);

  private:
    struct Anterior;
    TnDMSelecao& selecao_;
    std::vector<Anterior> anteriores_;
};
