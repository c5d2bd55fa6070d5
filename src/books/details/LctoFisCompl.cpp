#include "books/details/LctoFisCompl.h"

#include "books/details/LctoFisDetalhe.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/core/Rounding.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/dataset/TnClientDataSet.h"
#include "framework/db/SqlCursor.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleICMSPA.h"
#include "framework/fiscal/ControleICMSSC.h"
#include "framework/registers/HaskDMProduto.h"

using namespace Qt::StringLiterals;
namespace C = vorb::complementary_tax;
using vorb::complementary_lines::Linhas;

namespace {

double numero(const QVariant& valor) {
    return Nutil::VarToFloatDef(valor, 0);
}

}  // namespace

QList<QVariantList> vorb::complementary_lines::Linhas(const TnClientDataSet& cds, const QStringList& campos) {
    QList<QVariantList> resultado;
    if (!cds.Active()) return resultado;
    const auto copia = Nutildb::CloneCDS(cds);
    for (copia->First(); !copia->Eof(); copia->Next()) {
        QVariantList linha;
        for (const QString& campo : campos) linha.append(copia->FieldByName(campo).Value());
        resultado.append(linha);
    }
    return resultado;
}

namespace vorb::complementary_lines {

namespace {

QString evento(bool consulta, const char* nome) {
    return consulta ? QString() : u"nClientDataSet"_s + QLatin1String(nome);
}

CampoDescrito& dinheiro(DescricaoModulo& d, const QString& campo, const QString& rotulo) {
    return d.decimal(campo, 18, 2).DisplayLabel(rotulo).DisplayFormat(u"#,##0.00"_s);
}

}  // namespace

CampoDescrito& DeclararProduto(DescricaoModulo& d, bool consulta) {
    return d.inteiroGrande(u"CODIGOPRODUTO"_s)
        .Dicionario(u"CODIGOPRODUTO"_s)
        .LinkKeyFields(u"CODIGOEMPRESA;CODIGOPRODUTO"_s)
        .OnSetText(evento(consulta, "CODIGOPRODUTOSetText"));
}

void DigitarProduto(TVorbDMLctoFisCabecalho& modulo, TnField& field, const QString& texto) {
    Trusksfuncoes_u::CODIGOPRODUTOSetText(field, texto, modulo.CodigoEmpresaDocumento(),
                                          modulo.GetConfigEmpresa().usaReferencia);
}

CampoDescrito& DeclararBase(DescricaoModulo& d, bool consulta) {
    return dinheiro(d, u"BASECALCULOCOMPL"_s, u"Base Cálculo"_s)
        .Required(true)
        .MaxLength(16)
        .Hint(u"Informe a base de cálculo complementar"_s)
        .DefOnEnter(evento(consulta, "BASECALCULOCOMPLDefIntEnter"))
        .DefOnExit(evento(consulta, "ZerarVazioDefIntExit"))
        .OnChange(evento(consulta, "BaseAliqChange"));
}

CampoDescrito& DeclararAliquota(DescricaoModulo& d, bool consulta) {
    return dinheiro(d, u"ALIQCOMPL"_s, u"Alíquota"_s)
        .Required(true)
        .MaxLength(6)
        .Hint(u"Informe a alíquota complementar"_s)
        .DefOnEnter(evento(consulta, "ALIQCOMPLDefIntEnter"))
        .DefOnExit(evento(consulta, "ZerarVazioDefIntExit"))
        .OnChange(evento(consulta, "BaseAliqChange"))
        .DefOnButtonClick(evento(consulta, "ALIQCOMPLDefIntButtonClick"));
}

CampoDescrito& DeclararValor(DescricaoModulo& d, bool consulta) {
    return dinheiro(d, u"VALORCOMPL"_s, u"Valor"_s)
        .Required(true)
        .Hint(u"Informe o valor para imposto complementar"_s)
        .ForcarValor(true)
        .DefOnEnter(evento(consulta, "VALORCOMPLDefIntEnter"));
}

CampoDescrito& DeclararValorOutros(DescricaoModulo& d, bool consulta) {
    return dinheiro(d, u"VALOROUTROS"_s, u"Outros Valores"_s)
        .DefOnEnter(evento(consulta, "VALOROUTROSDefIntEnter"));
}

CampoDescrito& DeclararDescricao(DescricaoModulo& d) {
    return d.texto(u"DESCRICAOCOMPL"_s, 300)
        .DisplayLabel(u"Descrição Complementar"_s)
        .ExpressaoVisible(
            u"IGUAL ( EXTERNO(\"PEGARESTADOESTABSELECAO\" , [CODIGOEMPRESA, CODIGOESTAB]) , \"SC\" )"_s);
}

CampoDescrito& DeclararObservacao(DescricaoModulo& d) {
    d.texto(u"CODIGOOBS"_s, 6)
        .DisplayLabel(u"Observação 0460"_s)
        .CaptionSeparador(u"Obs. Lançamento Fiscal"_s)
        .Hint(u"Informe o código de observação para o lançamento fiscal"_s);
    d.texto(u"COMPLOBS"_s, 300)
        .DisplayLabel(u"Complemento"_s)
        .Hint(u"Informe um complemento para a observação"_s);
    return d.campo(u"CODIGOOBS"_s);
}

}  // namespace vorb::complementary_lines

template <class Base>
void TnLctoFisCompl<Base>::DataModuleCreate() {
    Base::DataModuleCreate();
    using M = TnLctoFisCompl<Base>;
    this->RegistrarHandler(u"nClientDataSetCODIGOPRODUTOSetText"_s,
                           [this](TnField& field, const QString& texto) {
                               vorb::complementary_lines::DigitarProduto(*this, field, texto);
                           });
    this->RegistrarHandler(u"nClientDataSetBASECALCULOCOMPLDefIntEnter"_s,
                           &M::nClientDataSetBASECALCULOCOMPLDefIntEnter);
    this->RegistrarHandler(u"nClientDataSetZerarVazioDefIntExit"_s, &M::nClientDataSetZerarVazioDefIntExit);
    this->RegistrarHandler(u"nClientDataSetALIQCOMPLDefIntEnter"_s, &M::nClientDataSetALIQCOMPLDefIntEnter);
    this->RegistrarHandler(u"nClientDataSetALIQCOMPLDefIntButtonClick"_s,
                           &M::nClientDataSetALIQCOMPLDefIntButtonClick);
    this->RegistrarHandler(u"nClientDataSetBaseAliqChange"_s, &M::nClientDataSetBaseAliqChange);
    this->RegistrarHandler(u"nClientDataSetVALORCOMPLDefIntEnter"_s, &M::nClientDataSetVALORCOMPLDefIntEnter);
    this->RegistrarHandler(u"nClientDataSetVALOROUTROSDefIntEnter"_s,
                           &M::nClientDataSetVALOROUTROSDefIntEnter);
    FChaveDisponiveis.clear();
    FTotalBase = 0;
    FChaveLcto = 0;
}

template <class Base>
void TnLctoFisCompl<Base>::LimparChaveConfig() {
    Base::LimparChaveConfig();
    FChaveDisponiveis.clear();
}

template <class Base>
bool TnLctoFisCompl<Base>::editando() const {
    const TDataSetState estado = this->nClientDataSet().State();
    return estado == dsEdit || estado == dsInsert;
}

template <class Base>
qint64 TnLctoFisCompl<Base>::operacao() const {
    return this->nClientDataSet().FieldByName(u"CODIGOOPERACAOFIS").AsLargeInt();
}

template <class Base>
bool TnLctoFisCompl<Base>::temProduto() const {
    const TnField& produto = this->nClientDataSet().FieldByName(u"CODIGOPRODUTO");
    return !produto.IsNull() && produto.AsLargeInt() != 0;
}

template <class Base>
qint64 TnLctoFisCompl<Base>::chaveLinha() const {
    return this->nClientDataSet().FieldByName(this->GetFieldNameChaveLctoFis()).AsLargeInt();
}

template <class Base>
C::ChaveRegra TnLctoFisCompl<Base>::chaveRegra() const {
    const TnClientDataSet& cds = this->nClientDataSet();
    const TnField& estab = cds.FieldByName(u"CODIGOESTAB");
    return {cds.FieldByName(u"CODIGOEMPRESA").AsInteger(),
            estab.IsNull() ? this->CodigoEstabDocumento() : estab.AsInteger(),
            cds.FieldByName(u"CODIGOCFOP").AsInteger(), operacao(), cds.FieldByName(u"ALIQIMPOSTO").Value()};
}

// ---- Operations of the document ----

template <class Base>
void TnLctoFisCompl<Base>::CarregarNF(qint64 _AChaveLctoFis) {
    // The CFOP list the document handed over serves while the lines are its own.
    const bool outroDocumento = this->ChaveLctoFis() != _AChaveLctoFis;
    Base::CarregarNF(_AChaveLctoFis);
    if (outroDocumento || this->cdsCFOP().RecordCount() == 0) this->CarregarCFOP();
    if (this->Importacao()) return;
    const QString chave = QString::number(this->CodigoEmpresa()) + u';' + QString::number(_AChaveLctoFis);
    if (chave == FChaveDisponiveis) return;
    // The operations already used by the document's lines.
    QList<qint64> usados;
    for (const QVariantList& linha :
         Linhas(this->nClientDataSet(), {this->GetFieldNameChaveLctoFis(), u"CODIGOOPERACAOFIS"_s}))
        if (linha.value(0).toLongLong() == _AChaveLctoFis) usados.append(linha.value(1).toLongLong());
    FCodigosDisponiveis.clear();
    for (const QVariantList& linha : Linhas(this->cdsCFOP(), {u"CODIGOESTAB"_s, u"CODIGOCFOP"_s})) {
        auto cursor = nDMConexao().ExecuteQuery(
            u"select CODIGOOPERACAOFIS from CFOPCOMPL where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = "
            u":pEstab and CODIGOCFOP = :pCFOP order by CODIGOOPERACAOFIS"_s,
            {this->CodigoEmpresa(), linha.value(0).toInt(), linha.value(1).toInt()});
        while (cursor->next()) {
            const qint64 codigo = cursor->value(0).toLongLong();
            if (!usados.contains(codigo) && !FCodigosDisponiveis.contains(codigo))
                FCodigosDisponiveis.append(codigo);
        }
    }
    FChaveDisponiveis = chave;
}

template <class Base>
void TnLctoFisCompl<Base>::RetirarCodigoOperacaoFis(qint64 codigo) {
    FCodigosDisponiveis.removeAll(codigo);
}

template <class Base>
bool TnLctoFisCompl<Base>::VerificarFimOperacoes() {
    if (!FCodigosDisponiveis.isEmpty()) return false;
    this->SetAutoInsert(false);
    return true;
}

// ---- Screen state and defaults ----

template <class Base>
QString TnLctoFisCompl<Base>::siglaEstadoEstab() {
    const TnClientDataSet& cds = this->nClientDataSet();
    const int empresa = cds.FieldByName(u"CODIGOEMPRESA").IsNull()
                            ? this->CodigoEmpresaDocumento()
                            : cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    const int estab = cds.FieldByName(u"CODIGOESTAB").IsNull() ? this->CodigoEstabDocumento()
                                                               : cds.FieldByName(u"CODIGOESTAB").AsInteger();
    auto cursor = nDMConexao().ExecuteQuery(
        u"select SIGLAESTADO from ESTAB where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = :pEstab"_s,
        {empresa, estab});
    return cursor->next() ? cursor->value(0).toString().trimmed() : QString();
}

template <class Base>
void TnLctoFisCompl<Base>::ConfigurarCampo(const TnSender& sender) {
    Base::ConfigurarCampo(sender);
    if (!sender.EhDataSet()) return;
    const bool sped = this->EhOperanteSPED();
    for (const QString& campo : {u"CODIGOOBS"_s, u"COMPLOBS"_s, u"COMPLOBS0450"_s, u"CODIGOPRODUTO"_s})
        this->EdEnabledField(campo, sped);
}

template <class Base>
void TnLctoFisCompl<Base>::ConfigurarAutoValor(const TnSender& sender) {
    Base::ConfigurarAutoValor(sender);
    if (!sender.EhDataSet() || !editando()) return;
    TnClientDataSet& cds = this->nClientDataSet();
    TnField& campoOperacao = cds.FieldByName(u"CODIGOOPERACAOFIS");
    if (!FCodigosDisponiveis.isEmpty() && FCodigosDisponiveis.first() != 0 && campoOperacao.IsNull())
        campoOperacao.SetAsLargeInt(FCodigosDisponiveis.first());
    if (cds.State() == dsInsert) cds.FieldByName(u"ORIGEM"_s).SetAsInteger(2);
}

template <class Base>
void TnLctoFisCompl<Base>::nClientDataSetBeforeInsert(TnClientDataSet& dataSet) {
    Base::nClientDataSetBeforeInsert(dataSet);
    if (this->Importacao()) return;
    // A document that opened the lines handed its header only: its operations are read now.
    if (this->TemDocumento()) CarregarNF(this->ChaveLctoFis());
    if (!dataSet.IsEmpty()) GetTotalBase();
}

template <class Base>
void TnLctoFisCompl<Base>::nClientDataSetAfterPost(TnClientDataSet& dataSet) {
    RetirarCodigoOperacaoFis(dataSet.FieldByName(u"CODIGOOPERACAOFIS").AsLargeInt());
    FFimOperacoes = !this->Importacao() && !FChaveDisponiveis.isEmpty() && VerificarFimOperacoes();
    Base::nClientDataSetAfterPost(dataSet);
}

// ---- Validation ----

template <class Base>
void TnLctoFisCompl<Base>::validarOperacaoEstado(qint64 codigo) {
    const TnClientDataSet& cds = this->nClientDataSet();
    const int empresa = cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    const int estab = cds.FieldByName(u"CODIGOESTAB").AsInteger();
    const QDate data = cds.FieldByName(u"DATALCTOFIS").AsDate();
    const QString semApuracao = u"Empresa não está configurada para apurar ICMS!"_s;
    if ((codigo >= 567 && codigo <= 999) || (codigo >= 1200 && codigo <= 1370)) {
        TnUtilICMSSC& sc = ControleICMSSC();
        sc.Posicionar(empresa, estab, data);
        if (!sc.EhOptanteICMSSC()) throw EnField(u"CODIGOOPERACAOFIS"_s, semApuracao);
        if (data >= QDate(2010, 2, 1) && (codigo == 683 || codigo == 684))
            throw EnField(u"CODIGOOPERACAOFIS"_s, u"Operação invalida a partir de Fevereiro de 2010!"_s);
    }
    if (codigo >= 4100 && codigo <= 4494) {
        TnUtilICMSPA& pa = ControleICMSPA();
        pa.Posicionar(empresa, estab, data);
        if (!pa.EhOptanteICMSPA()) throw EnField(u"CODIGOOPERACAOFIS"_s, semApuracao);
    }
}

template <class Base>
void TnLctoFisCompl<Base>::ValidarDado() {
    TnClientDataSet& cds = this->nClientDataSet();
    CarregarNF(chaveLinha());
    const qint64 codigo = operacao();
    if (codigo == 0) {
        cds.Cancel();
        Abort();
    }
    Base::ValidarDado();
    ValidarAntesValores();
    for (int i = 0; i < cds.FieldCount(); ++i) {
        const TnField& campo = cds.Fields(i);
        if ((campo.DataType() == ftFMTBcd || campo.DataType() == ftFloat || campo.DataType() == ftCurrency) &&
            campo.AsFloat() < 0)
            throw EnField(campo.FieldName(), u"Valor menor que zero é inválido para este campo!"_s);
    }
    if (!this->Importacao()) {
        const int empresa = cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
        bool valida = false;
        for (const QVariantList& linha : Linhas(this->cdsCFOP(), {u"CODIGOESTAB"_s, u"CODIGOCFOP"_s})) {
            valida =
                TnDMSQLDataSet::PegarQtdRegistro(
                    u"CFOPCOMPL"_s, u"CODIGOOPERACAOFIS"_s,
                    u"CODIGOEMPRESA = %1 and CODIGOESTAB = %2 and CODIGOCFOP = %3 and CODIGOOPERACAOFIS = %4"_s
                        .arg(empresa)
                        .arg(linha.value(0).toInt())
                        .arg(linha.value(1).toInt())
                        .arg(codigo)) > 0;
            if (valida) break;
        }
        if (!valida) throw EnField(u"CODIGOOPERACAOFIS"_s, u"Código de Operação Complementar inválido!"_s);
        ValidarOperacaoLivro();
        validarOperacaoEstado(codigo);
    }
    ValidarDepois();
}

// ---- Calculations ----

template <class Base>
QString TnLctoFisCompl<Base>::PegarRegra(const QString& coluna) {
    return C::PegarRegra(chaveRegra(), coluna);
}

template <class Base>
double TnLctoFisCompl<Base>::ExecutarRegra(const QString& formula) {
    return C::ExecutarRegra(
        livro(), chaveRegra(), chaveLinha(),
        temProduto() ? this->nClientDataSet().FieldByName(u"CODIGOPRODUTO").AsLargeInt() : 0, formula);
}

template <class Base>
double TnLctoFisCompl<Base>::GetTotalBase() {
    const TnClientDataSet& cds = this->nClientDataSet();
    const QString campoChave = this->GetFieldNameChaveLctoFis();
    const qint64 chave = cds.FieldByName(campoChave).IsNull() ? this->ChaveLctoFis() : chaveLinha();
    const int empresa = cds.FieldByName(u"CODIGOEMPRESA").IsNull()
                            ? this->CodigoEmpresa()
                            : cds.FieldByName(u"CODIGOEMPRESA").AsInteger();
    FChaveLcto = chave;
    double total = 0;
    for (const QVariantList& linha : Linhas(cds, {u"CODIGOEMPRESA"_s, campoChave, u"BASECALCULOCOMPL"_s}))
        if (linha.value(0).toInt() == empresa && linha.value(1).toLongLong() == chave)
            total += numero(linha.value(2));
    FTotalBase = Nutil::RoundValor(total, 2);
    return FTotalBase;
}

template <class Base>
void TnLctoFisCompl<Base>::sugerirBase() {
    TnClientDataSet& cds = this->nClientDataSet();
    TnField& base = cds.FieldByName(u"BASECALCULOCOMPL");
    bool sugerir = base.IsNull() || base.AsFloat() == 0;
    if (temProduto()) {
        cds.FieldByName(u"ALIQCOMPL").SetAsFloat(0);
        sugerir = true;
    }
    if (!sugerir) return;
    const QString regra = PegarRegra(u"REGRABASECOMPL"_s);
    if (!regra.isEmpty()) {
        const double valor = ExecutarRegra(regra);
        if (valor > 0) base.SetAsFloat(valor);
        return;
    }
    if (chaveLinha() != FChaveLcto) FTotalBase = 0;
    base.SetAsFloat(std::max(0.0, Nutil::RoundValor(this->ValorContabil() - FTotalBase, 2)));
}

template <class Base>
void TnLctoFisCompl<Base>::nClientDataSetBASECALCULOCOMPLDefIntEnter(TnField& field) {
    if (!editando()) return;
    sugerirBase();
    this->SelecionarConteudo(field.FieldName());
}

template <class Base>
void TnLctoFisCompl<Base>::nClientDataSetZerarVazioDefIntExit(TnField& field) {
    if (editando() && field.IsNull()) field.SetAsFloat(0);
}

template <class Base>
void TnLctoFisCompl<Base>::nClientDataSetALIQCOMPLDefIntEnter(TnField& field) {
    if (editando() && operacao() != 0 && field.AsFloat() == 0) field.Clear();
}

template <class Base>
void TnLctoFisCompl<Base>::nClientDataSetBaseAliqChange(TnField& /*field*/) {
    if (editando()) CalcularValorImpostoComplementar();
}

template <class Base>
void TnLctoFisCompl<Base>::nClientDataSetVALORCOMPLDefIntEnter(TnField& field) {
    if (!editando()) return;
    if (field.IsNull() || field.AsFloat() == 0) SugerirValorCompl();
    this->SelecionarConteudo(field.FieldName());
}

template <class Base>
void TnLctoFisCompl<Base>::nClientDataSetVALOROUTROSDefIntEnter(TnField& field) {
    if (!editando()) return;
    if (field.IsNull() || field.AsFloat() == 0) {
        const QString regra = PegarRegra(u"REGRAOUTROSCOMPL"_s);
        if (!regra.isEmpty()) {
            double valor = ExecutarRegra(regra);
            if (regra == u"MVA"_s || regra == u"(MVA)"_s) valor *= 100;
            if (valor > 0) field.SetAsFloat(valor);
        }
    }
    this->SelecionarConteudo(field.FieldName());
}

template <class Base>
void TnLctoFisCompl<Base>::CalcularValorImpostoComplementar() {
    TnClientDataSet& cds = this->nClientDataSet();
    if (this->Importacao() || cds.FieldByName(u"VALORCOMPL").IsNull()) return;
    cds.FieldByName(u"VALORCOMPL")
        .SetAsFloat(Nutil::RoundValor(
            cds.FieldByName(u"BASECALCULOCOMPL").AsFloat() * cds.FieldByName(u"ALIQCOMPL").AsFloat() / 100,
            2));
}

template <class Base>
void TnLctoFisCompl<Base>::CalcularValorImpostoComplementarPorRegra() {
    TnClientDataSet& cds = this->nClientDataSet();
    TnField& valor = cds.FieldByName(u"VALORCOMPL");
    const QString regra = PegarRegra(u"REGRAVALORCOMPL"_s);
    if (!regra.isEmpty()) {
        const double resultado = ExecutarRegra(regra);
        if (resultado > 0) valor.SetAsFloat(resultado);
        return;
    }
    valor.SetAsFloat(C::ValorPorBaseAliquota(operacao(), cds.FieldByName(u"BASECALCULOCOMPL").AsFloat(),
                                             cds.FieldByName(u"ALIQCOMPL").AsFloat()));
}

template <class Base>
void TnLctoFisCompl<Base>::CalcularImposto(double percReducao, double aliquota) {
    TnClientDataSet& cds = this->nClientDataSet();
    if (!editando()) cds.Edit();
    TnField& base = cds.FieldByName(u"BASECALCULOCOMPL");
    if (percReducao != 0)
        base.SetAsFloat(Nutil::RoundValor(base.AsFloat() - base.AsFloat() * percReducao / 100, 2));
    cds.FieldByName(u"ALIQCOMPL").SetAsFloat(aliquota);
    cds.FieldByName(u"VALORCOMPL").SetAsFloat(Nutil::RoundValor(base.AsFloat() * aliquota / 100, 2));
    this->EdFocusedField(u"VALORCOMPL"_s);
}

template <class Base>
void TnLctoFisCompl<Base>::nClientDataSetALIQCOMPLDefIntButtonClick(TnField& /*field*/) {
    double percReducao = 0;
    double aliquota = 0;
    if (this->FEscolherAliquota && this->FEscolherAliquota(percReducao, aliquota))
        CalcularImposto(percReducao, aliquota);
}

template <class Base>
QString TnLctoFisCompl<Base>::MontarFiltroLookup(const QString& campo, const QString& filtro) {
    if (campo.compare(u"CODIGOPRODUTO"_s, Qt::CaseInsensitive) != 0) return filtro;
    const TnClientDataSet& cds = this->nClientDataSet();
    const QString chave = this->GetFieldNameChaveLctoFis();
    QStringList produtos;
    auto cursor = nDMConexao().ExecuteQuery(
        u"select CODIGOPRODUTO from %1PRODUTO where CODIGOEMPRESA = :pEmpresa and %2 = :pChave "
        u"order by CODIGOPRODUTO"_s.arg(this->GetTableNameLctoFis(), chave),
        {cds.FieldByName(u"CODIGOEMPRESA").Value(), cds.FieldByName(chave).Value()});
    while (cursor->next()) produtos << QString::number(cursor->value(0).toLongLong());
    const QString intervalo =
        Nutilinclusao::FilterInterval(u"CODIGOPRODUTO"_s, produtos.join(u';'),
                                      Nutilinclusao::TipoInclusao::Numerico, !filtro.trimmed().isEmpty());
    return filtro.trimmed().isEmpty() ? intervalo.trimmed() : filtro + intervalo;
}

template class TnLctoFisCompl<TVorbDMLctoFisEntCabecalho>;
template class TnLctoFisCompl<TVorbDMLctoFisSaiDetalhe>;
