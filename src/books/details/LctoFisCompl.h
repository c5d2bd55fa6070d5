#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "framework/fiscal/CalculoComplementar.h"
#include "framework/fiscal/LctoFisCabecalho.h"

// The complementary lines of a fiscal document, the same for entry and exit documents (tables
// LCTOFISENTCOMPL / LCTOFISSAICOMPL): for each fiscal operation of the assessment catalogue that
// the document's CFOPs allow as a complement (CFOPCOMPL), a complementary base, rate and value.
// The document opens them after it is stored when one of its CFOPs assesses complements; the
// screen proposes the operations still free and ends once none is left.
//
// While a line is typed the base is suggested from the CFOP's formula or from what the document's
// value leaves, the value from the formula or the base and rate (truncated for operations 533 to
// 536), the other values from their formula. A book adds its own columns and checks through the
// hooks below.
// What a document's screen asks of the complementary lines of either book.
class TnComplementares {
  public:
    virtual ~TnComplementares() = default;
    // The last line stored took the last operation of the document: its screen ends.
    virtual bool FimOperacoes() const = 0;
    // The product lookup offers only the products of the document's items.
    virtual QString MontarFiltroLookup(const QString& campo, const QString& filtro) = 0;

    // A row of the ICMS rates register for the rate's button: its base reduction and rate; false
    // when none was chosen. Set by the screen that shows the lines; without one the button does
    // nothing.
    using TnEscolherAliquota = std::function<bool(double& percReducao, double& aliquota)>;
    void SetEscolherAliquota(TnEscolherAliquota escolher) { FEscolherAliquota = std::move(escolher); }

  protected:
    TnEscolherAliquota FEscolherAliquota;
};

template <class Base>
class TnLctoFisCompl : public Base, public TnComplementares {
  public:
    void DataModuleCreate() override;
    void LimparChaveConfig() override;
    void ConfigurarCampo(const TnSender& sender) override;
    void ConfigurarAutoValor(const TnSender& sender) override;
    void ValidarDado() override;
    QString GetFieldNameCalculoClose() const override { return QStringLiteral("BASECALCULOCOMPL"); }
    void nClientDataSetBeforeInsert(TnClientDataSet& dataSet) override;
    void nClientDataSetAfterPost(TnClientDataSet& dataSet) override;

    // ---- The operations a line of the document may use ----
    // Loads the document's header and the operation codes its CFOPs allow as complements that no
    // line of the document uses yet (kept until another document or LimparChaveConfig).
    void CarregarNF(qint64 _AChaveLctoFis) override;
    const QList<qint64>& CodigosOperacaoDisponiveis() const { return FCodigosDisponiveis; }
    void RetirarCodigoOperacaoFis(qint64 codigo);
    // The screen ends when no operation is left: true when it closed (insert-again goes off).
    bool VerificarFimOperacoes();
    bool FimOperacoes() const override { return FFimOperacoes; }

    // ---- Calculations ----
    // The formula of the line's rule in `coluna` (REGRABASECOMPL ...); empty when none.
    QString PegarRegra(const QString& coluna);
    // The rule variables of the line: the item's values for a line with a product, else the
    // sums of the document's tax lines of the CFOP and rate. Then the formula's value.
    double ExecutarRegra(const QString& formula);
    // The total complementary base of the row's document, as typed.
    double GetTotalBase();
    // A row of the ICMS rates register chosen for the line: the base loses the reduction, the
    // rate and the value follow.
    virtual void CalcularImposto(double percReducao, double aliquota);
    // Base or rate changed: the value follows (round(base x rate / 100, 2)).
    virtual void CalcularValorImpostoComplementar();
    // The value of the line's rule, else base x rate (truncated for operations 533 to 536).
    void CalcularValorImpostoComplementarPorRegra();

    QString MontarFiltroLookup(const QString& campo, const QString& filtro) override;

  protected:
    // The value proposed on entering an empty value: by rule or base and rate.
    virtual void SugerirValorCompl() { CalcularValorImpostoComplementarPorRegra(); }
    // A book's own checks: before the values are checked, after the operation was accepted for
    // the document's CFOPs (not while importing), and last.
    virtual void ValidarAntesValores() {}
    virtual void ValidarOperacaoLivro() {}
    virtual void ValidarDepois() {}

    bool editando() const;
    vorb::complementary_tax::ChaveRegra chaveRegra() const;
    qint64 operacao() const;
    bool temProduto() const;
    qint64 chaveLinha() const;
    void sugerirBase();
    QString siglaEstadoEstab();
    void validarOperacaoEstado(qint64 codigo);
    // "ENT" or "SAI".
    QString livro() const { return this->GetTableNameLctoFis().mid(7); }

  private:
    void nClientDataSetBASECALCULOCOMPLDefIntEnter(TnField& field);
    void nClientDataSetZerarVazioDefIntExit(TnField& field);
    void nClientDataSetALIQCOMPLDefIntEnter(TnField& field);
    void nClientDataSetALIQCOMPLDefIntButtonClick(TnField& field);
    void nClientDataSetBaseAliqChange(TnField& field);
    void nClientDataSetVALORCOMPLDefIntEnter(TnField& field);
    void nClientDataSetVALOROUTROSDefIntEnter(TnField& field);

    QList<qint64> FCodigosDisponiveis;
    QString FChaveDisponiveis;
    double FTotalBase = 0;
    qint64 FChaveLcto = 0;
    bool FFimOperacoes = false;
};

class CampoDescrito;
class DescricaoModulo;

namespace vorb::complementary_lines {
// The values of those fields in each stored row of the dataset.
QList<QVariantList> Linhas(const TnClientDataSet& cds, const QStringList& campos);

// The columns both books' lines declare alike, bound to the base's events (none on a lookup
// twin, `consulta`): the product, the complementary base, rate and value, the other values, the
// description shown for SC establishments and the observation of SPED record 0460.
CampoDescrito& DeclararProduto(DescricaoModulo& d, bool consulta);
// The OnSetText DeclararProduto binds: a product typed by its code, or by its reference where the
// document's company types products that way.
void DigitarProduto(TVorbDMLctoFisCabecalho& modulo, TnField& field, const QString& texto);
CampoDescrito& DeclararBase(DescricaoModulo& d, bool consulta);
CampoDescrito& DeclararAliquota(DescricaoModulo& d, bool consulta);
CampoDescrito& DeclararValor(DescricaoModulo& d, bool consulta);
CampoDescrito& DeclararValorOutros(DescricaoModulo& d, bool consulta);
CampoDescrito& DeclararDescricao(DescricaoModulo& d);
// CODIGOOBS (answered) and COMPLOBS.
CampoDescrito& DeclararObservacao(DescricaoModulo& d);
}  // namespace vorb::complementary_lines
