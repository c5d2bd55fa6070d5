#include "accounting/posting/VorbDMLctoFisCCusto.h"

#include <QLocale>
#include <cmath>

#include "framework/app/Acoes.h"
#include "framework/app/RegistroClasses.h"
#include "framework/core/Rounding.h"
#include "framework/data/AcaoModulo.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/dataset/TnClientDataSet.h"

using namespace Qt::StringLiterals;

VORB_REGISTRAR_CLASSE(TVorbDMLctoFisEntCCusto)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisEntCCusto)
VORB_REGISTRAR_CLASSE(TVorbDMLctoFisSaiCCusto)
VORB_REGISTRAR_ACOES(TVorbDMLctoFisSaiCCusto)

namespace {

void declarar(DescricaoModulo& d, const QString& tabela, const QString& chave, const QString& caption) {
    d.Tabela(tabela)
        .OrderBy(u"ORDER BY T_T.CODIGOEMPRESA, T_T.%1, T_T.CODIGOCENTROCUSTO"_s.arg(chave))
        .Caption(caption)
        .PodeAlterarChave(false)
        .ChavePrimaria(u"CODIGOEMPRESA;%1;CODIGOCENTROCUSTO"_s.arg(chave))
        .VerificaSelecao(u"CodigoEmpresa"_s);
    d.campoEmpresa().Visible(false);
    d.inteiroGrande(chave).Required(true).Visible(false);
    d.inteiroGrande(u"CODIGOCENTROCUSTO"_s)
        .Required(true)
        .DisplayLabel(u"Centro de Custo"_s)
        .Hint(u"Informe o centro de custo"_s);
    d.decimal(u"PERCENTUAL"_s, 18, 2)
        .Required(true)
        .DisplayLabel(u"Percentual"_s)
        .DisplayFormat(u"##0.00"_s)
        .MinValue(-1)
        .MaxValue(99999)
        .Hint(u"Percentual de rateio"_s);
}

const RegistroDescricaoModulo descricaoEnt("TVorbDMLctoFisEntCCusto", [](DescricaoModulo& d) {
    declarar(d, u"LCTOFISENTCCUSTO"_s, u"CHAVELCTOFISENT"_s, u"Entradas - Centros de Custos"_s);
});
const RegistroDescricaoModulo descricaoSai("TVorbDMLctoFisSaiCCusto", [](DescricaoModulo& d) {
    declarar(d, u"LCTOFISSAICCUSTO"_s, u"CHAVELCTOFISSAI"_s, u"Saídas - Centros de Custos"_s);
});

void criarAcao(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos,
               const TnClasseAcao& classe, const QString& categoria, const QString& caption) {
    vorb::actions::criarAcao(lista, onExecute, modulos, classe,
                             {.categoria = categoria, .caption = caption, .ordem = 2});
}

}  // namespace

void TVorbDMLctoFisEntCCusto::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe, u"02 Movimentos\\10 Entradas"_s,
              u"Entradas - Centros de Custos"_s);
}

void TVorbDMLctoFisSaiCCusto::GerarPrincAction(TnActionList& lista, const TnExecutarAcao& onExecute,
                                               const TnPerModulos& modulos, const TnClasseAcao& classe) {
    criarAcao(lista, onExecute, modulos, classe, u"02 Movimentos\\20 Saídas"_s,
              u"Saídas - Centros de Custos"_s);
}

QStringList TVorbDMLctoFisCCusto::CarregarDadosLcto() const {
    return {nomePessoa_, documentoFiscal_, dataLctoFis_.toString(u"dd/MM/yyyy"_s),
            QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valorLcto_, 'f', 2)};
}

double TVorbDMLctoFisCCusto::SomarPercentual() const {
    // A second cursor over the stored rows, so that the row being typed keeps its place.
    double total = 0;
    const auto copia = Nutildb::CloneCDS(nClientDataSet());
    copia->ForEach([&total](TnClientDataSet& linha) { total += linha.FieldByName(u"PERCENTUAL").AsFloat(); });
    return Nutil::RoundValor(total, 7);
}

QString TVorbDMLctoFisCCusto::TextoTotal() const {
    // Per-line apportionments keep seven decimals; those of the whole document two.
    const int casas = ClassName().contains(u"CCustoTabCtb"_s) ? 7 : 2;
    return u"Total Rateado: "_s +
           QLocale(QLocale::Portuguese, QLocale::Brazil).toString(SomarPercentual(), 'f', casas) + u'%';
}

bool TVorbDMLctoFisCCusto::Completo() const {
    return std::abs(SomarPercentual() - 100.0) < 1e-9;
}

void TVorbDMLctoFisCCusto::SugerirPercentual() {
    TnClientDataSet& d = nClientDataSet();
    if (d.State() != dsEdit && d.State() != dsInsert) return;
    const double proposta = Nutil::RoundValor(100.0 - SomarPercentual(), 7);
    if (proposta >= 0) d.FieldByName(u"PERCENTUAL").SetAsFloat(proposta);
}

void TVorbDMLctoFisCCusto::nClientDataSetNewRecord(TnClientDataSet& d) {
    TnDMClientDataSet::nClientDataSetNewRecord(d);
    d.FieldByName(u"CODIGOEMPRESA").SetAsInteger(codigoEmpresa_);
    if (chaveLctoFis_ != 0)
        d.FieldByName(GetChaveLctoFieldName()).SetValue(static_cast<qint64>(chaveLctoFis_));
    if (TnField* tabela = d.FindField(u"CODIGOTABCTBFIS"); tabela && codigoTabCtbFis_ != 0)
        tabela->SetAsInteger(codigoTabCtbFis_);
    if (TnField* seq = d.FindField(u"SEQ"); seq && seqTabCtbFis_ != 0) seq->SetAsInteger(seqTabCtbFis_);
}

void TVorbDMLctoFisCCusto::nClientDataSetAfterPost(TnClientDataSet& d) {
    TnDMClientDataSet::nClientDataSetAfterPost(d);
}
