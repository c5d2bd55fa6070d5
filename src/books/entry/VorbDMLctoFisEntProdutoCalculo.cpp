// The values of an entry item filled while it is typed: the total from quantity and unit value,
// each tax block's base, value, exempt and other amounts, and the rates picked from the ICMS rates
// register. These handlers only fill fields; they never refuse input.

#include <QScopeGuard>
#include <algorithm>

#include "books/entry/LctoFisEntProdutoBlocos.h"
#include "books/entry/VorbDMLctoFisEntProduto.h"
#include "framework/core/Rounding.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/RegraBaseCalculo.h"

using namespace Qt::StringLiterals;

using vorb::entry_product_blocks::Bloco;
using vorb::entry_product_blocks::blocoDoCampo;

namespace {
double valor(const TnClientDataSet& cds, const char* campo) {
    return cds.FieldByName(QLatin1String(campo)).AsFloat();
}
void definir(TnClientDataSet& cds, const char* campo, double novo) {
    cds.FieldByName(QLatin1String(campo)).SetAsFloat(novo);
}
}  // namespace

void TVorbDMLctoFisEntProduto::calcularTotal() {
    TnClientDataSet& cds = nClientDataSet();
    const TnField& unitario = cds.FieldByName(u"VALORUNITARIO");
    const TnField& quantidade = cds.FieldByName(u"QUANTIDADE");
    if (unitario.IsNull() || quantidade.IsNull()) return;
    definir(cds, "VALORTOTAL", Nutil::RoundValor(unitario.AsFloat() * quantidade.AsFloat(), 2));
}

void TVorbDMLctoFisEntProduto::nClientDataSetQUANTIDADEChange(TnField& /*field*/) {
    if (editando()) calcularTotal();
}

void TVorbDMLctoFisEntProduto::nClientDataSetVALORUNITARIOChange(TnField& /*field*/) {
    if (editando() && !FControleValorUnit) calcularTotal();
}

void TVorbDMLctoFisEntProduto::nClientDataSetVALORUNITARIODefIntExit(TnField& /*field*/) {
    if (editando()) calcularTotal();
}

void TVorbDMLctoFisEntProduto::nClientDataSetVALORTOTALDefIntEnter(TnField& field) {
    const TnClientDataSet& cds = nClientDataSet();
    if (!IsCalcular(&field) || cds.FieldByName(u"VALORUNITARIO").IsNull() ||
        cds.FieldByName(u"QUANTIDADE").IsNull())
        return;
    calcularTotal();
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisEntProduto::nClientDataSetVALORTOTALDefIntExit(TnField& field) {
    TnClientDataSet& cds = nClientDataSet();
    if (!IsCalcular() || !cds.FieldByName(u"VALORUNITARIO").IsNull()) return;
    const double quantidade = cds.FieldByName(u"QUANTIDADE").AsFloat();
    FControleValorUnit = true;
    const auto liberar = qScopeGuard([this] { FControleValorUnit = false; });
    definir(cds, "VALORUNITARIO", quantidade == 0 ? 0 : Nutil::RoundValor(field.AsFloat() / quantidade, 2));
}

void TVorbDMLctoFisEntProduto::nClientDataSetZerarVazioDefIntExit(TnField& field) {
    if (IsCalcular() && field.IsNull()) field.SetAsFloat(0);
}

void TVorbDMLctoFisEntProduto::nClientDataSetTIPOESTOQUEDefIntEnter(TnField& field) {
    TnClientDataSet& cds = nClientDataSet();
    if (!IsCalcular() || !Industria() || cds.FieldByName(u"CODIGOPRODUTO").IsNull()) return;
    const QVariant grupo = TnDMSQLDataSet::PegarValorCampo(
        u"PRODUTO"_s, u"CODIGOGRUPOPRODUTO"_s,
        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
            u" and "_s +
            Nutil::ValorParaSQL(u"CODIGOPRODUTO"_s, u"="_s, cds.FieldByName(u"CODIGOPRODUTO").Value()));
    if (grupo.isNull() || grupo.toString().isEmpty()) return;
    const QVariant tipo = TnDMSQLDataSet::PegarValorCampo(
        u"GRUPOPRODUTO"_s, u"TIPOGRUPOPRODUTOSINCO"_s,
        Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
            u" and "_s + Nutil::ValorParaSQL(u"CODIGOGRUPOPRODUTO"_s, u"="_s, grupo));
    field.SetAsInteger(tipo.isNull() || tipo.toString().isEmpty() ? 1 : tipo.toInt());
}

double TVorbDMLctoFisEntProduto::CalcularFormulaProduto(const QString& coluna) {
    const TnClientDataSet& cds = nClientDataSet();
    if (cds.FieldByName(u"CODIGOPRODUTO").IsNull()) return 0;
    const QString formula =
        TnDMSQLDataSet::PegarValorCampo(
            u"PRODUTO"_s, coluna,
            Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
                u" and "_s +
                Nutil::ValorParaSQL(u"CODIGOPRODUTO"_s, u"="_s, cds.FieldByName(u"CODIGOPRODUTO").Value()))
            .toString()
            .trimmed();
    if (formula.isEmpty()) return 0;
    // The formula reads the item's ICMS, IPI and ISS amounts.
    TnDMRegraBaseCalculo regra;
    regra.RegistrarFISProd();
    const struct {
        const char* sufixo;
        const Bloco& bloco;
    } impostos[] = {{"ICMS", vorb::entry_product_blocks::blocos[0]},
                    {"IPI", vorb::entry_product_blocks::blocos[1]},
                    {"ISS", vorb::entry_product_blocks::blocos[2]}};
    for (const auto& imposto : impostos) {
        const QString sufixo = QLatin1String(imposto.sufixo);
        regra.SetValor(u"bs"_s + sufixo, valor(cds, imposto.bloco.base));
        regra.SetValor(u"vlr"_s + sufixo, valor(cds, imposto.bloco.valor));
        regra.SetValor(u"ise"_s + sufixo, valor(cds, imposto.bloco.isentas));
        regra.SetValor(u"out"_s + sufixo, valor(cds, imposto.bloco.outras));
    }
    return regra.ExecutarFormulaFISProd(formula);
}

// ---- Tax blocks, as the cursor enters and leaves their fields ----

void TVorbDMLctoFisEntProduto::nClientDataSetBaseDefIntEnter(TnField& field) {
    const Bloco* b = blocoDoCampo(field.FieldName());
    if (!b || !IsCalcular(&field)) return;
    TnClientDataSet& cds = nClientDataSet();
    if (b->ehST())
        field.SetAsFloat(std::max(0.0, CalcularFormulaProduto(u"BASESUBSTTRIBUTARIA"_s)));
    else
        field.SetAsFloat(valor(cds, "VALORTOTAL"));
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisEntProduto::nClientDataSetValorDefIntEnter(TnField& field) {
    const Bloco* b = blocoDoCampo(field.FieldName());
    if (!b || !IsCalcular(&field)) return;
    const TnClientDataSet& cds = nClientDataSet();
    const double base = valor(cds, b->base);
    const double aliquota = valor(cds, b->aliq);
    if (b->ehST()) {
        double v = CalcularFormulaProduto(u"VALORSUBSTTRIBUTARIA"_s);
        if (v == 0 && aliquota != 0) v = Nutil::RoundValor(base * aliquota / 100, 2);
        if (v < 0) return;
        field.SetAsFloat(v);
    } else {
        field.SetAsFloat(Nutil::RoundValor(base * aliquota / 100, 2));
    }
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisEntProduto::nClientDataSetIsentasDefIntEnter(TnField& field) {
    const Bloco* b = blocoDoCampo(field.FieldName());
    if (!b || !IsCalcular(&field)) return;
    const TnClientDataSet& cds = nClientDataSet();
    double resto = valor(cds, "VALORTOTAL") - valor(cds, b->base);
    if (b->ehIPI()) resto -= valor(cds, "VALORIPI");
    field.SetAsFloat(std::max(0.0, Nutil::RoundValor(resto, 2)));
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisEntProduto::nClientDataSetOutrasDefIntEnter(TnField& field) {
    const Bloco* b = blocoDoCampo(field.FieldName());
    if (!b || !IsCalcular(&field)) return;
    const TnClientDataSet& cds = nClientDataSet();
    double resto = valor(cds, "VALORTOTAL") - valor(cds, b->base) - valor(cds, b->isentas);
    if (b->ehIPI()) resto -= valor(cds, "VALORIPI");
    field.SetAsFloat(std::max(0.0, Nutil::RoundValor(resto, 2)));
    SelecionarConteudo(field.FieldName());
}

void TVorbDMLctoFisEntProduto::nClientDataSetBaseDefIntExit(TnField& field) {
    const Bloco* b = blocoDoCampo(field.FieldName());
    if (!b || !IsCalcular()) return;
    TnClientDataSet& cds = nClientDataSet();
    TnField& imposto = cds.FieldByName(QLatin1String(b->valor));
    if (!imposto.IsNull() && !field.IsNull() && field.AsFloat() != 0) {
        imposto.SetAsFloat(CalculaValorImposto(field.AsFloat(), valor(cds, b->aliq), imposto.AsFloat()));
        return;
    }
    if (field.IsNull() || field.AsFloat() != 0) return;
    // No base: neither rate nor tax; the cursor goes on to the exempt amount.
    definir(cds, b->aliq, 0);
    imposto.SetAsFloat(0);
    const bool focar = b->ehST() ? false : b->ehIPI() ? Visual() : true;
    if (focar) EdFocusedField(QLatin1String(b->isentas));
}

void TVorbDMLctoFisEntProduto::nClientDataSetAliqChange(TnField& field) {
    const Bloco* b = blocoDoCampo(field.FieldName());
    if (!b || !IsCalcular()) return;
    TnClientDataSet& cds = nClientDataSet();
    TnField& imposto = cds.FieldByName(QLatin1String(b->valor));
    if (imposto.IsNull()) return;
    imposto.SetAsFloat(CalculaValorImposto(valor(cds, b->base), field.AsFloat(), imposto.AsFloat()));
}

// ---- Rates picked from the ICMS rates register ----

void TVorbDMLctoFisEntProduto::CalcularImposto(const QString& _AFieldBase, const QString& _AFieldAliq,
                                               const QString& _AFieldValor, const QString& _AFieldIsentas,
                                               const QString& _AFieldOutras, double percReducao,
                                               double aliquota, int destinoDiferenca) {
    TnClientDataSet& cds = nClientDataSet();
    if (!editando()) cds.Edit();
    const double total = cds.FieldByName(u"VALORTOTAL").AsFloat();
    TnField& campoBase = cds.FieldByName(_AFieldBase);
    double base = campoBase.AsFloat();
    if (percReducao != 0) {
        base = Nutil::RoundValor(base - base * percReducao / 100, 2);
        campoBase.SetAsFloat(base);
    }
    cds.FieldByName(_AFieldAliq).SetAsFloat(aliquota);
    cds.FieldByName(_AFieldValor).SetAsFloat(Nutil::RoundValor(base * aliquota / 100, 2));
    const double diferenca = Nutil::RoundValor(total - base, 2);
    if (_AFieldIsentas.isEmpty() && _AFieldOutras.isEmpty()) {
        SelecionarProximoControl(_AFieldValor);
        return;
    }
    if (diferenca != 0) {
        if (!_AFieldOutras.isEmpty() && destinoDiferenca == 1) {
            cds.FieldByName(_AFieldOutras).SetAsFloat(diferenca);
            if (!_AFieldIsentas.isEmpty()) cds.FieldByName(_AFieldIsentas).SetAsFloat(0);
        } else if (!_AFieldIsentas.isEmpty()) {
            cds.FieldByName(_AFieldIsentas).SetAsFloat(diferenca);
            if (!_AFieldOutras.isEmpty()) cds.FieldByName(_AFieldOutras).SetAsFloat(0);
        }
    }
    SelecionarProximoControl(_AFieldOutras.isEmpty() ? _AFieldValor : _AFieldOutras);
}

void TVorbDMLctoFisEntProduto::CalcularImpostoST(double percReducao, double aliquota) {
    CalcularImposto(u"BASECALCULOSUBTRIBUT"_s, u"ALIQSUBTRIBUT"_s, u"VALORSUBTRIBUT"_s, {}, {}, percReducao,
                    aliquota, 0);
}
